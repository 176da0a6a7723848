#pragma once
// The audit list ("/audit"): the name search (500 ms after the last change, under the inventory
// search pause's name, sent as typed), the status and warehouse filters (deleted warehouses
// offered too), the summary bar, one row per audit of the page with its rules, the page selector,
// the pull-down refresh of small devices, the add actions, and each row's open, edit, balance and
// delete (balance and delete asked first, run under the loading overlay, ended by a toast and,
// after a success, page 1 again with the filters kept). The list also reads page 1 again when the
// form, the detail or the editor it opened comes back (a create, a balance or a delete there). A failed load shows its error with
// "Re-try"; "No data" is only for a list that is truly empty.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"
#include "shell/routes/app_navigate.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace pos {
class KeyedDebounce;
class ToastCenter;
}  // namespace pos

namespace pos::inventory {

class AuditCubit;
class InventoryCubit;
struct AuditModel;

class InventoryAuditViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    // "loading", "error", "empty" or "list": what the body shows.
    Q_PROPERTY(QString region READ region NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    // [{key, label, value, icon, color}]: all audits, then drafts, successes and balanced of the page.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList statusOptions READ statusOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList warehouseOptions READ warehouseOptions NOTIFY changed FINAL)
    // The filters as the last load stored them; undefined for none.
    Q_PROPERTY(QVariant statusValue READ statusValue NOTIFY changed FINAL)
    Q_PROPERTY(QVariant warehouseValue READ warehouseValue NOTIFY changed FINAL)
    Q_PROPERTY(int page READ page NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
public:
    static constexpr int kSearchDelayMs = 500;

    explicit InventoryAuditViewModel(QObject* parent = nullptr);
    InventoryAuditViewModel(std::shared_ptr<AuditCubit> audits, std::shared_ptr<InventoryCubit> inventory,
                            QObject* parent = nullptr);
    ~InventoryAuditViewModel() override;

    // Where the screen's holders come from (tests); empty: the registry's (a new list holder
    // each time, the section's inventory holder).
    static void setHolderSource(std::function<std::shared_ptr<AuditCubit>()> audits,
                                std::function<std::shared_ptr<InventoryCubit>()> inventory);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString region() const;
    QString errorText() const;
    QVariantList rows() const;
    QVariantList summary() const;
    QVariantList statusOptions() const;
    QVariantList warehouseOptions() const;
    QVariant statusValue() const;
    QVariant warehouseValue() const;
    int page() const;
    int pageSize() const;
    int total() const;
    bool loading() const;
    bool refreshing() const { return refreshing_; }
    AuditCubit* holder() const { return audits_.get(); }
    bool searchPending() const;

    // The first load, after the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void chooseStatus(const QVariant& value);
    Q_INVOKABLE void chooseWarehouse(const QVariant& value);
    Q_INVOKABLE void setPage(int page);
    Q_INVOKABLE void setPageSize(int size);
    // Small devices: page 1 again; `refreshing` until it has answered, whatever it gave.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void add();
    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void editRow(int index);
    Q_INVOKABLE void balanceRow(int index);
    Q_INVOKABLE void deleteRow(int index);

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void searchTextChanged();

private:
    const AuditModel* rowAt(int index) const;
    ToastCenter* toastCenter() const;
    // Asks, then runs `call` under the overlay and ends with its toast; a success reloads page 1.
    void askAndRun(int index, bool balance);
    void readAgainWhenBack(const RouteResult& pending);

    std::shared_ptr<AuditCubit> audits_;
    std::shared_ptr<InventoryCubit> inventory_;
    QPointer<QObject> toasts_;
    KeyedDebounce* debounce_ = nullptr;
    QString searchText_;
    bool refreshing_ = false;
    Subscription auditsSubscription_;
    Subscription inventorySubscription_;
};

}  // namespace pos::inventory
