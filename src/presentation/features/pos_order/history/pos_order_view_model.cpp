#include "presentation/features/pos_order/history/pos_order_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/project.h"
#include "common/core/shop_context.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/keyed_debounce.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_actions.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/theme/theme.h"

#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <chrono>

namespace pos {

namespace {
constexpr const char* kPosOrderViewModelScreen = "Order history";
using namespace std::chrono_literals;

const QString kWideSearch = QStringLiteral("pos_order_search");
const QString kSmallSearch = QStringLiteral("pos_order_filter");

QString statusKey(PosOrderStatusEnum s) { return toString(s); }

struct TypeLook {
    PosOrderTypeEnum type;
    Tone tone;
};
constexpr TypeLook kTypes[] = {{PosOrderTypeEnum::all, Tone::Subdued},
                               {PosOrderTypeEnum::dine_in, Tone::Caution},
                               {PosOrderTypeEnum::to_go, Tone::Warning}};
}  // namespace

PosOrderViewModel::PosOrderViewModel(QObject* parent)
    : PosOrderViewModel(
          fromRegistry<PosOrderCubit>(kPosOrderViewModelScreen), fromRegistry<PosOrderDetailBloc>(kPosOrderViewModelScreen),
          fromRegistry<UserCubit>(kPosOrderViewModelScreen), fromRegistry<NotificationCubit>(kPosOrderViewModelScreen),
          fromRegistry<SettingCubit>(kPosOrderViewModelScreen), parent) {}

PosOrderViewModel::PosOrderViewModel(std::shared_ptr<PosOrderCubit> cubit, std::shared_ptr<PosOrderDetailBloc> detail,
                                     std::shared_ptr<UserCubit> user, std::shared_ptr<NotificationCubit> notifications,
                                     std::shared_ptr<SettingCubit> settings, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      detail_(std::move(detail)),
      user_(std::move(user)),
      notifications_(std::move(notifications)),
      settings_(std::move(settings)),
      orders_(new PosOrderListModel(this)),
      refresher_(new PullRefreshController(this)),
      debounce_(new KeyedDebounce(this)) {
    orders_->setActionsProvider([this](const PosOrder& o) { return cardActions(o); });
    if (cubit_) {
        orders_->setShowsLines(cubit_->state().isGetOrderItem);
        cubitSub_ = cubit_->listen([this](const PosOrderState& s) { onState(s); });
    }
    if (notifications_) {
        lastNewOrderId_ = notifications_->state().newOrderId;
        lastHasNewOrder_ = notifications_->state().hasNewOrder;
        notificationSub_ = notifications_->listen([this](const NotificationState& s) {
            if (s.newOrderId == lastNewOrderId_ && s.hasNewOrder == lastHasNewOrder_) return;
            lastNewOrderId_ = s.newOrderId;
            lastHasNewOrder_ = s.hasNewOrder;
            if (s.hasNewOrder) takeNewOrder(s.newOrderId);
        });
    }
    const auto followButtonInputs = [this] {
        const bool corvask = settings_ && settings_->state().isCorvask;
        const auto rights = PosOrderActions::rightsOf(user_ ? user_->state().user : std::nullopt);
        if (corvask == lastCorvask_ && rights == lastRights_) return;
        lastCorvask_ = corvask;
        lastRights_ = rights;
        orders_->refreshActions();
    };
    lastCorvask_ = settings_ && settings_->state().isCorvask;
    lastRights_ = PosOrderActions::rightsOf(user_ ? user_->state().user : std::nullopt);
    if (settings_) settingsSub_ = settings_->listen([followButtonInputs](const SettingState&) { followButtonInputs(); });
    if (user_) userSub_ = user_->listen([followButtonInputs](const UserState&) { followButtonInputs(); });
    // The tabs, types and date are texts made here: a language switch makes them again.
    // The tabs and types, and the rows' own texts (status, item count, the card buttons' labels).
    messages::addLanguageListener(this, [this] {
        Q_EMIT filtersChanged();
        orders_->retranslate();
    });
}

PosOrderViewModel::~PosOrderViewModel() {
    messages::removeLanguageListener(this);
    cubitSub_.cancel();
    notificationSub_.cancel();
    settingsSub_.cancel();
    userSub_.cancel();
    if (cubit_) cubit_->close();
    if (detail_) detail_->close();
}

void PosOrderViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void PosOrderViewModel::setSmallDevice(bool on) {
    if (smallDevice_ == on) return;
    smallDevice_ = on;
    Q_EMIT filtersChanged();
}

void PosOrderViewModel::setIsOnlineOrder(bool on) {
    if (isOnlineOrder_ == on) return;
    isOnlineOrder_ = on;
    Q_EMIT filtersChanged();
}

QString PosOrderViewModel::shopId() const {
    if (!user_) return {};
    const auto& shop = user_->state().currentShop;
    return shop ? shop->shopId.value_or(QString()) : QString();
}

bool PosOrderViewModel::loading() const { return cubit_ && cubit_->state().status == PosOrderStatus::loading; }

bool PosOrderViewModel::showEmpty() const { return !loading() && orders_->count() == 0; }

bool PosOrderViewModel::showMyOrders() const { return Project::isOmbrix(); }

bool PosOrderViewModel::showsLines() const { return cubit_ && cubit_->state().isGetOrderItem; }

int PosOrderViewModel::myOrderIndex() const { return cubit_ && !cubit_->state().isMyOrder ? 1 : 0; }

QVariantList PosOrderViewModel::statusTabs() const {
    QVariantList out;
    if (!cubit_) return out;
    const PosOrderState& s = cubit_->state();
    const S& texts = S::current();
    for (PosOrderStatusEnum status : PosOrderHistoryRules::offeredStatuses()) {
        out.push_back(rowValue(OrderStatusTab{.key = statusKey(status),
                                              .title = PosOrderStatusEnumExt::toName(status, texts),
                                              .selected = status == s.currentStatus,
                                              .marked = status == PosOrderStatusEnum::waiting && s.hasNewOrder}));
    }
    return out;
}

QVariantList PosOrderViewModel::types() const {
    QVariantList out;
    const PosOrderTypeEnum current = cubit_ ? cubit_->state().currentType : PosOrderTypeEnum::all;
    for (const TypeLook& t : kTypes) {
        out.push_back(rowValue(OrderTypeChoice{.key = toString(t.type),
                                               .title = PosOrderTypeEnumExt::toName(t.type, S::current()),
                                               .selected = t.type == current,
                                               .tone = int(t.tone)}));
    }
    return out;
}

QString PosOrderViewModel::dateText() const {
    const bool dong = (settings_ ? settings_->state().currency : shopContext().currency) == Currency::vnd;
    return PosOrderHistoryRules::dateText(cubit_ ? cubit_->state().currentDate : std::nullopt, dong);
}

bool PosOrderViewModel::hasDate() const { return cubit_ && !cubit_->state().currentDate.value_or(QString()).isEmpty(); }

void PosOrderViewModel::onState(const PosOrderState& s) {
    const bool nowLoading = s.status == PosOrderStatus::loading;
    if (nowLoading && !lastLoading_) {
        refresher_->resetNoData();
        generation_.drop();
    }
    const bool listMoved = !(s.mapOrders == lastGroups_) || nowLoading != lastLoading_;
    // A first page that is also the last ends the paging at once: nothing more to load, so the
    // footer's "loading" mark never shows under its last card.
    if (!nowLoading && lastLoading_ && s.status == PosOrderStatus::success) {
        if (s.hasReachMax)
            refresher_->loadNoData();
        else
            refresher_->loadComplete();
    }
    lastLoading_ = nowLoading;
    // A reload from the first page empties the groups until its page has come and been merged
    // (a success with orders counted but none merged yet is that moment). The rows stay until
    // then, hidden behind the placeholder, and take the page in place: a card whose order is
    // listed again is changed where it is (its status, total and buttons follow the order)
    // rather than dropped and made again, which the recycling list could leave behind, unseen
    // but still there, beside the new card.
    const bool pageComing = s.mapOrders.empty() && (nowLoading || (s.status == PosOrderStatus::success && s.total > 0));
    if (!pageComing && !(s.mapOrders == lastGroups_)) {
        lastGroups_ = s.mapOrders;
        orders_->apply(s.mapOrders);
    }
    if (listMoved) Q_EMIT listChanged();
    Q_EMIT filtersChanged();
}

void PosOrderViewModel::takeNewOrder(const std::optional<QString>& id) {
    if (cubit_) spawn(cubit_->onNewWaitingOrder(id.value_or(QString())), QStringLiteral("new waiting order"));
    if (notifications_) notifications_->resetOrder();
}

void PosOrderViewModel::start() {
    const QString shop = shopId();
    if (notifications_ && notifications_->state().hasNewOrder) takeNewOrder(notifications_->state().newOrderId);
    if (!cubit_ || shop.isEmpty()) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.orderStatus = isOnlineOrder_ ? PosOrderStatusEnum::waiting : PosOrderStatusEnum::all;
    spawn(cubit_->onGetPosOrders(shop, std::move(args)), QStringLiteral("order history"));
}

void PosOrderViewModel::refreshButton() {
    if (!cubit_) return;
    ++refreshRuns_;
    if (!refreshing_) {
        refreshing_ = true;
        Q_EMIT refreshingChanged();
    }
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.callback = boundCallback(this, [this](std::optional<QString>) {
        // The icon stops half a second after each load reports back.
        QTimer::singleShot(500ms, this, [this] {
            if (--refreshRuns_ > 0 || !refreshing_) return;
            refreshing_ = false;
            Q_EMIT refreshingChanged();
        });
    });
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history refresh"));
}

void PosOrderViewModel::pullDown() {
    if (!cubit_) return;
    refresher_->beginRefresh();
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.callback = boundCallback(this, [this](std::optional<QString> error) {
        if (error)
            refresher_->refreshFailed();
        else
            refresher_->refreshCompleted();
    });
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history pull-down"));
}

void PosOrderViewModel::pullUp() {
    if (!cubit_ || loading() || !refresher_->beginLoad()) return;
    PosOrderCubit::LoadArgs args;
    args.callback = boundCallback(this, [this](std::optional<QString> error) {
        if (error)
            refresher_->loadFailed();
        else if (cubit_->state().hasReachMax)
            refresher_->loadNoData();
        else
            refresher_->loadComplete();
    });
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history next page"));
}

void PosOrderViewModel::endReached(int laidOutGeneration) {
    if (!generation_.isLatest(laidOutGeneration)) return;
    pullUp();
}

void PosOrderViewModel::reload() {
    if (!cubit_) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history reload"));
}

void PosOrderViewModel::selectStatus(const QString& key) {
    if (!cubit_ || loading()) return;
    const PosOrderStatusEnum tapped = enumFromString(kPosOrderStatusStrings, key).value_or(PosOrderStatusEnum::all);
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    const auto offered = PosOrderHistoryRules::offeredStatuses();
    const bool hasAllTab = std::find(offered.begin(), offered.end(), PosOrderStatusEnum::all) != offered.end();
    args.orderStatus = PosOrderHistoryRules::tappedStatus(tapped, cubit_->state().currentStatus, hasAllTab);
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history status"));
}

void PosOrderViewModel::selectType(const QString& key) {
    const QString shop = shopId();
    if (!cubit_ || loading() || shop.isEmpty()) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.type = enumFromString(kPosOrderTypeStrings, key).value_or(PosOrderTypeEnum::all);
    spawn(cubit_->onGetPosOrders(shop, std::move(args)), QStringLiteral("order history type"));
}

void PosOrderViewModel::searchWide(const QString& text) {
    if (!cubit_) return;
    debounce_->run(kWideSearch, 500ms, [this, text] {
        PosOrderCubit::LoadArgs args;
        args.pageIndex = 1;
        args.filter = text;
        spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history search"));
    });
}

void PosOrderViewModel::searchSmall(const QString& text) {
    if (!cubit_) return;
    const QString trimmed = text.trimmed();
    const QString shop = shopId();
    debounce_->run(kSmallSearch, 300ms, [this, trimmed, shop] {
        PosOrderCubit::LoadArgs args;
        args.pageIndex = 1;
        args.filter = trimmed;
        spawn(cubit_->onGetPosOrders(shop, std::move(args)), QStringLiteral("order history search"));
    });
}

QDate PosOrderViewModel::pickerInitialDate() const {
    const QString current = cubit_ ? cubit_->state().currentDate.value_or(QString()) : QString();
    const DateTime at = DateTimeUtils::isDate(current) ? DateTimeUtils::parseDateFromString(current) : appClock().now();
    return at.toLocal().toQDateTime().date();
}

void PosOrderViewModel::pickDate(const QDate& day) {
    if (!cubit_ || !day.isValid() || loading()) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.date = PosOrderHistoryRules::dateArgument(day);
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history date"));
}

void PosOrderViewModel::clearDate() {
    if (!cubit_ || loading()) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.date = QString();
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history date"));
}

void PosOrderViewModel::setMyOrder(int index) {
    if (!cubit_) return;
    PosOrderCubit::LoadArgs args;
    args.pageIndex = 1;
    args.isMyOrder = index == 0;
    spawn(cubit_->onGetPosOrders(shopId(), std::move(args)), QStringLiteral("order history my orders"));
}

QVariantList PosOrderViewModel::cardActions(const PosOrder& o) const {
    namespace A = PosOrderActions;
    const A::Rights rights = A::rightsOf(user_ ? user_->state().user : std::nullopt);
    const bool corvask = settings_ && settings_->state().isCorvask;
    QVariantList out;
    for (const A::Button& b : A::buttons(o, rights, A::deductLocked(o, corvask), false)) {
        out.push_back(rowValue(OrderActionRow{.key = A::toString(b.action),
                                                 .label = b.action == A::Action::print ? QString() : A::label(b.action, o),
                                                 .enabled = b.enabled,
                                                 .look = A::lookName(b.look)}));
    }
    return out;
}

void PosOrderViewModel::reloadList() { reload(); }

QVariant PosOrderViewModel::orderRecord(const QString& orderId) const {
    const PosOrder* o = orders_->orderAt(orders_->rowOf(orderId));
    return o ? QVariant::fromValue(*o) : QVariant();
}

void PosOrderViewModel::sheetClosed(const QVariant& result) {
    if (result.toBool()) reload();
}

void PosOrderViewModel::openDetail(const QString& orderId) {
    const PosOrder* o = orders_->orderAt(orders_->rowOf(orderId));
    if (!o) return;
    const QString orderNo = o->incrementId ? QString::number(*o->incrementId) : QString();
    const std::optional<double> total = o->grandTotal;
    if (!smallDevice_) {
        Q_EMIT openDetailSheet(orderId, orderNo);
        return;
    }
    PosOrderDetailNestedArgs args;
    args.orderId = orderId;
    args.title = orderNo;
    const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/posOrderDetail"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this,
                     [this, orderId, total](const QVariant& result) { afterDetail(orderId, total, result, true); });
}

void PosOrderViewModel::detailSheetClosed(const QString& orderId, const QVariant& result) {
    const PosOrder* o = orders_->orderAt(orders_->rowOf(orderId));
    afterDetail(orderId, o ? o->grandTotal : std::nullopt, result, false);
}

void PosOrderViewModel::afterDetail(const QString& orderId, std::optional<double> cardTotal, const QVariant& result,
                                    bool sameIdNeeded) {
    if (result.toBool()) return reload();
    if (!detail_ || !detail_->state().order) return;
    const PosOrder& shown = *detail_->state().order;
    if (sameIdNeeded && shown.id.value_or(QString()) != orderId) return;
    if (shown.grandTotal != cardTotal) reload();
}

}  // namespace pos
