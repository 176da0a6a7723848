// The warning stock report screen against the demo inventory service, tapped through the window:
// placeholders before the first answers, the counts that only the warehouse changes (three zeros
// when they fail), the status chips, the name field's pause with its trimming and its clear mark,
// "Unknown" for a nameless warehouse, a card read in its second unit, quantities in the
// language's decimals, numbering on page 3, a
// failed reload that keeps its rows and says so, and the screen on both canvases in three
// languages.
#include "common/core/service_locator.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/reports/warning_stock_cubit.h"
#include "presentation/features/inventory/reports/warning_stock_view_model.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace pos::inventory {
namespace {

using WarningOJson = nlohmann::ordered_json;

class WarningStockScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        reports() = std::make_shared<InvReportRepositoryImpl>(*client);
        WarningStockViewModel::setHolderSource([] { return std::make_shared<WarningStockCubit>(reports()); });
    }
    void TearDown() override {
        closeScreenHost();
        WarningStockViewModel::setHolderSource({});
        S::load(QStringLiteral("en_US"));
    }
    // Opens the page; with `settled` waits for the rows and the counts.
    void open(const test::Canvas& c, bool settled = true) {
        canvas = c;
        openScreenHost(c.small);
        ASSERT_TRUE(
            ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/reports/WarningStockScreen.qml"), c.size))
            << ui->errors().toStdString();
        if (settled) {
            ASSERT_TRUE(waitSettled());
        }
    }
    bool waitSettled() {
        return ui->waitFor(
                   [&] { return vm() && vm()->content() == QLatin1String("list") && !vm()->loading() && vm()->hasCounts(); },
                   15000) &&
               ui->waitForFrame();
    }
    WarningStockViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("warningStockScreen"));
        return screen ? qobject_cast<WarningStockViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        // A person's taps lie further apart than the buttons' shared throttle; the runs of one test
        // follow each other closer than that.
        TapThrottle::resetForTests();
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const char* name) { return tapItem(ui->findVisible(QString::fromLatin1(name))); }
    // The texts of the visible items of that name inside `within`, in the order they are found.
    QStringList counts() {
        QStringList out;
        for (const char* card : {"warningStockInStock", "warningStockWarning", "warningStockOut"})
            out << test::visibleTexts(ui->findVisible(QString::fromLatin1(card)), QStringLiteral("warningCount"));
        return out;
    }
    // The visible card whose name is `name`.
    QQuickItem* card(const QString& name) {
        QQuickItem* list = ui->findVisible(QStringLiteral("warningStockList"));
        if (!list) return nullptr;
        QQuickItem* contentItem = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* delegate : contentItem->childItems())
            if (delegate->isVisible() && test::visibleTexts(delegate, QStringLiteral("warningCardName")).contains(name))
                return delegate;
        return nullptr;
    }
    static QString textOf(QQuickItem* within, const char* name) {
        const QStringList all = test::visibleTexts(within, QString::fromLatin1(name));
        return all.isEmpty() ? QString() : all.first();
    }
    std::vector<WarningOJson> sent(const char* operation) {
        std::vector<WarningOJson> out;
        for (const auto& r : service->requests()) {
            const WarningOJson body = WarningOJson::parse(r.value("body", std::string("{}")));
            if (body.value("operationName", std::string()) == operation)
                out.push_back(body.value("variables", WarningOJson::object()));
        }
        return out;
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    QString lastToast(const char* field) {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value(QString::fromLatin1(field)).toString();
    }
    QString shot(const QString& name) {
        return ui->screenshot(
            QStringLiteral("warning-stock-%1-%2-%3").arg(name, QString::fromLatin1(canvas.name), S::localeName()));
    }

    static std::shared_ptr<InvReportRepository>& reports() {
        static std::shared_ptr<InvReportRepository> current;
        return current;
    }
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(WarningStockScreenTest, PlaceholdersFirstThenCountsThatOnlyTheWarehouseChanges) {
    service->fault({{"operationName", "GetSummaryWarningStock"}, {"kind", "delay"}, {"delayMs", 1500}, {"times", 1}});
    open(test::kDesktopCanvas, false);
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_NE(ui->findVisible(QStringLiteral("warningStockSkeleton")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("warningCount")), nullptr);
    EXPECT_NE(ui->findVisible(QStringLiteral("warningCountPlaceholder")), nullptr);
    // The rows come before the delayed counts: the cards show beside the placeholders.
    ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("list"); }, 10000));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_FALSE(vm()->hasCounts());
    EXPECT_NE(ui->findVisible(QStringLiteral("warningCountPlaceholder")), nullptr);
    ASSERT_TRUE(waitSettled());
    const auto& summary = *vm()->cubit()->state().summaryData;
    const QStringList all{QString::number(summary.amountInStock), QString::number(summary.amountWarningStock),
                          QString::number(summary.amountOutOfStock)};
    EXPECT_EQ(counts(), all);

    // The status chips narrow the rows, never the counts.
    const size_t countReads = sent("GetSummaryWarningStock").size();
    ASSERT_TRUE(tap("warningStockStatus2"));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(sent("GetWarningStock").back().dump(), R"({"start":0,"limit":20,"status":["out_of_stock"]})");
    ASSERT_TRUE(tap("warningStockStatus0"));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(sent("GetWarningStock").back().dump(), R"({"start":0,"limit":20,"status":["out_of_stock","in_stock"]})");
    EXPECT_FALSE(vm()->allStatuses());
    ASSERT_TRUE(tap("warningStockStatus2"));  // off again: the order of choice stays
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(sent("GetWarningStock").back().dump(), R"({"start":0,"limit":20,"status":["in_stock"]})");
    ASSERT_TRUE(tap("warningStockAll"));
    ASSERT_TRUE(waitSettled());
    EXPECT_TRUE(vm()->allStatuses());
    EXPECT_EQ(sent("GetWarningStock").back().dump(), R"({"start":0,"limit":20})");
    EXPECT_EQ(sent("GetSummaryWarningStock").size(), countReads);
    EXPECT_EQ(counts(), all);

    // A warehouse reloads both; its counts are its own.
    ASSERT_TRUE(tap("warningStockWarehouse"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("warningStockWarehouse_2")) != nullptr; }));
    ASSERT_TRUE(tap("warningStockWarehouse_2"));  // Bar
    ASSERT_TRUE(waitSettled());
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetSummaryWarningStock").size() == countReads + 1; }));
    EXPECT_EQ(sent("GetSummaryWarningStock").back().dump(), R"({"warehouseId":"wh-bar"})");
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(textOf(ui->findVisible(QStringLiteral("warningStockWarehouse")), "warningStockWarehouseText"),
              QStringLiteral("Bar"));
    EXPECT_EQ(counts(), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));  // milk only
    ASSERT_TRUE(tap("warningStockWarehouse"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("warningStockWarehouse_0")) != nullptr; }));
    ASSERT_TRUE(tap("warningStockWarehouse_0"));
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetSummaryWarningStock").size() == countReads + 2; }));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(sent("GetSummaryWarningStock").back().dump(), "{}");
    EXPECT_EQ(counts(), all);
}

TEST_F(WarningStockScreenTest, CountsThatCannotBeReadAreThreeZeros) {
    failOnce("GetSummaryWarningStock");
    open(test::kDesktopCanvas);
    EXPECT_EQ(counts(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(ui->findVisible(QStringLiteral("warningCountPlaceholder")), nullptr);
}

TEST_F(WarningStockScreenTest, TheNameWaitsForAPauseIsTrimmedAndClears) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 0));
    open(test::kDesktopCanvas);
    clock->driveWaits();
    const auto named = [&] {
        std::vector<WarningOJson> out;
        for (const auto& v : sent("GetWarningStock"))
            if (v.contains("ingredientName")) out.push_back(v);
        return out;
    };
    ASSERT_TRUE(tap("warningStockName"));
    ui->type(QStringLiteral("  mi"));
    clock->advanceMs(300);
    ui->type(QStringLiteral("lk "));
    clock->advanceMs(399);  // the wait started again with the last keystroke
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_TRUE(named().empty());
    EXPECT_TRUE(vm()->namePending());
    clock->advanceMs(1);
    ASSERT_TRUE(ui->waitFor([&] { return named().size() == 1; }));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(named().back().value("ingredientName", std::string()), "milk");
    EXPECT_EQ(ui->findVisible(QStringLiteral("warningStockName"))->property("text").toString(), QStringLiteral("milk"));
    ASSERT_NE(card(QStringLiteral("Milk")), nullptr);
    EXPECT_EQ(vm()->rowModel().rowCount(), 1);

    // Typing again, then the clear mark before the pause ends: no late name, none at once.
    ui->type(QStringLiteral("x"));
    const size_t before = sent("GetWarningStock").size();
    ASSERT_TRUE(tap("warningStockClearName"));
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetWarningStock").size() == before + 1; }));
    ASSERT_TRUE(waitSettled());
    EXPECT_FALSE(sent("GetWarningStock").back().contains("ingredientName"));
    EXPECT_EQ(ui->findVisible(QStringLiteral("warningStockName"))->property("text").toString(), QString());
    EXPECT_EQ(ui->findVisible(QStringLiteral("warningStockClearName")), nullptr);
    clock->advanceMs(1000);
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(sent("GetWarningStock").size(), before + 1);

    // A name that matches nothing: the empty view.
    ASSERT_TRUE(tap("warningStockName"));
    ui->type(QStringLiteral("no such thing"));
    clock->advanceMs(400);
    ASSERT_TRUE(ui->waitFor([&] { return vm()->content() == QLatin1String("empty"); }));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_NE(ui->findVisible(QStringLiteral("warningStockEmpty")), nullptr);
}

// A stock is written as a quantity in the language's decimals: "12,5" on a Vietnamese or
// Spanish screen, "12.5" in English, never "12.50".
TEST_F(WarningStockScreenTest, AStockIsWrittenAsAQuantityInTheLanguagesDecimals) {
    struct Case {
        const char* language;
        const char* stock;
    } const cases[] = {{"vi_VN", "12,5"}, {"es_ES", "12,5"}, {"en_US", "12.5"}};
    for (const Case& k : cases)
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(k.language) + " " + c->name);
            S::load(QString::fromLatin1(k.language));
            open(*c);
            QQuickItem* coffee = nullptr;
            ASSERT_TRUE(ui->waitFor([&] { return (coffee = card(QStringLiteral("Coffee beans"))) != nullptr; }));
            EXPECT_EQ(textOf(coffee, "warningCardStock"), QString::fromLatin1(k.stock));
            EXPECT_EQ(textOf(coffee, "warningCardLevel"), QStringLiteral("2"));
            EXPECT_FALSE(shot(QStringLiteral("decimals")).isEmpty());
        }
}

TEST_F(WarningStockScreenTest, ANamelessWarehouseAndACardInItsSecondUnit) {
    nlohmann::json warehouses = nlohmann::json::array();
    warehouses.push_back({{"id", "wh-main"}, {"name", "Main kitchen"}, {"__typename", "GetWarehousesInStockReportResult"}});
    // The name is a required text: a warehouse without one comes as "".
    warehouses.push_back({{"id", "wh-x"}, {"name", ""}, {"__typename", "GetWarehousesInStockReportResult"}});
    nlohmann::json data = nlohmann::json::object();
    data["getWarehousesInStockReport"] = warehouses;
    data["__typename"] = "Query";
    nlohmann::json body = nlohmann::json::object();
    body["data"] = data;
    service->fault({{"operationName", "GetWarehousesInStockReport"}, {"kind", "answer"}, {"times", 1}, {"body", body}});
    open(test::kDesktopCanvas);
    EXPECT_EQ(vm()->warehouseEntries(),
              (QStringList{QStringLiteral("All Warehouses"), QStringLiteral("Main kitchen"), QStringLiteral("Unknown")}));

    // Coffee's quantities travel as texts; kg first, then grams.
    QQuickItem* coffee = card(QStringLiteral("Coffee beans"));
    ASSERT_NE(coffee, nullptr);
    EXPECT_EQ(textOf(coffee, "warningCardStock"), QStringLiteral("12.5"));
    EXPECT_EQ(textOf(coffee, "warningCardLevel"), QStringLiteral("2"));
    const int builds = vm()->rowModel().unitListBuilds();
    ASSERT_TRUE(tapItem(coffee->findChild<QQuickItem*>(QStringLiteral("warningCardUnit"))));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("warningUnit_g")) != nullptr; }));
    ASSERT_TRUE(tap("warningUnit_g"));
    ASSERT_TRUE(ui->waitForFrame());
    coffee = card(QStringLiteral("Coffee beans"));
    ASSERT_NE(coffee, nullptr);
    EXPECT_EQ(textOf(coffee, "warningCardStock"), QStringLiteral("12500"));
    EXPECT_EQ(textOf(coffee, "warningCardLevel"), QStringLiteral("2000"));
    EXPECT_EQ(vm()->rowModel().unitListBuilds(), builds);  // the unit redraws its row only

    // Sugar has no warning level: grey "In stock".
    QQuickItem* sugar = card(QStringLiteral("Sugar"));
    ASSERT_NE(sugar, nullptr);
    EXPECT_EQ(textOf(sugar, "warningCardLevel"), QStringLiteral("In stock"));
}

TEST_F(WarningStockScreenTest, PageThreeNumbersFromFortyOneAndAFailedReloadSaysSo) {
    open(test::kDesktopCanvas);
    ASSERT_GT(vm()->total(), 60);
    ASSERT_TRUE(tap("page_3"));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(vm()->currentPage(), 3);
    EXPECT_EQ(sent("GetWarningStock").back().dump(), R"({"start":40,"limit":20})");
    EXPECT_EQ(vm()->rowModel().data(vm()->rowModel().index(0), WarningStockRows::numberRole).toInt(), 41);
    QQuickItem* list = ui->findVisible(QStringLiteral("warningStockList"));
    EXPECT_TRUE(test::visibleTexts(list, QStringLiteral("warningCardNumber")).contains(QStringLiteral("41")));

    const auto rows = vm()->cubit()->state().warningStocks;
    failOnce("GetWarningStock");
    ASSERT_TRUE(tap("warningStockStatus1"));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->loading(); }));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(vm()->content(), QStringLiteral("list"));
    EXPECT_EQ(vm()->cubit()->state().warningStocks, rows);
    EXPECT_EQ(lastToast("title"), QStringLiteral("Error"));
    EXPECT_TRUE(lastToast("message").startsWith(QStringLiteral("Exception: Failed to fetch warning stock: ")));
}

TEST_F(WarningStockScreenTest, AFailedFirstLoadSaysWhatFailedAndItsRetryShowsProgress) {
    for (const char* lang : {"en_US", "vi_VN"})
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(lang) + " " + c->name);
            S::load(QString::fromLatin1(lang));
            service->reset();
            failOnce("GetWarningStock");
            open(*c, false);
            ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("error"); }, 10000));
            ASSERT_TRUE(ui->waitForFrame());
            // The title and the failure's own words stay; the line between says which list failed.
            EXPECT_EQ(ui->findVisible(QStringLiteral("warningStockErrorWhat"))->property("text").toString(),
                      S::current().invWarningStockLoadFailed());
            EXPECT_TRUE(ui->findVisible(QStringLiteral("warningStockErrorText"))
                            ->property("text")
                            .toString()
                            .startsWith(QStringLiteral("Exception: Failed to fetch warning stock: ")));
            EXPECT_TRUE(root->toasts()->toasts().isEmpty());  // no rows were on show
            EXPECT_FALSE(shot(QStringLiteral("load-failed")).isEmpty());

            service->fault({{"operationName", "GetWarningStock"}, {"kind", "hold"}, {"times", 1}});
            ASSERT_TRUE(tap("warningStockRetry"));
            // Re-try shows its progress: the loading cards, or its own spinner while the view stays.
            ASSERT_TRUE(ui->waitFor([&] {
                QQuickItem* retry = ui->findVisible(QStringLiteral("warningStockRetry"));
                return ui->findVisible(QStringLiteral("warningStockSkeleton")) != nullptr || (retry && retry->property("loading").toBool());
            }));
            EXPECT_EQ(service->release(), 1);
            ASSERT_TRUE(waitSettled());
            EXPECT_EQ(ui->findVisible(QStringLiteral("warningStockError")), nullptr);
            closeScreenHost();
        }
}

// On the small canvas in Vietnamese nothing is cut: the page's title takes two lines, every status
// chip lies inside the screen, the pager shows Previous, the current page marked and Next; the unit
// choice opens the kit's menu, its unit in use checked.
TEST_F(WarningStockScreenTest, OnTheSmallCanvasTitleChipsPagerAndUnitMenuAreWhole) {
    S::load(QStringLiteral("vi_VN"));
    open(test::kSmallCanvas);
    const qreal right = ui->window()->width();
    QQuickItem* bar = ui->findVisible(QStringLiteral("inventoryContentAppBar"));
    ASSERT_NE(bar, nullptr);
    bool titleFound = false;
    for (QQuickItem* item : bar->findChildren<QQuickItem*>())
        if (item->property("text").toString() == S::current().invReportsWarningStockTitle()) {
            titleFound = true;
            EXPECT_FALSE(item->property("truncated").toBool()) << "the title is whole";
            EXPECT_GE(item->property("lineCount").toInt(), 2);
        }
    EXPECT_TRUE(titleFound);
    for (const char* chip : {"warningStockAll", "warningStockStatus0", "warningStockStatus1", "warningStockStatus2"}) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(chip));
        ASSERT_NE(item, nullptr) << chip;
        EXPECT_LE(item->mapToScene(QPointF(item->width(), 0)).x(), right - 16) << chip;
    }
    for (const char* control : {"previousPage", "currentPageMark", "nextPage"}) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(control));
        ASSERT_NE(item, nullptr) << control;
        EXPECT_LE(item->mapToScene(QPointF(item->width(), 0)).x(), right) << control;
    }
    EXPECT_EQ(ui->findVisible(QStringLiteral("currentPageMark"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_TRUE(ui->findVisible(QStringLiteral("currentPageMark"))->property("selected").toBool());
    ASSERT_TRUE(tap("nextPage"));
    ASSERT_TRUE(waitSettled());
    EXPECT_EQ(ui->findVisible(QStringLiteral("currentPageMark"))->property("text").toString(), QStringLiteral("2"));
    EXPECT_FALSE(shot(QStringLiteral("small-whole")).isEmpty());

    QQuickItem* coffee = card(QStringLiteral("Coffee beans"));
    if (!coffee) {
        ASSERT_TRUE(tap("previousPage"));
        ASSERT_TRUE(waitSettled());
        coffee = card(QStringLiteral("Coffee beans"));
    }
    ASSERT_NE(coffee, nullptr);
    ASSERT_TRUE(tapItem(coffee->findChild<QQuickItem*>(QStringLiteral("warningCardUnit"))));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("warningUnit_g")) != nullptr; }));
    QQuickItem* grams = ui->findVisible(QStringLiteral("warningUnit_g"));
    EXPECT_TRUE(QString::fromLatin1(grams->metaObject()->className()).contains(QLatin1String("KitMenuItem")))
        << grams->metaObject()->className();
    EXPECT_GE(grams->height(), 48.0);
    EXPECT_FALSE(shot(QStringLiteral("small-unit-menu")).isEmpty());
    ASSERT_TRUE(tap("warningUnit_g"));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(textOf(card(QStringLiteral("Coffee beans")), "warningCardStock"), QStringLiteral("12500"));
}

TEST_F(WarningStockScreenTest, ScreenshotsOnBothCanvasesInThreeLanguages) {
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(lang) + " " + c->name);
            S::load(QString::fromLatin1(lang));
            open(*c);
            // Coffee on its grams; then out of stock and warning chosen with the warehouse list open.
            vm()->cubit()->updateMeasureUnit(QStringLiteral("ing-coffee"), QStringLiteral("g"));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(shot(QStringLiteral("coffee-grams")).isEmpty());
            ASSERT_TRUE(tap("warningStockStatus2"));
            ASSERT_TRUE(waitSettled());
            ASSERT_TRUE(tap("warningStockStatus1"));
            ASSERT_TRUE(waitSettled());
            ASSERT_TRUE(tap("warningStockWarehouse"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("warningStockWarehouse_1")) != nullptr; }));
            EXPECT_FALSE(shot(QStringLiteral("warehouse-open")).isEmpty());
            closeScreenHost();
        }
    }
}

// Each stock status keeps its colours: the tone's ink, and the same at 10 % behind a badge.
TEST(WarningStockTones, EachStatusKeepsItsColours) {
    const struct {
        WarningStockStatusEnum status;
        QRgb ink, fill;
    } cases[] = {
        {WarningStockStatusEnum::inStock, 0xFF48C70Cu, 0x1A48C70Cu},
        {WarningStockStatusEnum::warningStock, 0xFFFFC226u, 0x1AFFC226u},
        {WarningStockStatusEnum::outOfStock, 0xFFF16063u, 0x1AF16063u},
        {WarningStockStatusEnum::unknown, 0xFF7A838Cu, 0x1A7A838Cu},
    };
    Theme theme(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(value(c.status).toStdString());
        const Tone tone = warningStockTone(c.status);
        EXPECT_EQ(Theme::inkOf(tone).rgba(), c.ink);
        EXPECT_EQ(theme.toneTint(int(tone), 0.1).rgba(), c.fill);
    }
}

}  // namespace
}  // namespace pos::inventory
