#include "presentation/features/pos_order/transactions/transaction_type_name.h"

#include "generated/s.h"

namespace pos::OrderTransactionExt {

QString toTypeName(const OrderTransaction& t) {
    if (!t.status) return {};
    const bool tip = t.transactionType == TransactionTypeEnum::tip;
    switch (*t.status) {
    case OrderTransactionStatus::succeeded: return tip ? S::current().adjust() : S::current().payment();
    case OrderTransactionStatus::adjusted: return S::current().adjust();
    case OrderTransactionStatus::refunded: return S::current().refund();
    case OrderTransactionStatus::recalled: return tip ? S::current().tipRecalled() : S::current().recalled();
    default: return {};
    }
}

}  // namespace pos::OrderTransactionExt

namespace pos {
Tone transactionLabelTone(OrderTransactionExt::TransactionLabelKind kind) {
    using OrderTransactionExt::TransactionLabelKind;
    switch (kind) {
    case TransactionLabelKind::plain: break;
    case TransactionLabelKind::marked: return Tone::Caution;
    case TransactionLabelKind::givenBack: return Tone::Warning;
    }
    return Tone::Neutral;
}
}  // namespace pos
