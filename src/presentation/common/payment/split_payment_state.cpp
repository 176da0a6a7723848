#include "presentation/common/payment/split_payment_state.h"

#include "presentation/common/payment/payment_state.h"

#include <cmath>

namespace pos {

SplitPaymentState SplitPaymentState::copyWith(const Patch& p) const {
    SplitPaymentState s = *this;
    if (p.orderPaymentStatus) s.orderPaymentStatus = *p.orderPaymentStatus;
    if (p.paymentStep) s.paymentStep = *p.paymentStep;
    if (p.splitPaying) s.splitPaying = p.splitPaying;
    if (p.splitPayments) s.splitPayments = *p.splitPayments;
    return s;
}

SplitPaymentState SplitPaymentState::copyWithoutSplitPaying() const {
    SplitPaymentState s = *this;
    s.paymentStep = SplitPaymentStep::initial;
    s.splitPaying.reset();
    s.payingShareId.reset();
    return s;
}

namespace SplitPaymentStateExt {

double unpaidAmount(const SplitPaymentState& s) {
    double paid = 0;
    for (const auto& share : s.splitPayments)
        if (share.isPaid) paid += share.amount;
    const double rest = (s.order ? s.order->grandTotal : 0.0) - paid;
    return rest > 0 ? rest : 0.0;
}

double unassignedAmount(const SplitPaymentState& s) {
    double held = 0;
    for (const auto& share : s.splitPayments)
        if (!share.isPaid) held += share.amount;
    const double rest = unpaidAmount(s) - held;
    return rest > 0 ? rest : 0.0;
}

const SplitPayment* find(const SplitPaymentState& s, const QString& id) {
    for (const auto& share : s.splitPayments)
        if (share.id == id) return &share;
    return nullptr;
}

bool isPaying(const SplitPaymentState& s, const QString& id) {
    if (s.payingShareId == id) return true;
    return s.splitPaying && s.splitPaying->id == id && s.paymentStep != SplitPaymentStep::initial;
}

bool validateCashAdvance(const SplitPaymentState& s, const QString& id) {
    const SplitPayment* share = find(s, id);
    if (!share) return false;
    return qint64(std::llround(share->cashAdvance)) >= coveringCashCents(share->amount);
}

}  // namespace SplitPaymentStateExt

}  // namespace pos
