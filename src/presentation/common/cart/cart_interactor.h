#pragma once
// The back-end calls of the cart, and the stored shop.
#include "common/core/date_time.h"
#include "common/network/base_response.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/remote/discount/discount_request.h"
#include "data/repositories/order/order_edit_request.h"
#include "data/repositories/order/place_order_request.h"
#include "presentation/common/cart/placement_lookup.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class OrderRepository;
class DiscountRepository;
class AppRepository;
class DataManager;

class CartInteractor {
public:
    virtual ~CartInteractor() = default;
    virtual std::optional<Shop> getShop() = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest request) = 0;
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) = 0;
    virtual QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest request) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() = 0;
    // After a placement whose outcome is unknown: the signed-in employee's newest orders that
    // may be what the back office made of `request` (sent at `sentAt`); those of `known` (orders
    // this terminal's carts placed already) are marked as held elsewhere. A failed lookup raises.
    virtual QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                         std::vector<QString> known) = 0;
};

// The lookup of findPlacedOrder on the order history (every cart that places orders uses it); a
// failed read raises.
QCoro::Task<PlacementLookup> findPlacedOrderIn(std::shared_ptr<OrderRepository> orders, PlaceOrderRequest request,
                                               DateTime sentAt, std::vector<QString> known);

class CartInteractorImpl final : public CartInteractor {
public:
    CartInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<DiscountRepository> discounts,
                       std::shared_ptr<AppRepository> app, std::shared_ptr<DataManager> data);
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest request) override;
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest request) override;
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override;
    QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest request) override;
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override;
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                 std::vector<QString> known) override;

private:
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<DiscountRepository> discounts_;
    std::shared_ptr<AppRepository> app_;
    std::shared_ptr<DataManager> data_;
};

}  // namespace pos
