// Searching the catalogue as the cashier types: 80,000 products with Vietnamese and English
// names and SKUs, one in ten with sale hours. Measures one keystroke (the filtered, sorted list
// the screen draws from the catalogue holder's state) and, apart, the one-off index build that
// follows each catalogue change.
#include "presentation/common/catalog/catalog_search_index.h"
#include "presentation/common/catalog/product_state.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <array>

namespace {

constexpr int kProducts = 80000;

std::vector<pos::Product> catalogue() {
    static const std::array<const char*, 10> kinds{"Cà phê",  "Trà",     "Bánh mì", "Phở",   "Sinh tố",
                                                   "Nước ép", "Cơm tấm", "Bún bò",  "Latte", "Café"};
    static const std::array<const char*, 8> kinds2{"sữa đá", "đào cam sả", "thịt nướng", "bò tái", "bơ", "cam", "sườn", "Huế"};
    std::vector<pos::Product> out;
    out.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        pos::Product p;
        p.id = QStringLiteral("p%1").arg(i);
        p.name = QString::fromUtf8(kinds[i % kinds.size()]) + QLatin1Char(' ') +
                 QString::fromUtf8(kinds2[(i / 10) % kinds2.size()]) + QStringLiteral(" %1").arg(i);
        p.skuCode = QStringLiteral("SKU-%1").arg(i, 6, 10, QLatin1Char('0'));
        p.visibility = pos::ItemVisibilityEnum::visible;
        if (i % 10 == 3) {
            pos::OpeningHour h;
            h.type = 99;
            h.timeRanges = {pos::TimeRange{.fromHour = QStringLiteral("00:00"), .toHour = QStringLiteral("23:59")}};
            p.openingHours = {h};
        }
        out.push_back(std::move(p));
    }
    return out;
}

const pos::ProductState& loadedState() {
    static const pos::ProductState state = [] {
        pos::ProductState s;
        s.products = pos::ProductList(catalogue());
        (void)s.products.searchIndex();  // built once per catalogue change, before any keystroke
        return s;
    }();
    return state;
}

void BM_Keystroke(benchmark::State& st, const char* typed) {
    const pos::ProductState base = loadedState();
    const pos::ProductState s = base.copyWith({.filter = QString::fromUtf8(typed)});
    std::size_t shown = 0;
    for (auto _ : st) {
        const auto list = pos::ProductStateExt::filterProducts(s);
        shown = list.size();
        benchmark::DoNotOptimize(shown);
    }
    st.counters["shown"] = double(shown);
}
BENCHMARK_CAPTURE(BM_Keystroke, c, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, ca, "ca")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, caf, "caf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, cafe, "cafe")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, pho_bo_tai, "phở bò tái")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, sku, "sku-0799")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, nothing, "zzz")->Unit(benchmark::kMillisecond);

// A keystroke's state copy: the catalogue is shared, not copied.
void BM_StateCopy(benchmark::State& st) {
    const pos::ProductState base = loadedState();
    for (auto _ : st) {
        auto next = base.copyWith({.filter = QStringLiteral("caf")});
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_StateCopy);

void BM_IndexBuild(benchmark::State& st) {
    const auto products = catalogue();
    for (auto _ : st) {
        pos::CatalogSearchIndex index(products);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
