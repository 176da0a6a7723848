#include "presentation/common/address_list/address_list_holder.h"

#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/user/user_cubit.h"

namespace pos {

AddressListHolder::AddressListHolder(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth, QObject* parent)
    : QObject(parent), user_(std::move(user)), auth_(std::move(auth)) {}

AddressListHolder::~AddressListHolder() = default;

QCoro::Task<> AddressListHolder::updateIPWhiteList(PublishIPWhiteListResult result, std::function<void()> then) {
    if (!user_ || !auth_ || !user_->state().currentShop) co_return;
    Shop shop = *user_->state().currentShop;
    std::vector<std::optional<QString>> list;
    for (const QString& ip : result.ipWhitelist) list.emplace_back(ip);
    shop = shop.copyWith(
        {.setting = shop.setting.copyWith({.ipWhitelist = std::move(list), .isCheckIpWhitelist = result.isCheckIpWhitelist})});
    auth_->saveShop(shop);
    user_->replaceCurrentShop(std::move(shop));
    if (then) then();
}

QCoro::Task<> AddressListHolder::reloadIPWhiteList(std::function<void()> then) {
    if (!user_ || !auth_ || !user_->state().currentShop) co_return;
    const std::optional<QString> shopId = user_->state().currentShop->shopId;
    try {
        QCoro::Task<BaseResponse<ProfileDto>> loading = auth_->getUserInfo();
        QCoro::Task<bool> applying =
            bound(this, std::move(loading), [this, shopId, then](BaseResponse<ProfileDto> reply) -> QCoro::Task<> {
                if (!reply.data || !reply.data->shop || reply.data->shop->shopId != shopId) co_return;
                const ShopSetting& setting = reply.data->shop->setting;
                PublishIPWhiteListResult list;
                for (const auto& ip : setting.ipWhitelist)
                    if (ip) list.ipWhitelist.push_back(*ip);
                list.isCheckIpWhitelist = setting.isCheckIpWhitelist;
                QCoro::Task<> updating = updateIPWhiteList(std::move(list), then);
                co_await std::move(updating);
            });
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("reading the shop's address list failed"), std::current_exception());
    }
}

}  // namespace pos
