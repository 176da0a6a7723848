#pragma once
// The kitchen display's settings as the back office keeps them: keyed records whose value is raw
// JSON, the value record of each key with its defaults, and the request that stores one setting.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class KdsShopSettingKeyEnum { appearance, item_summary, filtering, transition_times, display_mode, unknown };
inline constexpr EnumEntry<KdsShopSettingKeyEnum> kKdsShopSettingKeyNames[] = {
    {KdsShopSettingKeyEnum::appearance, "appearance"},     {KdsShopSettingKeyEnum::item_summary, "item_summary"},
    {KdsShopSettingKeyEnum::filtering, "filtering"},       {KdsShopSettingKeyEnum::transition_times, "transition_times"},
    {KdsShopSettingKeyEnum::display_mode, "display_mode"}, {KdsShopSettingKeyEnum::unknown, "unknown"},
};

enum class KdsShopAppearanceSettingEnum { extra_small, small, medium, large, extra_large };
inline constexpr EnumEntry<KdsShopAppearanceSettingEnum> kKdsAppearanceNames[] = {
    {KdsShopAppearanceSettingEnum::extra_small, "extra_small"}, {KdsShopAppearanceSettingEnum::small, "small"},
    {KdsShopAppearanceSettingEnum::medium, "medium"},           {KdsShopAppearanceSettingEnum::large, "large"},
    {KdsShopAppearanceSettingEnum::extra_large, "extra_large"},
};

enum class KdsShopItemSummaryPositionEnum { left, right };
inline constexpr EnumEntry<KdsShopItemSummaryPositionEnum> kKdsItemSummaryPositionNames[] = {
    {KdsShopItemSummaryPositionEnum::left, "left"},
    {KdsShopItemSummaryPositionEnum::right, "right"},
};

// The one display mode travels as "default".
enum class KdsShopDisplayModeEnum { normal };
inline constexpr EnumEntry<KdsShopDisplayModeEnum> kKdsDisplayModeNames[] = {
    {KdsShopDisplayModeEnum::normal, "default"},
};

struct KdsAppearanceSetting {
    KdsShopAppearanceSettingEnum fontSize = KdsShopAppearanceSettingEnum::medium;
    struct Patch {
        std::optional<KdsShopAppearanceSettingEnum> fontSize{};
    };
    static KdsAppearanceSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    KdsAppearanceSetting copyWith(const Patch& p) const { return {p.fontSize.value_or(fontSize)}; }
    bool operator==(const KdsAppearanceSetting&) const = default;
};

struct KdsItemSummarySetting {
    KdsShopItemSummaryPositionEnum itemSummaryPosition = KdsShopItemSummaryPositionEnum::left;
    struct Patch {
        std::optional<KdsShopItemSummaryPositionEnum> itemSummaryPosition{};
    };
    static KdsItemSummarySetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    KdsItemSummarySetting copyWith(const Patch& p) const { return {p.itemSummaryPosition.value_or(itemSummaryPosition)}; }
    bool operator==(const KdsItemSummarySetting&) const = default;
};

struct KdsFilteringSetting {
    bool showAll = true;
    std::vector<QString> categories;
    std::vector<QString> products;
    struct Patch {
        std::optional<bool> showAll{};
        std::optional<std::vector<QString>> categories{};
        std::optional<std::vector<QString>> products{};
    };
    static KdsFilteringSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    KdsFilteringSetting copyWith(const Patch& p) const {
        return {p.showAll.value_or(showAll), p.categories.value_or(categories), p.products.value_or(products)};
    }
    bool operator==(const KdsFilteringSetting&) const = default;
};

namespace KdsFilteringSettingX {
// Show all with no lists, or not show all with exactly one of the two lists filled.
bool validated(const KdsFilteringSetting& s);
}  // namespace KdsFilteringSettingX

struct TransitionTimeValue {
    qint64 turnYellowAfter = 0;  // whole seconds; 0 or below switches the colour off
    qint64 turnRedAfter = 0;
    struct Patch {
        std::optional<qint64> turnYellowAfter{};
        std::optional<qint64> turnRedAfter{};
    };
    static TransitionTimeValue fromJson(const json::Json& j);
    json::OJson toJson() const;
    TransitionTimeValue copyWith(const Patch& p) const {
        return {p.turnYellowAfter.value_or(turnYellowAfter), p.turnRedAfter.value_or(turnRedAfter)};
    }
    bool operator==(const TransitionTimeValue&) const = default;
};

struct KdsTransitionTimeSetting {
    TransitionTimeValue toGo;
    TransitionTimeValue dineIn;
    struct Patch {
        std::optional<TransitionTimeValue> toGo{};
        std::optional<TransitionTimeValue> dineIn{};
    };
    static KdsTransitionTimeSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    KdsTransitionTimeSetting copyWith(const Patch& p) const { return {p.toGo.value_or(toGo), p.dineIn.value_or(dineIn)}; }
    bool operator==(const KdsTransitionTimeSetting&) const = default;
};

struct KdsDisplayModeSetting {
    KdsShopDisplayModeEnum displayMode = KdsShopDisplayModeEnum::normal;
    struct Patch {
        std::optional<KdsShopDisplayModeEnum> displayMode{};
    };
    static KdsDisplayModeSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    KdsDisplayModeSetting copyWith(const Patch& p) const { return {p.displayMode.value_or(displayMode)}; }
    bool operator==(const KdsDisplayModeSetting&) const = default;
};

struct KdsShopSetting {
    std::optional<QString> shopId;
    std::optional<KdsShopSettingKeyEnum> settingKey = KdsShopSettingKeyEnum::unknown;  // read never leaves it absent
    std::optional<json::Json> settingValue;                                            // raw, decoded on demand

    static KdsShopSetting fromJson(const json::Json& j);
    // Throws json::ReadError when settingKey is absent.
    json::OJson toJson() const;
    bool operator==(const KdsShopSetting&) const = default;

    // settingValue decoded as the value record of settingKey when that record is T; absent on
    // any mismatch or malformed value (never throws).
    template <class T>
    std::optional<T> getTypeValue() const;
};

struct KdsUpdateShopSettingRequest {
    std::optional<KdsShopSettingKeyEnum> settingKey;  // required when written
    std::optional<KdsAppearanceSetting> appearance;
    std::optional<KdsItemSummarySetting> itemSummary;
    std::optional<KdsFilteringSetting> filtering;
    std::optional<KdsTransitionTimeSetting> transitionTimes;
    std::optional<KdsDisplayModeSetting> displayMode;

    // Throws json::ReadError when settingKey is absent.
    json::OJson toJson() const;
    bool operator==(const KdsUpdateShopSettingRequest&) const = default;
};

namespace kdsdetail {
template <class T>
constexpr bool keyMatches(KdsShopSettingKeyEnum key) {
    using K = KdsShopSettingKeyEnum;
    if constexpr (std::is_same_v<T, KdsAppearanceSetting>)
        return key == K::appearance;
    else if constexpr (std::is_same_v<T, KdsItemSummarySetting>)
        return key == K::item_summary;
    else if constexpr (std::is_same_v<T, KdsFilteringSetting>)
        return key == K::filtering;
    else if constexpr (std::is_same_v<T, KdsTransitionTimeSetting>)
        return key == K::transition_times;
    else if constexpr (std::is_same_v<T, KdsDisplayModeSetting>)
        return key == K::display_mode;
    else
        return false;
}
}  // namespace kdsdetail

template <class T>
std::optional<T> KdsShopSetting::getTypeValue() const {
    if (!settingValue || !settingKey || !kdsdetail::keyMatches<T>(*settingKey)) return std::nullopt;
    if (!settingValue->is_object()) return std::nullopt;
    try {
        return T::fromJson(*settingValue);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace pos
