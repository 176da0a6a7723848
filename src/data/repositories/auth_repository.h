#pragma once
// Sign-in as the user state holder sees it: the six sign-in endpoints together with what the
// data manager keeps (token, current shop, remembered login data, device identity).
#include "data/local/manager/data_manager.h"
#include "data/remote/auth_api.h"

#include <memory>

namespace pos {

class AuthRepository {
public:
    virtual ~AuthRepository() = default;
    virtual QCoro::Task<BaseListResponse<Shop>> login(LoginRequest request) = 0;
    virtual QCoro::Task<BaseResponse<LoginRes>> selectShop(SelectShopRequest request) = 0;
    virtual QCoro::Task<BaseResponse<LoginRes>> switchAccount(SwitchAccountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(VerifyPasswordRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> verifyPassword(VerifyPasswordRequest request) = 0;
    virtual QCoro::Task<BaseResponse<ProfileDto>> getUserInfo() = 0;
    virtual QCoro::Task<> saveToken(QString token) = 0;
    virtual QCoro::Task<std::optional<QString>> getAccessToken() = 0;
    virtual QCoro::Task<bool> isLoggedIn() = 0;
    virtual QCoro::Task<> logout() = 0;
    virtual std::optional<Shop> getShop() = 0;
    virtual void saveShop(const Shop& shop) = 0;
    virtual void saveUserCache(const UserCache& cache) = 0;
    virtual std::optional<UserCache> getUserCache() = 0;
    virtual DeviceInformation getDeviceInfo() = 0;
};

// The password typed at login is needed once more, for the shop choice. It is kept here in
// memory only, used by the next selectShop whose request carries no password, and wiped after
// that call (whatever its outcome), at logout and when the repository goes.
class AuthRepositoryImpl final : public AuthRepository {
public:
    AuthRepositoryImpl(std::shared_ptr<AuthApi> api, std::shared_ptr<DataManager> dataManager);
    ~AuthRepositoryImpl() override;

    QCoro::Task<BaseListResponse<Shop>> login(LoginRequest request) override;
    QCoro::Task<BaseResponse<LoginRes>> selectShop(SelectShopRequest request) override;
    QCoro::Task<BaseResponse<LoginRes>> switchAccount(SwitchAccountRequest request) override;
    QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(VerifyPasswordRequest request) override;
    QCoro::Task<BaseResponse<bool>> verifyPassword(VerifyPasswordRequest request) override;
    QCoro::Task<BaseResponse<ProfileDto>> getUserInfo() override;
    QCoro::Task<> saveToken(QString token) override;
    QCoro::Task<std::optional<QString>> getAccessToken() override;
    QCoro::Task<bool> isLoggedIn() override;
    QCoro::Task<> logout() override;
    std::optional<Shop> getShop() override;
    void saveShop(const Shop& shop) override;
    void saveUserCache(const UserCache& cache) override;
    std::optional<UserCache> getUserCache() override;
    DeviceInformation getDeviceInfo() override;

    bool holdsLoginPassword() const { return !pendingPassword_.isEmpty(); }
    void wipeLoginPassword();

private:
    std::shared_ptr<AuthApi> api_;
    std::shared_ptr<DataManager> dataManager_;
    QString pendingPassword_;
};

}  // namespace pos
