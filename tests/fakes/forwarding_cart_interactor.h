#pragma once
// The real cart calls, each passed on as it is; a test overrides the one it changes (the shop).
#include "presentation/common/cart/cart_interactor.h"

#include <memory>
#include <utility>

namespace pos::test {

class ForwardingCartInteractor : public CartInteractor {
public:
    explicit ForwardingCartInteractor(std::shared_ptr<CartInteractor> real) : real_(std::move(real)) {}
    std::optional<Shop> getShop() override { return real_->getShop(); }
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest r) override { return real_->placeOrder(std::move(r)); }
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest r) override {
        return real_->checkUniqueTicket(std::move(r));
    }
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest r) override {
        return real_->applyDiscount(std::move(r));
    }
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override { return real_->getCoupon(std::move(code)); }
    QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest r) override {
        return real_->createDiscountItem(std::move(r));
    }
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override { return real_->getExtraFees(); }
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest r, DateTime sentAt, std::vector<QString> known) override {
        return real_->findPlacedOrder(std::move(r), sentAt, std::move(known));
    }

private:
    std::shared_ptr<CartInteractor> real_;
};

}  // namespace pos::test
