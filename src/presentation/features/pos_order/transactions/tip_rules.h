#pragma once
// The tip adjustment of a card payment: where the tip sheet starts, what its suggestions carry
// and what its Confirm hands over. Suggestions are whole cents of the order total, rounded the
// one way the payment screen rounds its own.
#include "data/repositories/order/pos_order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::TipRules {

struct Suggestion {
    qint64 percent = 0;
    qint64 cents = 0;
};

std::vector<Suggestion> suggestions(double grandTotalCents, const std::vector<qint64>& percents);
// The field's text for an amount in cents ("9.00" in dollars, "9.000" in dong).
QString fieldText(double cents);
// The tip the sheet starts from, in currency units: the payment's own tip and that of the
// succeeded tip entry of the same payment.
double currentTip(const PosOrder& order, const OrderTransaction& payment);
// The tip Confirm hands over (currency units), or nothing when it is the tip the sheet opened
// with. A field that does not read as a number counts as 0.
std::optional<double> confirmedTip(const QString& fieldText, double currentTip);
// The payment's tip may be adjusted here: the shop takes cards, the payment and the order allow it.
bool mayAdjust(const PosOrder& order, const OrderTransaction& payment, bool shopTakesCards);

}  // namespace pos::TipRules
