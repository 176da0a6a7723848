// The inventory dashboard screen: the figures it derives from the holder's state (change badges
// and labels, the warning counts, card 4's fallback, bar fractions and widths, the type chips and
// transfer colours, the top-ingredient ranks, the stacked top bar, the chart's days), and against
// the demo inventory service, tapped through the window: the period chips, the quick actions and
// the warehouse links, the error text of a failed load, and the page on both canvases (and a
// narrow desktop window) in three languages.
#include "common/utils/scoped_env.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_view_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QQuickItem>
#include <QRegularExpression>

namespace pos::inventory {
namespace {

using DashJson = nlohmann::json;

QVariantMap dashCard(InventoryDashboardViewModel& vm, int i) { return vm.cards().value(i).toMap(); }

RequestTransactionModel dashRequest(std::optional<TransactionTypeEnum> type, const char* exec = nullptr) {
    RequestTransactionModel r;
    r.code = QStringLiteral("RQ");
    r.transactionType = type;
    r.sourceName = QStringLiteral("Roaster");
    r.destinationName = QStringLiteral("Bar");
    if (exec) r.execDate = DateTime::parse(QString::fromLatin1(exec));
    r.totalAmount = 100;
    return r;
}

TEST(InventoryDashboardFigures, ChangesCountsBarsChipsRanksAndDays) {
    S::load(QStringLiteral("en_US"));
    test::ScopedShop shop(Currency::usd, QStringLiteral("Asia/Ho_Chi_Minh"));
    auto cubit = std::make_shared<InventoryDashboardCubit>(nullptr, nullptr, nullptr);
    InventoryDashboardViewModel vm(cubit);
    // The cards give tones; the theme shows them in the green and red they have always had.
    const QColor positive = QColor::fromRgba(0xFF48C70Cu);
    const QColor negative = QColor::fromRgba(0xFFF16063u);
    auto inkOf = [](const QVariantMap& row, const char* key) { return Theme::inkOf(Tone(row.value(QLatin1String(key)).toInt())); };
    auto show = [&](const InventoryDashboardState::Patch& p) { cubit->emitState(InventoryDashboardState{}.copyWith(p)); };

    // The transaction change: 6 against 8 is 25.0 % down, 8 against 8 is 0.0 % up, against 0 none.
    const struct {
        qint64 current, previous;
        bool badge;
        const char* badgeText;
        bool up;
        const char* subtitle;
    } changes[] = {
        {6, 8, true, "25.0%", false, "\u2193 25.0% vs 8 prev. period"},
        {8, 8, true, "0.0%", true, "\u2191 0.0% vs 8 prev. period"},
        {5, 0, false, "", true, "Latest stock movements"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.subtitle);
        show({.currentPeriodTxCount = c.current, .previousPeriodTxCount = c.previous});
        const QVariantMap card = dashCard(vm, 3);
        EXPECT_EQ(card.value("badge").toBool(), c.badge);
        EXPECT_EQ(card.value("badgeText").toString(), QString::fromLatin1(c.badgeText));
        if (c.badge) {
            EXPECT_EQ(card.value("badgeUp").toBool(), c.up);
            EXPECT_EQ(inkOf(card, "badgeTone"), c.up ? positive : negative);
        }
        EXPECT_EQ(card.value("subtitle").toString(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(inkOf(card, "subtitleTone"), c.up ? positive : negative);
    }
    // While the comparison loads: the ring instead of the badge, and the plain label.
    show({.isComparativeLoading = true, .currentPeriodTxCount = 6, .previousPeriodTxCount = 8});
    EXPECT_TRUE(dashCard(vm, 3).value("ring").toBool());
    EXPECT_FALSE(dashCard(vm, 3).value("badge").toBool());
    EXPECT_EQ(dashCard(vm, 3).value("subtitle").toString(), QStringLiteral("Latest stock movements"));
    EXPECT_FALSE(dashCard(vm, 0).value("ring").toBool());
    // The value change comes from the summed amounts; none against 0.
    show({.currentPeriodInbound = 150, .previousPeriodInbound = 0});
    EXPECT_FALSE(dashCard(vm, 1).value("badge").toBool());
    show({.currentPeriodInbound = 150, .previousPeriodInbound = 100});
    EXPECT_EQ(dashCard(vm, 1).value("badgeText").toString(), QStringLiteral("50.0%"));

    // Card 3: the warning counts; card 4: the recent requests when nothing was counted.
    show({.warningStockSummary = WarningStockSummaryModel{.amountInStock = 9, .amountWarningStock = 3, .amountOutOfStock = 2}});
    EXPECT_EQ(dashCard(vm, 2).value("value").toString(), QStringLiteral("5"));
    EXPECT_EQ(inkOf(dashCard(vm, 2), "valueTone"), negative);
    EXPECT_EQ(dashCard(vm, 2).value("subtitle").toString(), QStringLiteral("2 critical, 3 warning"));
    show({});
    EXPECT_EQ(dashCard(vm, 2).value("value").toString(), QStringLiteral("0"));
    EXPECT_EQ(inkOf(dashCard(vm, 2), "valueTone"), positive);
    EXPECT_EQ(dashCard(vm, 2).value("subtitle").toString(), QStringLiteral("0 critical, 0 warning"));
    show({.recentTransactions = std::vector<RequestTransactionModel>(7, dashRequest(std::nullopt))});
    EXPECT_EQ(dashCard(vm, 3).value("value").toString(), QStringLiteral("7"));

    // Bars: 300, 0 and 150 at full height, a sliver and half; widths of 100 that scroll once
    // they do not fit.
    EXPECT_EQ(DashboardFigures::barFractions({300, 0, 150}), (QList<qreal>{1.0, 0.02, 0.5}));
    EXPECT_EQ(DashboardFigures::barFractions({0, 0}), (QList<qreal>{0.02, 0.02}));
    EXPECT_EQ(DashboardFigures::columnWidth(11, 1000), 100.0);
    EXPECT_EQ(DashboardFigures::columnWidth(3, 900), 300.0);
    std::vector<WarehouseStockTotal> eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back({QStringLiteral("w%1").arg(i), QStringLiteral("W%1").arg(i), 1, 10.0 * i});
    show({.warehouseStockTotals = eleven});
    EXPECT_EQ(vm.warehouseColumnWidth(1000, int(vm.warehouses().size())), 100.0);
    EXPECT_EQ(vm.warehouses().size(), 11);
    EXPECT_EQ(vm.warehouses().value(10).toMap().value("valueText").toString(), QStringLiteral("$100.00"));  // whole units

    // Recent requests: a transfer is red with its destination, an import or a request without a
    // type green with its source; no type reads "UNK", the unknown member an empty chip.
    show({.recentTransactions = std::vector<RequestTransactionModel>{dashRequest(TransactionTypeEnum::transferFromWarehousesToWarehouses),
                                 dashRequest(TransactionTypeEnum::importFromVendorsToWarehouses), dashRequest(std::nullopt),
                                 dashRequest(TransactionTypeEnum::unknown)}});
    const QVariantList recent = vm.recent();
    ASSERT_EQ(recent.size(), 4);
    EXPECT_EQ(inkOf(recent[0].toMap(), "tone"), negative);
    EXPECT_EQ(recent[0].toMap().value("party").toString(), QStringLiteral("Bar"));
    EXPECT_EQ(recent[0].toMap().value("arrow").toString(), QStringLiteral("north_east"));
    EXPECT_EQ(inkOf(recent[1].toMap(), "tone"), positive);
    EXPECT_EQ(recent[1].toMap().value("party").toString(), QStringLiteral("Roaster"));
    EXPECT_EQ(recent[2].toMap().value("type").toString(), QStringLiteral("UNK"));
    EXPECT_EQ(inkOf(recent[2].toMap(), "tone"), positive);
    EXPECT_EQ(recent[3].toMap().value("type").toString(), QString());
    EXPECT_EQ(recent[0].toMap().value("amount").toString(), QStringLiteral("$1.00"));  // cents
    EXPECT_EQ(recent[0].toMap().value("date").toString(), QStringLiteral("-"));

    // Top ingredients: gold, silver, bronze, then grey; bars against the most moved.
    std::vector<IngredientTransactionStatModel> top;
    for (int i = 0; i < 4; ++i) top.push_back({QStringLiteral("i%1").arg(i), i == 3 ? QString() : QStringLiteral("I%1").arg(i), 8 - 2 * i, 40, 2.5});
    show({.topIngredients = top, .purchaseUnits = QMap<QString, QString>{{QStringLiteral("i0"), QStringLiteral("l")}}});
    const QVariantList rows = vm.topIngredients();
    const quint32 rankColors[] = {0xFFF59E0Bu, 0xFF94A3B8u, 0xFFCD7F32u, 0xFFA7ADB2u};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inkOf(rows[i].toMap(), "rankTone"), QColor::fromRgba(rankColors[i])) << i;
    EXPECT_DOUBLE_EQ(rows[1].toMap().value("fraction").toDouble(), 0.75);
    EXPECT_EQ(rows[3].toMap().value("name").toString(), QStringLiteral("-"));
    EXPECT_EQ(rows[0].toMap().value("countText").toString(), QStringLiteral("8 transitions"));
    // In the ingredient's purchase unit; bare for an ingredient whose unit is not known.
    EXPECT_EQ(rows[0].toMap().value("statsText").toString(), QStringLiteral("\u2205 2.5 l \u00B7 \u03A3 40 l"));
    EXPECT_EQ(rows[1].toMap().value("statsText").toString(), QStringLiteral("\u2205 2.5 \u00B7 \u03A3 40"));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(vm.topIngredients()[0].toMap().value("statsText").toString(), QStringLiteral("\u2205 2,5 l \u00B7 \u03A3 40 l"));
    S::load(QStringLiteral("en_US"));
    EXPECT_TRUE(vm.showTopRows());

    // An alert's chip names its state in the screen's language, never its wire key.
    show({.alerts = std::vector<WarningStockModel>{{.ingredientName = QStringLiteral("Basil"), .status = WarningStockStatusEnum::outOfStock},
                                                   {.ingredientName = QStringLiteral("Butter"), .status = WarningStockStatusEnum::warningStock}}});
    ASSERT_EQ(vm.alerts().size(), 2);
    EXPECT_EQ(vm.alerts()[0].toMap().value("statusText").toString(), S::current().invWarningStockStatusOutOfStock());
    EXPECT_EQ(vm.alerts()[1].toMap().value("statusText").toString(), S::current().invWarningStockStatusWarning());

    // The top bar stacks below 620 units and always on a small device.
    EXPECT_TRUE(vm.topBarStacked(600, false));
    EXPECT_FALSE(vm.topBarStacked(620, false));
    EXPECT_TRUE(vm.topBarStacked(1200, true));

    // The chart: one point per day of the machine's clock, as every inventory screen reads the
    // service's times, in date order (the shop's zone moves no request to another day); the
    // recent list writes the day as the language does.
    const auto at = [](int day, int hour, int minute) {
        RequestTransactionModel r = dashRequest(std::nullopt);
        r.execDate = DateTime::local(2026, 4, day, hour, minute);
        return r;
    };
    show({.recentTransactions = std::vector<RequestTransactionModel>{at(11, 23, 30), at(10, 3, 0), at(11, 2, 0), dashRequest(std::nullopt)}});
    EXPECT_EQ(vm.chartValues(), (QList<qreal>{100, 200}));
    // Each point's day in the language's order; the axis in amounts (cents) from 0 to the top day.
    EXPECT_EQ(vm.chartDates(), (QStringList{"04/10", "04/11"}));
    EXPECT_EQ(vm.chartAxis(), (QStringList{"$0.00", "$0.50", "$1.00", "$1.50", "$2.00"}));
    EXPECT_EQ(vm.recent().value(0).toMap().value("date").toString(), QStringLiteral("04/11"));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(vm.recent().value(0).toMap().value("date").toString(), QStringLiteral("11/04"));
    EXPECT_EQ(vm.chartDates(), (QStringList{"10/04", "11/04"}));
    S::load(QStringLiteral("en_US"));
    cubit->close();
}

class InventoryDashboardScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        seed();
        S::load(QStringLiteral("en_US"));
        sources() = {std::make_shared<IngredientRepositoryImpl>(client), std::make_shared<InvReportRepositoryImpl>(*client),
                     std::make_shared<RequestInboundRepositoryImpl>(*client)};
        InventoryDashboardViewModel::setHolderSource([] {
            return std::make_shared<InventoryDashboardCubit>(sources().ingredients, sources().reports, sources().requests);
        });
        navigator = std::make_unique<InventoryNavigator>([this] { return canvas.small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/dashboard"));
    }
    void TearDown() override {
        closeScreenHost();
        InventoryDashboardViewModel::setHolderSource({});
        navigator.reset();
        S::load(QStringLiteral("en_US"));
    }
    // Requests of April 2026 in the shop's days: imports, transfers, one of the unknown kind.
    void seed() {
        DashJson list = DashJson::array();
        const char* types[] = {"import_from_vendors_to_warehouses", "transfer_from_warehouses_to_warehouses",
                               "transfer_from_warehouses_to_vendors", "import_from_vendors_to_warehouses"};
        // Twelve in April, and two in early March for the comparison's badges.
        for (int i = 0; i < 14; ++i) {
            const std::string id = "rt-screen-" + std::to_string(i);
            const QString exec = i >= 12 ? QStringLiteral("2026-03-0%1T03:00:00.000Z").arg(i - 9)
                                         : QStringLiteral("2026-04-%1T03:00:00.000Z").arg(2 + (i * 3) % 17, 2, 10, QLatin1Char('0'));
            const QString created = i >= 12 ? exec : QStringLiteral("2026-04-19T%1:00:00.000Z").arg(i, 2, 10, QLatin1Char('0'));
            DashJson type = i == 5 ? DashJson("unknown") : DashJson(types[i % 4]);  // the unknown kind: an empty chip
            const bool toVendor = i % 4 == 2;
            list.push_back({{"id", id},
                            {"code", "RQ" + std::to_string(2000 + i)},
                            {"execDate", exec.toStdString()},
                            {"createdAt", created.toStdString()},
                            {"transactionType", type},
                            {"status", i % 3 == 0 ? "confirmed" : "requested"},
                            {"sourceId", i % 4 == 0 || i % 4 == 3 ? "vendor-roaster" : "wh-main"},
                            {"destinationId", toVendor ? "vendor-roaster" : (i % 4 == 1 ? "wh-bar" : "wh-main")},
                            {"ingredients",
                             {{{"id", id + "-l"}, {"ingredientId", i % 2 ? "ing-milk" : "ing-sugar"}, {"measureUnitCode", i % 2 ? "l" : "kg"},
                               {"ratio", 1}, {"requestQuantity", 1 + i % 5}, {"actualQuantity", 1 + i % 5}, {"unitCost", 1500 + 250 * i},
                               {"isPercentageDiscount", false}, {"discountAmount", 0}}}}});
        }
        service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", list}});
    }
    void open(const test::Canvas& c, QSize size = {}) {
        canvas = c;
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/dashboard/InventoryDashboardScreen.qml"),
                                size.isValid() ? size : c.size))
            << ui->errors().toStdString();
    }
    bool waitSettled() {
        return ui->waitFor([&] { return vm() && vm()->content() != QLatin1String("loading") && !vm()->cubit()->state().isComparativeLoading; },
                           15000) &&
               ui->waitForFrame();
    }
    InventoryDashboardViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryDashboardScreen"));
        return screen ? qobject_cast<InventoryDashboardViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tap(const QString& name) {
        QQuickItem* item = ui->findVisible(name);
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    // Brings an item of the page into view.
    void scrollTo(const QString& name) {
        auto* page = ui->find(QStringLiteral("dashboardPage"));
        QQuickItem* item = ui->find(name);
        if (!page || !item) return;
        const qreal y = item->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        const qreal most = std::max<qreal>(0, page->property("contentHeight").toReal() - page->height());
        page->setProperty("contentY", std::min(most, std::max<qreal>(0, y - 16)));
        ui->waitForFrame();
    }
    size_t reads() { return service->requests().size(); }
    QString shot(const QString& name) {
        return ui->screenshot(QStringLiteral("inventory-dashboard-%1-%2-%3").arg(name, shotCanvas, S::localeName()));
    }

    struct Sources {
        std::shared_ptr<IngredientRepository> ingredients;
        std::shared_ptr<InvReportRepository> reports;
        std::shared_ptr<RequestInboundRepository> requests;
    };
    static Sources& sources() {
        static Sources current;
        return current;
    }
    test::Canvas canvas = test::kDesktopCanvas;
    QString shotCanvas = QStringLiteral("desktop");
    std::unique_ptr<InventoryNavigator> navigator;
};

TEST_F(InventoryDashboardScreenTest, PeriodChipsQuickActionsAndWarehouseLinks) {
    test::ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    test::ScopedFakeClock clock(DateTime::local(2026, 4, 20, 10, 0));
    open(test::kDesktopCanvas);
    ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("loading"); }));
    ASSERT_TRUE(waitSettled());
    ASSERT_EQ(vm()->content(), QStringLiteral("content"));
    const auto& s = vm()->cubit()->state();
    EXPECT_EQ(s.currentPeriodTxCount, 12);
    EXPECT_EQ(s.previousPeriodTxCount, 2);
    EXPECT_EQ(s.recentTransactions.size(), 10u);
    QQuickItem* card4 = ui->findVisible(QStringLiteral("dashboardCard3"));
    ASSERT_NE(card4, nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("dashboardCard3"))->findChild<QQuickItem*>(QStringLiteral("dashboardCardBadgeText"))->property("text").toString(),
              QStringLiteral("500.0%"));

    // The chosen chip reads nothing; another one shows at once and loads its comparison.
    const size_t before = reads();
    ASSERT_TRUE(tap(QStringLiteral("dashboardPeriod1")));
    test::spin(100);
    EXPECT_EQ(reads(), before);
    ASSERT_TRUE(tap(QStringLiteral("dashboardPeriod0")));
    EXPECT_EQ(vm()->cubit()->state().selectedPeriod, DashboardPeriod::last7Days);
    EXPECT_TRUE(vm()->periodChips().value(0).toMap().value("selected").toBool());
    ASSERT_TRUE(waitSettled());
    EXPECT_GT(reads(), before);
    EXPECT_TRUE(vm()->periodLine().contains(QStringLiteral("7 days")));

    // The two warehouses in use share the row (the deleted one holds nothing).
    QQuickItem* bars = ui->findVisible(QStringLiteral("dashboardBars"));
    ASSERT_NE(bars, nullptr);
    EXPECT_DOUBLE_EQ(ui->findVisible(QStringLiteral("dashboardWarehouse_1"))->width(), bars->width() / 2);

    // The links push their pages on the section's navigator.
    const struct {
        const char* control;
        const char* route;
    } links[] = {{"dashboardQuickAudit", "/audit/modify"},
                 {"dashboardQuickImport", "/inbound/modify"},
                 {"dashboardQuickLost", "/lostGoods"},
                 {"dashboardViewAll", "/warehouses"},
                 {"dashboardWarehouse_1", "/warehouses"}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.control);
        scrollTo(QString::fromLatin1(l.control));
        ASSERT_TRUE(tap(QString::fromLatin1(l.control)));
        EXPECT_EQ(navigator->currentName(), QString::fromLatin1(l.route));
        navigator->pop();
    }
}

TEST_F(InventoryDashboardScreenTest, AFailedLoadShowsOnlyTheErrorText) {
    service->fault({{"operationName", "GetWarehouseStockValues"}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    open(test::kSmallCanvas);
    ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("error"); }, 10000));
    ASSERT_TRUE(ui->waitForFrame());
    QQuickItem* error = ui->findVisible(QStringLiteral("dashboardError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->property("text").toString(),
              QStringLiteral("Error: Exception: Failed to fetch warehouse stock values: GraphQL error: Boom (INTERNAL)"));
    EXPECT_EQ(ui->findVisible(QStringLiteral("dashboardPage")), nullptr);
}

TEST_F(InventoryDashboardScreenTest, ScreenshotsWideNarrowAndSmallInThreeLanguages) {
    test::ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    test::ScopedShop shop(Currency::usd, QStringLiteral("Asia/Ho_Chi_Minh"));
    test::ScopedFakeClock clock(DateTime::local(2026, 4, 20, 10, 0));
    const struct {
        const char* name;
        const test::Canvas* canvas;
        QSize size;
    } shapes[] = {{"wide", &test::kDesktopCanvas, {1280, 900}}, {"narrow", &test::kDesktopCanvas, {600, 900}},
                  {"small", &test::kSmallCanvas, {375, 900}}};
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(lang) + " " + shape.name);
            S::load(QString::fromLatin1(lang));
            shotCanvas = QString::fromLatin1(shape.name);
            open(*shape.canvas, shape.size);
            ASSERT_TRUE(waitSettled());
            EXPECT_FALSE(shot(QStringLiteral("top")).isEmpty());
            // The chart as drawn: a day under each point in the language's order, the amounts'
            // axis named as a value.
            scrollTo(QStringLiteral("dashboardChart"));
            QQuickItem* chart = ui->findVisible(QStringLiteral("dashboardChart"));
            ASSERT_NE(chart, nullptr);
            const QStringList days = chart->property("dates").toStringList();
            ASSERT_EQ(days.size(), chart->property("values").value<QList<qreal>>().size());
            ASSERT_FALSE(days.isEmpty());
            const bool dayFirst = QString::fromLatin1(lang) != QLatin1String("en_US");
            EXPECT_EQ(days.first(), QString::fromLatin1(dayFirst ? "03/04" : "04/03")) << days.join(' ').toStdString();
            EXPECT_EQ(chart->property("axisTitle").toString(), S::current().value());
            const QStringList axis = chart->property("axisLabels").toStringList();
            ASSERT_EQ(axis.size(), 5);
            EXPECT_EQ(axis.first(), QStringLiteral("$0.00"));
            EXPECT_GT(chart->width(), 300.0);
            EXPECT_FALSE(shot(QStringLiteral("chart")).isEmpty());
            // The top ingredients' median and total are quantities in the ingredient's purchase
            // unit, with the language's decimal mark.
            ASSERT_TRUE(ui->waitFor([&] { return !vm()->cubit()->state().isTopIngredientsLoading; }, 15000));
            scrollTo(QStringLiteral("dashboardTopRow_0"));
            const QMap<QString, QString> unitOf{{QStringLiteral("Milk"), QStringLiteral("l")}, {QStringLiteral("Sugar"), QStringLiteral("kg")},
                                                {QStringLiteral("Coffee beans"), QStringLiteral("kg")}, {QStringLiteral("Flour"), QStringLiteral("kg")}};
            const QVariantList top = vm()->topIngredients();
            ASSERT_FALSE(top.isEmpty());
            for (int i = 0; i < top.size(); ++i) {
                const QString name = top[i].toMap().value(QStringLiteral("name")).toString();
                ASSERT_TRUE(unitOf.contains(name)) << name.toStdString();
                const QStringList drawn = test::visibleTexts(ui->findVisible(QStringLiteral("dashboardTopRow_%1").arg(i)), QStringLiteral("dashboardTopStats"));
                ASSERT_EQ(drawn.size(), 1) << name.toStdString();
                const QString mark = dayFirst ? QStringLiteral(",") : QStringLiteral("\\.");
                const QRegularExpression stats(QStringLiteral("^\u2205 \\d+(%1\\d+)? %2 \u00B7 \u03A3 \\d+(%1\\d+)? %2$").arg(mark, unitOf.value(name)));
                EXPECT_TRUE(stats.match(drawn.first()).hasMatch()) << drawn.first().toStdString();
            }
            EXPECT_FALSE(shot(QStringLiteral("top-ingredients")).isEmpty());
            scrollTo(QStringLiteral("dashboardAlerts"));
            EXPECT_FALSE(shot(QStringLiteral("middle")).isEmpty());
            scrollTo(QStringLiteral("dashboardRecent_0"));
            EXPECT_FALSE(shot(QStringLiteral("bottom")).isEmpty());
            // A request's amount is named as a value, never as a quantity.
            QQuickItem* amount = ui->findVisible(QStringLiteral("dashboardRecentAmount"));
            ASSERT_NE(amount, nullptr);
            EXPECT_TRUE(amount->property("text").toString().startsWith(S::current().invDashboardTableAmount() + QStringLiteral("  $")))
                << amount->property("text").toString().toStdString();
            EXPECT_FALSE(amount->property("text").toString().contains(S::current().quantity(), Qt::CaseInsensitive));
            closeScreenHost();
        }
    }
}

}  // namespace
}  // namespace pos::inventory
