#include "presentation/app/app_root.h"

#include "generated/qml_messages.h"

#include <QCoreApplication>

#include "app/routes/shell_switches.h"
#include "app/wrappers/app_update_service.h"
#include "common/core/async.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>

namespace pos {

AppRoot::AppRoot(AppRootOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    if (!options_.session) options_.session = std::make_shared<SignedOutSession>();
    handler_ = options_.appHandler;
    if (!handler_ && getIt().isRegistered<AppHandler>()) handler_ = getIt().get<AppHandler>();
    if (!handler_) handler_ = std::make_shared<AppHandler>();
    if (!options_.badge && getIt().isRegistered<NotificationBadgeService>())
        options_.badge = getIt().get<NotificationBadgeService>();

    std::weak_ptr<AppHandler> weakHandler = handler_;
    RouteEnvironment env;
    env.isSmallDevice = [weakHandler]() {
        auto h = weakHandler.lock();
        return h && h->isSmallDevice();
    };
    env.homeVersion = []() { return shellHomeVersion(); };
    navigator_ = std::make_unique<Navigator>(env);
    Navigator::setRoot(navigator_.get());
    navigator_->addObserver(std::make_shared<MyRouteObserver>());
    auto selling = options_.sellingHooks;
    navigator_->addObserver(std::make_shared<HomeRouteObserver>([selling]() { return selling; }));

    theme_ = new Theme(this);
    constants_ = new AppConstants(this);
    toasts_ = new ToastCenter(this);
    overlay_ = &LoadingOverlay::instance();
    banner_ = new ConnectionBanner(this);
    texts_ = new ShellTexts(this);

    hooks_ = std::make_shared<AppRootHooks>(AppRootHookDeps{options_.session, options_.makeConnection,
                                                            options_.isIPInWhiteList, overlay_, toasts_});

    SplashDeps deps;
    deps.session = options_.session;
    deps.desktop = Platform::isDesktop();
    deps.configureAutoUpdater = options_.configureAutoUpdater;
    if (!deps.configureAutoUpdater) {
        auto updater = std::make_shared<DesktopAutoUpdater>();
        deps.configureAutoUpdater = [updater]() -> QCoro::Task<> {
            co_await AppUpdateService::addWindowAutoUpdaterConfig(*updater, shellResourceUrl());
        };
    }
    AppRootHooks* hooks = hooks_.get();
    deps.connectMqtt = [hooks]() { hooks->connectMqtt(); };
    deps.replaceRoute = [](const QString& route, RouteArguments args) {
        AppNavigate::pushReplacementNamed(route, std::move(args));
    };
    deps.openUpdate = [](const QString& url) { return openUpdateAddress(url); };
    splash_ = new SplashController(std::move(deps), this);
}

AppRoot::~AppRoot() {
    hooks_->dispose();
    if (Navigator::root() == navigator_.get()) Navigator::setRoot(nullptr);
}

void AppRoot::installInto(QQmlContext* context) {
    context->setContextProperty(QStringLiteral("RootNavigator"), navigator_.get());
    context->setContextProperty(QStringLiteral("AppHandler"), handler_.get());
    context->setContextProperty(QStringLiteral("Theme"), theme_);
    context->setContextProperty(QStringLiteral("AppConstants"), constants_);
    context->setContextProperty(QStringLiteral("Toasts"), toasts_);
    context->setContextProperty(QStringLiteral("LoadingOverlay"), overlay_);
    context->setContextProperty(QStringLiteral("ConnectionBanner"), banner_);
    context->setContextProperty(QStringLiteral("Splash"), splash_);
    context->setContextProperty(QStringLiteral("ShellTexts"), texts_);
    // The message catalogue as QML sees it; its texts follow the language in force.
    static QmlMessages* messages = new QmlMessages(QCoreApplication::instance());
    context->setContextProperty(QStringLiteral("S"), messages);
}

void AppRoot::openInitialRoute() {
    if (navigator_->depth() == 0) navigator_->push(QStringLiteral("init"));
}

bool AppRoot::load(QQmlApplicationEngine& engine) {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installInto(engine.rootContext());
    engine.load(QUrl(QString::fromLatin1(kMainQml)));
    if (engine.rootObjects().isEmpty()) {
        logger(lcUi()).e(QStringLiteral("the main window could not be made"));
        return false;
    }
    window_ = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    // Sizes the constants by the window in force at the first build.
    const QSizeF size = window_ ? QSizeF(window_->width(), window_->height()) : QSizeF(1280, 900);
    AppConstants::values(ScreenScale::forScreen(size, handler_->isSmallDevice()));
    if (window_ && options_.prepareWindow) AppHandler::prepareWindow(window_);
    openInitialRoute();
    return true;
}

void AppRoot::onConnectivityChanged(bool online) {
    banner_->onConnectivity(online);
    spawn(hooks_->checkIPWhiteList(), QStringLiteral("IP white-list check"));
}

void AppRoot::onOnlineOrderCount(int count) {
    if (lastCount_ && *lastCount_ == count) return;
    lastCount_ = count;
    if (!options_.badge) return;
    if (count > 0) spawn(options_.badge->showOnlineOrderCount(count), QStringLiteral("badge"));
    else spawn(options_.badge->hideOnlineOrderCount(), QStringLiteral("badge"));
}

}  // namespace pos
