#pragma once
// The bodies and the one answer of the discount endpoints: manual discounts on a whole order
// (create, change) and on one cart item.
#include "common/core/json.h"

#include <QString>
#include <optional>

namespace pos {

// "fixed_percent" takes the typed percentage as it is; "fixed_amount" the typed amount in cents.
struct ManualDiscountValue {
    double value = 0;
    QString discountAction;
    static ManualDiscountValue percent(double typedPercent);
    static ManualDiscountValue amount(double typedUnits);
    // A value the back end may take: above 0, and at most 100 for a percentage.
    bool isValid() const;
};

struct CreateDiscountRequest {
    QString name;  // "Manual_Discount_" and the milliseconds since 1970 when it is made
    QString shopId;
    double value = 0;
    QString reason;
    QString discountAction;
    std::optional<QString> approvedById;

    static CreateDiscountRequest make(QString shopId, ManualDiscountValue value, QString reason,
                                      std::optional<QString> approvedById, qint64 nowMs);
    json::OJson toJson() const;
    bool operator==(const CreateDiscountRequest&) const = default;
};

struct UpdateDiscountRequest {
    std::optional<QString> id{};
    double value = 0;
    std::optional<QString> reason{};
    QString discountAction{};
    std::optional<QString> approvedById{};
    json::OJson toJson() const;
    bool operator==(const UpdateDiscountRequest&) const = default;
};

struct DiscountRequest {
    double value = 0;  // cents off one unit
    QString discountAction = QStringLiteral("fixed_amount");
    // From the item's current base price and the new unit price, both in cents.
    static DiscountRequest priceChange(double basePriceCents, double newPriceCents);
    json::OJson toJson() const;
    bool operator==(const DiscountRequest&) const = default;
};

struct CreateDiscountItemRequest {
    QString productId{};
    std::optional<QString> productSizeId{};
    std::optional<QString> applyDiscountedId{};
    QString shopId{};
    DiscountRequest discount{};
    std::optional<QString> approvedById{};
    json::OJson toJson() const;
    bool operator==(const CreateDiscountItemRequest&) const = default;
};

struct DiscountItemRes {
    std::optional<double> price;
    std::optional<QString> discountId;
    static DiscountItemRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const DiscountItemRes&) const = default;
};

}  // namespace pos
