// The ingredient stock report screen against the demo inventory service: the opening range with
// its check mark, the summary, a card read in a second unit, numbering across pages, the recreate
// confirmation with its three outcomes, rows the back end sends without a name or an id, the
// quantities and amounts written in the language's decimals, and the screen on both canvases in
// three languages.
#include "common/core/service_locator.h"
#include "common/core/shop_context.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/unit_cost_text.h"
#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"
#include "presentation/features/inventory/reports/ingredient_stock_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QQuickItem>
#include <algorithm>

namespace pos::inventory {
namespace {

class IngredientStockScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        reports() = std::make_shared<InvReportRepositoryImpl>(*client);
        IngredientStockViewModel::setHolderSource([] { return std::make_shared<IngredientStockCubit>(reports()); });
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        IngredientStockViewModel::setHolderSource({});
        setShopContextProvider({});
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, bool settled = true) {
        canvas = c;
        openScreenHost(c.small);
        ASSERT_TRUE(
            ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/reports/IngredientStockScreen.qml"), c.size))
            << ui->errors().toStdString();
        if (settled) {
            ASSERT_TRUE(waitSettled());
        }
    }
    bool waitSettled() {
        return ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("list") && !vm()->loading(); }) && ui->waitForFrame();
    }
    IngredientStockViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("ingredientStockScreen"));
        return screen ? qobject_cast<IngredientStockViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        // A person's taps lie further apart than the buttons' shared throttle; the runs of one test
        // follow each other closer than that.
        TapThrottle::resetForTests();
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    QString text(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    // The texts of the visible items of that name inside `within`, in the order they are found.
    // The visible cards, top to bottom.
    std::vector<QQuickItem*> cards() {
        std::vector<QQuickItem*> out;
        QQuickItem* list = ui->findVisible(QStringLiteral("ingredientStockList"));
        if (!list) return out;
        for (QQuickItem* delegate : list->property("contentItem").value<QQuickItem*>()->childItems())
            if (delegate->isVisible()) out.push_back(delegate);
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return out;
    }
    QString lastToast(const char* field) {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value(QString::fromLatin1(field)).toString();
    }
    // Taps the first card's rebuild and confirms it; answers once the toast is up.
    bool recreateFirstCard() {
        const int before = int(root->toasts()->toasts().size());
        if (!tapItem(cards().empty() ? nullptr : cards().front()->findChild<QQuickItem*>(QStringLiteral("stockCardRecreate"))))
            return false;
        if (!ui->waitFor([] { return DialogCenter::instance().top() != nullptr; })) return false;
        DialogCenter::instance().top()->confirm();
        return ui->waitFor([&] { return int(root->toasts()->toasts().size()) > before; }, 10000) && ui->waitForFrame();
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    QString shot(const QString& name) {
        return ui->screenshot(
            QStringLiteral("ingredient-stock-%1-%2-%3").arg(name, QString::fromLatin1(canvas.name), S::localeName()));
    }

    // The repository the registered factory hands to each new holder.
    static std::shared_ptr<InvReportRepository>& reports() {
        static std::shared_ptr<InvReportRepository> current;
        return current;
    }
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(IngredientStockScreenTest, OpensOnTheLastSevenDaysAndNumbersAcrossPages) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 5, 3, 120));
    open(test::kDesktopCanvas);
    EXPECT_EQ(text("ingredientStockRangeText"), QStringLiteral("07/12/2026 \u2013 14/12/2026"));
    EXPECT_TRUE(ui->findVisible(QStringLiteral("ingredientStockRangeCheck")) != nullptr);
    auto cubit = vm()->cubit();
    EXPECT_EQ(text("ingredientStockTotal"), QString::number(cubit->state().total));

    test::await(cubit->loadPage(2));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(vm()->rowModel().data(vm()->rowModel().index(0), IngredientStockRows::numberRole).toInt(), 21);
    const int builds = vm()->rowModel().unitListBuilds();
    test::await(cubit->changePageSize(100));
    EXPECT_EQ(vm()->rowModel().unitListBuilds(), builds + std::min<int>(100, int(cubit->state().total)));
    // A unit choice redraws its row only: no list is built again.
    const auto& first = cubit->state().ingredientStocks.front();
    if (first.ingredientId) cubit->updateMeasureUnit(*first.ingredientId, QStringLiteral("g"));
    EXPECT_EQ(vm()->rowModel().unitListBuilds(), builds + std::min<int>(100, int(cubit->state().total)));
}

TEST_F(IngredientStockScreenTest, APickerClosedOnOneDayLeavesTheRangeAsItWas) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 5, 3, 120));
    open(test::kDesktopCanvas);
    const auto range = vm()->cubit()->state().selectedDateRange;
    const size_t reads = service->requests().size();
    vm()->applyPickedRange({QStringLiteral("2026-12-03")});
    test::spin(100);
    EXPECT_EQ(vm()->cubit()->state().selectedDateRange, range);
    EXPECT_EQ(service->requests().size(), reads);
    EXPECT_EQ(text("ingredientStockRangeText"), QStringLiteral("07/12/2026 \u2013 14/12/2026"));
}

TEST_F(IngredientStockScreenTest, RecreateAsksFirstAndCancelSendsNothing) {
    open(test::kDesktopCanvas);
    const auto before = service->requests().size();
    QQuickItem* button = ui->findVisible(QStringLiteral("stockCardRecreate"));
    ASSERT_TRUE(tapItem(button));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_TRUE(DialogCenter::instance().top()->message().startsWith(
        QStringLiteral("Are you sure you want to recreate the stock report for \"")));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(service->requests().size(), before);
}

TEST_F(IngredientStockScreenTest, RecreateConfirmedGivesItsToastForEachOutcome) {
    open(test::kDesktopCanvas);
    test::await(vm()->cubit()->filterByIngredient(QStringLiteral("ing-sugar")));
    ASSERT_TRUE(ui->waitForFrame());
    const size_t reads = service->requests().size();

    ASSERT_TRUE(recreateFirstCard());
    EXPECT_EQ(lastToast("title"), QStringLiteral("Success"));
    EXPECT_EQ(lastToast("message"), QStringLiteral("Stock report recreated successfully for \"Sugar\""));
    EXPECT_GT(service->requests().size(), reads + 1);  // the rebuild, then page 1 again

    nlohmann::json refused = nlohmann::json::object();
    refused["data"] = {{"updateRecreateStockReport", false}, {"__typename", "Mutation"}};
    service->fault({{"operationName", "UpdateRecreateStockReport"}, {"kind", "answer"}, {"times", 1}, {"body", refused}});
    ASSERT_TRUE(recreateFirstCard());
    EXPECT_EQ(lastToast("title"), QStringLiteral("Failed"));
    EXPECT_EQ(lastToast("message"), QStringLiteral("Failed to recreate stock report for \"Sugar\""));

    failOnce("UpdateRecreateStockReport");
    ASSERT_TRUE(recreateFirstCard());
    EXPECT_EQ(lastToast("title"), QStringLiteral("Failed"));  // a failed rebuild gives false
    EXPECT_EQ(lastToast("message"), QStringLiteral("Failed to recreate stock report for \"Sugar\""));
}

TEST_F(IngredientStockScreenTest, RowsWithoutANameOrAnIdAndQuantitiesSentAsText) {
    using Row = nlohmann::ordered_json;
    const auto row = [](const char* id, const char* name, Row stock, Row lost, double end) {
        Row r = Row::object();
        r["ingredientId"] = id;
        r["ingredientName"] = name;
        r["inStock"] = stock;
        for (const char* key : {"inStockBegin", "inStockImport", "inStockExport", "inStockEnd"}) r[key] = Row::object();
        r["inStockLost"] = lost;
        for (const char* key : {"amountBegin", "amountImport", "amountLost", "amountExport"}) r[key] = 0;
        r["amountEnd"] = end;
        // The fault travels as a plain JSON object, whose keys come sorted: the codes are in that order.
        r["measureUnits"] = Row{{"kg", "Kilogram"}, {"oz", "Ounce"}};
        r["__typename"] = "GetIngredientStockResultData";
        return r;
    };
    Row rows = Row::array();
    rows.push_back(row("ing-nameless", "", Row{{"kg", "7.5"}, {"oz", 264.56}}, Row{{"kg", 3}}, 0));
    rows.push_back(row("", "No id", Row{{"kg", 3}, {"oz", 105.82}}, Row::object(), 0));
    Row page = Row::object();
    page["data"] = rows;
    page["total"] = 2;
    page["__typename"] = "GetIngredientStockResult";
    Row body = Row::object();
    body["data"] = Row{{"getIngredientStock", page}, {"__typename", "Query"}};
    service->fault({{"operationName", "GetIngredientStock"},
                    {"kind", "answer"},
                    {"times", 1},
                    {"body", nlohmann::json::parse(body.dump())}});
    open(test::kDesktopCanvas);
    // The page's final amount is 0: red.
    EXPECT_FALSE(vm()->finalAmountPositive());
    EXPECT_EQ(ui->findVisible(QStringLiteral("ingredientStockFinalAmount"))->property("color").value<QColor>(),
              QColor(0xF1, 0x60, 0x63));
    auto shown = cards();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(test::visibleTexts(shown[0], QStringLiteral("stockCardQuantity")), QStringList{QStringLiteral("7.5")});
    EXPECT_EQ(test::visibleTexts(shown[0], QStringLiteral("stockFlowQty")).at(3), QStringLiteral("3"));
    EXPECT_EQ(test::visibleTexts(shown[1], QStringLiteral("stockCardQuantity")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(test::visibleTexts(shown[1], QStringLiteral("stockCardId")), QStringList{QStringLiteral("N/A")});

    // The first row in ounces: no ounce entry among its losses reads 0.
    ASSERT_TRUE(tapItem(shown[0]->findChild<QQuickItem*>(QStringLiteral("stockCardUnit"))));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("unit_oz")) != nullptr; }));
    ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("unit_oz"))));
    shown = cards();
    EXPECT_EQ(test::visibleTexts(shown[0], QStringLiteral("stockCardQuantity")), QStringList{QStringLiteral("264.56")});
    EXPECT_EQ(test::visibleTexts(shown[0], QStringLiteral("stockFlowQty")).at(3), QStringLiteral("0"));

    // The row without an id has a greyed rebuild that does nothing.
    QQuickItem* greyed = shown[1]->findChild<QQuickItem*>(QStringLiteral("stockCardRecreate"));
    ASSERT_NE(greyed, nullptr);
    EXPECT_EQ(greyed->property("color").value<QColor>(), QColor(0xD3, 0xD6, 0xD9));
    ASSERT_TRUE(tapItem(greyed));
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);

    // The nameless row is asked about as "this ingredient".
    ASSERT_TRUE(tapItem(shown[0]->findChild<QQuickItem*>(QStringLiteral("stockCardRecreate"))));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(
        DialogCenter::instance().top()->message(),
        QStringLiteral(
            "Are you sure you want to recreate the stock report for \"this ingredient\"? This will update the stock data."));
    DialogCenter::instance().top()->back();
}

// A quantity is written as a quantity in the language's decimals ("29,5" on a Vietnamese screen,
// not "29.50"), and an amount keeps the half dong the quantity and its cost give it (2,5 l at
// 15 đ is 37,5 đ, not 38 đ).
TEST_F(IngredientStockScreenTest, QuantitiesAndAmountsAreWrittenInTheLanguagesDecimals) {
    using Row = nlohmann::ordered_json;
    setShopContextProvider([] {
        ShopContext c;
        c.currency = Currency::vnd;
        return c;
    });
    struct Case {
        const char* language;
        const char* stock;
        const char* exported;
    } const cases[] = {{"vi_VN", "29,5", "2,5"}, {"es_ES", "29,5", "2,5"}, {"en_US", "29.5", "2.5"}};
    for (const Case& k : cases)
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(k.language) + " " + c->name);
            S::load(QString::fromLatin1(k.language));
            service->reset();
            Row r = Row::object();
            r["ingredientId"] = "ing-milk";
            r["ingredientName"] = "Milk";
            r["inStock"] = Row{{"l", 29.5}};
            r["inStockBegin"] = Row{{"l", 32}};
            r["inStockImport"] = Row::object();
            r["inStockExport"] = Row{{"l", 2.5}};
            r["inStockLost"] = Row::object();
            r["inStockEnd"] = Row{{"l", 29.5}};
            r["amountBegin"] = 48000;
            r["amountImport"] = 0;
            r["amountExport"] = 3750;  // cents: 37,5 đ
            r["amountLost"] = 0;
            r["amountEnd"] = 44250;
            r["measureUnits"] = Row{{"l", "Litre"}};
            r["__typename"] = "GetIngredientStockResultData";
            Row page = Row::object();
            page["data"] = Row::array({r});
            page["total"] = 1;
            page["__typename"] = "GetIngredientStockResult";
            Row body = Row::object();
            body["data"] = Row{{"getIngredientStock", page}, {"__typename", "Query"}};
            service->fault({{"operationName", "GetIngredientStock"},
                            {"kind", "answer"},
                            {"times", 1},
                            {"body", nlohmann::json::parse(body.dump())}});
            open(*c);
            auto shown = cards();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(test::visibleTexts(shown[0], QStringLiteral("stockCardQuantity")), QStringList{QString::fromLatin1(k.stock)});
            const QStringList flows = test::visibleTexts(shown[0], QStringLiteral("stockFlowQty"));
            ASSERT_EQ(flows.size(), 4);
            EXPECT_EQ(flows.at(0), QStringLiteral("32"));
            EXPECT_EQ(flows.at(2), QString::fromLatin1(k.exported));
            const QStringList amounts = test::visibleTexts(shown[0], QStringLiteral("stockFlowAmount"));
            ASSERT_EQ(amounts.size(), 4);
            EXPECT_EQ(amounts.at(2), unitCostText(37.5));
            EXPECT_TRUE(amounts.at(2).startsWith(QStringLiteral("37,5"))) << amounts.at(2).toStdString();
            EXPECT_EQ(amounts.at(0), unitCostText(480));
            EXPECT_FALSE(shot(QStringLiteral("decimals")).isEmpty());
        }
    setShopContextProvider({});
}

TEST_F(IngredientStockScreenTest, AFailedFirstLoadSaysWhatFailedAndItsRetryShowsProgress) {
    for (const char* lang : {"en_US", "vi_VN"})
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(lang) + " " + c->name);
            S::load(QString::fromLatin1(lang));
            service->reset();
            failOnce("GetIngredientStock");
            open(*c, false);
            ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("error"); }, 10000));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_EQ(text("ingredientStockErrorWhat"), S::current().invIngredientStockLoadFailed());
            EXPECT_TRUE(text("ingredientStockErrorText").startsWith(QStringLiteral("Exception: Failed to fetch ingredient stock: ")))
                << text("ingredientStockErrorText").toStdString();
            EXPECT_FALSE(shot(QStringLiteral("load-failed")).isEmpty());

            service->fault({{"operationName", "GetIngredientStock"}, {"kind", "hold"}, {"times", 1}});
            ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("ingredientStockRetry"))));
            // Re-try shows its progress: the loading cards, or its own spinner while the view stays.
            ASSERT_TRUE(ui->waitFor([&] {
                QQuickItem* retry = ui->findVisible(QStringLiteral("ingredientStockRetry"));
                return ui->findVisible(QStringLiteral("ingredientStockSkeleton")) != nullptr || (retry && retry->property("loading").toBool());
            }));
            EXPECT_EQ(service->release(), 1);
            ASSERT_TRUE(waitSettled());
            closeScreenHost();
        }
}

TEST_F(IngredientStockScreenTest, ScreenshotsOnBothCanvasesInThreeLanguages) {
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        for (const test::Canvas* c : {&test::kDesktopCanvas, &test::kSmallCanvas}) {
            SCOPED_TRACE(std::string(lang) + " " + c->name);
            S::load(QString::fromLatin1(lang));
            open(*c);
            // Sugar on its second unit.
            auto cubit = vm()->cubit();
            test::await(cubit->filterByIngredient(QStringLiteral("ing-sugar")));
            cubit->updateMeasureUnit(QStringLiteral("ing-sugar"), QStringLiteral("g"));
            ASSERT_TRUE(ui->waitForFrame());
            // The page's title and the card's texts are read whole, on the phone too: no text of
            // the card is cut, the title takes a second line where it needs one.
            QQuickItem* bar = ui->findVisible(QStringLiteral("inventoryContentAppBar"));
            ASSERT_NE(bar, nullptr);
            QQuickItem* cardItem = ui->findVisible(QStringLiteral("stockFlow3"));
            ASSERT_NE(cardItem, nullptr);
            for (QQuickItem* part : {bar, cardItem})
                for (QQuickItem* item : part->findChildren<QQuickItem*>())
                    if (item->isVisible() && item->property("truncated").toBool())
                        ADD_FAILURE() << "cut: " << item->property("text").toString().toStdString();
            EXPECT_LE(cardItem->mapToScene(QPointF(cardItem->width(), 0)).x(), ui->window()->width() - 16);
            EXPECT_FALSE(shot(QStringLiteral("sugar-grams")).isEmpty());
            ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("ingredientStockWarehouse"))));
            EXPECT_FALSE(shot(QStringLiteral("warehouse-open")).isEmpty());
            closeScreenHost();
        }
    }
}

}  // namespace
}  // namespace pos::inventory
