#include "presentation/features/pos_order/transactions/tip_rules.h"

#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "presentation/common/payment/payment_state.h"

namespace pos::TipRules {

std::vector<Suggestion> suggestions(double grandTotalCents, const std::vector<qint64>& percents) {
    const std::vector<qint64> amounts = suggestedTips(qint64(roundHalfAwayFromZero(grandTotalCents)), percents);
    std::vector<Suggestion> out;
    for (size_t i = 0; i < percents.size() && i < amounts.size(); ++i) out.push_back({percents[i], amounts[i]});
    return out;
}

QString fieldText(double cents) { return formatInputCurrency(roundWithCurrency(convertDollar(cents))); }

double currentTip(const PosOrder& order, const OrderTransaction& payment) {
    double cents = payment.tip.value_or(0);
    for (const OrderTransaction& t : order.orderTransactions) {
        if (t.transactionId == payment.transactionId && t.transactionType == TransactionTypeEnum::tip &&
            t.status == OrderTransactionStatus::succeeded) {
            cents += t.tip.value_or(0);
            break;
        }
    }
    return convertDollar(cents);
}

std::optional<double> confirmedTip(const QString& text, double current) {
    const double value = parseAmount(cleanTextInputCurrency(text));
    if (value == current) return std::nullopt;
    return value;
}

bool mayAdjust(const PosOrder& order, const OrderTransaction& payment, bool shopTakesCards) {
    return shopTakesCards && OrderTransactionExt::canAdjustTip(payment) && PosOrderExt::canAdjustTip(order);
}

}  // namespace pos::TipRules
