// The request line stock join of the stock-request screens: 5,000 ingredients, 5,000 stock rows of
// the source warehouse and 500 request lines, computed again at every use.
//
//   BM_JoinOutOfWarehouse   half of the lines in a measure of another ratio than the stock row
//                           (converted and rounded to 6 decimals), half in the stock's own
//   BM_JoinImport           the same catalogue and lines for an import (no stock rows: zeros)
#include "common/core/json_library.h"
#include "data/models/inventory/inventory_util.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace pos::inventory;
constexpr int kIngredients = 5000;
constexpr int kStockRows = 5000;
constexpr int kLines = 500;

std::vector<IngredientModel> catalogue() {
    std::vector<IngredientModel> out;
    out.reserve(kIngredients);
    for (int i = 0; i < kIngredients; ++i)
        out.push_back(IngredientModel::fromJson({{"id", "ing-" + std::to_string(i)},
                                                 {"name", "Ingredient " + std::to_string(i)},
                                                 {"purchaseMeasureCode", i % 2 ? "kg" : "l"},
                                                 {"purchaseMeasureUnit", {{"code", i % 2 ? "kg" : "l"}}},
                                                 {"costPerUnit", 1250 + i},
                                                 {"warningStock", 5},
                                                 {"sku", "SKU-" + std::to_string(i)},
                                                 {"active", true}}));
    return out;
}

std::vector<IngredientQuantityItemModel> stockRows() {
    std::vector<IngredientQuantityItemModel> out;
    out.reserve(kStockRows);
    for (int i = 0; i < kStockRows; ++i)
        out.push_back(IngredientQuantityItemModel::fromJson({{"ingredientId", "ing-" + std::to_string(i)},
                                                             {"inStockQty", 1.5 + i % 40},
                                                             {"lostQty", i % 11 == 0 ? 1 : 0},
                                                             {"defectiveQty", 0},
                                                             {"requestedQty", i % 7},
                                                             {"measureUnitCode", i % 2 ? "kg" : "l"},
                                                             {"ratio", 1}}));
    return out;
}

std::vector<TransactionItemModel> lines() {
    std::vector<TransactionItemModel> out;
    out.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        out.push_back(TransactionItemModel::fromJson({{"ingredientId", "ing-" + std::to_string(i * 10)},
                                                      {"measureUnitCode", i % 2 ? "g" : "l"},
                                                      {"ratio", i % 2 ? 1000 : 1},
                                                      {"requestQuantity", 3},
                                                      {"unitCost", 12.5}}));
    return out;
}

void BM_JoinOutOfWarehouse(benchmark::State& state) {
    const auto ingredients = catalogue();
    const auto stock = stockRows();
    const auto requestLines = lines();
    for (auto _ : state) {
        auto joined = InventoryUtil::mapIngredientQuantities(ingredients, requestLines, stock, true);
        benchmark::DoNotOptimize(joined);
    }
    state.SetItemsProcessed(state.iterations() * kIngredients);
}
BENCHMARK(BM_JoinOutOfWarehouse)->Unit(benchmark::kMillisecond);

void BM_JoinImport(benchmark::State& state) {
    const auto ingredients = catalogue();
    const auto requestLines = lines();
    const std::vector<IngredientQuantityItemModel> none;
    for (auto _ : state) {
        auto joined = InventoryUtil::mapIngredientQuantities(ingredients, requestLines, none, false);
        benchmark::DoNotOptimize(joined);
    }
    state.SetItemsProcessed(state.iterations() * kIngredients);
}
BENCHMARK(BM_JoinImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
