#include "presentation/common/idle_detector/idle_detector_cubit.h"

#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "presentation/common/user/user_cubit.h"

#include <QEvent>
#include <QTimer>

namespace pos {

IdleDetectorCubit::IdleDetectorCubit() : Cubit<IdleDetectorState>(IdleDetectorState{}, QStringLiteral("IdleDetectorCubit")) {}

IdleDetectorCubit::~IdleDetectorCubit() { cancelTimer(); }

void IdleDetectorCubit::startTimer() {
    const quint64 noted = generation_.take();
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, this, [this, noted]() { onIdleTimeout(noted); });
    timer_->start(timeout_);
}

void IdleDetectorCubit::cancelTimer() {
    if (!timer_) return;
    timer_->stop();
    // Deleting a timer inside its own signal is not safe; let the loop do it.
    timer_.release()->deleteLater();
}

void IdleDetectorCubit::onIdleTimeout(quint64 noted) {
    if (!generation_.isLatest(noted)) {
        logger(lcUi()).i(
            QStringLiteral("Stale timer callback ignored (generation: %1, current: %2)").arg(noted).arg(generation_.current()));
        return;
    }
    logger(lcUi()).i(QStringLiteral("User has been idle for %1 seconds")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout_).count()));
    cancelTimer();
    if (!state().idle) emitState(IdleDetectorState{true});
}

void IdleDetectorCubit::pause() {
    logger(lcUi()).i(QStringLiteral("Idle detector paused"));
    paused_ = true;
    cancelTimer();
}

void IdleDetectorCubit::resume() {
    if (state().idle || pausedForDialog_) return;
    logger(lcUi()).i(QStringLiteral("Idle detector resumed"));
    paused_ = false;
    // A timer still running is replaced; its generation makes it harmless anyway.
    cancelTimer();
    startTimer();
}

void IdleDetectorCubit::pauseForDialog() {
    pausedForDialog_ = true;
    pause();
    logger(lcUi()).i(QStringLiteral("Idle detector paused: switch account dialog opened manually"));
}

void IdleDetectorCubit::resumeFromDialog() {
    pausedForDialog_ = false;
    resume();
    logger(lcUi()).i(QStringLiteral("Idle detector resumed: switch account dialog closed"));
}

void IdleDetectorCubit::confirmActivity() {
    logger(lcUi()).i(QStringLiteral("User confirmed activity"));
    emitState(IdleDetectorState{false});
    if (!paused_ && !pausedForDialog_) {
        cancelTimer();
        startTimer();
    }
}

void IdleDetectorCubit::resetTimer() {
    logger(lcUi()).i(QStringLiteral("Resetting idle timer"));
    cancelTimer();
    if (!state().idle && !paused_) startTimer();
}

void IdleDetectorCubit::updateTimeout(std::chrono::milliseconds timeout) {
    if (timeout == timeout_) return;
    logger(lcUi()).i(QStringLiteral("Updating idle timeout from %1s to %2s")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout_).count())
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count()));
    timeout_ = timeout;
    if (timer_) {
        cancelTimer();
        startTimer();
    }
}

void IdleDetectorCubit::close() {
    cancelTimer();
    Cubit<IdleDetectorState>::close();
}

std::optional<std::chrono::seconds> idleLockTimeout(const UserState& state) {
    if (!Project::isOmbrix()) return std::nullopt;
    if (!state.currentShop) return std::nullopt;
    const auto seconds = ShopSettingExt::accountSwitchTimeoutSeconds(state.currentShop->setting);
    if (!seconds) return std::nullopt;
    if (state.user && UserExt::canByPassAccountSwitchTimeout(*state.user)) return std::nullopt;
    return std::chrono::seconds(*seconds);
}

IdleDetectorController::IdleDetectorController(std::shared_ptr<IdleDetectorCubit> cubit, std::shared_ptr<UserCubit> user,
                                               OpenDialog openDialog, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), user_(std::move(user)), openDialog_(std::move(openDialog)) {
    userSub_ = user_->listen([this](const UserState& s) { onUserState(s); });
    idleSub_ = cubit_->listen([this](const IdleDetectorState& s) {
        if (s.idle && inForce_) spawn(showIdleSwitchDialog(), QStringLiteral("IdleDetector.dialog"));
    });
    onUserState(user_->state());
}

IdleDetectorController::~IdleDetectorController() = default;

void IdleDetectorController::install(QObject* target) {
    if (target) target->installEventFilter(this);
}

void IdleDetectorController::onUserState(const UserState& s) {
    // The time-out follows the shop whether or not the lock is in force.
    if (s.currentShop) {
        if (const auto seconds = ShopSettingExt::accountSwitchTimeoutSeconds(s.currentShop->setting)) {
            if (appliedTimeoutSeconds_ != *seconds) {
                appliedTimeoutSeconds_ = *seconds;
                cubit_->updateTimeout(std::chrono::seconds(*seconds));
            }
        }
    }
    inForce_ = idleLockTimeout(s).has_value();
    if (!inForce_) {
        if (cubit_->isTimerRunning()) cubit_->pause();
        return;
    }
    if (UserStateX::hasUserShopAndShift(s)) {
        logger(lcUi()).i(QStringLiteral("Idle detector activated: user, shop, and shift are present"));
        cubit_->resume();
    } else {
        logger(lcUi()).i(QStringLiteral("Idle detector paused: missing user, shop, or shift"));
        cubit_->pause();
    }
}

void IdleDetectorController::onActivity() {
    if (!inForce_) return;
    if (!UserStateX::hasUserShopAndShift(user_->state()) || cubit_->isPausedForDialog()) return;
    logger(lcUi()).i(QStringLiteral("User interacted with the app - resetting idle timer"));
    cubit_->resetTimer();
}

bool IdleDetectorController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: onActivity(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);  // the event goes on to the screens
}

namespace {
// The switch-account popup; a failed one is logged, never raised.
QCoro::Task<> showSwitchDialog(std::function<QCoro::Task<>()> openDialog) {
    try {
        co_await openDialog();
    } catch (...) {
        logger().e(QStringLiteral("Switch account error"), std::current_exception());
        logger().w(QStringLiteral("Switch account popup failed; idle timer restarted"));
    }
}
}  // namespace

QCoro::Task<> IdleDetectorController::showIdleSwitchDialog() {
    if (dialogOpen_ || !openDialog_) co_return;
    std::shared_ptr<IdleDetectorCubit> cubit = cubit_;
    dialogOpen_ = true;
    ++dialogsOpened_;
    cubit->pauseForDialog();
    QCoro::Task<> showing = showSwitchDialog(openDialog_);
    const auto closed = [this] { dialogOpen_ = false; };
    QCoro::Task<bool> closing = bound(this, std::move(showing), closed);
    co_await std::move(closing);
    // Also after a failed popup (and with the controller gone): back to active with a fresh
    // timer, so the lock asks again after the next time-out instead of staying silent. Activity
    // is confirmed first: resuming while the state still says idle would leave the detector
    // paused for good.
    cubit->confirmActivity();
    cubit->resumeFromDialog();
}

}  // namespace pos
