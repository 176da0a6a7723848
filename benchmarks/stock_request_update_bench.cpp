// Writing the variables of a stock-request update with 500 lines, as the stock-request edit
// screen saves one:
//
//   BM_UpdateFromMap      the request read from its plain map (every line by the line reader) and
//                         the options built, which write the variables object once
//   BM_UpdateFromArgs     the same request built through the constructors
//   BM_UpdateBodyText     the variables object of those options turned into the text sent
#include "common/core/json_library.h"
#include "data/repositories/inventory/inbound/request_transaction_operations.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace pos::inventory;
constexpr int kLines = 500;

nlohmann::ordered_json updateMap() {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (int i = 0; i < kLines; ++i)
        lines.push_back({{"id", "rtl-" + std::to_string(i)},
                         {"ingredientId", "ing-gen-" + std::to_string(i)},
                         {"measureUnitCode", i % 2 ? "kg" : "g"},
                         {"ratio", i % 2 ? 1 : 0.001},
                         {"requestQuantity", 1 + i % 9},
                         {"unitCost", 12.5 + i},
                         {"isPercentageDiscount", i % 3 == 0},
                         {"discountAmount", i % 3 == 0 ? 10 : 0},
                         {"sku", "GEN-" + std::to_string(i)},
                         {"actualQuantity", nullptr}});
    return {{"id", "rt-1"},
            {"ingredients", lines},
            {"sourceId", "vendor-dairy"},
            {"destinationId", "wh-main"},
            {"transactionType", "import_from_vendors_to_warehouses"},
            {"execDate", "2026-05-01T03:00:00.000Z"},
            {"code", "RT0001"}};
}

void BM_UpdateFromMap(benchmark::State& state) {
    const auto map = updateMap();
    for (auto _ : state) {
        Options$Mutation$UpdateRequestTransaction options(
            Variables$Mutation$UpdateRequestTransaction({.request = Input$UpdateRequestTransactionRequest::fromJson(map)}));
        benchmark::DoNotOptimize(options.variables);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_UpdateFromMap)->Unit(benchmark::kMicrosecond);

void BM_UpdateFromArgs(benchmark::State& state) {
    const auto execDate = pos::DateTime::parse(QStringLiteral("2026-05-01T03:00:00.000Z"));
    for (auto _ : state) {
        std::vector<Input$UpdateTransactionItemRequest> lines;
        lines.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            lines.emplace_back(
                Input$UpdateTransactionItemRequest::Args{.id = QStringLiteral("rtl-%1").arg(i),
                                                         .ingredientId = QStringLiteral("ing-gen-%1").arg(i),
                                                         .sku = QStringLiteral("GEN-%1").arg(i),
                                                         .unitCost = 12.5 + i,
                                                         .requestQuantity = double(1 + i % 9),
                                                         .isPercentageDiscount = i % 3 == 0,
                                                         .discountAmount = i % 3 == 0 ? 10.0 : 0.0,
                                                         .measureUnitCode = i % 2 ? QStringLiteral("kg") : QStringLiteral("g"),
                                                         .ratio = i % 2 ? 1.0 : 0.001,
                                                         .actualQuantity = std::nullopt});
        Options$Mutation$UpdateRequestTransaction options(Variables$Mutation$UpdateRequestTransaction(
            {.request =
                 Input$UpdateRequestTransactionRequest({.id = QStringLiteral("rt-1"),
                                                        .ingredients = lines,
                                                        .sourceId = QStringLiteral("vendor-dairy"),
                                                        .destinationId = QStringLiteral("wh-main"),
                                                        .transactionType = QStringLiteral("import_from_vendors_to_warehouses"),
                                                        .execDate = execDate,
                                                        .code = QStringLiteral("RT0001")})}));
        benchmark::DoNotOptimize(options.variables);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_UpdateFromArgs)->Unit(benchmark::kMicrosecond);

void BM_UpdateBodyText(benchmark::State& state) {
    const Options$Mutation$UpdateRequestTransaction options(
        Variables$Mutation$UpdateRequestTransaction({.request = Input$UpdateRequestTransactionRequest::fromJson(updateMap())}));
    for (auto _ : state) {
        auto text = options.variables->dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["bytes"] = double(options.variables->dump().size());
}
BENCHMARK(BM_UpdateBodyText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
