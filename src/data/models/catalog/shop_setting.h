#pragma once
// The shop's options: order handling, the public-address check, the idle timeout, and how
// the selling screen lays products out. Every key reads with a default.
#include "common/core/json.h"
#include "data/models/catalog/cart_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct OrderTypeConfig {
    bool dineIn = false;
    bool toGo = false;
    std::optional<CartType> orderDefault;  // an unknown text reads as absent

    static OrderTypeConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderTypeConfig&) const = default;
};

struct LayoutSetting {
    bool expandAddOnModifier = true;

    static LayoutSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LayoutSetting&) const = default;
};

struct ShopSetting {
    bool isCountGuest = false;
    bool hasTicketNumber = false;
    OrderTypeConfig orderType;
    bool payNow = false;
    bool isAlcoholDistribution = false;
    std::vector<std::optional<QString>> ipWhitelist;  // null entries are kept as received
    bool isCheckIpWhitelist = false;
    LayoutSetting layout;
    bool getOrderByEmployee = false;
    bool isSeatingNumber = false;
    bool isAutoGenerateTicketNumber = false;
    std::optional<double> accountSwitchTimeout;  // seconds

    struct Patch {
        std::optional<std::vector<std::optional<QString>>> ipWhitelist{};
        std::optional<bool> isCheckIpWhitelist{};
    };
    ShopSetting copyWith(const Patch& p) const;

    static ShopSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShopSetting&) const = default;
};

namespace ShopSettingExt {
// Whether the address check applies: switched on and the list is not empty.
bool checksAddress(const ShopSetting& s);
// The idle timeout cut to whole seconds; absent when not set or not above 0.
std::optional<qint64> accountSwitchTimeoutSeconds(const ShopSetting& s);
// Service kinds offered (dine-in alone when neither is on), and the kind a new cart starts with.
std::vector<CartType> offeredCartTypes(const ShopSetting& s);
CartType defaultCartType(const ShopSetting& s);
}  // namespace ShopSettingExt

struct ShopVisibilitySetting {
    bool showLooseItems = false;
    bool enableHandedView = false;
    bool enableSortView = true;
    bool allowViewResizing = true;
    bool showImages = false;

    static ShopVisibilitySetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShopVisibilitySetting&) const = default;
};

}  // namespace pos
