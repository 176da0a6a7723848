// The longest time the UI thread is held while a large catalogue loads, end to end: the back
// office's reply (80,000 products, each with sizes, an option group, a linked group, sale hours,
// a price schedule, priorities and discounts) served over loopback by a thread of this process,
// read by the catalogue interface, saved to the product box, held by the catalogue holder and
// filtered for the home's grid. A heartbeat timer on the UI thread (every 2 ms) records the
// longest gap between two of its ticks: what a screen would have shown frozen.
//
//   BM_CatalogueLoad      the terminal's load through ProductBloc, as the home starts it
//   BM_FormerLoad         the reference: the same steps one after the other on the UI thread (the
//                         reply read, the box save, the search index, freeing the catalogue
//                         before), as the terminal did them before; the grid's filter (a few
//                         milliseconds with the index made) is left out of it
//
//   BM_ProductBoxOpenAndRead  the product box of that catalogue opened and read whole (open_ms,
//                         read_ms), on one thread (the former decode) and with the workers
//
// Reported per run: longest_stall_ms (the goal is under 50), load_ms (from the request to the
// grid's selection), grid_filter_ms (the longest of the grid's filters, part of the stall), and
// the manual time is the load time. POS_BENCH_GAPS=1 also prints every gap over 30 ms and the
// time of each state.
#include "common/core/async.h"
#include "common/core/json_depth.h"
#include "common/network/http_client.h"
#include "data/local/box/box_store.h"
#include "data/local/manager/app_preferences.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/models/catalog/product_fields.h"
#include "data/models/history/stored_forms.h"
#include "data/remote/catalog_api.h"
#include "data/remote/stream_envelope.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/catalog/catalog_search_index.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/product_interactor.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace pos;

constexpr int kLarge = 80000;

std::string numbered(const char* prefix, int n) {
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

json::OJson product(int i) {
    using json::OJson;
    const std::string id = numbered("p", i);
    OJson hours = OJson::array({OJson{
        {"type", 99},
        {"name", "All"},
        {"timeRanges", OJson::array({OJson{{"id", "r"},
                                           {"fromHour", "08:00"},
                                           {"toHour", "22:00"},
                                           {"price", 900},
                                           {"sizePrices", OJson::array({OJson{{"sizeId", id + "s0"}, {"price", 800}}})}}})}}});
    OJson sizes = OJson::array();
    for (int s = 0; s < 3; ++s)
        sizes.push_back(OJson{{"id", id + "s" + std::to_string(s)},
                              {"productId", id},
                              {"size", numbered("S", s)},
                              {"price", 1000 + 100 * s},
                              {"visibility", "visible"},
                              {"sizeDescription", "a_b"},
                              {"discounts", OJson::array()}});
    OJson options = OJson::array();
    for (int o = 0; o < 4; ++o) options.push_back(OJson{{"id", id + "o" + std::to_string(o)}, {"name", std::to_string(4 - o)}});
    OJson linked = OJson::array();
    for (int l = 0; l < 3; ++l)
        linked.push_back(OJson{{"id", id + "l" + std::to_string(l)},
                               {"name", numbered("Extra ", l)},
                               {"price", 150},
                               {"tax", 10},
                               {"visibility", "visible"},
                               {"qty", 0}});
    return OJson{
        {"id", id},
        {"name", numbered("Product ", i)},
        {"price", 1200.5},
        {"visibility", "visible"},
        {"tax", 8},
        {"type", i % 10 == 0 ? "billable" : "simple"},
        {"productSizes", sizes},
        {"productOptionTypes",
         OJson::array({OJson{{"id", id + "ot"}, {"name", "Sugar"}, {"isMultiChoice", false}, {"productOptions", options}}})},
        {"linkedProductGroups",
         OJson::array(
             {OJson{{"id", id + "g"}, {"name", "Toppings"}, {"maxTopping", 2}, {"type", "addons"}, {"linkedProducts", linked}}})},
        {"openingHours", hours},
        {"settingPrices",
         OJson::array(
             {OJson{{"id", "sp"}, {"startAt", "2024-01-01T00:00:00Z"}, {"endAt", nullptr}, {"jsonOpeningHourPrices", hours}}})},
        {"priority", OJson::array({OJson{{"shopId", "shop"}, {"channel", "pos"}, {"priority", i}, {"categoryId", "c1"}}})},
        {"discounts", OJson::array({OJson{{"id", "d"}, {"price", 1000}, {"priority", 1}, {"discountAction", "fixed_price"}}})},
        {"skuCode", numbered("SKU", i)}};
}

// The HTTP reply carrying `count` products.
std::string catalogueReply(int count) {
    json::OJson all = json::OJson::array();
    for (int i = 0; i < count; ++i) all.push_back(product(i));
    const json::OJson reply{{"data", all}, {"isSuccess", true}, {"errors", nullptr}};
    const std::string body = reply.dump();
    std::string head("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ");
    head += std::to_string(body.size());
    head += "\r\nConnection: close\r\n\r\n";
    return head + body;
}

// Answers every request on a loopback port with the same reply, on a thread of its own, until
// stopped (at most 1,000 connections).
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
            std::abort();
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }

private:
    void serve() {
        for (int served = 0; served < 1000 && !stopping_; ++served) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(connection, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, std::size_t(n));
            }
            std::size_t sent = 0;
            while (sent < reply_.size()) {
                const ssize_t n = ::write(connection, reply_.data() + sent, reply_.size() - sent);
                if (n <= 0) break;
                sent += std::size_t(n);
            }
            ::shutdown(connection, SHUT_WR);
            while (::read(connection, buffer, sizeof buffer) > 0) {}
            ::close(connection);
        }
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Ticks every 2 ms on the UI thread and keeps the longest gap between two ticks.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            if (qEnvironmentVariableIsSet("POS_BENCH_GAPS") && now - last_ > 30000000)
                std::fprintf(stderr, "gap %.1f ms ending at %.1f ms\n", double(now - last_) / 1e6, double(now) / 1e6);
            last_ = now;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        timer_.start();
    }
    // The longest gap since start, including the one up to now.
    double stop() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        timer_.stop();
        return double(longest_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

struct Setting {
    QTemporaryDir dir;
    std::unique_ptr<LoopbackServer> server;
    std::shared_ptr<PreferenceStore> prefs;
    std::shared_ptr<DataManagerImpl> dm;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<ProductApi> api;
    std::shared_ptr<ProductRepositoryImpl> products;
    std::shared_ptr<ProductInteractorImpl> interactor;
};

Setting& setting() {
    static Setting* made = [] {
        auto* s = new Setting;
        s->server = std::make_unique<LoopbackServer>(catalogueReply(kLarge));
        s->prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(s->dir.filePath(QStringLiteral("prefs"))));
        auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), s->prefs.get());
        s->dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(s->prefs), tokens,
                                                  s->dir.filePath(QStringLiteral("boxes")));
        spawn(s->dm->init());
        net::HttpClientOptions options;
        options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(s->server->port());
        s->client = std::make_shared<net::HttpClient>(options);
        s->api = std::make_shared<ProductApi>(s->client);
        s->products = std::make_shared<ProductRepositoryImpl>(s->api, s->dm);
        s->interactor = std::make_shared<ProductInteractorImpl>(s->products, nullptr);
        return s;
    }();
    return *made;
}

void runUntil(const bool& done) {
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Lets the events and workers of the previous run settle (a list let go is freed on a worker).
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void report(benchmark::State& state, double stall, double loadMs, std::size_t held) {
    state.SetIterationTime(loadMs / 1000);
    state.counters["longest_stall_ms"] = stall;
    state.counters["load_ms"] = loadMs;
    if (held != std::size_t(kLarge)) state.SkipWithError("the catalogue was not held whole");
}

void BM_CatalogueLoad(benchmark::State& state) {
    Setting& s = setting();
    for (auto _ : state) {
        settle();
        auto bloc = std::make_shared<ProductBloc>(s.dm, s.interactor);
        bool done = false;
        std::size_t held = 0;
        std::size_t shown = 0;
        // The home's grid takes its selection from every state.
        double longestFilter = 0;
        QElapsedTimer sinceStart;
        sinceStart.start();
        auto grid = bloc->listen([&](const ProductState& st) {
            QElapsedTimer filtering;
            filtering.start();
            shown = ProductStateExt::filterProducts(st).size();
            longestFilter = std::max(longestFilter, double(filtering.nsecsElapsed()) / 1e6);
            if (qEnvironmentVariableIsSet("POS_BENCH_GAPS"))
                std::fprintf(stderr, "state %d (%zu products) at %.1f ms, filter %.1f ms\n", int(st.status), st.products.size(),
                             double(sinceStart.nsecsElapsed()) / 1e6, double(filtering.nsecsElapsed()) / 1e6);
            if (st.status == ProductStatus::success || st.status == ProductStatus::failure) {
                held = st.products.size();
                done = true;
            }
        });
        Heartbeat beat;
        QElapsedTimer load;
        beat.start();
        load.start();
        bloc->add(GetProductsEvent{.callback = {}, .force = true});
        runUntil(done);
        const double loadMs = double(load.nsecsElapsed()) / 1e6;
        const double stall = beat.stop();
        benchmark::DoNotOptimize(shown);
        report(state, stall, loadMs, held);
        state.counters["grid_filter_ms"] = longestFilter;
        bloc->close();
    }
}
BENCHMARK(BM_CatalogueLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The former load: every step where the reply arrived, the catalogue before it freed there too.
struct FormerCatalogue {
    std::vector<Product> products;
    std::unique_ptr<CatalogSearchIndex> index;
};

QCoro::Task<> formerLoad(Setting* s, FormerCatalogue* held, bool* done) {
    net::HttpRequest request;
    request.path = QStringLiteral("/api/v1/kiosk/catalog/products");
    request.decodeBody = false;
    const net::HttpResponse response = co_await s->client->send(request);
    const std::string_view bytes(response.rawBody.constData(), std::size_t(response.rawBody.size()));
    benchmark::DoNotOptimize(json::nestsDeeperThan(bytes));
    BaseResponse<std::vector<Product>> reply;
    remote::readListEnvelope<Product>(bytes, reply);
    s->dm->saveProducts(*reply.data);
    FormerCatalogue next;
    next.products = std::move(*reply.data);
    next.index = std::make_unique<CatalogSearchIndex>(next.products);
    benchmark::DoNotOptimize(next.index->byName(Sort::asc).size());
    *held = std::move(next);
    *done = true;
}

void BM_FormerLoad(benchmark::State& state) {
    Setting& s = setting();
    FormerCatalogue held;
    for (auto _ : state) {
        settle();
        bool done = false;
        Heartbeat beat;
        QElapsedTimer load;
        beat.start();
        load.start();
        spawn(formerLoad(&s, &held, &done));
        runUntil(done);
        const double loadMs = double(load.nsecsElapsed()) / 1e6;
        const double stall = beat.stop();
        report(state, stall, loadMs, held.products.size());
    }
}
BENCHMARK(BM_FormerLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The product box of the same 80,000 products opened and read whole, as the start does: the
// opening checks every record, the read decodes them all. Arg: the workers that may help (1: the
// former decode on one thread, the reference; 0: as many as the machine offers).
void BM_ProductBoxOpenAndRead(benchmark::State& state) {
    static QTemporaryDir folder;
    static bool written = false;
    if (!written) {
        Product::setBoxVersion(QStringLiteral("v1"));
        const std::string reply = catalogueReply(kLarge);
        const std::string_view body = std::string_view(reply).substr(reply.find("\r\n\r\n") + 4);
        BaseResponse<std::vector<Product>> read;
        remote::readListEnvelope<Product>(body, read);
        auto store = BoxStore::open(folder.path());
        HiveRegistrar::registerAdapters(*store);
        store->setSyncWrites(false);
        store->openBox<Product>(Product::boxName(), box::Residence::disk).replaceAll(*read.data);
        written = true;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    const int before = pool->maxThreadCount();
    if (state.range(0) > 0) pool->setMaxThreadCount(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto store = BoxStore::open(folder.path());
        HiveRegistrar::registerAdapters(*store);
        auto& box = store->openBox<Product>(Product::boxName(), box::Residence::disk);
        const double openMs = double(clock.nsecsElapsed()) / 1e6;
        const std::vector<Product> products = box.values();
        const double allMs = double(clock.nsecsElapsed()) / 1e6;
        if (products.size() != std::size_t(kLarge)) state.SkipWithError("the box did not hold the catalogue");
        state.counters["open_ms"] = openMs;
        state.counters["read_ms"] = allMs - openMs;
        state.SetIterationTime(allMs / 1000);
    }
    pool->setMaxThreadCount(before);
}
BENCHMARK(BM_ProductBoxOpenAndRead)
    ->Arg(1)
    ->Arg(0)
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
    return 0;
}
