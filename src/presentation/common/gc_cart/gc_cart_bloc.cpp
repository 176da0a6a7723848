#include "presentation/common/gc_cart/gc_cart_bloc.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/order/order_repository.h"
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
    if (p.unconfirmed) s.unconfirmed = *p.unconfirmed;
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
    : Bloc<GCCartState>(GCCartState{}, QStringLiteral("GCCartBloc")),
      interactor_(std::move(interactor)),
      placements_([this](PlaceOrderRequest r) { return interactor_->placeOrder(std::move(r)); },
                  [this](PlaceOrderRequest r, DateTime sentAt, std::vector<QString> known) {
                      return interactor_->findPlacedOrder(std::move(r), sentAt, std::move(known));
                  },
                  QStringLiteral("gift-card order")) {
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
    on<ResolvePlacementGCEvent>([this](ResolvePlacementGCEvent e, E emit) { return onResolve(std::move(e), emit); },
                                EventPolicy::droppable());
}

void GCCartBloc::adoptPlaced(const PlaceOrderRequest& request, PlaceOrderRes placed, bool afterCheck,
                             Emitter<GCCartState>& emit) {
    const PlaceOrderRes order = placed.copyWith({.placedTotal = request.grandTotal});
    emit(state().copyWith({.order = order,
                           .status = GCCartStatus::success,
                           .placedAfterCheck = afterCheck,
                           .unconfirmed = std::vector<PlacedCandidate>{}}));
}

QCoro::Task<> GCCartBloc::onPlace(Emitter<GCCartState> emit) {
    if (!GCCartStateExt::validate(state())) co_return;
    emit(state().copyWith({.status = GCCartStatus::loading,
                           .error = QString(),
                           .placedAfterCheck = false,
                           .unconfirmed = std::vector<PlacedCandidate>{}}));
    // An earlier placement of this sale whose outcome is unknown is looked up before anything is
    // sent again: placing it blindly could sell the gift cards twice.
    const std::function<PlaceOrderRequest()> request = [this] { return placeOrderRequest(state(), interactor_->getShop()); };
    const std::function<bool()> gone = [&emit] { return emit.isDone(); };
    QCoro::Task<PlacementTry> placing = placements_.place(QString(), request, gone);
    const PlacementTry placed = co_await std::move(placing);
    if (placed.gone) co_return;
    switch (placed.outcome) {
    case MoveOutcome::done: adoptPlaced(placed.request, *placed.order, placed.afterCheck, emit); break;
    case MoveOutcome::refused: emit(state().copyWith({.status = GCCartStatus::failure, .error = QString()})); break;
    case MoveOutcome::notDone:
        emit(state().copyWith({.status = GCCartStatus::failure, .error = toString(CartErrorType::order_not_placed)}));
        break;
    case MoveOutcome::unknown:
        emit(state().copyWith({.status = GCCartStatus::failure,
                               .error = toString(placed.lookupFailed ? CartErrorType::order_state_unknown
                                                                     : CartErrorType::order_not_confirmed),
                               .unconfirmed = placed.candidates}));
        break;
    }
}

QCoro::Task<> GCCartBloc::onResolve(ResolvePlacementGCEvent e, Emitter<GCCartState> emit) {
    if (!placements_.unresolved(QString())) co_return;
    const std::vector<PlacedCandidate> shown = state().unconfirmed;
    if (e.orderId) {
        // The cashier recognises the order as this sale; an order another sale of this cart
        // holds is never it.
        const std::optional<PlaceOrderRequest> request = placements_.take(QString(), *e.orderId, shown);
        if (!request) {
            logger(lcUi()).w(QStringLiteral("GCCartBloc: the chosen order is not one the back office showed for the sale"));
            co_return;
        }
        logger(lcUi()).i(QStringLiteral("the cashier took order %1 as the gift-card sale whose reply was lost").arg(*e.orderId));
        adoptPlaced(*request, placedOrderFound(*e.orderId), true, emit);
        co_return;
    }
    // None of them is this sale: they are left out of its lookups, and it is placed once the
    // back office shows nothing else like it.
    placements_.otherSales(QString(), shown);
    logger(lcUi()).i(QStringLiteral("the cashier names %1 orders as other sales; the gift-card sale is looked up again")
                         .arg(shown.size()));
    QCoro::Task<> placing = onPlace(emit);
    co_await std::move(placing);
}

}  // namespace pos
