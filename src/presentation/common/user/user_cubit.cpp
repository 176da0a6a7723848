#include "presentation/common/user/user_cubit.h"

#include "common/core/async.h"
#include "common/network/http_client.h"
#include "common/network/network_error.h"
#include "common/log/log_categories.h"
#include "common/network/session_hooks.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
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

UserCubit::UserCubit(std::shared_ptr<AuthRepository> auth, std::shared_ptr<ShiftRepository> shift,
                     UserCubitOptions options)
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

std::optional<QString> UserCubit::errorCodeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpClientFailure& f) {
        if (!hasReplyBody(error)) return std::nullopt;
        const NetworkError body = NetworkError::fromFailure(f);
        return body.error.value_or(QStringLiteral("error"));
    } catch (...) {
        return std::nullopt;
    }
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
    QPointer<UserCubit> self(this);
    auto report = [&](std::optional<QString> e) {
        if (callback) callback(std::move(e));
    };
    const DeviceInformation device = auth_->getDeviceInfo();
    LoginRequest request{brandCode, phoneNumber, password, device.uuid, device.name};
    // A new first step replaces whatever an earlier, unfinished one left in memory.
    wipeCredentials();
    emitState(state().copyWith({.status = UserStatus::loading, .step = StepAuth::login}));
    std::exception_ptr failure;
    try {
        const BaseListResponse<Shop> reply = co_await auth_->login(std::move(request));
        if (!self) co_return;
        request.password.fill(QChar(u'0'));
        const std::vector<Shop> shops = reply.data.value_or(std::vector<Shop>{});
        if (shops.empty()) {
            emitState(state().copyWith({.status = UserStatus::loginError, .step = StepAuth::login}));
            report(QStringLiteral("error"));
            co_return;
        }
        emitState(state().copyWith({.status = UserStatus::success, .shops = shops, .step = StepAuth::chooseShop}));
        credentials_ = Credentials{brandCode, phoneNumber, password};
        cacheUser(brandCode, phoneNumber);
        logger(lcUi()).i(QStringLiteral("Login: %1 shop(s) offered").arg(shops.size()));
        report(std::nullopt);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    password.fill(QChar(u'0'));
    if (const auto code = errorCodeOf(failure)) {
        report(*code);
    } else {
        report(failureText(failure));
        logger(lcUi()).e(QStringLiteral("Login failed"), failure);
    }
    emitState(state().copyWith({.status = UserStatus::loginError, .step = StepAuth::login}));
}

QCoro::Task<> UserCubit::selectShop(Shop shop) {
    QPointer<UserCubit> self(this);
    emitState(state().copyWith({.status = UserStatus::loading}));
    std::exception_ptr failure;
    try {
        auth_->saveShop(shop);
        SelectShopRequest request;
        if (credentials_) {
            request.brandCode = credentials_->brandCode;
            request.phoneNumber = credentials_->phoneNumber;
            request.password = credentials_->password;
        }
        request.shopId = shop.shopId.value_or(QString());
        // The shop choice is the last use of the first step's password, whatever it answers.
        wipeCredentials();
        const BaseResponse<LoginRes> reply = co_await auth_->selectShop(std::move(request));
        if (!self) co_return;
        logger(lcUi()).i(QStringLiteral("SelectShop: %1").arg(idText(shop.shopId)));
        if (!reply.data || !reply.data->token || !reply.data->user) {
            emitState(UserState::failure());
            co_return;
        }
        co_await auth_->saveToken(*reply.data->token);
        if (!self) co_return;
        net::sessionGate().newSignOutEpoch();
        emitState(state().copyWith({.user = reply.data->user,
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
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    wipeCredentials();
    if (isHttpFailure(failure) && !hasReplyBody(failure)) logger(lcUi()).e(QStringLiteral("SelectShop failed"), failure);
    emitState(UserState::failure(errorCodeOf(failure)));
}

QCoro::Task<std::optional<UserInfo>> UserCubit::getUserInfo() {
    QPointer<UserCubit> self(this);
    try {
        const BaseResponse<ProfileDto> reply = co_await auth_->getUserInfo();
        if (!self) co_return std::nullopt;
        if (!reply.data) {
            emitState(UserState::failure());
            co_return std::nullopt;
        }
        const ProfileDto& profile = *reply.data;
        if (profile.token) co_await auth_->saveToken(*profile.token);
        if (!self) co_return std::nullopt;
        if (profile.shop) auth_->saveShop(*profile.shop);
        emitState(state().copyWith({.user = profile.user,
                                    .status = UserStatus::success,
                                    .currentShop = profile.shop,
                                    .role = profile.user.role}));
        co_return std::as_const(profile.user);
    } catch (...) {
        if (!self) co_return std::nullopt;
        logger(lcUi()).e(QStringLiteral("GetUserInfo failed"), std::current_exception());
    }
    emitState(UserState::failure());
    co_return std::nullopt;
}

QCoro::Task<std::optional<Shop>> UserCubit::getCurrentShop() {
    QPointer<UserCubit> self(this);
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
    QPointer<UserCubit> self(this);
    auto report = [&](std::optional<QString> e) {
        if (callback) callback(std::move(e));
    };
    const std::optional<UserInfo> previousUser = state().user;
    const std::optional<Shop> previousShop = state().currentShop;
    wipeCredentials();
    std::exception_ptr failure;
    try {
        SwitchAccountRequest request{pin};
        pin.fill(QChar(u'0'));
        const BaseResponse<LoginRes> reply = co_await auth_->switchAccount(std::move(request));
        if (!self) co_return;
        if (!reply.data || !reply.data->token || !reply.data->user) {
            report(QStringLiteral("user_not_found"));
            co_return;
        }
        co_await auth_->saveToken(*reply.data->token);
        if (!self) co_return;
        net::sessionGate().newSignOutEpoch();
        const UserInfo& user = *reply.data->user;
        UserState next;
        next.user = user;
        next.status = UserStatus::success;
        next.shops = state().shops;
        next.step = StepAuth::done;
        next.currentShop = state().currentShop;
        next.role = user.role;
        emitState(next);
        logger(lcUi()).i(QStringLiteral("SwitchAccount: user %1").arg(idText(user.id)));
        report(std::nullopt);
        if (delegate_) delegate_->onSwitchAccount(state().currentShop, user, previousShop, previousUser);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (hasReplyBody(failure)) {
        const QString code = errorCodeOf(failure).value_or(QStringLiteral("error"));
        report(code);
        logger(lcUi()).e(QStringLiteral("SwitchAccount failed: %1").arg(code), failure);
    } else {
        report(failureText(failure));
        if (isHttpFailure(failure)) logger(lcUi()).e(QStringLiteral("SwitchAccount failed"), failure);
    }
}

QCoro::Task<> UserCubit::verifyManager(VerifyPasswordRequest request, VerifyManagerCallback callback) {
    QPointer<UserCubit> self(this);
    auto report = [&](std::optional<QString> e, QString id) {
        if (callback) callback(std::move(e), std::move(id));
    };
    std::exception_ptr failure;
    try {
        const BaseResponse<VerifyManagerRes> reply = co_await auth_->verifyManager(std::move(request));
        if (!self) co_return;
        if (!reply.data || !reply.data->userId) {
            report(QStringLiteral("error"), QString());
            co_return;
        }
        report(std::nullopt, *reply.data->userId);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    logger(lcUi()).e(QStringLiteral("VerifyManager failed"), failure);
    if (hasReplyBody(failure)) report(errorCodeOf(failure).value_or(QStringLiteral("error")), QString());
    else report(failureText(failure), QString());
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

QCoro::Task<> UserCubit::logout(bool endShift) {
    QPointer<UserCubit> self(this);
    wipeCredentials();
    if (endShift) {
        co_await checkoutShift();
        if (!self) co_return;
    }
    try {
        co_await auth_->logout();
    } catch (...) {
        // Signing out must not stop half-way: the state and the root view still reset.
        logger(lcUi()).e(QStringLiteral("Logout: clearing the stored sign-in failed"), std::current_exception());
    }
    if (!self) co_return;
    if (delegate_) delegate_->onLogout();
    emitState(UserState{});
}

QCoro::Task<> UserCubit::updateIPWhiteList(PublishIPWhiteListResult result, std::function<void()> callback) {
    if (!state().currentShop) co_return;
    Shop shop = *state().currentShop;
    std::vector<std::optional<QString>> list;
    for (const QString& ip : result.ipWhitelist) list.emplace_back(ip);
    shop = shop.copyWith({.setting = shop.setting.copyWith(
                              {.ipWhitelist = std::move(list), .isCheckIpWhitelist = result.isCheckIpWhitelist})});
    auth_->saveShop(shop);
    emitState(state().copyWith({.currentShop = shop}));
    if (callback) callback();
}

QCoro::Task<QString> UserCubit::portalPage(QString path, bool withLanguage) {
    QPointer<UserCubit> self(this);
    try {
        const QString brand = getUserCache().brandCode.value_or(QString());
        QString base = options_.portalWebUrl ? options_.portalWebUrl() : QString();
        const int at = base.indexOf(QStringLiteral("{tenant}"));
        if (at >= 0) base.replace(at, 8, brand);
        const QString token = (co_await auth_->getAccessToken()).value_or(QString());
        if (!self) co_return QString();
        if (token.isEmpty() || brand.isEmpty()) co_return QString();
        QUrl url(base + path);
        if (withLanguage) {
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("lang"), options_.languageCode ? options_.languageCode() : QString());
            url.setQuery(query);
        }
        co_return url.toString();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Building the portal address failed"), std::current_exception());
    }
    co_return QString();
}

QCoro::Task<QString> UserCubit::getReportUrl() {
    if (!state().user || !UserExt::canViewReport(*state().user)) co_return QString();
    co_return co_await portalPage(QStringLiteral("/pos/embed/reports/sales"), true);
}

QCoro::Task<QString> UserCubit::getOnboardPayoutUrl() {
    co_return co_await portalPage(QStringLiteral("/pos/employee/payouts"), false);
}

bool UserCubit::canByPassVerifyPIN() const { return state().user && UserExt::canByPassPIN(*state().user); }

// ---- Shift -------------------------------------------------------------------------------------

QCoro::Task<bool> UserCubit::checkInNewShift(std::optional<QString> shopId, double startingCashCents) {
    QPointer<UserCubit> self(this);
    if (!shopId && state().currentShop) shopId = state().currentShop->shopId;
    if (!shopId) co_return false;
    try {
        ShiftCheckInRequest request;
        request.shopId = shopId;
        request.startingCash = startingCashCents;
        const BaseResponse<ShortShift> reply = co_await shift_->checkIn(request);
        if (!self) co_return false;
        logger(lcUi()).i(QStringLiteral("checkInNewShift: %1").arg(reply.data ? idText(reply.data->id) : QStringLiteral("null")));
        if (!reply.data) co_return false;
        net::sessionGate().newRenewEpoch();
        spawn(
            [](QPointer<UserCubit> cubit, int ms) -> QCoro::Task<> {
                co_await delay(std::chrono::milliseconds(ms));
                if (cubit) co_await cubit->getCurrentShift();
            }(self, options_.reloadShiftAfterCheckInMs),
            QStringLiteral("UserCubit.reloadShift"));
        co_return true;
    } catch (...) {
        if (self) logger(lcUi()).e(QStringLiteral("checkInNewShift failed"), std::current_exception());
    }
    co_return false;
}

QCoro::Task<ShiftRead> UserCubit::readCurrentShift() {
    QPointer<UserCubit> self(this);
    try {
        const BaseResponse<Shift> reply = co_await shift_->getCurrentShiftSummary();
        if (!self) co_return ShiftRead{ShiftReadKind::failed, QStringLiteral("closed")};
        if (reply.data) {
            net::sessionGate().newRenewEpoch();
            emitState(state().copyWith({.currentShift = reply.data}));
            co_return ShiftRead{ShiftReadKind::open, {}};
        }
        if (state().currentShift) {
            // The back office has no open shift for us: a shift kept from before would let the
            // terminal sell outside any shift.
            logger(lcUi()).i(QStringLiteral("getCurrentShift: no open shift, clearing %1").arg(idText(state().currentShift->id)));
            UserState next = state();
            next.currentShift.reset();
            next.errorCode.reset();
            emitState(next);
        }
        co_return ShiftRead{ShiftReadKind::none, {}};
    } catch (...) {
        const auto error = std::current_exception();
        if (self) logger(lcUi()).e(QStringLiteral("getCurrentShift failed"), error);
        co_return ShiftRead{ShiftReadKind::failed, errorCodeOf(error).value_or(failureText(error))};
    }
}

QCoro::Task<std::optional<Shift>> UserCubit::getCurrentShift() {
    QPointer<UserCubit> self(this);
    const ShiftRead read = co_await readCurrentShift();
    if (!self || read.kind != ShiftReadKind::open) co_return std::nullopt;
    co_return state().currentShift;
}

QCoro::Task<std::optional<QString>> UserCubit::checkoutShift() {
    QPointer<UserCubit> self(this);
    const std::optional<QString> shopId = state().currentShop ? state().currentShop->shopId : std::nullopt;
    logger(lcUi()).i(QStringLiteral("checkoutShift: %1").arg(idText(shopId)));
    const std::optional<QString> shiftId = state().currentShift ? state().currentShift->id : std::nullopt;
    try {
        ShiftCheckOutRequest request;
        request.shopId = shopId;
        const bool v2 = options_.newShift && options_.newShift();
        const BaseResponse<bool> reply = v2 ? co_await shift_->checkOutV2(request) : co_await shift_->checkOut(request);
        if (!self) co_return std::nullopt;
        if (!ShiftCheckOut::isDone(reply)) {
            logger(lcUi()).w(QStringLiteral("checkoutShift: the back office did not close shift %1").arg(idText(shiftId)));
            co_return std::nullopt;
        }
        co_return shiftId;
    } catch (...) {
        if (self) logger(lcUi()).e(QStringLiteral("checkoutShift failed"), std::current_exception());
    }
    co_return std::nullopt;
}

void UserCubit::renewShift() {
    if (delegate_) delegate_->onRenewShift();
    else logger(lcUi()).w(QStringLiteral("renewShift: no root view attached yet"));
}

}  // namespace pos
