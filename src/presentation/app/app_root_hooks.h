#pragma once
// The root view's side of the sign-in cycle: the hooks the user state holder calls (signed in,
// signed out, account switched, shift renewed), the app-wide MQTT connection and the IP
// white-list check. Every hook is started by its caller and not awaited; none raises.
#include "presentation/common/shell_session.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/shell_services.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

namespace pos {

// The app-wide realtime connection as the root view holds it.
class RealtimeConnection {
public:
    virtual ~RealtimeConnection() = default;
    virtual void disconnect() = 0;  // logs and swallows its own errors
    // Ends the connection at once, without waiting for an answer (the root view going).
    virtual void close() { disconnect(); }
};

struct AppRootHookDeps {
    std::shared_ptr<ShellSession> session;
    // Makes and connects a new connection for the stored shop (table, order, product, IP
    // white-list and payment-gateway topics).
    std::function<std::shared_ptr<RealtimeConnection>()> makeConnection;
    // True when the terminal's public address is in the list; false when not or on failure.
    std::function<QCoro::Task<bool>(QStringList)> isIPInWhiteList;
    LoadingOverlay* overlay = nullptr;
    ToastCenter* toasts = nullptr;
};

class AppRootHooks : public SignInHooks {
public:
    explicit AppRootHooks(AppRootHookDeps deps);
    ~AppRootHooks() override;

    QCoro::Task<> onLoggedIn(std::optional<SessionShop> shop) override;
    void onLogout() override;
    QCoro::Task<> onSwitchAccount(std::optional<SessionShop> currentShop, SessionUser newUser,
                                  std::optional<SessionShop> previousShop, std::optional<SessionUser> previousUser) override;
    QCoro::Task<> onRenewShift() override;
    void connectMqtt() override;
    QCoro::Task<> checkIPWhiteList();
    // The root view went away: the hooks do nothing more.
    void dispose();

    const std::shared_ptr<RealtimeConnection>& connection() const { return connection_; }

private:
    void afterRenewShift(bool signedIn);

    AppRootHookDeps deps_;
    std::shared_ptr<RealtimeConnection> connection_;
    bool disposed_ = false;
    // The context the hooks' waits are bound to: it goes with the hooks.
    QObject life_;
};

}  // namespace pos
