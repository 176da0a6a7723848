#include "presentation/features/pos_order/detail/pos_order_detail_state.h"

#include <algorithm>

namespace pos {

PosOrderDetailState PosOrderDetailState::copyWith(const Patch& p) const {
    PosOrderDetailState s = *this;
    if (p.order) s.order = *p.order;
    if (p.approvedById) s.approvedById = *p.approvedById;
    if (p.refundItems) s.refundItems = *p.refundItems;
    if (p.refundAmount) s.refundAmount = *p.refundAmount;
    if (p.refundType) s.refundType = *p.refundType;
    if (p.refundTypes) s.refundTypes = *p.refundTypes;
    if (p.refundTransactions) s.refundTransactions = *p.refundTransactions;
    if (p.isOnlyAcceptCash) s.isOnlyAcceptCash = *p.isOnlyAcceptCash;
    if (p.isRequestAcceptCash) s.isRequestAcceptCash = *p.isRequestAcceptCash;
    if (p.maxRefundAmount) s.maxRefundAmount = *p.maxRefundAmount;
    return s;
}

PosOrderDetailState PosOrderDetailState::fresh(PosOrderDetailStatus status, std::optional<PosOrder> order) {
    PosOrderDetailState s;
    s.status = status;
    s.order = std::move(order);
    return s;
}

namespace PosOrderDetailStateExt {

namespace {
bool byAmount(const PosOrderDetailState& s) { return s.refundType == RefundTypeEnum::amount; }
// Amounts are cents that may carry fractions from the back end; compare with half a cent.
constexpr double kEps = 0.005;
}  // namespace

double totalRefundAmount(const PosOrderDetailState& s) {
    if (byAmount(s)) return s.refundAmount;
    double sum = 0;
    for (const auto& i : s.refundItems)
        if (i.isSelect) sum += i.refundPrice.value_or(0);
    return sum;
}

double currentRefundAmount(const PosOrderDetailState& s) { return std::min(totalRefundAmount(s), s.maxRefundAmount); }

std::vector<TransactionToRefund> validTransactions(const PosOrderDetailState& s) {
    std::vector<TransactionToRefund> out;
    for (const auto& t : s.refundTransactions)
        if (t.amount > 0) out.push_back(t);
    return out;
}

bool isSingleTransaction(const PosOrderDetailState& s) { return validTransactions(s).size() == 1; }

bool canRefundAllCash(const PosOrderDetailState& s) {
    for (const auto& t : validTransactions(s))
        if (t.paymentMethod != PaymentMethodTypeEnum::cash) return true;
    return s.isOnlyAcceptCash;
}

bool hasRefundTip(const PosOrderDetailState& s) {
    if (byAmount(s)) return false;
    return std::any_of(s.refundItems.begin(), s.refundItems.end(), [](const ItemToRefund& i) {
        return i.isSelect && i.type == RefundItemEnum::tip && i.refundPrice.value_or(0) > 0;
    });
}

bool isRefundAll(const PosOrderDetailState& s) {
    if (byAmount(s)) return s.refundAmount == s.maxRefundAmount;
    return std::all_of(s.refundItems.begin(), s.refundItems.end(), [](const ItemToRefund& i) { return i.isSelect; });
}

bool isCashRefund(const PosOrderDetailState& s) { return s.isOnlyAcceptCash || s.isRequestAcceptCash; }

bool validateItem(const PosOrderDetailState& s) {
    if (byAmount(s)) return s.refundAmount > 0 && s.refundAmount <= s.maxRefundAmount;
    return std::any_of(s.refundItems.begin(), s.refundItems.end(), [](const ItemToRefund& i) { return i.isSelect; });
}

double totalRefundTransactionAmount(const PosOrderDetailState& s) {
    double sum = 0;
    for (const auto& t : s.refundTransactions) sum += t.amountToRefund;
    return sum;
}

bool validateTransactionAmount(const PosOrderDetailState& s) {
    return std::all_of(s.refundTransactions.begin(), s.refundTransactions.end(),
                       [](const TransactionToRefund& t) { return t.amountToRefund <= t.amount; });
}

bool exceedsRefundable(const PosOrderDetailState& s) {
    const double max = s.maxRefundAmount + kEps;
    if (totalRefundAmount(s) > max) return true;
    // A single payment takes the whole (capped) refund; the shares only count otherwise.
    if (isSingleTransaction(s) || isCashRefund(s)) return false;
    if (totalRefundTransactionAmount(s) > max) return true;
    return std::any_of(s.refundTransactions.begin(), s.refundTransactions.end(),
                       [max](const TransactionToRefund& t) { return t.amountToRefund > max; });
}

bool validateTransactions(const PosOrderDetailState& s) {
    if (exceedsRefundable(s)) return false;
    if (isSingleTransaction(s)) return true;
    if (isRefundAll(s) || isCashRefund(s)) return true;
    const bool tip = hasRefundTip(s);
    const double total = totalRefundAmount(s);
    for (const auto& t : s.refundTransactions) {
        const double cap = std::min(tip || byAmount(s) ? t.amount : t.amount - t.tip, total);
        if (t.amountToRefund > cap) return false;
        if (tip && t.amountToRefund < t.tip) return false;
    }
    if (!validateTransactionAmount(s)) return false;
    return std::abs(totalRefundTransactionAmount(s) - total) < kEps;
}

bool validateRefund(const PosOrderDetailState& s) {
    return s.order && !s.order->id.value_or(QString()).isEmpty() && validateTransactions(s);
}

std::optional<QString> refundRefusal(const PosOrderDetailState& s) {
    if (exceedsRefundable(s)) return QStringLiteral("refund_amount_invalid");
    if (!validateRefund(s)) return QStringLiteral("error");
    return std::nullopt;
}

}  // namespace PosOrderDetailStateExt

}  // namespace pos
