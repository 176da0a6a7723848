#pragma once
// The idle lock of shared terminals: after the shop's account-switch time-out without pointer
// or key activity the account-switch popup asks for a PIN again. One app-wide holder
// (`IdleDetectorCubit`, a one-shot timer with a generation counter) and the root view's
// `IdleDetectorController`, which sees every pointer and key event of the window.
//
// API for the screens:
//   IdleDetectorCubit: state().idle; pauseForDialog()/resumeFromDialog() around an
//   account-switch popup opened by hand; timeout()
//   IdleDetectorController(cubit, user, openDialog): install(QObject* window) filters the
//   window's events; openDialog opens the not-dismissible account-switch popup and completes
//   when it closes (raises when it fails).
// In force only in the Ombrix build, with a shop time-out above 0 and for users without the
// right to skip it.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>

namespace pos {

class UserCubit;
struct UserState;

struct IdleDetectorState {
    bool idle = false;  // false: active
    bool operator==(const IdleDetectorState&) const = default;
};

class IdleDetectorCubit final : public Cubit<IdleDetectorState> {
public:
    static constexpr std::chrono::seconds kDefaultTimeout{86400};
    IdleDetectorCubit();
    ~IdleDetectorCubit() override;

    void pause();
    void resume();
    void pauseForDialog();
    void resumeFromDialog();
    void confirmActivity();
    void resetTimer();
    void updateTimeout(std::chrono::milliseconds timeout);
    void close() override;

    std::chrono::milliseconds timeout() const { return timeout_; }
    bool isPaused() const { return paused_; }
    bool isPausedForDialog() const { return pausedForDialog_; }
    bool isTimerRunning() const { return timer_ != nullptr; }
    quint64 generation() const { return generation_.current(); }

private:
    void startTimer();
    void cancelTimer();
    void onIdleTimeout(quint64 generation);

    std::unique_ptr<QTimer> timer_;
    bool pausedForDialog_ = false;
    bool paused_ = false;
    std::chrono::milliseconds timeout_{kDefaultTimeout};
    LatestOnly generation_;
};

// The shop's time-out in force for this state, or nothing when the lock does not apply
// (other brands, no time-out, a user with the right to skip it).
std::optional<std::chrono::seconds> idleLockTimeout(const UserState& state);

class IdleDetectorController final : public QObject {
public:
    using OpenDialog = std::function<QCoro::Task<>()>;
    IdleDetectorController(std::shared_ptr<IdleDetectorCubit> cubit, std::shared_ptr<UserCubit> user, OpenDialog openDialog,
                           QObject* parent = nullptr);
    ~IdleDetectorController() override;

    // Watches the pointer and key events reaching `target` (the window, or the application).
    void install(QObject* target);
    // One pointer or key activity (what the event filter calls).
    void onActivity();
    bool inForce() const { return inForce_; }
    int dialogsOpened() const { return dialogsOpened_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onUserState(const UserState& state);
    QCoro::Task<> showIdleSwitchDialog();

    std::shared_ptr<IdleDetectorCubit> cubit_;
    std::shared_ptr<UserCubit> user_;
    OpenDialog openDialog_;
    Subscription userSub_;
    Subscription idleSub_;
    std::optional<qint64> appliedTimeoutSeconds_;
    bool inForce_ = false;
    bool dialogOpen_ = false;
    int dialogsOpened_ = 0;
};

}  // namespace pos
