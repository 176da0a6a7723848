#pragma once
// A scripted order-history back end: every call is recorded, then answered by the next scripted
// step of its operation (or a default), which may wait on a gate the test opens, so replies can
// be made to arrive in any order.
#include "common/network/http_client.h"
#include "data/remote/reply_failure.h"
#include "support/scripted_failures.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/features/pos_order/detail/order_history_printer.h"
#include "presentation/features/pos_order/pos_order_interactor.h"

#include <QCoroTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pos::test {

template <class T>
struct Scripted {
    std::function<T()> answer;
    std::shared_ptr<bool> gate{};  // answered once *gate is true
};

template <class T>
BaseResponse<T> okReply(T value) {
    BaseResponse<T> r;
    r.data = std::move(value);
    r.isSuccess = true;
    return r;
}

template <class T>
struct Operation {
    std::deque<Scripted<T>> script;
    T fallback{};
    int calls = 0;

    // The next reply waits until the returned gate is opened.
    std::shared_ptr<bool> hold(std::function<T()> answer) {
        auto gate = std::make_shared<bool>(false);
        script.push_back({std::move(answer), gate});
        return gate;
    }
    void then(std::function<T()> answer) { script.push_back({std::move(answer), nullptr}); }
    void reply(T value) {
        then([value] { return value; });
    }

    QCoro::Task<T> play() {
        ++calls;
        if (script.empty()) co_return std::as_const(fallback);
        Scripted<T> step = script.front();
        script.pop_front();
        while (step.gate && !*step.gate) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        co_return step.answer();
    }
};

[[noreturn]] inline void refuseWithBody(const QByteArray& raw, std::optional<json::Json> body) {
    net::HttpResponse response;
    response.statusCode = 400;
    response.body = std::move(body);
    response.rawBody = raw;
    throw net::HttpClientFailure(net::FailureKind::badResponse, QStringLiteral("bad request"), std::move(response));
}

class FakePosOrderInteractor final : public PosOrderInteractor {
public:
    std::vector<PosOrderPageQuery> pageQueries;
    Operation<BaseResponse<PaginationResponse<PosOrder>>> pages;
    std::vector<QString> detailIds;
    Operation<BaseResponse<PosOrder>> details;
    std::vector<QString> confirmIds;
    Operation<BaseResponse<ConfirmOrderRes>> confirms;
    std::vector<QString> rejectIds;
    Operation<BaseResponse<bool>> rejects;
    std::vector<CancelOrderRequest> cancelRequests;
    Operation<BaseResponse<bool>> cancels;
    std::vector<AdjustTipRequest> tipRequests;
    Operation<BaseResponse<bool>> tips;
    std::vector<RecallPaymentRequest> recallRequests;
    Operation<BaseResponse<RecallPaymentRes>> recalls;
    Operation<BaseResponse<TransactionRefundRes>> refundTransactions;
    Operation<BaseResponse<ItemToToRefundRes>> refundEntries;
    Operation<BaseResponse<ItemToToRefundRes>> giftCardEntries;
    std::vector<RefundOrderRequest> wholeRefunds;
    Operation<BaseResponse<RefundRes>> wholeRefundReplies;
    std::vector<RefundItemsRequest> itemRefunds;
    Operation<BaseResponse<RefundRes>> itemRefundReplies;
    std::vector<RefundItemsRequest> cashRefunds;
    Operation<BaseResponse<RefundRes>> cashRefundReplies;
    std::vector<DeductRequest> deducts;
    Operation<BaseResponse<CorvaskDeductRes>> deductReplies;
    std::vector<CorvaskMessRequest> messages;
    std::vector<PaymentRequest> payments;
    Operation<BaseResponse<PlaceOrderRes>> paymentReplies;
    std::vector<TransferOrderRequest> transferRequests;
    Operation<BaseResponse<json::Json>> transfers;
    Operation<BaseListResponse<ShiftEmployee>> employees;

    QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderPageQuery q) override {
        pageQueries.push_back(q);
        return pages.play();
    }
    QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString id) override {
        detailIds.push_back(id);
        return details.play();
    }
    QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString>, QString id) override {
        confirmIds.push_back(id);
        return confirms.play();
    }
    QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString>, QString id) override {
        rejectIds.push_back(id);
        return rejects.play();
    }
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest r) override {
        cancelRequests.push_back(r);
        return cancels.play();
    }
    QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest r) override {
        tipRequests.push_back(r);
        return tips.play();
    }
    QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest r) override {
        recallRequests.push_back(r);
        return recalls.play();
    }
    QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString) override {
        return refundTransactions.play();
    }
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString) override { return refundEntries.play(); }
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString) override { return giftCardEntries.play(); }
    QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest r) override {
        wholeRefunds.push_back(r);
        return wholeRefundReplies.play();
    }
    QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest r) override {
        itemRefunds.push_back(r);
        return itemRefundReplies.play();
    }
    QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest r) override {
        cashRefunds.push_back(r);
        return cashRefundReplies.play();
    }
    QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest r) override {
        deducts.push_back(r);
        return deductReplies.play();
    }
    QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest r) override {
        messages.push_back(r);
        co_return BaseResponse<CorvaskDeductRes>{};
    }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override {
        payments.push_back(r);
        return paymentReplies.play();
    }
    QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest r) override {
        transferRequests.push_back(r);
        return transfers.play();
    }
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override { return employees.play(); }
};

// The payment side of the quick cash payment: the full order and the payment call.
class FakeQuickPayments final : public PaymentInteractor {
public:
    Operation<BaseResponse<Order>> orders;
    std::vector<PaymentRequest> payments;
    Operation<BaseResponse<PlaceOrderRes>> paymentReplies;

    QCoro::Task<BaseResponse<Order>> getOrder(QString) override { return orders.play(); }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override {
        payments.push_back(r);
        return paymentReplies.play();
    }
    std::optional<Shop> getShop() override { return std::nullopt; }
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString>, QString) override { return unused<std::vector<Discount>>(); }
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString) override { return unused<Coupon>(); }
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest) override { return unused<Discount>(); }
    QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest) override { return unused<Discount>(); }
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest) override { return unused<HandleDiscountRes>(); }
    QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest) override { return unused<bool>(); }
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString) override { return unused<bool>(); }
    QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString) override { return unused<GiftCardCode>(); }
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString) override { return unused<Customer>(); }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest) override { return unused<PlaceOrderRes>(); }
    QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest) override { return unused<SplitPaymentRes>(); }
    QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest) override { return unused<bool>(); }
    QCoro::Task<BaseResponse<bool>> signTransaction(QString, SignTransactionRequest) override { return unused<bool>(); }
    QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString) override { return unused<OrderTransaction>(); }
    std::optional<QString> getSelectedPaymentTerminal() override { return std::nullopt; }
    void savePaymentTerminalDevice(const QString&) override {}
    void removePaymentTerminalDevice() override {}
    QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() override {
        return unused<std::vector<PaymentTerminalDevice>>();
    }

private:
    template <class T>
    static QCoro::Task<BaseResponse<T>> unused() {
        throw std::logic_error("not used by the order history");
        co_return BaseResponse<T>{};
    }
};

// Records the print jobs the order detail hands over.
class RecordingPrinter final : public OrderHistoryPrinter {
public:
    std::vector<std::vector<QString>> transactionLists;
    void printTransactionList(const std::vector<QString>& ids) override { transactionLists.push_back(ids); }
};

}  // namespace pos::test
