#include "presentation/common/gc_cart/gc_cart_bloc.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/order_repository.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/cart/cart_requests.h"

namespace pos {

std::optional<Shop> GCCartInteractorImpl::getShop() { return data_->getShop(); }
QCoro::Task<BaseResponse<PlaceOrderRes>> GCCartInteractorImpl::placeOrder(PlaceOrderRequest request) {
    return orders_->placeOrder(std::move(request));
}

GCCartState GCCartState::copyWith(const Patch& p) const {
    GCCartState s = *this;
    if (p.items) s.items = *p.items;
    if (p.order) s.order = *p.order;
    if (p.status) s.status = *p.status;
    if (p.error) s.error = *p.error;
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
                add(ReduceItemGCCartEvent{other.copyWith({.quantity = other.quantity + e.giftCard.quantity}), std::move(without)});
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

QCoro::Task<> GCCartBloc::onPlace(Emitter<GCCartState> emit) {
    if (!GCCartStateExt::validate(state())) co_return;
    const PlaceOrderRequest request = placeOrderRequest(state(), interactor_->getShop());
    emit(state().copyWith({.status = GCCartStatus::loading, .error = QString()}));
    auto [reply, failure] = co_await attempt(interactor_->placeOrder(request));
    if (emit.isDone()) co_return;
    if (failure) {
        logger(lcUi()).e(QStringLiteral("placing the gift-card order failed"), failure);
        const QString error = CartFailure::outcomeUnknown(failure) ? toString(CartErrorType::order_state_unknown) : QString();
        emit(state().copyWith({.status = GCCartStatus::failure, .error = error}));
        co_return;
    }
    if (!reply->data || !reply->data->orderId || reply->data->orderId->isEmpty()) {
        emit(state().copyWith({.status = GCCartStatus::failure}));
        co_return;
    }
    const PlaceOrderRes order = reply->data->copyWith({.placedTotal = request.grandTotal});
    emit(state().copyWith({.order = order, .status = GCCartStatus::success}));
}

}  // namespace pos
