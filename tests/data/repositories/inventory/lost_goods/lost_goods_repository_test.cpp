// The lost-goods repository against the demo inventory service: the page's variables (filters
// only when given, an empty search sent empty), the rows as read (a deleted warehouse, a unit
// name), the end flag, a failed page kept apart from an empty one, a booking's request with its
// defaults and the stock it moves, refusals, and the transaction booked for a report.
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"

#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace pos::inventory {
namespace {

using LostJson = nlohmann::json;
using LostOJson = nlohmann::ordered_json;
using test::await;

// Whether a booking was answered as booked.
bool booked(QCoro::Task<gql::CallOutcome<bool>> booking) { return await(std::move(booking)).value.value_or(false); }

std::vector<QString> lostIds(const LostReportListResult& page) {
    std::vector<QString> ids;
    for (const auto& r : page.lostReports) ids.push_back(r.id.value_or(QString()));
    return ids;
}

LostJson lostRow(int n) {
    return {{"id", "lost-x" + std::to_string(n)},
            {"ingredientId", "ing-milk"},
            {"warehouseId", "wh-main"},
            {"qtyLost", 1},
            {"createdByName", "Lan"},
            {"measureUnitCode", "l"},
            {"ratio", 1},
            {"createdAt", "2026-01-01T00:00:00.000Z"},
            {"warehouse", nullptr},
            {"ingredient", nullptr},
            {"unit", nullptr},
            {"__typename", "LostReport"}};
}

class LostGoodsRepositoryTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_unique<LostGoodsRepositoryImpl>(*client);
    }
    void answerOnce(const char* operation, const LostJson& body) {
        service->fault({{"operationName", operation}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        const auto stock = service->state(QStringLiteral("tenant-demo"))["stock"];
        return stock[warehouse][ingredient]["qty"].get<double>();
    }

    std::unique_ptr<LostGoodsRepositoryImpl> repository;
};

TEST_F(LostGoodsRepositoryTest, FiltersAreSentOnlyWhenGivenAndTheRowsComeNewestFirst) {
    struct Case {
        const char* what;
        LostReportsQuery query;
        LostOJson sent;  // the variables beside start, limit and sort
        std::vector<QString> ids;
    };
    const Case cases[] = {
        {"nothing", {}, LostOJson::object(), {"lost-1", "lost-2"}},
        // An emptied search goes as an empty filter.
        {"empty search", {.filter = QString()}, {{"filter", ""}}, {"lost-1", "lost-2"}},
        {"name", {.filter = QStringLiteral("coffee")}, {{"filter", "coffee"}}, {"lost-2"}},
        {"warehouse", {.warehouseId = QStringLiteral("wh-main")}, {{"warehouseId", "wh-main"}}, {"lost-1"}},
        {"both", {.filter = QStringLiteral("sugar"), .warehouseId = QStringLiteral("wh-old")},
         {{"filter", "sugar"}, {"warehouseId", "wh-old"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = await(repository->getLostReports(c.query));
        LostOJson expected = {{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(lastBody()["variables"], expected);
        EXPECT_EQ(lastBody()["operationName"], "GetLostReports");
        ASSERT_FALSE(page.failed());
        ASSERT_TRUE(page.value);
        EXPECT_EQ(lostIds(*page.value), c.ids);
        EXPECT_EQ(page.value->total, qint64(c.ids.size()));
        EXPECT_TRUE(page.value->hasReachMax);
    }

    // The rows as read: the warehouse's name and deletion, the ingredient, the unit's name; no status.
    const auto all = await(repository->getLostReports({}));
    ASSERT_TRUE(all.value && all.value->lostReports.size() == 2u);
    const auto& sugar = all.value->lostReports[0];
    EXPECT_EQ(sugar.qtyLost, 1.0);
    EXPECT_EQ(sugar.ratio, 0.2);  // a fifth of a 5 kg box makes a kilogram
    EXPECT_EQ(sugar.measureUnitCode, QStringLiteral("box"));
    EXPECT_EQ(sugar.createdByName, QStringLiteral("Lan Nguyễn"));
    EXPECT_TRUE(sugar.createdAt.has_value());
    EXPECT_FALSE(sugar.status.has_value());
    ASSERT_TRUE(sugar.ingredient && sugar.unit && sugar.warehouse);
    EXPECT_EQ(sugar.ingredient->name, QStringLiteral("Sugar"));
    EXPECT_EQ(sugar.unit->name, QStringLiteral("Box"));
    EXPECT_EQ(sugar.warehouse->name, QStringLiteral("Main kitchen"));
    EXPECT_TRUE(LostReportModelExt::hasActiveWarehouse(sugar));
    const auto& coffee = all.value->lostReports[1];
    ASSERT_TRUE(coffee.warehouse);
    EXPECT_TRUE(coffee.warehouse->deletedAt.has_value());
    EXPECT_FALSE(LostReportModelExt::hasActiveWarehouse(coffee));
    // A report without a warehouse record counts as active.
    EXPECT_TRUE(LostReportModelExt::hasActiveWarehouse(LostReportModel{}));
}

TEST_F(LostGoodsRepositoryTest, APageEndsWhenStartAndRowsReachTheTotalOrNoRowCame) {
    struct Case {
        const char* what;
        qint64 start;
        int rows;
        qint64 total;
        bool end;
    };
    const Case cases[] = {
        {"0 + 10 of 25", 0, 10, 25, false},
        {"20 + 5 of 25", 20, 5, 25, true},
        {"no row of 25", 30, 0, 25, true},
        {"10 + 10 of 20", 10, 10, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LostJson rows = LostJson::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(lostRow(i));
        answerOnce("GetLostReports",
                   {{"data", {{"getLostReports", {{"data", rows}, {"total", c.total}, {"__typename", "LostReportPage"}}},
                              {"__typename", "Query"}}}});
        const auto page = await(repository->getLostReports({.start = c.start}));
        EXPECT_EQ(lastBody()["variables"]["start"], c.start);
        ASSERT_TRUE(page.value);
        EXPECT_EQ(page.value->lostReports.size(), std::size_t(c.rows));
        EXPECT_EQ(page.value->total, c.total);
        EXPECT_EQ(page.value->hasReachMax, c.end);
    }
}

TEST_F(LostGoodsRepositoryTest, AFailedPageCarriesItsFailureAndNoPage) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    };
    const Case cases[] = {
        {"a GraphQL error", [this] { failOnce("GetLostReports"); }, "Boom"},
        {"no data", [this] { answerOnce("GetLostReports", {{"data", nullptr}}); }, "No data available"},
        {"a row that does not read",
         [this] {
             auto row = lostRow(1);
             row["qtyLost"] = "a lot";
             answerOnce("GetLostReports",
                        {{"data", {{"getLostReports", {{"data", {row}}, {"total", 1}, {"__typename", "LostReportPage"}}},
                                   {"__typename", "Query"}}}});
         },
         "qtyLost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto page = await(repository->getLostReports({.start = 10}));
        EXPECT_TRUE(page.failed());
        EXPECT_FALSE(page.value.has_value());
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.all().toStdString();
    }
}

TEST_F(LostGoodsRepositoryTest, ABookingSendsItsRequestInOrderAndMovesTheStock) {
    ASSERT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 8);
    // Half a box of 5 kg.
    ASSERT_TRUE(booked(repository->createLostReport({.ingredientId = QStringLiteral("ing-sugar"),
                                                    .warehouseId = QStringLiteral("wh-main"),
                                                    .qtyLost = 0.5,
                                                    .measureUnitCode = QStringLiteral("box"),
                                                    .ratio = 0.2,
                                                    .status = QStringLiteral("lost")})));
    const auto request = lastBody()["variables"]["request"];
    EXPECT_EQ(keysOf(request),
              (std::vector<std::string>{"ingredientId", "warehouseId", "qtyLost", "status", "measureUnitCode", "ratio"}));
    EXPECT_EQ(request["qtyLost"], 0.5);
    EXPECT_EQ(request["ratio"], 0.2);
    EXPECT_EQ(request["status"], "lost");
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 5.5);

    // Without status and ratio: "lost" and 1.
    ASSERT_TRUE(booked(repository->createLostReport({.ingredientId = QStringLiteral("ing-milk"),
                                                    .warehouseId = QStringLiteral("wh-bar"),
                                                    .qtyLost = 2,
                                                    .measureUnitCode = QStringLiteral("l")})));
    EXPECT_EQ(lastBody()["variables"]["request"]["status"], "lost");
    EXPECT_EQ(lastBody()["variables"]["request"]["ratio"], 1);
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 4);

    // A make-up puts it back.
    ASSERT_TRUE(booked(repository->createLostReport({.ingredientId = QStringLiteral("ing-milk"),
                                                    .warehouseId = QStringLiteral("wh-bar"),
                                                    .qtyLost = 1.5,
                                                    .measureUnitCode = QStringLiteral("l"),
                                                    .ratio = 1,
                                                    .status = QStringLiteral("make_up")})));
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 5.5);

    // Nothing given: every field's default goes.
    {
        test::LogCapture log;
        EXPECT_FALSE(booked(repository->createLostReport({})));
        EXPECT_EQ(lastBody()["variables"]["request"],
                  (LostOJson{{"ingredientId", ""},
                             {"warehouseId", ""},
                             {"qtyLost", 0},
                             {"status", "lost"},
                             {"measureUnitCode", ""},
                             {"ratio", 1}}));
        EXPECT_TRUE(log.contains(QStringLiteral("Create lost report failed: "))) << log.all().toStdString();
    }
}

TEST_F(LostGoodsRepositoryTest, ABookingIsTrueOnlyWhenTheBackEndAnsweredTrue) {
    const auto milk = [](double qty, const char* status = "lost") {
        return LostReportModel{.ingredientId = QStringLiteral("ing-milk"),
                               .warehouseId = QStringLiteral("wh-main"),
                               .qtyLost = qty,
                               .measureUnitCode = QStringLiteral("l"),
                               .ratio = 1,
                               .status = QString::fromLatin1(status)};
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        LostReportModel report;
        const char* logged;  // nullptr: nothing expected
        bool unknown;        // the answer does not tell whether it was booked
    };
    const Case cases[] = {
        {"false",
         [this] { answerOnce("CreateLostReport", {{"data", {{"createLostReport", false}, {"__typename", "Mutation"}}}}); },
         milk(1), nullptr, false},
        // An answer that does not read as the operation's may stand for a booking that was made.
        {"false without its __typename", [this] { answerOnce("CreateLostReport", {{"data", {{"createLostReport", false}}}}); },
         milk(1), "Create lost report failed: ", true},
        {"no data", [this] { answerOnce("CreateLostReport", {{"data", nullptr}}); }, milk(1), "Create lost report failed: ", true},
        {"an error", [this] { failOnce("CreateLostReport"); }, milk(1), "Create lost report failed: GraphQL error: Boom", false},
        // More than the warehouse holds: the demo refuses.
        {"beyond the stock", [] {}, milk(1000), "holds 24", false},
        // A make-up beyond what is still lost.
        {"make-up beyond the loss", [] {}, milk(1, "make_up"), "Create lost report failed: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto outcome = await(repository->createLostReport(c.report));
        EXPECT_FALSE(outcome.value.value_or(false));
        EXPECT_EQ(outcome.outcomeUnknown, c.unknown);
        if (c.logged) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.all().toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 24);
}

TEST_F(LostGoodsRepositoryTest, TheTransactionOfAReportIsTheFirstBookedOrNone) {
    const auto fixture = await(repository->getLostReportById(QStringLiteral("lost-1")));
    ASSERT_TRUE(fixture.has_value());
    EXPECT_EQ(lastBody()["variables"], (LostOJson{{"id", "lost-1"}}));
    EXPECT_EQ(fixture->code, QStringLiteral("LOST0001"));
    EXPECT_EQ(fixture->transactionType, QStringLiteral("transfer_from_warehouses_to_lost"));
    EXPECT_TRUE(fixture->createdAt.has_value());
    ASSERT_EQ(fixture->ingredients.size(), 1u);
    EXPECT_EQ(fixture->ingredients[0].requestQuantity, 1.0);
    EXPECT_EQ(fixture->ingredients[0].ingredientName, QStringLiteral("Sugar"));
    EXPECT_FALSE(fixture->sourceId.has_value());  // not selected

    // A new booking has its own transaction.
    ASSERT_TRUE(booked(repository->createLostReport({.ingredientId = QStringLiteral("ing-coffee"),
                                                    .warehouseId = QStringLiteral("wh-main"),
                                                    .qtyLost = 2.5,
                                                    .measureUnitCode = QStringLiteral("kg"),
                                                    .ratio = 1})));
    const auto page = await(repository->getLostReports({}));
    ASSERT_TRUE(page.value && !page.value->lostReports.empty());
    const auto created = page.value->lostReports[0];
    EXPECT_EQ(created.ingredient->name, QStringLiteral("Coffee beans"));
    const auto booked = await(repository->getLostReportById(created.id.value_or(QString())));
    ASSERT_TRUE(booked.has_value());
    ASSERT_EQ(booked->ingredients.size(), 1u);
    EXPECT_EQ(booked->ingredients[0].requestQuantity, 2.5);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* id;
    };
    const Case cases[] = {
        {"an id without transaction", [] {}, "lost-none"},
        {"an empty list", [this] { answerOnce("GetTransactionByLostId", {{"data", {{"getTransactionByLostId", LostJson::array()}}}}); },
         "lost-1"},
        {"no data", [this] { answerOnce("GetTransactionByLostId", {{"data", nullptr}}); }, "lost-1"},
        {"an error", [this] { failOnce("GetTransactionByLostId"); }, "lost-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_FALSE(await(repository->getLostReportById(QString::fromLatin1(c.id))).has_value());
    }
    // A transaction without lines; the record reads a null line list as empty too.
    answerOnce("GetTransactionByLostId",
               {{"data",
                 {{"getTransactionByLostId",
                   {{{"id", "st-1"}, {"code", "LOST0009"}, {"createdAt", nullptr}, {"transactionType", "transfer_from_warehouses_to_lost"},
                     {"ingredients", LostJson::array()}, {"__typename", "StockTransaction"}}}},
                  {"__typename", "Query"}}}});
    const auto noLines = await(repository->getLostReportById(QStringLiteral("lost-1")));
    ASSERT_TRUE(noLines.has_value());
    EXPECT_TRUE(noLines->ingredients.empty());
    EXPECT_TRUE(TransactionModel::fromJson(LostJson{{"ingredients", nullptr}}).ingredients.empty());
}

}  // namespace
}  // namespace pos::inventory
