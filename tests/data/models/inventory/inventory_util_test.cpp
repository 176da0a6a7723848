// The request code, the quantity text, the six-decimal rounding and the stock comparison.
#include "data/models/inventory/inventory_util.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace pos::inventory {
namespace {

TEST(InventoryUtilCode, PrefixInCapitalsAndTheDateOnTheTwelveHourClock) {
    struct Case {
        const char* what;
        QString prefix;
        DateTime date;
        const char* code;
    };
    const Case cases[] = {
        {"lower case with blanks, 14:05", QStringLiteral("  imp "), DateTime::local(2025, 3, 7, 14, 5), "IMP-202503070205"},
        {"00:30 is 12", QStringLiteral("tr"), DateTime::local(2025, 12, 31, 0, 30), "TR-202512311230"},
        {"12:59 stays 12", QStringLiteral("RT"), DateTime::local(2025, 1, 2, 12, 59), "RT-202501021259"},
        {"09:00", QStringLiteral("x"), DateTime::local(2025, 1, 2, 9, 0), "X-202501020900"},
        {"blank prefix", QStringLiteral("   "), DateTime::local(2025, 3, 7, 14, 5), "INV-202503070205"},
        {"empty prefix", QString(), DateTime::local(2025, 3, 7, 23, 5), "INV-202503071105"},
        // A UTC date is written in its own fields, not converted.
        {"UTC fields", QStringLiteral("imp"), DateTime::utcOf(2025, 3, 7, 13, 45), "IMP-202503070145"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InventoryUtil::generateTransactionCode(c.date, c.prefix), QString::fromLatin1(c.code));
    }
}

TEST(InventoryUtilQty, WholeNumbersPlainAndOthersTheShortestText) {
    struct Case {
        double qty;
        const char* text;
    };
    const Case cases[] = {
        {12.0, "12"},
        {5.0, "5"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {0.0, "0"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {0.125, "0.125"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100000000.0, "100000000"},  // not 1e+08
        {123456.789, "123456.789"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InventoryUtil::formatQty(c.qty), QString::fromLatin1(c.text));
    }
}

TEST(InventoryUtilQty, SixDecimalsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {
        {1.23456789, 1.234568},
        {2.0, 2.0},
        {1.0 / 3.0, 0.333333},
        {2.0 / 3.0, 0.666667},
        {0.1234567, 0.123457},
        {-0.1234567, -0.123457},
        {0.0078125, 0.007813},    // an exact tie (1/128) goes away from zero
        {-0.0078125, -0.007813},  // in both directions
        {0.0000004, 0.0},
        {0.0000005, 0.0},  // the stored value lies just below the half
        {0.0000015, 0.000002},
        {std::ldexp(1.0, 33) + 1.0 / 3.0, std::ldexp(1.0, 33) + 1.0 / 3.0},  // no finer step above 2^33
        {-34359738368.7, -34359738368.7},
        {1e18, 1e18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(InventoryUtil::transferQuantityFraction(c.in), c.out);
    }
    EXPECT_TRUE(std::isnan(InventoryUtil::transferQuantityFraction(std::numeric_limits<double>::quiet_NaN())));
}

TEST(InventoryUtilQty, StockCoversARequestAtTwoDecimals) {
    struct Case {
        std::optional<double> stock;
        std::optional<double> requested;
        bool covered;
    };
    const Case cases[] = {
        {5, 5, true},
        {5, 5.01, false},
        {1.004, 1.001, true},   // both 1.00
        {0.004, 0.001, false},  // both 0
        {1.005, 1.006, true},   // both 1.01
        {5, 0, false},
        {0, 0, false},
        {std::nullopt, 1, false},
        {1, std::nullopt, false},
        {5, -1, false},
        {-1, -2, false},
        {std::numeric_limits<double>::quiet_NaN(), 1, false},
        {3, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stock.value_or(-999) << " / " << c.requested.value_or(-999));
        EXPECT_EQ(InventoryUtil::compareStockQty(c.stock, c.requested), c.covered);
    }
}

}  // namespace
}  // namespace pos::inventory

namespace pos::inventory {
namespace {

using JoinJson = nlohmann::json;

IngredientModel joinIngredient(const char* id, std::optional<double> cost = std::nullopt, const char* purchase = "kg") {
    JoinJson j = {{"name", std::string("Ingredient ") + (id ? id : "-")}, {"active", true}};
    if (id) j["id"] = id;
    if (purchase) j["purchaseMeasureCode"] = purchase;
    if (cost) j["costPerUnit"] = *cost;
    return IngredientModel::fromJson(j);
}

IngredientQuantityItemModel joinStock(const char* id, std::optional<double> ratio, double inStock, double lost = 0,
                                      double defective = 0, double requested = 0) {
    JoinJson j = {{"inStockQty", inStock}, {"lostQty", lost}, {"defectiveQty", defective}, {"requestedQty", requested}};
    if (id) j["ingredientId"] = id;
    if (ratio) j["ratio"] = *ratio;
    return IngredientQuantityItemModel::fromJson(j);
}

TransactionItemModel joinLine(const char* id, std::optional<double> ratio, const char* unit = nullptr) {
    JoinJson j = {{"requestQuantity", 1}};
    if (id) j["ingredientId"] = id;
    if (ratio) j["ratio"] = *ratio;
    if (unit) j["measureUnitCode"] = unit;
    return TransactionItemModel::fromJson(j);
}

TEST(InventoryUtilJoin, StockIsConvertedIntoTheLinesMeasure) {
    struct Case {
        const char* what;
        std::vector<IngredientModel> ingredients;
        std::vector<TransactionItemModel> lines;
        std::vector<IngredientQuantityItemModel> stock;
        bool outOfWarehouse;
        std::size_t entries;
        // The entry of "a" (when there are entries).
        double inStock, lost, defective, requested, ratio;
        const char* unit;
    };
    const Case cases[] = {
        {"empty catalogue", {}, {joinLine("a", 1)}, {joinStock("a", 1, 2)}, false, 0, 0, 0, 0, 0, 0, nullptr},
        {"out of a warehouse without stock rows", {joinIngredient("a")}, {joinLine("a", 1)}, {}, true, 0, 0, 0, 0, 0, 0, nullptr},
        {"an import without stock rows",
         {joinIngredient("a"), joinIngredient("b")},
         {joinLine("a", 1000, "g")},
         {},
         false,
         2,
         0,
         0,
         0,
         0,
         1000,
         "g"},
        {"ratio 1 to a line of ratio 1000",
         {joinIngredient("a")},
         {joinLine("a", 1000, "g")},
         {joinStock("a", 1, 2, 1, 0.5, 3)},
         true,
         1,
         2000,
         1000,
         500,
         3000,
         1000,
         "g"},
        {"ratio 3 to a line of ratio 1",
         {joinIngredient("a")},
         {joinLine("a", 1, "box")},
         {joinStock("a", 3, 1, 2)},
         true,
         1,
         0.333333,
         0.666667,
         0,
         0,
         1,
         "box"},
        {"equal ratios: no rounding",
         {joinIngredient("a")},
         {joinLine("a", 1, "kg")},
         {joinStock("a", 1, 0.1234567)},
         true,
         1,
         0.1234567,
         0,
         0,
         0,
         1,
         "kg"},
        {"different ratios: six decimals",
         {joinIngredient("a")},
         {joinLine("a", 2, "kg")},
         {joinStock("a", 2.0000001, 0.1234567)},
         true,
         1,
         0.123457,
         0,
         0,
         0,
         2,
         "kg"},
        {"no line: ratio 1 and the purchase unit",
         {joinIngredient("a", std::nullopt, "l")},
         {},
         {joinStock("a", 1000, 500)},
         true,
         1,
         0.5,
         0,
         0,
         0,
         1,
         "l"},
        {"a line without unit takes the purchase unit",
         {joinIngredient("a", std::nullopt, "l")},
         {joinLine("a", 1)},
         {joinStock("a", 1, 4)},
         true,
         1,
         4,
         0,
         0,
         0,
         1,
         "l"},
        {"no unit anywhere",
         {joinIngredient("a", std::nullopt, nullptr)},
         {joinLine("a", 1)},
         {joinStock("a", 1, 4)},
         true,
         1,
         4,
         0,
         0,
         0,
         1,
         ""},
        {"two stock rows: the later counts",
         {joinIngredient("a")},
         {},
         {joinStock("a", 1, 4), joinStock("a", 1, 7)},
         true,
         1,
         7,
         0,
         0,
         0,
         1,
         "kg"},
        {"two lines: the later counts",
         {joinIngredient("a")},
         {joinLine("a", 10, "hg"), joinLine("a", 1000, "g")},
         {joinStock("a", 1, 2)},
         true,
         1,
         2000,
         0,
         0,
         0,
         1000,
         "g"},
        {"a stock row without ratio counts as 1",
         {joinIngredient("a")},
         {joinLine("a", 1000, "g")},
         {joinStock("a", std::nullopt, 2)},
         true,
         1,
         2000,
         0,
         0,
         0,
         1000,
         "g"},
        {"a stock row of another ingredient", {joinIngredient("a")}, {}, {joinStock("b", 1, 9)}, true, 1, 0, 0, 0, 0, 1, "kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto joined = InventoryUtil::mapIngredientQuantities(c.ingredients, c.lines, c.stock, c.outOfWarehouse);
        ASSERT_EQ(joined.size(), c.entries);
        if (!c.entries) continue;
        const auto* a = joined.find(QStringLiteral("a"));
        ASSERT_NE(a, nullptr);
        EXPECT_DOUBLE_EQ(a->inStockQty, c.inStock);
        EXPECT_DOUBLE_EQ(a->lostQty, c.lost);
        EXPECT_DOUBLE_EQ(a->defectiveQty, c.defective);
        EXPECT_DOUBLE_EQ(a->requestedQty, c.requested);
        EXPECT_DOUBLE_EQ(a->ratio, c.ratio);
        EXPECT_EQ(a->measureUnitCode, QString::fromLatin1(c.unit));
    }
}

TEST(InventoryUtilJoin, EntriesCarryTheIngredientAndItsCostInUnits) {
    JoinJson full = {
        {"id", "a"},          {"name", "Milk"},       {"purchaseMeasureCode", "l"}, {"purchaseMeasureUnit", {{"code", "l"}}},
        {"canDelete", false}, {"costPerUnit", 12345}, {"warningStock", 5},          {"requestQuantity", 9},
        {"sku", "MILK"},      {"active", true}};
    const auto milk = IngredientModel::fromJson(full);
    const auto joined = InventoryUtil::mapIngredientQuantities({milk, joinIngredient("b")}, {}, {joinStock("a", 1, 3)}, false);
    const auto* a = joined.find(QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, QStringLiteral("Milk"));
    EXPECT_EQ(a->purchaseMeasureUnit, milk.purchaseMeasureUnit);
    EXPECT_EQ(a->canDelete, false);
    EXPECT_EQ(a->costPerUnit, 123.45);
    EXPECT_EQ(a->warningStock, 5.0);
    EXPECT_EQ(a->requestQuantity, 9.0);  // the ingredient's own
    EXPECT_EQ(a->sku, QStringLiteral("MILK"));
    EXPECT_TRUE(a->active);
    EXPECT_EQ(joined.find(QStringLiteral("b"))->costPerUnit, 0.0);  // no cost

    const auto written = a->toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "purchaseMeasureCode", "purchaseMeasureUnit", "canDelete",
                                              "costPerUnit", "warningStock", "requestQuantity", "sku", "active", "inStockQty",
                                              "lostQty", "defectiveQty", "requestedQty", "measureUnitCode", "ratio"}));
    EXPECT_EQ(written["purchaseMeasureUnit"]["code"], "l");
    EXPECT_EQ(written["inStockQty"], 3.0);

    // copyWith changes the stock side only.
    const auto moved =
        a->copyWith({.costPerUnit = 1.0, .inStockQty = 8.0, .measureUnitCode = QStringLiteral("ml"), .ratio = 1000.0});
    EXPECT_EQ(moved.costPerUnit, 1.0);
    EXPECT_EQ(moved.inStockQty, 8.0);
    EXPECT_EQ(moved.lostQty, a->lostQty);
    EXPECT_EQ(moved.measureUnitCode, QStringLiteral("ml"));
    EXPECT_EQ(moved.name, a->name);
}

TEST(InventoryUtilJoin, KeysAreIdsInCatalogueOrderAndAMissingIdIsEmpty) {
    const std::vector<IngredientModel> catalogue{joinIngredient("b"), joinIngredient(nullptr), joinIngredient("a"),
                                                 IngredientModel::fromJson({{"id", "b"}, {"name", "Later b"}})};
    const auto joined = InventoryUtil::mapIngredientQuantities(catalogue, {joinLine(nullptr, 1000, "g")},
                                                               {joinStock(nullptr, 1, 2), joinStock("a", 1, 5)}, true);
    ASSERT_EQ(joined.size(), 3u);
    std::vector<QString> keys;
    for (const auto& [key, entry] : joined.entries()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("b"), QString(), QStringLiteral("a")}));
    // The later "b" took the earlier one's place.
    EXPECT_EQ(joined.find(QStringLiteral("b"))->name, QStringLiteral("Later b"));
    // The ingredient without id met the row and the line without id.
    const auto* unnamed = joined.find(QString());
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->inStockQty, 2000.0);
    EXPECT_EQ(unnamed->measureUnitCode, QStringLiteral("g"));
    EXPECT_EQ(joined.find(QStringLiteral("a"))->inStockQty, 5.0);
}

}  // namespace
}  // namespace pos::inventory
