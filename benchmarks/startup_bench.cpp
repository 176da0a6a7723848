// Start-up to the first frame, and resident memory once the first screen is up, of the terminal
// against a bare Qt Quick window started the same way (same environment, same platform: offscreen
// unless a display is set, e.g. under xvfb-run). Each process is started fresh per iteration and
// is done when it writes "Start: first frame" to stderr. The first run of each binary is the cold
// one (files not yet in the page cache); the rest are warm. After the runs the medians and the
// ratio terminal / bare window are printed. The runs of the benchmarks are interleaved at random
// (so that a busy moment of the machine hits both alike) unless the command line says otherwise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kTerminal = POS_TERMINAL_BINARY;
const char* const kBare = POS_BARE_WINDOW_BINARY;

// A child with its stderr on a pipe; killed when this goes.
class Child {
public:
    explicit Child(const char* path) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(path), nullptr};
        if (posix_spawn(&pid_, path, &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        fd_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 50; ++i) {
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                usleep(20'000);
            }
            if (pid_ > 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        if (fd_ >= 0) close(fd_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0 && fd_ >= 0; }
    pid_t pid() const { return pid_; }

    // Reads stderr until a line holds text; false on timeout or when the child closed it.
    bool waitFor(const std::string& text, std::chrono::milliseconds timeout) {
        const auto end = Clock::now() + timeout;
        for (;;) {
            if (seen_.find(text) != std::string::npos) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            const int r = poll(&p, 1, int(left));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen_.append(buffer, size_t(n));
        }
    }
    const std::string& output() const { return seen_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string seen_;
};

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool maps(pid_t pid, const char* library) {
    std::ifstream m("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(m, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// Both binaries run in the same private, persistent home: after the first run the terminal
// starts as it does on a cashier's machine, with its data folder in place.
void prepareEnvironment() {
    static bool done = false;
    if (done) return;
    done = true;
    char home[] = "/tmp/pos-startup-bench-XXXXXX";
    if (!mkdtemp(home)) return;
    const std::string h(home);
    const std::string runtime = h + "/runtime";
    mkdir(runtime.c_str(), 0700);
    setenv("HOME", h.c_str(), 1);
    setenv("XDG_DATA_HOME", (h + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (h + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
}

void firstFrame(benchmark::State& state, const char* name, const char* path) {
    prepareEnvironment();
    for (auto _ : state) {
        const auto begin = Clock::now();
        Child child(path);
        if (!child.started() || !child.waitFor("Start: first frame", std::chrono::seconds(60))) {
            state.SkipWithError(("no first frame from " + std::string(path) + ":\n" + child.output()).c_str());
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        samples()[name].push_back(seconds);
    }
}

// Resident memory once the first screen is up and the deferred services have started (the
// terminal logs "platform services ready"; the bare window has none), after a short settle.
void residentAtFirstScreen(benchmark::State& state, const char* path, const char* ready) {
    prepareEnvironment();
    long kb = 0;
    bool engine = false;
    for (auto _ : state) {
        Child child(path);
        if (!child.started() || !child.waitFor(ready, std::chrono::seconds(60))) {
            state.SkipWithError(("not ready: " + std::string(path) + ":\n" + child.output()).c_str());
            break;
        }
        usleep(2'000'000);
        kb = residentKb(child.pid());
        engine = maps(child.pid(), "libQt6WebEngineCore");
        state.SetIterationTime(1);
    }
    state.counters["resident_MB"] = double(kb) / 1024.0;
    state.counters["web_engine_mapped"] = engine ? 1 : 0;
}

void BM_FirstFrame_BareQuickWindow(benchmark::State& state) { firstFrame(state, "bare", kBare); }
void BM_FirstFrame_Terminal(benchmark::State& state) { firstFrame(state, "terminal", kTerminal); }
void BM_Resident_BareQuickWindow(benchmark::State& state) { residentAtFirstScreen(state, kBare, "Start: first frame"); }
void BM_Resident_Terminal(benchmark::State& state) {
    residentAtFirstScreen(state, kTerminal, "Start: platform services ready");
}

BENCHMARK(BM_FirstFrame_BareQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_FirstFrame_Terminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_Resident_BareQuickWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Resident_Terminal)->UseManualTime()->Iterations(1);

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // later flags of the caller win
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    argc = count;
    argv = args.data();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& s = samples();
    if (s["bare"].size() < 2 || s["terminal"].size() < 2) return 0;
    const auto warm = [](const std::vector<double>& v) { return median(std::vector<double>(v.begin() + 1, v.end())); };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("\nfirst frame (%s): bare window cold %.0f ms, warm median %.0f ms; terminal cold %.0f ms, warm median %.0f ms\n",
                platform ? platform : "default", s["bare"].front() * 1e3, warm(s["bare"]) * 1e3,
                s["terminal"].front() * 1e3, warm(s["terminal"]) * 1e3);
    std::printf("ratio terminal / bare window: cold %.2f, warm %.2f\n", s["terminal"].front() / s["bare"].front(),
                warm(s["terminal"]) / warm(s["bare"]));
    return 0;
}
