#include "presentation/features/pos_order/fake_pos_order_interactor.h"

namespace pos::test {

FakePosOrderInteractor::FakePosOrderInteractor() = default;
FakePosOrderInteractor::~FakePosOrderInteractor() = default;

QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> FakePosOrderInteractor::getPosOrders(PosOrderPageQuery q) {
    pageQueries.push_back(q);
    return pages.play();
}

QCoro::Task<BaseResponse<PosOrder>> FakePosOrderInteractor::getPosOrderDetail(QString id) {
    detailIds.push_back(id);
    return details.play();
}

QCoro::Task<BaseResponse<ConfirmOrderRes>> FakePosOrderInteractor::confirmOrder(std::optional<QString>, QString id) {
    confirmIds.push_back(id);
    return confirms.play();
}

QCoro::Task<BaseResponse<bool>> FakePosOrderInteractor::rejectOrder(std::optional<QString>, QString id) {
    rejectIds.push_back(id);
    return rejects.play();
}

QCoro::Task<BaseResponse<bool>> FakePosOrderInteractor::cancelOrder(CancelOrderRequest r) {
    cancelRequests.push_back(r);
    return cancels.play();
}

QCoro::Task<BaseResponse<bool>> FakePosOrderInteractor::adjustTip(AdjustTipRequest r) {
    tipRequests.push_back(r);
    return tips.play();
}

QCoro::Task<BaseResponse<RecallPaymentRes>> FakePosOrderInteractor::recallPayment(RecallPaymentRequest r) {
    recallRequests.push_back(r);
    return recalls.play();
}

QCoro::Task<BaseResponse<TransactionRefundRes>> FakePosOrderInteractor::getTransactionToRefund(QString) {
    return refundTransactions.play();
}

QCoro::Task<BaseResponse<ItemToToRefundRes>> FakePosOrderInteractor::getItemToRefund(QString) { return refundEntries.play(); }

QCoro::Task<BaseResponse<ItemToToRefundRes>> FakePosOrderInteractor::getItemGCToRefund(QString) { return giftCardEntries.play(); }

QCoro::Task<BaseResponse<RefundRes>> FakePosOrderInteractor::refundOrder(RefundOrderRequest r) {
    wholeRefunds.push_back(r);
    return wholeRefundReplies.play();
}

QCoro::Task<BaseResponse<RefundRes>> FakePosOrderInteractor::refundOrderItem(RefundItemsRequest r) {
    itemRefunds.push_back(r);
    return itemRefundReplies.play();
}

QCoro::Task<BaseResponse<RefundRes>> FakePosOrderInteractor::refundItemByCash(RefundItemsRequest r) {
    cashRefunds.push_back(r);
    return cashRefundReplies.play();
}

QCoro::Task<BaseResponse<CorvaskDeductRes>> FakePosOrderInteractor::deduct(DeductRequest r) {
    deducts.push_back(r);
    return deductReplies.play();
}

QCoro::Task<BaseResponse<CorvaskDeductRes>> FakePosOrderInteractor::corvaskMess(CorvaskMessRequest r) {
    messages.push_back(r);
    co_return BaseResponse<CorvaskDeductRes>{};
}

QCoro::Task<BaseResponse<PlaceOrderRes>> FakePosOrderInteractor::paymentOrder(PaymentRequest r) {
    payments.push_back(r);
    return paymentReplies.play();
}

QCoro::Task<BaseResponse<json::Json>> FakePosOrderInteractor::transferOrder(TransferOrderRequest r) {
    transferRequests.push_back(r);
    return transfers.play();
}

QCoro::Task<BaseListResponse<ShiftEmployee>> FakePosOrderInteractor::getShiftEmployees() { return employees.play(); }

FakeQuickPayments::FakeQuickPayments() = default;
FakeQuickPayments::~FakeQuickPayments() = default;

QCoro::Task<BaseResponse<Order>> FakeQuickPayments::getOrder(QString) { return orders.play(); }

QCoro::Task<BaseResponse<PlaceOrderRes>> FakeQuickPayments::paymentOrder(PaymentRequest r) {
    payments.push_back(r);
    return paymentReplies.play();
}

std::optional<Shop> FakeQuickPayments::getShop() { return std::nullopt; }

QCoro::Task<BaseResponse<std::vector<Discount>>> FakeQuickPayments::getDiscounts(std::vector<QString>, QString) {
    return unused<std::vector<Discount>>();
}

QCoro::Task<BaseResponse<Coupon>> FakeQuickPayments::getCoupon(QString) { return unused<Coupon>(); }

QCoro::Task<BaseResponse<Discount>> FakeQuickPayments::createDiscount(CreateDiscountRequest) { return unused<Discount>(); }

QCoro::Task<BaseResponse<Discount>> FakeQuickPayments::updateDiscount(UpdateDiscountRequest) { return unused<Discount>(); }

QCoro::Task<BaseResponse<HandleDiscountRes>> FakeQuickPayments::handleDiscount(HandleDiscountRequest) {
    return unused<HandleDiscountRes>();
}

QCoro::Task<BaseResponse<bool>> FakeQuickPayments::updateExtraFees(UpdateExtraFeesRequest) { return unused<bool>(); }

QCoro::Task<BaseResponse<bool>> FakeQuickPayments::completeTimeBillable(QString) { return unused<bool>(); }

QCoro::Task<BaseResponse<GiftCardCode>> FakeQuickPayments::getGiftCardCode(QString) { return unused<GiftCardCode>(); }

QCoro::Task<BaseResponse<Customer>> FakeQuickPayments::getCustomerByCode(QString) { return unused<Customer>(); }

QCoro::Task<BaseResponse<PlaceOrderRes>> FakeQuickPayments::paymentGiftCard(PaymentRequest) { return unused<PlaceOrderRes>(); }

QCoro::Task<BaseResponse<SplitPaymentRes>> FakeQuickPayments::splitPayment(SplitPaymentRequest) {
    return unused<SplitPaymentRes>();
}

QCoro::Task<BaseResponse<bool>> FakeQuickPayments::cancelPayment(CancelPaymentRequest) { return unused<bool>(); }

QCoro::Task<BaseResponse<bool>> FakeQuickPayments::signTransaction(QString, SignTransactionRequest) { return unused<bool>(); }

QCoro::Task<BaseResponse<OrderTransaction>> FakeQuickPayments::checkFinixAuthorization(QString) {
    return unused<OrderTransaction>();
}

std::optional<QString> FakeQuickPayments::getSelectedPaymentTerminal() { return std::nullopt; }

void FakeQuickPayments::savePaymentTerminalDevice(const QString&) {}

void FakeQuickPayments::removePaymentTerminalDevice() {}

QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> FakeQuickPayments::paymentTerminals() {
    return unused<std::vector<PaymentTerminalDevice>>();
}

}  // namespace pos::test
