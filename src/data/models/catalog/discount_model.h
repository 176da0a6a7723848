#pragma once
// A discount attached to a catalogue product, size or linked product. Its price is the unit
// price that applies while the discount is in force (not an amount taken off). It lives with
// the catalogue because products carry it; the order records reuse it.
#include "common/core/codec.h"
#include "data/models/catalog/opening_hour.h"

#include <optional>
#include <vector>

namespace pos {

enum class DiscountAction { fixed_amount, fixed_percent, fixed_price };
POS_ENUM_TABLE(DiscountAction, kDiscountActionNames,
               {
                   {DiscountAction::fixed_amount, "fixed_amount"},
                   {DiscountAction::fixed_percent, "fixed_percent"},
                   {DiscountAction::fixed_price, "fixed_price"},
               });
std::optional<DiscountAction> discountActionFromString(const QString& text);
QString toString(DiscountAction value);
DiscountAction discountActionFromIndex(int index);  // out of range: fixed_amount
inline int toIndex(DiscountAction v) { return static_cast<int>(v); }

struct DiscountModel {
    std::optional<QString> id{};
    double price = 0;
    std::vector<OpeningHour> jsonOpeningHours{};     // empty: always in force
    std::optional<qint64> priority{};                // lower wins; absent ranks last
    std::optional<DiscountAction> discountAction{};  // an unknown text reads as absent

    struct Patch {
        std::optional<std::optional<QString>> id{};
        std::optional<double> price{};
        std::optional<std::vector<OpeningHour>> jsonOpeningHours{};
        std::optional<std::optional<qint64>> priority{};
        std::optional<std::optional<DiscountAction>> discountAction{};
    };
    DiscountModel copyWith(const Patch& p) const;

    static DiscountModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const DiscountModel&) const = default;
};

}  // namespace pos
