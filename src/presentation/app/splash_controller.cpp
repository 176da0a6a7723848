#include "presentation/app/splash_controller.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/log/logger.h"

#include <QTimer>

namespace pos {

SplashController::SplashController(SplashDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {}
SplashController::~SplashController() = default;

QString SplashController::nextRoute(const std::optional<SessionUser>& user, const std::optional<SessionShop>& shop,
                                    const std::optional<ShiftRead>& shift) {
    if (!user || !shop) return QStringLiteral("/onboarding");
    // A failed read also goes to the start of a shift, which reads again before opening one.
    if (!shift || shift->kind != ShiftReadKind::open) return QStringLiteral("/startShift");
    return QStringLiteral("/home");
}

void SplashController::start() {
    if (started_) return;
    started_ = true;
    spawn(loadInitData(), QStringLiteral("splash load"));
}

namespace {
// The update step: the desktop configures its auto-updater, elsewhere the store is asked.
QCoro::Task<update::AppUpdateStatus> checkUpdates(bool desktop, std::function<QCoro::Task<>()> configure,
                                                  std::function<QCoro::Task<update::AppUpdateStatus>()> check) {
    if (desktop) {
        if (configure) co_await configure();
    } else if (check) {
        co_return co_await check();
    }
    co_return update::AppUpdateStatus{};
}
}  // namespace

QCoro::Task<> SplashController::loadInitData() {
    QCoro::Task<update::AppUpdateStatus> checking = checkUpdates(deps_.desktop, deps_.configureAutoUpdater, deps_.checkForUpdate);
    const auto afterUpdate = [this](update::AppUpdateStatus status) -> QCoro::Task<> {
        if (status.isRequiredUpdate) {
            updateRequired_ = true;
            updateUrl_ = status.updateUrl;
            Q_EMIT changed();
            co_return;  // the splash never moves on
        }
        QCoro::Task<> reading = readSignIn();
        co_await std::move(reading);
    };
    QCoro::Task<bool> going = bound(this, std::move(checking), afterUpdate);
    co_await std::move(going);
}

// Each read of the session goes on only while the splash is still there.
QCoro::Task<> SplashController::readSignIn() {
    const std::shared_ptr<ShellSession> session = deps_.session;
    if (!session) {
        schedulePostSignInLoad();
        co_return;
    }
    session->initSettings();
    QCoro::Task<bool> asking = session->isLoggedIn();
    const auto readUser = [this, session](bool signedIn) -> QCoro::Task<> {
        if (!signedIn) {
            schedulePostSignInLoad();
            co_return;
        }
        QCoro::Task<std::optional<SessionUser>> readingUser = session->getUserInfo();
        // The first screen waits on the shift alone: it is asked beside the profile rather than
        // after it, and its answer counts only for a user who may take orders.
        shiftReading_.emplace(session->getCurrentShift());
        const auto readShop = [this, session](std::optional<SessionUser> user) -> QCoro::Task<> {
            user_ = std::move(user);
            QCoro::Task<std::optional<SessionShop>> readingShop = session->getCurrentShop();
            const auto keepShop = [this](std::optional<SessionShop> shop) {
                shop_ = std::move(shop);
                schedulePostSignInLoad();
            };
            QCoro::Task<bool> keeping = bound(this, std::move(readingShop), keepShop);
            co_await std::move(keeping);
        };
        QCoro::Task<bool> reading = bound(this, std::move(readingUser), readShop);
        co_await std::move(reading);
    };
    QCoro::Task<bool> going = bound(this, std::move(asking), readUser);
    co_await std::move(going);
}

void SplashController::schedulePostSignInLoad() {
    // The post-sign-in load runs on the next turn of the event loop.
    QTimer::singleShot(0, this, [this]() { spawn(postSignInLoad(), QStringLiteral("splash post-sign-in load")); });
}

QCoro::Task<> SplashController::postSignInLoad() {
    if (!mounted_) co_return;
    std::optional<QCoro::Task<ShiftRead>> shiftReading = std::exchange(shiftReading_, std::nullopt);
    const std::shared_ptr<ShellSession> session = deps_.session;
    if (!session || !user_ || !shop_) {
        finishLoad();
        co_return;
    }
    if (deps_.connectMqtt) deps_.connectMqtt();
    const QString shopId = shop_->idOrEmpty();
    // The shop's settings and its loads (the stored catalogue among them) are asked at once;
    // the first screen waits for neither.
    if (!shopId.isEmpty()) {
        spawn(session->getSetting(), QStringLiteral("splash settings"));
        session->startShopLoads(shopId);
    }
    if (!user_->canCreateOrder || !shiftReading) {
        finishLoad();
        co_return;
    }
    const auto keepShift = [this](ShiftRead shift) {
        shift_ = shift;
        finishLoad();
    };
    QCoro::Task<bool> keeping = bound(this, std::move(*shiftReading), keepShift);
    co_await std::move(keeping);
}

void SplashController::finishLoad() {
    loading_ = false;
    Q_EMIT changed();
    if (waiting_) goToNextScreen();
}

void SplashController::logoTimeOver() {
    if (loading_) {
        waiting_ = true;
        return;
    }
    goToNextScreen();
}

void SplashController::goToNextScreen() {
    if (!mounted_ || navigations_ > 0) return;
    ++navigations_;
    const QString route = nextRoute(user_, shop_, shift_);
    RouteArguments args;
    if (route == QLatin1String("/home")) args = HomeArgs{true};
    if (deps_.replaceRoute) deps_.replaceRoute(route, args);
}

void SplashController::openUpdateAddress() {
    if (deps_.openUpdate) deps_.openUpdate(updateUrl_);
}

SplashController* SplashController::create(QQmlEngine* engine, QJSEngine*) {
    // Only the root view's window shows the splash; an engine without one gets an idle splash.
    static SplashController* fallback = new SplashController(SplashDeps{}, QCoreApplication::instance());
    return qml::singleton<SplashController>(engine, "Splash", fallback);
}

}  // namespace pos
