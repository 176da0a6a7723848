// The terminal's UI thread at the home screen while waiting online orders are pushed in a storm,
// end to end: the home of home_session.h (the demo back office, a signed-in cashier with an open
// shift, the terminal started afresh for each run) with a private mosquitto on the broker address
// the terminal's build names. Once the terminal has subscribed to its shop's order topic and the
// home has settled, this process publishes "waiting" order pushes at a steady rate on that topic.
//
//   BM_PushStormAtHome   the storm: --rate pushes a second (200) for --seconds (60)
//   BM_IdleAtHome        the reference in the same run: the same terminal at home, the same span,
//                        nothing pushed
//
// The figure is the UI thread's share of one core over the span (its CPU time, from
// /proc/<pid>/task/<pid>/stat, divided by the wall time); the goal under the storm is under half
// a core.
//
// The platform is the caller's: offscreen unless a display is set.
//   push_storm_bench [--products=N] [--rate=N] [--seconds=N] [--terminal=PATH] [benchmark flags]
#include "home_session.h"

#include <mqtt/async_client.h>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <thread>

namespace {

using namespace bench::home;

const char* const kMosquitto = "/usr/sbin/mosquitto";
// The WebSocket port of the terminal's compiled-in broker address (cmake/PosBuildSettings.cmake).
constexpr int kBrokerWsPort = POS_BUILD_MQTT_WS_PORT;

int pushRate = 200;
int spanSeconds = 60;

// A loopback port nothing listens on now.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) close(fd);
    return port;
}

struct Broker {
    QTemporaryDir dir;
    int tcpPort = 0;
    std::unique_ptr<bench::Child> process;
    std::unique_ptr<mqtt::async_client> publisher;
    QString logFile() const { return dir.filePath(QStringLiteral("mosquitto.log")); }
};
Broker* broker = nullptr;
std::string brokerError;

// The broker, listening on plain MQTT (for this process) and on the terminal's WebSocket port,
// with every subscription in its log; the publisher connected to it.
std::string startBroker() {
    broker = new Broker;
    if (!broker->dir.isValid()) return "no folder for the broker";
    if (accepting(kBrokerWsPort)) return "the port " + std::to_string(kBrokerWsPort) + " is in use (another broker?)";
    broker->tcpPort = freePort();
    const QString config = broker->dir.filePath(QStringLiteral("mosquitto.conf"));
    const std::string text = std::string(geteuid() == 0 ? "user root\n" : "") +
                             "allow_anonymous true\npersistence false\n"
                             "log_dest file " +
                             broker->logFile().toStdString() +
                             "\nlog_type error\nlog_type warning\nlog_type subscribe\n"
                             "listener " +
                             std::to_string(broker->tcpPort) +
                             " 127.0.0.1\nprotocol mqtt\n"
                             "listener " +
                             std::to_string(kBrokerWsPort) + " 127.0.0.1\nprotocol websockets\nsocket_domain ipv4\n";
    if (!writeText(config, text)) return "cannot write the broker's configuration";
    broker->process = std::make_unique<bench::Child>(kMosquitto, std::vector<std::string>{"-c", config.toStdString()});
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        up = accepting(broker->tcpPort) && accepting(kBrokerWsPort);
        if (!up) broker->process->drainFor(std::chrono::milliseconds(50));
    }
    if (!up) return "the broker does not listen:\n" + broker->process->output();
    try {
        broker->publisher = std::make_unique<mqtt::async_client>("tcp://127.0.0.1:" + std::to_string(broker->tcpPort),
                                                                 "push-storm-bench", mqtt::create_options(MQTTVERSION_3_1_1));
        broker->publisher->connect(mqtt::connect_options_builder().clean_session().finalize())->wait();
    } catch (const std::exception& e) {
        return std::string("the publisher cannot connect: ") + e.what();
    }
    return {};
}

bool brokerReady(benchmark::State& state) {
    if (!ready(state)) return false;
    if (!broker) brokerError = startBroker();
    if (!brokerError.empty()) {
        state.SkipWithError(brokerError.c_str());
        return false;
    }
    return true;
}

// How many times the broker's log names the shop's order topic (one line per subscription).
int orderSubscriptions() {
    const std::string log = readText(broker->logFile());
    const std::string topic = "order_shop_" + signedInShop;
    int n = 0;
    for (std::size_t at = log.find(topic); at != std::string::npos; at = log.find(topic, at + 1)) ++n;
    return n;
}

// The CPU time (user and system) of the process's main thread, in seconds.
double uiThreadCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t name = line.rfind(')');
    if (name == std::string::npos) return 0;
    std::istringstream fields(line.substr(name + 2));
    std::string skipped;
    for (int i = 3; i < 14; ++i) fields >> skipped;  // state … cmajflt
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

std::string waitingPush(int number) {
    return Json{{"event", "waiting"},
                {"data", {{"orderId", "storm-" + std::to_string(number)}, {"incrementId", number}, {"count", number},
                          {"shopId", signedInShop}}}}
        .dump();
}

std::vector<double> stormShares, idleShares;

// Starts the terminal, waits until it is at home and subscribed, and measures its UI thread over
// the span, with the storm or without.
void measureAtHome(benchmark::State& state, bool storm, std::vector<double>& into) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const int subscribedBefore = orderSubscriptions();
        bench::Child terminal(terminalPath.c_str());
        if (!terminal.started() || !terminal.waitFor(kCatalogueHeld, std::chrono::seconds(180))) {
            state.SkipWithError(("the catalogue never reached the home screen:\n" + terminal.output()).c_str());
            break;
        }
        bool subscribed = false;
        for (int i = 0; i < 600 && !subscribed; ++i) {
            subscribed = orderSubscriptions() > subscribedBefore;
            if (!subscribed) terminal.drainFor(std::chrono::milliseconds(100));
        }
        if (!subscribed) {
            state.SkipWithError(("the terminal never subscribed to its orders:\n" + terminal.output()).c_str());
            break;
        }
        // The screen draws the products and the deferred services start: a few quiet seconds.
        terminal.drainFor(std::chrono::seconds(5));
        const std::string topic = "order_shop_" + signedInShop;
        const int pushes = storm ? pushRate * spanSeconds : 0;
        const double cpuBefore = uiThreadCpuSeconds(terminal.pid());
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(spanSeconds);
        int sent = 0;
        try {
            for (; sent < pushes; ++sent) {
                const auto due = start + std::chrono::microseconds(1'000'000LL * sent / pushRate);
                if (due > Clock::now()) terminal.drainFor(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()));
                broker->publisher->publish(topic, waitingPush(sent + 1), 0, false);
            }
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("publishing failed: ") + e.what()).c_str());
            break;
        }
        if (end > Clock::now()) terminal.drainFor(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()));
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double share = (uiThreadCpuSeconds(terminal.pid()) - cpuBefore) / wall;
        into.push_back(share);
        state.SetIterationTime(wall);
        state.counters["ui_thread_cpu_share"] = share;
        state.counters["pushes_per_s"] = double(sent) / wall;
    }
}

void BM_PushStormAtHome(benchmark::State& state) {
    if (brokerReady(state)) measureAtHome(state, true, stormShares);
}
BENCHMARK(BM_PushStormAtHome)->UseManualTime()->Iterations(1);

void BM_IdleAtHome(benchmark::State& state) {
    if (brokerReady(state)) measureAtHome(state, false, idleShares);
}
BENCHMARK(BM_IdleAtHome)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    productCount = 2000;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--products=", 11) == 0)
            productCount = std::max(1, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--rate=", 7) == 0)
            pushRate = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            spanSeconds = std::max(1, std::atoi(argv[i] + 10));
        else if (std::strncmp(argv[i], "--terminal=", 11) == 0)
            terminalPath = argv[i] + 11;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    QCoreApplication app(count, args.data());
    if (!runBenchmarks(count, args.data())) return 1;
    if (!stormShares.empty() && !idleShares.empty()) {
        const double storm = bench::median(stormShares);
        const double idle = bench::median(idleShares);
        std::printf("\nUI thread at home, %d products: %d pushes a second for %d s take %.1f %% of a core, idle %.1f %%; "
                    "goal under 50 %%: %s\n",
                    productCount, pushRate, spanSeconds, 100 * storm, 100 * idle, storm < 0.5 ? "ok" : "ABOVE GOAL");
    }
    if (broker && broker->publisher) {
        try {
            broker->publisher->disconnect()->wait();
        } catch (const std::exception&) {
        }
    }
    delete broker;
    delete setting;
    return 0;
}
