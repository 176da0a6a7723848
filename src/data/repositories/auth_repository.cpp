#include "data/repositories/auth_repository.h"

namespace pos {

namespace {
void wipe(QString& s) {
    s.fill(QChar(u'\0'));
    s.clear();
    s.squeeze();
}
}  // namespace

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<AuthApi> api, std::shared_ptr<DataManager> dataManager)
    : api_(std::move(api)), dataManager_(std::move(dataManager)) {}

AuthRepositoryImpl::~AuthRepositoryImpl() { wipeLoginPassword(); }

void AuthRepositoryImpl::wipeLoginPassword() { wipe(pendingPassword_); }

QCoro::Task<BaseListResponse<Shop>> AuthRepositoryImpl::login(LoginRequest request) {
    wipeLoginPassword();
    json::OJson j = request.toJson();
    auto reply = co_await api_->login(std::move(j));
    // Only a successful login needs the password again (for the shop choice).
    pendingPassword_ = request.password;
    wipe(request.password);
    co_return reply;
}

QCoro::Task<BaseResponse<LoginRes>> AuthRepositoryImpl::selectShop(SelectShopRequest request) {
    if (request.password.isEmpty() && !pendingPassword_.isEmpty()) request.password = pendingPassword_;
    json::OJson j = request.toJson();
    wipe(request.password);
    std::exception_ptr failure;
    BaseResponse<LoginRes> reply;
    try {
        reply = co_await api_->selectShop(std::move(j));
    } catch (...) {
        failure = std::current_exception();
    }
    wipeLoginPassword();
    if (failure) std::rethrow_exception(failure);
    co_return reply;
}

QCoro::Task<BaseResponse<LoginRes>> AuthRepositoryImpl::switchAccount(SwitchAccountRequest request) {
    json::OJson j = request.toJson();
    co_return co_await api_->switchAccount(std::move(j));
}

QCoro::Task<BaseResponse<VerifyManagerRes>> AuthRepositoryImpl::verifyManager(VerifyPasswordRequest request) {
    json::OJson j = request.toJson();
    co_return co_await api_->verifyManager(std::move(j));
}

QCoro::Task<BaseResponse<bool>> AuthRepositoryImpl::verifyPassword(VerifyPasswordRequest request) {
    json::OJson j = request.toJson();
    co_return co_await api_->verifyPassword(std::move(j));
}

QCoro::Task<BaseResponse<ProfileDto>> AuthRepositoryImpl::getUserInfo() { co_return co_await api_->getUserInfo(); }

QCoro::Task<> AuthRepositoryImpl::saveToken(QString token) { co_await dataManager_->writeAccessToken(std::move(token)); }

QCoro::Task<std::optional<QString>> AuthRepositoryImpl::getAccessToken() { co_return co_await dataManager_->readAccessToken(); }

QCoro::Task<bool> AuthRepositoryImpl::isLoggedIn() {
    const auto token = co_await dataManager_->readAccessToken();
    co_return token.has_value();
}

QCoro::Task<> AuthRepositoryImpl::logout() {
    wipeLoginPassword();
    co_await dataManager_->deleteAccessToken();
    co_await dataManager_->deleteRefreshToken();
    dataManager_->removeShop();
}

std::optional<Shop> AuthRepositoryImpl::getShop() { return dataManager_->getShop(); }
void AuthRepositoryImpl::saveShop(const Shop& shop) { dataManager_->saveShop(shop); }
void AuthRepositoryImpl::saveUserCache(const UserCache& cache) { dataManager_->saveUserCache(cache); }
std::optional<UserCache> AuthRepositoryImpl::getUserCache() { return dataManager_->getUserCache(); }
DeviceInformation AuthRepositoryImpl::getDeviceInfo() { return dataManager_->getDeviceInfo(); }

}  // namespace pos
