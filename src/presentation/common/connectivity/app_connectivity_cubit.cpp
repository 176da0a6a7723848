#include "presentation/common/connectivity/app_connectivity_cubit.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QTcpSocket>
#include <QTimer>

namespace pos {

namespace {
// One check's outcome, whichever comes first: the probe's answer or the time-out.
struct CheckRun {
    bool done = false;
    ProbeResult result = ProbeResult::timedOut;
    std::function<void()> resume;
    void finish(ProbeResult r) {
        if (done) return;
        done = true;
        result = r;
        if (resume) std::exchange(resume, nullptr)();
    }
};

struct CheckAwaiter {
    std::shared_ptr<CheckRun> run;
    bool await_ready() const { return run->done; }
    void await_suspend(std::coroutine_handle<> h) {
        run->resume = [h]() { h.resume(); };
    }
    ProbeResult await_resume() const { return run->result; }
};

QCoro::Task<ProbeResult> outcomeOf(std::shared_ptr<CheckRun> run) {
    CheckAwaiter awaiter{run};
    co_return co_await awaiter;
}
}  // namespace

QCoro::Task<ProbeResult> BackOfficeReachability::probe(std::chrono::milliseconds timeout) {
    auto socket = std::make_unique<QTcpSocket>();
    const int port = url_.port(url_.scheme() == QStringLiteral("https") ? 443 : 80);
    socket->connectToHost(url_.host(), static_cast<quint16>(port));
    auto run = std::make_shared<CheckRun>();
    QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(), [run]() { run->finish(ProbeResult::reachable); });
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, socket.get(), [run](QAbstractSocket::SocketError e) {
        run->finish(e == QAbstractSocket::HostNotFoundError ? ProbeResult::noAddress : ProbeResult::socketError);
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [run]() { run->finish(ProbeResult::timedOut); });
    timer.start(timeout);
    CheckAwaiter awaiter{run};
    const ProbeResult r = co_await awaiter;
    socket->abort();
    co_return r;
}

PeriodicConnectivityChanges::PeriodicConnectivityChanges(std::chrono::milliseconds interval)
    : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(interval);
    QObject::connect(timer_.get(), &QTimer::timeout, this, [this]() { stream_.add(QStringList{QStringLiteral("poll")}); });
    timer_->start();
}

PeriodicConnectivityChanges::~PeriodicConnectivityChanges() = default;

Subscription PeriodicConnectivityChanges::subscribe(std::function<void(QStringList)> onChange) {
    return stream_.listen(std::move(onChange));
}

AppConnectivityCubit::AppConnectivityCubit(std::shared_ptr<ReachabilityProbe> probe, std::shared_ptr<ConnectivityChanges> changes,
                                           AppConnectivityOptions options)
    : Cubit<AppConnectivityState>(AppConnectivityState{true}, QStringLiteral("AppConnectivityCubit")),
      probe_(std::move(probe)),
      changes_(std::move(changes)),
      options_(options) {}

AppConnectivityCubit::~AppConnectivityCubit() { subscription_.cancel(); }

void AppConnectivityCubit::close() {
    subscription_.cancel();
    Cubit<AppConnectivityState>::close();
}

QCoro::Task<std::optional<bool>> AppConnectivityCubit::checkNetworkStatus() {
    const quint64 number = started_.take();
    auto run = std::make_shared<CheckRun>();
    // The probe runs on its own; the time-out below ends the wait even if it never answers.
    spawn(
        [](std::shared_ptr<ReachabilityProbe> probe, std::shared_ptr<CheckRun> run,
           std::chrono::milliseconds timeout) -> QCoro::Task<> {
            ProbeResult r = ProbeResult::socketError;
            try {
                r = co_await probe->probe(timeout);
            } catch (...) {
                logger(lcUi()).e(QStringLiteral("SocketException No internet connection"), std::current_exception());
            }
            run->finish(r);
        }(probe_, run, options_.checkTimeout),
        QStringLiteral("AppConnectivityCubit.probe"));
    if (!run->done) {
        QTimer::singleShot(options_.checkTimeout, this, [run]() { run->finish(ProbeResult::timedOut); });
    }
    QCoro::Task<ProbeResult> waiting = outcomeOf(run);
    std::optional<bool> answer;
    const auto apply = [this, number, &answer](ProbeResult result) {
        if (isClosed()) return;
        if (!started_.isLatest(number)) {
            logger(lcUi()).d(QStringLiteral("Connectivity check %1 overtaken by check %2").arg(number).arg(started_.current()));
            return;
        }
        const bool online = result == ProbeResult::reachable;
        if (result == ProbeResult::noAddress || result == ProbeResult::timedOut)
            logger(lcUi()).w(QStringLiteral("SocketException No internet connection%1")
                                 .arg(result == ProbeResult::timedOut ? QStringLiteral(" (check timed out)") : QString()));
        emitState(AppConnectivityState{online});
        answer = online;
    };
    QCoro::Task<bool> applying = bound(this, std::move(waiting), apply);
    co_await std::move(applying);
    co_return answer;
}

QCoro::Task<> AppConnectivityCubit::init(std::function<void(QStringList)> callback) {
    // Each change is checked again; the callback hears of it (only of a flip, when so set).
    const auto onChange = [this, callback](QStringList results) {
        if (isClosed()) return;
        const bool before = state().online;
        const bool onlyOnFlip = options_.callbackOnlyOnFlip;
        const auto report = [callback, results, before, onlyOnFlip](std::optional<bool> now) {
            if (!now) return;
            if (onlyOnFlip && *now == before) return;
            if (callback) callback(results);
        };
        startBound(this, checkNetworkStatus(), report, QStringLiteral("AppConnectivityCubit.change"));
    };
    const auto listen = [this, onChange](std::optional<bool>) {
        if (isClosed() || !changes_) return;
        subscription_ = changes_->subscribe(boundCallback(this, onChange));
    };
    QCoro::Task<std::optional<bool>> first = checkNetworkStatus();
    QCoro::Task<bool> listening = bound(this, std::move(first), listen);
    co_await std::move(listening);
}

}  // namespace pos
