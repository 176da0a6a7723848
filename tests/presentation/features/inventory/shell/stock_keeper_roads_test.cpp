// The roads a stock keeper walks through the inventory section, against the demo inventory
// service as the README starts it (its shipped fixtures, nothing seeded): an ingredient created
// with a recipe unit, a stock request made, approved and confirmed and seen at once in the
// history, the report and the dashboard, lost goods booked and balanced, an audit counted and
// balanced. Each road goes through the holders the screens use; the figures they show (unit
// prices, stock in every unit, history lines, report and dashboard figures) are held against
// what the service's own ledger and stock hold. The terminal and the service run in one zone,
// New York's here, which is not the shop's: local times must mean the same on both sides.
#include "common/core/date_time.h"
#include "common/core/json_library.h"
#include "common/utils/scoped_env.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/audit/audit_row.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"
#include "presentation/features/inventory/in_out/in_out_screen_parts.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_card.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"
#include "support/async_test.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using RoadJson = nlohmann::json;
using test::await;

QString roadText(const char* text) { return QString::fromUtf8(text); }

// What a holder's callback answered: once, with nothing or a text.
struct RoadAnswer {
    int calls = 0;
    std::optional<QString> error;
    std::function<void(const std::optional<QString>&)> callback() {
        return [this](const std::optional<QString>& e) {
            ++calls;
            error = e;
        };
    }
};

class StockKeeperRoads : public test::DemoInventoryWire {
protected:
    static void SetUpTestSuite() { zone = std::make_unique<test::ScopedLocalZone>("America/New_York"); }
    static void TearDownTestSuite() {
        DemoInventoryWire::TearDownTestSuite();  // the service started in this zone ends with it
        zone.reset();
    }
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(service->fixture().isEmpty()) << "the shipped fixtures";
        shared = client;
        section = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                   std::make_shared<IngredientRepositoryImpl>(shared));
        reports = std::make_shared<InvReportRepositoryImpl>(*client);
        requests = std::make_shared<RequestInboundRepositoryImpl>(*client);
    }
    void TearDown() override {
        for (const auto& closeOne : closers) closeOne();
        if (section) section->close();
    }
    template <class H>
    std::shared_ptr<H> held(std::shared_ptr<H> holder) {
        closers.push_back([holder] { holder->close(); });
        return holder;
    }
    template <class B>
    static void settle(const B& bloc) {
        ASSERT_TRUE(test::waitUntil([&] { return bloc->runningHandlers() == 0; }, 10000));
    }

    RoadJson demo() { return service->state(QStringLiteral("tenant-demo")); }
    double stockOf(const char* warehouse, const char* ingredient) { return demo()["stock"][warehouse][ingredient]["qty"].get<double>(); }
    // The ledger's transactions of a stock request or a lost-goods report, or of an audit's balance.
    std::vector<RoadJson> ledgerOf(const char* key, const std::string& id) {
        std::vector<RoadJson> out;
        const RoadJson state = demo();
        for (const auto& t : state["stockTransactions"])
            if (t.value(key, RoadJson()).is_string() && t[key] == id) out.push_back(t);
        return out;
    }

    // Today, as the history's date picker gives it.
    static std::pair<DateTime, DateTime> today() {
        const QString day = QDate::currentDate().toString(Qt::ISODate);
        return *inOutPickedRange({day, day});
    }
    // The history lines of today, as the desktop history shows them.
    std::vector<InOutTransactionItemModel> historyOfToday(std::optional<QString> ingredientName = std::nullopt) {
        auto bloc = held(std::make_shared<InvInOutBloc>(std::make_shared<InvInOutRepositoryImpl>(*client)));
        const auto [from, to] = today();
        bloc->add(GetTransactionsEvent{1, 100, InvInOutFilter{.ingredientName = ingredientName, .fromDate = from, .toDate = to}});
        settle(bloc);
        EXPECT_EQ(bloc->state().status, InvInOutStatus::success);
        return bloc->state().transactions;
    }
    // The ingredient stock report of today in one warehouse, as the report screen reads it (its
    // picked range in UTC).
    std::optional<IngredientStockModel> reportOfToday(const char* warehouse, const char* ingredient) {
        auto cubit = held(std::make_shared<IngredientStockCubit>(reports));
        await(cubit->loadInitialData());
        await(cubit->filterByWarehouse(QString::fromLatin1(warehouse)));
        await(cubit->filterByIngredient(QString::fromLatin1(ingredient)));
        const auto [from, to] = today();
        await(cubit->filterByDateRange({from.toUtc().toIso(), to.toUtc().toIso()}));
        for (const auto& line : cubit->state().ingredientStocks)
            if (line.ingredientId == QString::fromLatin1(ingredient)) return line;
        return std::nullopt;
    }
    // The dashboard after its start, comparison included.
    InventoryDashboardState dashboard() {
        auto cubit = held(std::make_shared<InventoryDashboardCubit>(std::make_shared<IngredientRepositoryImpl>(shared), reports, requests));
        await(cubit->loadData());
        EXPECT_TRUE(test::waitUntil([&] { return !cubit->state().isComparativeLoading && !cubit->state().isTopIngredientsLoading; }, 15000));
        return cubit->state();
    }
    // What the warehouses hold now, worth as the service counts: each row in purchase units (its
    // quantity ÷ the ratio of its unit) at the cost of one.
    double worthOfStock() {
        const RoadJson state = demo();
        double worth = 0;
        for (const auto& w : state["warehouses"]) {
            if (!w["deletedAt"].is_null()) continue;
            const RoadJson rows = state["stock"].value(w["id"].get<std::string>(), RoadJson::object());
            for (const auto& [id, row] : rows.items()) {
                for (const auto& i : state["ingredients"]) {
                    if (i["id"] != id) continue;
                    double ratio = 1;
                    for (const auto& m : i["recipeMeasures"])
                        if (m["measureUnitCode"] == row["measureUnitCode"]) ratio = m["ratio"].get<double>();
                    worth += row["qty"].get<double>() / ratio * i["costPerUnit"].get<double>();
                }
            }
        }
        return worth;
    }
    static const InOutTransactionItemModel* lineOf(const std::vector<InOutTransactionItemModel>& lines, const char* type) {
        for (const auto& l : lines)
            if (l.transactionType == QString::fromLatin1(type)) return &l;
        return nullptr;
    }

    static inline std::unique_ptr<test::ScopedLocalZone> zone;
    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<InventoryCubit> section;
    std::shared_ptr<InvReportRepositoryImpl> reports;
    std::shared_ptr<RequestInboundRepositoryImpl> requests;
    std::vector<std::function<void()>> closers;
};

TEST_F(StockKeeperRoads, AnIngredientIsCreatedWithARecipeUnitAndPricedPerUnit) {
    // The section's lists: the units offered to the purchase-unit and measure sheets.
    await(section->init());
    ASSERT_FALSE(section->state().unitsError.has_value()) << section->state().unitsError->toStdString();
    QStringList codes;
    for (const auto& u : section->state().units) codes << u.code.value_or(QString());
    EXPECT_TRUE(codes.contains(QStringLiteral("kg")) && codes.contains(QStringLiteral("g")) && codes.contains(QStringLiteral("tbsp")))
        << codes.join(u',').toStdString();

    // 300 a kilogram, counted in recipes by the gram: a thousand grams make a kilogram.
    auto ingredients = held(std::make_shared<IngredientDetailCubit>(std::make_shared<IngredientRepositoryImpl>(shared)));
    ASSERT_EQ(await(ingredients->isDuplicateSku(QStringLiteral("CF-DL"))), std::optional<bool>(false));
    ASSERT_TRUE(await(ingredients->createIngredient(Input$CreateIngredientRequest(
        {.name = roadText("Cà phê Đà Lạt"),
         .purchaseMeasureCode = QStringLiteral("kg"),
         .costPerUnit = 300,
         .sku = QStringLiteral("CF-DL"),
         .recipeMeasures = {Input$RecipeMeasure({.measureUnitCode = QStringLiteral("kg"), .ratio = 1}),
                            Input$RecipeMeasure({.measureUnitCode = QStringLiteral("g"), .ratio = 1000})},
         .active = true}))));

    // Found by its name without its accents, as every search of the terminal finds it.
    await(section->getAllIngredientsPaginated(QStringLiteral("ca phe da lat"), 10, 0));
    ASSERT_EQ(section->state().ingredients.size(), 1u);
    const IngredientModel& made = section->state().ingredients.front();
    EXPECT_EQ(made.name, roadText("Cà phê Đà Lạt"));
    ASSERT_TRUE(made.recipeMeasures && made.recipeMeasures->size() == 2u);
    EXPECT_EQ((*made.recipeMeasures)[1].ratio, 1000.0);
    // Its card prices a gram at a thousandth of the kilogram.
    QStringList prices;
    for (const auto& chip : IngredientCard::of(made).value(QStringLiteral("chips")).toList())
        if (chip.toMap().value(QStringLiteral("kind")) == QStringLiteral("unitPrice")) prices << chip.toMap().value(QStringLiteral("text")).toString();
    // A price chip is never cut.
    EXPECT_EQ(prices, (QStringList{QStringLiteral("Kilogram: $300.00"), QStringLiteral("Gram: $0.30")}))
        << prices.join(QLatin1Char('|')).toStdString();
}

TEST_F(StockKeeperRoads, ARequestIsMadeApprovedAndConfirmedAndShowsAtOnceInTheHistoryTheReportAndTheDashboard) {
    // 2 kg of coffee beans asked for in grams from the roaster at 0.24 a gram; 1.5 kg arrive.
    auto edit = held(std::make_shared<RequestInboundEditBloc>(requests));
    edit->add(InitRequestInboundEvent{std::nullopt, TransactionTypeEnum::importFromVendorsToWarehouses});
    settle(edit);
    edit->add(UpdateSourceDestinationEvent{.sourceId = [] { return std::optional<QString>(QStringLiteral("vendor-roaster")); }});
    edit->add(UpdateSourceDestinationEvent{.destinationId = [] { return std::optional<QString>(QStringLiteral("wh-main")); }});
    settle(edit);
    edit->add(AddIngredientInboundEvent{QStringLiteral("ing-coffee")});
    settle(edit);
    ASSERT_EQ(edit->state().requestIngredients.size(), 1u);
    // The unit sheet's choice: the gram and its ratio from the catalogue; then the typed figures.
    TransactionItemModel line = edit->state().requestIngredients.front();
    for (const auto& i : edit->state().ingredients)
        if (i.id == QStringLiteral("ing-coffee"))
            for (const auto& m : *i.recipeMeasures)
                if (m.measureUnitCode == QStringLiteral("g")) line.ratio = m.ratio;
    ASSERT_EQ(line.ratio, 1000.0);
    line.measureUnitCode = QStringLiteral("g");
    line.requestQuantity = 2000;
    line.unitCost = 0.24;
    edit->add(UpdateIngredientInboundEvent{line});
    settle(edit);
    // The kitchen's 12.5 kg, seen in the line's unit.
    const IngredientStockMap joined = RequestInboundEditStateX::mapIngredients(edit->state());
    const IngredientTransactionModel* kitchen = joined.find(QStringLiteral("ing-coffee"));
    ASSERT_NE(kitchen, nullptr);
    EXPECT_DOUBLE_EQ(kitchen->inStockQty, 12500);
    RoadAnswer created;
    const RequestInboundEditState& form = edit->state();
    edit->add(SubmitRequestInboundEvent{DateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()), form.sourceId,
                                        form.destinationId, QStringLiteral("ROAD-1"), form.transactionType, created.callback()});
    settle(edit);
    ASSERT_EQ(created.calls, 1);
    ASSERT_EQ(created.error, std::nullopt);
    std::string id;
    const RoadJson stored = demo();
    for (const auto& r : stored["requestTransactions"])
        if (r["code"] == "ROAD-1") id = r["id"];
    ASSERT_FALSE(id.empty());

    // The detail: approved, then confirmed with what arrived.
    auto detail = held(std::make_shared<RequestInboundDetailBloc>(requests));
    detail->add(GetRequestInboundDetailEvent{QString::fromStdString(id)});
    settle(detail);
    RoadAnswer approved;
    detail->add(UpdateStatusRequestInboundEvent{approved.callback(), RequestTransactionStatusEnum::approved});
    settle(detail);
    ASSERT_EQ(approved.error, std::nullopt);
    ASSERT_EQ(detail->state().transactionDetail->status, RequestTransactionStatusEnum::approved);
    detail->add(UpdateIngredientActualQuantityEvent{QStringLiteral("ing-coffee"), 1500});
    settle(detail);
    RoadAnswer confirmed;
    detail->add(ConfirmQuantityEvent{confirmed.callback()});
    settle(detail);
    ASSERT_EQ(confirmed.error, std::nullopt);
    const RequestTransactionDetailModel& shown = *detail->state().transactionDetail;
    EXPECT_EQ(shown.status, RequestTransactionStatusEnum::confirmed);

    // The ledger booked 1500 g at 24 cents; the request totals on what arrived.
    const auto booked = ledgerOf("requestTransactionId", id);
    ASSERT_EQ(booked.size(), 1u);
    const RoadJson& bookedLine = booked[0]["lines"][0];
    EXPECT_EQ(bookedLine["actualQuantity"], 1500);
    EXPECT_EQ(bookedLine["measureUnitCode"], "g");
    const double bookedCents = bookedLine["unitCost"].get<double>() * bookedLine["actualQuantity"].get<double>();
    EXPECT_DOUBLE_EQ(bookedCents, 36000);
    EXPECT_EQ(shown.totalAmount, qint64(bookedCents));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 14);

    // At once in today's history, in the line's unit and at the ledger's figures.
    const auto lines = historyOfToday(QStringLiteral("coffee"));
    const InOutTransactionItemModel* imported = lineOf(lines, "import_from_vendors_to_warehouses");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->requestTransactionId, QString::fromStdString(id));
    EXPECT_EQ(imported->actualQuantity, 1500.0);
    EXPECT_EQ(imported->measureUnitCode, QStringLiteral("g"));
    EXPECT_EQ(imported->total, bookedCents);

    // The report of today: 1.5 kg (1500 g) in, the kitchen at 14 kg, worth the cost of it.
    const auto report = reportOfToday("wh-main", "ing-coffee");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->inStockImport->dump(), R"({"kg":"1.5","g":"1500"})");
    EXPECT_EQ(report->inStock->dump(), R"({"kg":"14","g":"14000"})");
    EXPECT_EQ(report->amountImport, 1.5 * 240 * 100);
    EXPECT_EQ(report->amountEnd, 14 * 240 * 100);

    // The dashboard of this month up to now: the coffee moved once, by 1.5 kg; the stock's
    // worth is what the warehouses hold.
    const InventoryDashboardState board = dashboard();
    ASSERT_FALSE(board.topIngredients.empty());
    EXPECT_EQ(board.topIngredients.front().ingredientId, QStringLiteral("ing-coffee"));
    EXPECT_EQ(board.topIngredients.front().transactionCount, 1);
    EXPECT_DOUBLE_EQ(board.topIngredients.front().totalQty, 1.5);
    EXPECT_NEAR(board.totalStockValue, worthOfStock(), 0.01);
}

TEST_F(StockKeeperRoads, LostGoodsAreBookedAndBalancedInTheUnitTheyWereCountedIn) {
    auto lost = held(std::make_shared<LostGoodsCubit>(std::make_shared<AuditDetailRepositoryImpl>(*client),
                                                      std::make_shared<InventoryRepositoryImpl>(shared),
                                                      std::make_shared<LostGoodsRepositoryImpl>(*client)));
    // One box of sugar lost in the kitchen, in the ratio of the box among its measures.
    const auto rows = await(lost->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    std::optional<double> boxRatio;
    for (const auto& row : rows)
        if (row.ingredientId == QStringLiteral("ing-sugar") && row.ingredient && row.ingredient->recipeMeasures)
            for (const auto& m : *row.ingredient->recipeMeasures)
                if (m.measureUnitCode == QStringLiteral("box")) boxRatio = m.ratio;
    ASSERT_EQ(boxRatio, 0.2) << "a fifth of a 5 kg box makes a kilogram";
    ASSERT_TRUE(await(lost->onCreateLostReport(QStringLiteral("ing-sugar"), QStringLiteral("box"), QStringLiteral("wh-main"), 1, *boxRatio)));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 3);

    await(lost->fetchLostReports({.page = 1}));
    ASSERT_FALSE(lost->state().lostReportsList.empty());
    const LostReportModel report = lost->state().lostReportsList.front();  // newest first
    EXPECT_EQ(report.qtyLost, 1.0);
    EXPECT_EQ(report.unit->name, QStringLiteral("Box"));
    // Balanced: the box found again, in the report's unit and ratio.
    const double ratio = await(lost->makeUpRatioOf(report));
    EXPECT_DOUBLE_EQ(ratio, 0.2);
    ASSERT_TRUE(await(lost->onCreateLostReport(QStringLiteral("ing-sugar"), *report.measureUnitCode, QStringLiteral("wh-main"),
                                               *report.qtyLost, ratio, QStringLiteral("make_up"))));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 8);
    const auto booking = await(lost->getLostTransactionById(*report.id));
    ASSERT_TRUE(booking.has_value());

    // Both in today's history, a box each at the box's price, and in the report.
    const auto lines = historyOfToday(QStringLiteral("sugar"));
    const InOutTransactionItemModel* out = lineOf(lines, "transfer_from_warehouses_to_lost");
    const InOutTransactionItemModel* back = lineOf(lines, "import_from_lost_to_warehouses");
    ASSERT_TRUE(out && back);
    for (const auto* l : {out, back}) {
        EXPECT_EQ(l->measureUnitCode, QStringLiteral("box"));
        EXPECT_EQ(l->actualQuantity, 1.0);
        EXPECT_EQ(l->total, 150 * 100.0) << "5 kg at 30";
    }
    EXPECT_EQ(ledgerOf("lostReportId", report.id->toStdString()).size(), 1u);
    const auto line = reportOfToday("wh-main", "ing-sugar");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->inStockLost->dump(), R"({"kg":5,"g":5000,"box":1})");
    EXPECT_EQ(line->inStockImport->dump(), R"({"kg":5,"g":5000,"box":1})");
    EXPECT_EQ(line->inStockEnd->dump(), R"({"kg":8,"g":8000,"box":1.6})");
}

TEST_F(StockKeeperRoads, AnAuditIsCountedListedAsBalanceableAndBalancedIntoTheStock) {
    // The bar's stock as the audit form reads it: 6 l of milk; 5.5 l counted.
    auto count = held(std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*client)));
    const auto rows = await(count->getIngredientQuantityByWarehouseId(QStringLiteral("wh-bar")));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].inStockQty, 6.0);
    InventoryAuditItemModel milk;
    milk.ingredientId = rows[0].ingredientId;
    milk.inStockQty = rows[0].inStockQty;
    milk.actualQty = 5.5;
    milk.differenceQty = 5.5 - *rows[0].inStockQty;
    milk.measureUnitCode = rows[0].measureUnitCode;
    ASSERT_TRUE(await(count->onCreateAudit({milk}, QStringLiteral("Bar evening count"), StatusAuditEnum::success, QStringLiteral("wh-bar"))));

    // The list offers to balance it: finished, its warehouse in use, every item active. (The
    // warehouses come from the section's holder.)
    await(section->getAllWarehouses());
    ASSERT_FALSE(section->state().warehouses.empty());
    auto list = held(std::make_shared<AuditCubit>(std::make_shared<AuditRepositoryImpl>(*client)));
    await(list->fetchAudit(1));
    ASSERT_FALSE(list->state().auditList.empty());
    const AuditModel audit = list->state().auditList.front();  // newest first
    EXPECT_EQ(audit.name, QStringLiteral("Bar evening count"));
    ASSERT_TRUE(audit.inventoryAuditItems.has_value());
    for (const auto& item : *audit.inventoryAuditItems) EXPECT_EQ(item.active, true);
    EXPECT_TRUE(auditCanBalance(audit, section->state().warehouses));
    // The fixtures' finished audit of the bar is balanceable too.
    for (const auto& a : list->state().auditList) {
        if (a.id == QStringLiteral("audit-2")) {
            EXPECT_TRUE(auditCanBalance(a, section->state().warehouses));
        }
    }

    ASSERT_TRUE(await(list->onBalanceAudit(*audit.id)));
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 5.5);
    const auto balanced = ledgerOf("auditId", audit.id->toStdString());
    ASSERT_EQ(balanced.size(), 1u);
    EXPECT_EQ(balanced[0]["transactionType"], "transfer_from_warehouses_to_balance");

    // Today's history and the bar's report show the half litre taken out by the count.
    const auto lines = historyOfToday(QStringLiteral("milk"));
    const InOutTransactionItemModel* out = lineOf(lines, "transfer_from_warehouses_to_balance");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->sourceId, QStringLiteral("wh-bar"));
    EXPECT_EQ(out->actualQuantity, 0.5);
    EXPECT_EQ(out->measureUnitCode, QStringLiteral("l"));
    const auto line = reportOfToday("wh-bar", "ing-milk");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->inStockExport->dump(), R"({"l":0.5,"ml":500})");
    EXPECT_EQ(line->inStockEnd->dump(), R"({"l":5.5,"ml":5500})");
    EXPECT_EQ(line->amountEnd, 5.5 * 15 * 100);
}

}  // namespace
}  // namespace pos::inventory
