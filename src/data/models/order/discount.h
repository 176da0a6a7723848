#pragma once
// Price reductions as the back end defines them: the shop's discount rules, coupons, the
// parameters of a rule's action, the scope of a rule and the discount applied to one order line.
// The catalogue's timed discount (DiscountModel) and its action live with the products.
#include "data/models/catalog/discount_model.h"
#include "data/models/order/record_codec.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

inline QString enumName(DiscountAction value) { return enum_detail::name(value); }

enum class DiscountType { cart, product, category, kiosk, coupon };
template <>
struct EnumInfo<DiscountType> {
    static constexpr std::string_view typeName = "DiscountType";
    static constexpr EnumEntry<DiscountType> strings[] = {
        {DiscountType::cart, "cart"},   {DiscountType::product, "product"}, {DiscountType::category, "category"},
        {DiscountType::kiosk, "kiosk"}, {DiscountType::coupon, "coupon"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(DiscountType, discountType)

// The tab of the discount sheets; never travels as JSON.
enum class OrderDiscountTypeEnum { discount, coupon };
template <>
struct EnumInfo<OrderDiscountTypeEnum> {
    static constexpr std::string_view typeName = "OrderDiscountTypeEnum";
    static constexpr EnumEntry<OrderDiscountTypeEnum> strings[] = {{OrderDiscountTypeEnum::discount, "discount"},
                                                                   {OrderDiscountTypeEnum::coupon, "coupon"}};
};
POS_RECORD_ENUM_FUNCTIONS(OrderDiscountTypeEnum, orderDiscountType)


// The parameters of a rule's action, in cents or percent.
struct DiscountActionSetting {
    std::optional<double> discountValue;
    std::optional<double> maximumDiscount;       // for the back end only
    std::optional<double> minimumSpendRequired;  // smallest subtotal at which the rule may be used

    struct Patch {
        std::optional<double> discountValue{};
        std::optional<double> maximumDiscount{};
        std::optional<double> minimumSpendRequired{};
    };
    DiscountActionSetting copyWith(const Patch& p) const;

    static DiscountActionSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const DiscountActionSetting&) const = default;
};

// The products and categories a rule covers.
struct ApplyDiscountCondition {
    std::vector<QString> appliedProductIds;
    std::vector<QString> appliedCategoryIds;

    struct Patch {
        std::optional<std::vector<QString>> appliedProductIds{};
        std::optional<std::vector<QString>> appliedCategoryIds{};
    };
    ApplyDiscountCondition copyWith(const Patch& p) const;

    static ApplyDiscountCondition fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ApplyDiscountCondition&) const = default;
};

// A discount applied to one order line; the line's kiosk entry is its manual discount.
struct OrderItemDiscount {
    std::optional<QString> id;
    std::optional<DiscountType> discountType;
    std::optional<ApplyDiscountCondition> applyDiscountCondition;
    std::optional<DiscountAction> discountAction;
    std::optional<DiscountActionSetting> discountActionSetting;

    struct Patch {
        std::optional<QString> id{};
        std::optional<DiscountType> discountType{};
        std::optional<ApplyDiscountCondition> applyDiscountCondition{};
        std::optional<DiscountAction> discountAction{};
        std::optional<DiscountActionSetting> discountActionSetting{};
    };
    OrderItemDiscount copyWith(const Patch& p) const;

    static OrderItemDiscount fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderItemDiscount&) const = default;
};

// A coupon code that grants a discount.
struct Coupon {
    std::optional<QString> id;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> deletedAt;
    std::optional<QString> discountId;
    std::optional<QString> couponCode;
    qint64 timesQuantity = 0;  // carried for the back end
    qint64 timesUsed = 0;      // carried for the back end
    std::optional<QString> name;
    std::optional<DateTime> endAt;
    std::optional<DateTime> startAt;
    std::optional<DiscountAction> discountAction;
    double discountValue = 0;
    std::optional<DiscountActionSetting> discountActionSetting;

    struct Patch {
        std::optional<QString> id{};
        std::optional<DateTime> createdAt{};
        std::optional<DateTime> updatedAt{};
        std::optional<DateTime> deletedAt{};
        std::optional<QString> discountId{};
        std::optional<QString> couponCode{};
        std::optional<qint64> timesQuantity{};
        std::optional<qint64> timesUsed{};
        std::optional<QString> name{};
        std::optional<DateTime> endAt{};
        std::optional<DateTime> startAt{};
        std::optional<DiscountAction> discountAction{};
        std::optional<double> discountValue{};
        std::optional<DiscountActionSetting> discountActionSetting{};
    };
    Coupon copyWith(const Patch& p) const;

    static Coupon fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Coupon&) const = default;
};

// A discount rule of the shop.
struct Discount {
    std::optional<QString> id;
    std::optional<qint64> priority;
    std::optional<QString> name;
    std::optional<QString> reason;
    std::optional<QString> description;
    std::optional<DiscountType> discountType;
    std::optional<ApplyDiscountCondition> applyDiscountCondition;
    std::optional<DiscountAction> discountAction;
    std::optional<DiscountActionSetting> discountActionSetting;
    std::optional<DateTime> startAt;
    std::optional<DateTime> endAt;

    struct Patch {
        std::optional<QString> id{};
        std::optional<qint64> priority{};
        std::optional<QString> name{};
        std::optional<QString> reason{};
        std::optional<QString> description{};
        std::optional<DiscountType> discountType{};
        std::optional<ApplyDiscountCondition> applyDiscountCondition{};
        std::optional<DiscountAction> discountAction{};
        std::optional<DiscountActionSetting> discountActionSetting{};
        std::optional<DateTime> startAt{};
        std::optional<DateTime> endAt{};
    };
    Discount copyWith(const Patch& p) const;

    static Discount fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Discount&) const = default;
};

namespace CouponExtension {
// The current moment lies strictly between startAt and endAt (both required).
bool validDate(const Coupon& c);
// "10.0%" for a percentage, the amount in the shop currency for a fixed amount, else the value.
QString stringValue(const Coupon& c);
}  // namespace CouponExtension

namespace DiscountExt {
bool validDate(const Discount& d);
// "12.5%" for a percentage; any other action (or none) shows the value in the shop currency.
QString stringValue(const Discount& d);
}  // namespace DiscountExt

// The shortest decimal text that reads back as the same double, with ".0" after whole
// numbers (10 -> "10.0", 12.5 -> "12.5").
QString decimalText(double value);

}  // namespace pos
