#include "presentation/common/cart/cart_interactor.h"

#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"

#include <algorithm>
#include <stdexcept>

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

namespace {
// Clocks of the terminal and the back office may differ by this much: orders made this long
// before the placement left are still shown as possibly it.
constexpr qint64 kPlacedClockSlackSeconds = 300;

// Whether `order` may be what `request` placed: made at most the clock slack before it left, the
// same lines (product and quantity, in any order; the back office prices them itself) and the
// same ticket number and table when they were given.
bool mayBePlacementOf(const PosOrder& order, const PlaceOrderRequest& request, const DateTime& sentAt) {
    if (!order.createdAt || order.createdAt->epochMicros() < sentAt.addSecs(-kPlacedClockSlackSeconds).epochMicros())
        return false;
    if (request.tableName && order.tableName != request.tableName) return false;
    if (request.ticketNumber && order.ticketNumber != request.ticketNumber) return false;
    if (order.orderItems.size() != request.orderItems.size()) return false;
    std::vector<std::pair<QString, qint64>> sent, made;
    for (const auto& line : request.orderItems) sent.emplace_back(line.productId, line.qty);
    for (const auto& line : order.orderItems) made.emplace_back(line.productId.value_or(QString()), line.qty.value_or(0));
    std::sort(sent.begin(), sent.end());
    std::sort(made.begin(), made.end());
    return sent == made;
}

PlacedCandidate placedCandidateOf(const PosOrder& order, const DateTime& sentAt, bool heldElsewhere) {
    PlacedCandidate c;
    c.orderId = *order.id;
    c.number = order.incrementId;
    c.createdAt = order.createdAt;
    for (const auto& line : order.orderItems)
        c.lines << QStringLiteral("%1 × %2").arg(line.qty.value_or(0)).arg(line.productName.value_or(QString()));
    c.madeAfterSent = order.createdAt->epochMicros() >= sentAt.epochMicros();
    c.heldElsewhere = heldElsewhere;
    return c;
}
}  // namespace

QCoro::Task<PlacementLookup> findPlacedOrderIn(std::shared_ptr<OrderRepository> orders, PlaceOrderRequest request,
                                               DateTime sentAt, std::vector<QString> known) {
    PosOrderQuery query;
    query.orderStatus = QStringLiteral("all");
    query.shopId = request.shopId;
    query.pageIndex = 1;
    query.isGetOrderItem = true;
    query.isMyOrder = true;
    const auto page = co_await orders->getPosOrders(query);
    if (!page.isSuccess || !page.data) throw std::runtime_error("the order history could not be read");
    PlacementLookup lookup;
    for (const PosOrder& order : page.data->data.value_or(std::vector<PosOrder>{})) {
        if (!order.id || order.id->isEmpty() || !mayBePlacementOf(order, request, sentAt)) continue;
        const bool held = std::find(known.begin(), known.end(), *order.id) != known.end();
        lookup.candidates.push_back(placedCandidateOf(order, sentAt, held));
    }
    co_return lookup;
}

QCoro::Task<PlacementLookup> CartInteractorImpl::findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                                 std::vector<QString> known) {
    return findPlacedOrderIn(orders_, std::move(request), sentAt, std::move(known));
}

}  // namespace pos
