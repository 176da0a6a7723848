// The ingredient inputs as written, and the ingredient records' reading of units and measures.
#include "data/models/inventory/ingredient_operations.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

TEST(IngredientInputs, OnlyGivenKeysInSchemaOrderWithTheIdLast) {
    EXPECT_EQ(Input$CreateIngredientRequest({.name = QStringLiteral("Salt"), .purchaseMeasureCode = QStringLiteral("kg")})
                  .toJson()
                  .dump(),
              R"({"name":"Salt","purchaseMeasureCode":"kg","recipeMeasures":[]})");
    Input$UpdateIngredientRequest::Args args;
    args.name = QStringLiteral("Salt");
    args.purchaseMeasureCode = QStringLiteral("kg");
    args.warningStock = 2;
    args.recipeMeasures = {Input$RecipeMeasure({.measureUnitCode = QStringLiteral("kg"), .ratio = 1})};
    args.active = false;
    args.id = QStringLiteral("ing-salt");
    const Input$UpdateIngredientRequest update(args);
    EXPECT_EQ(
        update.toJson().dump(),
        R"({"name":"Salt","purchaseMeasureCode":"kg","warningStock":2.0,"recipeMeasures":[{"measureUnitCode":"kg","ratio":1.0}],"active":false,"id":"ing-salt"})");
    EXPECT_EQ(update.recipeMeasures().at(0).measureUnitCode(), QStringLiteral("kg"));
    EXPECT_FALSE(update.recipeMeasures().at(0).id().has_value());
    EXPECT_EQ(Variables$Query$GetIngredients({.start = 0, .limit = 100}).toJson().dump(), R"({"start":0,"limit":100})");
}

TEST(IngredientRecords, UnitsAndMeasuresReadByTheirNullRules) {
    const OJson unit = {{"id", nullptr}, {"name", "Gram"}, {"code", "g"}, {"__typename", "Unit"}};
    const OJson ingredient = {{"id", "i"},
                              {"name", "Salt"},
                              {"purchaseMeasureCode", "g"},
                              {"costPerUnit", 2},
                              {"sku", nullptr},
                              {"warningStock", nullptr},
                              {"active", true},
                              {"canDelete", nullptr},
                              {"purchaseMeasureUnit", unit},
                              {"recipeMeasures", nullptr},
                              {"__typename", "Ingredient"}};
    const auto read = Query$GetIngredients$getIngredients$data::fromJson(ingredient);
    EXPECT_FALSE(read.recipeMeasures.has_value());
    EXPECT_FALSE(read.purchaseMeasureUnit->id.has_value());
    EXPECT_DOUBLE_EQ(*read.costPerUnit, 2.0);
    OJson empty = ingredient;
    empty["recipeMeasures"] = OJson::array();
    const auto withEmpty = Query$GetIngredients$getIngredients$data::fromJson(empty);
    ASSERT_TRUE(withEmpty.recipeMeasures.has_value());
    EXPECT_NE(withEmpty, read);
    EXPECT_NE(withEmpty.hash(), read.hash());
    for (const char* key : {"name", "code"}) {
        SCOPED_TRACE(key);
        OJson bad = ingredient;
        bad["purchaseMeasureUnit"][key] = nullptr;
        EXPECT_THROW(Query$GetIngredients$getIngredients$data::fromJson(bad), pos::json::ReadError);
    }
    OJson noRatio = ingredient;
    noRatio["recipeMeasures"] =
        OJson::array({OJson{{"id", "m"}, {"measureUnitCode", "g"}, {"measureUnit", nullptr}, {"__typename", "M"}}});
    // A measure without a ratio (or a unit code) is read without it; the ingredient still reads.
    const auto withoutRatio = Query$GetIngredients$getIngredients$data::fromJson(noRatio);
    ASSERT_TRUE(withoutRatio.recipeMeasures && withoutRatio.recipeMeasures->size() == 1u);
    EXPECT_FALSE((*withoutRatio.recipeMeasures)[0].ratio.has_value());
    EXPECT_EQ((*withoutRatio.recipeMeasures)[0].measureUnitCode, QStringLiteral("g"));
    EXPECT_TRUE(withoutRatio.toJson()["recipeMeasures"][0]["ratio"].is_null());
    EXPECT_THROW(Query$GetDuplicateSku::fromJson(
                     OJson{{"getDuplicateSku", {{"isDuplicate", nullptr}, {"__typename", "D"}}}, {"__typename", "Query"}}),
                 pos::json::ReadError);
}

}  // namespace
}  // namespace pos::inventory
