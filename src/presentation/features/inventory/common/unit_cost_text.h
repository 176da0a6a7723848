#pragma once
// A unit cost as a line shows it beside its quantity and total: in the shop currency, with as
// many decimals as it needs (up to four) so that "quantity × unit cost = total" adds up on
// screen; 12.5 đ reads "12,5 đ", not "13 đ". A cost the currency's own decimals hold reads as
// every other amount.
//
// A line's cost follows its unit: one unit of a measure of ratio r costs the purchase unit's
// cost ÷ r (a litre at 15 đ is 0,015 đ a millilitre).
#include <QString>
#include <optional>

namespace pos::inventory {

QString unitCostText(double cost);

// The cost of one unit of a measure of `ratio` when the purchase unit costs `purchaseCost`
// (the purchase cost itself for a ratio that is not above 0), to 6 decimals.
double measureUnitCost(double purchaseCost, double ratio);
// A line's cost when its unit changes from a measure of `fromRatio` to one of `toRatio`: the
// same money for the same goods (a ratio that is not above 0 counts as 1).
double convertedUnitCost(double cost, double fromRatio, double toRatio);

// The text of a cost field: the number without symbol or grouping, with the currency's own
// decimal mark and as many decimals as it needs, at least the currency's own and up to six
// ("12,5" and "0,015" in dong, "12.50" and "0.015" in dollars); "" for none.
QString unitCostFieldText(std::optional<double> cost);
// What a person typed into a cost field: digits and the currency's decimal mark (the other mark
// is a grouping and is dropped), at most six decimals kept.
QString keepUnitCostFieldText(const QString& typed);
// The typed cost; none when no digit was typed.
std::optional<double> typedUnitCost(const QString& typed);

}  // namespace pos::inventory
