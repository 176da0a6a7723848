// The kitchen display folding one refetched order (a live item change) into 200 active orders
// with 20 held ones: the order replaced in place, a new one appended, and one put on hold
// elsewhere, each with the finished orders dropped. The full-load split of the same 220 orders is
// measured alongside as the reference of what the refetch saves.
#include "presentation/features/kds/kds_order_merge.h"

#include <benchmark/benchmark.h>

namespace {

using pos::KdsOrder;
using pos::KdsOrderItem;
namespace M = pos::KdsOrderMerge;

const pos::DateTime kNow = pos::DateTime::utcOf(2024, 3, 1, 12, 0);

KdsOrder order(int n, qint64 delivered = 0) {
    KdsOrder o;
    o.id = QStringLiteral("kds-o%1").arg(n);
    o.incrementId = 100 + n;
    o.tableName = QStringLiteral("T%1").arg(n % 30);
    o.createdAt = kNow.addSecs(-60 * n);
    std::vector<KdsOrderItem> items;
    for (int i = 0; i < 4; ++i) {
        KdsOrderItem item;
        item.id = QStringLiteral("kds-o%1-i%2").arg(n).arg(i);
        item.productName = QStringLiteral("Phở bò tái chín");
        item.productSizeName = QStringLiteral("Lớn");
        item.qty = 2;
        item.deliveryQty = delivered;
        item.note = QStringLiteral("ít hành");
        items.push_back(item);
    }
    o.orderItems = items;
    return o;
}

M::Lists shown() {
    M::Lists lists;
    for (int n = 0; n < 200; ++n) lists.active.push_back(order(n));
    for (int n = 200; n < 220; ++n) {
        KdsOrder h = order(n);
        h.holdOrderTime = kNow.addSecs(3600);
        lists.held.push_back(h);
    }
    return lists;
}

void BM_RefetchReplacesOne(benchmark::State& st) {
    const M::Lists base = shown();
    const std::vector<KdsOrder> fetched{order(120, 1)};
    for (auto _ : st) {
        M::Lists next = M::refetched(base, fetched, kNow);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_RefetchReplacesOne)->Unit(benchmark::kMicrosecond);

void BM_RefetchAppendsNew(benchmark::State& st) {
    const M::Lists base = shown();
    const std::vector<KdsOrder> fetched{order(500)};
    for (auto _ : st) {
        M::Lists next = M::refetched(base, fetched, kNow);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_RefetchAppendsNew)->Unit(benchmark::kMicrosecond);

void BM_RefetchPutsOnHold(benchmark::State& st) {
    const M::Lists base = shown();
    KdsOrder held = order(80);
    held.holdOrderTime = kNow.addSecs(600);
    const std::vector<KdsOrder> fetched{held};
    for (auto _ : st) {
        M::Lists next = M::refetched(base, fetched, kNow);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_RefetchPutsOnHold)->Unit(benchmark::kMicrosecond);

void BM_FullLoadSplit(benchmark::State& st) {
    const M::Lists base = shown();
    std::vector<KdsOrder> loaded = base.active;
    loaded.insert(loaded.end(), base.held.begin(), base.held.end());
    for (auto _ : st) {
        M::Lists next = M::splitByHold(loaded, kNow);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_FullLoadSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
