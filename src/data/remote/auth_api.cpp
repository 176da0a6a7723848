#include "data/remote/auth_api.h"

namespace pos {

using remote::rest;

QCoro::Task<BaseListResponse<Shop>> AuthApi::login(json::OJson body) {
    remote::RestCall c = rest("POST", "/api/v1/auth/kiosk/login", {}, std::move(body));
    c.signIn = true;
    return callList<Shop>(std::move(c), decode::record<Shop>());
}

QCoro::Task<BaseResponse<LoginRes>> AuthApi::selectShop(json::OJson body) {
    remote::RestCall c = rest("POST", "/api/v1/auth/kiosk/select-shop", {}, std::move(body));
    c.signIn = true;
    return call<LoginRes>(std::move(c), decode::record<LoginRes>());
}

QCoro::Task<BaseResponse<LoginRes>> AuthApi::switchAccount(json::OJson body) {
    return call<LoginRes>(rest("POST", "/api/v1/auth/kiosk/switch-account", {}, std::move(body)), decode::record<LoginRes>());
}

QCoro::Task<BaseResponse<VerifyManagerRes>> AuthApi::verifyManager(json::OJson body) {
    return call<VerifyManagerRes>(rest("POST", "/api/v1/auth/kiosk/verify-manager", {}, std::move(body)),
                                  decode::record<VerifyManagerRes>());
}

QCoro::Task<BaseResponse<bool>> AuthApi::verifyPassword(json::OJson body) {
    return call<bool>(rest("POST", "/api/v1/auth/kiosk/verify", {}, std::move(body)), decode::boolean());
}

QCoro::Task<BaseResponse<ProfileDto>> AuthApi::getUserInfo() {
    return call<ProfileDto>(rest("GET", "/api/v1/auth/kiosk/profile"), decode::record<ProfileDto>());
}

}  // namespace pos
