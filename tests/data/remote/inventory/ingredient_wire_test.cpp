// The ingredient operations on the wire, against the demo inventory service: pages and search,
// a warehouse's stock rows, the SKU check, and an ingredient created, edited and deleted.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using gql::CallShape;
using OJson = nlohmann::ordered_json;
using test::await;

class IngredientWire : public test::DemoInventoryWire {
protected:

    gql::Result<Query$GetIngredients> ingredients(const Variables$Query$GetIngredients::Args& args) {
        return await(query$GetIngredients(*client, Options$Query$GetIngredients(Variables$Query$GetIngredients(args))));
    }
    gql::Result<Query$GetIngredientQuantityByWarehouseId> stockRows(
        const Variables$Query$GetIngredientQuantityByWarehouseId& vars) {
        return await(query$GetIngredientQuantityByWarehouseId(*client, Options$Query$GetIngredientQuantityByWarehouseId(vars)));
    }
    gql::Result<Query$GetDuplicateSku> duplicate(const QString& sku) {
        return await(query$GetDuplicateSku(*client, Options$Query$GetDuplicateSku(Variables$Query$GetDuplicateSku({.id = sku}))));
    }
    // The one ingredient that a search finds.
    std::optional<Query$GetIngredients$getIngredients$data> found(const QString& search) {
        const auto page = ingredients({.start = 0, .limit = 10, .filter = search});
        if (page.hasException() || page.parsedData()->getIngredients.data.size() != 1) return std::nullopt;
        return page.parsedData()->getIngredients.data[0];
    }

};

TEST_F(IngredientWire, PagesAndSearchSendStartLimitAndOnlyAGivenFilter) {
    const auto first = ingredients({.start = 0, .limit = 100});
    ASSERT_FALSE(first.hasException()) << first.exception()->toString().toStdString();
    EXPECT_EQ(lastBody()["operationName"], "GetIngredients");
    EXPECT_EQ(lastBody()["query"].get<std::string>(), document$Query$GetIngredients().text.toStdString());
    EXPECT_EQ(keysOf(lastBody()["variables"]), (std::vector<std::string>{"start", "limit"}));
    const auto& page = first.parsedData()->getIngredients;
    EXPECT_EQ(page.total, 303);
    ASSERT_EQ(page.data.size(), 100u);
    const auto& milk = page.data[0];
    EXPECT_EQ(milk.name, QStringLiteral("Milk"));
    EXPECT_EQ(milk.canDelete, false);
    EXPECT_DOUBLE_EQ(*milk.costPerUnit, 15.0);  // whole currency units
    ASSERT_TRUE(milk.purchaseMeasureUnit && milk.recipeMeasures && milk.recipeMeasures->size() == 2u);
    EXPECT_EQ(milk.purchaseMeasureUnit->code, QStringLiteral("l"));
    EXPECT_EQ((*milk.recipeMeasures)[0].ratio, 1.0);
    EXPECT_EQ((*milk.recipeMeasures)[1].measureUnit->name, QStringLiteral("Millilitre"));
    const auto written = page.data[2].toJson();  // sugar: no warning stock
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"id", "name", "purchaseMeasureCode", "costPerUnit", "sku", "warningStock", "active",
                                        "canDelete", "purchaseMeasureUnit", "recipeMeasures", "__typename"}));
    EXPECT_TRUE(written["warningStock"].is_null());
    EXPECT_EQ(Query$GetIngredients$getIngredients$data::fromJson(written), page.data[2]);

    struct Case {
        const char* what;
        Variables$Query$GetIngredients::Args args;
        std::vector<std::string> keys;
        qint64 total;
        std::size_t rows;
    };
    const Case cases[] = {
        {"by name", {.start = 0, .limit = 10, .filter = QStringLiteral("basil")}, {"start", "limit", "filter"}, 15, 10},
        {"by SKU", {.start = 0, .limit = 10, .filter = QStringLiteral("GEN-00")}, {"start", "limit", "filter"}, 9, 9},
        {"last page", {.start = 300, .limit = 100}, {"start", "limit"}, 303, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = ingredients(c.args);
        ASSERT_FALSE(result.hasException());
        EXPECT_EQ(keysOf(lastBody()["variables"]), c.keys);
        EXPECT_EQ(result.parsedData()->getIngredients.total, c.total);
        EXPECT_EQ(result.parsedData()->getIngredients.data.size(), c.rows);
    }
}

TEST_F(IngredientWire, AWarehousesStockRowsTakeTheDocumentsDefaultsAndTheInStockFlag) {
    const QString main = QStringLiteral("wh-main");
    struct Case {
        const char* what;
        Variables$Query$GetIngredientQuantityByWarehouseId vars;
        std::vector<std::string> keys;
        std::size_t rows;
    };
    OJson inStockOnly = {{"start", 0}, {"limit", 500}, {"warehouseId", "wh-main"}, {"onlyGetInStockItem", true}};
    const Case cases[] = {
        {"warehouse only: start 0, limit 10",
         Variables$Query$GetIngredientQuantityByWarehouseId({.warehouseId = main}),
         {"warehouseId"},
         10},
        {"the stock-request screens' page",
         Variables$Query$GetIngredientQuantityByWarehouseId({.paging = {.start = 0, .limit = 100}, .warehouseId = main}),
         {"start", "limit", "warehouseId"},
         100},
        {"every row",
         Variables$Query$GetIngredientQuantityByWarehouseId({.paging = {.start = 0, .limit = 500}, .warehouseId = main}),
         {"start", "limit", "warehouseId"},
         153},
        {"in stock only",
         Variables$Query$GetIngredientQuantityByWarehouseId(gql::storedForm, inStockOnly),
         {"start", "limit", "warehouseId", "onlyGetInStockItem"},
         131},
        {"a second warehouse over a hundred rows",
         Variables$Query$GetIngredientQuantityByWarehouseId(
             {.paging = {.start = 0, .limit = 500}, .warehouseId = QStringLiteral("wh-old")}),
         {"start", "limit", "warehouseId"},
         120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = stockRows(c.vars);
        ASSERT_FALSE(result.hasException()) << result.exception()->toString().toStdString();
        EXPECT_EQ(keysOf(lastBody()["variables"]), c.keys);
        EXPECT_EQ(result.parsedData()->getIngredientQuantityByWarehouseId.size(), c.rows);
    }

    // The bar's milk, with the litre the destruction request still asks for.
    const auto bar = stockRows(Variables$Query$GetIngredientQuantityByWarehouseId({.warehouseId = QStringLiteral("wh-bar")}));
    const auto& rows = bar.parsedData()->getIngredientQuantityByWarehouseId;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].inStockQty, 6.0);
    EXPECT_EQ(rows[0].requestedQty, 1.0);
    ASSERT_TRUE(rows[0].ingredient && rows[0].ingredient->recipeMeasures);
    EXPECT_EQ((*rows[0].ingredient->recipeMeasures)[0].ingredientId, QStringLiteral("ing-milk"));
    const auto written = rows[0].toJson();
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"inStockQty", "lostQty", "defectiveQty", "requestedQty", "ingredient", "ingredientId",
                                        "measureUnitCode", "ratio", "__typename"}));
}

TEST_F(IngredientWire, StockRowsThatDoNotFitFailAsAWhole) {
    const OJson row = {{"inStockQty", 2},       {"lostQty", 0},        {"defectiveQty", 0},       {"requestedQty", 0},
                       {"ingredient", nullptr}, {"ingredientId", "i"}, {"measureUnitCode", "kg"}, {"ratio", 1},
                       {"__typename", "Row"}};
    OJson noStock = row;
    noStock.erase("inStockQty");
    OJson noRatio = row;
    noRatio["ratio"] = nullptr;
    // The ingredient's own measures may lack a unit code or a ratio: the row still reads.
    OJson measureWithoutRatio = row;
    measureWithoutRatio["ingredient"] = {
        {"id", "i"}, {"name", "Ice"}, {"sku", nullptr}, {"active", true}, {"purchaseMeasureUnit", nullptr},
        {"recipeMeasures", {{{"ingredientId", "i"}, {"measureUnitCode", nullptr}, {"ratio", nullptr},
                             {"measureUnit", nullptr}, {"__typename", "Measure"}}}},
        {"__typename", "Ingredient"}};
    struct Case {
        const char* what;
        OJson rows;
        bool fails;
    };
    const Case cases[] = {
        {"no ingredient, integral quantities", OJson::array({row}), false},
        {"no inStockQty", OJson::array({row, noStock}), true},
        {"null ratio", OJson::array({noRatio}), true},
        {"a measure without unit code or ratio", OJson::array({measureWithoutRatio}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"},
                        {"kind", "answer"},
                        {"times", 1},
                        {"body", {{"data", {{"getIngredientQuantityByWarehouseId", c.rows}, {"__typename", "Query"}}}}}});
        const auto result =
            stockRows(Variables$Query$GetIngredientQuantityByWarehouseId({.warehouseId = QStringLiteral("wh-main")}));
        ASSERT_FALSE(result.hasException());
        if (c.fails) {
            EXPECT_THROW(result.parsedData(), pos::json::ReadError);
        } else {
            const auto& read = result.parsedData()->getIngredientQuantityByWarehouseId[0];
            EXPECT_EQ(read.ingredient.has_value(), !c.rows[0]["ingredient"].is_null());
            if (read.ingredient && read.ingredient->recipeMeasures) {
                ASSERT_EQ(read.ingredient->recipeMeasures->size(), 1u);
                EXPECT_FALSE((*read.ingredient->recipeMeasures)[0].ratio.has_value());
                EXPECT_FALSE((*read.ingredient->recipeMeasures)[0].measureUnitCode.has_value());
            }
            EXPECT_DOUBLE_EQ(read.inStockQty, 2.0);
        }
    }
}

TEST_F(IngredientWire, IngredientRoadFromCreationToDeletion) {
    const auto duplicateOf = [&](const QString& sku) {
        const auto r = duplicate(sku);
        return gql::settle<bool>(CallShape::listSilent, r,
                                 [](const Query$GetDuplicateSku& d) { return d.getDuplicateSku.isDuplicate; });
    };
    EXPECT_EQ(duplicateOf(QStringLiteral("MILK-1L")).value, true);
    EXPECT_EQ(keysOf(lastBody()["variables"]), std::vector<std::string>{"id"});
    EXPECT_EQ(duplicateOf(QStringLiteral("OLIVE-1L")).value, false);

    // A new ingredient without cost, warning stock or SKU: those keys are not sent.
    const auto measures =
        std::vector<Input$RecipeMeasure>{Input$RecipeMeasure({.measureUnitCode = QStringLiteral("l"), .ratio = 1}),
                                         Input$RecipeMeasure({.measureUnitCode = QStringLiteral("ml"), .ratio = 1000})};
    const auto created = await(mutate$CreateIngredient(
        *client, Options$Mutation$CreateIngredient(Variables$Mutation$CreateIngredient(
                     {.request = Input$CreateIngredientRequest({.name = QStringLiteral("Olive oil"),
                                                                .purchaseMeasureCode = QStringLiteral("l"),
                                                                .recipeMeasures = measures,
                                                                .active = true})}))));
    ASSERT_FALSE(created.hasException()) << created.exception()->toString().toStdString();
    EXPECT_TRUE(created.parsedData()->createIngredient);
    const auto sent = lastBody()["variables"]["request"];
    EXPECT_EQ(keysOf(sent), (std::vector<std::string>{"name", "purchaseMeasureCode", "recipeMeasures", "active"}));
    EXPECT_EQ(keysOf(sent["recipeMeasures"][0]), (std::vector<std::string>{"measureUnitCode", "ratio"}));
    auto olive = found(QStringLiteral("olive"));
    ASSERT_TRUE(olive.has_value());
    EXPECT_FALSE(olive->costPerUnit.has_value());
    EXPECT_FALSE(olive->sku.has_value());
    EXPECT_EQ(olive->canDelete, true);

    // Edited with a cost and an SKU; an SKU another ingredient holds is refused.
    const auto updateWith = [&](const QString& sku) {
        Input$UpdateIngredientRequest::Args args;
        args.name = QStringLiteral("Olive oil");
        args.purchaseMeasureCode = QStringLiteral("l");
        args.costPerUnit = 9;
        args.sku = sku;
        args.recipeMeasures = measures;
        args.active = true;
        args.id = olive->id;
        return await(mutate$UpdateIngredient(*client, Options$Mutation$UpdateIngredient(Variables$Mutation$UpdateIngredient(
                                                          {.request = Input$UpdateIngredientRequest(args)}))));
    };
    const auto taken = updateWith(QStringLiteral("MILK-1L"));
    ASSERT_TRUE(taken.hasException());
    EXPECT_EQ(taken.exception()->code(), QStringLiteral("DUPLICATE_SKU"));
    const auto edited = updateWith(QStringLiteral("OLIVE-1L"));
    ASSERT_FALSE(edited.hasException()) << edited.exception()->toString().toStdString();
    EXPECT_TRUE(edited.parsedData()->updateIngredient);
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]),
              (std::vector<std::string>{"name", "purchaseMeasureCode", "costPerUnit", "sku", "recipeMeasures", "active", "id"}));
    olive = found(QStringLiteral("OLIVE-1L"));
    ASSERT_TRUE(olive.has_value());
    EXPECT_DOUBLE_EQ(*olive->costPerUnit, 9.0);
    EXPECT_EQ(duplicateOf(QStringLiteral("OLIVE-1L")).value, true);

    // Deleted; milk is in use (canDelete false) and stays; an unknown id answers false.
    const auto deleteOf = [&](const QString& id) {
        return await(
            mutate$DeleteIngredient(*client, Options$Mutation$DeleteIngredient(Variables$Mutation$DeleteIngredient({.id = id}))));
    };
    const auto inUse = deleteOf(QStringLiteral("ing-milk"));
    ASSERT_TRUE(inUse.hasException());
    EXPECT_EQ(inUse.exception()->code(), QStringLiteral("INGREDIENT_IN_USE"));
    EXPECT_TRUE(found(QStringLiteral("MILK-1L")).has_value());
    const auto removed = deleteOf(olive->id);
    ASSERT_FALSE(removed.hasException());
    EXPECT_TRUE(removed.parsedData()->deleteIngredient);
    EXPECT_FALSE(found(QStringLiteral("olive")).has_value());
    const auto unknown = deleteOf(QStringLiteral("ing-none"));
    ASSERT_FALSE(unknown.hasException());
    EXPECT_FALSE(unknown.parsedData()->deleteIngredient);
    EXPECT_EQ(ingredients({.start = 0, .limit = 1}).parsedData()->getIngredients.total, 303);
}

}  // namespace
}  // namespace pos::inventory
