// Formatting cost of long amount lists (order history, reports): 10 000 amounts per iteration,
// against QLocale::toCurrencyString on the same numbers. "Cold" is the first pass in the process
// (run first, once); "warm" repeats.
#include "common/core/rounding.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"

#include "bench_ratio.h"

#include <QLocale>
#include <QString>
#include <random>
#include <vector>

namespace {

const std::vector<double>& amounts() {
    static const std::vector<double> list = [] {
        std::mt19937 generator(42);
        std::uniform_int_distribution<long long> cents(-5'000'000, 500'000'000);
        std::vector<double> out(10'000);
        for (auto& a : out) a = double(cents(generator));
        return out;
    }();
    return list;
}

void formatAll(benchmark::State& state, pos::Currency currency) {
    pos::setShopContextProvider([currency] { return pos::ShopContext{.currency = currency}; });
    const auto& list = amounts();
    for (auto _ : state) {
        for (const double a : list) benchmark::DoNotOptimize(pos::formatCurrency(a));
    }
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
    pos::setShopContextProvider({});
}

void qlocaleAll(benchmark::State& state, const QLocale& locale, const QString& symbol, int decimals) {
    const auto& list = amounts();
    for (auto _ : state) {
        for (const double a : list)
            benchmark::DoNotOptimize(locale.toCurrencyString(decimals ? a / 100.0 : std::round(a / 100.0), symbol, decimals));
    }
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
}

const QLocale& english() {
    static const QLocale l(QStringLiteral("en_US"));
    return l;
}
const QLocale& vietnamese() {
    static const QLocale l(QStringLiteral("vi_VN"));
    return l;
}

void BM_FormatUsdCold(benchmark::State& s) { formatAll(s, pos::Currency::usd); }
void BM_QLocaleUsdCold(benchmark::State& s) { qlocaleAll(s, english(), QStringLiteral("$"), 2); }
void BM_FormatUsd(benchmark::State& s) { formatAll(s, pos::Currency::usd); }
void BM_QLocaleUsd(benchmark::State& s) { qlocaleAll(s, english(), QStringLiteral("$"), 2); }
void BM_FormatVnd(benchmark::State& s) { formatAll(s, pos::Currency::vnd); }
void BM_QLocaleVnd(benchmark::State& s) { qlocaleAll(s, vietnamese(), QStringLiteral("\u0111"), 0); }

void BM_RoundHalfAwayFromZero(benchmark::State& state) {
    const auto& list = amounts();
    for (auto _ : state) {
        for (const double a : list) benchmark::DoNotOptimize(pos::roundHalfAwayFromZero(a / 100.0, 2));
    }
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
}

}  // namespace

BENCHMARK(BM_FormatUsdCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QLocaleUsdCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatUsd)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QLocaleUsd)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatVnd)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QLocaleVnd)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundHalfAwayFromZero)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        {{"BM_FormatUsdCold", "BM_QLocaleUsdCold"}, {"BM_FormatUsd", "BM_QLocaleUsd"}, {"BM_FormatVnd", "BM_QLocaleVnd"}}, 1.0);
    benchmark::Shutdown();
    return 0;
}
