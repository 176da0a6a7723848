#include "presentation/common/payment/payment_interactor.h"

#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"

namespace pos {

PaymentInteractorImpl::PaymentInteractorImpl(Repositories repositories) : r_(std::move(repositories)) {}

QCoro::Task<BaseResponse<Order>> PaymentInteractorImpl::getOrder(QString id) { return r_.orders->getOrderById(std::move(id)); }
std::optional<Shop> PaymentInteractorImpl::getShop() { return r_.auth->getShop(); }
QCoro::Task<BaseResponse<std::vector<Discount>>> PaymentInteractorImpl::getDiscounts(std::vector<QString> ids, QString shopId) {
    return r_.discounts->getDiscounts(std::move(shopId), std::nullopt, std::move(ids));
}
QCoro::Task<BaseResponse<Coupon>> PaymentInteractorImpl::getCoupon(QString code) {
    return r_.discounts->getCoupon(std::move(code));
}
QCoro::Task<BaseResponse<Discount>> PaymentInteractorImpl::createDiscount(CreateDiscountRequest r) {
    return r_.discounts->createDiscount(std::move(r));
}
QCoro::Task<BaseResponse<Discount>> PaymentInteractorImpl::updateDiscount(UpdateDiscountRequest r) {
    return r_.discounts->updateDiscount(std::move(r));
}
QCoro::Task<BaseResponse<HandleDiscountRes>> PaymentInteractorImpl::handleDiscount(HandleDiscountRequest r) {
    return r_.orders->handleDiscount(std::move(r));
}
QCoro::Task<BaseResponse<bool>> PaymentInteractorImpl::updateExtraFees(UpdateExtraFeesRequest r) {
    return r_.orders->updateExtraFees(std::move(r));
}
QCoro::Task<BaseResponse<bool>> PaymentInteractorImpl::completeTimeBillable(QString id) {
    return r_.orders->completeTimeBillable(std::move(id));
}
QCoro::Task<BaseResponse<GiftCardCode>> PaymentInteractorImpl::getGiftCardCode(QString code) {
    return r_.giftCards->getGiftCardCode(std::move(code));
}
QCoro::Task<BaseResponse<Customer>> PaymentInteractorImpl::getCustomerByCode(QString code) {
    return r_.customers->getCustomerByCode(std::move(code));
}
QCoro::Task<BaseResponse<PlaceOrderRes>> PaymentInteractorImpl::paymentOrder(PaymentRequest r) {
    return r_.payments->paymentOrder(std::move(r));
}
QCoro::Task<BaseResponse<PlaceOrderRes>> PaymentInteractorImpl::paymentGiftCard(PaymentRequest r) {
    return r_.payments->paymentGiftCard(std::move(r));
}
QCoro::Task<BaseResponse<SplitPaymentRes>> PaymentInteractorImpl::splitPayment(SplitPaymentRequest r) {
    return r_.payments->splitPayment(std::move(r));
}
QCoro::Task<BaseResponse<bool>> PaymentInteractorImpl::cancelPayment(CancelPaymentRequest r) {
    return r_.payments->cancelPayment(std::move(r));
}
QCoro::Task<BaseResponse<bool>> PaymentInteractorImpl::signTransaction(QString id, SignTransactionRequest r) {
    return r_.payments->signTransaction(std::move(id), std::move(r));
}
QCoro::Task<BaseResponse<OrderTransaction>> PaymentInteractorImpl::checkFinixAuthorization(QString id) {
    return r_.payments->checkFinixAuthorization(std::move(id));
}
std::optional<QString> PaymentInteractorImpl::getSelectedPaymentTerminal() { return r_.payments->getSelectedPaymentTerminal(); }
void PaymentInteractorImpl::savePaymentTerminalDevice(const QString& id) { r_.payments->savePaymentTerminalDevice(id); }
void PaymentInteractorImpl::removePaymentTerminalDevice() { r_.payments->removePaymentTerminalDevice(); }
QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> PaymentInteractorImpl::paymentTerminals() {
    return r_.payments->paymentTerminals();
}

}  // namespace pos
