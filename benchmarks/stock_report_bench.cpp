// Reading a page of N ingredient stock report lines as the inventory client receives it: each
// line with its seven JSON objects keyed by unit code (three units, not in alphabetical order,
// one quantity sent as text) and its five amounts.
//
//   BM_ParseStockReportReply/N   the reply's text parsed into the ordered document the records read
//   BM_ReadStockReportRecords/N  the root record read from the reply's "data" object
//   BM_WholeStockReportRoad/N    both, from the text to the result records
//
// N is 2,500 and 5,000 in the same run: twice the lines should take about twice the time.
#include "common/core/json_library.h"
#include "data/repositories/inventory/reports/stock_report_operations.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

std::string stockReportReply(int count) {
    using OJson = nlohmann::ordered_json;
    OJson lines = OJson::array();
    for (int i = 0; i < count; ++i) {
        const double kg = 1.5 + i % 40;
        auto quantity = [&](double factor) {
            OJson q = OJson::object();
            q["kg"] = std::to_string(kg * factor);  // the back end's text form
            q["g"] = kg * factor * 1000;
            q["box"] = kg * factor / 5;
            return q;
        };
        lines.push_back({{"ingredientId", "ing-" + std::to_string(i)},
                         {"ingredientName", "Ingredient " + std::to_string(i)},
                         {"inStock", quantity(1)},
                         {"inStockBegin", quantity(0.8)},
                         {"inStockImport", quantity(0.5)},
                         {"inStockLost", quantity(0.05)},
                         {"inStockExport", quantity(0.25)},
                         {"inStockEnd", quantity(1)},
                         {"amountBegin", 2400.0 * kg * 0.8},
                         {"amountImport", 2400.0 * kg * 0.5},
                         {"amountLost", 2400.0 * kg * 0.05},
                         {"amountExport", 2400.0 * kg * 0.25},
                         {"amountEnd", 2400.0 * kg},
                         {"measureUnits", {{"kg", "Kilogram"}, {"g", "Gram"}, {"box", "Box"}}},
                         {"__typename", "IngredientStock"}});
    }
    const OJson reply = {
        {"data",
         {{"getIngredientStock", {{"data", lines}, {"total", count}, {"__typename", "IngredientStockPage"}}},
          {"__typename", "Query"}}}};
    return reply.dump();
}

// The reply of `lines` lines, made once per size.
const std::string& stockReportText(int lines) {
    static std::map<int, std::string> texts;
    auto it = texts.find(lines);
    if (it == texts.end()) it = texts.emplace(lines, stockReportReply(lines)).first;
    return it->second;
}

void BM_ParseStockReportReply(benchmark::State& state) {
    const std::string& text = stockReportText(int(state.range(0)));
    for (auto _ : state) {
        auto reply = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        benchmark::DoNotOptimize(reply);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ParseStockReportReply)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ReadStockReportRecords(benchmark::State& state) {
    const auto reply = nlohmann::ordered_json::parse(stockReportText(int(state.range(0))));
    const auto& data = reply["data"];
    for (auto _ : state) {
        auto page = pos::inventory::_parserFn$Query$GetIngredientStock(data);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadStockReportRecords)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_WholeStockReportRoad(benchmark::State& state) {
    const std::string& text = stockReportText(int(state.range(0)));
    for (auto _ : state) {
        const auto reply = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        auto page = pos::inventory::_parserFn$Query$GetIngredientStock(reply["data"]);
        if (page.getIngredientStock.data.size() != std::size_t(state.range(0))) state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WholeStockReportRoad)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
