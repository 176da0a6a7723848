// The stock report records: the status enumeration's wire texts and colours, the quantity maps
// read in one unit (numbers and numeric texts, missing units), the unit choices in the back
// end's order, the map conversion of a reply's value, and the records' JSON forms.
#include "data/models/inventory/stock_report_models.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using json::OJson;
using namespace StockQuantityExt;

TEST(StockReportModels, StatusWireTextsReadExactlyAndUnknownOtherwise) {
    const struct {
        const char* text;
        WarningStockStatusEnum member;
    } cases[] = {
        {"in_stock", WarningStockStatusEnum::inStock},
        {"warning_stock", WarningStockStatusEnum::warningStock},
        {"out_of_stock", WarningStockStatusEnum::outOfStock},
        {"unknown", WarningStockStatusEnum::unknown},
        {"IN_STOCK", WarningStockStatusEnum::unknown},
        {"", WarningStockStatusEnum::unknown},
        {" in_stock", WarningStockStatusEnum::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(warningStockStatusFromValue(QString::fromLatin1(c.text)), c.member);
    }
    for (const auto s : warningStockStatusValues()) EXPECT_EQ(warningStockStatusFromValue(value(s)), s);
}

TEST(StockReportModels, QuantitiesReadInOneUnitAndFormat) {
    const std::optional<OJson> map = OJson::parse(R"({"kg":"7.5","g":7500,"box":3,"bag":"x","tin":null,"l":12.0})");
    const struct {
        const char* unit;
        double quantity;
        bool has;
        const char* text;
    } cases[] = {
        {"kg", 7.5, true, "7.50"},  // a numeric text
        {"g", 7500, true, "7500"},
        {"box", 3, true, "3"},
        {"l", 12, true, "12"},      // 12.0 has no decimals
        {"bag", 0, false, "0"},     // a text that is no number
        {"tin", 0, false, "0"},     // null
        {"crate", 0, false, "0"},   // a unit missing from the map
        {"", 0, false, "0"},        // no unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_DOUBLE_EQ(quantity(map, QString::fromLatin1(c.unit)), c.quantity);
        EXPECT_EQ(hasQuantity(map, QString::fromLatin1(c.unit)), c.has);
        EXPECT_EQ(formatQuantity(quantity(map, QString::fromLatin1(c.unit))), QString::fromLatin1(c.text));
    }
    EXPECT_DOUBLE_EQ(quantity(std::nullopt, QStringLiteral("kg")), 0);
    EXPECT_EQ(formatQuantity(2.5), QStringLiteral("2.50"));
    EXPECT_EQ(formatQuantity(-1.256), QStringLiteral("-1.26"));
    EXPECT_EQ(formatQuantity(0.0), QStringLiteral("0"));
}

TEST(StockReportModels, UnitsKeepTheBackEndsOrderAndTheFirstIsTheDefault) {
    const std::optional<OJson> units = OJson::parse(R"({"kg":"Kilogram","g":"Gram","box":null})");
    const auto choices = unitChoices(units);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0], (std::pair{QStringLiteral("kg"), QStringLiteral("Kilogram")}));
    EXPECT_EQ(choices[1], (std::pair{QStringLiteral("g"), QStringLiteral("Gram")}));
    EXPECT_EQ(choices[2], (std::pair{QStringLiteral("box"), QStringLiteral("box")}));  // no label: the code
    EXPECT_EQ(unitChoices(units, false)[2].second, QString());
    EXPECT_EQ(effectiveUnit(std::nullopt, units), QStringLiteral("kg"));
    EXPECT_EQ(effectiveUnit(QStringLiteral("g"), units), QStringLiteral("g"));
    EXPECT_EQ(effectiveUnit(std::nullopt, OJson::object()), QString());
    EXPECT_EQ(effectiveUnit(std::nullopt, std::nullopt), QString());
    EXPECT_TRUE(unitChoices(std::nullopt).empty());
}

TEST(StockReportModels, AReplysMapIsKeptAnObjectOrEmpty) {
    const OJson object = OJson::parse(R"({"b":1,"a":2})");
    const OJson array = OJson::parse("[1,2]");
    const OJson text = "{}";
    const OJson null = nullptr;
    EXPECT_EQ(convertJsonMap(&object)->dump(), R"({"b":1,"a":2})");
    EXPECT_EQ(convertJsonMap(&array), OJson::object());
    EXPECT_EQ(convertJsonMap(&text), OJson::object());
    EXPECT_FALSE(convertJsonMap(&null).has_value());
    EXPECT_FALSE(convertJsonMap(nullptr).has_value());
}

TEST(StockReportModels, JsonFormsKeepFieldOrderAndMapsAsTheyAre) {
    IngredientStockModel row;
    row.ingredientId = QStringLiteral("ing-sugar");
    row.inStock = OJson::parse(R"({"kg":8,"g":8000})");
    row.amountEnd = 24000;
    const OJson j = row.toJson();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ingredientId", "ingredientName", "inStock", "inStockBegin", "inStockImport",
                                              "inStockLost", "inStockExport", "inStockEnd", "amountBegin", "amountImport",
                                              "amountLost", "amountExport", "amountEnd", "measureUnits"}));
    EXPECT_TRUE(j["ingredientName"].is_null());
    EXPECT_EQ(j["inStock"].dump(), R"({"kg":8,"g":8000})");
    const IngredientStockListModel page{.data = {row}, .total = 7};
    EXPECT_EQ(page.toJson()["total"], 7);

    WarningStockModel line{.ingredientId = QStringLiteral("ing-milk"),
                           .ingredientName = QStringLiteral("Milk"),
                           .status = WarningStockStatusEnum::outOfStock};
    EXPECT_EQ(line.toJson().dump(),
              R"({"ingredientId":"ing-milk","ingredientName":"Milk","status":"out_of_stock","inStock":{},"measureUnits":{},"warningStock":{}})");
    EXPECT_EQ(WarningStockSummaryModel::zero().toJson().dump(),
              R"({"amountInStock":0,"amountWarningStock":0,"amountOutOfStock":0})");
}

}  // namespace
}  // namespace pos::inventory
