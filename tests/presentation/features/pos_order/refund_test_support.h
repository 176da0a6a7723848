#pragma once
// Refund entries, payments and replies shared by the refund tests.
#include "fake_pos_order_interactor.h"

#include <vector>

namespace pos::test {

inline ItemToRefund entry(const char* id, RefundItemEnum type, double price) {
    ItemToRefund i;
    i.id = QString::fromLatin1(id);
    i.name = QString::fromLatin1(id);
    i.type = type;
    i.refundPrice = price;
    return i;
}

inline TransactionToRefund payment(const char* id, double amount, PaymentMethodTypeEnum method = PaymentMethodTypeEnum::credit,
                                   double tip = 0) {
    TransactionToRefund t;
    t.id = QString::fromLatin1(id);
    t.amount = amount;
    t.paymentMethod = method;
    t.tip = tip;
    return t;
}

inline BaseResponse<ItemToToRefundRes> entries(std::vector<ItemToRefund> items, RefundTypeEnum type = RefundTypeEnum::item) {
    ItemToToRefundRes r;
    r.items = std::move(items);
    r.type = type;
    return okReply(r);
}

inline BaseResponse<TransactionRefundRes> payments(std::vector<TransactionToRefund> list, double remain, bool onlyCash = false) {
    TransactionRefundRes r;
    r.data = std::move(list);
    r.remainAmount = remain;
    r.isAcceptCash = onlyCash;
    return okReply(r);
}

inline BaseResponse<RefundRes> refunded(std::vector<QString> credit = {}) {
    RefundRes r;
    r.result = true;
    r.creditTransactions = std::move(credit);
    return okReply(r);
}

}  // namespace pos::test
