#include "presentation/common/cart/cart_interactor.h"

#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order_repository.h"

namespace pos {

CartInteractorImpl::CartInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<DiscountRepository> discounts,
                                       std::shared_ptr<AppRepository> app, std::shared_ptr<DataManager> data)
    : orders_(std::move(orders)), discounts_(std::move(discounts)), app_(std::move(app)), data_(std::move(data)) {}

std::optional<Shop> CartInteractorImpl::getShop() { return data_->getShop(); }
QCoro::Task<BaseResponse<PlaceOrderRes>> CartInteractorImpl::placeOrder(PlaceOrderRequest r) {
    return orders_->placeOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> CartInteractorImpl::checkUniqueTicket(CheckUniqueTicketRequest r) {
    return orders_->checkUniqueTicket(std::move(r));
}
QCoro::Task<BaseResponse<ApplyDiscountRes>> CartInteractorImpl::applyDiscount(ApplyDiscountRequest r) {
    return orders_->applyDiscount(std::move(r));
}
QCoro::Task<BaseResponse<Coupon>> CartInteractorImpl::getCoupon(QString code) { return discounts_->getCoupon(std::move(code)); }
QCoro::Task<BaseResponse<DiscountItemRes>> CartInteractorImpl::createDiscountItem(CreateDiscountItemRequest r) {
    return discounts_->createDiscountItem(std::move(r));
}
QCoro::Task<BaseResponse<std::vector<ExtraFee>>> CartInteractorImpl::getExtraFees() { return app_->getExtraFees(); }

}  // namespace pos
