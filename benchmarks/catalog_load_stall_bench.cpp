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
//   (the start from the stored copy, from sign-in to the tiles drawn: home_tiles_bench; the
//   product box's opening and read alone: box_read_bench)
//
// Reported per run: longest_stall_ms (the goal is under 50), load_ms (from the request to the
// grid's selection), grid_filter_ms (the longest of the grid's filters, part of the stall),
// trim_ms (the heaps' trim a worker runs once the catalogue is held; the heartbeat goes on until
// it is done, so its hold on the UI thread's allocator counts in the stall), and the manual time
// is the load time. The allocator is set up as the terminal's main sets it. POS_BENCH_GAPS=1
// also prints every gap over 30 ms and the time of each state.
#include "common/core/async.h"
#include "common/core/freed_memory.h"
#include "common/core/json_depth.h"
#include "common/network/http_client.h"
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
#include "large_catalogue.h"
#include "presentation/common/catalog/catalog_search_index.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/product_interactor.h"
#include "ui_heartbeat.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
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
using bench::catalogueReply;

constexpr int kLarge = 80000;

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

using bench::Heartbeat;

QCoro::Task<> openThen(DataManagerImpl* dm, bool* done) {
    co_await dm->init();
    *done = true;
}

// A fresh folder inside one removed, with everything in it, when the process ends: the settings
// below are never destroyed (their stores stay open to the end), so they cannot remove their own.
QDir scratchFolder() {
    static QTemporaryDir root;
    static int made = 0;
    const QString path = root.filePath(QString::number(++made));
    QDir().mkpath(path);
    return QDir(path);
}

// Opens the box store of `dm` (on a worker) and waits for it, the events running meanwhile.
void openBoxStore(DataManagerImpl& dm) {
    bool done = false;
    spawn(openThen(&dm, &done));
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

struct Setting {
    QDir dir = scratchFolder();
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
        openBoxStore(*s->dm);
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

// The catalogue holder's trim once a catalogue is held, timed, and whether it has run.
struct TimedTrim {
    std::shared_ptr<std::atomic<double>> ms = std::make_shared<std::atomic<double>>(-1);
    ProductBlocOptions options() const {
        return ProductBlocOptions{.releaseFreedMemory = [ms = ms] {
            QElapsedTimer t;
            t.start();
            releaseFreedMemory();
            *ms = double(t.nsecsElapsed()) / 1e6;
        }};
    }
    // Runs the events until the trim is done (at most 10 s).
    double await() const {
        QElapsedTimer t;
        t.start();
        while (*ms < 0 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return *ms;
    }
};
void report(benchmark::State& state, double stall, double loadMs, std::size_t held) {
    state.SetIterationTime(loadMs / 1000);
    state.counters["longest_stall_ms"] = stall;
    state.counters["load_ms"] = loadMs;
    if (held != std::size_t(kLarge)) state.SkipWithError("the catalogue was not held whole");
}
// The end of a load by the catalogue holder: the trim waited for with the heartbeat still
// running (it runs after the catalogue is held), then the figures.
void reportHeld(benchmark::State& state, Heartbeat& beat, const TimedTrim& trim, double loadMs, std::size_t held,
                std::size_t shown) {
    const double trimMs = trim.await();
    const double stall = beat.stop();
    benchmark::DoNotOptimize(shown);
    report(state, stall, loadMs, held);
    state.counters["trim_ms"] = trimMs;
}

void BM_CatalogueLoad(benchmark::State& state) {
    Setting& s = setting();
    for (auto _ : state) {
        settle();
        const TimedTrim trim;
        auto bloc = std::make_shared<ProductBloc>(s.dm, s.interactor, trim.options());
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
        reportHeld(state, beat, trim, double(load.nsecsElapsed()) / 1e6, held, shown);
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

}  // namespace

int main(int argc, char** argv) {
    setUpAllocator();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
