#include "presentation/app/app_root_hooks.h"

#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "presentation/widgets/web_view/web_view_policy.h"

#include "app/routes/app_navigate.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos {

AppRootHooks::AppRootHooks(AppRootHookDeps deps) : deps_(std::move(deps)) {}
AppRootHooks::~AppRootHooks() { dispose(); }

void AppRootHooks::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (connection_) connection_->disconnect();
}

QCoro::Task<> AppRootHooks::onLoggedIn(std::optional<SessionShop> shop) {
    std::weak_ptr<int> life = life_;
    const QString shopId = shop ? shop->idOrEmpty() : QString();
    if (shopId.isEmpty() || !deps_.session) co_return;
    auto session = deps_.session;
    co_await session->getSetting();
    if (life.expired()) co_return;
    session->startShopLoads(shopId);
    // The white list is checked at sign-in too, not only on connectivity changes.
    co_await checkIPWhiteList();
}

void AppRootHooks::onLogout() {
    if (disposed_) return;
    if (deps_.session) deps_.session->clearOnLogout();
    // Nothing of the signed-out user stays on screen or in the embedded browser's storage.
    VerificationCenter::instance().dismissAll();
    DialogCenter::instance().dismissAll();
    if (!WebViewStorage::clear()) logger(lcUi()).w(QStringLiteral("sign-out: the web view's storage could not be cleared"));
    try {
        AppNavigate::popOnboarding();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("sign-out navigation failed"), std::current_exception());
    }
    if (connection_) connection_->disconnect();
}

QCoro::Task<> AppRootHooks::onSwitchAccount(std::optional<SessionShop> currentShop, SessionUser newUser,
                                            std::optional<SessionShop> previousShop,
                                            std::optional<SessionUser> previousUser) {
    std::weak_ptr<int> life = life_;
    auto session = deps_.session;
    if (!session) co_return;
    if (deps_.overlay) deps_.overlay->show();
    const bool changed = !previousUser || !(newUser == *previousUser) || currentShop != previousShop;
    if (changed) session->reloadForAccount(currentShop ? currentShop->idOrEmpty() : QString());
    co_await session->getSetting();
    if (life.expired()) co_return;
    const ShiftRead shift = co_await session->getCurrentShift();
    if (life.expired()) co_return;
    try {
        if (shift.kind == ShiftReadKind::failed) AppNavigate::popStartShift(false);  // it reads again there
        else if (shift.kind == ShiftReadKind::none) AppNavigate::popStartShift(true);
        else if (newUser.onlyViewKitchen) AppNavigate::popServingOrder();
        else AppNavigate::popHome();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("account-switch navigation failed"), std::current_exception());
    }
    if (deps_.overlay) deps_.overlay->hide();
}

QCoro::Task<> AppRootHooks::onRenewShift() {
    std::weak_ptr<int> life = life_;
    if (disposed_ || !deps_.session) co_return;
    if (deps_.overlay && deps_.overlay->isVisible()) deps_.overlay->hide();
    auto session = deps_.session;
    const bool signedIn = co_await session->isLoggedIn();
    if (life.expired() || disposed_) co_return;
    if (signedIn) {
        try {
            AppNavigate::popStartShift(false);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("shift-renewal navigation failed"), std::current_exception());
        }
    } else {
        onLogout();
    }
}

void AppRootHooks::connectMqtt() {
    if (disposed_ || !deps_.makeConnection) return;
    // The previous connection goes before its replacement, so two never listen at once.
    if (connection_) {
        connection_->disconnect();
        connection_.reset();
    }
    try {
        connection_ = deps_.makeConnection();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("realtime connection failed"), std::current_exception());
    }
}

QCoro::Task<> AppRootHooks::checkIPWhiteList() {
    std::weak_ptr<int> life = life_;
    if (disposed_ || !deps_.session) co_return;
    auto session = deps_.session;
    const bool signedIn = co_await session->isLoggedIn();
    if (life.expired() || disposed_) co_return;
    if (!session->isOnline() || !signedIn) co_return;
    const auto shop = session->currentShop();
    if (!shop || !shop->hasSetting || !shop->checkIpWhitelist) co_return;
    QStringList addresses;
    for (const auto& a : shop->ipWhitelist)
        if (a) addresses << *a;
    if (addresses.isEmpty()) co_return;
    const bool allowed = deps_.isIPInWhiteList ? co_await deps_.isIPInWhiteList(addresses) : false;
    if (life.expired() || disposed_ || allowed) co_return;
    co_await session->logout();
    if (life.expired()) co_return;
    if (deps_.toasts) deps_.toasts->showError(ShellTexts::networkNotInWhitelist(), ShellTexts::notification());
}

}  // namespace pos
