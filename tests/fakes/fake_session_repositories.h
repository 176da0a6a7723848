#pragma once
// Scripted sign-in and shift repositories for the shared state holders: each call is recorded
// (requests kept whole for the checks) and answered with what the test set, or raises the
// failure it set.
#include "common/network/http_client.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"

#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace pos::test {

// An HTTP-client failure with a JSON error body {"error": code} (or without a body).
inline std::exception_ptr httpFailure(int status, std::optional<QString> code, bool withBody = true) {
    std::optional<net::HttpResponse> response;
    if (withBody) {
        net::HttpResponse r;
        r.statusCode = status;
        json::Json body = json::Json::object();
        if (code) body["error"] = code->toStdString();
        r.body = body;
        r.rawBody = QByteArray::fromStdString(body.dump());
        response = r;
    }
    return std::make_exception_ptr(
        net::HttpClientFailure(withBody ? net::FailureKind::badResponse : net::FailureKind::connectionError,
                               QStringLiteral("request failed"), response));
}

class FakeAuthRepository final : public AuthRepository {
public:
    QStringList calls;
    // Replies (or failures) of the next calls.
    BaseListResponse<Shop> loginReply;
    std::exception_ptr loginError;
    BaseResponse<LoginRes> selectShopReply;
    std::exception_ptr selectShopError;
    BaseResponse<LoginRes> switchReply;
    std::exception_ptr switchError;
    BaseResponse<VerifyManagerRes> verifyManagerReply;
    std::exception_ptr verifyManagerError;
    BaseResponse<bool> verifyPasswordReply;
    std::exception_ptr verifyPasswordError;
    BaseResponse<ProfileDto> profileReply;
    std::exception_ptr profileError;
    std::exception_ptr logoutError;

    // What the data manager would hold.
    std::optional<QString> token;
    std::optional<Shop> shop;
    std::optional<UserCache> cache;
    DeviceInformation device{QStringLiteral("Counter 1"), QStringLiteral("dev-1")};

    std::vector<LoginRequest> logins;
    std::vector<SelectShopRequest> shopChoices;
    std::vector<QString> pins;

    QCoro::Task<BaseListResponse<Shop>> login(LoginRequest r) override {
        calls << QStringLiteral("login");
        logins.push_back(r);
        if (loginError) std::rethrow_exception(loginError);
        co_return std::as_const(loginReply);
    }
    QCoro::Task<BaseResponse<LoginRes>> selectShop(SelectShopRequest r) override {
        calls << QStringLiteral("selectShop");
        shopChoices.push_back(r);
        if (selectShopError) std::rethrow_exception(selectShopError);
        co_return std::as_const(selectShopReply);
    }
    QCoro::Task<BaseResponse<LoginRes>> switchAccount(SwitchAccountRequest r) override {
        calls << QStringLiteral("switchAccount");
        pins.push_back(r.pin);
        if (switchError) std::rethrow_exception(switchError);
        co_return std::as_const(switchReply);
    }
    QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(VerifyPasswordRequest) override {
        calls << QStringLiteral("verifyManager");
        if (verifyManagerError) std::rethrow_exception(verifyManagerError);
        co_return std::as_const(verifyManagerReply);
    }
    QCoro::Task<BaseResponse<bool>> verifyPassword(VerifyPasswordRequest) override {
        calls << QStringLiteral("verifyPassword");
        if (verifyPasswordError) std::rethrow_exception(verifyPasswordError);
        co_return std::as_const(verifyPasswordReply);
    }
    QCoro::Task<BaseResponse<ProfileDto>> getUserInfo() override {
        calls << QStringLiteral("getUserInfo");
        if (profileError) std::rethrow_exception(profileError);
        co_return std::as_const(profileReply);
    }
    QCoro::Task<> saveToken(QString t) override {
        calls << QStringLiteral("saveToken");
        token = t;
        co_return;
    }
    QCoro::Task<std::optional<QString>> getAccessToken() override { co_return std::as_const(token); }
    QCoro::Task<bool> isLoggedIn() override { co_return token.has_value(); }
    QCoro::Task<> logout() override {
        calls << QStringLiteral("logout");
        if (logoutError) std::rethrow_exception(logoutError);
        token.reset();
        shop.reset();
        co_return;
    }
    std::optional<Shop> getShop() override { return shop; }
    void saveShop(const Shop& s) override {
        calls << QStringLiteral("saveShop");
        shop = s;
    }
    void saveUserCache(const UserCache& c) override { cache = c; }
    std::optional<UserCache> getUserCache() override { return cache; }
    DeviceInformation getDeviceInfo() override { return device; }
};

class FakeShiftRepository final : public ShiftRepository {
public:
    QStringList calls;
    BaseResponse<ShortShift> checkInReply;
    std::exception_ptr checkInError;
    BaseResponse<Shift> summaryReply;
    std::exception_ptr summaryError;
    BaseResponse<bool> checkOutReply;
    std::exception_ptr checkOutError;
    std::vector<ShiftCheckInRequest> checkIns;

    QCoro::Task<BaseResponse<ShortShift>> checkIn(ShiftCheckInRequest r) override {
        calls << QStringLiteral("checkIn");
        checkIns.push_back(r);
        if (checkInError) std::rethrow_exception(checkInError);
        co_return std::as_const(checkInReply);
    }
    QCoro::Task<BaseResponse<Shift>> getCurrentShiftSummary() override {
        calls << QStringLiteral("summary");
        if (summaryError) std::rethrow_exception(summaryError);
        co_return std::as_const(summaryReply);
    }
    QCoro::Task<BaseResponse<bool>> checkOut(ShiftCheckOutRequest) override {
        calls << QStringLiteral("checkOut");
        if (checkOutError) std::rethrow_exception(checkOutError);
        co_return std::as_const(checkOutReply);
    }
    QCoro::Task<BaseResponse<bool>> checkOutV2(ShiftCheckOutRequest) override {
        calls << QStringLiteral("checkOutV2");
        if (checkOutError) std::rethrow_exception(checkOutError);
        co_return std::as_const(checkOutReply);
    }
    QCoro::Task<BaseResponse<Shift>> getShift(QString) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addWithDrawal(ShiftAddWithdrawalRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString>) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime, DateTime) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString) override {
        throw std::logic_error("not scripted");
    }
};

}  // namespace pos::test
