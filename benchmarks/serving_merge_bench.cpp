// The serving screen folding one refetched order (a live item change) into the tab on screen
// while each tab holds 200 orders of 4 lines: by order (replaced in place), by table (200 orders
// over 40 tables; the order moves to another table) and by item (200 orders over 12 products).
#include "presentation/features/serving_order/bloc/serving_order_merge.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pos;
namespace M = pos::ServingOrderMerge;

const DateTime kNow = DateTime::utcOf(2024, 3, 1, 12, 0);
constexpr int kOrders = 200;

Order order(int n, qint64 delivered = 0, int table = -1) {
    Order o;
    o.id = QStringLiteral("o%1").arg(n);
    o.incrementId = 100 + n;
    o.status = OrderStatusEnum::processing;
    const int t = table < 0 ? n % 40 : table;
    o.tableId = QStringLiteral("t%1").arg(t);
    o.tableName = QStringLiteral("Bàn %1").arg(t);
    o.createdAt = kNow.addSecs(-60 * n);
    for (int i = 0; i < 4; ++i) {
        OrderItem item;
        item.id = QStringLiteral("o%1-i%2").arg(n).arg(i);
        item.productId = QStringLiteral("p%1").arg((n + i) % 12);
        item.productName = QStringLiteral("Phở bò tái chín");
        item.productSizeName = QStringLiteral("Lớn");
        item.qty = 2;
        item.deliveryQty = delivered;
        item.note = QStringLiteral("ít hành");
        OrderOptionType t;
        t.name = QStringLiteral("Đường");
        OrderOption less;
        less.name = QStringLiteral("Ít");
        t.options = {less};
        item.optionTypes = std::vector<OrderOptionType>{t};
        o.orderItems.push_back(item);
    }
    return o;
}

struct Tabs {
    std::vector<ServingOrder> orders;
    std::vector<ServingTable> tables;
    std::vector<ServingItemProduct> items;
};

Tabs shown() {
    Tabs tabs;
    for (int n = 0; n < kOrders; ++n) {
        const Order o = order(n);
        tabs.orders = M::syncServingOrder(tabs.orders, o);
        tabs.tables = M::syncServingTable(tabs.tables, o);
        tabs.items = M::syncServingItem(tabs.items, o);
    }
    return tabs;
}

void BM_MergeByOrder(benchmark::State& st) {
    const Tabs tabs = shown();
    const Order fetched = order(120, 1);
    for (auto _ : st) {
        auto next = M::syncServingOrder(tabs.orders, fetched);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_MergeByOrder)->Unit(benchmark::kMicrosecond);

void BM_MergeByTable(benchmark::State& st) {
    const Tabs tabs = shown();
    const Order fetched = order(120, 1, 7);  // moved from table 0 to table 7
    for (auto _ : st) {
        auto next = M::syncServingTable(tabs.tables, fetched);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_MergeByTable)->Unit(benchmark::kMicrosecond);

void BM_MergeByItem(benchmark::State& st) {
    const Tabs tabs = shown();
    const Order fetched = order(120, 1);
    for (auto _ : st) {
        auto next = M::syncServingItem(tabs.items, fetched);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_MergeByItem)->Unit(benchmark::kMicrosecond);

// A served order leaving each tab.
void BM_LeaveAllTabs(benchmark::State& st) {
    const Tabs tabs = shown();
    const Order done = order(120, 2);
    for (auto _ : st) {
        auto a = M::syncServingOrder(tabs.orders, done);
        auto b = M::syncServingTable(tabs.tables, done);
        auto c = M::syncServingItem(tabs.items, done);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_LeaveAllTabs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
