// Formatting cost of a long amount list (order history, reports): 10 000 amounts per iteration.
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "common/utils/number_format.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<double> amounts() {
    std::mt19937 generator(42);
    std::uniform_int_distribution<long long> cents(-5'000'000, 500'000'000);
    std::vector<double> out(10'000);
    for (auto& a : out) a = double(cents(generator));
    return out;
}

void formatList(benchmark::State& state, pos::Currency currency, pos::CurrencyFormat options) {
    pos::setShopContextProvider([currency] { return pos::ShopContext{.currency = currency}; });
    const auto list = amounts();
    for (auto _ : state) {
        for (const double a : list) benchmark::DoNotOptimize(pos::formatCurrency(a, options));
    }
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
    pos::setShopContextProvider({});
}

void BM_FormatCurrencyUsd(benchmark::State& state) { formatList(state, pos::Currency::usd, {}); }
void BM_FormatCurrencyVnd(benchmark::State& state) { formatList(state, pos::Currency::vnd, {}); }
void BM_FormatCurrencyVndPrint(benchmark::State& state) { formatList(state, pos::Currency::vnd, {.isPrint = true}); }

void BM_QuantityFormat(benchmark::State& state) {
    const auto list = amounts();
    for (auto _ : state) {
        for (const double a : list) benchmark::DoNotOptimize(pos::toQuantityFormat(a / 1000.0));
    }
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
}

}  // namespace

BENCHMARK(BM_FormatCurrencyUsd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCurrencyVnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCurrencyVndPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantityFormat)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
