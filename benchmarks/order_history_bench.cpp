// The order-history list as pages come in: merging a page of 10 into 1,000, 5,000 and 10,000
// listed orders (a hundred a day), and refreshing one listed order. The groups are shared
// between states and only the touched day is copied, so neither grows with the list the way a
// full copy and re-sort of every day would (measured alongside as the reference).
#include "presentation/features/pos_order/order_groups.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

using pos::OrderGroups;
using pos::PosOrder;

constexpr int kPerDay = 100;
const pos::DateTime kNewest = pos::DateTime::utcOf(2024, 3, 31, 20, 0);

PosOrder order(int n) {
    PosOrder o;
    o.id = QStringLiteral("o%1").arg(n);
    o.incrementId = 1000000 - n;
    // Newest first, kPerDay orders a day, spread over the day's hours.
    o.createdAt = kNewest.addSecs(-qint64(n / kPerDay) * 86400 - qint64(n % kPerDay) * 300);
    o.grandTotal = 12345;
    o.customerName = QStringLiteral("Nguyễn Lan");
    pos::OrderItem line;
    line.productName = QStringLiteral("Cà phê sữa đá");
    line.qty = 2;
    o.orderItems = {line, line};
    pos::OrderTransaction t;
    t.id = QStringLiteral("t%1").arg(n);
    t.amount = 12345;
    o.orderTransactions = {t};
    return o;
}

std::vector<PosOrder> orders(int from, int count) {
    std::vector<PosOrder> out;
    for (int i = from; i < from + count; ++i) out.push_back(order(i));
    return out;
}

OrderGroups listed(int count) {
    OrderGroups g;
    for (int i = 0; i < count; i += 10) g = g.merged(orders(i, 10));
    return g;
}

void BM_MergePage(benchmark::State& st) {
    const int n = int(st.range(0));
    const OrderGroups base = listed(n);
    const auto page = orders(n, 10);
    for (auto _ : st) {
        OrderGroups next = base.merged(page);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_MergePage)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RefreshOne(benchmark::State& st) {
    const int n = int(st.range(0));
    const OrderGroups base = listed(n);
    PosOrder loaded = order(n / 2);
    loaded.orderTransactions.push_back(loaded.orderTransactions.front());
    for (auto _ : st) {
        OrderGroups next = base.refreshed(loaded);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_RefreshOne)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The reference: the whole list copied, the page appended and every day sorted again.
void BM_CopyAndResortReference(benchmark::State& st) {
    const int n = int(st.range(0));
    std::vector<std::pair<QString, std::vector<PosOrder>>> base;
    for (const auto& o : orders(0, n)) {
        const QString key = OrderGroups::dayKey(o.createdAt);
        if (base.empty() || base.back().first != key) base.push_back({key, {}});
        base.back().second.push_back(o);
    }
    const auto page = orders(n, 10);
    for (auto _ : st) {
        auto next = base;
        for (const auto& o : page) {
            const QString key = OrderGroups::dayKey(o.createdAt);
            auto it = std::find_if(next.begin(), next.end(), [&](const auto& g) { return g.first == key; });
            if (it == next.end())
                next.push_back({key, {o}});
            else
                it->second.push_back(o);
        }
        for (auto& g : next)
            std::sort(g.second.begin(), g.second.end(),
                      [](const PosOrder& a, const PosOrder& b) { return a.incrementId > b.incrementId; });
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_CopyAndResortReference)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
