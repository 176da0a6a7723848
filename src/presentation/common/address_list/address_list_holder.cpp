#include "presentation/common/address_list/address_list_holder.h"

#include "data/repositories/auth_repository.h"
#include "presentation/common/user/user_cubit.h"

namespace pos {

AddressListHolder::AddressListHolder(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth,
                                     QObject* parent)
    : QObject(parent), user_(std::move(user)), auth_(std::move(auth)) {}

AddressListHolder::~AddressListHolder() = default;

QCoro::Task<> AddressListHolder::updateIPWhiteList(PublishIPWhiteListResult result, std::function<void()> then) {
    if (!user_ || !auth_ || !user_->state().currentShop) co_return;
    Shop shop = *user_->state().currentShop;
    std::vector<std::optional<QString>> list;
    for (const QString& ip : result.ipWhitelist) list.emplace_back(ip);
    shop = shop.copyWith({.setting = shop.setting.copyWith(
                              {.ipWhitelist = std::move(list), .isCheckIpWhitelist = result.isCheckIpWhitelist})});
    auth_->saveShop(shop);
    user_->replaceCurrentShop(std::move(shop));
    if (then) then();
}

}  // namespace pos
