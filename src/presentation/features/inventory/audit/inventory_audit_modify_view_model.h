#pragma once
// The audit form ("/audit/modify"): a new audit without an id, else the audit of that id. The
// header holds the warehouse (the section's warehouses that are not deleted) and the name; its
// fields fold away once both are given, at the end of the name's editing or at a warehouse
// choice. The counted rows live in the page's AuditDetailCubit; the page shows them through a
// card model (filtered by the rows' search), offers the warehouse's stock through two quick adds
// (the one beside or above the rows, the one in the side drawer) and saves as Draft or
// Completed.
//
// A save first runs every card's pending pause (a figure typed just before is sent), then asks
// for a name, a warehouse, at least one row and an actual quantity on every row, also on rows the
// search hides: the search is then cleared and the first such row brought into view. Choosing
// another warehouse keeps the rows with their figures; clearing the field drops them.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class AuditDetailCubit;
class AuditQuickAddModel;
class IngredientItemModifierModel;
class InventoryCubit;
struct AuditDetailState;
struct IngredientItemModifierDataProps;

class InventoryAuditModifyViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    Q_MOC_INCLUDE("presentation/features/inventory/common/audit_quick_add_model.h")
    Q_MOC_INCLUDE("presentation/features/inventory/common/ingredient_item_modifier_model.h")
    QML_ELEMENT
    // The audit edited; "" for a new one (fixed for the page's life).
    Q_PROPERTY(QString auditId READ auditId WRITE setAuditId NOTIFY auditIdChanged FINAL)
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY auditIdChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // Whether a pick in the side drawer closes it (small devices).
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY smallDeviceChanged FINAL)
    Q_PROPERTY(QVariant warehouseId READ warehouseId NOTIFY changed FINAL)
    Q_PROPERTY(bool hasWarehouse READ hasWarehouse NOTIFY changed FINAL)
    // [{title, value, selected}] of the warehouses not deleted.
    Q_PROPERTY(QVariantList warehouseOptions READ warehouseOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool metadataExpanded READ metadataExpanded NOTIFY changed FINAL)
    Q_PROPERTY(bool completeMetadata READ completeMetadata NOTIFY changed FINAL)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString summarySubtitle READ summarySubtitle NOTIFY changed FINAL)
    // Every counted row, whatever the search.
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed FINAL)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY searchChanged FINAL)
    Q_PROPERTY(pos::inventory::IngredientItemModifierModel* rows READ rowModel CONSTANT FINAL)
    Q_PROPERTY(pos::inventory::AuditQuickAddModel* quickAdd READ quickAddModel CONSTANT FINAL)
    Q_PROPERTY(pos::inventory::AuditQuickAddModel* drawerQuickAdd READ drawerQuickAddModel CONSTANT FINAL)
public:
    explicit InventoryAuditModifyViewModel(QObject* parent = nullptr);
    InventoryAuditModifyViewModel(std::shared_ptr<AuditDetailCubit> cubit, std::shared_ptr<InventoryCubit> inventory,
                                  QObject* parent = nullptr);
    ~InventoryAuditModifyViewModel() override;
    static void setHolderSource(std::function<std::shared_ptr<AuditDetailCubit>()> source);
    static void setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source);

    QString auditId() const { return auditId_; }
    void setAuditId(const QString& id);
    bool isCreate() const { return auditId_.isEmpty(); }
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    bool smallDevice() const { return smallDevice_; }
    void setSmallDevice(bool small);
    AuditDetailCubit* cubit() const { return cubit_.get(); }
    IngredientItemModifierModel* rowModel() const { return rows_; }
    AuditQuickAddModel* quickAddModel() const { return quickAdd_; }
    AuditQuickAddModel* drawerQuickAddModel() const { return drawerQuickAdd_; }

    QVariant warehouseId() const;
    bool hasWarehouse() const;
    QVariantList warehouseOptions() const;
    QString name() const { return name_; }
    QString nameError() const { return nameError_; }
    bool metadataExpanded() const { return metadataExpanded_; }
    bool completeMetadata() const;
    QString summaryTitle() const;
    QString summarySubtitle() const;
    int itemCount() const;
    QString searchQuery() const { return searchQuery_; }

    // The first frame: an audit being edited is read.
    Q_INVOKABLE void start();
    // The warehouse field: an id, or nothing (undefined) when it was cleared.
    Q_INVOKABLE void chooseWarehouse(const QVariant& value);
    // Every change of the name validates the name alone; the end of its editing also folds or
    // unfolds the header.
    Q_INVOKABLE void editName(const QString& text);
    Q_INVOKABLE void nameEditingComplete();
    Q_INVOKABLE void toggleMetadata();
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void save(bool isDraft);
    Q_INVOKABLE void back();

    // The ingredient of the warehouse's stock becomes a counted row (an id not in the stock is
    // logged and ignored).
    void selectIngredient(const QString& ingredientId);

Q_SIGNALS:
    void changed();
    void auditIdChanged();
    void toastsChanged();
    void smallDeviceChanged();
    void nameChanged();
    void searchChanged();
    // The row at this place of the card list is to be brought into view.
    void scrollToRow(int row);
    void closeDrawer();

private:
    void apply(const AuditDetailState& state);
    void showRows();
    bool validateName();
    void syncMetadataCollapsed();
    bool validateForm();
    QCoro::Task<> runSave(bool isDraft);
    ToastCenter* toastCenter() const;

    std::shared_ptr<AuditDetailCubit> cubit_;
    std::shared_ptr<InventoryCubit> inventory_;
    IngredientItemModifierModel* rows_;
    AuditQuickAddModel* quickAdd_;
    AuditQuickAddModel* drawerQuickAdd_;
    QPointer<QObject> toasts_;
    Subscription subscription_;
    Subscription inventorySubscription_;
    QString auditId_;
    QString name_;
    QString nameError_;
    QString searchQuery_;
    bool metadataExpanded_ = true;
    bool nameTakenFromAudit_ = false;
    bool smallDevice_ = false;
    bool started_ = false;
};

}  // namespace pos::inventory
