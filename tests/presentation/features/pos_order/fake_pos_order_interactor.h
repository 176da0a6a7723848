#pragma once
// A scripted order-history back end: every call is recorded, then answered by the next scripted
// step of its operation (or a default), which may wait on a gate the test opens, so replies can
// be made to arrive in any order.
#include "common/network/http_client.h"
#include "data/remote/reply_failure.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/features/pos_order/detail/order_history_printer.h"
#include "presentation/features/pos_order/pos_order_interactor.h"
#include "support/scripted_failures.h"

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

// The fakes' members are defined in fake_pos_order_interactor.cpp, so that their scripted
// operations are compiled once and not in every test batch that uses them.
class FakePosOrderInteractor final : public PosOrderInteractor {
public:
    FakePosOrderInteractor();
    ~FakePosOrderInteractor() override;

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

    QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderPageQuery q) override;
    QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString id) override;
    QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString>, QString id) override;
    QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString>, QString id) override;
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest r) override;
    QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest r) override;
    QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest r) override;
    QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest r) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest r) override;
    QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest r) override;
    QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest r) override;
    QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest r) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override;
    QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest r) override;
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override;
};

// The payment side of the quick cash payment: the full order and the payment call.
class FakeQuickPayments final : public PaymentInteractor {
public:
    FakeQuickPayments();
    ~FakeQuickPayments() override;

    Operation<BaseResponse<Order>> orders;
    std::vector<PaymentRequest> payments;
    Operation<BaseResponse<PlaceOrderRes>> paymentReplies;

    QCoro::Task<BaseResponse<Order>> getOrder(QString) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override;
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString>, QString) override;
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString) override;
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest) override;
    QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest) override;
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest) override;
    QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest) override;
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString) override;
    QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString) override;
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest) override;
    QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest) override;
    QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest) override;
    QCoro::Task<BaseResponse<bool>> signTransaction(QString, SignTransactionRequest) override;
    QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString) override;
    std::optional<QString> getSelectedPaymentTerminal() override;
    void savePaymentTerminalDevice(const QString&) override;
    void removePaymentTerminalDevice() override;
    QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() override;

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
