#pragma once
// The back-end calls of the order edit, and the stored shop. Every operation only forwards.
#include "common/network/base_response.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/discount.h"
#include "data/models/order/order.h"
#include "data/repositories/order/order_edit_request.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class AuthRepository;
class DiscountRepository;
class OrderRepository;
class ProductRepository;

class OrderEditInteractor {
public:
    virtual ~OrderEditInteractor() = default;
    virtual QCoro::Task<BaseResponse<Order>> getOrder(QString orderId) = 0;
    virtual std::optional<Shop> getShop() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::vector<QString> ids, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) = 0;
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> voidOrder(VoidOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(VoidOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest request) = 0;
};

class OrderEditInteractorImpl final : public OrderEditInteractor {
public:
    OrderEditInteractorImpl(std::shared_ptr<ProductRepository> products, std::shared_ptr<OrderRepository> orders,
                            std::shared_ptr<AuthRepository> auth, std::shared_ptr<DiscountRepository> discounts);
    QCoro::Task<BaseResponse<Order>> getOrder(QString orderId) override;
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::vector<QString> ids, QString shopId) override;
    QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) override;
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString shopId) override;
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override;
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest request) override;
    QCoro::Task<BaseResponse<bool>> voidOrder(VoidOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> recallOrder(VoidOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest request) override;

private:
    std::shared_ptr<ProductRepository> products_;
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<AuthRepository> auth_;
    std::shared_ptr<DiscountRepository> discounts_;
};

}  // namespace pos
