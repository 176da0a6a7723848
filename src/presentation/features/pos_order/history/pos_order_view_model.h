#pragma once
// The order-history screen "/posOrder" on both layouts: the day-grouped list with its paging and
// pull-to-refresh marks, the refresh button, the status tabs, the service type, the search, the
// date filter and the my-orders toggle, the pending new online order, and the openers of an
// order's detail and of the change-owner sheet. QML lays these out; every decision is here.
//
// Each screen makes its own list holder (PosOrderCubit) and detail holder (PosOrderDetailBloc)
// from the registry and closes them with itself. The shop comes from UserCubit, the pending
// new order from NotificationCubit, the currency of the date placeholder from SettingCubit.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/features/pos_order/detail/pos_order_actions.h"
#include "presentation/features/pos_order/history/pos_order_history_rules.h"
#include "presentation/features/pos_order/order_groups.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class KeyedDebounce;
class NotificationCubit;
class PosOrderCubit;
class PosOrderDetailBloc;
class PosOrderListModel;
class PullRefreshController;
class SettingCubit;
class UserCubit;
struct PosOrder;
struct PosOrderState;

class PosOrderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/features/pos_order/history/pos_order_list_model.h")
    Q_MOC_INCLUDE("presentation/widgets/pull_refresh/pull_refresh_controller.h")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isOnlineOrder READ isOnlineOrder WRITE setIsOnlineOrder NOTIFY filtersChanged FINAL)
    // Set by the screen from the layout switch: small devices push the detail route.
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY filtersChanged FINAL)
    Q_PROPERTY(pos::PosOrderListModel* orders READ orders CONSTANT FINAL)
    Q_PROPERTY(pos::PullRefreshController* refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged FINAL)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY listChanged FINAL)
    // Bumped by each reload from page 1: the rows a list has laid out belong to one generation.
    Q_PROPERTY(int listGeneration READ listGeneration NOTIFY listChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    // {key, title, selected, marked}
    Q_PROPERTY(QVariantList statusTabs READ statusTabs NOTIFY filtersChanged FINAL)
    // {key, title, selected, tone}
    Q_PROPERTY(QVariantList types READ types NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showMyOrders READ showMyOrders CONSTANT FINAL)
    Q_PROPERTY(int myOrderIndex READ myOrderIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showsLines READ showsLines CONSTANT FINAL)
public:
    explicit PosOrderViewModel(QObject* parent = nullptr);
    PosOrderViewModel(std::shared_ptr<PosOrderCubit> cubit, std::shared_ptr<PosOrderDetailBloc> detail,
                      std::shared_ptr<UserCubit> user, std::shared_ptr<NotificationCubit> notifications,
                      std::shared_ptr<SettingCubit> settings, QObject* parent = nullptr);
    ~PosOrderViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isOnlineOrder() const { return isOnlineOrder_; }
    void setIsOnlineOrder(bool on);
    bool smallDevice() const { return smallDevice_; }
    void setSmallDevice(bool on);
    PosOrderListModel* orders() const { return orders_; }
    PullRefreshController* refresher() const { return refresher_; }
    bool loading() const;
    bool showEmpty() const;
    int listGeneration() const { return static_cast<int>(generation_.current()); }
    bool refreshing() const { return refreshing_; }
    QVariantList statusTabs() const;
    QVariantList types() const;
    QString dateText() const;
    bool hasDate() const;
    bool showMyOrders() const;
    int myOrderIndex() const;
    bool showsLines() const;

    std::shared_ptr<PosOrderCubit> cubit() const { return cubit_; }
    std::shared_ptr<PosOrderDetailBloc> detail() const { return detail_; }

    // After the first layout: the pending new order, then the first page.
    Q_INVOKABLE void start();
    Q_INVOKABLE void refreshButton();
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();
    // The list reached its end (scrolled or pulled) with the rows of `laidOutGeneration` laid
    // out. A reload replaces the rows under the list: until the list has laid out the new ones
    // its end is the old rows' (or a passing layout's), so the next page is not asked for then.
    Q_INVOKABLE void endReached(int laidOutGeneration);
    Q_INVOKABLE void selectStatus(const QString& key);
    Q_INVOKABLE void selectType(const QString& key);
    // The wide layout's field (the text as typed, after 500 ms) and the small one's (trimmed,
    // after 300 ms).
    Q_INVOKABLE void searchWide(const QString& text);
    Q_INVOKABLE void searchSmall(const QString& text);
    Q_INVOKABLE QDate pickerInitialDate() const;
    Q_INVOKABLE void pickDate(const QDate& day);
    Q_INVOKABLE void clearDate();
    Q_INVOKABLE void setMyOrder(int index);
    // The listed order as a record for the sheets (change owner), or an invalid value.
    Q_INVOKABLE QVariant orderRecord(const QString& orderId) const;
    // A sheet opened from a card closed: true reloads the list.
    Q_INVOKABLE void sheetClosed(const QVariant& result);
    // A card was tapped: the wide layout opens the sheet (openDetailSheet), the small one pushes
    // the detail route; the list reloads when the detail reports a change.
    Q_INVOKABLE void openDetail(const QString& orderId);
    // The wide detail sheet closed with this result.
    Q_INVOKABLE void detailSheetClosed(const QString& orderId, const QVariant& result);

    QString shopId() const;
    // The first page again (a card's action changed an order).
    void reloadList();
    // The compact buttons of an order's card {key, label, enabled, look}.
    QVariantList cardActions(const PosOrder& o) const;

Q_SIGNALS:
    void toastsChanged();
    void filtersChanged();
    void listChanged();
    void refreshingChanged();
    void openDetailSheet(const QString& orderId, const QString& orderNo);

private:
    void onState(const PosOrderState& s);
    void reload();
    void takeNewOrder(const std::optional<QString>& id);
    void afterDetail(const QString& orderId, std::optional<double> cardTotal, const QVariant& result, bool sameIdNeeded);

    std::shared_ptr<PosOrderCubit> cubit_;
    std::shared_ptr<PosOrderDetailBloc> detail_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<NotificationCubit> notifications_;
    std::shared_ptr<SettingCubit> settings_;
    Subscription cubitSub_;
    Subscription notificationSub_;
    // The card buttons follow the user's rights and the LAN service's answer.
    Subscription settingsSub_;
    Subscription userSub_;
    bool lastCorvask_ = false;
    PosOrderActions::Rights lastRights_;
    PosOrderListModel* orders_ = nullptr;
    PullRefreshController* refresher_ = nullptr;
    KeyedDebounce* debounce_ = nullptr;
    QPointer<QObject> toasts_;
    bool isOnlineOrder_ = false;
    bool smallDevice_ = false;
    bool refreshing_ = false;
    int refreshRuns_ = 0;
    OrderGroups lastGroups_;
    bool lastLoading_ = false;
    LatestOnly generation_;
    std::optional<QString> lastNewOrderId_;
    bool lastHasNewOrder_ = false;
};

}  // namespace pos
