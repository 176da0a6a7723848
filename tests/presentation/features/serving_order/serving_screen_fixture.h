#pragma once
// The serving screen against the demo back office, a real broker (the order topic) and a fake
// network printer taking the after-serving tickets; signed in as the manager of the Quận 1 shop.
#include "presentation/features/serving_order/serving_order_view_model.h"

#include "common/core/cron_schedule.h"
#include "common/core/service_locator.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/order_api.h"
#include "data/remote/receipt_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/remote/serving_order_api.h"
#include "data/remote/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/order_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/order_topic/order_topic_listener.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "presentation/features/serving_order/interactor/serving_order_interactor.h"
#include "presentation/features/serving_order/serving_order_module.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/config/config.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"
#include "support/layout_switch.h"
#include "support/mosquitto_broker.h"
#include "support/printer_transcript.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>
#include <vector>

namespace pos::test {

class ServingScreens : public ::testing::Test, protected ScreenHost {
protected:
    static void SetUpTestSuite() {
        if (!MosquittoBroker::available()) return;
        broker = new MosquittoBroker();
        if (!broker->start()) POS_FIXTURE_FAILURE() << broker->log().toStdString();
        demo = new DemoBackoffice(broker->tcpUri());
    }
    static void TearDownTestSuite() {
        delete demo;
        delete broker;
        demo = nullptr;
        broker = nullptr;
    }

    void SetUp() override {
        if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker->isRunning()) << broker->log().toStdString();
        ASSERT_TRUE(demo && demo->running());
        demo->reset();
        S::load(QStringLiteral("en_US"));
        AppConfig config;
        EnvModel env = EnvModel::compiled();
        env.mqttHost = broker->tcpUri();
        config.env = env;
        Config::setForTests(config);
        await(data.dm->init());
        client = demoClient(demo->baseUrl(), data.dm.get());
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        user = std::make_shared<UserCubit>(std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm),
                                           std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        l.registerSingleton<ServingOrderRepository>(
            std::make_shared<ServingOrderRepositoryImpl>(std::make_shared<ServingOrderApiImpl>(client)));
        l.registerSingleton<OrderRepository>(std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr));
        // The pass printer takes the after-serving tickets.
        store->printers = {stationAt(printer, QStringLiteral("Pass"), {BillType::after_serving_the_dish_receipt})};
        auto options = quickPrinterOptions();
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        auto receipts =
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client), [this] { return store->printers; });
        printerBloc = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, options);
        l.registerSingleton<PrinterDeviceBloc>(printerBloc);
        bool loaded = false;
        printerBloc->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        // The five-minute reload has its own tests. Here its timer would wake at the end of a real
        // minute and reload when the fake clock stands on a fifth minute: a load the cases count.
        l.registerFactory<ServingOrderBloc>([&l] {
            auto bloc = std::make_shared<ServingOrderBloc>(l.get<ServingOrderInteractor>());
            bloc->schedule().stop();
            return bloc;
        });
        RouteRegistry routes;
        serving_order_feature::registerModule(routes);
        ASSERT_TRUE(signInAtShop(*user, nullptr));
    }
    void TearDown() override {
        closeScreenHost();
        // A closed screen closes its broker connection in the background; the close ends (and
        // frees the connection) before the next case or the broker's end.
        EXPECT_TRUE(managers.allClosed()) << "the screen's broker connection was never closed";
        DialogCenter::instance().dismissAll();
        queue.disposeAll();
        waitUntil([&] { return queue.queueIds().empty(); }, 15000);
        getIt().reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    // Opens the screen (pushed over the home, unless `isRoot`) and waits for its first load and
    // its live connection.
    void open(const Canvas& c = kDesktopCanvas, bool isRoot = false) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/ServingOrder/ServingOrderScreen.qml"), c.size))
            << ui->errors().toStdString();
        if (isRoot) ui->find(QStringLiteral("servingOrderScreen"))->setProperty("isRoot", true);
        ASSERT_TRUE(ui->waitFor(
            [&] { return vm() && vm()->holder() && vm()->holder()->state().status == ServingOrderStatus::success; }, 8000))
            << ui->errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return vm()->listener() && vm()->listener()->isSubscribed(); }, 10000))
            << "the screen listens on its shop's topic";
        managers.add(vm()->listener()->manager());
    }
    ServingOrderViewModel* vm() {
        QQuickItem* page = ui->find(QStringLiteral("servingOrderScreen"));
        return page ? qvariant_cast<ServingOrderViewModel*>(page->property("model")) : nullptr;
    }
    const ServingOrderState& state() { return vm()->holder()->state(); }
    // The kit's buttons share a tap throttle on the app clock, which stands still here unless
    // moved: a runner's taps lie apart, so the clock moves past the throttle before each one.
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(50);
        clock->set(clock->now().addMSecs(320));
        return ui->click(name);
    }
    int requests(const char* method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path) ++n;
        return n;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    // The counter text of an item row in a card list of the view model.
    static QString counterIn(const QVariantList& cards, const QString& itemId) {
        for (const QVariant& c : cards)
            for (const QVariant& r : c.toMap().value(QStringLiteral("rows")).toList())
                if (r.toMap().value(QStringLiteral("id")).toString() == itemId)
                    return r.toMap().value(QStringLiteral("counter")).toString();
        return {};
    }
    static QStringList idsOf(const QVariantList& cards, const char* key) {
        QStringList out;
        for (const QVariant& c : cards) out << c.toMap().value(QString::fromLatin1(key)).toString();
        return out;
    }
    // Another terminal places an order at a table through the back office.
    QString placeOrderElsewhere(const char* tableId, const char* tableName) {
        auto other = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        other->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        net::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v1/kiosk/orders/place-order";
        r.body = nlohmann::json{
            {"tableId", tableId},
            {"tableName", tableName},
            {"orderItems",
             nlohmann::json::array({{{"productId", "p-cafe"}, {"productName", "Cà phê sữa"}, {"qty", 2}, {"price", 3500}}})}};
        const net::HttpResponse reply = await(other->send(r));
        EXPECT_TRUE(reply.body) << reply.rawBody.toStdString();
        return reply.body ? QString::fromStdString((*reply.body)["data"].value("orderId", "")) : QString();
    }
    QString shot(const QString& what, const char* lang, const char* canvas = "desktop") {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(300);
        return ui->screenshot(
            QStringLiteral("serving_%1_%2_%3").arg(what, QString::fromLatin1(canvas), QString::fromLatin1(lang)));
    }

    BrokerConnections managers;  // every connection a screen opened
    static inline MosquittoBroker* broker = nullptr;
    static inline DemoBackoffice* demo = nullptr;
    ScopedFakeClock clock{DateTime::fromQDateTime(QDateTime::currentDateTime())};
    TempDataManager data;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printerBloc;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
};

inline QStringList printedTexts(const QByteArray& bytes) {
    QStringList out;
    for (const auto& p : decodeEscpos(bytes).printed) out << p.text;
    return out;
}

}  // namespace pos::test
