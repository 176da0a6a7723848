#pragma once
// What the benchmarks that time the terminal's screens on screen share: the time from a step to
// the first frame on screen that shows what the step should, and their main (the platform, the
// application and the terminal's QML modules as its own main sets them up).
#include "app/di/feature_modules.h"
#include "common/core/freed_memory.h"
#include "presentation/kit/app_fonts.h"
#include "generated/s.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>

#include <atomic>
#include <functional>
#include <vector>

namespace bench {

// The first frame of `window` that shows what `shows` looks for: asked as each frame is
// synchronised (the UI thread waits then, under either render loop), timed when that frame is on
// screen, from start().
class FirstFrame {
public:
    FirstFrame(QQuickWindow* window, std::function<bool()> shows) : shows_(std::move(shows)) {
        sync_ = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [this] {
                if (drawnNs_ < 0 && !inFrame_) inFrame_ = shows_();
            },
            Qt::DirectConnection);
        swap_ = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (inFrame_ && drawnNs_ < 0) drawnNs_ = clock_.nsecsElapsed();
            },
            Qt::DirectConnection);
    }
    ~FirstFrame() {
        QObject::disconnect(sync_);
        QObject::disconnect(swap_);
    }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    void start() { clock_.start(); }
    bool drawn() const { return drawnNs_ >= 0; }
    double sinceStartMs() const { return double(clock_.nsecsElapsed()) / 1e6; }
    // Milliseconds from start() to that frame on screen.
    double ms() const { return double(drawnNs_) / 1e6; }

private:
    std::function<bool()> shows_;
    QElapsedTimer clock_;
    std::atomic<bool> inFrame_{false};
    std::atomic<qint64> drawnNs_{-1};
    QMetaObject::Connection sync_;
    QMetaObject::Connection swap_;
};

// Runs the registered benchmarks, interleaved at random (a caller's flag wins), offscreen unless
// a display is set, with the terminal's fonts, texts in `language` and feature modules;
// `registerMore` adds benchmarks once the application exists, `end` runs after the last one.
inline int runScreenBenchmarks(int argc, char** argv, const char* language, const std::function<void()>& registerMore,
                               const std::function<void()>& end) {
    pos::setUpAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // later flags of the caller win
    int count = int(args.size());
    args.push_back(nullptr);
    QGuiApplication app(count, args.data());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    pos::loadAppFonts();
    pos::S::load(QString::fromLatin1(language));
    pos::registerFeatureModules();
    if (registerMore) registerMore();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (end) end();
    return 0;
}

}  // namespace bench
