#pragma once
// The sign-in endpoints: login, shop choice, account switch by PIN, the two password checks and
// the profile of the signed-in user.
#include "data/models/catalog/shop.h"
#include "data/remote/auth_records.h"
#include "data/remote/rest_call.h"

namespace pos {

class AuthApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseListResponse<Shop>> login(json::Json body);
    virtual QCoro::Task<BaseResponse<LoginRes>> selectShop(json::Json body);
    virtual QCoro::Task<BaseResponse<LoginRes>> switchAccount(json::Json body);
    virtual QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> verifyPassword(json::Json body);
    virtual QCoro::Task<BaseResponse<ProfileDto>> getUserInfo();
};

}  // namespace pos
