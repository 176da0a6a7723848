#pragma once
// The create sheet of the lost-goods list: a warehouse (one not deleted), its stock offered
// through the quick add, the picked ingredients as cards with their unit and lost quantity
// (searchable by name), and Completed, which books one loss per row, in row order and one after
// another, under the loading overlay. The rows live in the list's LostGoodsCubit, used as it is;
// choosing another warehouse empties them, and so does the sheet's closing.
//
// A row is booked in its unit with that unit's ratio among the ingredient's recipe measures
// (else 1). After a partial failure the rows that were booked leave the selection and the failed
// ones stay, so the next Completed sends only those. Nothing is sent without a warehouse, without
// a row, or with a row whose quantity is missing or not above 0.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class AuditQuickAddModel;
class IngredientItemModifierModel;
class LostGoodsCubit;
struct IngredientItemModifierDataProps;
struct LostGoodsState;

class LostGoodsCreateModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    Q_MOC_INCLUDE("presentation/features/inventory/screens/audit/widget/audit_quick_add_model.h")
    Q_MOC_INCLUDE("presentation/features/inventory/screens/audit/widget/ingredient_item_modifier_model.h")
    QML_ELEMENT
    // The list's holder, used as it is.
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY cubitChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // {title, value} of the warehouses that are not deleted.
    Q_PROPERTY(QVariantList warehouseOptions READ warehouseOptions NOTIFY changed FINAL)
    // The chosen warehouse's id; undefined while none is chosen.
    Q_PROPERTY(QVariant warehouseId READ warehouseId NOTIFY changed FINAL)
    Q_PROPERTY(bool hasWarehouse READ hasWarehouse NOTIFY changed FINAL)
    // Every picked row, whatever the search.
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY changed FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(pos::inventory::AuditQuickAddModel* quickAdd READ quickAdd CONSTANT FINAL)
    Q_PROPERTY(pos::inventory::IngredientItemModifierModel* rows READ rows CONSTANT FINAL)
public:
    explicit LostGoodsCreateModel(QObject* parent = nullptr);
    ~LostGoodsCreateModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QVariantList warehouseOptions() const;
    QVariant warehouseId() const { return warehouseId_.isEmpty() ? QVariant() : QVariant(warehouseId_); }
    bool hasWarehouse() const { return !warehouseId_.isEmpty(); }
    int pickedCount() const;
    QString searchText() const { return searchText_; }
    bool busy() const { return busy_; }
    AuditQuickAddModel* quickAdd() const { return quickAdd_; }
    IngredientItemModifierModel* rows() const { return rows_; }
    bool mounted() const override { return !gone_; }

    // The warehouse field: an id, or nothing (undefined) when it was cleared.
    Q_INVOKABLE void chooseWarehouse(const QVariant& value);
    Q_INVOKABLE void setSearch(const QString& text);
    // Books every picked row; refused with its toast when the form is not complete.
    Q_INVOKABLE void complete();

    // The stock line of that ingredient becomes a row (an id not in the stock is ignored).
    void selectIngredient(const QString& ingredientId);

Q_SIGNALS:
    void cubitChanged();
    void toastsChanged();
    void changed();
    void busyChanged();
    // Every row was booked: the sheet closes and the list reloads.
    void created();

private:
    void apply(const LostGoodsState& state);
    void showRows();
    bool validForm(const std::vector<IngredientItemModifierDataProps>& rows) const;
    void setBusy(bool busy);
    QCoro::Task<> loadStock(QString warehouseId);
    QCoro::Task<> book(QString warehouseId, std::vector<IngredientItemModifierDataProps> rows);
    ToastCenter* toastCenter() const;

    std::weak_ptr<LostGoodsCubit> cubit_;
    Subscription subscription_;
    QPointer<QObject> toasts_;
    AuditQuickAddModel* quickAdd_;
    IngredientItemModifierModel* rows_;
    QString warehouseId_;
    QString searchText_;
    bool busy_ = false;
    bool gone_ = false;
};

}  // namespace pos::inventory
