#pragma once
// The shop this terminal works for, as the back office describes it at sign-in.
#include "common/core/json.h"
#include "data/models/catalog/shop_setting.h"
#include "data/models/catalog/user_info.h"

#include <functional>
#include <optional>

namespace pos {

struct Shop {
    std::optional<QString> shopId;
    std::optional<QString> shopName;
    double tax = 0;  // percent, for items without a rate of their own
    bool isPriceIncludedTax = false;
    UserRole role = UserRole::unknown;
    ShopSetting setting;
    ShopVisibilitySetting visibilitySetting;
    std::optional<QString> timeZone;  // IANA zone name; absent: no time-dependent prices

    struct Patch {
        std::optional<ShopSetting> setting{};
    };
    Shop copyWith(const Patch& p) const;

    static Shop fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Shop&) const = default;
};

// The reply of the profile call.
struct ProfileDto {
    UserInfo user;  // required: a reply without it fails the read
    std::optional<QString> token;
    std::optional<Shop> shop;

    static ProfileDto fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProfileDto&) const = default;
};

// The current shop as the data manager stores it, read at every call by the derived getters
// that need the shop's id or tax rate. The data manager installs the provider when it opens;
// until then there is no current shop.
using CurrentShopProvider = std::function<std::optional<Shop>()>;
void setCurrentShopProvider(CurrentShopProvider provider);  // empty: no current shop
std::optional<Shop> currentShop();

}  // namespace pos
