#include "presentation/features/kds/kds_home_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/kds/kds_display_session.h"
#include "presentation/features/kds/kds_history_completed_bloc.h"
#include "presentation/features/kds/kds_hold_sheet_model.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/kds_recall_sheet_model.h"
#include "presentation/features/kds/time_service.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QTimer>

namespace pos {

namespace {
constexpr const char* kScreen = "kitchen display";

QStringList idsOf(const std::vector<KdsOrder>& orders) {
    QStringList out;
    out.reserve(int(orders.size()));
    for (const KdsOrder& o : orders) out << o.id.value_or(QString());
    return out;
}

const KdsOrder* findIn(const std::vector<KdsOrder>& orders, const QString& id) {
    for (const KdsOrder& o : orders)
        if (o.id.value_or(QString()) == id) return &o;
    return nullptr;
}

// The overlay shown for a request goes with its answer, whatever became of the screen.
template <class F>
KdsActionCallback overlaid(F onScreen) {
    return [onScreen](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        onScreen(std::move(error));
    };
}

QString localClock(const DateTime& now) { return DateTimeUtils::shownTime(now, ShownParts::timeSeconds); }
}  // namespace

KdsHomeViewModel::KdsHomeViewModel(QObject* parent) : QObject(parent), refreshSettle_(new QTimer(this)) {
    refreshSettle_->setSingleShot(true);
    refreshSettle_->setInterval(kRefreshSettleMs);
    connect(refreshSettle_, &QTimer::timeout, this, [this] {
        refreshing_ = false;
        Q_EMIT changed();
    });
    user_ = fromRegistry<UserCubit>(kScreen);
    setting_ = fromRegistry<SettingCubit>(kScreen);
    clock_ = localClock(appClock().now());
    if (user_) userSub_ = user_->listen([this](const UserState&) { Q_EMIT changed(); });
    // The header's labels, the drawer's tiles and the summary's hidden count are made here.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

KdsHomeViewModel::~KdsHomeViewModel() {
    messages::removeLanguageListener(this);
    clockSub_ = {};
    ordersSub_ = {};
    configSub_ = {};
    historySub_ = {};
    if (session_) session_->close();
    if (history_) history_->close();
}

void KdsHomeViewModel::start() {
    if (started_) return;
    started_ = true;
    KdsDisplaySession::Deps deps = KdsDisplaySession::fromRegistry();
    orders_ = deps.orders;
    config_ = deps.config;
    TimeService* clock = deps.clock;
    if (!orders_) return;
    session_ = std::make_unique<KdsDisplaySession>(std::move(deps));
    actions_ = std::make_unique<KdsCardActions>(orders_, KdsCardActions::printerOf(fromRegistry<PrinterDeviceBloc>(kScreen)));
    ordersSub_ = orders_->listen([this](const KdsOrderState& s) { onOrders(s); });
    if (config_) {
        configSub_ = config_->listen([this](const KdsConfigState& s) { onConfig(s); });
        configState_ = config_->state();
    }
    history_ = fromRegistry<KdsHistoryCompletedBloc>(kScreen);
    if (history_) historySub_ = history_->listen([this](const KdsHistoryCompletedState& s) { onHistory(s); });
    session_->start();
    loadHistory();
    if (clock) {
        clockSub_ = clock->listenCurrentTime([this](const DateTime& now) {
            clock_ = localClock(now);
            Q_EMIT clockChanged();
        });
    }
    onOrders(orders_->state());
}

void KdsHomeViewModel::onOrders(const KdsOrderState& s) {
    const bool listsChanged = s.orders != state_.orders || s.holdOrders != state_.holdOrders;
    const bool wasLoading = state_.status == KdsOrderStatus::loading;
    state_ = s;
    if (refreshing_ && wasLoading && s.status != KdsOrderStatus::loading) refreshSettle_->start();
    summary_.clear();
    for (const KdsSummaryItem& i : s.summaryItems)
        summary_.push_back(rowValue(KdsSummaryLine{QStringLiteral("x%1").arg(i.qty.value_or(0)), i.productName.value_or(QString())}));
    if (listsChanged) {
        QStringList ids = idsOf(s.orders), held = idsOf(s.holdOrders);
        const bool idsMoved = ids != orderIds_ || held != holdOrderIds_;
        orderIds_ = std::move(ids);
        holdOrderIds_ = std::move(held);
        Q_EMIT ordersChanged();
        if (idsMoved) Q_EMIT idsChanged();
    }
    Q_EMIT changed();
}

void KdsHomeViewModel::onHistory(const KdsHistoryCompletedState& s) {
    historyLoading_ = s.status == KdsHistoryCompletedStatus::loading;
    if (s.orders != historyOrders_) {
        historyOrders_ = s.orders;
        QStringList ids = idsOf(s.orders);
        const bool idsMoved = ids != historyOrderIds_;
        historyOrderIds_ = std::move(ids);
        Q_EMIT ordersChanged();
        if (idsMoved) Q_EMIT idsChanged();
    }
    Q_EMIT changed();
}

void KdsHomeViewModel::loadHistory() {
    if (history_ && !history_->isClosed()) history_->add(KdsHistoryCompletedGetOrders{});
}

void KdsHomeViewModel::onConfig(const KdsConfigState& s) {
    const KdsViewType before = configState_.viewType;
    configState_ = s;
    if (s.viewType != before) {
        if (s.viewType == KdsViewType::defaultView) reloadAll();
        if (s.viewType == KdsViewType::historyCompletedView) loadHistory();
    }
    Q_EMIT configChanged();
    Q_EMIT changed();
}

void KdsHomeViewModel::setCanGoBack(bool v) {
    if (canGoBack_ == v) return;
    canGoBack_ = v;
    Q_EMIT changed();
}
QObject* KdsHomeViewModel::toasts() const { return toasts_; }
void KdsHomeViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

bool KdsHomeViewModel::showBack() const {
    const bool kitchenOnly = user_ && user_->state().user && UserExt::onlyViewKitchen(*user_->state().user);
    return canGoBack_ && !kitchenOnly;
}
bool KdsHomeViewModel::showMenu() const {
    const bool kitchenOnly = user_ && user_->state().user && UserExt::onlyViewKitchen(*user_->state().user);
    return !canGoBack_ && kitchenOnly;
}
int KdsHomeViewModel::viewIndex() const { return int(configState_.viewType); }
bool KdsHomeViewModel::summaryShown() const { return configState_.showSummary; }
bool KdsHomeViewModel::summaryLeft() const {
    return configState_.itemSummary.itemSummaryPosition == KdsShopItemSummaryPositionEnum::left;
}
QString KdsHomeViewModel::summaryLabel() const {
    return configState_.showSummary ? S::current().kdsHideSummary() : S::current().kdsShowSummary();
}
QString KdsHomeViewModel::holdBadge() const {
    const size_t n = state_.holdOrders.size();
    if (n == 0) return {};
    return n >= 100 ? QStringLiteral("99+") : QString::number(n);
}
QString KdsHomeViewModel::clearLabel() const {
    return configState_.viewType == KdsViewType::historyCompletedView ? S::current().kdsRecallClearOrders()
                                                                      : S::current().clearAll();
}
bool KdsHomeViewModel::loading() const { return state_.status == KdsOrderStatus::loading || historyLoading_; }
QString KdsHomeViewModel::hiddenText() const {
    return state_.hiddenItems > 0 ? S::current().kdsItemHidden(int(state_.hiddenItems)) : QString();
}
bool KdsHomeViewModel::summaryLoading() const { return state_.summaryStatus == KdsOrderSummaryStatus::loading; }
bool KdsHomeViewModel::summaryFailed() const { return state_.summaryStatus == KdsOrderSummaryStatus::failure; }
bool KdsHomeViewModel::ordersEmpty() const { return state_.orders.empty() && state_.status != KdsOrderStatus::loading; }
bool KdsHomeViewModel::historyEmpty() const { return historyOrders_.empty() && !historyLoading_; }

KdsSelectedOrder KdsHomeViewModel::selected() const {
    if (!state_.selectedOrder) return {};
    const KdsOrder& o = *state_.selectedOrder;
    const bool prioritised = o.priorityTime.has_value();
    const S& s = S::current();
    return {.present = true,
            .id = o.id.value_or(QString()),
            .canForward = KdsOrderStateX::canForwardOrder(state_),
            .canHold = !prioritised,
            .priorityLabel = prioritised ? s.kdsOrderActionDeprioritize() : s.kdsOrderActionPrioritize()};
}

int KdsHomeViewModel::itemFontSize() const { return fontSize(configState_.appearance.fontSize); }
int KdsHomeViewModel::optionFontSize() const { return pos::optionFontSize(configState_.appearance.fontSize); }
QString KdsHomeViewModel::shopName() const {
    return user_ && user_->state().currentShop ? user_->state().currentShop->shopName.value_or(QString()) : QString();
}
QString KdsHomeViewModel::userName() const {
    return user_ && user_->state().user ? UserExt::name(*user_->state().user) : QString();
}
QString KdsHomeViewModel::version() const { return setting_ ? setting_->version() : QString(); }
bool KdsHomeViewModel::live() const { return session_ && session_->events().listener().isSubscribed(); }

OrderTopicListener* KdsHomeViewModel::listener() const { return session_ ? &session_->events().listener() : nullptr; }

void KdsHomeViewModel::toggleHome() {
    if (config_) config_->toggleShowKdsHome();
}
void KdsHomeViewModel::toggleSummary() {
    if (config_) config_->toggleShowSummary();
}
void KdsHomeViewModel::retrySummary() {
    if (orders_ && !orders_->isClosed()) orders_->add(KdsOrderGetSummaryItems{});
}
void KdsHomeViewModel::toggleHistory() {
    if (config_) config_->toggleShowHistoryCompleted();
}
void KdsHomeViewModel::toggleHolds() {
    if (config_) config_->toggleShowHoldOrder();
}

void KdsHomeViewModel::openSettings() {
    RouteResult result = AppNavigate::pushNamed(QStringLiteral("/kdsSetting"));
    if (!result) return;
    // Whatever changed there is drawn from fresh lists.
    connect(result.get(), &PendingRoute::completed, this, [this](const QVariant&) { reloadAll(); });
}

void KdsHomeViewModel::reloadAll() {
    if (orders_ && !orders_->isClosed()) orders_->add(KdsLoadAllOrderEvent{});
}

void KdsHomeViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

void KdsHomeViewModel::clearAll() {
    if (!orders_) return;
    if (configState_.viewType == KdsViewType::historyCompletedView) {
        clearHistory();
        return;
    }
    const auto confirmed = [this](bool yes) {
        if (!yes || !orders_ || orders_->isClosed()) return;
        LoadingOverlay::instance().show();
        const auto onScreen = boundCallback(this, [this](std::optional<QString> error) {
            auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
            const S& s = S::current();
            if (error) {
                if (toasts) toasts->showError(s.servedAllFailed(), s.notification());
                return;
            }
            reloadAll();
            if (toasts) toasts->showSuccess(s.servedAllSuccess(), s.notification());
        });
        orders_->add(KdsOrderClearOrders{overlaid(onScreen)});
    };
    startBound(this, DialogCenter::instance().confirm(S::current().clearAllItemConfirm(), S::current().notification()), confirmed,
               QStringLiteral("KDS clear all"));
}

void KdsHomeViewModel::clearHistory() {
    // A second tap while the clear runs is dropped.
    if (!history_ || history_->isClosed() || historyBusy_) return;
    historyBusy_ = true;
    LoadingOverlay::instance().show();
    const auto onScreen = boundCallback(this, [this](std::optional<QString> error) {
        historyBusy_ = false;
        if (error) showError(S::current().networkFailed());
    });
    history_->add(KdsHistoryCompletedClearOrders{overlaid(onScreen)});
}

void KdsHomeViewModel::attachRecall(KdsRecallSheetModel* sheet, const QString& orderId) const {
    const KdsOrder* o = findIn(historyOrders_, orderId);
    if (!sheet || !o) return;
    sheet->open(*o, history_, toasts_);
}

void KdsHomeViewModel::refresh() {
    if (!orders_) return;
    refreshSettle_->stop();
    refreshing_ = true;
    Q_EMIT changed();
    reloadAll();
}

void KdsHomeViewModel::back() {
    if (Navigator* nav = Navigator::root(); nav && nav->canPop()) nav->pop();
}

void KdsHomeViewModel::logout() {
    if (user_) spawn(user_->logout(false), QStringLiteral("KDS sign-out"));
}

void KdsHomeViewModel::switchAccount() {
    spawn(VerificationCenter::instance().switchAccountWithIdlePause(false), QStringLiteral("KDS switch account"));
}

void KdsHomeViewModel::selectOrder(const QString& orderId) {
    const KdsOrder* o = findIn(state_.orders, orderId);
    if (!o || !orders_ || orders_->isClosed()) return;
    orders_->add(KdsOrderSelectOrder{*o});
    if (!drawerOpen_) Q_EMIT openActionDrawerRequested();
}

void KdsHomeViewModel::toggleActionDrawer() {
    if (drawerOpen_) {
        Q_EMIT closeActionDrawerRequested();
        if (orders_ && !orders_->isClosed()) orders_->add(KdsOrderClearSelectedOrder{});
    } else {
        Q_EMIT openActionDrawerRequested();
    }
}

void KdsHomeViewModel::setActionDrawerOpen(bool open) { drawerOpen_ = open; }

KdsActionCallback KdsHomeViewModel::closingDrawer() {
    return boundCallback(this, [this](std::optional<QString> error) {
        if (error) showError(S::current().networkFailed());
        // Closed whatever state the drawer's animation reported: a quick tap may answer before
        // the drawer finished opening.
        Q_EMIT closeActionDrawerRequested();
        if (orders_ && !orders_->isClosed()) orders_->add(KdsOrderClearSelectedOrder{});
    });
}

void KdsHomeViewModel::setPosition(KdsOrderPositionEnum position) {
    if (!orders_ || orders_->isClosed() || !state_.selectedOrder || !KdsOrderStateX::canForwardOrder(state_)) return;
    orders_->add(KdsPositionOrderEvent{position, closingDrawer()});
}
void KdsHomeViewModel::forward() { setPosition(KdsOrderPositionEnum::forward); }
void KdsHomeViewModel::toFront() { setPosition(KdsOrderPositionEnum::to_front); }

void KdsHomeViewModel::togglePriority() {
    if (!orders_ || orders_->isClosed() || !state_.selectedOrder) return;
    orders_->add(KdsSetPriorityEvent{closingDrawer()});
}

void KdsHomeViewModel::openHold() {
    if (!state_.selectedOrder || !state_.selectedOrder->id || state_.selectedOrder->priorityTime) return;
    Q_EMIT holdSheetRequested();
}

void KdsHomeViewModel::confirmHold(KdsHoldSheetModel* sheet) {
    if (!sheet || !orders_ || orders_->isClosed() || !state_.selectedOrder || !state_.selectedOrder->id) return;
    const std::optional<DateTime> until = sheet->holdTime();
    if (!until) return;
    const KdsOrder order = *state_.selectedOrder;
    const auto answered = boundCallback(this, [this](std::optional<QString> error) {
        // A refused hold keeps the drawer open on the same order.
        if (error)
            showError(S::current().networkFailed());
        else if (drawerOpen_)
            toggleActionDrawer();
    });
    orders_->add(KdsHoldOrderEvent{*order.id, *until, order, answered});
}

KdsHeldDetail KdsHomeViewModel::heldDetail(const QString& orderId) const {
    const KdsOrder* o = findIn(state_.holdOrders, orderId);
    if (!o) return {};
    const S& s = S::current();
    QString title = o->incrementId ? s.kdsOrderOrderId(QString::number(*o->incrementId)) : s.kdsOrderOrderId(QString());
    if (!o->toGo.value_or(false) && o->tableName) title += QStringLiteral(" - ") + *o->tableName;
    const DateTime until = o->holdOrderTime.value_or(appClock().now());
    QStringList lines;
    for (const KdsOrderItem& i : o->orderItems.value_or(std::vector<KdsOrderItem>{}))
        lines << QStringLiteral(" x%1 %2").arg(i.qty).arg(i.productName.value_or(QString()));
    return {.id = o->id.value_or(QString()),
            .title = title,
            .until = s.kdsOnHoldUntil(DateTimeUtils::shownTime(until, ShownParts::dateTime)),
            .lines = lines};
}

void KdsHomeViewModel::release(const QString& orderId) {
    const KdsOrder* o = findIn(state_.holdOrders, orderId);
    if (!o || !o->id || o->id->isEmpty() || !orders_ || orders_->isClosed()) return;
    LoadingOverlay::instance().show();
    const auto onScreen = boundCallback(this, [this](std::optional<QString> error) {
        if (error) {
            showError(S::current().networkFailed());
            return;
        }
        Q_EMIT releaseDone();
    });
    orders_->add(KdsReleaseOrderEvent{*o->id, *o, overlaid(onScreen)});
}

const KdsOrder* KdsHomeViewModel::order(const QString& orderId) const {
    if (const KdsOrder* o = findIn(state_.orders, orderId)) return o;
    if (const KdsOrder* o = findIn(state_.holdOrders, orderId)) return o;
    return findIn(historyOrders_, orderId);
}

const KdsTransitionTimeSetting& KdsHomeViewModel::transitionTimes() const { return configState_.transitionTimes; }

}  // namespace pos
