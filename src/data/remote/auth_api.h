#pragma once
// The sign-in endpoints: login, shop choice, account switch by PIN, the two password checks and
// the profile of the signed-in user.
#include "data/models/catalog/shop.h"
#include "data/remote/auth/auth_records.h"
#include "data/remote/rest_call.h"

namespace pos {

class AuthApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseListResponse<Shop>> login(json::OJson body);
    virtual QCoro::Task<BaseResponse<LoginRes>> selectShop(json::OJson body);
    virtual QCoro::Task<BaseResponse<LoginRes>> switchAccount(json::OJson body);
    virtual QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> verifyPassword(json::OJson body);
    virtual QCoro::Task<BaseResponse<ProfileDto>> getUserInfo();
};

}  // namespace pos
