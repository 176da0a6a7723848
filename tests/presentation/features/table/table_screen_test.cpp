// The table screen against the demo back office: group tabs, the name search after its pause on
// each canvas, the counters, clearing every table (success and failure), a tile opening the
// table's orders (one page per tap burst, a reload only on a true result), the per-table update
// of the floor map on a new list, and a help request pushed through a real MQTT broker; with
// photos of the grid and the floor map on both canvases in the three languages.
#include "presentation/features/table/table_screen_view_model.h"

#include "common/core/service_locator.h"
#include "common/mqtt/test_publisher.h"
#include "common/network/dio_client.h"
#include "data/remote/auth_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "floor_canvas/flow_chart.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/app/realtime/mqtt_realtime_connection.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_holders.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/table/kiosk_table_cubit.h"
#include "presentation/features/table/table_module.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/table/table_tiles.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class IdleNotificationInteractor final : public NotificationInteractor {
public:
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override { co_return BaseResponse<CountOnlineOrder>{}; }
};

class TableScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        TapThrottle::resetForTests();
        await(data.dm->init());
        client = demoClient(demo->baseUrl(), data.dm.get());
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        l.registerSingleton<TableRepository>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
        user = std::make_shared<UserCubit>(std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm),
                                           std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        notifications = std::make_shared<NotificationCubit>(std::make_shared<IdleNotificationInteractor>());
        l.registerSingleton<NotificationCubit>(notifications);
        registerTableHolders(l);
        RouteRegistry routes;
        table_feature::registerModule(routes);
        ASSERT_TRUE(
            signInAtShop(*user, nullptr, QStringLiteral("shop-hcm"), QStringLiteral("0900000002"), QStringLiteral("5678")));
        tables = l.get<TableCubit>();
        await(tables->getTableGroups(QStringLiteral("shop-hcm")));
        ASSERT_TRUE(waitUntil([&] { return tables->state().tableGroupMap.size() == 2; }, 6000));
    }
    void TearDown() override {
        closeScreenHost();
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Table/TableScreen.qml"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return tileOf("T1") != nullptr; }, 6000)) << ui->errors().toStdString();
    }
    TableScreenViewModel* vm() {
        QQuickItem* page = ui->find(QStringLiteral("tableScreen"));
        return page ? qvariant_cast<TableScreenViewModel*>(page->property("model")) : nullptr;
    }
    QQuickItem* tileOf(const char* name) { return ui->findVisible(QStringLiteral("tile_") + QString::fromLatin1(name)); }
    QString statusOf(const char* name) {
        QQuickItem* t = tileOf(name);
        return t ? t->property("tile").toMap().value("status").toString() : QString();
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return ui->click(name);
    }
    int tableLoads(const std::string& filter = {}) {
        int n = 0;
        for (const auto& r : demo->requests()) {
            if (r.value("method", "") != "GET" || r.value("path", "") != "/api/v1/kiosk/management/tables") continue;
            if (filter.empty() || r.value("target", "").find("filter=" + filter) != std::string::npos) ++n;
        }
        return n;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    QString shot(const QString& what, const Canvas& c, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(300);
        return ui->screenshot(QStringLiteral("table_%1_%2_%3").arg(what, QString::fromLatin1(c.name), QString::fromLatin1(lang)));
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<NotificationCubit> notifications;
    std::shared_ptr<TableCubit> tables;
};

}  // namespace

TEST_F(TableScreens, GroupsSearchAfterItsPauseAndTheCountersOnEachCanvas) {
    for (const Canvas& c : kCanvases) {
        open(c);
        auto* model = vm();
        ASSERT_NE(model, nullptr);
        // The first group (the hall, marked for the map) on the floor map on large screens only.
        EXPECT_EQ(model->showMap(), !c.small) << c.name;
        EXPECT_EQ(model->groups().front().toMap().value("selected").toBool(), true);
        ASSERT_TRUE(ui->waitFor([&] { return model->canClearAll(); })) << "the counters arrive";
        const QList<KitCount> counters = model->counters();
        ASSERT_EQ(counters.size(), 3);
        EXPECT_EQ(counters[0].label, S::current().tableTabFree());
        EXPECT_EQ(counters[2].count, 1) << "T6 is done";
        EXPECT_TRUE(model->canClearAll());
        EXPECT_NE(ui->findVisible("clearAllTables"), nullptr);

        // A search waits for its pause (1 s on large screens, 0.5 s on small ones), then shows
        // the matching tables of every group on the grid.
        const int searchedBefore = tableLoads("T6"), anyBefore = tableLoads("T");
        ASSERT_TRUE(ui->click("tableSearch"));
        ui->type(QStringLiteral("T"));
        QTest::qWait(40);
        ui->type(QStringLiteral("6"));
        QTest::qWait(c.small ? 300 : 800);
        EXPECT_EQ(tableLoads("T6"), searchedBefore) << c.name << ": no request before the pause is over";
        ASSERT_TRUE(ui->waitFor([&] { return tableLoads("T6") == searchedBefore + 1; }, 3000)) << c.name;
        EXPECT_EQ(tableLoads("T"), anyBefore + 1) << c.name << ": only the last text is searched";
        ASSERT_TRUE(ui->waitFor([&] { return tileOf("T6") && !tileOf("T1") && !model->showMap(); })) << "a search shows the grid";
        for (const QVariant& g : model->groups()) EXPECT_FALSE(g.toMap().value("selected").toBool());
        shot(QStringLiteral("search"), c, "en");

        // A tab afterwards: the field is emptied and that group shows.
        ASSERT_TRUE(tap("group_grp-hcm-terrace"));
        ASSERT_TRUE(
            ui->waitFor([&] { return tileOf("T5") && tileOf("T7") && model->groups()[1].toMap().value("selected").toBool(); }));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("tableSearch")->property("text").toString().isEmpty(); }));
        EXPECT_EQ(ui->findVisible("tableSearch")->property("text").toString(), QString());
        EXPECT_TRUE(model->groups()[1].toMap().value("selected").toBool());
        EXPECT_FALSE(model->showMap()) << "the terrace is not drawn on the map";
        EXPECT_EQ(statusOf("T6"), QString("done"));
    }
}

// The group tabs, the clear-all button and every table in sight take a finger (44 × 44), and the
// legend and counters show whole, on both canvases in the three languages.
TEST_F(TableScreens, EveryTabButtonAndTableTakesAFingerOnBothCanvasesInThreeLanguages) {
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            open(c);
            ASSERT_TRUE(ui->waitFor([&] { return vm()->canClearAll() && ui->findVisible("clearAllTables") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            int checked = 0;
            for (QQuickItem* item : visibleItems(ui->window()->contentItem())) {
                const QString name = item->objectName();
                if (!name.startsWith(QLatin1String("group_")) && !name.startsWith(QLatin1String("tile_")) &&
                    name != QLatin1String("clearAllTables"))
                    continue;
                if (shownRect(item).isEmpty()) continue;
                ++checked;
                EXPECT_EQ(fingerFault(item), "");
            }
            EXPECT_GE(checked, 4);
            for (const char* holder : {"tableLegend", "tableCounters"})
                for (QQuickItem* shown : visibleNamed(ui->window()->contentItem(), QString::fromLatin1(holder)))
                    for (const QQuickItem* text : visibleTexts(shown)) EXPECT_EQ(textFault(text), "") << holder;
            shot(QStringLiteral("fingers"), c, lang);
        }
    }
}

// A tab tapped while a typed search still waits for its pause: the search never runs, the tapped
// group stays on screen and selected, and the field is emptied.
TEST_F(TableScreens, ATabTappedDuringTheSearchPauseKeepsTheTappedGroup) {
    for (const Canvas& c : kCanvases) {
        open(c);
        auto* model = vm();
        ASSERT_NE(model, nullptr);
        const int searched = tableLoads("T7");
        ASSERT_TRUE(ui->click("tableSearch"));
        ui->type(QStringLiteral("T7"));
        QTest::qWait(100);
        ASSERT_TRUE(tap("group_grp-hcm-terrace"));
        ASSERT_TRUE(ui->waitFor([&] {
            return tileOf("T5") && tileOf("T6") && model->groups()[1].toMap().value("selected").toBool();
        })) << c.name;
        EXPECT_EQ(ui->findVisible("tableSearch")->property("text").toString(), QString()) << c.name;
        QTest::qWait((c.small ? TableScreenViewModel::kSmallSearchPauseMs : TableScreenViewModel::kSearchPauseMs) + 400);
        EXPECT_EQ(tableLoads("T7"), searched) << c.name << ": the waiting search was dropped";
        EXPECT_TRUE(model->groups()[1].toMap().value("selected").toBool()) << c.name;
        EXPECT_NE(tileOf("T5"), nullptr) << c.name;
        EXPECT_NE(tileOf("T6"), nullptr) << c.name;
    }
}

TEST_F(TableScreens, ClearAllReportsFailureAndSuccessAndHidesTheButton) {
    for (const Canvas& c : kCanvases) {
        // Each canvas starts with a done table (the first clear leaves none).
        ASSERT_EQ(demo->call("POST", "/__control/tables/mark", R"({"tableId": "tbl-hcm-6", "status": "done"})").first, 200);
        open(c);
        auto* model = vm();
        ASSERT_TRUE(ui->waitFor([&] { return model->canClearAll(); })) << c.name << ": the counters arrive";
        demo->fault({{"path", "/api/v1/kiosk/management/tables/clear"}, {"status", 500}, {"times", 1}});
        ASSERT_TRUE(tap("clearAllTables")) << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().clearTableFailed()); })) << c.name;
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        EXPECT_TRUE(model->canClearAll());
        QTest::qWait(TapThrottle::kWindowMs + 50);
        ASSERT_TRUE(tap("clearAllTables")) << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().clearTableSuccess()); })) << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return !model->canClearAll(); }, 4000)) << c.name;
        EXPECT_EQ(ui->findVisible("clearAllTables"), nullptr) << c.name;
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        QTest::qWait(TapThrottle::kWindowMs + 50);
    }
}

TEST_F(TableScreens, ATileOpensTheTableOnceAndATrueResultReloadsInPlace) {
    open(kDesktopCanvas);
    auto* map = qobject_cast<FlowChart*>(ui->findVisible("tableMap"));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(ui->waitFor([&] { return map->elementViews().size() == 4; }));
    const int made = map->delegatesCreated();
    EXPECT_EQ(made, 4);
    Navigator* nav = root->navigator();
    const int depth = nav->depth();

    // A burst of taps pushes one page, with the table as its argument.
    ASSERT_TRUE(ui->click("tile_T3"));
    ASSERT_TRUE(ui->click("tile_T3"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/tableOrder"); }));
    EXPECT_EQ(nav->depth(), depth + 1);

    // Back with nothing changed: no reload.
    const int loads = tableLoads();
    nav->pop(false);
    QTest::qWait(300);
    EXPECT_EQ(tableLoads(), loads);

    // Orders were placed on T3 meanwhile; back with true: the reload touches only that tile.
    const auto [status, body] = demo->call("POST", "/__control/tables/orders", R"({"tableId": "tbl-hcm-3"})");
    ASSERT_EQ(status, 200) << body.toStdString();
    QTest::qWait(TapThrottle::kWindowMs + 50);
    ASSERT_TRUE(ui->click("tile_T3"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/tableOrder"); }));
    std::vector<ElementWidget*> before = map->elementViews();
    nav->pop(true);
    ASSERT_TRUE(ui->waitFor([&] { return statusOf("T3") == QStringLiteral("occupied"); }, 4000));
    EXPECT_EQ(tableLoads(), loads + 1);
    EXPECT_EQ(map->delegatesCreated(), made) << "no tile is made anew";
    EXPECT_EQ(map->elementViews(), before) << "same views, same drawing order";
    EXPECT_FALSE(tileOf("T3")->property("tile").toMap().value("seatTime").toString().isEmpty());
    EXPECT_EQ(vm()->counters()[1].count, 1);
}

TEST_F(TableScreens, AHelpRequestThroughTheBrokerMarksTheTable) {
    if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.log().toStdString();
    std::vector<QString> toasts;
    MqttConnectionDeps d;
    d.brokerUri = MqttSettings::brokerUri(broker.wsUri());
    d.shopId = [] { return QStringLiteral("shop-hcm"); };
    d.holders = &getIt();
    d.host.isMounted = [] { return true; };
    d.host.hasNavigatorContext = [] { return true; };
    d.host.showErrorToast = [&](const QString&, const QString& message) { toasts.push_back(message); };
    // A request that came before the screen opened is dropped when it opens.
    notifications->addTableNeedToHelp(HelpTable{QStringLiteral("shop-hcm"), QStringLiteral("tbl-hcm-1"), QStringLiteral("T1")});
    for (const Canvas& c : kCanvases) {
        open(c);
        EXPECT_FALSE(notifications->state().needHelp);
        EXPECT_EQ(statusOf("T1"), QString("empty")) << c.name;
        const auto connection = makeMqttConnectionFactory(d)();
        ASSERT_TRUE(waitUntil(
            [&] {
                auto& mqtt = dynamic_cast<MqttRealtimeConnection&>(*connection);
                return mqtt.events().manager() && mqtt.events().manager()->topics().size() == 5;
            },
            10000))
            << broker.log().toStdString();
        TestPublisher publisher(broker.tcpUri());
        publisher.publish("table_shop_shop-hcm",
                          R"({"event":"help","data":{"shopId":"shop-hcm","tableId":"tbl-hcm-2","tableName":"T2"}})");
        ASSERT_TRUE(ui->waitFor([&] { return statusOf("T2") == QStringLiteral("needHelp"); }, 6000)) << c.name;
        EXPECT_FALSE(notifications->state().needHelp) << "the screen took the mark";
        EXPECT_FALSE(toasts.empty());
        // The tile is drawn with the help tone: orange-red border on its pale face.
        auto* face = tileOf("T2")->findChild<QQuickItem*>(QStringLiteral("tileFace"));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->property("border").value<QObject*>()->property("color").value<QColor>().name().toUpper(), QString("#EE6227"));
        EXPECT_EQ(face->property("color").value<QColor>().name().toUpper(), QString("#FDEFE9"));
        shot(QStringLiteral("help"), c, "en");
        EXPECT_TRUE(disconnectAndWait(*connection)) << c.name;
    }
}

TEST_F(TableScreens, PhotosOfTheGridAndTheFloorMap) {
    const auto [status, body] = demo->call("POST", "/__control/tables/orders", R"({"tableId": "tbl-hcm-2"})");
    ASSERT_EQ(status, 200) << body.toStdString();
    EXPECT_EQ(demo->call("POST", "/__control/tables/mark", R"({"tableId": "tbl-hcm-3", "isPrinted": true})").first, 200);
    EXPECT_EQ(demo->call("POST", "/__control/tables/mark", R"({"tableId": "tbl-hcm-7", "isHelp": true})").first, 200);
    for (const char* lang : {"en", "vi", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            open(c);
            ASSERT_TRUE(ui->waitFor([&] { return statusOf("T2") == QStringLiteral("occupied"); }, 4000));
            EXPECT_FALSE(shot(c.small ? QStringLiteral("grid_hall") : QStringLiteral("map"), c, lang).isEmpty());
            ASSERT_TRUE(tap("group_grp-hcm-terrace"));
            ASSERT_TRUE(ui->waitFor([&] { return tileOf("T5") != nullptr; }));
            EXPECT_FALSE(shot(QStringLiteral("grid"), c, lang).isEmpty());
        }
    }
}
