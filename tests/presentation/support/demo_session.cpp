#include "presentation/support/demo_session.h"

#include "common/mqtt/mqtt_client_manager.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "data/models/order/order_session.h"
#include "fakes/fake_network_printer.h"
#include "presentation/app/realtime/mqtt_realtime_connection.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_entry.h"
#include "presentation/widgets/verification/verification_center.h"
#include "support/async_test.h"
#include "support/stored_token.h"

#include <QPointer>
#include <algorithm>

namespace pos::test {

std::shared_ptr<net::HttpClient> demoClient(const QString& baseUrl, DataManager* dm, std::chrono::milliseconds receiveTimeout) {
    net::ClientSetup s;
    s.receiveTimeout = receiveTimeout;
    s.url = baseUrl;
    s.handleUnauthorized = false;
    s.credentials = std::make_shared<StoredToken>(dm);
    return net::DioClient::make(s);
}

PrinterDeviceBloc::Options quickPrinterOptions() {
    using namespace std::chrono_literals;
    PrinterDeviceBloc::Options o;
    o.connectAttempts = 2;
    o.retryBase = 10ms;
    o.closePause = 100ms;
    o.writeTimeout = 1000ms;
    return o;
}

POSPrinterDevice stationAt(const FakeNetworkPrinter& printer, const QString& name, std::vector<BillType> bills) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.id = name;
    d.name = name;
    d.ip = printer.address();
    d.port = printer.port();
    d.billTypes = std::move(bills);
    d.paperSize = DevicePaperSize::mm80;
    return d;
}

bool signInAtShop(UserCubit& user, SettingCubit* settings, const QString& shopId, const QString& phone, const QString& pin) {
    std::optional<QString> error = QStringLiteral("not called");
    await(user.login(QStringLiteral("demo"), phone, pin, [&](std::optional<QString> e) { error = e; }));
    if (error || user.state().shops.empty()) return false;
    // Choosing a shop replaces the state and its shop list, so the shop is taken out first.
    const std::vector<Shop>& shops = user.state().shops;
    const auto chosen = std::find_if(shops.begin(), shops.end(), [&](const Shop& s) { return s.shopId == shopId; });
    if (chosen == shops.end()) return false;
    await(user.selectShop(*chosen));
    if (!user.state().currentShop || user.state().currentShop->shopId != shopId) return false;
    if (settings) await(settings->getSetting());
    return true;
}

bool answerPinEntry(const QString& pin) {
    if (!waitUntil([] { return VerificationCenter::instance().current() != nullptr; }, 5000)) return false;
    // A closed entry deletes itself with the next turn of the event loop.
    QPointer<PinEntry> entry = VerificationCenter::instance().current();
    entry->setPin(pin);
    entry->confirm();
    return waitUntil([entry] { return !entry || entry->isClosed() || !entry->busy(); }, 8000);
}

bool approveWithPin(const QString& pin) {
    if (!waitUntil([] { return VerificationCenter::instance().current() != nullptr; }, 4000)) return false;
    PinEntry* entry = VerificationCenter::instance().current();
    entry->setPin(pin);
    entry->confirm();
    return waitUntil([] { return VerificationCenter::instance().current() == nullptr; }, 6000);
}

bool disconnectAndWait(RealtimeConnection& connection) {
    auto* mqtt = dynamic_cast<MqttRealtimeConnection*>(&connection);
    // The events object lets its client manager go once the close has ended.
    const QPointer<MQTTClientManager> manager = mqtt ? mqtt->events().manager() : nullptr;
    connection.disconnect();
    return waitUntil([&] { return manager.isNull(); }, 6000);
}

void BrokerConnections::add(MQTTClientManager* manager) {
    if (manager) seen_.emplace_back(manager);
}

std::unique_ptr<MQTTClientManager> BrokerConnections::open(const QString& uri) {
    MqttSettings s;
    s.serverUri = uri;
    s.backoffBase = std::chrono::milliseconds(100);
    s.backoffCap = std::chrono::milliseconds(400);
    s.connectTimeout = std::chrono::milliseconds(1000);
    auto manager = std::make_unique<MQTTClientManager>(s);
    add(manager.get());
    return manager;
}

bool BrokerConnections::allClosed() const {
    return waitUntil([this] { return std::all_of(seen_.begin(), seen_.end(), [](const auto& m) { return m.isNull(); }); }, 6000);
}

void closeOpenWork(QueueManager* queue) {
    DialogCenter::instance().dismissAll();
    VerificationCenter::instance().dismissAll();
    VerificationCenter::instance().setVerifier(nullptr);
    if (!queue) return;
    queue->disposeAll();
    waitUntil([&] { return queue->queueIds().empty(); }, 15000);
}

OrderSessionScope::OrderSessionScope(const std::shared_ptr<UserCubit>& user) {
    std::weak_ptr<UserCubit> weak = user;
    setOrderSessionProvider([weak] {
        OrderSession session;
        if (auto u = weak.lock()) session = {u->state().user, u->state().currentShop};
        return session;
    });
}

OrderSessionScope::~OrderSessionScope() { setOrderSessionProvider({}); }

}  // namespace pos::test
