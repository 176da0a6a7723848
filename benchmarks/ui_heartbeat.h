#pragma once
// Ticks every 2 ms on the UI thread and keeps the longest gap between two ticks: what a screen
// would have shown frozen meanwhile. POS_BENCH_GAPS=1 also prints every gap over 30 ms, with
// what the UI thread itself ran during it and how often it was taken off its core (a gap it
// spent running is work held on it, one it spent waiting is not).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <algorithm>
#include <cstdio>

namespace bench {

class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            if (qEnvironmentVariableIsSet("POS_BENCH_GAPS")) {
                const Usage usage = Usage::now();
                if (now - last_ > 30000000)
                    std::fprintf(stderr, "gap %.1f ms ending at %.1f ms (UI thread ran %.1f ms, taken off %ld times)\n",
                                 double(now - last_) / 1e6, double(now) / 1e6, (usage.cpuNs - usage_.cpuNs) / 1e6,
                                 usage.involuntary - usage_.involuntary);
                usage_ = usage;
            }
            last_ = now;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        usage_ = Usage::now();
        longest_ = 0;
        timer_.start();
    }
    // The longest gap since start, including the one up to now, in milliseconds.
    double stop() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        timer_.stop();
        return double(longest_) / 1e6;
    }

private:
    struct Usage {
        double cpuNs = 0;
        long involuntary = 0;
        static Usage now() {
            timespec cpu{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            rusage use{};
            ::getrusage(RUSAGE_THREAD, &use);
            return {double(cpu.tv_sec) * 1e9 + double(cpu.tv_nsec), use.ru_nivcsw};
        }
    };
    QTimer timer_;
    QElapsedTimer clock_;
    Usage usage_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace bench
