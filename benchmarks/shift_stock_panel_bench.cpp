// The stock view of the shift-management sold panel for a shop of 5,000 ingredients with four
// units each: the holder's printable rows of a load, then the panel's two tables built from them
// (each row starting on the unit its printable row names), and the first ten rows handed to QML.
#include "presentation/features/shift_management/sold/shift_mgm_sold.h"

#include <benchmark/benchmark.h>

namespace {

pos::ShiftModel stockPanelReport(int count) {
    pos::ShiftModel m;
    std::vector<pos::IngredientStock> start, current;
    start.reserve(static_cast<size_t>(count));
    current.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double amount = 1.25 + i % 97;
        std::vector<pos::StockDetail> units{{QStringLiteral("kilogram"), QStringLiteral("kg"), amount},
                                            {QStringLiteral("gram"), QStringLiteral("g"), amount * 1000},
                                            {QStringLiteral("pound"), QStringLiteral("lb"), amount * 2.2046},
                                            {QStringLiteral("ounce"), QStringLiteral("oz"), amount * 35.274}};
        const QString id = QStringLiteral("ingredient-%1").arg(i);
        const QString name = QStringLiteral("Ingredient number %1").arg(i);
        start.push_back({id, name, units});
        for (auto& u : units) u.amount = *u.amount / 2;
        current.push_back({id, name, units});
    }
    pos::StockLog log;
    log.startStock = std::move(start);
    log.currentStock = std::move(current);
    m.stockLog = std::move(log);
    return m;
}

void BM_StockPanelRows(benchmark::State& state) {
    const pos::ShiftModel report = stockPanelReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto lines = pos::ShiftModelX::stockPrint(report);
        pos::ShiftMgmSold::StockPanel panel;
        panel.reset(&report, lines);
        const QVariantList shown = pos::ShiftStock::toVariant(panel.rows(true), panel.expanded(true));
        benchmark::DoNotOptimize(shown.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StockPanelRows)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
