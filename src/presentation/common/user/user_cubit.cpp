#include "presentation/common/user/user_cubit.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "common/network/network_error.h"
#include "common/network/session_hooks.h"

#include <typeinfo>

namespace pos {

namespace {
const ShopVisibilitySetting& defaultVisibility() {
    static const ShopVisibilitySetting v{};
    return v;
}

QString idText(const std::optional<QString>& id) { return id.value_or(QStringLiteral("-")); }

QString failureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpClientFailure& f) {
        return f.message().isEmpty() ? QString::fromUtf8(f.what()) : f.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The failure is the HTTP client's and its reply carried a body.
bool hasReplyBody(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpClientFailure& f) {
        return f.response() && (f.response()->body || !f.response()->rawBody.isEmpty());
    } catch (...) {
        return false;
    }
}

bool isHttpFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpClientFailure&) {
        return true;
    } catch (...) {
        return false;
    }
}

// How a wait without a value ended: the failure it raised, if any.
struct Outcome {
    std::exception_ptr failure;
};

// Stores the new token, if any.
QCoro::Task<Outcome> saveTokenOf(std::shared_ptr<AuthRepository> auth, std::optional<QString> token) {
    Outcome outcome;
    try {
        if (token) co_await auth->saveToken(*token);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}
}  // namespace

UserState UserState::copyWith(const Patch& p) const {
    UserState s = *this;
    if (p.user) s.user = p.user;
    if (p.status) s.status = *p.status;
    if (p.shops) s.shops = *p.shops;
    if (p.step) s.step = *p.step;
    if (p.currentShop) s.currentShop = p.currentShop;
    if (p.currentShift) s.currentShift = p.currentShift;
    if (p.role) s.role = *p.role;
    s.errorCode.reset();
    return s;
}

UserState UserState::failure(std::optional<QString> errorCode) {
    UserState s;
    s.status = UserStatus::failure;
    s.errorCode = std::move(errorCode);
    return s;
}

namespace UserStateX {
const ShopVisibilitySetting& visibility(const UserState& s) {
    return s.currentShop ? s.currentShop->visibilitySetting : defaultVisibility();
}
bool showImages(const UserState& s) { return visibility(s).showImages; }
bool isProductColorEnabled(const UserState& s) { return !showImages(s); }
bool allowViewResizing(const UserState& s) { return visibility(s).allowViewResizing; }
bool enableSortView(const UserState& s) { return visibility(s).enableSortView; }
bool hasUserShopAndShift(const UserState& s) {
    return s.user.has_value() && s.currentShop.has_value() && s.currentShift.has_value();
}
}  // namespace UserStateX

UserCubit::UserCubit(std::shared_ptr<AuthRepository> auth, std::shared_ptr<ShiftRepository> shift, UserCubitOptions options)
    : Cubit<UserState>(UserState{}, QStringLiteral("UserCubit")),
      auth_(std::move(auth)),
      shift_(std::move(shift)),
      options_(std::move(options)) {}

UserCubit::~UserCubit() { wipeCredentials(); }

void UserCubit::setDelegate(std::shared_ptr<UserDelegate> delegate) {
    if (delegate_) {
        logger(lcUi()).w(QStringLiteral("UserCubit: delegate already attached; the new one is ignored"));
        return;
    }
    delegate_ = std::move(delegate);
}

void UserCubit::wipeCredentials() {
    if (!credentials_) return;
    // Overwrite before release so the secret does not linger in freed memory.
    credentials_->password.fill(QChar(u'0'));
    credentials_->password.clear();
    credentials_.reset();
}

void UserCubit::cacheUser(const QString& brandCode, const QString& phoneNumber) {
    const UserCache stored = getUserCache();
    std::vector<QString> candidates;
    if (!phoneNumber.isEmpty()) candidates.push_back(phoneNumber);
    candidates.insert(candidates.end(), stored.phoneNumbers.begin(), stored.phoneNumbers.end());
    std::vector<QString> kept;
    for (const QString& n : candidates) {
        if (std::find(kept.begin(), kept.end(), n) != kept.end()) continue;
        kept.push_back(n);
        if (static_cast<int>(kept.size()) == UserCache::kMaxPhoneNumbers) break;
    }
    UserCache next;
    next.brandCode = brandCode;
    next.phoneNumbers = std::move(kept);
    auth_->saveUserCache(next);
}

UserCache UserCubit::getUserCache() {
    try {
        return auth_->getUserCache().value_or(UserCache{});
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("UserCubit: reading the remembered login data failed"), std::current_exception());
        return UserCache{};
    }
}

QCoro::Task<> UserCubit::login(QString brandCode, QString phoneNumber, QString password, ErrorCallback callback) {
    auto report = [&](std::optional<QString> e) {
        if (callback) callback(std::move(e));
    };
    const DeviceInformation device = auth_->getDeviceInfo();
    LoginRequest request{brandCode, phoneNumber, password, device.uuid, device.name};
    // A new first step replaces whatever an earlier, unfinished one left in memory.
    wipeCredentials();
    emitState(state().copyWith({.status = UserStatus::loading, .step = StepAuth::login}));
    const auto fail = [&](std::exception_ptr failure) {
        if (const auto code = replyErrorCode(failure)) {
            report(*code);
        } else {
            report(failureText(failure));
            logger().e(QStringLiteral("Login failed"), failure);
        }
        emitState(state().copyWith({.status = UserStatus::loginError, .step = StepAuth::login}));
    };
    const auto apply = [&](Attempted<BaseListResponse<Shop>> step) {
        if (step.failure) return fail(step.failure);
        try {
            const std::vector<Shop> shops = step.value->data.value_or(std::vector<Shop>{});
            if (shops.empty()) {
                emitState(state().copyWith({.status = UserStatus::loginError, .step = StepAuth::login}));
                report(QStringLiteral("error"));
                return;
            }
            emitState(state().copyWith({.status = UserStatus::success, .shops = shops, .step = StepAuth::chooseShop}));
            credentials_ = Credentials{brandCode, phoneNumber, password};
            cacheUser(brandCode, phoneNumber);
            logger(lcUi()).i(QStringLiteral("Login: %1 shop(s) offered").arg(shops.size()));
            report(std::nullopt);
        } catch (...) {
            fail(std::current_exception());
        }
    };
    QCoro::Task<Attempted<BaseListResponse<Shop>>> asking = attempt(auth_->login(std::move(request)));
    QCoro::Task<bool> applying = bound(this, std::move(asking), apply);
    co_await std::move(applying);
    // The typed password leaves this call's memory whatever happened (a kept copy is the
    // first step's credentials, wiped at the shop choice).
    password.fill(QChar(u'0'));
}

QCoro::Task<> UserCubit::selectShop(Shop shop) {
    emitState(state().copyWith({.status = UserStatus::loading}));
    const auto fail = [this](std::exception_ptr failure) {
        wipeCredentials();
        if (isHttpFailure(failure) && !hasReplyBody(failure)) logger().e(QStringLiteral("SelectShop failed"), failure);
        emitState(UserState::failure(replyErrorCode(failure)));
    };
    SelectShopRequest request;
    try {
        auth_->saveShop(shop);
        if (credentials_) {
            request.brandCode = credentials_->brandCode;
            request.phoneNumber = credentials_->phoneNumber;
            request.password = credentials_->password;
        }
        request.shopId = shop.shopId.value_or(QString());
    } catch (...) {
        fail(std::current_exception());
        co_return;
    }
    // The shop choice is the last use of the first step's password, whatever it answers.
    wipeCredentials();
    const auto signIn = [this, shop, fail](const LoginRes& answer) {
        try {
            net::sessionGate().newSignOutEpoch();
            emitState(state().copyWith({.user = answer.user,
                                        .status = UserStatus::success,
                                        .step = StepAuth::done,
                                        .currentShop = shop,
                                        .role = shop.role}));
            if (delegate_) {
                delegate_->onLoggedIn(shop);
                delegate_->connectMqtt();
            } else {
                logger(lcUi()).w(QStringLiteral("UserCubit: signed in before the root view attached itself"));
            }
        } catch (...) {
            fail(std::current_exception());
        }
    };
    const auto apply = [this, shop, fail, signIn](Attempted<BaseResponse<LoginRes>> step) -> QCoro::Task<> {
        if (step.failure) {
            fail(step.failure);
            co_return;
        }
        logger(lcUi()).i(QStringLiteral("SelectShop: %1").arg(idText(shop.shopId)));
        const std::optional<LoginRes> answer = step.value->data;
        if (!answer || !answer->token || !answer->user) {
            emitState(UserState::failure());
            co_return;
        }
        QCoro::Task<Outcome> saving = saveTokenOf(auth_, answer->token);
        const auto saved = [answer, fail, signIn](Outcome saving) {
            if (saving.failure)
                fail(saving.failure);
            else
                signIn(*answer);
        };
        QCoro::Task<bool> signingIn = bound(this, std::move(saving), saved);
        co_await std::move(signingIn);
    };
    QCoro::Task<Attempted<BaseResponse<LoginRes>>> asking = attempt(auth_->selectShop(std::move(request)));
    QCoro::Task<bool> applying = bound(this, std::move(asking), apply);
    co_await std::move(applying);
}

QCoro::Task<std::optional<UserInfo>> UserCubit::getUserInfo() {
    std::optional<UserInfo> result;
    const auto fail = [this](std::exception_ptr failure) {
        if (failure) logger().e(QStringLiteral("GetUserInfo failed"), failure);
        emitState(UserState::failure());
    };
    const auto keep = [this, &result, fail](std::shared_ptr<const ProfileDto> profile, std::exception_ptr failure) {
        if (failure) {
            fail(failure);
            return;
        }
        try {
            if (profile->shop) auth_->saveShop(*profile->shop);
            emitState(state().copyWith({.user = profile->user,
                                        .status = UserStatus::success,
                                        .currentShop = profile->shop,
                                        .role = profile->user.role}));
            result = profile->user;
        } catch (...) {
            fail(std::current_exception());
        }
    };
    const auto apply = [this, fail, keep](Attempted<BaseResponse<ProfileDto>> step) -> QCoro::Task<> {
        if (step.failure || !step.value->data) {
            fail(step.failure);  // a reply without a profile fails without a log entry
            co_return;
        }
        auto profile = std::make_shared<const ProfileDto>(*step.value->data);
        QCoro::Task<Outcome> saving = saveTokenOf(auth_, profile->token);
        const auto stored = [keep, profile](Outcome saving) { keep(profile, saving.failure); };
        QCoro::Task<bool> storing = bound(this, std::move(saving), stored);
        co_await std::move(storing);
    };
    QCoro::Task<Attempted<BaseResponse<ProfileDto>>> reading = attempt(auth_->getUserInfo());
    QCoro::Task<bool> applying = bound(this, std::move(reading), apply);
    co_await std::move(applying);
    co_return result;
}

QCoro::Task<std::optional<Shop>> UserCubit::getCurrentShop() {
    bool failed = false;
    try {
        const std::optional<Shop> shop = auth_->getShop();
        if (shop) {
            UserRole role = state().user ? state().user->role : UserRole::unknown;
            if (role == UserRole::unknown) role = shop->role;
            emitState(state().copyWith({.currentShop = shop, .role = role}));
            co_return shop;
        }
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetCurrentShop failed"), std::current_exception());
        failed = true;
    }
    if (!failed) logger(lcUi()).i(QStringLiteral("GetCurrentShop: no stored shop, signing out"));
    co_await logout();
    co_return std::nullopt;
}

QCoro::Task<bool> UserCubit::isLoggedIn() {
    try {
        co_return co_await auth_->isLoggedIn();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("IsLoggedIn failed"), std::current_exception());
    }
    co_return false;
}

QCoro::Task<> UserCubit::deleteToken() { co_await auth_->logout(); }

QCoro::Task<> UserCubit::switchAccount(QString pin, ErrorCallback callback) {
    auto report = [&](std::optional<QString> e) {
        if (callback) callback(std::move(e));
    };
    const std::optional<UserInfo> previousUser = state().user;
    const std::optional<Shop> previousShop = state().currentShop;
    wipeCredentials();
    SwitchAccountRequest request{pin};
    pin.fill(QChar(u'0'));
    const auto fail = [&](std::exception_ptr failure) {
        if (hasReplyBody(failure)) {
            const QString code = errorCodeOf(failure);
            report(code);
            logger().e(QStringLiteral("SwitchAccount failed: %1").arg(code), failure);
        } else {
            report(failureText(failure));
            if (isHttpFailure(failure)) logger().e(QStringLiteral("SwitchAccount failed"), failure);
        }
    };
    const auto switched = [&](const UserInfo& user) {
        try {
            net::sessionGate().newSignOutEpoch();
            UserState next;
            next.user = user;
            next.status = UserStatus::success;
            next.shops = state().shops;
            next.step = StepAuth::done;
            next.currentShop = state().currentShop;
            next.role = user.role;
            emitState(next);
            logger().i(QStringLiteral("SwitchAccount: user %1").arg(idText(user.id)));
            report(std::nullopt);
            if (delegate_) delegate_->onSwitchAccount(state().currentShop, user, previousShop, previousUser);
        } catch (...) {
            fail(std::current_exception());
        }
    };
    const auto apply = [&](Attempted<BaseResponse<LoginRes>> step) -> QCoro::Task<> {
        if (step.failure) {
            fail(step.failure);
            co_return;
        }
        const std::optional<LoginRes> answer = step.value->data;
        if (!answer || !answer->token || !answer->user) {
            report(QStringLiteral("user_not_found"));
            co_return;
        }
        QCoro::Task<Outcome> saving = saveTokenOf(auth_, answer->token);
        const auto saved = [&, answer](Outcome saving) {
            if (saving.failure)
                fail(saving.failure);
            else
                switched(*answer->user);
        };
        QCoro::Task<bool> switching = bound(this, std::move(saving), saved);
        co_await std::move(switching);
    };
    QCoro::Task<Attempted<BaseResponse<LoginRes>>> asking = attempt(auth_->switchAccount(std::move(request)));
    QCoro::Task<bool> applying = bound(this, std::move(asking), apply);
    co_await std::move(applying);
}

namespace {
struct ManagerAnswer {
    std::optional<QString> error;
    QString userId;
};

QCoro::Task<ManagerAnswer> askManager(std::shared_ptr<AuthRepository> auth, VerifyPasswordRequest request) {
    std::exception_ptr failure;
    try {
        const BaseResponse<VerifyManagerRes> reply = co_await auth->verifyManager(std::move(request));
        ManagerAnswer answer;
        if (!reply.data || !reply.data->userId)
            answer.error = QStringLiteral("error");
        else
            answer.userId = *reply.data->userId;
        co_return answer;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("VerifyManager failed"), failure);
    ManagerAnswer answer;
    answer.error = hasReplyBody(failure) ? errorCodeOf(failure) : failureText(failure);
    co_return answer;
}
}  // namespace

QCoro::Task<> UserCubit::verifyManager(VerifyPasswordRequest request, VerifyManagerCallback callback) {
    QCoro::Task<ManagerAnswer> asking = askManager(auth_, std::move(request));
    const auto answer = [callback](ManagerAnswer a) {
        if (callback) callback(std::move(a.error), std::move(a.userId));
    };
    QCoro::Task<bool> answering = bound(this, std::move(asking), answer);
    co_await std::move(answering);
}

QCoro::Task<bool> UserCubit::verifyPassword(QString password) {
    try {
        VerifyPasswordRequest request{password};
        password.fill(QChar(u'0'));
        const BaseResponse<bool> reply = co_await auth_->verifyPassword(std::move(request));
        co_return reply.isSuccess;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("VerifyPassword failed"), std::current_exception());
    }
    co_return false;
}

namespace {
// Signing out must not stop half-way: a failure to clear the stored sign-in is logged, and the
// state and the root view still reset.
QCoro::Task<> clearStoredSignIn(std::shared_ptr<AuthRepository> auth) {
    try {
        co_await auth->logout();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Logout: clearing the stored sign-in failed"), std::current_exception());
    }
}
}  // namespace

QCoro::Task<> UserCubit::logout(bool endShift) {
    if (signingOut_) co_return;
    signingOut_ = true;
    // From here on no failure of the ending session signs out again.
    net::sessionGate().endSession();
    wipeCredentials();
    const auto reset = [this] {
        if (delegate_) delegate_->onLogout();
        emitState(UserState{});
        signingOut_ = false;
    };
    const auto signOut = [this, reset]() -> QCoro::Task<> {
        QCoro::Task<> clearing = clearStoredSignIn(auth_);
        QCoro::Task<bool> resetting = bound(this, std::move(clearing), reset);
        co_await std::move(resetting);
    };
    if (!endShift) {
        QCoro::Task<> signingOut = signOut();
        co_await std::move(signingOut);
        co_return;
    }
    // The shift is checked out first; a holder gone meanwhile signs nothing out.
    QCoro::Task<std::optional<QString>> closing = checkoutShift();
    const auto thenSignOut = [&signOut](std::optional<QString>) -> QCoro::Task<> {
        QCoro::Task<> signingOut = signOut();
        co_await std::move(signingOut);
    };
    QCoro::Task<bool> next = bound(this, std::move(closing), thenSignOut);
    co_await std::move(next);
}

void UserCubit::replaceCurrentShop(Shop shop) { emitState(state().copyWith({.currentShop = std::move(shop)})); }

bool UserCubit::canByPassVerifyPIN() const { return state().user && UserExt::canByPassPIN(*state().user); }

// ---- Shift -------------------------------------------------------------------------------------

QCoro::Task<bool> UserCubit::checkInNewShift(std::optional<QString> shopId, double startingCashCents) {
    if (!shopId && state().currentShop) shopId = state().currentShop->shopId;
    if (!shopId) co_return false;
    bool done = false;
    try {
        ShiftCheckInRequest request;
        request.shopId = shopId;
        request.startingCash = startingCashCents;
        QCoro::Task<BaseResponse<ShortShift>> checkingIn = shift_->checkIn(request);
        const auto apply = [this, &done](BaseResponse<ShortShift> reply) {
            logger(lcUi()).i(
                QStringLiteral("checkInNewShift: %1").arg(reply.data ? idText(reply.data->id) : QStringLiteral("null")));
            if (!reply.data) return;
            net::sessionGate().newRenewEpoch();
            // The new shift reaches the state a little later, once the back office has it.
            const auto reload = [this]() -> QCoro::Task<> {
                QCoro::Task<std::optional<Shift>> reading = getCurrentShift();
                co_await std::move(reading);
            };
            startBound(this, delay(this, std::chrono::milliseconds(options_.reloadShiftAfterCheckInMs)), reload,
                       QStringLiteral("UserCubit.reloadShift"));
            done = true;
        };
        QCoro::Task<bool> applying = bound(this, std::move(checkingIn), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("checkInNewShift failed"), std::current_exception());
        done = false;
    }
    co_return done;
}

QCoro::Task<ShiftRead> UserCubit::readCurrentShift() {
    // A holder gone before the answer reads as a failed read.
    ShiftRead read{ShiftReadKind::failed, QStringLiteral("closed")};
    try {
        QCoro::Task<BaseResponse<Shift>> loading = shift_->getCurrentShiftSummary();
        const auto apply = [this, &read](BaseResponse<Shift> reply) {
            if (reply.data) {
                net::sessionGate().newRenewEpoch();
                emitState(state().copyWith({.currentShift = reply.data}));
                read = ShiftRead{ShiftReadKind::open, {}};
                return;
            }
            if (state().currentShift) {
                // The back office has no open shift for us: a shift kept from before would let the
                // terminal sell outside any shift.
                logger(lcUi()).i(
                    QStringLiteral("getCurrentShift: no open shift, clearing %1").arg(idText(state().currentShift->id)));
                UserState next = state();
                next.currentShift.reset();
                next.errorCode.reset();
                emitState(next);
            }
            read = ShiftRead{ShiftReadKind::none, {}};
        };
        QCoro::Task<bool> applying = bound(this, std::move(loading), apply);
        co_await std::move(applying);
    } catch (...) {
        const auto error = std::current_exception();
        logger(lcUi()).e(QStringLiteral("getCurrentShift failed"), error);
        co_return ShiftRead{ShiftReadKind::failed, errorCodeOf(error, failureText(error))};
    }
    co_return read;
}

QCoro::Task<std::optional<Shift>> UserCubit::getCurrentShift() {
    QCoro::Task<ShiftRead> reading = readCurrentShift();
    std::optional<Shift> shift;
    const auto take = [this, &shift](ShiftRead read) {
        if (read.kind == ShiftReadKind::open) shift = state().currentShift;
    };
    QCoro::Task<bool> taking = bound(this, std::move(reading), take);
    co_await std::move(taking);
    co_return shift;
}

QCoro::Task<std::optional<QString>> UserCubit::checkoutShift() {
    const std::optional<QString> shopId = state().currentShop ? state().currentShop->shopId : std::nullopt;
    logger(lcUi()).i(QStringLiteral("checkoutShift: %1").arg(idText(shopId)));
    const std::optional<QString> shiftId = state().currentShift ? state().currentShift->id : std::nullopt;
    std::optional<QString> closed;
    try {
        ShiftCheckOutRequest request;
        request.shopId = shopId;
        const bool v2 = options_.newShift && options_.newShift();
        QCoro::Task<BaseResponse<bool>> checkingOut = v2 ? shift_->checkOutV2(request) : shift_->checkOut(request);
        const auto apply = [&closed, shiftId](BaseResponse<bool> reply) {
            if (!ShiftCheckOut::isDone(reply)) {
                logger(lcUi()).w(QStringLiteral("checkoutShift: the back office did not close shift %1").arg(idText(shiftId)));
                return;
            }
            closed = shiftId;
        };
        QCoro::Task<bool> applying = bound(this, std::move(checkingOut), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("checkoutShift failed"), std::current_exception());
    }
    co_return closed;
}

void UserCubit::renewShift() {
    if (delegate_)
        delegate_->onRenewShift();
    else
        logger(lcUi()).w(QStringLiteral("renewShift: no root view attached yet"));
}

}  // namespace pos
