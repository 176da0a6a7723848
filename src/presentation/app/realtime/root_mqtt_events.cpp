#include "presentation/app/realtime/root_mqtt_events.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/history/table/tables.h"
#include "data/remote/mqtt_events.h"
#include "data/remote/table/table_records.h"
#include "data/repositories/table_repository.h"
#include "generated/s.h"
#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"

#include <utility>

namespace pos {

namespace {

// Keeps the holder alive while its started call runs (the sound holder is made per lookup).
template <class H>
QCoro::Task<> holding(std::shared_ptr<H> holder, QCoro::Task<> task) {
    co_await std::move(task);
    (void)holder;
}

}  // namespace

const QStringList& RootMqttEvents::kinds() {
    static const QStringList k = {mqttkind::tableShop, mqttkind::orderShop, mqttkind::productShop, mqttkind::ipWhitelist,
                                  mqttkind::paygate};
    return k;
}

RootMqttEvents::RootMqttEvents(std::shared_ptr<MqttRootViewHost> host, ShopIdProvider shopId, ManagerFactory makeManager,
                               ServiceLocator* holders, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      shopIdProvider_(std::move(shopId)),
      makeManager_(std::move(makeManager)),
      holders_(holders),
      stateWait_(appClock().makeWait([this] {
          if (applyWaitingState()) stateWait_->start(kWaitingStateInterval);
      })),
      burstQuiet_(appClock().makeWait([this] { announceWaitingOrders(); })),
      burstLongest_(appClock().makeWait([this] { announceWaitingOrders(); })) {
    // In the order of kinds(); a payment-gateway topic carries more after the shop's id.
    handlers_.on<HelpTableEvent>(mqttkind::tableShop, [this](const HelpTableEvent& e) { onHelpTable(e); })
        .on<PublishOrderEvent>(mqttkind::orderShop, [this](const PublishOrderEvent& e) { onOrder(e); })
        .on<PublishProductEvent>(mqttkind::productShop, [this](const PublishProductEvent& e) { onProduct(e); })
        .on<PublishIPWhiteListEvent>(mqttkind::ipWhitelist, [this](const PublishIPWhiteListEvent& e) { onIPWhiteList(e); })
        .on<PublishPaymentEvent>(
            mqttkind::paygate, [this](const PublishPaymentEvent& e) { onPaygate(e); }, TopicMatch::containing);
}

RootMqttEvents::~RootMqttEvents() { closeNow(); }

QCoro::Task<> RootMqttEvents::connect() {
    const LatestOnly::Ticket generation = generation_.take();
    // The old connection goes first: two live connections would deliver every event twice.
    if (manager_) {
        messagesSub_.cancel();
        QCoro::Task<> closing = close(std::move(manager_));
        const auto reopen = [this, generation]() -> QCoro::Task<> {
            if (!generation_.isLatest(generation)) co_return;  // a later connect or a disconnect came first
            QCoro::Task<> opening = open();
            co_await std::move(opening);
        };
        QCoro::Task<bool> reopening = bound(this, std::move(closing), reopen);
        co_await std::move(reopening);
        co_return;
    }
    QCoro::Task<> opening = open();
    co_await std::move(opening);
}

QCoro::Task<> RootMqttEvents::open() {
    const LatestOnly::Ticket generation = generation_.current();
    topics_.clear();
    subscribed_ = false;
    shopId_ = shopIdProvider_ ? shopIdProvider_() : QString();
    if (shopId_.isEmpty()) {
        logger().i(QStringLiteral("MQTT: no shop chosen, pushed events stay off"));
        co_return;
    }
    topics_ = handlers_.topics(shopId_);

    manager_ = makeManager_();
    QPointer<MQTTClientManager> manager(manager_.get());
    // Installed before subscribing, so nothing that arrives right after a subscription is missed.
    messagesSub_ = manager_->messagesStream().listen([this](const MQTTClientManager::Messages& batch) {
        for (const auto& m : batch) dispatch(m);
    });
    QObject::connect(manager_.get(), &MQTTClientManager::connectedChanged, this, [this, manager, generation](bool connected) {
        if (connected && !subscribed_ && manager && generation_.isLatest(generation))
            spawn(subscribeAll(manager, shopId_, generation), QStringLiteral("MQTT subscribe"));
    });
    QObject::connect(manager_.get(), &MQTTClientManager::subscriptionsRestored, this, [this, generation] {
        if (subscribed_ && generation_.isLatest(generation)) catchUp();
    });
    firstAttemptPending_ = true;
    QCoro::Task<> connecting = manager_->connect();
    QCoro::Task<bool> waiting = bound(this, std::move(connecting), [this, generation] {
        if (generation_.isLatest(generation)) firstAttemptPending_ = false;
    });
    co_await std::move(waiting);
}

QCoro::Task<> RootMqttEvents::subscribeAll(QPointer<MQTTClientManager> manager, QString shopId, LatestOnly::Ticket generation) {
    subscribed_ = true;
    // The first attempt failed and a retry got through: what was published meanwhile is lost.
    const bool late = !firstAttemptPending_;
    for (const QString& kind : kinds()) {
        if (!manager || !generation_.isLatest(generation)) co_return;
        co_await manager->subscribe(shopId, kind);
    }
    if (late && manager && generation_.isLatest(generation)) catchUp();
}

void RootMqttEvents::catchUp() {
    if (topics_.isEmpty() || !host_ || !host_->isMounted()) return;
    logger(lcMqtt()).i(QStringLiteral("MQTT: the app-wide connection is back; reloading what its topics tell"));
    // Online orders: how many are waiting (a waiting order's own notice is not sent again).
    if (auto notifications = holder<NotificationCubit>("notification")) {
        QCoro::Task<> call = notifications->getCountOnlineOrder();
        spawn(holding(notifications, std::move(call)), QStringLiteral("online orders after a reconnection"));
    }
    // Tables that asked for help meanwhile.
    if (auto tables = holder<TableRepository>("tables"))
        spawn(catchUpHelpRequests(std::move(tables)), QStringLiteral("help requests after a reconnection"));
    // The catalogue: its categories (or menus) and products from the back office.
    if (auto products = holder<ProductBloc>("catalogue")) products->add(InitProductEvent{shopId_});
    // The shop's setting of allowed addresses, then the check against it.
    if (auto addressList = holder<AddressListHolder>("address list")) {
        std::weak_ptr<MqttRootViewHost> host = host_;
        QCoro::Task<> call = addressList->reloadIPWhiteList([host] {
            if (auto h = host.lock(); h && h->isMounted()) h->checkIPWhiteList();
        });
        spawn(holding(addressList, std::move(call)), QStringLiteral("address list after a reconnection"));
    }
}

void RootMqttEvents::announceFirstHelpRequest(const QString& shopId, const BaseResponse<KioskTableManagement>& reply) {
    if (!reply.data || !reply.data->tables || shopId != shopId_) return;
    for (const auto& j : *reply.data->tables) {
        const TableInfo table = TableInfo::fromJson(j);
        if (!table.isHelp) continue;
        // The one the screens show already is not announced again.
        if (auto notifications = holder<NotificationCubit>("notification")) {
            const auto& shown = notifications->state();
            if (shown.needHelp && shown.table && shown.table->tableId == table.id) return;
        }
        HelpTableEvent event;
        event.data = HelpTable{shopId, table.id, table.name};
        onHelpTable(event);
        return;
    }
}

QCoro::Task<> RootMqttEvents::catchUpHelpRequests(std::shared_ptr<TableRepository> tables) {
    TableQuery query;
    query.shopId = shopId_;
    const QString shopId = shopId_;
    try {
        QCoro::Task<BaseResponse<KioskTableManagement>> loading = tables->getTables(query);
        QCoro::Task<bool> applying = bound(this, std::move(loading), [this, shopId](BaseResponse<KioskTableManagement> reply) {
            announceFirstHelpRequest(shopId, reply);
        });
        co_await std::move(applying);
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("MQTT: reading the tables after a reconnection failed"), std::current_exception());
    }
}

std::unique_ptr<MQTTClientManager> RootMqttEvents::detachManager() {
    generation_.drop();
    messagesSub_.cancel();
    topics_.clear();
    subscribed_ = false;
    return std::move(manager_);
}

QCoro::Task<> RootMqttEvents::close(std::unique_ptr<MQTTClientManager> manager) {
    if (!manager) co_return;
    MQTTClientManager* old = manager.get();
    closing_.push_back(std::move(manager));
    QCoro::Task<> disconnecting = old->disconnect();
    co_await std::move(disconnecting);
    // Gone from the list already when closeNow() ended it.
    std::erase_if(closing_, [old](const auto& m) { return m.get() == old; });
}

QCoro::Task<> RootMqttEvents::disconnect() {
    QCoro::Task<> disconnecting = close(detachManager());
    co_await std::move(disconnecting);
}

// The tasks that wait on the managers end inside their closeNow(); the managers go afterwards,
// when nothing runs in them any more (their destructors close without waiting for an answer).
void RootMqttEvents::closeNow() {
    std::vector<std::unique_ptr<MQTTClientManager>> ending = std::exchange(closing_, {});
    if (std::unique_ptr<MQTTClientManager> open = detachManager()) ending.push_back(std::move(open));
    for (const auto& m : ending) m->closeNow();
}

void RootMqttEvents::dispatch(const MqttMessage& message) {
    if (topics_.isEmpty()) return;
    if (!host_ || !host_->isMounted()) return;
    handlers_.dispatch(message, shopId_);
}

template <class H>
std::shared_ptr<H> RootMqttEvents::holder(const char* what) const {
    ServiceLocator& locator = holders_ ? *holders_ : getIt();
    std::shared_ptr<H> found;
    try {
        if (locator.isRegistered<H>()) found = locator.get<H>();
    } catch (...) {
        logger().e(QStringLiteral("MQTT: the %1 holder could not be made").arg(QLatin1String(what)), std::current_exception());
    }
    if (!found) logger().w(QStringLiteral("MQTT: no %1 holder, pushed event not applied").arg(QLatin1String(what)));
    return found;
}

bool RootMqttEvents::acceptsShop(const std::optional<QString>& payloadShopId, const char* kind) const {
    if (!payloadShopId) return true;  // the topic already names the shop
    const QString current = shopIdProvider_ ? shopIdProvider_() : QString();
    if (*payloadShopId == current && current == shopId_) return true;
    logger().d(QStringLiteral("MQTT %1 event of another shop dropped").arg(QLatin1String(kind)));
    return false;
}

void RootMqttEvents::onHelpTable(const HelpTableEvent& event) {
    if (!event.data) return;
    if (!acceptsShop(event.data->shopId, "table_shop")) return;
    if (!host_->hasNavigatorContext()) return;
    if (auto notifications = holder<NotificationCubit>("notification")) notifications->addTableNeedToHelp(*event.data);
    if (auto sound = holder<NotificationSoundCubit>("notification sound")) {
        QCoro::Task<> call = sound->playSound();
        spawn(holding(sound, std::move(call)), QStringLiteral("notification sound"));
    }
    const S s;
    host_->showErrorToast(s.tableHelpTitle(), s.tableHelpContent(event.data->tableName.value_or(s.table())));
}

void RootMqttEvents::onOrder(const PublishOrderEvent& event) {
    if (!event.data) return;
    if (!acceptsShop(event.data->shopId, "order_shop")) return;
    using E = OrderEventEnum;
    const bool waiting = event.event == E::waiting;
    if (!waiting && event.event != E::count_online_order) return;
    if (waiting) {
        waiting_.newOrderId = event.data->orderId.value_or(QString());
        ++waiting_.arrived;
        waiting_.lastNumber = event.data->incrementId;
        burstQuiet_->start(kWaitingBurstQuiet);
        if (!burstLongest_->isActive()) burstLongest_->start(kWaitingBurstLongest);
    }
    waiting_.count = event.data->count;
    // The first push after a quiet time shows at once; those that follow within the interval
    // are applied together when it ends.
    if (stateWait_->isActive()) return;
    applyWaitingState();
    stateWait_->start(kWaitingStateInterval);
}

bool RootMqttEvents::applyWaitingState() {
    if (!waiting_.newOrderId && !waiting_.count) return false;
    const std::optional<QString> orderId = std::exchange(waiting_.newOrderId, std::nullopt);
    const std::optional<qint64> count = std::exchange(waiting_.count, std::nullopt);
    if (auto notifications = holder<NotificationCubit>("notification")) {
        if (orderId) notifications->addNewOrder(*orderId);
        if (count) notifications->setCountOnlineOrder(*count);
    }
    return true;
}

void RootMqttEvents::announceWaitingOrders() {
    burstQuiet_->stop();
    burstLongest_->stop();
    const qint64 arrived = std::exchange(waiting_.arrived, 0);
    const std::optional<qint64> number = std::exchange(waiting_.lastNumber, std::nullopt);
    if (arrived == 0) return;
    if (auto sound = holder<NotificationSoundCubit>("notification sound")) {
        const std::optional<QString> label = number ? std::optional<QString>(QString::number(*number)) : std::nullopt;
        QCoro::Task<> call = sound->notiWaitingOrders(arrived, label);
        spawn(holding(sound, std::move(call)), QStringLiteral("waiting-order announcement"));
    }
}

void RootMqttEvents::onProduct(const PublishProductEvent& event) {
    if (!event.result || event.event != ProductEventEnum::change_product) return;
    // Noted without its contents; the catalogue holder applies it to its categories and cache.
    logger().i(QStringLiteral("MQTT: catalogue change pushed"));
    if (auto products = holder<ProductBloc>("catalogue")) products->add(SyncProductEvent{*event.result});
}

void RootMqttEvents::onIPWhiteList(const PublishIPWhiteListEvent& event) {
    if (!event.result || event.event != IPWhiteListEvent::ip_whitelist_change) return;
    // Without the holder the new list cannot be stored, and checking against the old one would
    // decide on stale data, so the check waits for the next connectivity change.
    auto addressList = holder<AddressListHolder>("address list");
    if (!addressList) return;
    std::weak_ptr<MqttRootViewHost> host = host_;
    QCoro::Task<> call = addressList->updateIPWhiteList(*event.result, [host] {
        if (auto h = host.lock(); h && h->isMounted()) h->checkIPWhiteList();
    });
    spawn(holding(addressList, std::move(call)), QStringLiteral("IP white-list update"));
}

void RootMqttEvents::onPaygate(const PublishPaymentEvent& event) {
    if (!host_->hasNavigatorContext()) return;
    if (!event.paidAmount || *event.paidAmount <= 0) return;
    if (auto sound = holder<NotificationSoundCubit>("notification sound")) sound->notiOrderPaid(*event.paidAmount);
}

}  // namespace pos
