// The audit detail of 2,000 rows as its screen reads it, against the demo inventory service on
// loopback (its count fixture: an audit of 2,000 lines over a warehouse of 2,000 stock rows):
// the audit, then its warehouse's whole stock, 100 rows a page.
//
//   BM_AuditDetail/L        the terminal's read: the first page alone, then the next ones several
//                           at once
//   BM_FormerAuditDetail/L  the reference, in the same run: pages of 100 rows asked one after
//                           another
//   BM_AuditDetailSmallPages/L  the terminal's read with pages of 100 rows, as it asked before
//
// L is the time in milliseconds every stock page's answer is held back by the service (0: the
// demo service as it is, on loopback; 65: about what a page took on the inventory service
// itself, the reply's way over a shop's network left out).
//
// Both need the built demo back office (for the manager's token) and Node with the demo inventory
// service's packages (scripts/setup.sh).
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/audit_repository.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <optional>

namespace {

using namespace pos;

// The stock page the read asked for before.
constexpr qint64 kFormerStockPage = 100;
using namespace pos::inventory;

struct Service {
    std::unique_ptr<test::DemoBackoffice> backoffice = std::make_unique<test::DemoBackoffice>();
    std::unique_ptr<test::DemoInventory> inventory = std::make_unique<test::DemoInventory>(QStringLiteral("audit-count.json"));
    QString token;
    std::shared_ptr<InventoryGraphQLClient> client;
    Service() {
        if (!backoffice->running() || !inventory->running()) return;
        token = backoffice->token(QStringLiteral("user-manager"));
        InventoryClientOptions o;
        o.endpoint = inventory->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
        o.timeoutMs = 20000;
        client = std::make_shared<InventoryGraphQLClient>(std::move(o));
    }
};

// Made by the first run, ended by main once the runs are over (its services with it).
std::unique_ptr<Service> made;
Service& service() {
    if (!made) made = std::make_unique<Service>();
    return *made;
}

// The read as it was: page after page until a short one.
QCoro::Task<std::size_t> formerStockRead(gql::Client& client, QString warehouseId) {
    std::size_t rows = 0;
    for (qint64 start = 0;;) {
        const Options$Query$GetIngredientQuantityByWarehouseId options{Variables$Query$GetIngredientQuantityByWarehouseId(
            {.start = start, .limit = kFormerStockPage, .warehouseId = warehouseId})};
        const auto result = co_await query$GetIngredientQuantityByWarehouseId(client, options);
        const auto page = gql::settle<std::size_t>(
            gql::CallShape::readRethrown, result,
            [](const Query$GetIngredientQuantityByWarehouseId& data) { return data.getIngredientQuantityByWarehouseId.size(); },
            gql::CallText{QStringLiteral("stock: ")});
        const qint64 received = qint64(page.value.value_or(0));
        rows += std::size_t(received);
        start += received;
        if (received < kFormerStockPage) break;
    }
    co_return rows;
}

void readAudit(benchmark::State& state, bool former, qint64 page = kAuditStockPage) {
    Service& s = service();
    if (!s.client) {
        state.SkipWithError("the demo back office or inventory service did not start");
        return;
    }
    AuditDetailRepositoryImpl detail(*s.client, page);
    s.inventory->reset();
    if (state.range(0) > 0)
        s.inventory->fault(
            {{"operationName", "GetIngredientQuantityByWarehouseId"}, {"kind", "delay"}, {"delayMs", state.range(0)}});
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const auto audit = test::await(detail.getInventoryAudit(QStringLiteral("audit-big")));
        const QString warehouse = audit ? audit->warehouseId.value_or(QString()) : QString();
        const std::size_t rows = former ? test::await(formerStockRead(*s.client, warehouse))
                                        : test::await(detail.getIngredientQuantityByWarehouseId(warehouse)).size();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["audit_lines"] = audit && audit->inventoryAuditItems ? double(audit->inventoryAuditItems->size()) : 0;
        state.counters["stock_rows"] = double(rows);
    }
    s.inventory->reset();
}

void BM_AuditDetail(benchmark::State& state) { readAudit(state, false); }
void BM_FormerAuditDetail(benchmark::State& state) { readAudit(state, true); }
void BM_AuditDetailSmallPages(benchmark::State& state) { readAudit(state, false, kFormerStockPage); }

BENCHMARK(BM_AuditDetail)->Arg(0)->Arg(65)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_FormerAuditDetail)->Arg(0)->Arg(65)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_AuditDetailSmallPages)
    ->Arg(0)
    ->Arg(65)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
