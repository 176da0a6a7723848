#pragma once
// The splash's initial load and its choice of the first screen. The logo stays at least 500 ms;
// the first screen follows once both the logo time and the load are over, exactly once. The
// load waits for the back office's profile and shift, asked together; the shop's settings and
// loads start once the profile is there and are not waited for.
#include "presentation/common/shell_session.h"
#include "shell/routes/route_args.h"
#include "shell/wrappers/remote_services.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace pos {

struct SplashDeps {
    std::shared_ptr<ShellSession> session;
    bool desktop = true;
    std::function<QCoro::Task<>()> configureAutoUpdater;                   // desktop
    std::function<QCoro::Task<update::AppUpdateStatus>()> checkForUpdate;  // elsewhere
    std::function<void()> connectMqtt;                                     // the root view's
    std::function<void(const QString& route, RouteArguments args)> replaceRoute;
    std::function<bool(const QString& url)> openUpdate;
};

class SplashController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Splash)
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool updateRequired READ updateRequired NOTIFY changed FINAL)
    Q_PROPERTY(QString updateUrl READ updateUrl NOTIFY changed FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static SplashController* create(QQmlEngine* engine, QJSEngine*);
    static constexpr int kLogoMs = 500;

    explicit SplashController(SplashDeps deps, QObject* parent = nullptr);
    ~SplashController() override;

    // The first screen for what the load found.
    static QString nextRoute(const std::optional<SessionUser>& user, const std::optional<SessionShop>& shop,
                             const std::optional<ShiftRead>& shift);

    // After the splash page's first layout.
    Q_INVOKABLE void start();
    // The logo time is over.
    Q_INVOKABLE void logoTimeOver();
    // The splash page went away: nothing further happens.
    Q_INVOKABLE void detach() { mounted_ = false; }
    Q_INVOKABLE void openUpdateAddress();

    bool loading() const { return loading_; }
    bool waiting() const { return waiting_; }
    bool updateRequired() const { return updateRequired_; }
    QString updateUrl() const { return updateUrl_; }
    int navigations() const { return navigations_; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> loadInitData();
    QCoro::Task<> readSignIn();
    void schedulePostSignInLoad();
    QCoro::Task<> postSignInLoad();
    void finishLoad();
    void goToNextScreen();

    SplashDeps deps_;
    bool started_ = false;
    bool mounted_ = true;
    bool loading_ = true;
    bool waiting_ = false;
    bool updateRequired_ = false;
    QString updateUrl_;
    std::optional<SessionUser> user_;
    std::optional<SessionShop> shop_;
    std::optional<ShiftRead> shift_;
    std::optional<QCoro::Task<ShiftRead>> shiftReading_;  // asked beside the profile
    int navigations_ = 0;
};

}  // namespace pos
