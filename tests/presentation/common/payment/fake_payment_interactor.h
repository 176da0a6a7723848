#pragma once
// A scripted payment back end: each call is recorded, then answered by the next scripted step
// (or a default), which may wait on a gate the test opens.
#include "../cart/fake_cart_interactor.h"
#include "presentation/common/payment/payment_interactor.h"

namespace pos::test {

class FakePaymentInteractor final : public PaymentInteractor {
public:
    std::optional<Shop> shop;
    std::optional<QString> terminal;
    std::vector<PaymentTerminalDevice> terminals;  // the shop's terminals the back office lists
    std::vector<QString> orderCalls;
    std::deque<Step<Order>> orderScript;
    std::optional<Order> order;  // the default answer of getOrder
    std::vector<std::vector<QString>> discountCalls;
    std::deque<Step<std::vector<Discount>>> discountScript;
    std::vector<HandleDiscountRequest> handleCalls;
    std::deque<Step<HandleDiscountRes>> handleScript;
    std::vector<PaymentRequest> payCalls;
    std::vector<PaymentRequest> giftCardPayCalls;
    std::deque<Step<PlaceOrderRes>> payScript;
    std::vector<SplitPaymentRequest> splitCalls;
    std::deque<Step<SplitPaymentRes>> splitScript;
    std::vector<CancelPaymentRequest> cancelCalls;
    std::deque<Step<bool>> cancelScript;
    std::vector<QString> signCalls;
    std::vector<UpdateExtraFeesRequest> feeCalls;
    std::vector<Customer> customers;  // found by their code

    QCoro::Task<BaseResponse<Order>> getOrder(QString id) override {
        BaseResponse<Order> fallback;
        fallback.data = order;
        fallback.isSuccess = true;
        return play(&orderScript, &orderCalls, std::move(id), fallback);
    }
    std::optional<Shop> getShop() override { return shop; }
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString) override {
        return play(&discountScript, &discountCalls, std::move(ids), ok(std::vector<Discount>{}));
    }
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString) override { co_return BaseResponse<Coupon>{}; }
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest) override { co_return BaseResponse<Discount>{}; }
    QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest) override { co_return BaseResponse<Discount>{}; }
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest r) override {
        return play(&handleScript, &handleCalls, std::move(r), BaseResponse<HandleDiscountRes>{});
    }
    QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest r) override {
        feeCalls.push_back(std::move(r));
        co_return ok(true);
    }
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString) override { co_return ok(true); }
    QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString) override { co_return BaseResponse<GiftCardCode>{}; }
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) override {
        BaseResponse<Customer> r;
        r.isSuccess = true;
        for (const Customer& c : customers)
            if (c.code == code) r.data = c;
        co_return r;
    }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override {
        return play(&payScript, &payCalls, std::move(r), ok(paidReply("txn-1")));
    }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest r) override {
        return play(&payScript, &giftCardPayCalls, std::move(r), ok(paidReply("txn-1")));
    }
    QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest r) override {
        SplitPaymentRes res;
        res.orderTransactionId = QStringLiteral("txn-%1").arg(splitCalls.size() + 1);
        return play(&splitScript, &splitCalls, std::move(r), ok(res));
    }
    QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest r) override {
        return play(&cancelScript, &cancelCalls, std::move(r), ok(true));
    }
    QCoro::Task<BaseResponse<bool>> signTransaction(QString id, SignTransactionRequest) override {
        signCalls.push_back(std::move(id));
        co_return ok(true);
    }
    // The authorisation check finds the transaction as `transactions` holds it (none: no answer).
    std::vector<QString> checkCalls;
    std::map<QString, OrderTransaction> transactions;
    QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString id) override {
        checkCalls.push_back(id);
        BaseResponse<OrderTransaction> r;
        if (const auto found = transactions.find(id); found != transactions.end()) r = ok(found->second);
        co_return r;
    }
    std::optional<QString> getSelectedPaymentTerminal() override { return terminal; }
    void savePaymentTerminalDevice(const QString& id) override { terminal = id; }
    void removePaymentTerminalDevice() override { terminal.reset(); }
    QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() override {
        co_return ok(std::vector<PaymentTerminalDevice>(terminals));
    }

    static PlaceOrderRes paidReply(const char* transaction) {
        PlaceOrderRes r;
        r.result = true;
        r.orderTransactionId = QString::fromLatin1(transaction);
        return r;
    }
};

inline PaymentMethodModel methodOf(PaymentMethodTypeEnum type, std::optional<PaymentProviderMethod> provider = {}) {
    PaymentMethodModel m;
    m.type = type;
    m.isActive = true;
    if (provider) {
        PaymentProvider p;
        p.method = toString(*provider);
        m.provider = p;
    }
    return m;
}

inline OrderTransaction paidTransaction(double amount, double tip, PaymentMethodTypeEnum method = PaymentMethodTypeEnum::cash) {
    OrderTransaction t;
    t.id = QStringLiteral("t-%1").arg(amount);
    t.status = OrderTransactionStatus::succeeded;
    t.transactionType = TransactionTypeEnum::payment;
    t.amount = amount;
    t.tip = tip;
    t.paymentMethod = method;
    return t;
}

inline Order orderOf(double grandTotal, std::vector<OrderTransaction> paid = {}) {
    Order o;
    o.id = QStringLiteral("order-1");
    o.grandTotal = grandTotal;
    o.subTotal = grandTotal;
    o.status = OrderStatusEnum::processing;
    o.orderTransactions = std::move(paid);
    return o;
}

inline GiftCardCode giftCard(const char* id, double applied, double remaining = 100000) {
    GiftCardCode c;
    c.id = QString::fromLatin1(id);
    c.appliedAmount = applied;
    c.remainingBalance = remaining;
    c.balance = remaining;
    return c;
}

}  // namespace pos::test
