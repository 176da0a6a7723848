#pragma once
// The signed-in state as the root view and the splash need it (ShellSession), served by the
// user, settings, connectivity and notification holders; and the two hooks the HTTP client
// calls (sign-out on 401, shift renewal on "not_in_shift"), served by the user holder.
//
// The loads of the selling holders (tables, products, carts, printers, payment terminals) are
// not ours: the lead passes them in `SharedShellLoads` when wiring the registry.
#include "common/network/session_hooks.h"
#include "presentation/common/shell_session.h"
#include "presentation/common/user/user_cubit.h"

#include <functional>
#include <memory>

namespace pos {

class SettingCubit;
class AppConnectivityCubit;
class NotificationCubit;
class DataManager;

struct SharedShellLoads {
    // In order, none awaited: table groups, products, carts, printers, payment terminals.
    std::function<void(const QString& shopId)> startShopLoads;
    // Carts, edited order, gift-card cart, products, tables, payment terminals.
    std::function<void()> clearOnLogout;
    // Carts, order, gift-card cart, products, then table groups, products and carts for the shop.
    std::function<void(const QString& shopId)> reloadForAccount;
};

SessionUser toSessionUser(const UserInfo& user);
SessionShop toSessionShop(const Shop& shop);

class SharedShellSession final : public ShellSession {
public:
    SharedShellSession(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings,
                       std::shared_ptr<AppConnectivityCubit> connectivity, std::shared_ptr<NotificationCubit> notifications,
                       std::shared_ptr<DataManager> dataManager, SharedShellLoads loads = {});

    QCoro::Task<bool> isLoggedIn() override;
    QCoro::Task<std::optional<SessionUser>> getUserInfo() override;
    QCoro::Task<std::optional<SessionShop>> getCurrentShop() override;
    QCoro::Task<ShiftRead> getCurrentShift() override;
    QCoro::Task<> logout() override;
    std::optional<SessionShop> currentShop() const override;
    bool isOnline() const override;
    void initSettings() override;
    QCoro::Task<> getSetting() override;
    void startShopLoads(const QString& shopId) override;
    void clearOnLogout() override;
    void reloadForAccount(const QString& shopId) override;

    void setLoads(SharedShellLoads loads) { loads_ = std::move(loads); }

private:
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    std::shared_ptr<AppConnectivityCubit> connectivity_;
    std::shared_ptr<NotificationCubit> notifications_;
    std::shared_ptr<DataManager> dataManager_;
    SharedShellLoads loads_;
};

// Serves the HTTP client's sign-out and renewal requests.
class UserSessionHooks final : public net::SessionHooks {
public:
    explicit UserSessionHooks(std::weak_ptr<UserCubit> user) : user_(std::move(user)) {}
    void signOut() override;
    void renewShift() override;

private:
    std::weak_ptr<UserCubit> user_;
};

// The root view's hooks as the user holder's delegate (started, never awaited).
class AppRootUserDelegate final : public UserDelegate {
public:
    explicit AppRootUserDelegate(std::shared_ptr<SignInHooks> hooks) : hooks_(std::move(hooks)) {}
    void onLoggedIn(const Shop& shop) override;
    void connectMqtt() override;
    void onSwitchAccount(std::optional<Shop> currentShop, UserInfo newUser, std::optional<Shop> previousShop,
                         std::optional<UserInfo> previousUser) override;
    void onLogout() override;
    void onRenewShift() override;

private:
    std::shared_ptr<SignInHooks> hooks_;
};

}  // namespace pos
