#include "presentation/app/app_root_hooks.h"

#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "presentation/widgets/web_view/web_view_policy.h"

#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/routes/app_navigate.h"

namespace pos {

AppRootHooks::AppRootHooks(AppRootHookDeps deps) : deps_(std::move(deps)) {}
AppRootHooks::~AppRootHooks() { dispose(); }

void AppRootHooks::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (connection_) connection_->close();
}

QCoro::Task<> AppRootHooks::onLoggedIn(std::optional<SessionShop> shop) {
    const QString shopId = shop ? shop->idOrEmpty() : QString();
    if (shopId.isEmpty() || !deps_.session) co_return;
    auto session = deps_.session;
    // The shop's loads (the stored catalogue among them) start beside its settings.
    QCoro::Task<> loading = session->getSetting();
    session->startShopLoads(shopId);
    const auto then = [this]() -> QCoro::Task<> {
        // The white list is checked at sign-in too, not only on connectivity changes.
        QCoro::Task<> checking = checkIPWhiteList();
        co_await std::move(checking);
    };
    QCoro::Task<bool> going = bound(&life_, std::move(loading), then);
    co_await std::move(going);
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
                                            std::optional<SessionShop> previousShop, std::optional<SessionUser> previousUser) {
    auto session = deps_.session;
    if (!session) co_return;
    if (deps_.overlay) deps_.overlay->show();
    const bool changed = !previousUser || !(newUser == *previousUser) || currentShop != previousShop;
    if (changed) session->reloadForAccount(currentShop ? currentShop->idOrEmpty() : QString());
    const bool kitchenOnly = newUser.onlyViewKitchen;
    const auto navigate = [this, kitchenOnly](ShiftRead shift) {
        try {
            if (shift.kind == ShiftReadKind::failed)
                AppNavigate::popStartShift(false);  // it reads again there
            else if (shift.kind == ShiftReadKind::none)
                AppNavigate::popStartShift(true);
            else if (kitchenOnly)
                AppNavigate::popServingOrder();
            else
                AppNavigate::popHome();
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("account-switch navigation failed"), std::current_exception());
        }
        if (deps_.overlay) deps_.overlay->hide();
    };
    const auto readShift = [this, session, navigate]() -> QCoro::Task<> {
        QCoro::Task<ShiftRead> reading = session->getCurrentShift();
        QCoro::Task<bool> navigating = bound(&life_, std::move(reading), navigate);
        co_await std::move(navigating);
    };
    QCoro::Task<> loading = session->getSetting();
    QCoro::Task<bool> going = bound(&life_, std::move(loading), readShift);
    co_await std::move(going);
}

QCoro::Task<> AppRootHooks::onRenewShift() {
    if (disposed_ || !deps_.session) co_return;
    if (deps_.overlay && deps_.overlay->isVisible()) deps_.overlay->hide();
    const auto session = deps_.session;  // kept for the whole wait
    QCoro::Task<bool> asking = session->isLoggedIn();
    const auto renew = [this](bool signedIn) { afterRenewShift(signedIn); };
    QCoro::Task<bool> going = bound(&life_, std::move(asking), renew);
    co_await std::move(going);
}

void AppRootHooks::afterRenewShift(bool signedIn) {
    if (disposed_) return;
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
    if (disposed_ || !deps_.session) co_return;
    auto session = deps_.session;
    QCoro::Task<bool> asking = session->isLoggedIn();
    const auto check = [this, session](bool signedIn) -> QCoro::Task<> {
        if (disposed_ || !session->isOnline() || !signedIn) co_return;
        const auto shop = session->currentShop();
        if (!shop || !shop->hasSetting || !shop->checkIpWhitelist) co_return;
        QStringList addresses;
        for (const auto& a : shop->ipWhitelist)
            if (a) addresses << *a;
        if (addresses.isEmpty()) co_return;
        QCoro::Task<bool> matching = deps_.isIPInWhiteList ? deps_.isIPInWhiteList(addresses) : ready(false);
        const auto signOutOutside = [this, session](bool allowed) -> QCoro::Task<> {
            if (disposed_ || allowed) co_return;
            QCoro::Task<> signingOut = session->logout();
            const auto tell = [this] {
                if (deps_.toasts) deps_.toasts->showError(ShellTexts::networkNotInWhitelist(), ShellTexts::notification());
            };
            QCoro::Task<bool> telling = bound(&life_, std::move(signingOut), tell);
            co_await std::move(telling);
        };
        QCoro::Task<bool> deciding = bound(&life_, std::move(matching), signOutOutside);
        co_await std::move(deciding);
    };
    QCoro::Task<bool> going = bound(&life_, std::move(asking), check);
    co_await std::move(going);
}

}  // namespace pos
