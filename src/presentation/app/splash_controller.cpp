#include "presentation/app/splash_controller.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>

#include "common/core/async.h"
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

QCoro::Task<> SplashController::loadInitData() {
    std::weak_ptr<int> life = life_;
    if (deps_.desktop) {
        if (deps_.configureAutoUpdater) co_await deps_.configureAutoUpdater();
    } else if (deps_.checkForUpdate) {
        const update::AppUpdateStatus status = co_await deps_.checkForUpdate();
        if (life.expired()) co_return;
        if (status.isRequiredUpdate) {
            updateRequired_ = true;
            updateUrl_ = status.updateUrl;
            Q_EMIT changed();
            co_return;  // the splash never moves on
        }
    }
    if (life.expired()) co_return;
    auto session = deps_.session;
    if (session) {
        session->initSettings();
        const bool signedIn = co_await session->isLoggedIn();
        if (life.expired()) co_return;
        if (signedIn) {
            user_ = co_await session->getUserInfo();
            if (life.expired()) co_return;
            shop_ = co_await session->getCurrentShop();
            if (life.expired()) co_return;
        }
    }
    // The post-sign-in load runs on the next turn of the event loop.
    QTimer::singleShot(0, this, [this]() { spawn(postSignInLoad(), QStringLiteral("splash post-sign-in load")); });
}

QCoro::Task<> SplashController::postSignInLoad() {
    std::weak_ptr<int> life = life_;
    if (!mounted_) co_return;
    auto session = deps_.session;
    if (session && user_ && shop_) {
        if (deps_.connectMqtt) deps_.connectMqtt();
        const QString shopId = shop_->idOrEmpty();
        if (user_->canCreateOrder) {
            shift_ = co_await session->getCurrentShift();
            if (life.expired()) co_return;
        }
        if (!shopId.isEmpty()) {
            co_await session->getSetting();
            if (life.expired()) co_return;
            session->startShopLoads(shopId);
        }
    }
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
