// Every list screen of the inventory section at a large shop's size, on screen, beside the same
// screen with a handful of rows in the same run. The section is opened as the application opens
// it (its registry made at the first opening, its shared lists loaded at every opening) in a
// window of the desktop size, against the demo inventory service on loopback, whose tenant is
// grown through its own seeding: the fixture's records and N more of the list's kind, copies of
// the fixture's first one under ids, names and codes of their own.
//
//   BM_InventoryList/<entry>/N  the menu entry's route taken (as a tap on it takes it) to the
//                               frame that draws the list's first rows: the manual time (goal
//                               0.5 s at N = 5,000); leave_ms, the route back to the dashboard
//                               taken to the first frame without the list; longest_stall_ms and
//                               leave_stall_ms, the longest gap of a 2 ms heartbeat on the UI
//                               thread over each (the goal: no longer than the same entry's at 20)
//
// N is 20 (the reference) and 5,000, and 2,500 for the stock report and the warning stock (their
// time grows with their rows, no faster), and any of POS_BENCH_LIST_ROWS (comma-separated: 10000,
// 20000). The service is given a limit by the size for the seed and the calls after it; a step
// that fails or throws skips its run alone, and the services end with the process whatever
// happens. Every run opens the section afresh.
// The runs are interleaved at random. The platform is the caller's: offscreen unless a display
// is set (run under xvfb-run for X11). Needs the built demo back office (for the manager's token)
// and Node with the demo inventory service's packages (scripts/setup.sh). POS_BENCH_GAPS=1
// prints every gap over 30 ms.
#include "inventory_section.h"

#include <benchmark/benchmark.h>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pos;
using namespace pos::inventory;
using Json = nlohmann::json;
using bench::numbered;
using Section = bench::InventorySection;
const QString& kTenant = bench::kInventoryTenant;

// The menu's entries whose pages are lists: the route, the list on the page and the parts of the
// tenant's state its rows come from.
struct ListEntry {
    const char* name;
    const char* route;
    const char* list;
    std::vector<const char*> grown;
    bool halfway = false;  // also timed at 2,500 rows
};
const std::vector<ListEntry> kEntries = {
    {"ingredientStock", "/ingredientStock", "ingredientStockList", {"ingredients"}, true},
    {"warningStock", "/warningStock", "warningStockList", {"ingredients"}, true},
    {"requestInbound", "/inbound", "inboundList", {"requestTransactions"}},
    {"audit", "/audit", "auditList", {"audits"}},
    {"lostGoods", "/lostGoods", "lostGoodsList", {"lostReports"}},
    {"inOutTransactions", "/inOut", "inOutList", {"fixtureStockTransactions"}},
    {"vendors", "/vendors", "vendorList", {"vendors"}},
    {"warehouses", "/warehouses", "warehouseList", {"warehouses"}},
    {"units", "/units", "unitList", {"units"}},
    {"materials", "/materials", "ingredientList", {"ingredients"}},
};

// The tenant's list `part` with `count` copies of its first record after its own; ingredients
// also get a stock row each in the first warehouse, under their warning level.
Json grownParts(const Json& state, const std::string& part, int count) {
    Json out = Json::object();
    Json list = state.at(part);
    const Json first = list.at(0);
    Json stock = state.value("stock", Json::object());
    const std::string warehouse = state.at("warehouses").at(0).value("id", std::string());
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    for (int i = 0; i < count; ++i) {
        Json copy = first;
        const std::string id = first.value("id", std::string()) + numbered("-bench-", i);
        copy["id"] = id;
        if (copy.contains("name")) copy["name"] = numbered("Bench ", i);
        if (copy.contains("code")) copy["code"] = part == "units" ? numbered("bench", i) : numbered("B", i);
        if (copy.contains("sku")) copy["sku"] = numbered("BENCH-", i);
        if (part == "ingredients") {
            for (Json& measure : copy["recipeMeasures"]) {
                measure["id"] = measure.value("id", std::string()) + numbered("-bench-", i);
                measure["ingredientId"] = id;
            }
            stock[warehouse][id] = {{"qty", 1}, {"measureUnitCode", copy.value("purchaseMeasureCode", std::string())}};
        }
        // The history opens on today: its copies are made now.
        if (part == "fixtureStockTransactions")
            for (const char* when : {"createdAt", "transferDate"}) copy[when] = now;
        for (const char* lines : {"ingredients", "lines"}) {
            if (part == "ingredients" || !copy.contains(lines) || !copy[lines].is_array()) continue;
            for (Json& line : copy[lines])
                if (line.contains("id")) line["id"] = line.value("id", std::string()) + numbered("-bench-", i);
        }
        list.push_back(std::move(copy));
    }
    out[part] = std::move(list);
    if (part == "ingredients") out["stock"] = std::move(stock);
    return out;
}

std::unique_ptr<Section> made;
Section& section() {
    if (!made) made = std::make_unique<Section>();
    return *made;
}

// How long the service may take over a call while it holds a tenant grown by `rows`: it takes a
// large seed in seconds, and a call made after one waits until it is through.
int serviceLimitMs(int rows) { return 10000 + 20 * rows; }

// One opening and leaving of the list; false (with the run skipped, saying why) when a step
// failed.
bool timeList(benchmark::State& state, Section& s, const ListEntry& entry, int rows) {
    const int limit = serviceLimitMs(rows);
    s.service.reset(limit);
    const Json tenant = s.service.state(kTenant, limit);
    for (const char* part : entry.grown)
        if (!tenant.is_object() || !tenant.contains(part) || !tenant.at(part).is_array() || tenant.at(part).empty()) {
            state.SkipWithError((std::string("the demo inventory service's tenant has no ") + part + " to grow").c_str());
            return false;
        }
    Json parts = Json::object();
    for (const char* part : entry.grown) parts.update(grownParts(tenant, part, rows));
    if (!s.service.seed(kTenant, parts, limit)) {
        state.SkipWithError((std::string("the demo inventory service did not take the seed of ") + entry.name).c_str());
        return false;
    }
    if (!s.open()) {
        state.SkipWithError(s.error.c_str());
        return false;
    }
    const auto [openMs, openStall] =
        s.timeRoute(QString::fromLatin1(entry.route), [&] { return Section::showsRows(s.list(entry.list)); });
    if (openMs < 0) {
        state.SkipWithError((std::string("no rows drawn on ") + entry.name).c_str());
        return false;
    }
    s.settle();
    const auto [leaveMs, leaveStall] = s.timeRoute(QStringLiteral("/dashboard"), [&] { return s.list(entry.list) == nullptr; });
    state.SetIterationTime(openMs / 1e3);
    state.counters["longest_stall_ms"] = openStall;
    state.counters["leave_ms"] = leaveMs;
    state.counters["leave_stall_ms"] = leaveStall;
    s.settle();
    return true;
}

void BM_InventoryList(benchmark::State& state, const ListEntry& entry) {
    Section& s = section();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const int rows = int(state.range(0));
    for (auto _ : state) {
        // A step that throws skips this run alone: the others still run, and main ends the
        // services.
        try {
            if (!timeList(state, s, entry, rows)) break;
        } catch (const std::exception& e) {
            state.SkipWithError((std::string(entry.name) + ": " + e.what()).c_str());
            break;
        }
    }
    s.service.reset(serviceLimitMs(rows));
}

// The sizes a list is timed at (see the top).
std::vector<int> sizesOf(const ListEntry& entry) {
    std::vector<int> sizes{20, 5000};
    if (entry.halfway) sizes.insert(sizes.begin() + 1, 2500);
    const QStringList more = qEnvironmentVariable("POS_BENCH_LIST_ROWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& n : more) {
        bool ok = false;
        const int rows = n.trimmed().toInt(&ok);
        if (ok && rows > 0) sizes.push_back(rows);
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    const auto registerLists = [] {
        for (const ListEntry& entry : kEntries) {
            auto* b = benchmark::RegisterBenchmark((std::string("BM_InventoryList/") + entry.name).c_str(), BM_InventoryList, entry);
            for (int rows : sizesOf(entry)) b->Arg(rows);
            b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
        }
    };
    return bench::runScreenBenchmarks(argc, argv, "en_US", registerLists, [] { made.reset(); });
}
