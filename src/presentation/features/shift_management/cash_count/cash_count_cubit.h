#pragma once
// The cash count by denominations of the shift-management area: a count of pieces per
// denomination, or one typed total instead, with the denomination being entered. A new holder
// for every opening of "/cash-count", so each count starts from zero.
//
// The typed total and the counts are alternatives: typing a total zeroes every count, entering
// a count clears the typed total.
#include "common/core/state_holder.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace pos {

// The order is the order of the counts and of the two-column grid on screen (bills left, coins
// right; `none` is the empty cell).
enum class DenominationType {
    oneDollar,
    penny,
    twoDollar,
    nickel,
    fiveDollar,
    dime,
    tenDollar,
    quarter,
    twentyDollar,
    none,
    hundredDollar
};
inline constexpr std::array<DenominationType, 11> kDenominationTypes = {
    DenominationType::oneDollar,    DenominationType::penny, DenominationType::twoDollar,    DenominationType::nickel,
    DenominationType::fiveDollar,   DenominationType::dime,  DenominationType::tenDollar,    DenominationType::quarter,
    DenominationType::twentyDollar, DenominationType::none,  DenominationType::hundredDollar};

namespace DenominationTypeExt {
double cents(DenominationType d);
// The fixed label of the grid ("$1 Bill(s)", "Pennies" …; empty for `none`).
QString label(DenominationType d);
QString key(DenominationType d);  // the member's name: "oneDollar"
}  // namespace DenominationTypeExt

struct DenominationCount {
    DenominationType denomination = DenominationType::none;
    qint64 count = 0;
    // Cents of the denomination × count.
    double total() const;
    bool operator==(const DenominationCount&) const = default;
};

struct CashCountState {
    std::vector<DenominationCount> counts;  // one per denomination, in their order
    std::optional<DenominationType> focusedDenomination;
    double total = 0;  // a typed total in cents, 0 when none

    static CashCountState initial();
    bool operator==(const CashCountState&) const = default;
};

namespace CashCountStateExtension {
// The typed total when there is one, else the sum of the counts (cents).
double cashTotal(const CashCountState& s);
}  // namespace CashCountStateExtension

// What the two text inputs of the cash count read: unreadable text counts 0.
namespace CashCountInput {
// The total input: on the desktop a money text of the shop currency (12.50 → 1250 cents, whole
// cents through the shared rounding), on a phone its digits as cents (1250 → 1250).
double totalCents(const QString& text, bool moneyText);
// The denomination input: a number of pieces.
double pieces(const QString& text);
}  // namespace CashCountInput

class CashCountCubit final : public Cubit<CashCountState> {
    Q_OBJECT
public:
    CashCountCubit();

    void focusDenomination(DenominationType d);
    void removeFocusedDenomination();
    // The focused denomination's count becomes the number as a whole number of pieces (none
    // below 0), and the typed total goes; nothing without a focus.
    void updateDenominationValue(double number);
    // Every count back to 0, the typed total = `cents`.
    void updateTotal(double cents);
};

}  // namespace pos
