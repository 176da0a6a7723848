#pragma once
// The holder of new sales: several carts at once, one active; lines, service kind, table,
// guests, seat, note and customer; the order-level discounts, coupon and fees asked of the back
// end; and placing the active cart as an order.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/cart/cart_events.h"
#include "presentation/common/cart/sale_placements.h"

#include <QCoroTask>
#include <QSet>
#include <map>
#include <memory>

namespace pos {

class CartInteractor;
class DiscountBloc;

struct CartBlocOptions {
    std::function<bool()> isOmbrix{};  // seats exist only in that brand's builds; default: the build's brand
};

class CartBloc : public Bloc<CartState> {
    Q_OBJECT
public:
    CartBloc(std::shared_ptr<CartInteractor> interactor, std::shared_ptr<DiscountBloc> discounts, CartBlocOptions options = {});

    // Every state of the catalogue holder comes here.
    void onCatalogue(CatalogueSnapshot catalogue);

    // Whether a discount answer for the cart is still awaited.
    bool discountPending(const QString& cartId) const { return pendingDiscount_.contains(cartId); }

    // Two lines that merge into one: same product and the same choices, note, seat and discounts.
    static bool compareProducts(const Product& a, const Product& b);

    // Getters over the current state.
    const QString& activeCartId() const { return state().activeCartId; }
    const Cart& activeCart() const { return CartStateExt::activeCart(state()); }
    std::optional<TableInfo> crrTable() const { return activeCart().selectedTable; }
    std::optional<Customer> customer() const { return activeCart().customer; }
    QString note() const { return activeCart().note; }
    double discountAmount() const { return activeCart().discountAmount; }
    double subTotal() const { return CartStateExt::subTotal(state()); }
    double totalTaxAmount() const { return CartStateExt::totalTaxAmount(state()); }
    double shownSubTotal() const { return CartStateExt::shownSubTotal(state()); }
    double extraFee() const { return CartStateExt::extraFee(state()); }
    double totalAmount() const { return CartStateExt::totalAmount(state()); }
    bool validate() const { return CartStateExt::validate(state()); }
    bool invalidDineIn() const { return CartStateExt::invalidDineIn(state()); }
    bool invalidTogo() const { return CartStateExt::invalidTogo(state()); }
    bool hasDineIn() const;
    qint64 itemQuantity() const { return CartExt::itemQuantity(activeCart()); }

private:
    void registerCartHandlers();
    void registerDiscountHandlers();
    void registerPlaceHandlers();

    // The state with the active cart replaced by `cart` (stored under the active id).
    CartState withActive(const Cart& cart) const;
    Cart newCart(bool isEdit = false) const;

    QCoro::Task<> onInit(Emitter<CartState> emit);
    QCoro::Task<> onApplyDiscount(QString cartId, Emitter<CartState> emit);
    QCoro::Task<> onGetCoupon(CartGetCouponEvent e, Emitter<CartState> emit);
    QCoro::Task<> onCreateDiscountItem(CreateDiscountItemEvent e, Emitter<CartState> emit);
    QCoro::Task<> onGetExtraFees(GetExtraFeesEvent e, Emitter<CartState> emit);
    QCoro::Task<> onPlaceOrder(PlaceOrderEvent e, Emitter<CartState> emit);
    QCoro::Task<> onResolvePlacement(ResolvePlacementEvent e, Emitter<CartState> emit);
    QCoro::Task<> onCheckUniqueTicket(CheckUniqueTicketEvent e, Emitter<CartState> emit);

    void adoptPlaced(const QString& cartId, const PlaceOrderRequest& request, PlaceOrderRes order, bool afterCheck,
                     Emitter<CartState>& emit);

    bool validDiscount(const Discount& d, const Cart& cart) const;
    bool validCoupon(const Cart& cart) const;
    CartStatus idleStatus() const;

    std::shared_ptr<CartInteractor> interactor_;
    std::shared_ptr<DiscountBloc> discounts_;
    CartBlocOptions options_;
    // The latest discount request per cart: only its answer is applied, and only to that cart.
    std::map<QString, LatestOnly> discountSeq_;
    QSet<QString> pendingDiscount_;
    bool placing_ = false;
    SalePlacements placements_;  // by cart id
};

}  // namespace pos
