#include "presentation/common/order_edit/order_bloc.h"

#include "common/core/clock.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "presentation/common/order_edit/order_edit_interactor.h"
#include "presentation/common/order_edit/order_edit_lines.h"
#include "presentation/common/pricing/pricing_chain.h"

#include "common/core/bound_task.h"

#include <algorithm>

namespace pos {

namespace {

using OrderEmit = Emitter<OrderState>;

QString code(OrderEditTypeError e) { return toString(e); }

void answerOrder(const OrderCallback& callback, std::optional<QString> error) {
    if (callback) callback(std::move(error));
}

// The back end's error code of a refusal, else the failure's own text.
QString failureText(std::exception_ptr failure) {
    const auto refusal = CartFailure::refusalCode(failure);
    return refusal ? *refusal : CartFailure::text(failure);
}

// What the order read back after a save whose outcome is unknown shows of it.
enum class EditSaveFound { applied, notApplied, unknown };

const OrderItem* editLineOf(const Order& order, const QString& id) {
    for (const auto& line : order.orderItems)
        if (line.id == id) return &line;
    return nullptr;
}

// A line's quantity still on the order: none once it is voided.
qint64 editLiveQty(const Order& order, const QString& id) {
    const OrderItem* line = editLineOf(order, id);
    return line && !line->deletedAt ? line->qty.value_or(0) : 0;
}

// Compares the order as the back office has it now with the order as it was loaded and with what
// the save asked: every removal taken off its line, every addition to a line of the order on it,
// the new lines there, the header fields the save sets, and a recalled order reopened. All as
// asked: applied; all as before: not applied; anything else (part of it, or someone else's
// change) is left unknown.
EditSaveFound editSaveFound(const Order& before, const Order& now, const VoidOrderRequest& r, bool recall) {
    bool asSent = true;
    bool asBefore = true;
    const auto compare = [&asSent, &asBefore](const auto& expected, const auto& was, const auto& is) {
        if (!(is == expected)) asSent = false;
        if (!(is == was)) asBefore = false;
    };
    for (const auto& removal : r.deleteOrderItems) {
        const qint64 was = editLiveQty(before, removal.id);
        compare(std::max<qint64>(0, was - removal.qty), was, editLiveQty(now, removal.id));
    }
    qint64 newLines = 0;
    for (const auto& line : r.orderItems) {
        if (line.id && editLineOf(before, *line.id)) {
            const qint64 was = editLiveQty(before, *line.id);
            compare(was + line.qty, was, editLiveQty(now, *line.id));
        } else if (line.qty > 0) {
            ++newLines;
        }
    }
    compare(newLines, qint64(0), qint64(now.orderItems.size()) - qint64(before.orderItems.size()));
    if (r.ticketNumber) compare(r.ticketNumber, before.ticketNumber, now.ticketNumber);
    if (r.tableId) compare(r.tableId, before.tableId, now.tableId);
    if (r.toGo) compare(r.toGo, before.toGo, now.toGo);
    if (recall) {
        const bool reopened = now.status != OrderStatusEnum::completed;
        if (!reopened) asSent = false;
        if (reopened) asBefore = false;
    }
    if (asSent) return EditSaveFound::applied;
    return asBefore ? EditSaveFound::notApplied : EditSaveFound::unknown;
}

bool sameMoment(const std::optional<DateTime>& a, const std::optional<DateTime>& b) {
    if (!a || !b) return !a && !b;
    return a->isAtSameMomentAs(*b);
}

OrderItem* findLine(std::vector<OrderItem>& lines, const QString& id) {
    for (auto& l : lines)
        if (l.id == id) return &l;
    return nullptr;
}

const OrderItem* findLine(const OrderState& s, const QString& id) {
    if (!s.order) return nullptr;
    for (const auto& l : s.order->orderItems)
        if (l.id == id) return &l;
    return nullptr;
}

OrderState withoutDiscounts(const OrderState& s) {
    return s.copyWithNullable({.coupon = [] { return std::optional<Coupon>(); },
                               .discountAmount = 0.0,
                               .discountsSelected = std::vector<Discount>{},
                               .status = OrderStatus::initial,
                               .taxAmount = [] { return std::optional<double>(); }});
}

EditOrderMetadata headerOf(const Order& o) {
    EditOrderMetadata m;
    m.toGo = o.toGo.value_or(false);
    m.tableId = o.tableId;
    m.tableName = o.tableName;
    m.ticketNumber = o.ticketNumber;
    Customer c;
    c.id = o.customerId;
    c.email = o.customerEmail;
    c.phoneNumber = o.customerPhone;
    c.fullName = o.customerName;
    m.customer = c;
    return m;
}

// A bundle's removal carries the parts whose ingredients go back to a tracked stock.
std::vector<OrderLinkedProductGroup> refundedParts(const OrderItem& line) {
    std::vector<OrderLinkedProductGroup> out;
    if (line.productType != ProductType::bundle || !line.linkedProductGroups) return out;
    for (const auto& g : *line.linkedProductGroups) {
        std::vector<OrderLinkProduct> kept;
        for (const auto& lp : g.linkedProducts)
            if (lp.qtyRefundIngredient >= 1 && lp.isInventoryTracking) kept.push_back(lp);
        if (!kept.empty()) out.push_back(g.copyWith(std::move(kept)));
    }
    return out;
}

}  // namespace

OrderBloc::OrderBloc(std::shared_ptr<CartBloc> cart, std::shared_ptr<DiscountBloc> discounts,
                     std::shared_ptr<OrderEditInteractor> interactor, OrderBlocOptions options)
    : Bloc<OrderState>(OrderState::initial(), QStringLiteral("OrderBloc")),
      cart_(std::move(cart)),
      discounts_(std::move(discounts)),
      interactor_(std::move(interactor)),
      options_(std::move(options)) {
    if (!options_.isOmbrix) options_.isOmbrix = [] { return Project::isOmbrix(); };
    registerLoadHandlers();
    registerLineHandlers();
    registerDiscountHandlers();
    registerSaveHandlers();
    cartLink_ = cart_->listen([this](const CartState& s) { onCartState(s); });
}

bool OrderBloc::included() const { return Pricing::priceIncludesTax(); }

bool OrderBloc::hasSeat() const { return OrderStateExt::hasSeat(state(), interactor_->getShop(), options_.isOmbrix()); }

bool OrderBloc::compareProducts(const Product& a, const Product& b) { return OrderEditLines::sameLine(a, b); }

bool OrderBloc::checkBillableProcessing(const QString& productId) const {
    if (state().order) {
        for (const auto& l : state().order->orderItems)
            if (l.productId.value_or(QString()) == productId && OrderItemEx::isBillableProcessing(l) &&
                OrderItemEditExt::remainingQty(l) > 0)
                return true;
    }
    return std::any_of(state().addOrderItems.begin(), state().addOrderItems.end(), [&productId](const Product& p) {
        return p.id.value_or(QString()) == productId && ProductExt::isBillableProcessing(p);
    });
}

QCoro::Task<std::optional<Order>> OrderBloc::getOrder(QString orderId) {
    try {
        BaseResponse<Order> reply = co_await interactor_->getOrder(orderId);
        co_return reply.data;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("reading order %1 failed").arg(orderId), std::current_exception());
    }
    co_return std::nullopt;
}

OrderState OrderBloc::withLines(std::vector<OrderItem> lines) const {
    Order order = *state().order;
    order.orderItems = std::move(lines);
    return state().copyWith({.order = std::move(order)});
}

// ---- the edit cart --------------------------------------------------------------------------

void OrderBloc::onCartState(const CartState& cart) {
    if (!state().order) return;
    const Cart& active = CartStateExt::activeCart(cart);
    if (!active.isEdit) return;
    if (active.items != state().addOrderItems) add(UpdateItemEvent{active.items});
    if (cart.extraFees != state().extraFees) add(OrderUpdateExtraFeeEvent{cart.extraFees});
    if (active.extraFeesSelected != state().extraFeesSelected) add(UpdateSelectExtraFeeEvent{active.extraFeesSelected});
}

// ---- loading and resetting ------------------------------------------------------------------

void OrderBloc::registerLoadHandlers() {
    on<AddOrderEvent>([this](AddOrderEvent e, OrderEmit emit) { return onAddOrder(std::move(e), emit); });
    on<AddOrderWithIdEvent>([this](AddOrderWithIdEvent e, OrderEmit emit) { return onAddOrderWithId(std::move(e), emit); });
    on<OrderGetProductsEvent>([this](OrderGetProductsEvent e, OrderEmit emit) { return onGetProducts(std::move(e), emit); });
    on<ResetOrderEvent>([this](ResetOrderEvent, OrderEmit emit) -> QCoro::Task<> {
        reset(emit, false);
        co_return;
    });
    on<ResetOrderWithKeepTableEvent>([this](ResetOrderWithKeepTableEvent, OrderEmit emit) -> QCoro::Task<> {
        reset(emit, true);
        co_return;
    });
    on<UpdateItemEvent>([this](UpdateItemEvent e, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.addOrderItems = std::move(e.items)}));
        add(OrderCheckCurrentDiscountEvent{});
        co_return;
    });
    on<OrderUpdateExtraFeeEvent>([this](OrderUpdateExtraFeeEvent e, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.extraFees = std::move(e.fees)}));
        co_return;
    });
    on<UpdateSelectExtraFeeEvent>([this](UpdateSelectExtraFeeEvent e, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.extraFeesSelected = std::move(e.fees)}));
        co_return;
    });
}

void OrderBloc::reset(OrderEmit& emit, bool keepTable) {
    loadSeq_.drop();
    applySeq_.drop();
    if (keepTable)
        cart_->add(ClearTableOrderCartEvent{});
    else
        cart_->add(ClearAllCartVoidEvent{});
    discounts_->add(DeleteDiscountEvent{editCartId_});
    editCartId_.clear();
    OrderState s = OrderState::initial();
    s.extraFees = state().extraFees;
    s.orderPaymentUpdatedFlag = state().orderPaymentUpdatedFlag;
    emit(s);
}

QCoro::Task<> OrderBloc::onAddOrder(AddOrderEvent e, OrderEmit emit) {
    const OrderCallback callback = e.callback;
    const Order& order = e.order;
    if ((!OrderExt::canEdit(order) && !OrderExt::canRecall(order)) || order.orderItems.empty()) {
        answerOrder(callback, code(OrderEditTypeError::order_invalid));
        co_return;
    }
    // Nothing of an edit still open (its carts, its manual discount, its answers) reaches this one.
    if (state().order || !editCartId_.isEmpty()) {
        cart_->add(ClearAllCartVoidEvent{});
        discounts_->add(DeleteDiscountEvent{editCartId_});
    }
    const quint64 load = loadSeq_.take();
    applySeq_.drop();
    try {
        Order working = order;
        working.orderItems = OrderExt::remainItems(order);
        const std::optional<Shop> shop = interactor_->getShop();
        const QString shopId = shop && shop->shopId ? *shop->shopId : QString();

        OrderState next = OrderState::initial();
        next.extraFees = state().extraFees;
        next.orderPaymentUpdatedFlag = state().orderPaymentUpdatedFlag;
        next.order = working;
        next.coupon = order.coupon;
        next.metadata = headerOf(order);
        emit(next);

        cart_->add(CreateNewCartVoidEvent{});
        editCartId_ = cart_->activeCartId();
        const std::vector<QString> feeIds = working.extraFeeIds;
        const auto chooseFees = [this, load, feeIds](std::optional<QString> error) {
            if (error || feeIds.empty() || !loadSeq_.isLatest(load) || cart_->activeCartId() != editCartId_) return;
            cart_->add(SelectExtraFeeEvent{feeIds});
        };
        cart_->add(GetExtraFeesEvent{boundCallback(this, chooseFees)});

        if (!working.discountIds.empty()) {
            const BaseResponse<std::vector<Discount>> reply = co_await interactor_->getDiscounts(working.discountIds, shopId);
            if (emit.isDone() || !loadSeq_.isLatest(load)) {
                answerOrder(callback, code(OrderEditTypeError::error));
                co_return;
            }
            const std::vector<Discount> list = reply.data.value_or(std::vector<Discount>{});
            if (!list.empty()) {
                const auto manual = std::find_if(list.begin(), list.end(),
                                                 [](const Discount& d) { return d.discountType == DiscountType::kiosk; });
                if (manual != list.end()) discounts_->add(UpdateManualDiscountEvent{editCartId_, *manual});
                emit(state().copyWith({.discountsSelected = list}));
            }
        }

        std::vector<QString> ids;
        for (const auto& l : working.orderItems) ids.push_back(l.productId.value_or(QString()));
        if (ids.empty()) {  // every line was voided or refunded
            add(ResetOrderEvent{});
            answerOrder(callback, code(OrderEditTypeError::error));
            co_return;
        }
        const auto loaded = [this, load, callback](std::optional<QString> error) {
            if (!loadSeq_.isLatest(load)) {
                answerOrder(callback, code(OrderEditTypeError::error));
                return;
            }
            answerOrder(callback, error);
            if (error)
                add(ResetOrderEvent{});
            else
                add(OrderApplyDiscountEvent{});
        };
        add(OrderGetProductsEvent{std::move(ids), boundCallback(this, loaded)});
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("loading the order failed"), failure);
        if (!emit.isDone() && loadSeq_.isLatest(load)) add(ResetOrderEvent{});
        answerOrder(callback, failureText(failure));
    }
}

QCoro::Task<> OrderBloc::onAddOrderWithId(AddOrderWithIdEvent e, OrderEmit emit) {
    std::optional<Order> order;
    try {
        const BaseResponse<Order> reply = co_await interactor_->getOrder(e.orderId);
        order = reply.data;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("reading order %1 failed").arg(e.orderId), failure);
        answerOrder(e.callback, failureText(failure));
        co_return;
    }
    if (!order) {
        answerOrder(e.callback, code(OrderEditTypeError::order_not_found));
        co_return;
    }
    if (emit.isDone()) co_return;
    add(AddOrderEvent{std::move(*order), e.callback});
}

QCoro::Task<> OrderBloc::onGetProducts(OrderGetProductsEvent e, OrderEmit emit) {
    if (e.productIds.empty()) {
        answerOrder(e.callback, code(OrderEditTypeError::error));
        co_return;
    }
    const std::optional<Shop> shop = interactor_->getShop();
    const QString shopId = shop && shop->shopId ? *shop->shopId : QString();
    std::vector<QString> ids;
    for (const auto& id : e.productIds)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    const quint64 load = loadSeq_.current();
    std::optional<BaseResponse<std::vector<Product>>> reply;
    try {
        reply = co_await interactor_->getProductsByIds(ids, shopId);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("reading the order's products failed"), failure);
        answerOrder(e.callback, failureText(failure));
        co_return;
    }
    if (emit.isDone() || !loadSeq_.isLatest(load)) {  // the order was reset or another one loaded meanwhile
        answerOrder(e.callback, code(OrderEditTypeError::error));
        co_return;
    }
    emit(state().copyWith({.products = reply->data.value_or(std::vector<Product>{})}));
    answerOrder(e.callback, std::nullopt);
}

// ---- lines and header -----------------------------------------------------------------------

void OrderBloc::registerLineHandlers() {
    on<OrderRemoveOrderItemEvent>([this](OrderRemoveOrderItemEvent e, OrderEmit emit) { return onRemove(std::move(e), emit); });
    on<OrderUndoOrderItemEvent>([this](OrderUndoOrderItemEvent e, OrderEmit emit) { return onUndo(std::move(e), emit); });
    on<OrderDuplicateItemEvent>([this](OrderDuplicateItemEvent e, OrderEmit emit) { return onDuplicate(std::move(e), emit); });
    on<UpdateBillableMetadataEvent>([this](UpdateBillableMetadataEvent e, OrderEmit emit) { return onBillable(std::move(e), emit); });
    on<UpdateApprovedEvent>([this](UpdateApprovedEvent e, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.approvedById = e.userId}));
        co_return;
    });
    on<ToggleOrderPaymentUpdatedFlagEvent>([this](ToggleOrderPaymentUpdatedFlagEvent, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.orderPaymentUpdatedFlag = !state().orderPaymentUpdatedFlag}));
        co_return;
    });
    on<UpdateOrderMetadataEvent>([this](UpdateOrderMetadataEvent e, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWith({.metadata = std::move(e.metadata)}));
        co_return;
    });
}

QCoro::Task<> OrderBloc::onRemove(OrderRemoveOrderItemEvent e, OrderEmit emit) {
    if (!state().order || !findLine(state(), e.id)) {
        answerOrder(e.callback, code(OrderEditTypeError::item_remove_not_found));
        co_return;
    }
    std::vector<OrderItem> lines = state().order->orderItems;
    OrderItem& line = *findLine(lines, e.id);
    const qint64 removal = OrderItemEditExt::deleteQty(line) + e.qty;
    const qint64 ingredients = line.qtyRefundIngredient + e.qtyRefundIngredient;
    // Nothing to remove, or a negative count that would take back an earlier removal: refused.
    bool invalid = e.qty <= 0 || e.qtyRefundIngredient < 0;
    for (const auto& g : e.linkedProductGroups)
        for (const auto& lp : g.linkedProducts) invalid = invalid || lp.qtyRefundIngredient < 0;
    if (invalid || line.qty.value_or(0) < removal || removal < ingredients) {
        answerOrder(e.callback, code(OrderEditTypeError::qty_remove_invalid));
        co_return;
    }
    const qint64 marked = std::min(removal, line.qty.value_or(0));
    line.reason = e.reason;
    line.deleteQty = marked;
    line.qtyRefundIngredient = std::min(marked, ingredients);
    if (!e.linkedProductGroups.empty() && line.linkedProductGroups && !line.linkedProductGroups->empty()) {
        for (auto& g : *line.linkedProductGroups) {
            const auto eg = std::find_if(e.linkedProductGroups.begin(), e.linkedProductGroups.end(),
                                         [&g](const OrderLinkedProductGroup& x) { return x.id == g.id; });
            if (eg == e.linkedProductGroups.end()) continue;
            for (auto& lp : g.linkedProducts) {
                const auto ep = std::find_if(eg->linkedProducts.begin(), eg->linkedProducts.end(),
                                             [&lp](const OrderLinkProduct& x) { return x.id == lp.id; });
                if (ep == eg->linkedProducts.end()) continue;
                // A part never returns more than its own quantity in the units removed.
                const qint64 cap = lp.qty.value_or(0) * marked;
                lp.qtyRefundIngredient = std::min(lp.qtyRefundIngredient + ep->qtyRefundIngredient, cap);
            }
        }
    }
    emit(withLines(std::move(lines)));
    add(OrderCheckCurrentDiscountEvent{});
    answerOrder(e.callback, std::nullopt);
}

QCoro::Task<> OrderBloc::onUndo(OrderUndoOrderItemEvent e, OrderEmit emit) {
    const OrderItem* found = findLine(state(), e.id);
    if (!found) co_return;
    if (found->productType == ProductType::billable && state().metadata.toGo.value_or(false)) {
        answerOrder(e.callback, code(OrderEditTypeError::service_not_support_togo));
        co_return;
    }
    if (OrderItemEx::isBillableProcessing(*found) && checkBillableProcessing(found->productId.value_or(QString()))) {
        answerOrder(e.callback, code(OrderEditTypeError::service_is_processing));
        co_return;
    }
    std::vector<OrderItem> lines = state().order->orderItems;
    OrderItem& line = *findLine(lines, e.id);
    line.reason = QString();
    line.deleteQty = 0;
    line.qtyRefundIngredient = 0;
    if (line.linkedProductGroups) line.linkedProductGroups = OrderItemEx::linkedProductGroupWithoutQtyRefund(line);
    emit(withLines(std::move(lines)));
    add(OrderCheckCurrentDiscountEvent{});
}

QCoro::Task<> OrderBloc::onDuplicate(OrderDuplicateItemEvent e, OrderEmit emit) {
    const OrderItem* found = findLine(state(), e.id);
    if (!found) {
        answerOrder(e.callback, code(OrderEditTypeError::item_duplicate_not_found));
        co_return;
    }
    const OrderItem line = *found;
    const QString productId = line.productId.value_or(QString());
    const quint64 load = loadSeq_.current();
    std::optional<BaseResponse<Product>> reply;
    try {
        reply = co_await interactor_->getProductById(productId, e.shopId);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("reading the product to duplicate failed"), failure);
        answerOrder(e.callback, failureText(failure));
        co_return;
    }
    if (!reply->data) {
        answerOrder(e.callback, code(OrderEditTypeError::product_duplicate_not_found));
        co_return;
    }
    const Product fetched = *reply->data;
    if (!ProductExt::isValidProduct(fetched)) {
        answerOrder(e.callback, code(OrderEditTypeError::product_expired));
        co_return;
    }
    // The edit the copy belongs to is gone, or its cart is no longer the one being sold into.
    if (emit.isDone() || !loadSeq_.isLatest(load) || cart_->activeCartId() != editCartId_) {
        answerOrder(e.callback, code(OrderEditTypeError::error));
        co_return;
    }
    std::vector<Product> products = state().products;
    for (auto& p : products)
        if (p.id == fetched.id) p = fetched;
    emit(state().copyWith({.products = std::move(products)}));

    const OrderEditLines::Converted converted = OrderEditLines::convert(line, fetched, 1, included());
    if (!converted.matches) {
        answerOrder(e.callback, code(OrderEditTypeError::no_matching_product_found));
        co_return;
    }
    // A new line of its own: no place on the order yet, and a stay starts afresh in the cart.
    Product copy = converted.product;
    copy.orderItemId.reset();
    copy.metaData.reset();
    cart_->add(AddItemEvent{std::move(copy), false, e.callback});
}

QCoro::Task<> OrderBloc::onBillable(UpdateBillableMetadataEvent e, OrderEmit emit) {
    if (!e.startTime && !e.endTime) co_return;
    const OrderItem* found = findLine(state(), e.id);
    if (!found) co_return;
    const std::optional<BillableProductMetadata>& meta = found->metaData;
    DateTime start = appClock().now();
    if (e.startTime)
        start = *e.startTime;
    else if (meta && meta->startTime)
        start = *meta->startTime;
    else if (found->createdAt)
        start = *found->createdAt;
    const std::optional<DateTime> end = e.endTime ? e.endTime : (meta ? meta->endTime : std::nullopt);
    if (end && !end->isAfter(start)) {
        answerOrder(e.callback, code(OrderEditTypeError::time_invalid));
        co_return;
    }
    if (meta && sameMoment(start, meta->startTime) && sameMoment(end, meta->endTime)) co_return;
    BillableProductMetadata next;
    next.startTime = start;
    next.endTime = end;
    if (meta) {
        next.price = meta->price;
        next.log = meta->log;
    }
    const bool asLogged = meta && meta->log && sameMoment(start, meta->log->startTime) && sameMoment(end, meta->log->endTime);
    std::vector<OrderItem> lines = state().order->orderItems;
    OrderItem& line = *findLine(lines, e.id);
    line.metaData = next;
    line.isUpdateMetadata = !asLogged;
    emit(withLines(std::move(lines)));
}

// ---- discounts, coupon, taxes ---------------------------------------------------------------

void OrderBloc::registerDiscountHandlers() {
    on<UpdateSelectDiscountEvent>([this](UpdateSelectDiscountEvent e, OrderEmit emit) -> QCoro::Task<> {
        std::vector<Discount> chosen = state().discountsSelected;
        const auto same = std::find_if(chosen.begin(), chosen.end(), [&e](const Discount& d) { return d.id == e.discount.id; });
        if (same != chosen.end()) {
            chosen.erase(same);
        } else if (Pricing::discountHolds(e.discount, !OrderStateExt::items(state()).empty(), subTotal(), state().coupon)) {
            std::erase_if(chosen, [&e](const Discount& d) { return d.discountType == e.discount.discountType; });
            chosen.push_back(e.discount);
        }
        emit(state().copyWith({.discountsSelected = std::move(chosen)}));
        add(OrderApplyDiscountEvent{});
        co_return;
    });
    on<OrderCheckCurrentDiscountEvent>([this](OrderCheckCurrentDiscountEvent, OrderEmit emit) -> QCoro::Task<> {
        const OrderState& s = state();
        if (s.discountsSelected.empty() && !s.coupon) co_return;
        const bool hasLines = !OrderStateExt::items(s).empty();
        const double sub = subTotal();
        std::vector<Discount> kept;
        for (const auto& d : s.discountsSelected)
            if (Pricing::discountHolds(d, hasLines, sub, s.coupon)) kept.push_back(d);
        const std::optional<Coupon> coupon = Pricing::couponHolds(s.coupon, hasLines, sub) ? s.coupon : std::nullopt;
        emit(s.copyWithNullable({.coupon = [coupon] { return coupon; }, .discountsSelected = std::move(kept)}));
        add(OrderApplyDiscountEvent{});
    });
    on<OrderApplyDiscountEvent>([this](OrderApplyDiscountEvent, OrderEmit emit) { return onApplyDiscount(emit); });
    on<OrderGetCouponEvent>([this](OrderGetCouponEvent e, OrderEmit emit) { return onGetCoupon(std::move(e), emit); });
    on<OrderRemoveCouponEvent>([this](OrderRemoveCouponEvent, OrderEmit emit) -> QCoro::Task<> {
        emit(state().copyWithNullable({.coupon = [] { return std::optional<Coupon>(); }}));
        add(OrderApplyDiscountEvent{});
        co_return;
    });
    on<CalculateTaxOrderItemEvent>([this](CalculateTaxOrderItemEvent, OrderEmit emit) -> QCoro::Task<> {
        if (!state().order || state().order->orderItems.empty()) co_return;
        std::vector<OrderItem> lines = state().order->orderItems;
        for (auto& l : lines) {
            const Product* record = OrderStateExt::product(state(), l.productId);
            if (!record) continue;
            l.taxAmount = OrderEditLines::convert(l, *record, 1, included()).product.taxAmount;
        }
        emit(withLines(std::move(lines)));
        add(OrderApplyDiscountEvent{});
    });
}

QCoro::Task<> OrderBloc::onApplyDiscount(OrderEmit emit) {
    if (state().discountsSelected.empty() && !state().coupon) {
        applySeq_.drop();  // an answer still on its way is no longer wanted
        emit(withoutDiscounts(state()));
        co_return;
    }
    if (OrderStateExt::items(state()).empty()) {
        // Nothing to price: an answer still on its way was for lines that are gone.
        applySeq_.drop();
        if (state().status == OrderStatus::loading) emit(state().copyWith({.status = OrderStatus::initial}));
        co_return;
    }
    const quint64 seq = applySeq_.take();
    emit(state().copyWith({.status = OrderStatus::loading}));

    const std::optional<Shop> shop = interactor_->getShop();
    ApplyDiscountRequest request;
    request.orderItems = OrderEditLines::requests(state(), OrderEditLines::Form::wholeOrder, included(),
                                                  OrderStateExt::hasSeat(state(), shop, options_.isOmbrix()));
    for (const auto& d : state().discountsSelected) request.discountIds.push_back(d.id.value_or(QString()));
    if (shop) request.shopId = shop->shopId;
    request.coupon = state().coupon;

    auto [reply, failure] = co_await attempt(interactor_->applyDiscount(request));
    // A newer request (or a reset, or another order) owns the amounts now.
    if (emit.isDone() || !applySeq_.isLatest(seq)) co_return;
    if (failure) {
        // The discounts and coupon are dropped with their amounts, and the cashier chooses again;
        // a shift renewal ("not_in_shift") leaves the same clean state behind.
        logger(lcUi()).e(QStringLiteral("pricing the order's discounts failed"), failure);
        emit(withoutDiscounts(state()));
        co_return;
    }
    const Pricing::DiscountAnswer a = Pricing::readDiscountAnswer(reply->data, state().discountsSelected, state().coupon);
    const std::optional<Coupon> coupon = a.coupon;
    const std::optional<double> tax = a.tax;
    emit(state().copyWithNullable({.coupon = [coupon] { return coupon; },
                                   .discountAmount = a.amount,
                                   .discountsSelected = a.kept,
                                   .status = OrderStatus::initial,
                                   .taxAmount = [tax] { return tax; }}));
}

QCoro::Task<> OrderBloc::onGetCoupon(OrderGetCouponEvent e, OrderEmit emit) {
    const quint64 load = loadSeq_.current();
    std::optional<BaseResponse<Coupon>> reply;
    try {
        reply = co_await interactor_->getCoupon(e.code);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("reading the coupon failed"), failure);
        answerOrder(e.callback, failureText(failure));
        co_return;
    }
    if (!reply->data || emit.isDone() || !loadSeq_.isLatest(load)) {
        answerOrder(e.callback, code(OrderEditTypeError::error));
        co_return;
    }
    const Coupon coupon = *reply->data;
    emit(state().copyWith({.coupon = coupon}));
    add(OrderApplyDiscountEvent{});
    answerOrder(e.callback, std::nullopt);
}

// ---- saving -----------------------------------------------------------------------------------

void OrderBloc::registerSaveHandlers() {
    // A second tap while a save runs is dropped: the same changes must not be sent twice.
    on<VoidOrderEvent>([this](VoidOrderEvent e, OrderEmit emit) { return onSave(std::move(e.callback), false, emit); },
                       EventPolicy::droppable());
    on<OrderRecallEvent>([this](OrderRecallEvent e, OrderEmit emit) { return onSave(std::move(e.callback), true, emit); },
                         EventPolicy::droppable());
    on<OrderCheckUniqueTicketEvent>(
        [this](OrderCheckUniqueTicketEvent e, OrderEmit emit) { return onCheckUniqueTicket(std::move(e), emit); });
}

VoidOrderRequest OrderBloc::voidRequest() const {
    const OrderState& s = state();
    VoidOrderRequest r;
    if (!s.order) return r;
    r.orderId = s.order->id.value_or(QString());
    for (const auto& l : s.order->orderItems) {
        if (OrderItemEditExt::deleteQty(l) <= 0) continue;
        DeleteOrderItemRequest d;
        d.id = l.id.value_or(QString());
        d.qty = OrderItemEditExt::deleteQty(l);
        d.reason = l.reason;
        d.qtyRefundIngredient = l.qtyRefundIngredient;
        d.productType = l.productType;
        d.linkedProductGroups = refundedParts(l);
        r.deleteOrderItems.push_back(std::move(d));
    }
    r.orderItems = OrderEditLines::requests(s, OrderEditLines::Form::changes, included(), hasSeat());
    for (const auto& f : OrderStateExt::extraFeeApplies(s)) r.extraFeeIds.push_back(f.id.value_or(QString()));
    for (const auto& d : s.discountsSelected) r.discountIds.push_back(d.id.value_or(QString()));
    r.approvedById = s.approvedById;
    r.coupon = s.coupon;
    r.toGo = s.metadata.toGo;
    r.tableId = s.metadata.tableId;
    r.tableName = s.metadata.tableName;
    r.ticketNumber = s.metadata.ticketNumber;
    if (const auto& c = s.metadata.customer) {
        r.customerId = c->id;
        r.customerName = CustomerExt::name(*c);
        r.customerPhone = c->phoneNumber;
        r.customerEmail = c->email;
    }
    return r;
}

void OrderBloc::finishSave(const VoidOrderRequest& done, bool recalled, const QString& cartId, quint64 load,
                           const OrderCallback& callback, OrderEmit& emit) {
    unresolvedSave_.reset();
    // The saved order carries its manual discount: the rule must outlive the edit's reset.
    discounts_->add(ManualDiscountPlacedEvent{cartId, done.discountIds});
    if (!recalled && !emit.isDone() && loadSeq_.isLatest(load)) cart_->add(ClearAllCartVoidEvent{});
    answerOrder(callback, std::nullopt);
}

QCoro::Task<> OrderBloc::onSave(OrderCallback callback, bool recall, OrderEmit emit) {
    const std::optional<Order>& order = state().order;
    // A completed order is only recalled, and only when it may be.
    const bool allowed = order && (recall ? OrderExt::canRecall(*order) : order->status != OrderStatusEnum::completed);
    if (!allowed) {
        answerOrder(callback, code(OrderEditTypeError::order_invalid));
        co_return;
    }
    const Order before = *order;
    const QString cartId = editCartId_;
    const quint64 load = loadSeq_.current();
    // An earlier save of this edit whose outcome is unknown is looked up before anything is
    // sent again: sending it blindly could remove the same quantities twice.
    if (unresolvedSave_ && unresolvedSave_->load == load) {
        const UnresolvedSave earlier = *unresolvedSave_;
        const std::optional<EditSaveCheck> found = co_await checkSave(earlier);
        if (found == EditSaveCheck::applied) {
            finishSave(earlier.request, earlier.recall, cartId, load, callback, emit);
            co_return;
        }
        if (found != EditSaveCheck::notApplied) {
            answerOrder(callback, code(OrderEditTypeError::order_state_unknown));
            co_return;
        }
        unresolvedSave_.reset();
    }
    const VoidOrderRequest request = voidRequest();
    std::optional<BaseResponse<bool>> reply;
    std::exception_ptr failure;
    try {
        if (recall)
            reply = co_await interactor_->recallOrder(request);
        else
            reply = co_await interactor_->voidOrder(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logger(lcUi()).e(recall ? QStringLiteral("recalling the order failed") : QStringLiteral("saving the order failed"),
                         failure);
        const auto refusal = CartFailure::refusalCode(failure);
        if (CartFailure::outcomeUnknown(failure)) {
            // It may have been applied: the order is read back before the cashier sees anything,
            // and until it shows what became of the save nothing is sent again.
            const UnresolvedSave sent{request, before, recall, load};
            unresolvedSave_ = sent;
            const std::optional<EditSaveCheck> found = co_await checkSave(sent);
            if (found == EditSaveCheck::applied) {
                finishSave(request, recall, cartId, load, callback, emit);
            } else if (found == EditSaveCheck::notApplied) {
                unresolvedSave_.reset();
                answerOrder(callback, code(OrderEditTypeError::order_not_saved));
            } else {
                answerOrder(callback, code(OrderEditTypeError::order_state_unknown));
            }
        } else if (refusal) {
            answerOrder(callback, CartFailure::productErrorMessage(failure).value_or(*refusal));
        } else {
            answerOrder(callback, CartFailure::text(failure));
        }
        co_return;
    }
    if (reply->data != true) {
        answerOrder(callback, code(OrderEditTypeError::error));
        co_return;
    }
    finishSave(request, recall, cartId, load, callback, emit);
}

QCoro::Task<std::optional<OrderBloc::EditSaveCheck>> OrderBloc::checkSave(UnresolvedSave save) {
    const QString orderId = save.before.id.value_or(QString());
    QCoro::Task<std::optional<Order>> reading = getOrder(orderId);
    const std::optional<Order> now = co_await std::move(reading);
    if (!now) co_return std::nullopt;
    switch (editSaveFound(save.before, *now, save.request, save.recall)) {
    case EditSaveFound::applied:
        logger(lcUi()).i(QStringLiteral("the edit of order %1 whose reply was lost was saved").arg(orderId));
        co_return EditSaveCheck::applied;
    case EditSaveFound::notApplied:
        logger(lcUi()).i(QStringLiteral("the edit of order %1 whose reply was lost was not saved").arg(orderId));
        co_return EditSaveCheck::notApplied;
    case EditSaveFound::unknown: break;
    }
    logger(lcUi()).w(
        QStringLiteral("order %1 read back after a lost save matches neither the edit nor the order before it").arg(orderId));
    co_return std::nullopt;
}

QCoro::Task<> OrderBloc::onCheckUniqueTicket(OrderCheckUniqueTicketEvent e, OrderEmit emit) {
    const std::optional<Shop> shop = interactor_->getShop();
    CheckUniqueTicketRequest request;
    request.ticketNumber = e.ticketNumber;
    if (shop) request.shopId = shop->shopId;
    if (state().order) request.orderId = state().order->id;
    const quint64 load = loadSeq_.current();
    std::optional<BaseResponse<bool>> reply;
    try {
        reply = co_await interactor_->checkUniqueTicket(request);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("checking the ticket number failed"), failure);
        answerOrder(e.callback, failureText(failure));
        co_return;
    }
    if (reply->data != true || emit.isDone() || !loadSeq_.isLatest(load)) {
        answerOrder(e.callback, code(OrderEditTypeError::error));
        co_return;
    }
    const qint64 number = e.ticketNumber;
    EditOrderMetadata metadata = state().metadata;
    metadata.ticketNumber = number;
    emit(state().copyWith({.metadata = std::move(metadata)}));
    answerOrder(e.callback, std::nullopt);
}

}  // namespace pos
