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
// N is 20 (the reference) and 5,000. Every run opens the section afresh.
// The runs are interleaved at random. The platform is the caller's: offscreen unless a display
// is set (run under xvfb-run for X11). Needs the built demo back office (for the manager's token)
// and Node with the demo inventory service's packages (scripts/setup.sh). POS_BENCH_GAPS=1
// prints every gap over 30 ms.
#include "data/remote/inventory/demo_inventory.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "presentation/features/inventory/shell/inventory_root_view_model.h"
#include "screen_bench.h"
#include "shell/routes/app_navigate.h"
#include "support/demo_backoffice.h"
#include "support/qml_plugins.h"
#include "support/screen_host.h"
#include "ui_heartbeat.h"

#include <benchmark/benchmark.h>
#include <QDateTime>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pos;
using namespace pos::inventory;
using Json = nlohmann::json;

const QString kTenant = QStringLiteral("tenant-demo");

// The menu's entries whose pages are lists: the route, the list on the page and the parts of the
// tenant's state its rows come from.
struct ListEntry {
    const char* name;
    const char* route;
    const char* list;
    std::vector<const char*> grown;
};
const std::vector<ListEntry> kEntries = {
    {"ingredientStock", "/ingredientStock", "ingredientStockList", {"ingredients"}},
    {"warningStock", "/warningStock", "warningStockList", {"ingredients"}},
    {"requestInbound", "/inbound", "inboundList", {"requestTransactions"}},
    {"audit", "/audit", "auditList", {"audits"}},
    {"lostGoods", "/lostGoods", "lostGoodsList", {"lostReports"}},
    {"inOutTransactions", "/inOut", "inOutList", {"fixtureStockTransactions"}},
    {"vendors", "/vendors", "vendorList", {"vendors"}},
    {"warehouses", "/warehouses", "warehouseList", {"warehouses"}},
    {"units", "/units", "unitList", {"units"}},
    {"materials", "/materials", "ingredientList", {"ingredients"}},
};

std::string numbered(const char* prefix, int i) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%05d", prefix, i);
    return text;
}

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

// The application's page stack alone, as the section's pages are shown in it.
constexpr char kPageStack[] = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

struct Section : test::ScreenHost {
    test::DemoBackoffice backoffice;
    test::DemoInventory service;
    QString token;
    std::string error;

    Section() {
        if (!backoffice.running() || !service.running()) {
            error = "the demo back office or inventory service did not start";
            return;
        }
        token = backoffice.token(QStringLiteral("user-manager"));
        InventoryDI::ClientOptions options;
        options.endpoint = [this] { return service.endpoint(); };
        options.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        options.readTenantId = [] { return kTenant; };
        InventoryDI::instance().setClientOptions(std::move(options));
        openScreenHost(false);
        if (!ui->loadString(QString::fromLatin1(kPageStack), QSize(1280, 900)))
            error = "the page stack did not load: " + ui->errors().toStdString();
    }
    ~Section() {
        closeScreenHost();
        InventoryDI::instance().setClientOptions({});
    }

    InventoryRootViewModel* rootModel() {
        QQuickItem* s = ui->find(QStringLiteral("inventoryRootScreen"));
        return s ? qvariant_cast<InventoryRootViewModel*>(s->property("model")) : nullptr;
    }
    // The section opened afresh on its dashboard, its shared lists loaded.
    bool open() {
        root->navigator()->removeAllAndPush(QStringLiteral("/inventory"));
        if (!ui->waitFor([&] { return rootModel() && rootModel()->loaded(); }, 20000))
            return fail("the section did not open: " + ui->errors().toStdString());
        ui->waitFor([&] { return !ui->loading(); }, 20000);
        return ui->settle(10000) || fail("the section's dashboard did not come to rest");
    }
    bool settle() { return ui->settle(10000); }
    bool fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    // The list's first rows: a delegate of the visible list (not its header or footer) laid out
    // on screen.
    QQuickItem* list(const char* name) const { return ui->findVisible(QString::fromLatin1(name)); }
    static bool showsRows(QQuickItem* view) {
        if (!view || view->property("count").toInt() <= 0) return false;
        const auto* content = qvariant_cast<QQuickItem*>(view->property("contentItem"));
        if (!content) return false;
        const auto* header = qvariant_cast<QQuickItem*>(view->property("headerItem"));
        const auto* footer = qvariant_cast<QQuickItem*>(view->property("footerItem"));
        for (QQuickItem* child : content->childItems())
            if (child != header && child != footer && child->isVisible() && child->height() > 0 && child->width() > 0)
                return true;
        return false;
    }

    // Takes the route and times it to the first frame for which `drawn` holds as the frame is
    // synchronised: the milliseconds to that frame on screen (negative when none came within
    // the limit) and the longest UI-thread gap meanwhile.
    std::pair<double, double> timeRoute(const QString& route, const std::function<bool()>& drawn) {
        bench::FirstFrame frame(ui->window(), drawn);
        bench::Heartbeat beat;
        beat.start();
        frame.start();
        InventoryNavigator::current()->pushAndRemoveAll(route);
        const bool done = ui->waitFor([&] { return frame.drawn(); }, 60000);
        const double stall = beat.stop();
        return {done ? frame.ms() : -1.0, stall};
    }
};

std::unique_ptr<Section> made;
Section& section() {
    if (!made) made = std::make_unique<Section>();
    return *made;
}

void BM_InventoryList(benchmark::State& state, const ListEntry& entry) {
    Section& s = section();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const int rows = int(state.range(0));
    for (auto _ : state) {
        s.service.reset();
        const Json tenant = s.service.state(kTenant);
        Json parts = Json::object();
        for (const char* part : entry.grown) parts.update(grownParts(tenant, part, rows));
        // The service takes a large seed in seconds: it is given its own limit, by its size.
        if (!s.service.seed(kTenant, parts, 10000 + 20 * rows)) {
            state.SkipWithError((std::string("the demo inventory service did not take the seed of ") + entry.name).c_str());
            break;
        }
        if (!s.open()) {
            state.SkipWithError(s.error.c_str());
            break;
        }
        const auto [openMs, openStall] =
            s.timeRoute(QString::fromLatin1(entry.route), [&] { return Section::showsRows(s.list(entry.list)); });
        if (openMs < 0) {
            state.SkipWithError((std::string("no rows drawn on ") + entry.name).c_str());
            break;
        }
        s.settle();
        const auto [leaveMs, leaveStall] =
            s.timeRoute(QStringLiteral("/dashboard"), [&] { return s.list(entry.list) == nullptr; });
        state.SetIterationTime(openMs / 1e3);
        state.counters["longest_stall_ms"] = openStall;
        state.counters["leave_ms"] = leaveMs;
        state.counters["leave_stall_ms"] = leaveStall;
        s.settle();
    }
    s.service.reset();
}

}  // namespace

int main(int argc, char** argv) {
    const auto registerLists = [] {
        for (const ListEntry& entry : kEntries)
            benchmark::RegisterBenchmark((std::string("BM_InventoryList/") + entry.name).c_str(), BM_InventoryList, entry)
                ->Arg(20)
                ->Arg(5000)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(3);
    };
    return bench::runScreenBenchmarks(argc, argv, "en_US", registerLists, [] { made.reset(); });
}
