#pragma once
// The root view of the terminal. It makes the shell objects, hands them to QML and makes the
// view ("qrc:/qt/qml/Pos/App/qml/RootView.qml"): the page stack that obeys the root navigator,
// the splash, toasts, the loading overlay, the offline banner, the theme and the layout
// constants; either in a main window of its own (Main.qml) or in the start window already on
// screen, which it then takes over.
//
// QML reaches the shell objects as singletons (RootNavigator, AppHandler, Theme, AppConstants,
// Toasts, FailedPrints, ConnectionBanner, ShellTexts and S of Pos.Shell, LoadingOverlay of Pos.Shared, Splash
// of Pos.App); installInto gives an engine this root view's objects (so tests can load a view
// with them).
#include "presentation/app/app_root_hooks.h"
#include "presentation/app/splash_controller.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/failed_prints.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"
#include "shell/window/app_handler.h"
#include "shell/wrappers/notification_badge_service.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

class QQmlApplicationEngine;
class QQmlContext;

namespace pos {

class Subscription;

struct AppRootOptions {
    // The sign-in and shared holders; absent until they exist (nobody is then signed in).
    std::shared_ptr<ShellSession> session;
    std::shared_ptr<AppHandler> appHandler;           // default: the registry's, else a new one
    std::shared_ptr<NotificationBadgeService> badge;  // default: the registry's, if any
    std::function<std::shared_ptr<RealtimeConnection>()> makeConnection;
    std::function<QCoro::Task<bool>(QStringList)> isIPInWhiteList;
    std::shared_ptr<HomeSellingHooks> sellingHooks;
    // Update handling of the splash; default: the desktop auto-updater on the feed of
    // shellResourceUrl().
    std::function<QCoro::Task<>()> configureAutoUpdater;
    bool prepareWindow = true;  // size, centre, show and focus the window after loading
};

class AppRoot : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kMainQml = "qrc:/qt/qml/Pos/App/qml/Main.qml";
    static constexpr const char* kRootViewQml = "qrc:/qt/qml/Pos/App/qml/RootView.qml";

    explicit AppRoot(AppRootOptions options = {}, QObject* parent = nullptr);
    ~AppRoot() override;

    // Gives the context's engine this root view's shell objects (before it loads a view).
    void installInto(QQmlContext* context);
    // Loads the main window into the engine and opens the initial route "init". Answers false
    // when the window could not be made.
    bool load(QQmlApplicationEngine& engine);
    // Makes the view inside `window` (an application window already on screen: the start window)
    // and gives the window the main window's name, colour, font and minimum size, then opens the
    // initial route. The view is made piece by piece in the window's frames, so the window keeps
    // drawing and taking input meanwhile; the view is this root view's and goes with it. Without
    // a window it loads a main window of its own. Answers false when the view could not be made.
    QCoro::Task<bool> loadInto(QQmlApplicationEngine& engine, QQuickWindow* window);

    Navigator* navigator() const { return navigator_.get(); }
    ToastCenter* toasts() const { return toasts_; }
    FailedPrints* failedPrints() const { return failedPrints_; }
    LoadingOverlay* overlay() const { return overlay_; }
    ConnectionBanner* banner() const { return banner_; }
    SplashController* splash() const { return splash_; }
    AppRootHooks& hooks() { return *hooks_; }
    // Shared with the signed-in user's delegate; once the root view is gone they are disposed
    // and do nothing.
    const std::shared_ptr<AppRootHooks>& sharedHooks() const { return hooks_; }
    AppHandler* appHandler() const { return handler_.get(); }
    QQuickWindow* window() const { return window_; }

    // Listeners of the shared holders: connectivity drives the banner and the IP check; the
    // online-order count drives the badge (below 1 hides it).
    void onConnectivityChanged(bool online);
    void onOnlineOrderCount(int count);

    // Opens the initial route (done by load; tests that install into their own context call it).
    void openInitialRoute();

Q_SIGNALS:
    // loadInto's piece-by-piece making of the view is over (made or failed).
    void viewIncubated();

private:
    void adoptWindow(QQuickWindow* window);

    AppRootOptions options_;
    std::shared_ptr<AppHandler> handler_;
    std::unique_ptr<Navigator> navigator_;
    Theme* theme_;
    AppConstants* constants_;
    ToastCenter* toasts_;
    FailedPrints* failedPrints_;
    LoadingOverlay* overlay_;
    ConnectionBanner* banner_;
    ShellTexts* texts_;
    SplashController* splash_;
    std::shared_ptr<AppRootHooks> hooks_;
    std::unique_ptr<Subscription> printFailures_;  // failed prints shown on the toasts
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> view_;  // the view made by loadInto (Main.qml's is the engine's)
    std::optional<int> lastCount_ = 0;  // the holder starts with no online order
};

// A session for while the sign-in holders do not exist: nobody is signed in.
class SignedOutSession final : public ShellSession {
public:
    QCoro::Task<bool> isLoggedIn() override { co_return false; }
    QCoro::Task<std::optional<SessionUser>> getUserInfo() override { co_return std::nullopt; }
    QCoro::Task<std::optional<SessionShop>> getCurrentShop() override { co_return std::nullopt; }
    QCoro::Task<ShiftRead> getCurrentShift() override { co_return ShiftRead{}; }
    QCoro::Task<> logout() override { co_return; }
    std::optional<SessionShop> currentShop() const override { return std::nullopt; }
    bool isOnline() const override { return true; }
    void initSettings() override {}
    QCoro::Task<> getSetting() override { co_return; }
    void startShopLoads(const QString&) override {}
    void clearOnLogout() override {}
    void reloadForAccount(const QString&) override {}
};

}  // namespace pos
