#include "data/remote/kds/kds_setting.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

KdsAppearanceSetting KdsAppearanceSetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsAppearanceSetting");
    return {json::enumOr(j, "fontSize", kKdsAppearanceNames, KdsShopAppearanceSettingEnum::medium)};
}
OJson KdsAppearanceSetting::toJson() const {
    OJson o = OJson::object();
    o["fontSize"] = json::enumValue(kKdsAppearanceNames, fontSize);
    return o;
}

KdsItemSummarySetting KdsItemSummarySetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsItemSummarySetting");
    return {json::enumOr(j, "itemSummaryPosition", kKdsItemSummaryPositionNames, KdsShopItemSummaryPositionEnum::left)};
}
OJson KdsItemSummarySetting::toJson() const {
    OJson o = OJson::object();
    o["itemSummaryPosition"] = json::enumValue(kKdsItemSummaryPositionNames, itemSummaryPosition);
    return o;
}

KdsFilteringSetting KdsFilteringSetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsFilteringSetting");
    KdsFilteringSetting s;
    s.showAll = json::optBool(j, "showAll").value_or(true);
    s.categories = json::list(j, "categories", json::stringElement<Json>);
    s.products = json::list(j, "products", json::stringElement<Json>);
    return s;
}
OJson KdsFilteringSetting::toJson() const {
    OJson o = OJson::object();
    o["showAll"] = showAll;
    o["categories"] = json::stringList(categories);
    o["products"] = json::stringList(products);
    return o;
}

bool KdsFilteringSettingX::validated(const KdsFilteringSetting& s) {
    if (s.showAll) return s.categories.empty() && s.products.empty();
    return s.categories.empty() != s.products.empty();
}

TransitionTimeValue TransitionTimeValue::fromJson(const Json& j) {
    json::requireObject(j, "TransitionTimeValue");
    return {json::optInt(j, "turnYellowAfter").value_or(0), json::optInt(j, "turnRedAfter").value_or(0)};
}
OJson TransitionTimeValue::toJson() const {
    OJson o = OJson::object();
    o["turnYellowAfter"] = turnYellowAfter;
    o["turnRedAfter"] = turnRedAfter;
    return o;
}

KdsTransitionTimeSetting KdsTransitionTimeSetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsTransitionTimeSetting");
    KdsTransitionTimeSetting s;
    if (auto v = json::optRecord<TransitionTimeValue>(j, "toGo")) s.toGo = *v;
    if (auto v = json::optRecord<TransitionTimeValue>(j, "dineIn")) s.dineIn = *v;
    return s;
}
OJson KdsTransitionTimeSetting::toJson() const {
    OJson o = OJson::object();
    o["toGo"] = toGo.toJson();
    o["dineIn"] = dineIn.toJson();
    return o;
}

KdsDisplayModeSetting KdsDisplayModeSetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsDisplayModeSetting");
    return {json::enumOr(j, "displayMode", kKdsDisplayModeNames, KdsShopDisplayModeEnum::normal)};
}
OJson KdsDisplayModeSetting::toJson() const {
    OJson o = OJson::object();
    o["displayMode"] = json::enumValue(kKdsDisplayModeNames, displayMode);
    return o;
}

KdsShopSetting KdsShopSetting::fromJson(const Json& j) {
    json::requireObject(j, "KdsShopSetting");
    KdsShopSetting s;
    s.shopId = json::optString(j, "shopId");
    s.settingKey = json::enumOr(j, "settingKey", kKdsShopSettingKeyNames, KdsShopSettingKeyEnum::unknown);
    s.settingValue = json::optValue(j, "settingValue");
    return s;
}
OJson KdsShopSetting::toJson() const {
    if (!settingKey) throw json::ReadError("KdsShopSetting: settingKey is required");
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["settingKey"] = json::enumValue(kKdsShopSettingKeyNames, *settingKey);
    o["settingValue"] = settingValue ? json::toOrdered(*settingValue) : OJson(nullptr);
    return o;
}

OJson KdsUpdateShopSettingRequest::toJson() const {
    if (!settingKey) throw json::ReadError("KdsUpdateShopSettingRequest: settingKey is required");
    OJson o = OJson::object();
    o["settingKey"] = json::enumValue(kKdsShopSettingKeyNames, *settingKey);
    o["appearance"] = json::record(appearance);
    o["itemSummary"] = json::record(itemSummary);
    o["filtering"] = json::record(filtering);
    o["transitionTimes"] = json::record(transitionTimes);
    o["displayMode"] = json::record(displayMode);
    return o;
}

}  // namespace pos
