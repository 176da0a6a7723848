#pragma once
// Whether the back office can be reached. The root view starts it once (init), shows the
// "no internet" banner while the flag is false and re-checks the IP white list after every
// change. One app-wide holder.
//
// API for the screens: state().online, isOnline(); QML: `ConnectivityQml` in shared_state_qml.h (property `online`).
//
// Each check is numbered; a result that arrives after a newer check started is dropped, so
// only the latest check decides. A check that does not answer within its time-out counts as
// offline.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"

#include <QCoroTask>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace pos {

struct AppConnectivityState {
    bool online = true;
    bool operator==(const AppConnectivityState&) const = default;
};

enum class ProbeResult { reachable, noAddress, socketError, timedOut };

// One reachability check.
class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;
    virtual QCoro::Task<ProbeResult> probe(std::chrono::milliseconds timeout) = 0;
};

// A TCP connect to the back office's host and port (no request is sent).
class BackOfficeReachability final : public ReachabilityProbe {
public:
    explicit BackOfficeReachability(QUrl baseUrl) : url_(std::move(baseUrl)) {}
    QCoro::Task<ProbeResult> probe(std::chrono::milliseconds timeout) override;

private:
    QUrl url_;
};

// Where connectivity changes come from. Each event carries the platform's result names.
class ConnectivityChanges {
public:
    virtual ~ConnectivityChanges() = default;
    virtual Subscription subscribe(std::function<void(QStringList results)> onChange) = 0;
};

// No platform notifications here: a periodic tick ("poll") stands in for them.
class PeriodicConnectivityChanges final : public QObject, public ConnectivityChanges {
public:
    explicit PeriodicConnectivityChanges(std::chrono::milliseconds interval);
    ~PeriodicConnectivityChanges() override;
    Subscription subscribe(std::function<void(QStringList results)> onChange) override;

private:
    StateStream<QStringList> stream_;
    std::unique_ptr<QTimer> timer_;
};

struct AppConnectivityOptions {
    std::chrono::milliseconds checkTimeout{5000};
    // Polled sources tick without a real change: the callback then runs only when the flag
    // flips, not on every tick.
    bool callbackOnlyOnFlip = true;
};

class AppConnectivityCubit final : public Cubit<AppConnectivityState> {
public:
    AppConnectivityCubit(std::shared_ptr<ReachabilityProbe> probe, std::shared_ptr<ConnectivityChanges> changes,
                         AppConnectivityOptions options = {});
    ~AppConnectivityCubit() override;

    // First check, then one check per change; the callback follows the checks of changes.
    QCoro::Task<> init(std::function<void(QStringList)> callback = {});
    bool isOnline() const { return state().online; }
    // Runs one numbered check; answers the result it emitted, or nothing when a newer check
    // overtook it.
    QCoro::Task<std::optional<bool>> checkNetworkStatus();
    void close() override;

    quint64 checksStarted() const { return started_.current(); }

private:
    std::shared_ptr<ReachabilityProbe> probe_;
    std::shared_ptr<ConnectivityChanges> changes_;
    AppConnectivityOptions options_;
    Subscription subscription_;
    LatestOnly started_;
};

}  // namespace pos
