#pragma once
// The stock request list ("/inbound"): its rows, the filters (code search after a 300 ms pause,
// type, status, vendor or warehouse), pull-down refresh and pull-up paging, and the row actions
// (open, delete after a question, download the report under the loading overlay). The page makes
// its own RequestInboundBloc and closes it when it goes.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>

namespace pos {
class KeyedDebounce;
class ToastCenter;
class PullRefreshController;
}  // namespace pos

namespace pos::inventory {

class InventoryCubit;
class RequestInboundBloc;
class RequestInboundRowModel;

class InventoryInboundViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/widgets/pull_refresh/pull_refresh_controller.h")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed FINAL)
    Q_PROPERTY(pos::PullRefreshController* refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The chosen filters: a type's or status's wire text, a vendor's or warehouse's id ("" for none).
    Q_PROPERTY(QString selectedType READ selectedType NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedTypeTitle READ selectedTypeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedStatus READ selectedStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedStatusTitle READ selectedStatusTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedVendorOrWarehouseId READ selectedVendorOrWarehouseId NOTIFY changed FINAL)
    // {value, title} of the types a request may have, of the four statuses.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList statusOptions READ statusOptions CONSTANT FINAL)
    // The section's vendors and warehouses as party maps (see inventory_parties.h), for the
    // vendor-or-warehouse filter; they follow the section's holder.
    Q_PROPERTY(QVariantList vendors READ vendors NOTIFY partiesChanged FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses NOTIFY partiesChanged FINAL)
public:
    static constexpr int kSearchPauseMs = 300;
    static inline const QString kSearchKey = QStringLiteral("search_request_inbound");

    explicit InventoryInboundViewModel(QObject* parent = nullptr);
    // Tests give the holders.
    InventoryInboundViewModel(std::shared_ptr<RequestInboundBloc> bloc, std::shared_ptr<InventoryCubit> inventory,
                              QObject* parent = nullptr);
    ~InventoryInboundViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory); tests give
    // holders over fakes.
    static void setHolderSource(std::function<std::shared_ptr<RequestInboundBloc>()> source);
    // The same for the section's shared holder (default: the registry's).
    static void setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source);

    QAbstractItemModel* rows() const;
    int rowCount() const;
    PullRefreshController* refresher() const { return refresher_; }
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QString selectedType() const;
    QString selectedTypeTitle() const;
    QString selectedStatus() const;
    QString selectedStatusTitle() const;
    QString selectedVendorOrWarehouseId() const;
    QVariantList typeOptions() const;
    QVariantList statusOptions() const;
    QVariantList vendors() const { return vendors_; }
    QVariantList warehouses() const { return warehouses_; }
    RequestInboundBloc* bloc() const { return bloc_.get(); }

    // The first frame: page 1.
    Q_INVOKABLE void start();
    Q_INVOKABLE void search(const QString& text);
    // The filters' choices as their pickers give them; nothing chosen (a cleared picker) clears the
    // filter.
    Q_INVOKABLE void chooseType(const QVariant& value);
    Q_INVOKABLE void chooseStatus(const QVariant& value);
    Q_INVOKABLE void chooseVendorOrWarehouse(const QVariant& id);
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();
    Q_INVOKABLE void openRow(const QString& id);
    Q_INVOKABLE void deleteRow(const QString& id);
    Q_INVOKABLE void downloadReport(const QString& id);
    Q_INVOKABLE void create();
    // Page 1 again, without a mark of its own (after a change made elsewhere).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void changed();
    void partiesChanged();
    void toastsChanged();

private:
    void follow();
    void showState();
    void showParties();
    QCoro::Task<> confirmDelete(QString id);
    ToastCenter* toastCenter() const;

    std::shared_ptr<RequestInboundBloc> bloc_;
    std::shared_ptr<InventoryCubit> inventory_;
    RequestInboundRowModel* rows_ = nullptr;
    PullRefreshController* refresher_ = nullptr;
    KeyedDebounce* debounce_ = nullptr;
    QPointer<QObject> toasts_;
    QVariantList vendors_, warehouses_;
    Subscription blocSubscription_;
    Subscription inventorySubscription_;
    int shownPage_ = 1;
};

}  // namespace pos::inventory
