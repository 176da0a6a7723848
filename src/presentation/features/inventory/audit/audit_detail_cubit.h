#pragma once
// One audit as the detail and the edit screens hold it: the audit, the chosen warehouse's stock
// and the rows being counted, and the create, update and balance requests. A new holder for
// every detail or form opening, closed with it.
//
// The rows of an opened audit are its own lines in their order, joined to the warehouse's stock
// by ingredient id (IngredientItemModifierExt::rowsOfAudit), so a saved line is never lost.
// A stock answer for a warehouse left meanwhile is dropped.
#include "common/core/state_holder.h"
#include "data/models/inventory/audit_models.h"
#include "presentation/features/inventory/audit/audit_counted_rows.h"

#include "common/core/latest_only.h"
#include "presentation/features/inventory/common/stock_moves.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class AuditDetailRepository;
class AuditRepository;

enum class AuditDetailStatus { initial, loading, success, error };

struct AuditDetailState {
    std::optional<InventoryAuditModel> audit{};
    AuditDetailStatus status = AuditDetailStatus::initial;
    std::vector<IngredientQuantityModel> ingredientQuantities{};  // the chosen warehouse's stock
    std::optional<QString> warehouseId{};
    std::vector<IngredientItemModifierDataProps> selectedIngredientQuantities{};  // the rows, in order

    // A value left out (or none) keeps the field; the audit and the warehouse are cleared only
    // by `clearAudit` and `clearWarehouse`.
    struct Patch {
        std::optional<InventoryAuditModel> audit{};
        bool clearAudit = false;
        bool clearWarehouse = false;
        std::optional<std::vector<IngredientQuantityModel>> ingredientQuantities{};
        std::optional<std::vector<IngredientItemModifierDataProps>> selectedIngredientQuantities{};
        std::optional<AuditDetailStatus> status{};
        std::optional<QString> warehouseId{};
    };
    AuditDetailState copyWith(const Patch& p) const;
    // Stock and rows emptied, the rest kept.
    AuditDetailState resetIngredientQuantities() const;
    bool operator==(const AuditDetailState&) const = default;
};

class AuditDetailCubit final : public Cubit<AuditDetailState> {
    Q_OBJECT
public:
    // `audits` reads a new audit back where its answer does not tell (without it such a create
    // stays unsure).
    explicit AuditDetailCubit(std::shared_ptr<AuditDetailRepository> repository, std::shared_ptr<AuditRepository> audits = {});

    std::optional<QString> warehouseId() const { return state().warehouseId; }
    // A holder that only shows an audit reads, with an audit that has lines, the warehouse's
    // stock up to the first row of each line's ingredient (the rest could change none of its
    // rows); the edit form's reads the whole stock, which it offers to add from.
    void readStockOfLinesOnly() { stockOfLinesOnly_ = true; }

    // The audit and its rows; a failure (or no audit) ends in `error` without an audit.
    QCoro::Task<> getInventoryAudit(QString id);
    // The warehouse's whole stock into the state, also given back; empty when the read fails.
    // `likelyRows`: about how many rows the warehouse holds, when known (see
    // AuditDetailRepository::readWarehouseStock).
    QCoro::Task<std::vector<IngredientQuantityModel>> getIngredientQuantityByWarehouseId(QString warehouseId, qint64 likelyRows = 0);
    // The stock up to the first row of each of those ingredients into the state, also given back
    // (AuditDetailRepository::readStockOf); empty when the read fails.
    QCoro::Task<std::vector<IngredientQuantityModel>> getStockOf(QString warehouseId, QSet<QString> ingredientIds);
    // A warehouse loads its stock (the rows stay); none leaves the audit without a warehouse,
    // stock or rows.
    void setWarehouseId(std::optional<QString> warehouseId);
    void initSelectedIngredientQuantities(std::vector<IngredientItemModifierDataProps> rows);
    void addSelectedIngredientQuantity(IngredientItemModifierDataProps row);
    // Every row of that ingredient.
    void removeSelectedIngredientQuantity(const QString& ingredientId);

    // True only when the back end balanced it; then the audit is read again. A balance whose
    // answer does not tell (lost, cut, unreadable, a 5xx, a time-out) is true when the audit read
    // back is balanced; one the audit cannot tell is false and the next balance reads it first
    // and sends nothing until it tells.
    QCoro::Task<bool> updateBalanceAudit(QString id);
    // A new audit. Its answer carries no id: one that does not tell is read back by the count of
    // the warehouse's audits of that name: one more than before it left is made, as many is not
    // (the next save sends it), anything else cannot tell, and the next save reads again and
    // sends nothing until a read tells. Never made twice.
    QCoro::Task<MoveOutcome> createAudit(std::vector<InventoryAuditItemModel> items, QString name, StatusAuditEnum status,
                                         QString warehouseId);
    // True only when the audit was made (`createAudit` done).
    QCoro::Task<bool> onCreateAudit(std::vector<InventoryAuditItemModel> items, QString name, StatusAuditEnum status,
                                    QString warehouseId);
    // A change of a saved audit, by the rule of `createAudit`: one whose answer does not tell is
    // read back by the audit itself (as sent is done, as it read before is not, anything else
    // cannot tell, and the next save reads again and sends nothing until a read tells).
    QCoro::Task<MoveOutcome> updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                         StatusAuditEnum status, QString warehouseId);
    // True only when the audit was changed (`updateAudit` done).
    QCoro::Task<bool> onUpdateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                    StatusAuditEnum status, QString warehouseId);

private:
    QCoro::Task<> loadStock(QString warehouseId);
    QCoro::Task<std::vector<IngredientQuantityModel>> applyStock(QString warehouseId,
                                                                 QCoro::Task<std::vector<IngredientQuantityModel>> reading);

    std::shared_ptr<AuditDetailRepository> repository_;
    std::shared_ptr<AuditRepository> audits_;
    LatestOnly stockLoads_;
    LatestOnly auditLoads_;
    UnsureMove<StatusMove> unsureBalance_;
    UnsureMove<NewAuditMove> unsureCreate_;
    UnsureMove<AuditUpdateMove> unsureUpdate_;
    bool stockOfLinesOnly_ = false;
};

}  // namespace pos::inventory
