// The desktop stock in-and-out history against the demo inventory service, on the fake clock:
// the opening range and its text, the cards of the demo's movements, numbering across pages,
// page sizes, a failed page, the error view's Re-try, the code search's pause, "All" sources,
// nameless parties, the range calendar and the quick actions; pictures in three languages.
#include "common/core/service_locator.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/in_out/in_out_screen_parts.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/in_out/inv_transaction_view_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using Json = nlohmann::json;

// `count` movements of one line each, a day apart from 1 March 2026 on, codes "MV001" ….
Json inOutMovements(int count) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
        const QString day = QStringLiteral("2026-03-%1T0%2:00:00.000Z").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(i % 10);
        Json t = {{"id", QStringLiteral("mv-%1").arg(i).toStdString()},
                  {"code", QStringLiteral("MV%1").arg(i, 3, 10, QLatin1Char('0')).toStdString()},
                  {"transactionType", "transfer_from_warehouses_to_warehouses"},
                  {"sourceId", "wh-main"},
                  {"destinationId", "wh-bar"},
                  {"createdAt", day.toStdString()},
                  {"transferDate", nullptr},
                  {"requestTransactionId", nullptr},
                  {"lostReportId", nullptr}};
        t["lines"] = Json::array({Json{{"ingredientId", "ing-milk"}, {"measureUnitCode", "l"}, {"ratio", 1},
                                       {"requestQuantity", 2.5}, {"actualQuantity", 2.5}, {"unitCost", 1500}}});
        list.push_back(t);
    }
    return list;
}

TEST(InOutScreenParts, CalendarDaysPickedRangesAndPartyEntries) {
    const S& en = S::load(QStringLiteral("en_US"));
    const DateTime now = DateTime::local(2024, 3, 13, 10, 30);
    // No range, or half of one: the last 7 days; a whole range: its own days.
    EXPECT_EQ(inOutPickerDays(std::nullopt, std::nullopt, now), (QStringList{"2024-03-06", "2024-03-13"}));
    EXPECT_EQ(inOutPickerDays(DateTime::local(2024, 3, 1), std::nullopt, now), (QStringList{"2024-03-06", "2024-03-13"}));
    EXPECT_EQ(inOutPickerDays(DateTime::local(2024, 2, 12, 10, 30), now, now), (QStringList{"2024-02-12", "2024-03-13"}));

    struct Case {
        QStringList days;
        std::optional<std::pair<DateTime, DateTime>> range;
    };
    const Case cases[] = {
        {{"2024-03-05", "2024-03-12"}, std::pair{DateTime::local(2024, 3, 5), DateTime::local(2024, 3, 12, 23, 59, 59, 999)}},
        {{"2024-03-05", "2024-03-05"}, std::pair{DateTime::local(2024, 3, 5), DateTime::local(2024, 3, 5, 23, 59, 59, 999)}},
        {{"2024-03-05"}, std::nullopt},
        {{"2024-03-12", "2024-03-05"}, std::nullopt},
        {{"2024-03-05", "soon"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(inOutPickedRange(c.days), c.range) << c.days.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(inOutRangeText(DateTime::local(2024, 3, 5), DateTime::local(2024, 3, 12, 23, 59, 59, 999)),
              QStringLiteral("03/05/2024 - 03/12/2024"));
    EXPECT_EQ(inOutFirstPickableDay(), QDate(2020, 1, 1));

    VendorModel named{.id = QStringLiteral("v-1"), .name = QStringLiteral("Dairy")};
    VendorModel nameless{.id = QStringLiteral("v-2")};
    WarehouseModel blank{.id = QStringLiteral("w-1"), .name = QString()};
    const auto entries = inOutPartyEntries({named, nameless}, {blank}, en);
    const std::vector<InOutPartyEntry> expected{{QString(), QStringLiteral("All")},
                                                {QStringLiteral("v-1"), QStringLiteral("Dairy")},
                                                {QStringLiteral("v-2"), QStringLiteral("Unknown")},
                                                {QStringLiteral("w-1"), QStringLiteral("Unknown")}};
    EXPECT_EQ(entries, expected);
    // The kinds a filter offers: the eleven with a wire text, in order.
    const QVariantList kinds = inOutTypeOptions(en);
    ASSERT_EQ(kinds.size(), 11);
    EXPECT_EQ(kinds.front().toMap().value(QStringLiteral("value")).toString(), QStringLiteral("import_from_vendors_to_warehouses"));
    EXPECT_EQ(kinds.back().toMap().value(QStringLiteral("value")).toString(), QStringLiteral("transfer_from_lost_to_destruction"));
}

class InvTransactionScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        clock->driveWaits();
        repository = std::make_shared<InvInOutRepositoryImpl>(*client);
        InvTransactionViewModel::setHolderSource([this] {
            bloc = std::make_shared<InvInOutBloc>(repository);
            return bloc;
        });
        section = std::make_shared<InventoryCubit>(nullptr, nullptr);
        VendorModel dairy{.id = QStringLiteral("vendor-dairy"), .name = QStringLiteral("Fresh Farm Dairy")};
        VendorModel nameless{.id = QStringLiteral("vendor-nameless")};
        WarehouseModel main{.id = QStringLiteral("wh-main"), .name = QStringLiteral("Main kitchen")};
        WarehouseModel bar{.id = QStringLiteral("wh-bar"), .name = QStringLiteral("Bar")};
        section->emitState(section->state().copyWith(
            {.warehouses = std::vector<WarehouseModel>{main, bar}, .vendors = std::vector<VendorModel>{dairy, nameless}}));
        InvTransactionViewModel::setInventorySource([this] { return section; });
        navigator = std::make_unique<InventoryNavigator>([] { return false; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/dashboard"));
    }
    void TearDown() override {
        closeScreenHost();
        if (bloc) test::waitUntil([this] { return bloc->runningHandlers() == 0; });
        InvTransactionViewModel::setHolderSource({});
        InvTransactionViewModel::setInventorySource({});
        navigator.reset();
        section->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const char* language = "en_US") {
        S::load(QString::fromLatin1(language));
        openScreenHost(false);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/in_out/InvTransactionScreen.qml"),
                                test::kDesktopCanvas.size))
            << ui->errors().toStdString();
        settle();
    }
    // The loads answered and the page drawn.
    void settle() {
        ASSERT_TRUE(ui->waitFor([&] { return bloc && vm() && bloc->runningHandlers() == 0 && bloc->state().status != InvInOutStatus::initial; }, 10000));
        ASSERT_TRUE(ui->waitForFrame());
    }
    InvTransactionViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("invTransactionScreen"));
        return screen ? qobject_cast<InvTransactionViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const QString& name) { return tapItem(ui->findVisible(name)); }
    QString text(const QString& name) {
        QQuickItem* i = ui->findVisible(name);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    static QQuickItem* inside(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name && child->isVisible()) return child;
            if (QQuickItem* found = inside(child, name)) return found;
        }
        return nullptr;
    }
    QString cardText(int number, const char* name) {
        QQuickItem* card = ui->findVisible(QStringLiteral("inOutCard_%1").arg(number));
        QQuickItem* t = card ? inside(card, QString::fromLatin1(name)) : nullptr;
        return t ? t->property("text").toString() : QStringLiteral("<none>");
    }
    // The variables of the history reads, oldest first.
    std::vector<Json> historyReads() {
        std::vector<Json> out;
        for (const auto& r : service->requests()) {
            const Json body = Json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == "GetTransactions") out.push_back(body["variables"]);
        }
        return out;
    }
    // Picks entry `index` of a drop-down of the filter bar.
    bool pick(const char* dropdown, int index) {
        const QString field = QString::fromLatin1(dropdown) + QStringLiteral("Field");
        if (!tap(field)) return false;
        const QString entry = field + QStringLiteral("_%1").arg(index);
        if (!ui->waitFor([&] { return ui->findVisible(entry) != nullptr; })) return false;
        QTest::qWait(150);  // the menu's opening
        return tap(entry);
    }
    void typeInto(const char* field, const QString& typed) {
        QQuickItem* input = ui->findVisible(QString::fromLatin1(field) + QStringLiteral("Input"));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        ui->type(typed);
    }
    void failNextRead() {
        service->fault({{"operationName", "GetTransactions"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
    }

    test::ScopedFakeClock clock{DateTime::local(2026, 3, 13, 10, 30)};
    std::shared_ptr<InvInOutRepository> repository;
    std::shared_ptr<InvInOutBloc> bloc;
    std::shared_ptr<InventoryCubit> section;
    std::unique_ptr<InventoryNavigator> navigator;
};

TEST_F(InvTransactionScreenTest, OpensOnTheLastThirtyDaysWithTheDemoMovementsAsCards) {
    open();
    EXPECT_EQ(text(QStringLiteral("inOutRangeText")), QStringLiteral("02/11/2026 - 03/13/2026"));
    const auto reads = historyReads();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0]["start"], 0);
    EXPECT_EQ(reads[0]["limit"], 10);
    EXPECT_EQ(reads[0]["sort"], "createdAt:desc");
    EXPECT_EQ(reads[0]["dateRange"], Json::array({"2026-02-11T10:30:00.000", "2026-03-13T10:30:00.000"}));
    EXPECT_FALSE(reads[0].contains("fromId"));
    // Newest first: the lost goods, the order's two lines, the transfer, the import.
    ASSERT_EQ(vm()->cards().size(), 5);
    EXPECT_EQ(cardText(1, "transactionKindLabel"), QStringLiteral("Lost"));
    EXPECT_EQ(cardText(2, "transactionKindLabel"), QStringLiteral("Export"));
    EXPECT_EQ(cardText(2, "transactionCode"), QStringLiteral("OrderNo-1042"));
    EXPECT_EQ(cardText(2, "transactionQuantityValue"), QStringLiteral("500 g"));
    // Without a transfer date the card shows when the order line was made.
    EXPECT_EQ(cardText(2, "transactionDate"), QStringLiteral("03/06/2026, 10:00"));
    const auto kindOf = [&](int i) { return vm()->cards().at(i).toMap().value(QStringLiteral("kindLabel")).toString(); };
    EXPECT_EQ(kindOf(3), QStringLiteral("Warehouse"));
    EXPECT_EQ(kindOf(4), QStringLiteral("Import"));
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutLegend")), nullptr);
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutPager")), nullptr);
}

TEST_F(InvTransactionScreenTest, PagesNumberOnPageSizesGoBackToPageOneAndAFailedPageKeepsItsRows) {
    service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", Json::array()}, {"fixtureStockTransactions", inOutMovements(75)}});
    open();
    ASSERT_TRUE(tap(QStringLiteral("page_3")));
    settle();
    EXPECT_EQ(historyReads().back()["start"], 20);
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutCard_21")), nullptr);

    // 20 a page on page 3 starts at 40 and numbers from 41.
    QObject* sizes = ui->findVisible(QStringLiteral("pageSizeMenu"));
    ASSERT_NE(sizes, nullptr);
    QMetaObject::invokeMethod(sizes, "activated", Q_ARG(int, 1));
    settle();
    EXPECT_EQ(vm()->currentPage(), 1);
    ASSERT_TRUE(tap(QStringLiteral("page_3")));
    settle();
    EXPECT_EQ(historyReads().back()["start"], 40);
    EXPECT_EQ(historyReads().back()["limit"], 20);
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutCard_41")), nullptr);

    // 50 a page goes back to page 1 and shows the pager busy meanwhile.
    service->fault({{"operationName", "GetTransactions"}, {"kind", "delay"}, {"delayMs", 400}, {"times", 1}});
    QMetaObject::invokeMethod(sizes, "activated", Q_ARG(int, 2));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->loading(); }));
    EXPECT_TRUE(ui->findVisible(QStringLiteral("inOutPager"))->property("loading").toBool());
    settle();
    EXPECT_EQ(historyReads().back()["start"], 0);
    EXPECT_EQ(historyReads().back()["limit"], 50);
    EXPECT_EQ(vm()->currentPage(), 1);

    // Page 2 fails: page 1's cards stay, numbered from 1, with no message.
    failNextRead();
    ASSERT_TRUE(tap(QStringLiteral("page_2")));
    settle();
    EXPECT_EQ(bloc->state().status, InvInOutStatus::failure);
    EXPECT_EQ(vm()->content(), QStringLiteral("list"));
    EXPECT_EQ(vm()->currentPage(), 1);
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutCard_1")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("inOutError")), nullptr);
}

TEST_F(InvTransactionScreenTest, AFailedFirstLoadShowsTheErrorViewAndReTryLoadsAgain) {
    failNextRead();
    open();
    ASSERT_EQ(vm()->content(), QStringLiteral("error"));
    QQuickItem* error = ui->findVisible(QStringLiteral("inOutError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("inOutPager")), nullptr);
    EXPECT_FALSE(ui->screenshot(QStringLiteral("inv_transaction_error_desktop_en_US")).isEmpty());
    ASSERT_TRUE(tap(QStringLiteral("inOutRetry")));
    settle();
    EXPECT_EQ(vm()->content(), QStringLiteral("list"));
    EXPECT_EQ(historyReads().size(), 2u);
}

TEST_F(InvTransactionScreenTest, TheCodeSearchWaitsForAPauseAndSendsTheTrimmedCode) {
    open();
    const std::size_t before = historyReads().size();
    typeInto("inOutCodeSearch", QStringLiteral("  TR0"));
    clock->advanceMs(200);
    typeInto("inOutCodeSearch", QStringLiteral("001  "));
    clock->advanceMs(299);
    EXPECT_EQ(historyReads().size(), before);  // every keystroke restarts the wait
    clock->advanceMs(1);
    settle();
    ASSERT_EQ(historyReads().size(), before + 1);
    EXPECT_EQ(historyReads().back()["transactionCode"], "TR0001");
    EXPECT_EQ(historyReads().back()["start"], 0);
    EXPECT_EQ(vm()->cards().size(), 1);

    // The clear button removes the code once the pause is over.
    ASSERT_TRUE(tap(QStringLiteral("inOutCodeSearchClear")));
    clock->advanceMs(300);
    settle();
    EXPECT_FALSE(historyReads().back().contains("transactionCode"));
    EXPECT_EQ(vm()->cards().size(), 5);

    // Nothing matches: the empty view, without a pager.
    typeInto("inOutCodeSearch", QStringLiteral("X"));
    clock->advanceMs(300);
    settle();
    EXPECT_EQ(vm()->content(), QStringLiteral("empty"));
    EXPECT_NE(ui->findVisible(QStringLiteral("inOutEmpty")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("inOutPager")), nullptr);
}

TEST_F(InvTransactionScreenTest, AllSourcesClearOnlyTheSourceAndNamelessPartiesReadUnknown) {
    open();
    const QStringList parties = vm()->partyEntries();
    EXPECT_EQ(parties, (QStringList{"All", "Fresh Farm Dairy", "Unknown", "Main kitchen", "Bar"}));
    ASSERT_TRUE(pick("inOutType", 6));  // distribution between warehouses
    settle();
    EXPECT_EQ(historyReads().back()["transactionType"], "transfer_from_warehouses_to_warehouses");
    ASSERT_TRUE(pick("inOutSource", 3));
    settle();
    EXPECT_EQ(historyReads().back()["fromId"], "wh-main");
    EXPECT_EQ(historyReads().back()["transactionType"], "transfer_from_warehouses_to_warehouses");
    EXPECT_EQ(text(QStringLiteral("inOutSourceFieldText")), QStringLiteral("Main kitchen"));
    ASSERT_TRUE(pick("inOutSource", 0));
    settle();
    EXPECT_FALSE(historyReads().back().contains("fromId"));
    EXPECT_EQ(historyReads().back()["transactionType"], "transfer_from_warehouses_to_warehouses");
    EXPECT_TRUE(historyReads().back().contains("dateRange"));
    EXPECT_EQ(text(QStringLiteral("inOutSourceFieldText")), QStringLiteral("All"));
}

TEST_F(InvTransactionScreenTest, TheRangeCalendarOffersTheFilterDaysAndIncludesTheLastDayPicked) {
    open();
    ASSERT_TRUE(tap(QStringLiteral("inOutRangeBox")));
    QObject* picker = ui->find(QStringLiteral("inOutRange"))->property("picker").value<QObject*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(ui->waitFor([&] { return picker->property("opened").toBool(); }));
    QObject* days = picker->property("model").value<QObject*>();
    EXPECT_EQ(days->property("rangeDates").toStringList(), (QStringList{"2026-02-11", "2026-03-13"}));
    bool selectable = false;
    QMetaObject::invokeMethod(days, "isSelectable", Q_RETURN_ARG(bool, selectable), Q_ARG(QDate, QDate(2019, 12, 31)));
    EXPECT_FALSE(selectable);
    QMetaObject::invokeMethod(days, "isSelectable", Q_RETURN_ARG(bool, selectable), Q_ARG(QDate, QDate(2026, 3, 14)));
    EXPECT_FALSE(selectable);
    QMetaObject::invokeMethod(days, "isSelectable", Q_RETURN_ARG(bool, selectable), Q_ARG(QDate, QDate(2020, 1, 1)));
    EXPECT_TRUE(selectable);
    EXPECT_FALSE(ui->screenshot(QStringLiteral("inv_transaction_calendar_desktop_en_US")).isEmpty());

    // Cancel changes nothing.
    const std::size_t before = historyReads().size();
    ASSERT_TRUE(tap(QStringLiteral("dateCancel")));
    ASSERT_TRUE(ui->waitFor([&] { return !picker->property("opened").toBool(); }));
    test::spin(20);
    EXPECT_EQ(historyReads().size(), before);
    EXPECT_EQ(text(QStringLiteral("inOutRangeText")), QStringLiteral("02/11/2026 - 03/13/2026"));

    // 5 to 6 March: the 6th counts whole.
    ASSERT_TRUE(tap(QStringLiteral("inOutRangeBox")));
    ASSERT_TRUE(ui->waitFor([&] { return picker->property("opened").toBool(); }));
    QMetaObject::invokeMethod(days, "select", Q_ARG(QString, QStringLiteral("2026-03-05")));
    QMetaObject::invokeMethod(days, "select", Q_ARG(QString, QStringLiteral("2026-03-06")));
    ASSERT_TRUE(ui->waitForFrame());
    ASSERT_TRUE(tap(QStringLiteral("dateConfirm")));
    settle();
    EXPECT_EQ(historyReads().back()["dateRange"], Json::array({"2026-03-05T00:00:00.000", "2026-03-06T23:59:59.999"}));
    EXPECT_EQ(text(QStringLiteral("inOutRangeText")), QStringLiteral("03/05/2026 - 03/06/2026"));
    EXPECT_EQ(vm()->cards().size(), 3);  // the transfer and the order's two lines
}

TEST_F(InvTransactionScreenTest, QuickActionsOpenTheirFormAndOnlyASavedOneReloads) {
    open();
    struct Case {
        const char* button;
        TransactionTypeEnum type;
        QVariant result;
        bool reloads;
    };
    const Case cases[] = {
        {"inOutCreateImport", TransactionTypeEnum::importFromVendorsToWarehouses, QVariant(), false},
        {"inOutCreateReturn", TransactionTypeEnum::transferFromWarehousesToVendors, QVariant(false), false},
        {"inOutCreateImport", TransactionTypeEnum::importFromVendorsToWarehouses, QVariant(true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::size_t before = historyReads().size();
        ASSERT_TRUE(tap(QString::fromLatin1(c.button)));
        ASSERT_EQ(navigator->currentName(), QStringLiteral("/inbound/modify"));
        const auto* args = routeArg<RequestInboundModifyArgs>(*navigator->topArguments());
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->detail, nullptr);
        EXPECT_EQ(args->type, c.type);
        navigator->pop(c.result);
        settle();
        EXPECT_EQ(historyReads().size(), before + (c.reloads ? 1 : 0));
        if (c.reloads) {
            EXPECT_EQ(historyReads().back()["start"], 0);
        }
    }
}

TEST_F(InvTransactionScreenTest, PicturesInThreeLanguages) {
    for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
        SCOPED_TRACE(language);
        open(language);
        ASSERT_TRUE(pick("inOutSource", 3));
        settle();
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inv_transaction_desktop_%1").arg(QString::fromLatin1(language))).isEmpty());
    }
}

}  // namespace
}  // namespace pos::inventory
