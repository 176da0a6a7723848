#pragma once
// What the kitchen display's and the serving screen's fixtures share: one broker and one demo
// back office for the suite; for each case the demo afresh, a configuration that names the
// broker, a client over the demo, the manager of the Quận 1 shop as the user, and a fake network
// printer at the pass taking the after-serving tickets; and, after each case, a check that every
// broker connection the screen opened was closed.
#include "common/core/cron_schedule.h"
#include "common/core/service_locator.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/receipt_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/order_topic/order_topic_listener.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/config/config.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/broker_demo_suite.h"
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
#include <algorithm>
#include <functional>
#include <vector>

namespace pos::test {

inline QStringList printedTexts(const QByteArray& bytes) {
    QStringList out;
    for (const auto& p : decodeEscpos(bytes).printed) out << p.text;
    return out;
}

class KitchenPassScreens : public BrokerAndDemoSuite, protected ScreenHost {
protected:
    // The demo afresh (then `atTheDemosStart`), the registry with the data manager, the user and
    // the printers' holder with the pass printer loaded. A fixture registers its own pieces after.
    void SetUp() override {
        if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker->isRunning()) << broker->log().toStdString();
        ASSERT_TRUE(demo && demo->running());
        demo->reset();
        atTheDemosStart();
        if (HasFatalFailure()) return;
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
    }
    // What a fixture does to the fresh demo before anything reads it.
    virtual void atTheDemosStart() {}
    // A set-up that failed or was skipped leaves the rest of the fixture's set-up undone.
    bool setUpEnded() const { return IsSkipped() || HasFatalFailure(); }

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

    // A card past the edge of its row is scrolled into sight first, as the cook or the runner
    // would.
    static void bringIntoView(QQuickItem* item) {
        for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
            if (!p->inherits("QQuickListView") || p->property("orientation").toInt() != Qt::Horizontal) continue;
            const QRectF r = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
            qreal dx = r.right() > p->width() ? r.right() - p->width() : 0;
            if (r.left() - dx < 0) dx = r.left();
            if (dx != 0) p->setProperty("contentX", p->property("contentX").toReal() + dx);
            return;
        }
    }

    // An item of a card that is not made yet lies further along a row of cards: the rows are
    // swiped along, a row's width at a time, until it is there (false when no row holds it).
    bool swipeTo(const QString& name) {
        if (ui->findVisible(name)) return true;
        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (i->inherits("QQuickListView") && i->property("orientation").toInt() == Qt::Horizontal) rows << i;
            for (QQuickItem* c : i->childItems()) collect(c);
        };
        collect(ui->window()->contentItem());
        for (QQuickItem* row : rows)
            while (!row->property("atXEnd").toBool()) {
                const qreal end = row->property("contentWidth").toReal() + row->property("originX").toReal() - row->width();
                row->setProperty("contentX", std::min(end, row->property("contentX").toReal() + row->width()));
                if (ui->waitFor([&] { return ui->findVisible(name) != nullptr; }, 300)) return true;
            }
        return false;
    }

    // A call another terminal of the shop (the waiter's, the cashier's) makes; its reply's data.
    nlohmann::json send(const char* method, const char* path, const nlohmann::json& body = nlohmann::json()) {
        auto other = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        other->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        net::HttpRequest r;
        r.method = QString::fromLatin1(method);
        r.path = QString::fromLatin1(path);
        if (!body.is_null()) r.body = json::OJson::parse(body.dump());
        const net::HttpResponse reply = await(other->send(r));
        EXPECT_EQ(reply.statusCode, 200) << path << " " << reply.rawBody.toStdString();
        return reply.body ? reply.body->value("data", nlohmann::json()) : nlohmann::json();
    }

    // A dine-in order placed at a table from another terminal: one butter croissant and two flans
    // (70 000 đ); its id.
    std::string placeCroissantAndTwoFlans(const char* tableId, const char* tableName) {
        const nlohmann::json placed = send("POST", "/api/v1/kiosk/orders/place-order",
                                           {{"shopId", "shop-hcm"},
                                            {"toGo", false},
                                            {"tableId", tableId},
                                            {"tableName", tableName},
                                            {"orderItems", nlohmann::json::array({{{"productId", "p23"},
                                                                                   {"productName", "Bánh croissant bơ"},
                                                                                   {"qty", 1},
                                                                                   {"price", dong(35'000)}},
                                                                                  {{"productId", "p25"},
                                                                                   {"productName", "Bánh flan"},
                                                                                   {"qty", 2},
                                                                                   {"price", dong(20'000)}}})}});
        return placed.value("orderId", std::string());
    }

    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }

    BrokerConnections managers;  // every connection a screen opened
    ScopedFakeClock clock{DateTime::fromQDateTime(QDateTime::currentDateTime())};
    TempDataManager data;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printerBloc;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
};

}  // namespace pos::test
