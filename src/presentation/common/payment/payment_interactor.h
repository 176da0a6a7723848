#pragma once
// The one way payment code reaches the back end: the payment, order, discount, gift-card and
// customer calls the payment screens need, and the card terminal this device uses.
#include "common/network/base_response.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/order.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "data/remote/discount/discount_request.h"
#include "data/repositories/order/order_edit_request.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/payment/payment_request.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class PaymentRepository;
class OrderRepository;
class DiscountRepository;
class GiftCardRepository;
class CustomerRepository;
class AuthRepository;

class PaymentInteractor {
public:
    virtual ~PaymentInteractor() = default;
    virtual QCoro::Task<BaseResponse<Order>> getOrder(QString orderId) = 0;
    virtual std::optional<Shop> getShop() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) = 0;
    virtual QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString code) = 0;
    virtual QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> signTransaction(QString transactionId, SignTransactionRequest request) = 0;
    virtual QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString transactionId) = 0;
    virtual std::optional<QString> getSelectedPaymentTerminal() = 0;
    virtual void savePaymentTerminalDevice(const QString& terminalId) = 0;
    virtual void removePaymentTerminalDevice() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() = 0;
};

class PaymentInteractorImpl final : public PaymentInteractor {
public:
    struct Repositories {
        std::shared_ptr<PaymentRepository> payments;
        std::shared_ptr<AuthRepository> auth;
        std::shared_ptr<OrderRepository> orders;
        std::shared_ptr<DiscountRepository> discounts;
        std::shared_ptr<GiftCardRepository> giftCards;
        std::shared_ptr<CustomerRepository> customers;
    };
    explicit PaymentInteractorImpl(Repositories repositories);

    QCoro::Task<BaseResponse<Order>> getOrder(QString orderId) override;
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString shopId) override;
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override;
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest request) override;
    QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest request) override;
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest request) override;
    QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest request) override;
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId) override;
    QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString code) override;
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest request) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest request) override;
    QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest request) override;
    QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest request) override;
    QCoro::Task<BaseResponse<bool>> signTransaction(QString transactionId, SignTransactionRequest request) override;
    QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString transactionId) override;
    std::optional<QString> getSelectedPaymentTerminal() override;
    void savePaymentTerminalDevice(const QString& terminalId) override;
    void removePaymentTerminalDevice() override;
    QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() override;

private:
    Repositories r_;
};

}  // namespace pos
