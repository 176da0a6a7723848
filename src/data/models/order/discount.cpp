#include "data/models/order/discount.h"

#include "common/core/clock.h"
#include "common/core/codec/json_reader.h"
#include "common/utils/money_format.h"

#include <charconv>
#include <cmath>

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

QString decimalText(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

// ---- DiscountActionSetting

DiscountActionSetting DiscountActionSetting::copyWith(const Patch& p) const {
    DiscountActionSetting c = *this;
    patch(c.discountValue, p.discountValue);
    patch(c.maximumDiscount, p.maximumDiscount);
    patch(c.minimumSpendRequired, p.minimumSpendRequired);
    return c;
}

template <>
struct codec::Fields<DiscountActionSetting> {
    static constexpr std::string_view name = "discount action setting";
    static constexpr auto list =
        std::tuple{field(&DiscountActionSetting::discountValue, "discountValue", looseEnum),
                   field(&DiscountActionSetting::maximumDiscount, "maximumDiscount", looseEnum),
                   field(&DiscountActionSetting::minimumSpendRequired, "minimumSpendRequired", looseEnum)};
};

POS_JSON_RECORD(DiscountActionSetting)

// ---- ApplyDiscountCondition

ApplyDiscountCondition ApplyDiscountCondition::copyWith(const Patch& p) const {
    ApplyDiscountCondition c = *this;
    patch(c.appliedProductIds, p.appliedProductIds);
    patch(c.appliedCategoryIds, p.appliedCategoryIds);
    return c;
}

template <>
struct codec::Fields<ApplyDiscountCondition> {
    static constexpr std::string_view name = "discount condition";
    static constexpr auto list = std::tuple{field(&ApplyDiscountCondition::appliedProductIds, "appliedProductIds", looseEnum),
                                            field(&ApplyDiscountCondition::appliedCategoryIds, "appliedCategoryIds", looseEnum)};
};

POS_JSON_RECORD(ApplyDiscountCondition)

// ---- OrderItemDiscount

OrderItemDiscount OrderItemDiscount::copyWith(const Patch& p) const {
    OrderItemDiscount c = *this;
    patch(c.id, p.id);
    patch(c.discountType, p.discountType);
    patch(c.applyDiscountCondition, p.applyDiscountCondition);
    patch(c.discountAction, p.discountAction);
    patch(c.discountActionSetting, p.discountActionSetting);
    return c;
}

template <>
struct codec::Fields<OrderItemDiscount> {
    static constexpr std::string_view name = "order item discount";
    static constexpr auto list = std::tuple{
        field(&OrderItemDiscount::id, "id", looseEnum), field(&OrderItemDiscount::discountType, "discountType", looseEnum),
        field(&OrderItemDiscount::applyDiscountCondition, "applyDiscountCondition", looseEnum),
        field(&OrderItemDiscount::discountAction, "discountAction", looseEnum),
        field(&OrderItemDiscount::discountActionSetting, "discountActionSetting", looseEnum)};
};

POS_JSON_RECORD(OrderItemDiscount)

// ---- Coupon

Coupon Coupon::copyWith(const Patch& p) const {
    Coupon c = *this;
    patch(c.id, p.id);
    patch(c.createdAt, p.createdAt);
    patch(c.updatedAt, p.updatedAt);
    patch(c.deletedAt, p.deletedAt);
    patch(c.discountId, p.discountId);
    patch(c.couponCode, p.couponCode);
    patch(c.timesQuantity, p.timesQuantity);
    patch(c.timesUsed, p.timesUsed);
    patch(c.name, p.name);
    patch(c.endAt, p.endAt);
    patch(c.startAt, p.startAt);
    patch(c.discountAction, p.discountAction);
    patch(c.discountValue, p.discountValue);
    patch(c.discountActionSetting, p.discountActionSetting);
    return c;
}

template <>
struct codec::Fields<Coupon> {
    static constexpr std::string_view name = "coupon";
    static constexpr auto list = std::tuple{field(&Coupon::id, "id", looseEnum),
                                            field(&Coupon::createdAt, "createdAt", looseEnum),
                                            field(&Coupon::updatedAt, "updatedAt", looseEnum),
                                            field(&Coupon::deletedAt, "deletedAt", looseEnum),
                                            field(&Coupon::discountId, "discountId", looseEnum),
                                            field(&Coupon::couponCode, "couponCode", looseEnum),
                                            field(&Coupon::timesQuantity, "timesQuantity", looseEnum),
                                            field(&Coupon::timesUsed, "timesUsed", looseEnum),
                                            field(&Coupon::name, "name", looseEnum),
                                            field(&Coupon::endAt, "endAt", looseEnum),
                                            field(&Coupon::startAt, "startAt", looseEnum),
                                            field(&Coupon::discountAction, "discountAction", looseEnum),
                                            field(&Coupon::discountValue, "discountValue", looseEnum),
                                            field(&Coupon::discountActionSetting, "discountActionSetting", looseEnum)};
};

POS_JSON_RECORD(Coupon)

// ---- Discount

Discount Discount::copyWith(const Patch& p) const {
    Discount c = *this;
    patch(c.id, p.id);
    patch(c.priority, p.priority);
    patch(c.name, p.name);
    patch(c.reason, p.reason);
    patch(c.description, p.description);
    patch(c.discountType, p.discountType);
    patch(c.applyDiscountCondition, p.applyDiscountCondition);
    patch(c.discountAction, p.discountAction);
    patch(c.discountActionSetting, p.discountActionSetting);
    patch(c.startAt, p.startAt);
    patch(c.endAt, p.endAt);
    return c;
}

template <>
struct codec::Fields<Discount> {
    static constexpr std::string_view name = "discount";
    static constexpr auto list = std::tuple{field(&Discount::id, "id", looseEnum),
                                            field(&Discount::priority, "priority", looseEnum),
                                            field(&Discount::name, "name", looseEnum),
                                            field(&Discount::reason, "reason", looseEnum),
                                            field(&Discount::description, "description", looseEnum),
                                            field(&Discount::discountType, "discountType", looseEnum),
                                            field(&Discount::applyDiscountCondition, "applyDiscountCondition", looseEnum),
                                            field(&Discount::discountAction, "discountAction", looseEnum),
                                            field(&Discount::discountActionSetting, "discountActionSetting", looseEnum),
                                            field(&Discount::startAt, "startAt", looseEnum),
                                            field(&Discount::endAt, "endAt", looseEnum)};
};

POS_JSON_RECORD(Discount)

// ---- getters

namespace {
bool insideWindow(const std::optional<DateTime>& startAt, const std::optional<DateTime>& endAt) {
    if (!startAt || !endAt) return false;
    const DateTime now = appClock().now();
    return startAt->isBefore(now) && endAt->isAfter(now);
}
}  // namespace

namespace CouponExtension {
bool validDate(const Coupon& c) { return insideWindow(c.startAt, c.endAt); }

QString stringValue(const Coupon& c) {
    if (c.discountAction == DiscountAction::fixed_percent) return decimalText(c.discountValue) + QLatin1Char('%');
    if (c.discountAction == DiscountAction::fixed_amount) return formatCurrency(c.discountValue);
    return decimalText(c.discountValue);
}
}  // namespace CouponExtension

namespace DiscountExt {
bool validDate(const Discount& d) { return insideWindow(d.startAt, d.endAt); }

QString stringValue(const Discount& d) {
    const double value = d.discountActionSetting ? d.discountActionSetting->discountValue.value_or(0) : 0;
    if (d.discountAction == DiscountAction::fixed_percent) return decimalText(value) + QLatin1Char('%');
    return formatCurrency(value);
}
}  // namespace DiscountExt

}  // namespace pos
