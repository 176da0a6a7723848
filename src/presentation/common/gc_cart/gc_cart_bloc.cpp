#include "presentation/common/gc_cart/gc_cart_bloc.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/order_repository.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/cart/cart_requests.h"

namespace pos {

std::optional<Shop> GCCartInteractorImpl::getShop() { return data_->getShop(); }
QCoro::Task<BaseResponse<PlaceOrderRes>> GCCartInteractorImpl::placeOrder(PlaceOrderRequest request) {
    return orders_->placeOrder(std::move(request));
}
QCoro::Task<PlacementLookup> GCCartInteractorImpl::findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                                   std::vector<QString> known) {
    return findPlacedOrderIn(orders_, std::move(request), sentAt, std::move(known));
}

GCCartState GCCartState::copyWith(const Patch& p) const {
    GCCartState s = *this;
    if (p.items) s.items = *p.items;
    if (p.order) s.order = *p.order;
    if (p.status) s.status = *p.status;
    if (p.error) s.error = *p.error;
    if (p.placedAfterCheck) s.placedAfterCheck = *p.placedAfterCheck;
    return s;
}

GCCartState GCCartState::copyWithCustomer(std::optional<Customer> c) const {
    GCCartState s = *this;
    s.customer = std::move(c);
    return s;
}

namespace GCCartStateExt {
double total(const GCCartState& s) {
    double t = 0;
    for (const auto& g : s.items) t += g.price * double(g.quantity);
    return t;
}
qint64 itemQuantity(const GCCartState& s) {
    qint64 n = 0;
    for (const auto& g : s.items) n += g.quantity;
    return n;
}
bool validate(const GCCartState& s) { return !s.items.empty(); }
}  // namespace GCCartStateExt

bool GCCartBloc::sameGiftCard(const GiftCard& a, const GiftCard& b) {
    return a.id == b.id && a.copyWithoutQuantity() == b.copyWithoutQuantity();
}

PlaceOrderRequest GCCartBloc::placeOrderRequest(const GCCartState& s, const std::optional<Shop>& shop) {
    PlaceOrderRequest r;
    CartRequests::setCustomer(r, s.customer);
    r.isGuest = false;
    r.subTotal = GCCartStateExt::total(s);
    r.grandTotal = r.subTotal;
    r.itemCount = qint64(s.items.size());
    r.itemQuantity = GCCartStateExt::itemQuantity(s);
    r.taxAmount = 0;
    r.paymentMethod = QStringLiteral("pay_later");
    if (shop) r.shopId = shop->shopId;
    for (const auto& g : s.items) {
        OrderItemRequest item;
        item.productId = g.id.value_or(QString());
        item.productName = g.name.value_or(QString());
        item.qty = g.quantity;
        item.price = g.price;
        item.linkedProductGroups = std::nullopt;
        item.optionTypes = std::nullopt;
        r.orderItems.push_back(std::move(item));
    }
    r.pax = 1;
    r.orderItemType = OrderItemTypeEnum::gift_card;
    return r;
}

GCCartBloc::GCCartBloc(std::shared_ptr<GCCartInteractor> interactor)
    : Bloc<GCCartState>(GCCartState{}, QStringLiteral("GCCartBloc")), interactor_(std::move(interactor)) {
    using E = Emitter<GCCartState>;
    on<AddItemGCEvent>([this](AddItemGCEvent e, E emit) -> QCoro::Task<> {
        const auto& items = state().items;
        if (e.isEdit) {
            for (const auto& other : items) {
                if (other.uuid == e.giftCard.uuid || !sameGiftCard(other, e.giftCard)) continue;
                std::vector<GiftCard> without;
                for (const auto& g : items)
                    if (g.uuid != e.giftCard.uuid) without.push_back(g);
                add(ReduceItemGCCartEvent{other.copyWith({.quantity = other.quantity + e.giftCard.quantity}),
                                          std::move(without)});
                co_return;
            }
            add(ReduceItemGCCartEvent{e.giftCard, std::nullopt});
            co_return;
        }
        for (const auto& other : items) {
            if (!sameGiftCard(other, e.giftCard)) continue;
            add(ReduceItemGCCartEvent{other.copyWith({.quantity = e.giftCard.quantity + other.quantity}), std::nullopt});
            co_return;
        }
        std::vector<GiftCard> next = items;
        next.push_back(e.giftCard.copyWith({.uuid = newUuid()}));
        emit(state().copyWith({.items = std::move(next)}));
    });
    on<ReduceItemGCCartEvent>([this](ReduceItemGCCartEvent e, E emit) -> QCoro::Task<> {
        std::vector<GiftCard> items = e.items ? *e.items : state().items;
        for (auto& g : items)
            if (g.uuid == e.giftCard.uuid) g = e.giftCard;
        emit(state().copyWith({.items = std::move(items)}));
        co_return;
    });
    on<RemoveItemGCCartEvent>([this](RemoveItemGCCartEvent e, E emit) -> QCoro::Task<> {
        std::vector<GiftCard> items = state().items;
        std::erase_if(items, [&e](const GiftCard& g) { return g.uuid == e.giftCard.uuid; });
        emit(state().copyWith({.items = std::move(items)}));
        co_return;
    });
    on<UpdateCustomerGCEvent>([this](UpdateCustomerGCEvent e, E emit) -> QCoro::Task<> {
        const bool same = e.customer == state().customer;
        emit(state().copyWithCustomer(same ? std::nullopt : e.customer));
        co_return;
    });
    on<ClearGCCartEvent>([](ClearGCCartEvent, E emit) -> QCoro::Task<> {
        emit(GCCartState{});
        co_return;
    });
    // A second tap while the sale is being placed is dropped: one tap, one order.
    on<PlaceOrderGCEvent>([this](PlaceOrderGCEvent, E emit) { return onPlace(emit); }, EventPolicy::droppable());
}

namespace {
// The reply of a placement whose reply was lost, made of the order found on the back office.
PlaceOrderRes gcPlacedOrderFound(const QString& id) {
    PlaceOrderRes found;
    found.result = true;
    found.orderId = id;
    return found;
}
}  // namespace

void GCCartBloc::adoptPlaced(const PlaceOrderRequest& request, PlaceOrderRes placed, bool afterCheck,
                             Emitter<GCCartState>& emit) {
    unresolved_.reset();
    if (placed.orderId) placedIds_.push_back(*placed.orderId);
    const PlaceOrderRes order = placed.copyWith({.placedTotal = request.grandTotal});
    emit(state().copyWith({.order = order, .status = GCCartStatus::success, .placedAfterCheck = afterCheck}));
}

QCoro::Task<> GCCartBloc::onPlace(Emitter<GCCartState> emit) {
    if (!GCCartStateExt::validate(state())) co_return;
    emit(state().copyWith({.status = GCCartStatus::loading, .error = QString(), .placedAfterCheck = false}));
    // An earlier placement of this sale whose outcome is unknown is looked up before anything is
    // sent again: placing it blindly could sell the gift cards twice.
    if (unresolved_) {
        const UnresolvedPlacement earlier = *unresolved_;
        const auto [found, placedId] = co_await checkPlacement(earlier);
        if (emit.isDone()) co_return;
        if (found == PlacementFound::placed) {
            adoptPlaced(earlier.request, gcPlacedOrderFound(*placedId), true, emit);
            co_return;
        }
        if (found == PlacementFound::unknown) {
            emit(state().copyWith({.status = GCCartStatus::failure, .error = toString(CartErrorType::order_state_unknown)}));
            co_return;
        }
        unresolved_.reset();
    }
    const PlaceOrderRequest request = placeOrderRequest(state(), interactor_->getShop());
    const DateTime sentAt = appClock().now();
    auto [reply, failure] = co_await attempt(interactor_->placeOrder(request));
    if (emit.isDone()) co_return;
    if (!failure && (!reply->data || !reply->data->orderId || reply->data->orderId->isEmpty())) {
        // Placed, says the reply, without the new order's id: what became of it is unknown.
        failure = std::make_exception_ptr(json::ReadError("the placed gift-card order's reply has no order id"));
    }
    if (!failure) {
        adoptPlaced(request, *reply->data, false, emit);
        co_return;
    }
    logger(lcUi()).e(QStringLiteral("placing the gift-card order failed"), failure);
    if (!CartFailure::outcomeUnknown(failure)) {
        emit(state().copyWith({.status = GCCartStatus::failure, .error = QString()}));
        co_return;
    }
    // It may have been placed: the back office is asked before the cashier sees anything, and
    // until it has answered the sale is not placed again.
    const UnresolvedPlacement placement{request, sentAt};
    unresolved_ = placement;
    const auto [found, placedId] = co_await checkPlacement(placement);
    if (emit.isDone()) co_return;
    if (found == PlacementFound::placed) {
        adoptPlaced(request, gcPlacedOrderFound(*placedId), true, emit);
        co_return;
    }
    if (found == PlacementFound::unknown) {
        emit(state().copyWith({.status = GCCartStatus::failure, .error = toString(CartErrorType::order_state_unknown)}));
        co_return;
    }
    unresolved_.reset();
    emit(state().copyWith({.status = GCCartStatus::failure, .error = toString(CartErrorType::order_not_placed)}));
}

QCoro::Task<std::pair<GCCartBloc::PlacementFound, std::optional<QString>>> GCCartBloc::checkPlacement(
    UnresolvedPlacement placement) {
    const std::vector<QString> known = placedIds_;
    auto [found, failure] = co_await attempt(interactor_->findPlacedOrder(placement.request, placement.sentAt, known));
    if (failure) {
        logger(lcUi()).e(QStringLiteral("looking up a gift-card order whose placement is unknown failed"), failure);
        co_return std::pair{PlacementFound::unknown, std::optional<QString>()};
    }
    // An order that cannot be told apart from another sale's is not taken: the sale stays unknown.
    const std::optional<QString> placedId = found->placedId();
    const PlacementFound outcome = placedId            ? PlacementFound::placed
                                   : found->notPlaced() ? PlacementFound::notPlaced
                                                        : PlacementFound::unknown;
    logger(lcUi()).i(placedId    ? QStringLiteral("the gift-card order whose reply was lost was placed as %1").arg(*placedId)
                     : found->notPlaced() ? QStringLiteral("the gift-card order whose reply was lost was not placed")
                                 : QStringLiteral("the back office shows %1 orders like the lost gift-card sale")
                                       .arg(found->candidates.size()));
    co_return std::pair{outcome, placedId};
}

}  // namespace pos
