#include "presentation/common/shared_shell_session.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/setting/setting_cubit.h"

namespace pos {

SessionUser toSessionUser(const UserInfo& user) {
    return SessionUser{user.id.value_or(QString()), UserExt::canCreateOrder(user), UserExt::onlyViewKitchen(user)};
}

SessionShop toSessionShop(const Shop& shop) {
    SessionShop s;
    s.shopId = shop.shopId;
    s.hasSetting = true;
    s.checkIpWhitelist = shop.setting.isCheckIpWhitelist;
    s.ipWhitelist = shop.setting.ipWhitelist;
    return s;
}

SharedShellSession::SharedShellSession(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings,
                                       std::shared_ptr<AppConnectivityCubit> connectivity,
                                       std::shared_ptr<NotificationCubit> notifications, std::shared_ptr<DataManager> dataManager,
                                       SharedShellLoads loads)
    : user_(std::move(user)),
      settings_(std::move(settings)),
      connectivity_(std::move(connectivity)),
      notifications_(std::move(notifications)),
      dataManager_(std::move(dataManager)),
      loads_(std::move(loads)) {}

QCoro::Task<bool> SharedShellSession::isLoggedIn() { co_return co_await user_->isLoggedIn(); }

QCoro::Task<std::optional<SessionUser>> SharedShellSession::getUserInfo() {
    const auto user = co_await user_->getUserInfo();
    if (!user) co_return std::nullopt;
    co_return toSessionUser(*user);
}

QCoro::Task<std::optional<SessionShop>> SharedShellSession::getCurrentShop() {
    const auto shop = co_await user_->getCurrentShop();
    if (!shop) co_return std::nullopt;
    co_return toSessionShop(*shop);
}

QCoro::Task<ShiftRead> SharedShellSession::getCurrentShift() { co_return co_await user_->readCurrentShift(); }

QCoro::Task<> SharedShellSession::logout() { co_await user_->logout(); }

std::optional<SessionShop> SharedShellSession::currentShop() const {
    const auto& shop = user_->state().currentShop;
    if (!shop) return std::nullopt;
    return toSessionShop(*shop);
}

bool SharedShellSession::isOnline() const { return !connectivity_ || connectivity_->isOnline(); }

void SharedShellSession::initSettings() {
    if (settings_) spawn(settings_->init(), QStringLiteral("SettingCubit.init"));
}

QCoro::Task<> SharedShellSession::getSetting() {
    if (settings_) co_await settings_->getSetting();
}

void SharedShellSession::startShopLoads(const QString& shopId) {
    if (loads_.startShopLoads) loads_.startShopLoads(shopId);
    if (notifications_) spawn(notifications_->getCountOnlineOrder(), QStringLiteral("NotificationCubit.count"));
}

void SharedShellSession::clearOnLogout() {
    if (loads_.clearOnLogout) loads_.clearOnLogout();
    try {
        if (dataManager_) dataManager_->removePriceIncludedTax();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Removing the prices-include-tax flag failed"), std::current_exception());
    }
}

void SharedShellSession::reloadForAccount(const QString& shopId) {
    try {
        if (dataManager_) dataManager_->removePriceIncludedTax();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Removing the prices-include-tax flag failed"), std::current_exception());
    }
    if (loads_.reloadForAccount) loads_.reloadForAccount(shopId);
}

void UserSessionHooks::signOut() {
    if (auto user = user_.lock()) spawn(user->logout(), QStringLiteral("UserCubit.logout"));
}

void UserSessionHooks::renewShift() {
    if (auto user = user_.lock()) user->renewShift();
}

void AppRootUserDelegate::onLoggedIn(const Shop& shop) {
    spawn(hooks_->onLoggedIn(toSessionShop(shop)), QStringLiteral("AppRootHooks.onLoggedIn"));
}

void AppRootUserDelegate::connectMqtt() { hooks_->connectMqtt(); }

void AppRootUserDelegate::onSwitchAccount(std::optional<Shop> currentShop, UserInfo newUser, std::optional<Shop> previousShop,
                                          std::optional<UserInfo> previousUser) {
    auto session = [](const std::optional<Shop>& s) -> std::optional<SessionShop> {
        if (!s) return std::nullopt;
        return toSessionShop(*s);
    };
    std::optional<SessionUser> before;
    if (previousUser) before = toSessionUser(*previousUser);
    spawn(hooks_->onSwitchAccount(session(currentShop), toSessionUser(newUser), session(previousShop), before),
          QStringLiteral("AppRootHooks.onSwitchAccount"));
}

void AppRootUserDelegate::onLogout() { hooks_->onLogout(); }

void AppRootUserDelegate::onRenewShift() { spawn(hooks_->onRenewShift(), QStringLiteral("AppRootHooks.onRenewShift")); }

}  // namespace pos
