#include "presentation/app/app_root.h"

#include "shell/services/qml_instance.h"
#include "shell/theme/qml_texts.h"

#include <QCoreApplication>
#include <QCoroSignal>

#include "common/core/async.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/printer/print_failure_notices.h"
#include "shell/routes/shell_switches.h"
#include "shell/wrappers/app_update_service.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQuickStyle>
#include <QQuickWindow>

namespace pos {

AppRoot::AppRoot(AppRootOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    if (!options_.session) options_.session = std::make_shared<SignedOutSession>();
    handler_ = options_.appHandler;
    if (!handler_ && getIt().isRegistered<AppHandler>()) handler_ = getIt().get<AppHandler>();
    if (!handler_) handler_ = std::make_shared<AppHandler>(nullptr);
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
    failedPrints_ = new FailedPrints(this);
    printFailures_ = std::make_unique<Subscription>(showRegisteredPrintFailures(*failedPrints_));

    hooks_ = std::make_shared<AppRootHooks>(
        AppRootHookDeps{options_.session, options_.makeConnection, options_.isIPInWhiteList, overlay_, toasts_});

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
    // The view made in a window of someone else's goes first, while the objects it shows exist.
    delete view_.data();
    hooks_->dispose();
    if (Navigator::root() == navigator_.get()) Navigator::setRoot(nullptr);
}

void AppRoot::installInto(QQmlContext* context) {
    // QML reaches these as singletons of Pos.Shell, Pos.Shared and Pos.App; the engine shows the
    // objects of this root view.
    QQmlEngine* engine = context ? context->engine() : nullptr;
    qml::provide(engine, "RootNavigator", navigator_.get());
    qml::provide(engine, "AppHandler", handler_.get());
    qml::provide(engine, "Theme", theme_);
    qml::provide(engine, "AppConstants", constants_);
    qml::provide(engine, "Toasts", toasts_);
    qml::provide(engine, "FailedPrints", failedPrints_);
    qml::provide(engine, "LoadingOverlay", overlay_);
    qml::provide(engine, "ConnectionBanner", banner_);
    qml::provide(engine, "Splash", splash_);
    qml::provide(engine, "ShellTexts", texts_);
    qml::provide(engine, "S", &QmlTexts::instance());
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
    // What the window makes piece by piece (its asynchronous loaders) is made in this window's
    // frames: the engine's first window, the start window, goes once this one is drawn.
    if (window_) engine.setIncubationController(window_->incubationController());
    // Sizes the constants by the window in force at the first build.
    const QSizeF size = window_ ? QSizeF(window_->width(), window_->height()) : QSizeF(1280, 900);
    AppConstants::values(ScreenScale::forScreen(size, handler_->isSmallDevice()));
    if (window_ && options_.prepareWindow) AppHandler::prepareWindow(window_, handler_->isSmallDevice());
    openInitialRoute();
    return true;
}

namespace {

// Makes the root view in the window's frames, its parent set before its bindings first run (so
// `anchors.fill: parent` holds from the start), and tells once it is over.
class RootViewIncubator final : public QQmlIncubator {
public:
    RootViewIncubator(QQuickItem* host, std::function<void()> over)
        : QQmlIncubator(QQmlIncubator::Asynchronous), host_(host), over_(std::move(over)) {}

protected:
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(host_);
    }
    void statusChanged(Status status) override {
        if (status == QQmlIncubator::Ready || status == QQmlIncubator::Error) over_();
    }

private:
    QPointer<QQuickItem> host_;
    std::function<void()> over_;
};

// The item a window's content goes under: an application window's own content item (under its
// overlay), else the window's root item.
QQuickItem* contentHost(QQuickWindow* window) {
    if (auto* item = window->property("contentItem").value<QQuickItem*>()) return item;
    return window->contentItem();
}

}  // namespace

QCoro::Task<bool> AppRoot::loadInto(QQmlApplicationEngine& engine, QQuickWindow* window) {
    if (!window) co_return load(engine);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installInto(engine.rootContext());
    // The asynchronous loaders and this view are made in the frames of the window on screen.
    engine.setIncubationController(window->incubationController());
    QPointer<QQuickWindow> target = window;
    QPointer<AppRoot> self = this;

    // The view's types are read off the UI thread where the engine can; the making itself is
    // spread over the window's frames.
    QQmlComponent component(&engine);
    component.loadUrl(QUrl(QString::fromLatin1(kRootViewQml)), QQmlComponent::Asynchronous);
    if (component.isLoading()) {
        while (component.isLoading()) co_await qCoro(&component, &QQmlComponent::statusChanged);
        // Out of the component's own signal before going on with it.
        co_await delay(this, std::chrono::milliseconds(0));
    }
    if (!self) co_return false;
    if (!component.isReady() || !target) {
        logger(lcUi()).e(QStringLiteral("the root view could not be made: %1").arg(component.errorString()));
        co_return false;
    }
    // Told on the next turn: the incubator tells from inside its own making, and goes with this
    // frame once the wait is over.
    RootViewIncubator incubator(contentHost(target), [this] {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT viewIncubated(); }, Qt::QueuedConnection);
    });
    component.create(incubator, engine.rootContext());
    while (incubator.isLoading()) {
        co_await qCoro(this, &AppRoot::viewIncubated);
        if (!self) co_return false;
    }
    auto* view = qobject_cast<QQuickItem*>(incubator.object());
    if (!incubator.isReady() || !view || !target) {
        delete incubator.object();
        QStringList errors;
        for (const QQmlError& e : incubator.errors()) errors << e.toString();
        logger(lcUi()).e(QStringLiteral("the root view could not be made: %1").arg(errors.join(QLatin1String("; "))));
        co_return false;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view_ = view;
    adoptWindow(target);
    openInitialRoute();
    co_return true;
}

// The start window becomes the main window: what Main.qml gives its own window.
void AppRoot::adoptWindow(QQuickWindow* window) {
    window_ = window;
    window->setObjectName(QStringLiteral("mainWindow"));
    window->setTitle(QString());
    window->setColor(Theme::background());
    QFont font = window->property("font").value<QFont>();
    font.setFamily(Theme::fontFamily());
    window->setProperty("font", font);
    const bool small = handler_->isSmallDevice();
    const QSize canvas(small ? AppHandler::kSmallWindowWidth : AppHandler::kWindowWidth, AppHandler::kWindowHeight);
    AppConstants::values(ScreenScale::forScreen(QSizeF(window->width(), window->height()), small));
    // The start window was placed for the same canvas; it moves only if the layout differs.
    if (options_.prepareWindow && window->minimumSize() != canvas) AppHandler::prepareWindow(window, small);
}

void AppRoot::onConnectivityChanged(bool online) {
    banner_->onConnectivity(online);
    spawn(hooks_->checkIPWhiteList(), QStringLiteral("IP white-list check"));
}

void AppRoot::onOnlineOrderCount(int count) {
    if (lastCount_ && *lastCount_ == count) return;
    lastCount_ = count;
    if (!options_.badge) return;
    if (count > 0)
        spawn(options_.badge->showOnlineOrderCount(count), QStringLiteral("badge"));
    else
        spawn(options_.badge->hideOnlineOrderCount(), QStringLiteral("badge"));
}

}  // namespace pos
