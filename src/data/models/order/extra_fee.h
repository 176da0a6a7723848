#pragma once
// Surcharges: the shop's extra fees and service charges, and one fee as an order print carries it.
#include "data/models/order/record_codec.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ExtraFeeShop {
    std::optional<QString> id;
    std::optional<QString> name;

    struct Patch {
        std::optional<QString> id{};
        std::optional<QString> name{};
    };
    ExtraFeeShop copyWith(const Patch& p) const;

    static ExtraFeeShop fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ExtraFeeShop&) const = default;
};

// An extra fee the shop defines: a percentage when isPercent, else an amount in cents. An
// absent flag counts as off wherever the selling state reads it.
struct ExtraFee {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<double> percent;
    std::optional<double> cents;
    std::optional<std::vector<QString>> shopIds;
    std::optional<bool> isAutoApplyForDineIn;
    std::optional<bool> isAutoApplyForTakeAway;
    std::optional<bool> isPercent;
    std::optional<std::vector<ExtraFeeShop>> shops;

    struct Patch {
        std::optional<QString> id{};
        std::optional<QString> name{};
        std::optional<double> percent{};
        std::optional<double> cents{};
        std::optional<std::vector<QString>> shopIds{};
        std::optional<bool> isAutoApplyForDineIn{};
        std::optional<bool> isAutoApplyForTakeAway{};
        std::optional<bool> isPercent{};
        std::optional<std::vector<ExtraFeeShop>> shops{};
    };
    ExtraFee copyWith(const Patch& p) const;

    static ExtraFee fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ExtraFee&) const = default;
};

// One fee on an order print; note the key "cent", singular.
struct OrderExtraFee {
    std::optional<QString> id;
    std::optional<QString> name;
    double amount = 0;
    std::optional<double> percent;
    std::optional<double> cent;

    struct Patch {
        std::optional<QString> id{};
        std::optional<QString> name{};
        std::optional<double> amount{};
        std::optional<double> percent{};
        std::optional<double> cent{};
    };
    OrderExtraFee copyWith(const Patch& p) const;

    static OrderExtraFee fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderExtraFee&) const = default;
};

}  // namespace pos
