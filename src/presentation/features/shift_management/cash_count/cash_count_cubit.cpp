#include "presentation/features/shift_management/cash_count/cash_count_cubit.h"

#include "common/core/rounding.h"
#include "common/utils/money_format.h"

#include <algorithm>
#include <cmath>

namespace pos {

namespace {
// More pieces than any drawer holds: keeps a mistyped count a finite whole number.
constexpr double kMostPieces = 1e9;
}  // namespace

double DenominationTypeExt::cents(DenominationType d) {
    switch (d) {
    case DenominationType::oneDollar: return 100;
    case DenominationType::penny: return 1;
    case DenominationType::twoDollar: return 200;
    case DenominationType::nickel: return 5;
    case DenominationType::fiveDollar: return 500;
    case DenominationType::dime: return 10;
    case DenominationType::tenDollar: return 1000;
    case DenominationType::quarter: return 25;
    case DenominationType::twentyDollar: return 2000;
    case DenominationType::none: return 0;
    case DenominationType::hundredDollar: return 10000;
    }
    return 0;
}

QString DenominationTypeExt::label(DenominationType d) {
    switch (d) {
    case DenominationType::oneDollar: return QStringLiteral("$1 Bill(s)");
    case DenominationType::penny: return QStringLiteral("Pennies");
    case DenominationType::twoDollar: return QStringLiteral("$2 Bill(s)");
    case DenominationType::nickel: return QStringLiteral("Nickels");
    case DenominationType::fiveDollar: return QStringLiteral("$5 Bill(s)");
    case DenominationType::dime: return QStringLiteral("Dimes");
    case DenominationType::tenDollar: return QStringLiteral("$10 Bill(s)");
    case DenominationType::quarter: return QStringLiteral("Quarters");
    case DenominationType::twentyDollar: return QStringLiteral("$20 Bill(s)");
    case DenominationType::none: return {};
    case DenominationType::hundredDollar: return QStringLiteral("$100 Bill(s)");
    }
    return {};
}

QString DenominationTypeExt::key(DenominationType d) {
    switch (d) {
    case DenominationType::oneDollar: return QStringLiteral("oneDollar");
    case DenominationType::penny: return QStringLiteral("penny");
    case DenominationType::twoDollar: return QStringLiteral("twoDollar");
    case DenominationType::nickel: return QStringLiteral("nickel");
    case DenominationType::fiveDollar: return QStringLiteral("fiveDollar");
    case DenominationType::dime: return QStringLiteral("dime");
    case DenominationType::tenDollar: return QStringLiteral("tenDollar");
    case DenominationType::quarter: return QStringLiteral("quarter");
    case DenominationType::twentyDollar: return QStringLiteral("twentyDollar");
    case DenominationType::none: return QStringLiteral("none");
    case DenominationType::hundredDollar: return QStringLiteral("hundredDollar");
    }
    return {};
}

double DenominationCount::total() const { return DenominationTypeExt::cents(denomination) * static_cast<double>(count); }

CashCountState CashCountState::initial() {
    CashCountState s;
    s.counts.reserve(kDenominationTypes.size());
    for (DenominationType d : kDenominationTypes) s.counts.push_back({d, 0});
    return s;
}

double CashCountStateExtension::cashTotal(const CashCountState& s) {
    if (s.total != 0) return s.total;
    double sum = 0;
    for (const DenominationCount& c : s.counts) sum += c.total();
    return sum;
}

double CashCountInput::totalCents(const QString& text, bool moneyText) {
    bool ok = false;
    const double number = cleanTextInputCurrency(text).toDouble(&ok);
    if (!ok || !std::isfinite(number)) return 0;
    return moneyText ? static_cast<double>(toCents(number)) : std::trunc(number);
}

double CashCountInput::pieces(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

CashCountCubit::CashCountCubit() : Cubit(CashCountState::initial(), QStringLiteral("CashCountCubit")) {}

void CashCountCubit::focusDenomination(DenominationType d) {
    CashCountState next = state();
    next.focusedDenomination = d;
    emitState(std::move(next));
}

void CashCountCubit::removeFocusedDenomination() {
    CashCountState next = state();
    next.focusedDenomination.reset();
    emitState(std::move(next));
}

void CashCountCubit::updateDenominationValue(double number) {
    if (!state().focusedDenomination) return;
    const double whole = std::isfinite(number) ? std::trunc(std::clamp(number, 0.0, kMostPieces)) : 0;
    CashCountState next = state();
    for (DenominationCount& c : next.counts)
        if (c.denomination == *next.focusedDenomination) c.count = static_cast<qint64>(whole);
    next.total = 0;
    emitState(std::move(next));
}

void CashCountCubit::updateTotal(double cents) {
    CashCountState next = CashCountState::initial();
    next.focusedDenomination = state().focusedDenomination;
    next.total = std::isfinite(cents) ? cents : 0;
    emitState(std::move(next));
}

}  // namespace pos
