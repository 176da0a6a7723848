#include "presentation/common/order_edit/order_edit_interactor.h"

#include "data/repositories/auth_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"

namespace pos {

OrderEditInteractorImpl::OrderEditInteractorImpl(std::shared_ptr<ProductRepository> products,
                                                 std::shared_ptr<OrderRepository> orders, std::shared_ptr<AuthRepository> auth,
                                                 std::shared_ptr<DiscountRepository> discounts)
    : products_(std::move(products)), orders_(std::move(orders)), auth_(std::move(auth)), discounts_(std::move(discounts)) {}

QCoro::Task<BaseResponse<Order>> OrderEditInteractorImpl::getOrder(QString orderId) {
    return orders_->getOrderById(std::move(orderId));
}
std::optional<Shop> OrderEditInteractorImpl::getShop() { return auth_->getShop(); }
QCoro::Task<BaseResponse<std::vector<Product>>> OrderEditInteractorImpl::getProductsByIds(std::vector<QString> ids,
                                                                                          QString shopId) {
    return products_->getProductsByIds(std::move(ids), std::move(shopId));
}
QCoro::Task<BaseResponse<Product>> OrderEditInteractorImpl::getProductById(QString productId, QString shopId) {
    return products_->getProductById(std::move(productId), std::move(shopId));
}
QCoro::Task<BaseResponse<std::vector<Discount>>> OrderEditInteractorImpl::getDiscounts(std::vector<QString> ids, QString shopId) {
    return discounts_->getDiscounts(std::move(shopId), std::nullopt, std::move(ids));
}
QCoro::Task<BaseResponse<Coupon>> OrderEditInteractorImpl::getCoupon(QString code) {
    return discounts_->getCoupon(std::move(code));
}
QCoro::Task<BaseResponse<ApplyDiscountRes>> OrderEditInteractorImpl::applyDiscount(ApplyDiscountRequest r) {
    return orders_->applyDiscount(std::move(r));
}
QCoro::Task<BaseResponse<bool>> OrderEditInteractorImpl::voidOrder(VoidOrderRequest r) {
    return orders_->voidOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> OrderEditInteractorImpl::recallOrder(VoidOrderRequest r) {
    return orders_->recallOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> OrderEditInteractorImpl::checkUniqueTicket(CheckUniqueTicketRequest r) {
    return orders_->checkUniqueTicket(std::move(r));
}

}  // namespace pos
