#pragma once
// A program started by a benchmark, with its stderr on a pipe that the benchmark reads for the
// lines it waits for; ended (SIGTERM, then SIGKILL) when the handle goes. And what /proc says of
// a running process: its resident memory and whether it mapped a library.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The median of the samples (0 when there are none).
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A child with its stderr on a pipe; killed when this goes.
class Child {
public:
    explicit Child(const char* path, std::vector<std::string> args = {}) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv{const_cast<char*>(path)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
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
        using Clock = std::chrono::steady_clock;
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
    // Waits for the child to end by itself, reading its stderr meanwhile (a child blocks once the
    // pipe is full); false when it has not ended in time (the destructor then ends it).
    bool waitExit(std::chrono::milliseconds timeout) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + timeout;
        while (pid_ > 0) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            if (Clock::now() >= end) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                char buffer[4096];
                const ssize_t n = read(fd_, buffer, sizeof buffer);
                if (n > 0) seen_.append(buffer, size_t(n));
                else usleep(20'000);  // closed: only the end is left to wait for
            }
        }
        return true;
    }
    // Keeps reading stderr for a while (a child blocks once the pipe is full).
    void drainFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0) return;
            pollfd p{fd_, POLLIN, 0};
            const int r = poll(&p, 1, int(left));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return;
            if (r == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                usleep(int(std::min<long long>(left, 100) * 1000));
                continue;
            }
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

}  // namespace bench
