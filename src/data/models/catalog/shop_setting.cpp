#include "data/models/catalog/shop_setting.h"

#include "data/models/catalog/json_enum.h"

#include <algorithm>
#include <cmath>

namespace pos {

OrderTypeConfig OrderTypeConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "OrderTypeConfig");
    OrderTypeConfig r;
    r.dineIn = json::optBool(j, "dineIn").value_or(false);
    r.toGo = json::optBool(j, "toGo").value_or(false);
    r.orderDefault = json::optEnum(j, "orderDefault", kCartTypeNames);
    return r;
}

json::OJson OrderTypeConfig::toJson() const {
    json::OJson o = json::OJson::object();
    o["dineIn"] = dineIn;
    o["toGo"] = toGo;
    o["orderDefault"] = json::enumValue(kCartTypeNames, orderDefault);
    return o;
}

LayoutSetting LayoutSetting::fromJson(const json::Json& j) {
    json::requireObject(j, "LayoutSetting");
    LayoutSetting r;
    r.expandAddOnModifier = json::optBool(j, "expandAddOnModifier").value_or(true);
    return r;
}

json::OJson LayoutSetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["expandAddOnModifier"] = expandAddOnModifier;
    return o;
}

ShopSetting ShopSetting::copyWith(const Patch& p) const {
    ShopSetting r = *this;
    if (p.ipWhitelist) r.ipWhitelist = *p.ipWhitelist;
    if (p.isCheckIpWhitelist) r.isCheckIpWhitelist = *p.isCheckIpWhitelist;
    return r;
}

ShopSetting ShopSetting::fromJson(const json::Json& j) {
    json::requireObject(j, "ShopSetting");
    ShopSetting r;
    r.isCountGuest = json::optBool(j, "isCountGuest").value_or(false);
    r.hasTicketNumber = json::optBool(j, "hasTicketNumber").value_or(false);
    if (auto o = json::optRecord<OrderTypeConfig>(j, "orderType")) r.orderType = *o;
    r.payNow = json::optBool(j, "payNow").value_or(false);
    r.isAlcoholDistribution = json::optBool(j, "isAlcoholDistribution").value_or(false);
    r.ipWhitelist = json::list(j, "ipWhitelist", [](const json::Json& e) -> std::optional<QString> {
        if (e.is_null()) return std::nullopt;
        if (!e.is_string()) json::wrongKind("ipWhitelist element", "text");
        return json::toQString(e.get_ref<const std::string&>());
    });
    r.isCheckIpWhitelist = json::optBool(j, "isCheckIpWhitelist").value_or(false);
    if (auto l = json::optRecord<LayoutSetting>(j, "layout")) r.layout = *l;
    r.getOrderByEmployee = json::optBool(j, "getOrderByEmployee").value_or(false);
    r.isSeatingNumber = json::optBool(j, "isSeatingNumber").value_or(false);
    r.isAutoGenerateTicketNumber = json::optBool(j, "isAutoGenerateTicketNumber").value_or(false);
    r.accountSwitchTimeout = json::optDouble(j, "accountSwitchTimeout");
    return r;
}

json::OJson ShopSetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["isCountGuest"] = isCountGuest;
    o["hasTicketNumber"] = hasTicketNumber;
    o["orderType"] = orderType.toJson();
    o["payNow"] = payNow;
    o["isAlcoholDistribution"] = isAlcoholDistribution;
    o["ipWhitelist"] = json::listOf(ipWhitelist, [](const std::optional<QString>& s) { return json::str(s); });
    o["isCheckIpWhitelist"] = isCheckIpWhitelist;
    o["layout"] = layout.toJson();
    o["getOrderByEmployee"] = getOrderByEmployee;
    o["isSeatingNumber"] = isSeatingNumber;
    o["isAutoGenerateTicketNumber"] = isAutoGenerateTicketNumber;
    o["accountSwitchTimeout"] = json::opt(accountSwitchTimeout);
    return o;
}

namespace ShopSettingExt {
bool checksAddress(const ShopSetting& s) { return s.isCheckIpWhitelist && !s.ipWhitelist.empty(); }

std::optional<qint64> accountSwitchTimeoutSeconds(const ShopSetting& s) {
    if (!s.accountSwitchTimeout || !std::isfinite(*s.accountSwitchTimeout)) return std::nullopt;
    const auto seconds = static_cast<qint64>(std::trunc(*s.accountSwitchTimeout));
    if (seconds <= 0) return std::nullopt;
    return seconds;
}

std::vector<CartType> offeredCartTypes(const ShopSetting& s) {
    std::vector<CartType> out;
    if (s.orderType.dineIn) out.push_back(CartType::dineIn);
    if (s.orderType.toGo) out.push_back(CartType::toGo);
    if (out.empty()) out.push_back(CartType::dineIn);
    return out;
}

CartType defaultCartType(const ShopSetting& s) {
    const auto offered = offeredCartTypes(s);
    if (s.orderType.orderDefault && std::find(offered.begin(), offered.end(), *s.orderType.orderDefault) != offered.end())
        return *s.orderType.orderDefault;
    return offered.front();
}
}  // namespace ShopSettingExt

ShopVisibilitySetting ShopVisibilitySetting::fromJson(const json::Json& j) {
    json::requireObject(j, "ShopVisibilitySetting");
    ShopVisibilitySetting r;
    r.showLooseItems = json::optBool(j, "showLooseItems").value_or(false);
    r.enableHandedView = json::optBool(j, "enableHandedView").value_or(false);
    r.enableSortView = json::optBool(j, "enableSortView").value_or(true);
    r.allowViewResizing = json::optBool(j, "allowViewResizing").value_or(true);
    r.showImages = json::optBool(j, "showImages").value_or(false);
    return r;
}

json::OJson ShopVisibilitySetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["showLooseItems"] = showLooseItems;
    o["enableHandedView"] = enableHandedView;
    o["enableSortView"] = enableSortView;
    o["allowViewResizing"] = allowViewResizing;
    o["showImages"] = showImages;
    return o;
}

}  // namespace pos
