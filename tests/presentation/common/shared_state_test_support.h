#pragma once
#include <functional>
// Builders and a recording delegate shared by the shared-state holder tests.
#include "presentation/common/user/user_cubit.h"

#include <QStringList>

namespace pos::test {

inline UserInfo makeUser(const QString& id, std::vector<UserPermissionEnum> rights = {}, UserRole role = UserRole::unknown) {
    UserInfo u;
    u.id = id;
    u.rights = std::move(rights);
    u.role = role;
    return u;
}

inline Shop makeShop(const QString& id, UserRole role = UserRole::unknown, std::optional<double> switchTimeout = std::nullopt) {
    Shop s;
    s.shopId = id;
    s.shopName = QStringLiteral("Shop ") + id;
    s.role = role;
    s.setting.accountSwitchTimeout = switchTimeout;
    return s;
}

inline Shift makeShift(const QString& id) {
    Shift s;
    s.id = id;
    return s;
}

class RecordingDelegate final : public UserDelegate {
public:
    QStringList calls;
    std::optional<UserInfo> switchedTo, switchedFrom;
    void onLoggedIn(const Shop& shop) override { calls << QStringLiteral("onLoggedIn ") + shop.shopId.value_or(QString()); }
    void connectMqtt() override { calls << QStringLiteral("connectMqtt"); }
    void onSwitchAccount(std::optional<Shop>, UserInfo newUser, std::optional<Shop>, std::optional<UserInfo> before) override {
        calls << QStringLiteral("onSwitchAccount");
        switchedTo = newUser;
        switchedFrom = before;
    }
    // What the root view does on a sign-out (emptying the carts may ask the back office).
    std::function<void()> whenLoggedOut;
    void onLogout() override {
        calls << QStringLiteral("onLogout");
        if (whenLoggedOut) whenLoggedOut();
    }
    void onRenewShift() override { calls << QStringLiteral("onRenewShift"); }
};

}  // namespace pos::test

#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"

#include <QTemporaryDir>

namespace pos::test {

// A real data manager on a temporary folder (preferences and tokens; boxes stay closed).
struct TempDataManager {
    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefs;
    std::shared_ptr<DataManagerImpl> dm;
    explicit TempDataManager(QString defaultLanguage = QStringLiteral("en")) {
        prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir.filePath(QStringLiteral("prefs"))));
        auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), prefs.get());
        dm = std::make_shared<DataManagerImpl>(
            std::make_unique<AppPreferencesImpl>(prefs, [defaultLanguage] { return defaultLanguage; }), tokens,
            dir.filePath(QStringLiteral("boxes")));
    }
};

}  // namespace pos::test
