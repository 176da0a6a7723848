#pragma once
// The signed-in employee, the chosen shop, the role in it and the open shift, from sign-in to
// sign-out. One app-wide holder (registered as a singleton, never closed).
//
// API for the screens (login, shop choice, start shift, settings, report):
//   state()                         UserState (fields below); listen()/stateChanged for changes
//   login(brand, phone, pin, cb)    first step; cb(error code or text, or nothing on success);
//                                   on success state.step == chooseShop and state.shops is filled
//   selectShop(shop)                second step; success: step done, user, shop, role set;
//                                   failure: status failure, step login, state.errorCode = code
//   switchAccount(pin, cb)          cb(nothing) on success, else the code ("user_not_found", …)
//   verifyManager(req, cb)          cb(error or nothing, manager's user id)
//   verifyPassword(pw) -> bool      the signed-in user's own password
//   logout(endShift)                signs out (checks the shift out first when endShift)
//   checkInNewShift(shopId, cents)  -> bool; the shift reaches the state ~300 ms later
//   getCurrentShift()               -> Shift or nothing (a reply without data clears the shift)
//   checkoutShift()                 -> closed shift id or nothing (only a reply "data: true" counts)
//   getUserCache()                  remembered brand code and phone numbers (newest first)
// The portal pages' addresses and the pushed address list have holders of their own
// (PortalAddressHolder, AddressListHolder) next to this one.
//   canByPassVerifyPIN(), isProductColorEnabled(), UserStateX getters
// QML: `UserQml` (shared_state_qml.h) publishes the state as a map through QmlStateAdaptor and the
// operations above as invokables.
//
// The PIN / password of the first login step stays in memory only until the shop choice ends
// (success or failure); sign-out and account switch wipe it as well.
#include "common/core/state_holder.h"
#include "data/models/catalog/shop.h"
#include "data/models/catalog/user_info.h"
#include "data/repositories/shift/shift.h"
#include "data/remote/auth/auth_records.h"
#include "data/remote/mqtt_events.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/shell_session.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

enum class UserStatus { initial, loading, success, loginError, failure };
enum class StepAuth { login, chooseShop, done };

struct UserState {
    std::optional<UserInfo> user;
    UserStatus status = UserStatus::initial;
    UserRole role = UserRole::unknown;
    std::vector<Shop> shops;
    StepAuth step = StepAuth::login;
    std::optional<Shop> currentShop;
    std::optional<Shift> currentShift;
    // Only on a failed shop choice: the back office's error code (absent without one).
    std::optional<QString> errorCode;

    struct Patch {
        std::optional<UserInfo> user{};
        std::optional<UserStatus> status{};
        std::optional<std::vector<Shop>> shops{};
        std::optional<StepAuth> step{};
        std::optional<Shop> currentShop{};
        std::optional<Shift> currentShift{};
        std::optional<UserRole> role{};
    };
    // Fields passed as absent keep their value; a copy never carries an error code.
    UserState copyWith(const Patch& p) const;

    // A failed operation: status failure, step login, nothing signed in.
    static UserState failure(std::optional<QString> errorCode = std::nullopt);
    bool isFailure() const { return status == UserStatus::failure; }

    bool operator==(const UserState&) const = default;
};

// The selling screens' layout switches, read from the current shop (defaults without one).
namespace UserStateX {
const ShopVisibilitySetting& visibility(const UserState& s);
bool showImages(const UserState& s);
bool isProductColorEnabled(const UserState& s);
bool allowViewResizing(const UserState& s);
bool enableSortView(const UserState& s);
// User, shop and shift all known (the idle lock and the shift screens need all three).
bool hasUserShopAndShift(const UserState& s);
}  // namespace UserStateX

// What the holder tells the root view. Calls are started, never awaited by the holder.
class UserDelegate {
public:
    virtual ~UserDelegate() = default;
    virtual void onLoggedIn(const Shop& shop) = 0;
    virtual void connectMqtt() = 0;
    virtual void onSwitchAccount(std::optional<Shop> currentShop, UserInfo newUser, std::optional<Shop> previousShop,
                                 std::optional<UserInfo> previousUser) = 0;
    virtual void onLogout() = 0;
    virtual void onRenewShift() = 0;
};

struct UserCubitOptions {
    // The v2 check-out endpoint is used when on.
    std::function<bool()> newShift;
    // Delay before a check-in reloads the shift.
    int reloadShiftAfterCheckInMs = 300;
};

class UserCubit final : public Cubit<UserState> {
public:
    using ErrorCallback = std::function<void(std::optional<QString> error)>;
    using VerifyManagerCallback = std::function<void(std::optional<QString> error, QString userId)>;

    UserCubit(std::shared_ptr<AuthRepository> auth, std::shared_ptr<ShiftRepository> shift, UserCubitOptions options = {});
    ~UserCubit() override;

    // Attached once by the root view; a second attach is ignored (logged).
    void setDelegate(std::shared_ptr<UserDelegate> delegate);
    bool hasDelegate() const { return delegate_ != nullptr; }

    QCoro::Task<> login(QString brandCode, QString phoneNumber, QString password, ErrorCallback callback = {});
    QCoro::Task<> selectShop(Shop shop);
    QCoro::Task<std::optional<UserInfo>> getUserInfo();
    QCoro::Task<std::optional<Shop>> getCurrentShop();
    QCoro::Task<bool> isLoggedIn();
    QCoro::Task<> deleteToken();
    UserCache getUserCache();
    QCoro::Task<> switchAccount(QString pin, ErrorCallback callback = {});
    QCoro::Task<> verifyManager(VerifyPasswordRequest request, VerifyManagerCallback callback);
    QCoro::Task<bool> verifyPassword(QString password);
    // Runs once: a sign-out asked for while one is under way (a 401 of what the first one sends,
    // a second tap) does nothing.
    QCoro::Task<> logout(bool endShift = false);
    bool signingOut() const { return signingOut_; }
    // The current shop as changed elsewhere (the address-list holder's pushed list); the shop
    // is stored by the caller.
    void replaceCurrentShop(Shop shop);
    bool canByPassVerifyPIN() const;
    bool isProductColorEnabled() const { return UserStateX::isProductColorEnabled(state()); }

    // Shift.
    QCoro::Task<bool> checkInNewShift(std::optional<QString> shopId, double startingCashCents);
    QCoro::Task<std::optional<Shift>> getCurrentShift();
    // The same read, telling "no open shift" from a failed read (start-up, start-shift screen).
    QCoro::Task<ShiftRead> readCurrentShift();
    QCoro::Task<std::optional<QString>> checkoutShift();
    void renewShift();

    // Whether first-step credentials are held in memory now (tests of the wipe rule).
    bool holdsCredentials() const { return credentials_.has_value(); }

private:
    struct Credentials {
        QString brandCode, phoneNumber, password;
    };
    void cacheUser(const QString& brandCode, const QString& phoneNumber);
    void wipeCredentials();

    std::shared_ptr<AuthRepository> auth_;
    std::shared_ptr<ShiftRepository> shift_;
    UserCubitOptions options_;
    std::shared_ptr<UserDelegate> delegate_;
    std::optional<Credentials> credentials_;
    bool signingOut_ = false;
};

}  // namespace pos
