#include "data/remote/auth_api.h"

namespace pos {

namespace {
remote::RestCall post(const char* path, json::Json body) {
    return {QStringLiteral("POST"), QString::fromLatin1(path), {}, {}, std::move(body)};
}
}  // namespace

QCoro::Task<BaseListResponse<Shop>> AuthApi::login(json::Json body) {
    const auto j = co_await send(post("/api/v1/auth/kiosk/login", std::move(body)));
    co_return BaseListResponse<Shop>::fromJson(j, decode::record<Shop>());
}

QCoro::Task<BaseResponse<LoginRes>> AuthApi::selectShop(json::Json body) {
    const auto j = co_await send(post("/api/v1/auth/kiosk/select-shop", std::move(body)));
    co_return BaseResponse<LoginRes>::fromJson(j, decode::record<LoginRes>());
}

QCoro::Task<BaseResponse<LoginRes>> AuthApi::switchAccount(json::Json body) {
    const auto j = co_await send(post("/api/v1/auth/kiosk/switch-account", std::move(body)));
    co_return BaseResponse<LoginRes>::fromJson(j, decode::record<LoginRes>());
}

QCoro::Task<BaseResponse<VerifyManagerRes>> AuthApi::verifyManager(json::Json body) {
    const auto j = co_await send(post("/api/v1/auth/kiosk/verify-manager", std::move(body)));
    co_return BaseResponse<VerifyManagerRes>::fromJson(j, decode::record<VerifyManagerRes>());
}

QCoro::Task<BaseResponse<bool>> AuthApi::verifyPassword(json::Json body) {
    const auto j = co_await send(post("/api/v1/auth/kiosk/verify", std::move(body)));
    co_return BaseResponse<bool>::fromJson(j, decode::boolean());
}

QCoro::Task<BaseResponse<ProfileDto>> AuthApi::getUserInfo() {
    const remote::RestCall request{QStringLiteral("GET"), QStringLiteral("/api/v1/auth/kiosk/profile")};
    const auto j = co_await send(request);
    co_return BaseResponse<ProfileDto>::fromJson(j, decode::record<ProfileDto>());
}

}  // namespace pos
