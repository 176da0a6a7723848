#pragma once
// The kitchen display "/kds": the header (clock, view buttons, the held count, clear all,
// refresh), the item summary on the configured side, the rows of active and held orders, the
// order's action drawer (forward, to front, hold, prioritise), the hold and release sheets and
// the left drawer of a kitchen-only user. The display's own holders, clock and live connection
// are a KdsDisplaySession opened by start() and closed with the view model.
//
// The rows give order ids only; each card (KdsOrderCardView) reads its order here and does its
// own per-second work, so only the cards the row keeps built listen to the clock.
#include "common/core/state_holder.h"
#include "presentation/features/kds/kds_card_actions.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_hold_sheet_model.h"
#include "presentation/features/kds/kds_order_state.h"
#include "presentation/features/kds/kds_recall_sheet_model.h"
#include "presentation/features/kds/kds_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class QTimer;

namespace pos {

class KdsDisplaySession;
class KdsHistoryCompletedBloc;
class OrderTopicListener;
struct KdsHistoryCompletedState;
class ToastCenter;
class UserCubit;
class SettingCubit;

class KdsHomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool showBack READ showBack NOTIFY changed FINAL)
    Q_PROPERTY(bool showMenu READ showMenu NOTIFY changed FINAL)
    Q_PROPERTY(QString clock READ clock NOTIFY clockChanged FINAL)
    // 0 the active orders, 1 the held orders, 2 the completed history.
    Q_PROPERTY(int viewIndex READ viewIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool summaryShown READ summaryShown NOTIFY changed FINAL)
    Q_PROPERTY(bool summaryLeft READ summaryLeft NOTIFY changed FINAL)
    Q_PROPERTY(QString summaryLabel READ summaryLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString holdBadge READ holdBadge NOTIFY changed FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
    // KdsSummaryLine values in the order received.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString hiddenText READ hiddenText NOTIFY changed FINAL)
    Q_PROPERTY(bool summaryLoading READ summaryLoading NOTIFY changed FINAL)
    // The summary could not be loaded: said so, with a retry, instead of the empty picture.
    Q_PROPERTY(bool summaryFailed READ summaryFailed NOTIFY changed FINAL)
    // The rows' models: told apart from the orders' content, so a served line redraws its card
    // instead of rebuilding every card of the row.
    Q_PROPERTY(QStringList orderIds READ orderIds NOTIFY idsChanged FINAL)
    Q_PROPERTY(QStringList holdOrderIds READ holdOrderIds NOTIFY idsChanged FINAL)
    Q_PROPERTY(bool ordersEmpty READ ordersEmpty NOTIFY ordersChanged FINAL)
    Q_PROPERTY(QStringList historyOrderIds READ historyOrderIds NOTIFY idsChanged FINAL)
    Q_PROPERTY(bool historyEmpty READ historyEmpty NOTIFY ordersChanged FINAL)
    // The drawer's order (not `present` without a selection).
    Q_PROPERTY(pos::KdsSelectedOrder selected READ selected NOTIFY changed FINAL)
    // Told with the configuration alone: the cards' lines bind to them, and a card the row drops
    // must not read them again on every change of the orders.
    Q_PROPERTY(int itemFontSize READ itemFontSize NOTIFY configChanged FINAL)
    Q_PROPERTY(int optionFontSize READ optionFontSize NOTIFY configChanged FINAL)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed FINAL)
    Q_PROPERTY(QString userName READ userName NOTIFY changed FINAL)
    Q_PROPERTY(QString version READ version NOTIFY changed FINAL)
public:
    static constexpr int kRefreshSettleMs = 500;

    explicit KdsHomeViewModel(QObject* parent = nullptr);
    ~KdsHomeViewModel() override;

    bool canGoBack() const { return canGoBack_; }
    void setCanGoBack(bool v);
    QObject* toasts() const;
    void setToasts(QObject* t);
    bool showBack() const;
    bool showMenu() const;
    QString clock() const { return clock_; }
    int viewIndex() const;
    bool summaryShown() const;
    bool summaryLeft() const;
    QString summaryLabel() const;
    QString holdBadge() const;
    QString clearLabel() const;
    bool loading() const;
    bool refreshing() const { return refreshing_; }
    QVariantList summary() const { return summary_; }
    QString hiddenText() const;
    bool summaryLoading() const;
    bool summaryFailed() const;
    QStringList orderIds() const { return orderIds_; }
    QStringList holdOrderIds() const { return holdOrderIds_; }
    bool ordersEmpty() const;
    QStringList historyOrderIds() const { return historyOrderIds_; }
    bool historyEmpty() const;
    KdsSelectedOrder selected() const;
    int itemFontSize() const;
    int optionFontSize() const;
    QString shopName() const;
    QString userName() const;
    QString version() const;
    // The display hears its shop's order topic.
    bool live() const;
    // The live connection's listener while the display is open.
    OrderTopicListener* listener() const;

    // The display opens: clock, live connection, settings and the first loads.
    Q_INVOKABLE void start();
    Q_INVOKABLE void toggleHome();
    Q_INVOKABLE void toggleSummary();
    Q_INVOKABLE void retrySummary();
    Q_INVOKABLE void toggleHistory();
    Q_INVOKABLE void toggleHolds();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void back();
    // Signs out without ending the shift.
    Q_INVOKABLE void logout();
    // "Enter PIN" of the side menu: the PIN popup that signs another employee in.
    Q_INVOKABLE void switchAccount();

    // The card's "more": selects the order and opens the drawer.
    Q_INVOKABLE void selectOrder(const QString& orderId);
    // The drawer's own close control (and what follows a move or priority): closes an open
    // drawer and clears the selection; opens a closed one.
    Q_INVOKABLE void toggleActionDrawer();
    // The drawer's open state as the screen sees it (drags open and close it too).
    Q_INVOKABLE void setActionDrawerOpen(bool open);
    Q_INVOKABLE void forward();
    Q_INVOKABLE void toFront();
    Q_INVOKABLE void togglePriority();
    // Asks the screen for the hold sheet when the selected order may be held.
    Q_INVOKABLE void openHold();
    Q_INVOKABLE void confirmHold(pos::KdsHoldSheetModel* sheet);
    // The held order's sheet, taken now and not redrawn.
    Q_INVOKABLE pos::KdsHeldDetail heldDetail(const QString& orderId) const;
    Q_INVOKABLE void release(const QString& orderId);
    // The recall sheet of a completed order works on the display's history holder.
    Q_INVOKABLE void attachRecall(pos::KdsRecallSheetModel* sheet, const QString& orderId) const;

    // For the cards.
    const KdsOrder* order(const QString& orderId) const;
    const KdsTransitionTimeSetting& transitionTimes() const;
    const KdsCardActions* actions() const { return actions_.get(); }
    void reloadAll();
    void showError(const QString& message) const;

Q_SIGNALS:
    void changed();
    void clockChanged();
    void ordersChanged();
    void idsChanged();
    void configChanged();
    void openActionDrawerRequested();
    void closeActionDrawerRequested();
    void toggleLeftDrawerRequested();
    void holdSheetRequested();
    void releaseDone();

private:
    void onOrders(const KdsOrderState& s);
    void onConfig(const KdsConfigState& s);
    void onHistory(const KdsHistoryCompletedState& s);
    void loadHistory();
    void clearHistory();
    void setPosition(KdsOrderPositionEnum position);
    // A move's or priority's answer: an error toast, then the drawer closes either way.
    KdsActionCallback closingDrawer();

    std::unique_ptr<KdsDisplaySession> session_;
    std::shared_ptr<KdsOrderBloc> orders_;
    std::shared_ptr<KdsConfigCubit> config_;
    std::shared_ptr<KdsHistoryCompletedBloc> history_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> setting_;
    std::unique_ptr<KdsCardActions> actions_;
    Subscription ordersSub_, configSub_, clockSub_, userSub_, historySub_;
    QPointer<QObject> toasts_;
    QTimer* refreshSettle_;
    KdsOrderState state_;
    KdsConfigState configState_;
    QStringList orderIds_, holdOrderIds_, historyOrderIds_;
    std::vector<KdsOrder> historyOrders_;
    bool historyLoading_ = false;
    bool historyBusy_ = false;
    QVariantList summary_;
    QString clock_;
    bool canGoBack_ = false;
    bool started_ = false;
    bool drawerOpen_ = false;
    bool refreshing_ = false;
};

}  // namespace pos
