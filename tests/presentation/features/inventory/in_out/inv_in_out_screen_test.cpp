// The small-device stock in-and-out history against the demo inventory service, on the fake
// clock: groups by trimmed code, the header's code search, the strict end of the list in pages of
// ten and a refresh that offers more again, the filter sheet (Confirm only with a change, Clear
// drops the dates, a dismissed sheet sends nothing), the add button's kinds; pictures of the page
// and the sheet in three languages.
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/in_out/in_out_filter_sheet_model.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/in_out/inv_in_out_view_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using Json = nlohmann::json;

// One movement of one line: `code`, made `hour` hours after midnight UTC of 10 March 2026.
Json inOutMobileMovement(const std::string& id, const Json& code, int hour) {
    Json t = {{"id", id},
              {"code", code},
              {"transactionType", "import_from_vendors_to_warehouses"},
              {"sourceId", "vendor-dairy"},
              {"destinationId", "wh-main"},
              {"createdAt", QStringLiteral("2026-03-10T%1:00:00.000Z").arg(hour, 2, 10, QLatin1Char('0')).toStdString()},
              {"transferDate", nullptr},
              {"requestTransactionId", nullptr},
              {"lostReportId", nullptr}};
    t["lines"] = Json::array({Json{{"ingredientId", "ing-milk"},
                                   {"measureUnitCode", "l"},
                                   {"ratio", 1},
                                   {"requestQuantity", 3},
                                   {"actualQuantity", 3},
                                   {"unitCost", 1500}}});
    return t;
}

class InvInOutScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        clock->driveWaits();
        repository = std::make_shared<InvInOutRepositoryImpl>(*client);
        InvInOutViewModel::setHolderSource([this] {
            bloc = std::make_shared<InvInOutMobileBloc>(repository);
            return bloc;
        });
        section = std::make_shared<InventoryCubit>(nullptr, nullptr);
        VendorModel dairy{.id = QStringLiteral("vendor-dairy"), .name = QStringLiteral("Fresh Farm Dairy")};
        WarehouseModel main{.id = QStringLiteral("wh-main"), .name = QStringLiteral("Main kitchen")};
        section->emitState(section->state().copyWith(
            {.warehouses = std::vector<WarehouseModel>{main}, .vendors = std::vector<VendorModel>{dairy}}));
        InvInOutViewModel::setInventorySource([this] { return section; });
        navigator = std::make_unique<InventoryNavigator>([] { return true; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/"));
    }
    void TearDown() override {
        closeScreenHost();
        if (bloc) test::waitUntil([this] { return bloc->runningHandlers() == 0; });
        InvInOutViewModel::setHolderSource({});
        InvInOutViewModel::setInventorySource({});
        navigator.reset();
        section->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const char* language = "en_US") {
        S::load(QString::fromLatin1(language));
        openScreenHost(true);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/in_out/InvInOutScreen.qml"),
                                test::kSmallCanvas.size))
            << ui->errors().toStdString();
        settle();
    }
    void settle() {
        ASSERT_TRUE(ui->waitFor(
            [&] { return bloc && vm() && bloc->runningHandlers() == 0 && bloc->state().status != InvInOutMobileStatus::initial; },
            10000));
        ASSERT_TRUE(ui->waitForFrame());
    }
    InvInOutViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("invInOutScreen"));
        return screen ? qobject_cast<InvInOutViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        QTest::qWait(320);  // the kit's tap throttle
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const QString& name) { return tapItem(ui->findVisible(name)); }
    std::vector<Json> historyReads() {
        std::vector<Json> out;
        for (const auto& r : service->requests()) {
            const Json body = Json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == "GetTransactions")
                out.push_back(body["variables"]);
        }
        return out;
    }
    void typeInto(const QString& inputName, const QString& typed) {
        QQuickItem* input = ui->findVisible(inputName);
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        ui->type(typed);
    }
    // Opens the filter sheet; answers its model.
    InOutFilterSheetModel* openSheet() {
        if (!tap(QStringLiteral("inOutFilterButton"))) return nullptr;
        if (!ui->waitFor([&] { return ui->findVisible(QStringLiteral("inOutFilterSheet")) != nullptr; })) return nullptr;
        QTest::qWait(300);  // the sheet slides in
        ui->waitForFrame();
        QQuickItem* sheet = ui->findVisible(QStringLiteral("inOutFilterSheet"));
        return sheet ? qobject_cast<InOutFilterSheetModel*>(sheet->property("model").value<QObject*>()) : nullptr;
    }
    bool sheetGone() {
        return ui->waitFor([&] { return ui->findVisible(QStringLiteral("inOutFilterSheet")) == nullptr; });
    }
    // Scrolls the list to its end, which asks for the next page.
    void scrollToEnd() {
        QQuickItem* list = ui->findVisible(QStringLiteral("inOutMobileList"));
        ASSERT_NE(list, nullptr);
        const qreal end = list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", 0);
        ASSERT_TRUE(ui->waitForFrame());
        list->setProperty("contentY", std::max<qreal>(end, 0));
        ASSERT_TRUE(ui->waitForFrame());
    }

    test::ScopedFakeClock clock{DateTime::local(2026, 3, 13, 10, 30)};
    std::shared_ptr<InvInOutRepository> repository;
    std::shared_ptr<InvInOutMobileBloc> bloc;
    std::shared_ptr<InventoryCubit> section;
    std::unique_ptr<InventoryNavigator> navigator;
};

TEST_F(InvInOutScreenTest, LinesGroupByTrimmedCodeAndTheFilterButtonStartsActive) {
    // Newest first: A1, B1, A2 (A with a trailing space), then two lines without a usable code.
    Json list =
        Json::array({inOutMobileMovement("m1", "A", 9), inOutMobileMovement("m2", "B", 8), inOutMobileMovement("m3", "A ", 7),
                     inOutMobileMovement("m4", "  ", 6), inOutMobileMovement("m5", nullptr, 5)});
    service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", Json::array()}, {"fixtureStockTransactions", list}});
    open();
    EXPECT_EQ(historyReads().back()["limit"], 10);
    EXPECT_TRUE(historyReads().back().contains("dateRange"));
    QQuickItem* screen = ui->find(QStringLiteral("invInOutScreen"));
    EXPECT_EQ(test::visibleTexts(screen, QStringLiteral("inOutGroupCode")), (QStringList{"A", "B", "-"}));
    // A dong shop's days are dd/MM/yyyy, others MM/dd/yyyy; the plural word even for one line.
    const QStringList subtitles = test::visibleTexts(screen, QStringLiteral("inOutGroupSubtitle"));
    ASSERT_EQ(subtitles.size(), 3);
    EXPECT_TRUE(subtitles[0].endsWith(QStringLiteral(" \u2022 2 Items"))) << subtitles[0].toStdString();
    EXPECT_TRUE(subtitles[1].endsWith(QStringLiteral(" \u2022 1 Items"))) << subtitles[1].toStdString();
    EXPECT_TRUE(subtitles[0].contains(QStringLiteral("2026")));
    // Cards without row numbers.
    EXPECT_EQ(ui->findVisible(QStringLiteral("transactionNumber")), nullptr);
    EXPECT_TRUE(vm()->filterActive());
    EXPECT_EQ(ui->findVisible(QStringLiteral("inOutFilterIcon"))->property("color").value<QColor>(), QColor(0xFB, 0x73, 0x31));
}

// A history without a movement shows the empty picture and its text under the header, in the
// screen's language, never a blank page.
TEST_F(InvInOutScreenTest, AHistoryWithoutMovementsSaysSo) {
    service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", Json::array()}, {"fixtureStockTransactions", Json::array()}});
    for (const char* language : {"vi_VN", "en_US"}) {
        SCOPED_TRACE(language);
        open(language);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("inOutEmpty")) != nullptr; }, 5000));
        QQuickItem* empty = ui->findVisible(QStringLiteral("inOutEmpty"));
        EXPECT_EQ(ui->findVisible(QStringLiteral("inOutEmptyText"))->property("text").toString(), S::current().noData());
        EXPECT_EQ(QString::fromLatin1(language) == QLatin1String("vi_VN"), S::current().noData() == QStringLiteral("Không có dữ liệu"));
        // Drawn above the list and below the header, the search still at hand.
        QQuickItem* header = ui->findVisible(QStringLiteral("inOutHeader"));
        ASSERT_NE(header, nullptr);
        EXPECT_GT(empty->mapToScene(QPointF(0, 0)).y(), header->mapToScene(QPointF(0, header->height())).y());
        EXPECT_TRUE(test::visibleTexts(ui->find(QStringLiteral("invInOutScreen")), QStringLiteral("inOutGroupCode")).isEmpty());
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory-in-out-empty-small-%1").arg(S::localeName())).isEmpty());
        closeScreenHost();
    }
}

TEST_F(InvInOutScreenTest, TheHeaderSearchSendsTheTrimmedCodeAfterThePause) {
    open();
    const std::size_t before = historyReads().size();
    typeInto(QStringLiteral("searchInput"), QStringLiteral(" TR00"));
    clock->advanceMs(250);
    typeInto(QStringLiteral("searchInput"), QStringLiteral("01 "));
    clock->advanceMs(299);
    EXPECT_EQ(historyReads().size(), before);
    clock->advanceMs(1);
    settle();
    ASSERT_EQ(historyReads().size(), before + 1);
    EXPECT_EQ(historyReads().back()["transactionCode"], "TR0001");
    EXPECT_TRUE(historyReads().back().contains("dateRange"));  // the other criteria stay
    EXPECT_EQ(test::visibleTexts(ui->find(QStringLiteral("invInOutScreen")), QStringLiteral("inOutGroupCode")),
              QStringList{"TR0001"});
}

TEST_F(InvInOutScreenTest, TwentyFiveLinesEndAfterAnEmptyPageAndARefreshOffersMoreAgain) {
    Json list = Json::array();
    for (int i = 0; i < 25; ++i) {
        // Appended, not "m" + std::to_string(i): GCC 12 at -O3 reports a false -Wrestrict there.
        const std::string n = std::to_string(i);
        list.push_back(inOutMobileMovement(std::string("m").append(n), std::string("C").append(n), 23 - i % 24));
    }
    service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", Json::array()}, {"fixtureStockTransactions", list}});
    open();
    PullRefreshController* marks = vm()->refresher();
    for (int loaded : {20, 25, 25}) {
        SCOPED_TRACE(loaded);
        scrollToEnd();
        settle();
        ASSERT_TRUE(ui->waitFor([&] { return marks->footerStatus() != QLatin1String("loading"); }));
        EXPECT_EQ(bloc->state().transactions.size(), std::size_t(loaded));
    }
    // 10, 20, 25 rows do not end the list; the empty fourth page does.
    EXPECT_EQ(bloc->state().page, 4);
    EXPECT_TRUE(bloc->state().hasReachMax);
    EXPECT_EQ(marks->footerStatus(), QStringLiteral("noMore"));
    const std::size_t reads = historyReads().size();
    scrollToEnd();
    test::spin(50);
    EXPECT_EQ(historyReads().size(), reads);

    // A refresh (pulled down at the top) goes back to page 1 and re-arms the footer.
    ui->findVisible(QStringLiteral("inOutMobileList"))->setProperty("contentY", 0);
    ASSERT_TRUE(ui->waitForFrame());
    vm()->pullDown();
    settle();
    ASSERT_TRUE(ui->waitFor([&] { return marks->headerStatus() != QLatin1String("refreshing"); }));
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_NE(marks->footerStatus(), QStringLiteral("noMore"));
}

TEST_F(InvInOutScreenTest, TheSheetConfirmsOnlyAChangeAndClearDropsTheDates) {
    open();
    InOutFilterSheetModel* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("sheetConfirm"))->property("disabled").toBool(), true);
    EXPECT_NE(ui->findVisible(QStringLiteral("sheetClear")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("sheetRangeText"))->property("text").toString(),
              QStringLiteral("02/11/2026 - 03/13/2026"));

    // A code typed and deleted again changes nothing.
    typeInto(QStringLiteral("sheetCodeSearchInput"), QStringLiteral("TR"));
    clock->advanceMs(300);
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_TRUE(sheet->hasChanges());
    QTest::keyClick(ui->window(), Qt::Key_Backspace);
    QTest::keyClick(ui->window(), Qt::Key_Backspace);
    clock->advanceMs(300);
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_FALSE(sheet->hasChanges());
    EXPECT_TRUE(ui->findVisible(QStringLiteral("sheetConfirm"))->property("disabled").toBool());

    // A tap on Confirm while disabled sends nothing; a dismissed sheet neither.
    const std::size_t before = historyReads().size();
    ASSERT_TRUE(tap(QStringLiteral("sheetConfirm")));
    test::spin(50);
    EXPECT_EQ(historyReads().size(), before);
    ui->clickAt(QPointF(187, 30));  // beside the sheet: dismissed
    ASSERT_TRUE(sheetGone());
    test::spin(50);
    EXPECT_EQ(historyReads().size(), before);

    // Clear: an empty filter, every date listed.
    ASSERT_NE(openSheet(), nullptr);
    ASSERT_TRUE(tap(QStringLiteral("sheetClear")));
    ASSERT_TRUE(sheetGone());
    settle();
    ASSERT_EQ(historyReads().size(), before + 1);
    EXPECT_FALSE(historyReads().back().contains("dateRange"));
    EXPECT_FALSE(vm()->filterActive());
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutFilterIcon"))->property("color").value<QColor>(), QColor(0xFB, 0x73, 0x31));

    // With no range the calendar offers the last 7 days; Clear is gone.
    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("sheetClear")), nullptr);
    EXPECT_EQ(sheet->pickerInitialRange(), (QStringList{"2026-03-06", "2026-03-13"}));
    sheet->pickType(QStringLiteral("transfer_from_warehouses_to_lost"));
    ASSERT_TRUE(ui->waitForFrame());
    clock->advanceMs(400);  // past the buttons' shared tap throttle, which runs on the app clock
    ASSERT_TRUE(tap(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(sheetGone());
    settle();
    EXPECT_EQ(historyReads().back()["transactionType"], "transfer_from_warehouses_to_lost");
    EXPECT_FALSE(historyReads().back().contains("dateRange"));
}

TEST_F(InvInOutScreenTest, TheAddButtonOffersThreeKindsAndOnlyASavedRequestRefreshes) {
    open();
    struct Case {
        int choice;
        TransactionTypeEnum type;
        QVariant result;
        bool reloads;
    };
    const Case cases[] = {
        {0, TransactionTypeEnum::importFromVendorsToWarehouses, QVariant(), false},
        {1, TransactionTypeEnum::transferFromWarehousesToWarehouses, QVariant(false), false},
        {2, TransactionTypeEnum::transferFromWarehousesToVendors, QVariant(true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        const std::size_t before = historyReads().size();
        ASSERT_TRUE(tap(QStringLiteral("inOutCreate")));
        ASSERT_TRUE(
            ui->waitFor([&] { return ui->findVisible(QStringLiteral("inOutCreateChoice_%1").arg(c.choice)) != nullptr; }));
        QTest::qWait(300);
        ASSERT_TRUE(tap(QStringLiteral("inOutCreateChoice_%1").arg(c.choice)));
        ASSERT_TRUE(ui->waitFor([&] { return navigator->currentName() == QLatin1String("/inbound/modify"); }));
        const auto* args = routeArg<RequestInboundModifyArgs>(*navigator->topArguments());
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->type, c.type);
        EXPECT_EQ(args->detail, nullptr);
        navigator->pop(c.result);
        settle();
        test::spin(50);
        EXPECT_EQ(historyReads().size(), before + (c.reloads ? 1 : 0));
    }
}

TEST_F(InvInOutScreenTest, PicturesOfThePageAndTheSheetInThreeLanguages) {
    for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
        SCOPED_TRACE(language);
        open(language);
        const QString lang = QString::fromLatin1(language);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inv_in_out_small_%1").arg(lang)).isEmpty());
        ASSERT_NE(openSheet(), nullptr);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inv_in_out_filter_sheet_small_%1").arg(lang)).isEmpty());
    }
}

}  // namespace
}  // namespace pos::inventory
