#include "presentation/common/cart/cart_bloc.h"

#include "common/core/clock.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/session_hooks.h"
#include "common/utils/date_time_utils.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/cart/cart_requests.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <QHash>
#include <algorithm>

namespace pos {

namespace {
const QString kNotInShift = QStringLiteral("not_in_shift");

bool hasOrdinaryCart(const CartMap& carts) {
    return std::any_of(carts.begin(), carts.end(), [](const auto& e) { return !e.second.isEdit; });
}

CartState initialWithActive() {
    CartState s = CartState::initial();
    // The first cart is active from the start, so nothing is ever stored under an id that
    // names no cart.
    s.activeCartId = s.carts.front().first;
    return s;
}

const ProductSize* selectedSize(const Product& p) {
    for (const auto& s : p.productSizes)
        if (s.isSelected) return &s;
    return nullptr;
}

Product mergeKey(const Product& p) {
    Product r = p.copyWithoutQuantity();
    BillableProductMetadata m;
    if (p.metaData) {
        m.startTime = p.metaData->startTime;
        m.endTime = p.metaData->endTime;
        m.price = p.metaData->price;
    }
    r.metaData = m;
    return r;
}
}  // namespace

CartBloc::CartBloc(std::shared_ptr<CartInteractor> interactor, std::shared_ptr<DiscountBloc> discounts, CartBlocOptions options)
    : Bloc<CartState>(initialWithActive(), QStringLiteral("CartBloc")),
      interactor_(std::move(interactor)),
      discounts_(std::move(discounts)),
      options_(std::move(options)),
      placements_([this](PlaceOrderRequest r) { return interactor_->placeOrder(std::move(r)); },
                  [this](PlaceOrderRequest r, DateTime sentAt, std::vector<QString> known) {
                      return interactor_->findPlacedOrder(std::move(r), sentAt, std::move(known));
                  },
                  QStringLiteral("order")) {
    if (!options_.isOmbrix) options_.isOmbrix = [] { return Project::isOmbrix(); };
    registerCartHandlers();
    registerDiscountHandlers();
    registerPlaceHandlers();
}

void CartBloc::onCatalogue(CatalogueSnapshot catalogue) { add(ProductChangedEvent{std::move(catalogue)}); }

bool CartBloc::hasDineIn() const {
    const auto& t = state().types;
    return std::find(t.begin(), t.end(), CartType::dineIn) != t.end();
}

bool CartBloc::compareProducts(const Product& a, const Product& b) { return a.id == b.id && mergeKey(a) == mergeKey(b); }

CartState CartBloc::withActive(const Cart& cart) const {
    return state().copyWith({.carts = CartMapExt::put(state().carts, state().activeCartId, cart)});
}

Cart CartBloc::newCart(bool isEdit) const {
    Cart c;
    c.type = state().typeDefault;
    c.isEdit = isEdit;
    return c;
}

CartStatus CartBloc::idleStatus() const {
    if (placing_ || !pendingDiscount_.isEmpty()) return CartStatus::loading;
    return CartStatus::initial;
}

// ---- carts and lines --------------------------------------------------------------------------

void CartBloc::registerCartHandlers() {
    using E = Emitter<CartState>;
    on<InitCartEvent>([this](InitCartEvent, E emit) { return onInit(emit); });

    on<CreateNewCartEvent>([this](CreateNewCartEvent, E emit) -> QCoro::Task<> {
        const QString id = newUuid();
        emit(state().copyWith({.activeCartId = id, .carts = CartMapExt::put(state().carts, id, newCart())}));
        co_return;
    });

    on<UpdateActiveCardIdEvent>([this](UpdateActiveCardIdEvent e, E emit) -> QCoro::Task<> {
        // An id that names no cart would leave the screens on a cart that does not exist.
        if (!CartMapExt::find(state().carts, e.id)) {
            logger(lcUi()).w(QStringLiteral("CartBloc: no cart %1 to make active").arg(e.id));
            co_return;
        }
        emit(state().copyWith({.activeCartId = e.id}));
    });

    on<RemoveCardEvent>([this](RemoveCardEvent e, E emit) -> QCoro::Task<> {
        if (!CartMapExt::find(state().carts, e.id)) co_return;
        CartMap carts = CartMapExt::remove(state().carts, e.id);
        if (!hasOrdinaryCart(carts)) carts.emplace_back(newUuid(), newCart());
        const QString active = carts.back().first;
        emit(state().copyWith({.activeCartId = active, .carts = std::move(carts)}));
        discounts_->add(DeleteDiscountEvent{e.id});
    });

    on<CreateNewCartVoidEvent>([this](CreateNewCartVoidEvent, E emit) -> QCoro::Task<> {
        const QString id = newUuid();
        emit(state().copyWith({.activeCartId = id, .carts = CartMapExt::put(state().carts, id, newCart(true))}));
        co_return;
    });

    on<ClearAllCartVoidEvent>([this](ClearAllCartVoidEvent, E emit) -> QCoro::Task<> {
        CartMap carts;
        for (const auto& e : state().carts)
            if (!e.second.isEdit) carts.push_back(e);
        if (carts.empty()) carts.emplace_back(newUuid(), newCart());
        QString active = state().activeCartId;
        if (!CartMapExt::find(carts, active)) active = carts.back().first;
        emit(state().copyWith({.activeCartId = active, .carts = std::move(carts)}));
        co_return;
    });

    on<ClearCartEvent>([this](ClearCartEvent, E emit) -> QCoro::Task<> {
        const QString cleared = state().activeCartId;
        CartMap carts = CartMapExt::remove(state().carts, cleared);
        if (!hasOrdinaryCart(carts)) carts.emplace_back(newUuid(), newCart());
        CartState s;
        s.carts = std::move(carts);
        s.activeCartId = s.carts.back().first;
        s.extraFees = state().extraFees;
        s.types = state().types;
        s.typeDefault = state().typeDefault;
        s.enableSeat = state().enableSeat;
        s.removedItems = state().removedItems;
        discountSeq_[cleared].drop();
        pendingDiscount_.remove(cleared);
        s.status = idleStatus();
        emit(s);
        discounts_->add(DeleteDiscountEvent{cleared});
        co_return;
    });

    on<ClearTableOrderCartEvent>([this](ClearTableOrderCartEvent, E emit) -> QCoro::Task<> {
        const QString id = state().activeCartId;
        const Cart* active = CartMapExt::find(state().carts, id);
        if (!active) co_return;
        discounts_->add(DeleteDiscountEvent{id});
        Cart fresh;
        fresh.type = CartType::dineIn;
        fresh.selectedTable = active->selectedTable;
        fresh.numOfPeople = active->numOfPeople;
        CartState s;
        s.carts = CartMapExt::put(state().carts, id, fresh);
        s.activeCartId = id;
        s.extraFees = state().extraFees;
        s.types = state().types;
        s.typeDefault = CartType::dineIn;
        s.enableSeat = state().enableSeat;
        s.removedItems = state().removedItems;
        discountSeq_[id].drop();
        pendingDiscount_.remove(id);
        s.status = idleStatus();
        emit(s);
        co_return;
    });

    on<AddItemEvent>([this](AddItemEvent e, E emit) -> QCoro::Task<> {
        const auto answer = [&e](std::optional<QString> error) {
            if (e.callback) e.callback(std::move(error));
        };
        Product line = e.product;
        const bool billable = line.type == ProductType::billable;
        if (billable && !hasDineIn()) {
            answer(toString(CartErrorType::service_not_support_togo));
            co_return;
        }
        // A product sold by size cannot be priced, made or placed without one.
        if (!line.productSizes.empty() && !selectedSize(line)) {
            answer(toString(CartErrorType::size_required));
            co_return;
        }
        if (billable && !line.metaData) {
            BillableProductMetadata m;
            m.startTime = DateOnlyCompare::withoutSecond(appClock().now()).toUtc();
            line.metaData = m;
        }
        const Cart& cart = activeCart();
        bool reduced = false;
        if (e.isEdit) {
            for (const auto& other : cart.items) {
                if (other.uuid == line.uuid) continue;
                if (!compareProducts(other, line)) continue;
                std::vector<Product> without;
                for (const auto& l : cart.items)
                    if (l.uuid != line.uuid) without.push_back(l);
                add(ReduceItemCartEvent{other.copyWith({.quantity = other.quantity + line.quantity}), std::move(without)});
                reduced = true;
                break;
            }
            if (!reduced) {
                add(ReduceItemCartEvent{line, std::nullopt});
                reduced = true;
            }
        } else {
            if (CartStateExt::hasSeat(state()) && !line.seat) line.seat = cart.seat;
            for (const auto& other : cart.items) {
                if (!compareProducts(other, line)) continue;
                add(ReduceItemCartEvent{other.copyWith({.quantity = line.quantity + other.quantity}), std::nullopt});
                reduced = true;
                break;
            }
            if (!reduced) {
                line.uuid = newUuid();
                std::vector<Product> items = cart.items;
                items.push_back(line);
                Cart next = cart.copyWith({.items = std::move(items)});
                if (billable) next = next.copyWith({.type = CartType::dineIn});
                emit(withActive(next));
            }
        }
        if (!reduced) add(CheckCurrentDiscountEvent{});  // a reduction checks the discounts itself
        answer(std::nullopt);
    });

    on<ReduceItemCartEvent>([this](ReduceItemCartEvent e, E emit) -> QCoro::Task<> {
        std::vector<Product> items = e.items ? *e.items : activeCart().items;
        for (auto& l : items)
            if (l.uuid == e.product.uuid) l = e.product;
        emit(withActive(activeCart().copyWith({.items = std::move(items)})));
        add(CheckCurrentDiscountEvent{});
        co_return;
    });

    on<RemoveItemCartEvent>([this](RemoveItemCartEvent e, E emit) -> QCoro::Task<> {
        std::vector<Product> items = activeCart().items;
        std::erase_if(items, [&e](const Product& l) { return l.uuid == e.product.uuid; });
        emit(withActive(activeCart().copyWith({.items = std::move(items)})));
        add(CheckCurrentDiscountEvent{});
        co_return;
    });

    on<ProductChangedEvent>([this](ProductChangedEvent e, E emit) -> QCoro::Task<> {
        // A catalogue that is loading, failed or came back empty says nothing about what is
        // for sale: the carts stay as they are.
        if (!e.catalogue.loaded || e.catalogue.products.empty()) co_return;
        // Only the products of the carts' lines are looked up: a large catalogue is walked once,
        // and not at all while every cart is empty.
        QHash<QString, const Product*> byId;
        for (const auto& [id, cart] : state().carts)
            for (const auto& line : cart.items)
                if (line.id) byId.insert(*line.id, nullptr);
        if (byId.isEmpty()) co_return;
        for (const auto& p : e.catalogue.products)
            if (p.id) {
                const auto found = byId.find(*p.id);
                if (found != byId.end()) *found = &p;
            }
        QStringList removed = state().removedItems;
        bool activeChanged = false;
        bool changed = false;
        CartMap carts = state().carts;
        for (auto& [id, cart] : carts) {
            std::vector<Product> kept;
            for (const auto& line : cart.items) {
                const Product* current = line.id ? byId.value(*line.id, nullptr) : nullptr;
                const bool started = line.type == ProductType::billable && line.metaData && line.metaData->startTime;
                // Only a product the catalogue still lists and now refuses is taken out; the
                // quick sale's own line and a stay that already runs are never lost.
                if (!current || line.isCreateQuickly || started || ProductExt::isValidProduct(*current)) {
                    kept.push_back(line);
                    continue;
                }
                removed << line.name.value_or(*line.id);
            }
            if (kept.size() != cart.items.size()) {
                changed = true;
                if (id == state().activeCartId) activeChanged = true;
                cart = cart.copyWith({.items = std::move(kept)});
            }
        }
        if (!changed) co_return;
        emit(state().copyWith({.carts = std::move(carts), .removedItems = removed}));
        if (activeChanged) add(CheckCurrentDiscountEvent{});
    });

    on<AcknowledgeRemovedItemsEvent>([this](AcknowledgeRemovedItemsEvent, E emit) -> QCoro::Task<> {
        emit(state().copyWith({.removedItems = QStringList{}}));
        co_return;
    });

    on<UpdateCartTypeEvent>([this](UpdateCartTypeEvent e, E emit) -> QCoro::Task<> {
        emit(withActive(activeCart().copyWithNullable({.ticketNumber = [] { return std::optional<qint64>(); }, .type = e.type})));
        co_return;
    });

    on<UpdateTableEvent>([this](UpdateTableEvent e, E emit) -> QCoro::Task<> {
        if (!hasDineIn()) co_return;
        emit(withActive(activeCart().copyWith({.selectedTable = e.table, .type = CartType::dineIn})));
    });

    on<EditNumOfPeopleEvent>([this](EditNumOfPeopleEvent e, E emit) -> QCoro::Task<> {
        emit(withActive(activeCart().copyWith({.numOfPeople = e.count})));
        co_return;
    });

    on<UpdateSeatEvent>([this](UpdateSeatEvent e, E emit) -> QCoro::Task<> {
        if (!state().enableSeat) co_return;
        emit(withActive(activeCart().copyWith({.seat = e.seat})));
    });

    on<UpdateNoteEvent>([this](UpdateNoteEvent e, E emit) -> QCoro::Task<> {
        emit(withActive(activeCart().copyWith({.note = e.note})));
        co_return;
    });

    on<UpdateCustomerCartEvent>([this](UpdateCustomerCartEvent e, E emit) -> QCoro::Task<> {
        const bool same = e.customer == activeCart().customer;
        const std::optional<Customer> next = same ? std::nullopt : e.customer;
        emit(withActive(activeCart().copyWithNullable({.customer = [next] { return next; }})));
        co_return;
    });
}

QCoro::Task<> CartBloc::onInit(Emitter<CartState> emit) {
    // The carts emptied by a sign-out ask for no fees: there is nobody to ask for.
    if (net::sessionGate().signedIn()) add(GetExtraFeesEvent{});
    const std::optional<Shop> shop = interactor_->getShop();
    const OrderTypeConfig config = shop ? shop->setting.orderType : OrderTypeConfig{};
    CartType def = config.orderDefault.value_or(CartType::dineIn);
    std::vector<CartType> types;
    if (config.dineIn) types.push_back(CartType::dineIn);
    if (config.toGo) types.push_back(CartType::toGo);
    if (types.empty()) types.push_back(CartType::dineIn);
    if (std::find(types.begin(), types.end(), def) == types.end()) def = types.front();
    std::stable_partition(types.begin(), types.end(), [def](CartType t) { return t == def; });

    Cart cart;
    cart.type = def;
    const QString id = newUuid();
    for (const auto& [oldId, c] : state().carts) discountSeq_[oldId].drop();
    pendingDiscount_.clear();
    const bool seats = shop && shop->setting.isSeatingNumber && options_.isOmbrix();
    emit(state().copyWith(
        {.activeCartId = id, .carts = CartMap{{id, cart}}, .enableSeat = seats, .typeDefault = def, .types = types}));
    co_return;
}

// ---- discounts, coupons, fees -----------------------------------------------------------------

bool CartBloc::validDiscount(const Discount& d, const Cart& cart) const {
    return Pricing::discountHolds(d, !cart.items.empty(), CartExt::subTotal(cart), cart.coupon);
}

bool CartBloc::validCoupon(const Cart& cart) const {
    return Pricing::couponHolds(cart.coupon, !cart.items.empty(), CartExt::subTotal(cart));
}

void CartBloc::registerDiscountHandlers() {
    using E = Emitter<CartState>;
    on<UpdateDiscountEvent>([this](UpdateDiscountEvent e, E emit) -> QCoro::Task<> {
        const Cart& cart = activeCart();
        std::vector<Discount> chosen = cart.discountsSelected;
        const auto same = std::find_if(chosen.begin(), chosen.end(), [&e](const Discount& d) { return d.id == e.discount.id; });
        if (same != chosen.end()) {
            chosen.erase(same);
        } else if (validDiscount(e.discount, cart)) {
            std::erase_if(chosen, [&e](const Discount& d) { return d.discountType == e.discount.discountType; });
            chosen.push_back(e.discount);
        }
        emit(withActive(cart.copyWith({.discountsSelected = std::move(chosen)})));
        add(ApplyDiscountEvent{});
        co_return;
    });

    on<CheckCurrentDiscountEvent>([this](CheckCurrentDiscountEvent, E emit) -> QCoro::Task<> {
        const Cart& cart = activeCart();
        if (cart.discountsSelected.empty() && !cart.coupon) co_return;
        std::vector<Discount> kept;
        for (const auto& d : cart.discountsSelected)
            if (validDiscount(d, cart)) kept.push_back(d);
        const std::optional<Coupon> coupon = validCoupon(cart) ? cart.coupon : std::nullopt;
        emit(withActive(cart.copyWithNullable({.coupon = [coupon] { return coupon; }, .discountsSelected = std::move(kept)})));
        add(ApplyDiscountEvent{});
    });

    on<ApplyDiscountEvent>(
        [this](ApplyDiscountEvent e, E emit) { return onApplyDiscount(e.cartId.value_or(state().activeCartId), emit); });

    on<CartGetCouponEvent>([this](CartGetCouponEvent e, E emit) { return onGetCoupon(std::move(e), emit); });

    on<CartRemoveCouponEvent>([this](CartRemoveCouponEvent, E emit) -> QCoro::Task<> {
        emit(withActive(activeCart().copyWithNullable({.coupon = [] { return std::optional<Coupon>(); }})));
        add(ApplyDiscountEvent{});
        co_return;
    });

    on<CreateDiscountItemEvent>([this](CreateDiscountItemEvent e, E emit) { return onCreateDiscountItem(std::move(e), emit); });
    on<GetExtraFeesEvent>([this](GetExtraFeesEvent e, E emit) { return onGetExtraFees(std::move(e), emit); });

    on<UpdateExtraFeeEvent>([this](UpdateExtraFeeEvent e, E emit) -> QCoro::Task<> {
        std::vector<ExtraFee> fees = activeCart().extraFeesSelected;
        const bool held = std::any_of(fees.begin(), fees.end(), [&e](const ExtraFee& f) { return f.id == e.fee.id; });
        if (held)
            std::erase_if(fees, [&e](const ExtraFee& f) { return f.id == e.fee.id; });
        else
            fees.push_back(e.fee);
        emit(withActive(activeCart().copyWith({.extraFeesSelected = std::move(fees)})));
        co_return;
    });

    on<SelectExtraFeeEvent>([this](SelectExtraFeeEvent e, E emit) -> QCoro::Task<> {
        std::vector<ExtraFee> fees;
        for (const auto& f : state().extraFees)
            if (f.id && std::find(e.ids.begin(), e.ids.end(), *f.id) != e.ids.end()) fees.push_back(f);
        emit(withActive(activeCart().copyWith({.extraFeesSelected = std::move(fees)})));
        co_return;
    });
}

QCoro::Task<> CartBloc::onApplyDiscount(QString cartId, Emitter<CartState> emit) {
    const Cart* found = CartMapExt::find(state().carts, cartId);
    if (!found) co_return;
    const Cart asked = *found;
    if (asked.discountsSelected.empty() && !asked.coupon) {
        discountSeq_[cartId].drop();  // an answer still on its way is no longer wanted
        pendingDiscount_.remove(cartId);
        const Cart reset = asked.copyWithNullable({.coupon = [] { return std::optional<Coupon>(); },
                                                   .taxAmount = [] { return std::optional<double>(); },
                                                   .discountAmount = 0.0,
                                                   .discountsSelected = std::vector<Discount>{}});
        emit(state().copyWith({.carts = CartMapExt::put(state().carts, cartId, reset), .status = idleStatus()}));
        co_return;
    }
    if (asked.items.empty()) co_return;

    const quint64 seq = discountSeq_[cartId].take();
    pendingDiscount_.insert(cartId);
    emit(state().copyWith({.status = CartStatus::loading, .discountError = QString()}));

    ApplyDiscountRequest request;
    request.orderItems = CartRequests::orderItems(asked.items, state().enableSeat && asked.type == CartType::dineIn);
    for (const auto& d : asked.discountsSelected)
        if (d.id) request.discountIds.push_back(*d.id);
    if (const auto shop = interactor_->getShop()) request.shopId = shop->shopId;
    request.coupon = asked.coupon;

    auto [reply, failure] = co_await attempt(interactor_->applyDiscount(request));
    if (emit.isDone()) co_return;
    // Only the latest request of this cart may change it; an older answer is dropped.
    if (!discountSeq_[cartId].isLatest(seq)) co_return;
    pendingDiscount_.remove(cartId);
    const Cart* now = CartMapExt::find(state().carts, cartId);
    const bool sameSale =
        now && now->items == asked.items && now->discountsSelected == asked.discountsSelected && now->coupon == asked.coupon;
    if (!sameSale) {
        emit(state().copyWith({.status = idleStatus()}));
        co_return;
    }
    if (failure) {
        logger(lcUi()).e(QStringLiteral("applying the discounts failed"), failure);
        const auto code = CartFailure::refusalCode(failure);
        QString text = code ? *code : CartFailure::text(failure);
        if (text == kNotInShift) text.clear();  // the shift renewal takes over
        // The cart keeps the discounts and amounts it had; the cashier sees why nothing changed.
        emit(state().copyWith({.status = idleStatus(), .discountError = text}));
        co_return;
    }
    const Pricing::DiscountAnswer a = Pricing::readDiscountAnswer(reply->data, now->discountsSelected, now->coupon);
    const std::optional<Coupon> coupon = a.coupon;
    const std::optional<double> tax = a.tax;
    const Cart next = now->copyWithNullable({.coupon = [coupon] { return coupon; },
                                             .taxAmount = [tax] { return tax; },
                                             .discountAmount = a.amount,
                                             .discountsSelected = a.kept});
    emit(state().copyWith({.carts = CartMapExt::put(state().carts, cartId, next), .status = idleStatus()}));
}

QCoro::Task<> CartBloc::onGetCoupon(CartGetCouponEvent e, Emitter<CartState> emit) {
    const QString cartId = state().activeCartId;
    auto [reply, failure] = co_await attempt(interactor_->getCoupon(e.code));
    if (failure) {
        logger(lcUi()).e(QStringLiteral("reading the coupon failed"), failure);
        const auto code = CartFailure::refusalCode(failure);
        if (e.callback) e.callback(code ? *code : CartFailure::text(failure));
        co_return;
    }
    if (!reply->data) {
        if (e.callback) e.callback(QStringLiteral("error"));
        co_return;
    }
    if (emit.isDone()) co_return;
    const Cart* cart = CartMapExt::find(state().carts, cartId);
    if (!cart) {  // the sale that asked is gone
        if (e.callback) e.callback(QStringLiteral("error"));
        co_return;
    }
    const Coupon coupon = *reply->data;
    const Cart next = cart->copyWithNullable({.coupon = [coupon] { return std::optional<Coupon>(coupon); }});
    emit(state().copyWith({.carts = CartMapExt::put(state().carts, cartId, next)}));
    add(ApplyDiscountEvent{cartId});
    if (e.callback) e.callback(std::nullopt);
}

QCoro::Task<> CartBloc::onCreateDiscountItem(CreateDiscountItemEvent e, Emitter<CartState> emit) {
    (void)emit;
    const ProductSize* size = selectedSize(e.product);
    CreateDiscountItemRequest request;
    request.productId = e.product.id.value_or(QString());
    if (size) request.productSizeId = size->id;
    if (size && size->discount)
        request.applyDiscountedId = size->discount->id;
    else if (e.product.discount)
        request.applyDiscountedId = e.product.discount->id;
    request.shopId = e.shopId;
    request.discount = e.discount;
    request.approvedById = e.approvedById;
    auto [reply, failure] = co_await attempt(interactor_->createDiscountItem(request));
    if (!e.callback) co_return;
    if (failure) {
        logger(lcUi()).e(QStringLiteral("creating the item discount failed"), failure);
        const auto code = CartFailure::refusalCode(failure);
        e.callback({code ? *code : CartFailure::text(failure), std::nullopt});
        co_return;
    }
    // A reply without the new price is no discount: taking it as 0 would give the line away.
    if (!reply->data || !reply->data->price) {
        e.callback({QStringLiteral("error"), std::nullopt});
        co_return;
    }
    DiscountModel d;
    d.id = reply->data->discountId;
    d.price = *reply->data->price;
    e.callback({std::nullopt, d});
}

QCoro::Task<> CartBloc::onGetExtraFees(GetExtraFeesEvent e, Emitter<CartState> emit) {
    emit(state().copyWith({.statusExtraFee = CartStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getExtraFees());
    if (failure) {
        logger(lcUi()).e(QStringLiteral("loading the extra fees failed"), failure);
        emit(state().copyWith({.statusExtraFee = CartStatus::failure}));
        const auto code = CartFailure::refusalCode(failure);
        if (e.callback) e.callback(code ? *code : CartFailure::text(failure));
        co_return;
    }
    emit(state().copyWith({.extraFees = reply->data.value_or(std::vector<ExtraFee>{}), .statusExtraFee = CartStatus::success}));
    if (e.callback) e.callback(std::nullopt);
}

// ---- placing ------------------------------------------------------------------------------------

void CartBloc::registerPlaceHandlers() {
    using E = Emitter<CartState>;
    on<PlaceOrderEvent>([this](PlaceOrderEvent e, E emit) { return onPlaceOrder(std::move(e), emit); }, EventPolicy::droppable());
    on<ResolvePlacementEvent>([this](ResolvePlacementEvent e, E emit) { return onResolvePlacement(std::move(e), emit); },
                              EventPolicy::droppable());
    on<CheckUniqueTicketEvent>([this](CheckUniqueTicketEvent e, E emit) { return onCheckUniqueTicket(std::move(e), emit); });
    on<RemoveTicketNumberEvent>([this](RemoveTicketNumberEvent, E emit) -> QCoro::Task<> {
        emit(withActive(activeCart().copyWithNullable({.ticketNumber = [] { return std::optional<qint64>(); }})));
        co_return;
    });
}

QCoro::Task<> CartBloc::onPlaceOrder(PlaceOrderEvent e, Emitter<CartState> emit) {
    if (CartStateExt::invalidDineIn(state())) co_return;
    const QString cartId = state().activeCartId;
    const Cart* cart = CartMapExt::find(state().carts, cartId);
    const bool dineIn = cart && cart->type == CartType::dineIn;
    const auto answer = [&e, dineIn](bool ok) {
        if (dineIn && e.callback) e.callback(ok);
    };
    if (!cart || cart->items.empty()) {
        logger(lcUi()).w(QStringLiteral("CartBloc: nothing to place"));
        co_return;
    }
    // Placed already: that sale exists on the back end and waits for payment.
    if (state().order && state().orderCartId == cartId) {
        logger(lcUi()).w(QStringLiteral("CartBloc: the cart's order is placed already"));
        co_return;
    }
    if (pendingDiscount_.contains(cartId)) {
        emit(state().copyWith({.error = toString(CartErrorType::discount_pending), .status = CartStatus::failure}));
        answer(false);
        co_return;
    }
    placing_ = true;
    CartState loading = state().copyWith({.error = QString(), .status = CartStatus::loading});
    loading.unconfirmed.clear();
    emit(loading);
    // An earlier placement of this cart whose outcome is unknown is looked up before anything
    // is sent again: placing it blindly could make a second order of one sale.
    const std::function<PlaceOrderRequest()> request = [this] { return CartRequests::placeOrder(state(), interactor_->getShop()); };
    const std::function<bool()> gone = [&emit] { return emit.isDone(); };
    QCoro::Task<PlacementTry> placing = placements_.place(cartId, request, gone);
    const PlacementTry placed = co_await std::move(placing);
    placing_ = false;
    if (placed.gone) co_return;
    switch (placed.outcome) {
    case MoveOutcome::done:
        adoptPlaced(cartId, placed.request, *placed.order, placed.afterCheck, emit);
        answer(true);
        co_return;
    case MoveOutcome::notDone:
        emit(state().copyWith({.error = toString(CartErrorType::order_not_placed), .status = CartStatus::failure}));
        answer(false);
        co_return;
    case MoveOutcome::unknown: {
        CartState s = state().copyWith({.error = toString(placed.lookupFailed ? CartErrorType::order_state_unknown
                                                                              : CartErrorType::order_not_confirmed),
                                        .status = CartStatus::failure});
        s.unconfirmed = placed.candidates;
        emit(s);
        answer(false);
        co_return;
    }
    case MoveOutcome::refused: break;
    }
    const std::exception_ptr failure = placed.refusal;
    QString error;
    if (const auto code = CartFailure::refusalCode(failure)) {
        if (*code == kNotInShift) {
            emit(state().copyWith({.error = QString(), .status = CartStatus::initial}));
            answer(false);
            co_return;
        }
        error = CartFailure::productErrorMessage(failure).value_or(*code);
    } else {
        error = CartFailure::text(failure);
    }
    emit(state().copyWith({.error = error, .status = CartStatus::failure}));
    answer(false);
}

QCoro::Task<> CartBloc::onResolvePlacement(ResolvePlacementEvent e, Emitter<CartState> emit) {
    const QString cartId = state().activeCartId;
    if (!placements_.unresolved(cartId)) co_return;
    const std::vector<PlacedCandidate> shown = state().unconfirmed;
    if (e.orderId) {
        // The cashier recognises the order as this sale; an order another cart holds is never it.
        const std::optional<PlaceOrderRequest> request = placements_.take(cartId, *e.orderId, shown);
        if (!request) {
            logger(lcUi()).w(QStringLiteral("CartBloc: the chosen order is not one the back office showed for the cart"));
            co_return;
        }
        logger(lcUi()).i(QStringLiteral("the cashier took order %1 as the sale whose reply was lost").arg(*e.orderId));
        adoptPlaced(cartId, *request, placedOrderFound(*e.orderId), true, emit);
        if (e.callback) e.callback(true);
        co_return;
    }
    // None of them is this sale: they are left out of its lookups, and it is placed once the
    // back office shows nothing else like it.
    placements_.otherSales(cartId, shown);
    logger(lcUi()).i(QStringLiteral("the cashier names %1 orders as other sales; the sale is looked up again").arg(shown.size()));
    const PlaceOrderEvent again{std::move(e.callback)};
    QCoro::Task<> placing = onPlaceOrder(again, emit);
    co_await std::move(placing);
}

void CartBloc::adoptPlaced(const QString& cartId, const PlaceOrderRequest& request, PlaceOrderRes order, bool afterCheck,
                           Emitter<CartState>& emit) {
    const PlaceOrderRes placed = order.copyWith({.placedTotal = request.grandTotal});
    CartState s = state().copyWith({.error = QString(), .order = placed, .status = CartStatus::success});
    s.orderCartId = cartId;
    s.placedAfterCheck = afterCheck;
    s.unconfirmed.clear();
    emit(s);
    discounts_->add(ManualDiscountPlacedEvent{cartId, request.discountIds});
}

QCoro::Task<> CartBloc::onCheckUniqueTicket(CheckUniqueTicketEvent e, Emitter<CartState> emit) {
    const QString cartId = state().activeCartId;
    CheckUniqueTicketRequest request;
    request.ticketNumber = e.ticketNumber;
    if (const auto shop = interactor_->getShop()) request.shopId = shop->shopId;
    auto [reply, failure] = co_await attempt(interactor_->checkUniqueTicket(request));
    if (failure) {
        logger(lcUi()).e(QStringLiteral("checking the ticket number failed"), failure);
        const auto code = CartFailure::refusalCode(failure);
        if (e.callback) e.callback(code ? *code : CartFailure::text(failure));
        co_return;
    }
    const Cart* cart = emit.isDone() ? nullptr : CartMapExt::find(state().carts, cartId);
    if (reply->data != true || !cart) {
        if (e.callback) e.callback(QStringLiteral("error"));
        co_return;
    }
    const qint64 number = e.ticketNumber;
    emit(state().copyWith({.carts = CartMapExt::put(state().carts, cartId, cart->copyWith({.ticketNumber = number}))}));
    if (e.callback) e.callback(std::nullopt);
}

}  // namespace pos
