#pragma once
// A scripted stand-in for the sign-in and shared holders as the root view and splash see them;
// it records every call in order.
#include "common/core/async.h"
#include "presentation/common/shell_session.h"

#include <QStringList>
#include <chrono>

namespace pos::test {

class FakeShellSession final : public ShellSession {
public:
    bool loggedIn = false;
    std::optional<SessionUser> user;
    std::optional<SessionShop> shop;
    ShiftRead shift{ShiftReadKind::none, {}};
    bool online = true;
    std::chrono::milliseconds settingDelay{0};
    // While set, that answer of the back office waits.
    bool holdUser = false;
    bool holdShift = false;
    bool holdSetting = false;
    QStringList calls;

    QCoro::Task<bool> isLoggedIn() override {
        calls << QStringLiteral("isLoggedIn");
        co_return std::as_const(loggedIn);
    }
    QCoro::Task<std::optional<SessionUser>> getUserInfo() override {
        calls << QStringLiteral("getUserInfo");
        while (holdUser) co_await delay(std::chrono::milliseconds(2));
        calls << QStringLiteral("getUserInfo done");
        co_return std::as_const(user);
    }
    QCoro::Task<std::optional<SessionShop>> getCurrentShop() override {
        calls << QStringLiteral("getCurrentShop");
        co_return std::as_const(shop);
    }
    QCoro::Task<ShiftRead> getCurrentShift() override {
        calls << QStringLiteral("getCurrentShift");
        while (holdShift) co_await delay(std::chrono::milliseconds(2));
        calls << QStringLiteral("getCurrentShift done");
        co_return std::as_const(shift);
    }
    QCoro::Task<> logout() override {
        calls << QStringLiteral("logout");
        loggedIn = false;
        co_return;
    }
    std::optional<SessionShop> currentShop() const override { return shop; }
    bool isOnline() const override { return online; }
    void initSettings() override { calls << QStringLiteral("initSettings"); }
    QCoro::Task<> getSetting() override {
        calls << QStringLiteral("getSetting");
        if (settingDelay.count() > 0) co_await delay(settingDelay);
        while (holdSetting) co_await delay(std::chrono::milliseconds(2));
        calls << QStringLiteral("getSetting done");
    }
    void startShopLoads(const QString& shopId) override { calls << QStringLiteral("startShopLoads ") + shopId; }
    void clearOnLogout() override { calls << QStringLiteral("clearOnLogout"); }
    void reloadForAccount(const QString& shopId) override { calls << QStringLiteral("reloadForAccount ") + shopId; }
};

}  // namespace pos::test
