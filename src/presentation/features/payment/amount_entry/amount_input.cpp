#include "presentation/features/payment/amount_entry/amount_input.h"

#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/general_setting.h"
#include "data/repositories/payment/payment_request.h"

namespace pos::amount_input {

QString textOf(qint64 minor) { return formatInputCurrency(roundWithCurrency(PaymentAmounts::units(minor))); }

qint64 minorOf(const QString& text) { return PaymentAmounts::minorUnitsOfText(text); }

std::vector<qint64> quickCash() {
    std::vector<qint64> out;
    for (double units : CurrencyExt::suggestMoneys(shopContext().currency)) out.push_back(PaymentAmounts::minorUnits(units));
    return out;
}

QVariantList quickCashButtons(bool addMode) {
    QVariantList out;
    for (qint64 note : quickCash())
        out << QVariantMap{{QStringLiteral("label"), (addMode ? QStringLiteral("+") : QString()) + formatCurrency(double(note))}};
    return out;
}

qint64 afterQuickCash(qint64 current, qint64 note, bool first) { return first ? note : current + note; }

}  // namespace pos::amount_input
