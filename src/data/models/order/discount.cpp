#include "data/models/order/discount.h"

#include "common/core/clock.h"
#include "common/utils/money_format.h"
#include "generated/s.h"

#include <charconv>
#include <cmath>

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

QString decimalText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

namespace OrderDiscountTypeEnumExt {
QString toName(OrderDiscountTypeEnum value) {
    return value == OrderDiscountTypeEnum::coupon ? S::current().coupon() : S::current().discount();
}
}  // namespace OrderDiscountTypeEnumExt

// ---- DiscountActionSetting

DiscountActionSetting DiscountActionSetting::copyWith(const Patch& p) const {
    DiscountActionSetting c = *this;
    patch(c.discountValue, p.discountValue);
    patch(c.maximumDiscount, p.maximumDiscount);
    patch(c.minimumSpendRequired, p.minimumSpendRequired);
    return c;
}

DiscountActionSetting DiscountActionSetting::fromJson(const json::Json& j) {
    json::requireObject(j, "discount action setting");
    DiscountActionSetting r;
    readField(j, "discountValue", r.discountValue);
    readField(j, "maximumDiscount", r.maximumDiscount);
    readField(j, "minimumSpendRequired", r.minimumSpendRequired);
    return r;
}

json::OJson DiscountActionSetting::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "discountValue", discountValue);
    writeField(o, "maximumDiscount", maximumDiscount);
    writeField(o, "minimumSpendRequired", minimumSpendRequired);
    return o;
}

// ---- ApplyDiscountCondition

ApplyDiscountCondition ApplyDiscountCondition::copyWith(const Patch& p) const {
    ApplyDiscountCondition c = *this;
    patch(c.appliedProductIds, p.appliedProductIds);
    patch(c.appliedCategoryIds, p.appliedCategoryIds);
    return c;
}

ApplyDiscountCondition ApplyDiscountCondition::fromJson(const json::Json& j) {
    json::requireObject(j, "discount condition");
    ApplyDiscountCondition r;
    readField(j, "appliedProductIds", r.appliedProductIds);
    readField(j, "appliedCategoryIds", r.appliedCategoryIds);
    return r;
}

json::OJson ApplyDiscountCondition::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "appliedProductIds", appliedProductIds);
    writeField(o, "appliedCategoryIds", appliedCategoryIds);
    return o;
}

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

OrderItemDiscount OrderItemDiscount::fromJson(const json::Json& j) {
    json::requireObject(j, "order item discount");
    OrderItemDiscount r;
    readField(j, "id", r.id);
    readField(j, "discountType", r.discountType);
    readField(j, "applyDiscountCondition", r.applyDiscountCondition);
    readField(j, "discountAction", r.discountAction);
    readField(j, "discountActionSetting", r.discountActionSetting);
    return r;
}

json::OJson OrderItemDiscount::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "discountType", discountType);
    writeField(o, "applyDiscountCondition", applyDiscountCondition);
    writeField(o, "discountAction", discountAction);
    writeField(o, "discountActionSetting", discountActionSetting);
    return o;
}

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

Coupon Coupon::fromJson(const json::Json& j) {
    json::requireObject(j, "coupon");
    Coupon r;
    readField(j, "id", r.id);
    readField(j, "createdAt", r.createdAt);
    readField(j, "updatedAt", r.updatedAt);
    readField(j, "deletedAt", r.deletedAt);
    readField(j, "discountId", r.discountId);
    readField(j, "couponCode", r.couponCode);
    readField(j, "timesQuantity", r.timesQuantity);
    readField(j, "timesUsed", r.timesUsed);
    readField(j, "name", r.name);
    readField(j, "endAt", r.endAt);
    readField(j, "startAt", r.startAt);
    readField(j, "discountAction", r.discountAction);
    readField(j, "discountValue", r.discountValue);
    readField(j, "discountActionSetting", r.discountActionSetting);
    return r;
}

json::OJson Coupon::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "createdAt", createdAt);
    writeField(o, "updatedAt", updatedAt);
    writeField(o, "deletedAt", deletedAt);
    writeField(o, "discountId", discountId);
    writeField(o, "couponCode", couponCode);
    writeField(o, "timesQuantity", timesQuantity);
    writeField(o, "timesUsed", timesUsed);
    writeField(o, "name", name);
    writeField(o, "endAt", endAt);
    writeField(o, "startAt", startAt);
    writeField(o, "discountAction", discountAction);
    writeField(o, "discountValue", discountValue);
    writeField(o, "discountActionSetting", discountActionSetting);
    return o;
}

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

Discount Discount::fromJson(const json::Json& j) {
    json::requireObject(j, "discount");
    Discount r;
    readField(j, "id", r.id);
    readField(j, "priority", r.priority);
    readField(j, "name", r.name);
    readField(j, "reason", r.reason);
    readField(j, "description", r.description);
    readField(j, "discountType", r.discountType);
    readField(j, "applyDiscountCondition", r.applyDiscountCondition);
    readField(j, "discountAction", r.discountAction);
    readField(j, "discountActionSetting", r.discountActionSetting);
    readField(j, "startAt", r.startAt);
    readField(j, "endAt", r.endAt);
    return r;
}

json::OJson Discount::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "priority", priority);
    writeField(o, "name", name);
    writeField(o, "reason", reason);
    writeField(o, "description", description);
    writeField(o, "discountType", discountType);
    writeField(o, "applyDiscountCondition", applyDiscountCondition);
    writeField(o, "discountAction", discountAction);
    writeField(o, "discountActionSetting", discountActionSetting);
    writeField(o, "startAt", startAt);
    writeField(o, "endAt", endAt);
    return o;
}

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
