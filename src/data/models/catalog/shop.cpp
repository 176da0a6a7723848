#include "data/models/catalog/shop.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

Shop Shop::copyWith(const Patch& p) const {
    Shop r = *this;
    if (p.setting) r.setting = *p.setting;
    return r;
}

Shop Shop::fromJson(const json::Json& j) {
    json::requireObject(j, "Shop");
    Shop r;
    r.shopId = json::optString(j, "shopId");
    r.shopName = json::optString(j, "shopName");
    r.tax = json::optDouble(j, "tax").value_or(0);
    r.isPriceIncludedTax = json::optBool(j, "isPriceIncludedTax").value_or(false);
    r.role = json::enumOr(j, "role", kUserRoleNames, UserRole::unknown);
    if (auto s = json::optRecord<ShopSetting>(j, "setting")) r.setting = *s;
    if (auto v = json::optRecord<ShopVisibilitySetting>(j, "visibilitySetting")) r.visibilitySetting = *v;
    r.timeZone = json::optString(j, "timeZone");
    return r;
}

json::OJson Shop::toJson() const {
    json::OJson o = json::OJson::object();
    o["shopId"] = json::str(shopId);
    o["shopName"] = json::str(shopName);
    o["tax"] = tax;
    o["isPriceIncludedTax"] = isPriceIncludedTax;
    o["role"] = json::enumValue(kUserRoleNames, role);
    o["setting"] = setting.toJson();
    o["visibilitySetting"] = visibilitySetting.toJson();
    o["timeZone"] = json::str(timeZone);
    return o;
}

ProfileDto ProfileDto::fromJson(const json::Json& j) {
    json::requireObject(j, "ProfileDto");
    auto user = json::optRecord<UserInfo>(j, "user");
    if (!user) throw json::ReadError("'user' is required");
    ProfileDto r;
    r.user = *user;
    r.token = json::optString(j, "token");
    r.shop = json::optRecord<Shop>(j, "shop");
    return r;
}

json::OJson ProfileDto::toJson() const {
    json::OJson o = json::OJson::object();
    o["user"] = user.toJson();
    o["token"] = json::str(token);
    o["shop"] = json::record(shop);
    return o;
}

namespace {
CurrentShopProvider& shopProviderSlot() {
    static CurrentShopProvider provider;
    return provider;
}
}  // namespace

void setCurrentShopProvider(CurrentShopProvider provider) { shopProviderSlot() = std::move(provider); }

std::optional<Shop> currentShop() {
    const auto& provider = shopProviderSlot();
    return provider ? provider() : std::nullopt;
}

}  // namespace pos
