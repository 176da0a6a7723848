#pragma once
// The audit repositories: each call is one inventory operation (the warehouse's stock, one page
// after another) through the inventory client, its result turned into the audit records.
//
// The list side never raises: a failed or unreadable page is AuditListResult::empty(), a failed
// mutation false. A mutation succeeds only when the back end answered true. The detail reads
// raise gql::CallError with the back end's failure after logging it.
#include "data/models/inventory/audit_models.h"
#include "data/models/inventory/graphql_call_shape.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace pos::gql {
class Client;
}

namespace pos::inventory {

// One page of the audit list: "start", "limit" and "sort" always, the filters when given.
struct AuditsQuery {
    std::optional<QString> filter{};  // sent as it stands, an empty text included
    qint64 limit = 10;
    QString sort = QStringLiteral("createdAt:desc");
    qint64 start = 0;  // audits to skip
    std::optional<StatusAuditEnum> status{};
    std::optional<QString> warehouseId{};
};

class AuditRepository {
public:
    virtual ~AuditRepository() = default;
    virtual QCoro::Task<AuditListResult> getAudits(AuditsQuery query) = 0;
    virtual QCoro::Task<bool> deleteAudit(QString id) = 0;
    // A failed balance says whether it may still have been made (`outcomeUnknown`).
    virtual QCoro::Task<gql::CallOutcome<bool>> balanceAudit(QString id) = 0;
};

class AuditDetailRepository {
public:
    virtual ~AuditDetailRepository() = default;
    // The warehouse's whole stock list, in the back end's order.
    virtual QCoro::Task<std::vector<IngredientQuantityModel>> getIngredientQuantityByWarehouseId(QString warehouseId) = 0;
    // The same list, read where it likely holds about `likelyRows` rows (an audit's lines count
    // its warehouse's rows): a reader that pages may ask that many at once from the start.
    // Without its own, the read above.
    virtual QCoro::Task<std::vector<IngredientQuantityModel>> readWarehouseStock(QString warehouseId, qint64 likelyRows);
    // The same list up to the first row of each of `ingredientIds` (an absent id is ""): a reader
    // that pages may stop at the page that brings the last of them, the rows after it unread.
    // Without its own, the whole list.
    virtual QCoro::Task<std::vector<IngredientQuantityModel>> readStockOf(QString warehouseId, QSet<QString> ingredientIds);
    // None when the back end answers without an audit.
    virtual QCoro::Task<std::optional<InventoryAuditModel>> getInventoryAudit(QString id) = 0;
    // A failed balance says whether it may still have been made (`outcomeUnknown`).
    virtual QCoro::Task<gql::CallOutcome<bool>> updateBalanceAudit(QString id) = 0;
    // A failed create says whether it may still have been made (`outcomeUnknown`); the answer
    // carries no id of the new audit.
    virtual QCoro::Task<gql::CallOutcome<bool>> createAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                            StatusAuditEnum status, QString warehouseId) = 0;
    virtual QCoro::Task<bool> updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                          StatusAuditEnum status, QString warehouseId) = 0;
    // The same update; a failed one says whether it may still have been made (`outcomeUnknown`).
    // Without its own, the flag of `updateAudit` (a failure that cannot tell).
    virtual QCoro::Task<gql::CallOutcome<bool>> updateAuditOutcome(QString id, std::vector<InventoryAuditItemModel> items,
                                                                   QString name, StatusAuditEnum status, QString warehouseId);
};

// Stock rows asked for per page (the most the inventory service gives in one); a shorter page is
// the last. At most kAuditStockPagesAtOnce pages are asked at a time.
inline constexpr qint64 kAuditStockPage = 500;
inline constexpr qint64 kAuditStockPagesAtOnce = 6;

class AuditRepositoryImpl final : public AuditRepository {
public:
    explicit AuditRepositoryImpl(gql::Client& client) : client_(client) {}
    QCoro::Task<AuditListResult> getAudits(AuditsQuery query) override;
    QCoro::Task<bool> deleteAudit(QString id) override;
    QCoro::Task<gql::CallOutcome<bool>> balanceAudit(QString id) override;

private:
    gql::Client& client_;
};

class AuditDetailRepositoryImpl final : public AuditDetailRepository {
public:
    // `stockPage`: the stock rows asked for per page.
    explicit AuditDetailRepositoryImpl(gql::Client& client, qint64 stockPage = kAuditStockPage)
        : client_(client), stockPage_(stockPage) {}
    QCoro::Task<std::vector<IngredientQuantityModel>> getIngredientQuantityByWarehouseId(QString warehouseId) override;
    QCoro::Task<std::vector<IngredientQuantityModel>> readWarehouseStock(QString warehouseId, qint64 likelyRows) override;
    QCoro::Task<std::vector<IngredientQuantityModel>> readStockOf(QString warehouseId, QSet<QString> ingredientIds) override;
    QCoro::Task<std::optional<InventoryAuditModel>> getInventoryAudit(QString id) override;
    QCoro::Task<gql::CallOutcome<bool>> updateBalanceAudit(QString id) override;
    QCoro::Task<gql::CallOutcome<bool>> createAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                    StatusAuditEnum status, QString warehouseId) override;
    QCoro::Task<bool> updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name, StatusAuditEnum status,
                                  QString warehouseId) override;
    QCoro::Task<gql::CallOutcome<bool>> updateAuditOutcome(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                                           StatusAuditEnum status, QString warehouseId) override;

private:
    // The pages from the first, `first` of them asked at once; with `wanted`, up to the page that
    // brings the last of those ingredients.
    QCoro::Task<std::vector<IngredientQuantityModel>> readStockPages(QString warehouseId, qint64 first,
                                                                     std::optional<QSet<QString>> wanted);

    gql::Client& client_;
    qint64 stockPage_;
};

}  // namespace pos::inventory
