// The audit detail of 2,000 lines as its screen reads and shows it, against the demo inventory
// service on loopback (its count fixture: an audit of 2,000 lines over a warehouse whose stock is
// grown, through the service's own seeding, to 5,003 rows: a warehouse holds more than one audit
// counts): the audit, then its warehouse's whole stock, 500 rows a page.
//
//   BM_AuditDetailScreen/L  the route to the detail taken from the audit list (as a tap on an
//                           audit takes it) to the frame that draws its first lines (the screen
//                           reads the stock up to the rows of the audit's lines): the manual
//                           time (goal 1 s); longest_stall_ms, the longest gap of a 2 ms heartbeat
//                           on the UI thread meanwhile; requests, the service's requests meanwhile
//                           (POS_BENCH_REQUESTS=1 prints them)
//   BM_AuditDetail/L        the terminal's read alone: the audit, then at once the stock pages its
//                           lines would fill and one more, then the next ones several at once
//   BM_FormerAuditDetail/L  the reference, in the same run: pages of 100 rows asked one after
//                           another
//   BM_AuditDetailSmallPages/L  the terminal's read with pages of 100 rows, as it asked before
//
// L is the time in milliseconds every stock page's answer is held back by the service (0: the
// demo service as it is, on loopback; 65: about what a page took on the inventory service
// itself, the reply's way over a shop's network left out).
//
// The runs are interleaved at random. The platform is the caller's: offscreen unless a display
// is set. Needs the built demo back office (for the manager's token) and Node with the demo
// inventory service's packages (scripts/setup.sh).
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "inventory_section.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "support/async_test.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace pos;
using namespace pos::inventory;
using Json = nlohmann::json;

// The stock page the read asked for before.
constexpr qint64 kFormerStockPage = 100;
// The audit counted and its warehouse, grown past the audit's 2,000 lines.
const QString kAudit = QStringLiteral("audit-big");
constexpr char kWarehouse[] = "wh-big";
constexpr int kWarehouseRows = 5003;

struct Service {
    std::unique_ptr<bench::InventorySection> section =
        std::make_unique<bench::InventorySection>(QStringLiteral("audit-count.json"));
    std::shared_ptr<InventoryGraphQLClient> client;
    Service() {
        if (!section->error.empty()) return;
        InventoryClientOptions o;
        o.endpoint = section->service.endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(section->token); };
        o.readTenantId = [] { return bench::kInventoryTenant; };
        o.timeoutMs = 20000;
        client = std::make_shared<InventoryGraphQLClient>(std::move(o));
    }
    test::DemoInventory& inventory() { return section->service; }

    // The fixture again, its counted warehouse grown to kWarehouseRows stock rows: copies of its
    // first ingredient under ids, names and codes of their own, each with a stock row after the
    // counted ones. Empty when it was done; else why not.
    std::string resetGrown() {
        inventory().reset();
        const Json tenant = inventory().state(bench::kInventoryTenant);
        if (!tenant.is_object() || !tenant.value("ingredients", Json()).is_array() || tenant["ingredients"].empty() ||
            !tenant.value("stock", Json()).is_object())
            return "the demo inventory service's count fixture has no ingredients or stock";
        Json ingredients = tenant["ingredients"];
        Json stock = tenant["stock"];
        Json& held = stock[kWarehouse];
        const Json first = ingredients.at(0);
        for (int i = int(held.size()); i < kWarehouseRows; ++i) {
            Json copy = first;
            const std::string id = bench::numbered("ing-wide-", i);
            copy["id"] = id;
            copy["name"] = bench::numbered("Wide ", i);
            copy["sku"] = bench::numbered("WIDE-", i);
            for (Json& measure : copy["recipeMeasures"]) {
                measure["id"] = measure.value("id", std::string()) + bench::numbered("-wide-", i);
                measure["ingredientId"] = id;
            }
            held[id] = {{"qty", 1 + i % 40}, {"measureUnitCode", copy.value("purchaseMeasureCode", std::string())}, {"lostQty", 0}};
            ingredients.push_back(std::move(copy));
        }
        if (!inventory().seed(bench::kInventoryTenant, {{"ingredients", ingredients}, {"stock", stock}}, 60000))
            return "the demo inventory service did not take the grown warehouse";
        return {};
    }
};

// Made by the first run, ended by main once the runs are over (its services with it).
std::unique_ptr<Service> made;
Service& service() {
    if (!made) made = std::make_unique<Service>();
    return *made;
}

// Ready for a run at `delayMs` per stock page; empty when it is, else why not.
std::string prepare(Service& s, qint64 delayMs) {
    if (!s.client) return s.section->error;
    if (std::string grown = s.resetGrown(); !grown.empty()) return grown;
    if (delayMs > 0)
        s.inventory().fault({{"operationName", "GetIngredientQuantityByWarehouseId"}, {"kind", "delay"}, {"delayMs", delayMs}});
    return {};
}

// The read as it was: page after page until a short one.
QCoro::Task<std::size_t> formerStockRead(gql::Client& client, QString warehouseId) {
    std::size_t rows = 0;
    for (qint64 start = 0;;) {
        const Options$Query$GetIngredientQuantityByWarehouseId options{Variables$Query$GetIngredientQuantityByWarehouseId(
            {.paging = {.start = start, .limit = kFormerStockPage}, .warehouseId = warehouseId})};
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
    if (const std::string why = prepare(s, state.range(0)); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    AuditDetailRepositoryImpl detail(*s.client, page);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const auto audit = test::await(detail.getInventoryAudit(kAudit));
        const QString warehouse = audit ? audit->warehouseId.value_or(QString()) : QString();
        // As the detail reads it: told the audit's lines, about what its warehouse holds.
        const qint64 lines = audit && audit->inventoryAuditItems ? qint64(audit->inventoryAuditItems->size()) : 0;
        const std::size_t rows = former ? test::await(formerStockRead(*s.client, warehouse))
                                        : test::await(detail.readWarehouseStock(warehouse, lines)).size();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["audit_lines"] = audit && audit->inventoryAuditItems ? double(audit->inventoryAuditItems->size()) : 0;
        state.counters["stock_rows"] = double(rows);
        if (rows != std::size_t(kWarehouseRows)) state.SkipWithError("the warehouse's stock was not read whole");
    }
    s.inventory().reset();
}

void BM_AuditDetail(benchmark::State& state) { readAudit(state, false); }
void BM_FormerAuditDetail(benchmark::State& state) { readAudit(state, true); }
void BM_AuditDetailSmallPages(benchmark::State& state) { readAudit(state, false, kFormerStockPage); }

// The detail's route from the audit list to its first lines on screen; false (the run skipped,
// saying why) when a step failed.
bool timeScreen(benchmark::State& state, bench::InventorySection& section) {
    if (!section.open()) {
        state.SkipWithError(section.error.c_str());
        return false;
    }
    section.timeRoute(QStringLiteral("/audit"), [&] { return bench::InventorySection::showsRows(section.list("auditList")); });
    section.settle();
    const std::size_t before = section.service.requests().size();
    const auto [openMs, stall] = section.timeRoute(
        QStringLiteral("/audit/detail"), [&] { return bench::InventorySection::showsRows(section.list("auditDetailBody")); },
        InventoryAuditDetailArgs{kAudit}, true);
    if (openMs < 0) {
        state.SkipWithError("no audit line drawn");
        return false;
    }
    QQuickItem* body = section.list("auditDetailBody");
    state.SetIterationTime(openMs / 1e3);
    state.counters["longest_stall_ms"] = stall;
    state.counters["audit_lines"] = body ? body->property("count").toDouble() : 0;
    // The service's requests from the route to the lines drawn.
    const Json asked = section.service.requests();
    state.counters["requests"] = asked.is_array() ? double(asked.size() - before) : 0;
    if (qEnvironmentVariableIsSet("POS_BENCH_REQUESTS") && asked.is_array())
        for (std::size_t i = before; i < asked.size(); ++i)
            std::fprintf(stderr, "request %s\n", asked[i].value("body", std::string()).substr(0, 160).c_str());
    section.settle();
    return true;
}

void BM_AuditDetailScreen(benchmark::State& state) {
    Service& s = service();
    if (const std::string why = prepare(s, state.range(0)); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        // A step that throws skips this run alone; main ends the services.
        try {
            if (!timeScreen(state, *s.section)) break;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    s.inventory().reset();
}

BENCHMARK(BM_AuditDetailScreen)->Arg(0)->Arg(65)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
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
    return bench::runScreenBenchmarks(argc, argv, "en_US", {}, [] { made.reset(); });
}
