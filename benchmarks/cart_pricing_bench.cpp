// Pricing a 200-line cart as the cart panel does on every redraw: each line's unit values (the
// product sheet's rule) and the cart's totals with two fees, a time zone and schedules in play.
// The cart's lines are priced where they lie; beside it the same with a priced copy of every
// line (what the cart did before, and what a caller of `Pricing::priced` still gets).
#include "common/core/shop_context.h"
#include "data/models/catalog/shop.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Every allocation of the program is counted, so that a figure can say how many a pass makes.
namespace {
std::atomic<long long> pricingAllocations{0};
}

void* operator new(std::size_t n) {
    ++pricingAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace pos;

Product lineNo(int i) {
    Product p;
    p.id = QStringLiteral("p%1").arg(i);
    p.name = p.id;
    p.price = 1000 + i;
    p.tax = 8;
    p.quantity = 1 + i % 3;
    ProductSize s, l;
    s.id = QStringLiteral("s");
    s.price = 1000 + i;
    l.id = QStringLiteral("l");
    l.price = 1500 + i;
    l.isSelected = true;
    DiscountModel d;
    d.id = QStringLiteral("d");
    d.price = 1400 + i;
    d.priority = 1;
    l.discount = d;
    p.productSizes = {s, l};
    LinkedProductGroup g;
    g.id = QStringLiteral("g");
    for (int k = 0; k < 3; ++k) {
        LinkedProduct lp;
        lp.id = QStringLiteral("lp%1").arg(k);
        lp.price = 250 + k;
        lp.qty = k;
        lp.tax = 5;
        g.linkedProducts.push_back(lp);
    }
    p.linkedProductGroups = {g};
    ProductSettingPrice sp;
    OpeningHour h;
    h.type = 99;
    TimeRange r;
    r.fromHour = QStringLiteral("06:00");
    r.toHour = QStringLiteral("10:00");
    r.price = 900;
    h.timeRanges = {r};
    sp.jsonOpeningHourPrices = {h};
    p.settingPrices = {sp};
    return p;
}

struct PricingSetting {
    std::vector<Product> lines;
    std::vector<ExtraFee> fees;
};

PricingSetting pricingSetting() {
    ShopContext ctx;
    ctx.timeZone = QStringLiteral("Asia/Ho_Chi_Minh");
    ctx.priceIncludedTax = true;
    setShopContextProvider([ctx] { return ctx; });
    Shop shop;
    shop.timeZone = ctx.timeZone;
    setCurrentShopProvider([shop] { return std::optional<Shop>(shop); });

    std::vector<Product> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(lineNo(i));
    ExtraFee pct, fixed;
    pct.id = QStringLiteral("svc");
    pct.isPercent = true;
    pct.percent = 5;
    fixed.id = QStringLiteral("bag");
    fixed.cents = 300;
    return {std::move(lines), {pct, fixed}};
}

void BM_PriceCartOf200Lines(benchmark::State& state) {
    const PricingSetting setting = pricingSetting();
    Cart cart;
    cart.items = setting.lines;
    const long long before = pricingAllocations;
    for (auto _ : state) {
        for (auto& l : cart.items) Pricing::price(l, true);
        Pricing::TotalsInput in;
        in.included = true;
        const auto totals = Pricing::cartTotals(cart.items, setting.fees, in);
        benchmark::DoNotOptimize(totals);
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = double(pricingAllocations - before) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PriceCartOf200Lines)->Unit(benchmark::kMicrosecond);

void BM_PriceCartOf200LinesByCopies(benchmark::State& state) {
    const PricingSetting setting = pricingSetting();
    const long long before = pricingAllocations;
    for (auto _ : state) {
        Cart cart;
        cart.items.reserve(setting.lines.size());
        for (const auto& l : setting.lines) cart.items.push_back(Pricing::priced(l, true));
        Pricing::TotalsInput in;
        in.included = true;
        const auto totals = Pricing::cartTotals(cart.items, setting.fees, in);
        benchmark::DoNotOptimize(totals);
    }
    state.counters["allocs"] = double(pricingAllocations - before) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PriceCartOf200LinesByCopies)->Unit(benchmark::kMicrosecond);

// Totals alone (the figures re-read on every state change), over lines priced once.
void BM_TotalsOf200Lines(benchmark::State& state) {
    std::vector<Product> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(Pricing::priced(lineNo(i), false));
    for (auto _ : state) {
        Pricing::TotalsInput in;
        const auto totals = Pricing::cartTotals(lines, {}, in);
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_TotalsOf200Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
