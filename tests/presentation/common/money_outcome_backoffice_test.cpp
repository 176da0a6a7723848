// The calls that place an order or move money, against the demo back office's scripted faults:
// a reply that is lost, cut, unreadable or a 5xx leaves the outcome unknown, and the terminal
// reads the back office before it shows anything. For each fault the table gives what the back
// office holds afterwards, what the cashier saw, and what a second tap does.
#include "cart/cart_test_support.h"
#include "data/models/order/order_ext.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_deduct_service.h"
#include "fakes/forwarding_cart_interactor.h"
#include "payment/fake_payment_interactor.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/pos_order_interactor.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/money_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

using namespace pos;
using namespace pos::test;

namespace {

class MoneyOutcomes : public DemoApiTest {
protected:
    void SetUp() override {
        DemoApiTest::SetUp();
        client = signedInClient(std::chrono::milliseconds(3000), std::chrono::milliseconds(kMoneyReceiveMs));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
    }
    void fault(const char* method, const char* path, const MoneyFault& f) {
        nlohmann::json extra = f.fault;
        faultOnce(method, path, extra);
    }
    // The signed-in employee's orders on the back office.
    std::vector<PosOrder> ordersHeld() {
        PosOrderQuery query;
        query.orderStatus = QStringLiteral("all");
        query.isMyOrder = true;
        return run(orders->getPosOrders(query)).data->data.value_or(std::vector<PosOrder>{});
    }
    template <class B>
    static void settle(B& bloc) {
        ASSERT_TRUE(waitUntil([&] { return bloc.runningHandlers() == 0; }, 15000));
    }
    // The payment calls on the back office (the data manager started).
    std::shared_ptr<PaymentInteractor> paymentInteractor() {
        PaymentInteractorImpl::Repositories r;
        r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        r.auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        r.orders = orders;
        r.discounts = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        r.giftCards = std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client));
        r.customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
        return std::make_shared<PaymentInteractorImpl>(r);
    }

    TempDataManager data;
    std::shared_ptr<OrderRepositoryImpl> orders;
};

// The shop of the cart: to-go sales only, so that no table is needed.
class ToGoShop final : public test::ForwardingCartInteractor {
public:
    using ForwardingCartInteractor::ForwardingCartInteractor;
    std::optional<Shop> getShop() override {
        Shop shop = shopOffering(false, true, CartType::toGo);
        shop.shopId = QStringLiteral("shop-hcm");
        return shop;
    }
};

TEST_F(MoneyOutcomes, PlacingAnOrderWhoseReplyIsLostOrUnreadable) {
    await(data.dm->init());
    ScopedShop pricingShop{};
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto interactor = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
        auto cart = std::make_shared<CartBloc>(interactor, discounts);
        cart->add(InitCartEvent{});
        settle(*cart);
        cart->add(AddItemEvent{Pricing::quickLine(product(QStringLiteral("p01"), 1200), false), false, {}});
        cart->add(AddItemEvent{Pricing::quickLine(product(QStringLiteral("p11"), 4500), false), false, {}});
        settle(*cart);
        ASSERT_EQ(cart->activeCart().items.size(), 2u);

        fault("POST", "/api/v1/kiosk/orders/place-order", f);
        cart->add(PlaceOrderEvent{});
        settle(*cart);
        const std::vector<PosOrder> held = ordersHeld();
        ASSERT_EQ(held.size(), f.done ? 1u : 0u) << "what the back office holds";
        if (f.done) {
            // Found on the back office: the sale goes on to payment as placed.
            EXPECT_EQ(cart->state().status, CartStatus::success) << cart->state().error.toStdString();
            ASSERT_TRUE(cart->state().order);
            EXPECT_EQ(cart->state().order->orderId, held.at(0).id);
            EXPECT_TRUE(cart->state().placedAfterCheck);
        } else {
            EXPECT_EQ(cart->state().status, CartStatus::failure);
            EXPECT_EQ(cart->state().error, QStringLiteral("order_not_placed"));
            EXPECT_FALSE(cart->state().order);
        }
        // The cashier taps again: a placed sale is not placed twice, one that was not is placed now.
        cart->add(PlaceOrderEvent{});
        settle(*cart);
        EXPECT_EQ(ordersHeld().size(), 1u) << "one order for one sale";
        EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), f.done ? 1 : 2);
        EXPECT_EQ(cart->state().status, CartStatus::success);
        cart->close();
        discounts->close();
    }
}

TEST_F(MoneyOutcomes, APlacementWhoseOutcomeCannotBeLookedUpIsNotPlacedAgainUntilItCan) {
    await(data.dm->init());
    ScopedShop pricingShop{};
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto interactor = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
    auto cart = std::make_shared<CartBloc>(interactor, discounts);
    cart->add(InitCartEvent{});
    settle(*cart);
    cart->add(AddItemEvent{Pricing::quickLine(product(QStringLiteral("p01"), 1200), false), false, {}});
    settle(*cart);

    faultOnce("POST", "/api/v1/kiosk/orders/place-order", {{"drop", true}});
    demo.fault({{"method", "GET"}, {"path", "/api/v1/kiosk/pos/orders"}, {"status", 503}, {"times", 2}});
    cart->add(PlaceOrderEvent{});
    settle(*cart);
    EXPECT_EQ(cart->state().error, QStringLiteral("order_state_unknown"));
    // The second tap asks again (the history still fails): nothing is sent.
    cart->add(PlaceOrderEvent{});
    settle(*cart);
    EXPECT_EQ(cart->state().error, QStringLiteral("order_state_unknown"));
    EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 1);
    // The third finds the order and continues with it.
    cart->add(PlaceOrderEvent{});
    settle(*cart);
    EXPECT_EQ(cart->state().status, CartStatus::success);
    EXPECT_TRUE(cart->state().placedAfterCheck);
    EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 1);
    EXPECT_EQ(ordersHeld().size(), 1u);
    cart->close();
    discounts->close();
}

// The shop of the gift-card sale, its calls on the back office.
class GiftCardSaleShop final : public GCCartInteractor {
public:
    explicit GiftCardSaleShop(std::shared_ptr<OrderRepository> orders) : orders_(std::move(orders)) {}
    std::optional<Shop> getShop() override {
        Shop shop;
        shop.shopId = QStringLiteral("shop-hcm");
        return shop;
    }
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest r) override { return orders_->placeOrder(std::move(r)); }
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest r, DateTime sentAt, std::vector<QString> known) override {
        return findPlacedOrderIn(orders_, std::move(r), sentAt, std::move(known));
    }

private:
    std::shared_ptr<OrderRepository> orders_;
};

GiftCard giftCardOf50(qint64 quantity) {
    GiftCard card;
    card.id = QStringLiteral("gc-50");
    card.name = QStringLiteral("Thẻ quà tặng 50");
    card.price = 5000;
    card.balance = 5000;
    card.quantity = quantity;
    return card;
}

// The two holders that place sales, as the two-sales cases drive them: the selling carts and
// the gift-card sale.
struct CartSales {
    using Holder = CartBloc;
    static void fillOne(CartBloc& cart) {
        cart.add(AddItemEvent{Pricing::quickLine(product(QStringLiteral("p01"), 1200), false), false, {}});
    }
    static void place(CartBloc& cart) { cart.add(PlaceOrderEvent{}); }
    static void resolve(CartBloc& cart, std::optional<QString> orderId) { cart.add(ResolvePlacementEvent{std::move(orderId)}); }
    static void clear(CartBloc& cart) { cart.add(ClearCartEvent{}); }
    static bool placed(const CartBloc& cart) { return cart.state().status == CartStatus::success; }
    static bool failed(const CartBloc& cart) { return cart.state().status == CartStatus::failure; }
    // The order of the active cart, when it has one.
    static std::optional<QString> order(const CartBloc& cart) {
        const CartState& s = cart.state();
        if (!s.order || s.orderCartId != cart.activeCartId()) return std::nullopt;
        return s.order->orderId;
    }
};
struct GiftCardSales {
    using Holder = GCCartBloc;
    static void fillOne(GCCartBloc& cart) { cart.add(AddItemGCEvent{giftCardOf50(1), false}); }
    static void place(GCCartBloc& cart) { cart.add(PlaceOrderGCEvent{}); }
    static void resolve(GCCartBloc& cart, std::optional<QString> orderId) { cart.add(ResolvePlacementGCEvent{std::move(orderId)}); }
    static void clear(GCCartBloc& cart) { cart.add(ClearGCCartEvent{}); }
    static bool placed(const GCCartBloc& cart) { return cart.state().status == GCCartStatus::success; }
    static bool failed(const GCCartBloc& cart) { return cart.state().status == GCCartStatus::failure; }
    static std::optional<QString> order(const GCCartBloc& cart) {
        return cart.state().order ? cart.state().order->orderId : std::nullopt;
    }
};

// Where the sales of the same lines made before the faulted one came from.
enum class EarlierSales {
    thisHolder,     // another cart of this terminal's holder (its orders' ids are known to it)
    otherTerminal,  // another terminal, or this one before a restart: the ids are not known
};

class TwoSales : public MoneyOutcomes {
protected:
    // Places one sale of the holder's one line without faults and clears the cart, as the
    // selling screens do once a sale is placed; the order's id.
    template <class Sales>
    QString placeOne(typename Sales::Holder& holder) {
        Sales::fillOne(holder);
        settle(holder);
        Sales::place(holder);
        settle(holder);
        EXPECT_TRUE(Sales::placed(holder));
        const QString id = Sales::order(holder).value_or(QString());
        Sales::clear(holder);
        settle(holder);
        return id;
    }
    static bool heldOn(const std::vector<PosOrder>& held, const QString& id) {
        return std::any_of(held.begin(), held.end(), [&](const PosOrder& o) { return o.id == id; });
    }

    // Two earlier sales of the same lines, then a third whose placement meets `f`. The earlier
    // orders were made before the third left, so they are never taken for it: a placement the
    // back office saved continues as placed, one it did not is the cashier's to place again.
    template <class Sales>
    void afterEarlierSales(const MoneyFault& f, EarlierSales from, typename Sales::Holder& earlier,
                           typename Sales::Holder& faulted) {
        const QStringList before = {placeOne<Sales>(earlier), placeOne<Sales>(earlier)};
        ASSERT_EQ(ordersHeld().size(), 2u);
        Sales::fillOne(faulted);
        settle(faulted);
        fault("POST", "/api/v1/kiosk/orders/place-order", f);
        Sales::place(faulted);
        settle(faulted);
        ASSERT_EQ(ordersHeld().size(), f.done ? 3u : 2u) << "what the back office holds";
        if (f.done) {
            // The one order made after the sale left is this sale's.
            ASSERT_TRUE(Sales::placed(faulted)) << faulted.state().error.toStdString();
            const QString id = Sales::order(faulted).value_or(QString());
            EXPECT_FALSE(before.contains(id));
            EXPECT_TRUE(heldOn(ordersHeld(), id));
            EXPECT_TRUE(faulted.state().unconfirmed.empty());
        } else {
            // Only the earlier sales look like it: the cashier sees them (this holder's own
            // marked as another cart's) and decides; nothing is sent meanwhile.
            EXPECT_TRUE(Sales::failed(faulted));
            EXPECT_EQ(faulted.state().error, QStringLiteral("order_not_confirmed"));
            const std::vector<PlacedCandidate> shown = faulted.state().unconfirmed;
            ASSERT_EQ(shown.size(), 2u);
            for (const PlacedCandidate& c : shown) {
                EXPECT_TRUE(before.contains(c.orderId));
                EXPECT_FALSE(c.madeAfterSent);
                EXPECT_EQ(c.heldElsewhere, from == EarlierSales::thisHolder);
                EXPECT_TRUE(c.number);
                EXPECT_TRUE(c.createdAt);
                EXPECT_EQ(c.lines.size(), 1);
            }
            Sales::place(faulted);
            settle(faulted);
            EXPECT_EQ(faulted.state().error, QStringLiteral("order_not_confirmed"));
            EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 3);
            Sales::resolve(faulted, std::nullopt);  // none of them is this sale
            settle(faulted);
        }
        ASSERT_TRUE(Sales::placed(faulted)) << faulted.state().error.toStdString();
        EXPECT_FALSE(before.contains(Sales::order(faulted).value_or(QString())));
        EXPECT_EQ(ordersHeld().size(), 3u) << "one order for each sale";
        EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), f.done ? 3 : 4);
    }

    // A sale of the same lines placed by `meanwhile` after the faulted one left and before the
    // back office could be asked (its order history fails once): two orders fit. Another
    // terminal's is never taken for this sale: the cashier chooses. One of this terminal's other
    // carts is known as its own: the faulted sale is the other one.
    template <class Sales>
    void otherSaleMeanwhile(bool meanwhileIsThisHolder, typename Sales::Holder& faulted, typename Sales::Holder& meanwhile) {
        Sales::fillOne(faulted);
        settle(faulted);
        faultOnce("POST", "/api/v1/kiosk/orders/place-order", {{"drop", true}});
        demo.fault({{"method", "GET"}, {"path", "/api/v1/kiosk/pos/orders"}, {"status", 503}, {"times", 1}});
        Sales::place(faulted);
        settle(faulted);
        EXPECT_EQ(faulted.state().error, QStringLiteral("order_state_unknown"));
        ASSERT_EQ(ordersHeld().size(), 1u);
        const QString ours = ordersHeld().at(0).id.value_or(QString());
        QString other;
        if constexpr (std::is_same_v<Sales, CartSales>) {
            if (meanwhileIsThisHolder) {
                // Another cart of the holder sells while the faulted one waits beside it.
                const QString waiting = faulted.activeCartId();
                faulted.add(CreateNewCartEvent{});
                settle(faulted);
                other = placeOne<Sales>(meanwhile);
                faulted.add(UpdateActiveCardIdEvent{waiting});
                settle(faulted);
            }
        }
        if (!meanwhileIsThisHolder) other = placeOne<Sales>(meanwhile);
        ASSERT_FALSE(other.isEmpty());
        ASSERT_NE(other, ours);

        Sales::place(faulted);
        settle(faulted);
        if (meanwhileIsThisHolder) {
            ASSERT_TRUE(Sales::placed(faulted)) << faulted.state().error.toStdString();
            EXPECT_EQ(Sales::order(faulted), ours);
        } else {
            EXPECT_EQ(faulted.state().error, QStringLiteral("order_not_confirmed"));
            const std::vector<PlacedCandidate> shown = faulted.state().unconfirmed;
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_TRUE(shown.at(0).madeAfterSent && shown.at(1).madeAfterSent);
            EXPECT_FALSE(Sales::order(faulted));
            Sales::resolve(faulted, ours);  // the cashier recognises this sale's order
            settle(faulted);
            ASSERT_TRUE(Sales::placed(faulted)) << faulted.state().error.toStdString();
            EXPECT_EQ(Sales::order(faulted), ours);
        }
        EXPECT_EQ(ordersHeld().size(), 2u);
        EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 2);
    }
};

// Sales of the same lines within minutes by one employee, the last one's reply lost, cut or
// unreadable before or after the back office saved it (every fault of the table): the orders
// of the earlier sales never hide the one the back office made of it, and one the back office
// did not make is placed once more. Both holders that place sales, earlier sales from this
// terminal's holder and from another terminal.
TEST_F(TwoSales, EarlierSalesOfTheSameLinesNeverHideThePlacementTheBackOfficeSaved) {
    await(data.dm->init());
    ScopedShop pricingShop{};
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto carts = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    auto giftCards = std::make_shared<GiftCardSaleShop>(orders);
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        for (const EarlierSales from : {EarlierSales::thisHolder, EarlierSales::otherTerminal}) {
            SCOPED_TRACE(from == EarlierSales::thisHolder ? "earlier sales of this holder" : "earlier sales of another terminal");
            {
                SCOPED_TRACE("the selling carts");
                demo.reset();
                auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
                auto earlier = std::make_shared<CartBloc>(carts, discounts);
                auto faulted = from == EarlierSales::thisHolder ? earlier : std::make_shared<CartBloc>(carts, discounts);
                earlier->add(InitCartEvent{});
                settle(*earlier);
                if (faulted != earlier) {
                    faulted->add(InitCartEvent{});
                    settle(*faulted);
                }
                afterEarlierSales<CartSales>(f, from, *earlier, *faulted);
                earlier->close();
                if (faulted != earlier) faulted->close();
                discounts->close();
            }
            {
                SCOPED_TRACE("the gift-card sale");
                demo.reset();
                auto earlier = std::make_shared<GCCartBloc>(giftCards);
                auto faulted = from == EarlierSales::thisHolder ? earlier : std::make_shared<GCCartBloc>(giftCards);
                afterEarlierSales<GiftCardSales>(f, from, *earlier, *faulted);
                earlier->close();
                if (faulted != earlier) faulted->close();
            }
        }
    }
}

TEST_F(TwoSales, AnotherSaleOfTheSameLinesMadeAfterThePlacementLeftIsNeverTakenForIt) {
    await(data.dm->init());
    ScopedShop pricingShop{};
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto carts = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    auto giftCards = std::make_shared<GiftCardSaleShop>(orders);
    for (const bool sameHolder : {false, true}) {
        SCOPED_TRACE(sameHolder ? "another cart of this terminal" : "another terminal");
        {
            SCOPED_TRACE("the selling carts");
            demo.reset();
            auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
            auto faulted = std::make_shared<CartBloc>(carts, discounts);
            faulted->add(InitCartEvent{});
            settle(*faulted);
            auto meanwhile = sameHolder ? faulted : std::make_shared<CartBloc>(carts, discounts);
            if (!sameHolder) {
                meanwhile->add(InitCartEvent{});
                settle(*meanwhile);
            }
            otherSaleMeanwhile<CartSales>(sameHolder, *faulted, *meanwhile);
            faulted->close();
            if (meanwhile != faulted) meanwhile->close();
            discounts->close();
        }
        if (!sameHolder) {
            SCOPED_TRACE("the gift-card sale");
            demo.reset();
            auto faulted = std::make_shared<GCCartBloc>(giftCards);
            auto meanwhile = std::make_shared<GCCartBloc>(giftCards);
            otherSaleMeanwhile<GiftCardSales>(false, *faulted, *meanwhile);
            faulted->close();
            meanwhile->close();
        }
    }
}

class PaymentOutcomes : public MoneyOutcomes {
protected:
    void SetUp() override {
        MoneyOutcomes::SetUp();
        await(data.dm->init());
        interactor = paymentInteractor();
    }
    // A sale of 6900 cents, placed without faults.
    QString place() {
        PlaceOrderRequest r;
        r.shopId = QStringLiteral("shop-hcm");
        r.toGo = true;
        r.orderItems = {OrderItemRequest{.productId = "p01", .productName = "Cà phê sữa", .qty = 2, .price = 1200},
                        OrderItemRequest{.productId = "p11", .productName = "Trà đào", .qty = 1, .price = 4500}};
        r.subTotal = 6900;
        r.grandTotal = 6900;
        r.itemCount = 2;
        r.itemQuantity = 3;
        return run(orders->placeOrder(r)).data->orderId.value_or(QString());
    }
    int succeededPayments(const QString& id) {
        int n = 0;
        // The reply is kept for the loop: a range over a member of the temporary would read it
        // after its end.
        const auto reply = run(orders->getOrderById(id));
        for (const auto& t : reply.data->orderTransactions)
            n += t.status == OrderTransactionStatus::succeeded;
        return n;
    }
    std::shared_ptr<PaymentInteractor> interactor;
};

TEST_F(PaymentOutcomes, ACashPaymentWhoseReplyIsLostOrUnreadable) {
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        const QString id = place();
        auto bloc = std::make_shared<PaymentBloc>(interactor);
        bloc->add(InitialValue{id});
        settle(*bloc);
        ASSERT_EQ(bloc->state().status, PaymentStatus::loadSuccess);
        bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
        fault("PUT", "/api/v1/kiosk/orders/payment", f);
        bloc->add(PayEvent{});
        settle(*bloc);
        ASSERT_EQ(succeededPayments(id), f.done ? 1 : 0) << "what the back office holds";
        if (f.done) {
            // Read back from the order: shown as paid, with the payment the back office recorded.
            EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
            EXPECT_FALSE(bloc->state().transactionId.value_or(QString()).isEmpty());
        } else {
            EXPECT_EQ(bloc->state().status, PaymentStatus::failure);
            EXPECT_EQ(bloc->state().error, QStringLiteral("payment_not_taken"));
            // The cashier takes it again: now it goes through, once.
            bloc->add(PayEvent{});
            settle(*bloc);
            EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
        }
        EXPECT_EQ(succeededPayments(id), 1) << "paid once";
        EXPECT_EQ(run(orders->getOrderById(id)).data->status, OrderStatusEnum::completed);
        EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/payment"), f.done ? 1 : 2);
        bloc->close();
    }
}

TEST_F(PaymentOutcomes, APaymentWhoseOutcomeCannotBeReadIsNeitherShownAsFailedNorSentAgain) {
    const QString id = place();
    auto bloc = std::make_shared<PaymentBloc>(interactor);
    bloc->add(InitialValue{id});
    settle(*bloc);
    bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
    settle(*bloc);
    faultOnce("PUT", "/api/v1/kiosk/orders/payment", {{"status", 504}});
    demo.fault({{"method", "GET"}, {"path", "/api/v1/kiosk/orders/" + id.toStdString()}, {"drop", true}, {"times", 2}});
    bloc->add(PayEvent{});
    settle(*bloc);
    EXPECT_EQ(bloc->state().status, PaymentStatus::failure);
    EXPECT_EQ(bloc->state().error, QStringLiteral("payment_state_unknown"));
    EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/payment"), 1) << "never sent blindly";
    EXPECT_EQ(succeededPayments(id), 1) << "the back office took it once";
    bloc->close();
}

// After a lookup that could not read the order, each later tap reads it again before anything
// is sent: the payment the back office took is shown as paid, one it shows not taken is taken
// now, and while the order cannot be read nothing is sent.
TEST_F(PaymentOutcomes, LaterTapsAfterAFailedLookupReadTheOrderAgainBeforeSending) {
    struct Case {
        const char* name;
        bool done;                      // the back office took the first payment
        int unreadableLookups;          // order reads that fail after the lost reply
        std::vector<const char*> seen;  // what the cashier saw after each tap ("" : paid)
    };
    const std::vector<Case> cases{
        {"taken, the first lookup fails", true, 1, {"payment_state_unknown", ""}},
        {"not taken, the first lookup fails", false, 1, {"payment_state_unknown", ""}},
        {"taken, two lookups fail", true, 2, {"payment_state_unknown", "payment_state_unknown", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo.reset();
        const QString id = place();
        auto bloc = std::make_shared<PaymentBloc>(interactor);
        bloc->add(InitialValue{id});
        settle(*bloc);
        bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
        settle(*bloc);
        nlohmann::json lost = {{"status", 504}};
        if (!c.done) lost["refuse"] = true;
        faultOnce("PUT", "/api/v1/kiosk/orders/payment", lost);
        demo.fault({{"method", "GET"},
                    {"path", "/api/v1/kiosk/orders/" + id.toStdString()},
                    {"status", 503},
                    {"times", c.unreadableLookups}});
        for (size_t tap = 0; tap < c.seen.size(); ++tap) {
            SCOPED_TRACE(tap);
            bloc->add(PayEvent{});
            settle(*bloc);
            const QString seen = QString::fromLatin1(c.seen[tap]);
            if (seen.isEmpty()) {
                EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
            } else {
                EXPECT_EQ(bloc->state().status, PaymentStatus::failure);
                EXPECT_EQ(bloc->state().error, seen);
            }
        }
        EXPECT_EQ(succeededPayments(id), 1) << "paid once";
        EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/payment"), c.done ? 1 : 2);
        bloc->close();
    }
}

// One share of a split payment, paid in cash, under each fault of its reply.
TEST_F(PaymentOutcomes, ASharePaymentWhoseReplyIsLostOrUnreadable) {
    const auto payShare = [this](SplitPaymentBloc& split, const QString& share) {
        QString got = QStringLiteral("<no callback>");
        split.add(SplitPayEvent{share, [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); }});
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        settle(split);
        return got;
    };
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        const QString id = place();
        auto split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
        split->add(GetPaymentOrderEvent{id});
        settle(*split);
        ASSERT_EQ(split->state().splitPayments.size(), 2u);
        const double unpaidBefore = split->unpaidAmount();  // the whole order, as the demo prices it
        const QString share = split->state().splitPayments[0].id;
        split->add(SplitUpdatePaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash), share});
        split->add(SplitUpdateAmountEvent{2900, share, {}});
        split->add(SplitUpdateCashAdvanceEvent{2900, share});
        settle(*split);

        fault("PUT", "/api/v1/kiosk/orders/split-payment", f);
        const QString seen = payShare(*split, share);
        ASSERT_EQ(succeededPayments(id), f.done ? 1 : 0) << "what the back office holds";
        if (f.done) {
            // Found on the order: the share goes on as paid.
            EXPECT_EQ(seen, QStringLiteral("<ok>"));
            EXPECT_EQ(split->state().paymentStep, SplitPaymentStep::succeeded);
        } else {
            EXPECT_EQ(seen, QStringLiteral("payment_not_taken"));
            // The cashier pays the share again: now it goes through, once.
            EXPECT_EQ(payShare(*split, share), QStringLiteral("<ok>"));
        }
        split->add(SplitPaySuccessEvent{});
        settle(*split);
        ASSERT_FALSE(split->state().splitPayments.empty());
        EXPECT_TRUE(split->state().splitPayments[0].isPaid);
        EXPECT_DOUBLE_EQ(split->unpaidAmount(), unpaidBefore - 2900) << "the share counted once";
        EXPECT_EQ(succeededPayments(id), 1) << "paid once";
        EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/split-payment"), f.done ? 1 : 2);
        split->close();
    }
}

// The signature of a card payment with a new tip, as each payment holder makes it: the whole
// order's payment and one share of a split payment.
class SignOutcomes : public PaymentOutcomes {
protected:
    // A card payment taken without faults, waiting for its signature.
    struct Signing {
        const char* name;
        QString order;
        QString transaction;
        double newTip = 0;
        std::function<void(PaymentCallback)> sign;  // signs with the new tip
        std::function<void()> settle;
        std::shared_ptr<void> holder;
    };
    // Its two holders, each on an order placed afresh.
    std::vector<std::function<Signing()>> signings() {
        const QString png = QStringLiteral("iVBORw0KGgo=");
        return {
            [this, png] {
                demo.reset();
                Signing s{"the payment of the whole order", place(), {}, 1200, {}, {}, {}};
                auto bloc = std::make_shared<PaymentBloc>(interactor);
                bloc->add(InitialValue{s.order});
                settle(*bloc);
                bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::traditional_terminal)});
                bloc->add(UpdateTipEvent{500});  // taken with the card; the signature's tip replaces it
                bloc->add(PayEvent{});
                settle(*bloc);
                EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
                s.transaction = bloc->state().transactionId.value_or(QString());
                s.sign = [bloc, png, tip = qint64(s.newTip)](PaymentCallback cb) { bloc->add(SignTransactionEvent{cb, png, tip}); };
                s.settle = [bloc] { settle(*bloc); };
                s.holder = bloc;
                return s;
            },
            [this, png] {
                demo.reset();
                Signing s{"a share of a split payment", place(), {}, 700, {}, {}, {}};
                auto split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
                split->add(GetPaymentOrderEvent{s.order});
                settle(*split);
                const QString share = split->state().splitPayments.at(0).id;
                split->add(SplitUpdatePaymentMethodEvent{methodOf(PaymentMethodTypeEnum::traditional_terminal), share});
                split->add(SplitUpdateAmountEvent{2900, share, {}});
                split->add(SplitPayEvent{share, {}});
                settle(*split);
                EXPECT_EQ(split->state().paymentStep, SplitPaymentStep::succeeded);
                s.transaction = split->state().splitPaying ? split->state().splitPaying->transactionId.value_or(QString()) : QString();
                s.sign = [split, png, tip = qint64(s.newTip)](PaymentCallback cb) {
                    split->add(SplitSignTransactionEvent{cb, png, tip});
                };
                s.settle = [split] { settle(*split); };
                s.holder = split;
                return s;
            },
        };
    }
    // The tip of the signed payment as the back office holds it.
    double tipHeld(const Signing& s) {
        const auto reply = run(orders->getOrderById(s.order));
        for (const auto& t : reply.data->orderTransactions)
            if (t.id == s.transaction) return t.tip.value_or(-1);
        return -1;
    }
    static QString signOnce(const Signing& s) {
        QString got = QStringLiteral("<no callback>");
        s.sign([&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); });
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        s.settle();
        return got;
    }
    static std::string signPath(const Signing& s) { return "/api/v1/kiosk/transactions/sign/" + s.transaction.toStdString(); }
    static std::string readPath(const Signing& s) { return "/api/v1/kiosk/orders/" + s.order.toStdString(); }
};

TEST_F(SignOutcomes, ASignatureWithANewTipWhoseReplyIsLostOrUnreadableIsSavedOnceAndShownAsTheBackOfficeHoldsIt) {
    for (const auto& open : signings()) {
        for (const MoveFault& f : faultsAndRefusals()) {
            const Signing s = open();
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(f.fault.name);
            ASSERT_FALSE(s.transaction.isEmpty());
            ASSERT_NE(tipHeld(s), s.newTip);
            fault("PUT", signPath(s).c_str(), f.fault);
            const int readsBefore = count("GET", readPath(s));
            const QString seen = signOnce(s);
            const int reads = count("GET", readPath(s)) - readsBefore;
            ASSERT_EQ(tipHeld(s) == s.newTip, f.fault.done) << "what the back office holds";
            if (f.fault.done) {
                EXPECT_EQ(seen, QStringLiteral("<ok>")) << "read back: shown as signed";
            } else if (f.refused) {
                EXPECT_FALSE(seen == QStringLiteral("<ok>") || seen == QStringLiteral("error") ||
                             seen == QStringLiteral("signature_state_unknown"))
                    << seen.toStdString();
            } else {
                EXPECT_EQ(seen, QStringLiteral("error")) << "read back: not signed, it may be signed again";
            }
            EXPECT_EQ(reads > 0, !f.refused) << "read back only where the reply did not tell";
            if (!f.fault.done) {
                // The customer signs again: now it is saved, once.
                EXPECT_EQ(signOnce(s), QStringLiteral("<ok>"));
            }
            EXPECT_EQ(tipHeld(s), s.newTip);
            EXPECT_EQ(count("PUT", signPath(s)), f.fault.done ? 1 : 2) << "sent once, or again where it was not saved";
        }
    }
}

// While the order cannot be read after a signature whose reply did not tell, the screen is told
// the tip may have been saved and nothing is sent; a later signing reads first.
TEST_F(SignOutcomes, LaterSignaturesReadThePaymentsTipBeforeAnythingIsSentAgain) {
    struct Case {
        const char* name;
        bool done;       // the back office saved the signature before its reply was lost
        int unreadable;  // reads of the order that fail after the lost reply
    };
    const Case cases[] = {
        {"saved, one read fails", true, 1},
        {"saved, two reads fail", true, 2},
        {"not saved, one read fails", false, 1},
    };
    for (const auto& open : signings()) {
        for (const Case& c : cases) {
            const Signing s = open();
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(c.name);
            nlohmann::json lost = {{"status", 504}, {"hold", true}};
            if (!c.done) lost["refuse"] = true;
            faultOnce("PUT", signPath(s).c_str(), lost);
            QString got = QStringLiteral("<no callback>");
            s.sign([&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); });
            ASSERT_TRUE(waitUntil([&] { return count("PUT", signPath(s)) == 1; }, 15000));
            demo.fault({{"method", "GET"}, {"path", readPath(s)}, {"status", 503}, {"times", c.unreadable}});
            ASSERT_EQ(demo.release(), 1);
            ASSERT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
            s.settle();
            EXPECT_EQ(got, QStringLiteral("signature_state_unknown")) << "the first signing";
            for (int t = 1; t < c.unreadable; ++t)
                EXPECT_EQ(signOnce(s), QStringLiteral("signature_state_unknown")) << "signing " << t + 1;
            EXPECT_EQ(count("PUT", signPath(s)), 1) << "never sent blindly";
            EXPECT_EQ(signOnce(s), QStringLiteral("<ok>")) << "once the order reads";
            EXPECT_EQ(tipHeld(s), s.newTip);
            EXPECT_EQ(count("PUT", signPath(s)), c.done ? 1 : 2);
        }
    }
}

// The gift-card sale placed from its own cart.
TEST_F(MoneyOutcomes, AGiftCardSaleWhoseReplyIsLostOrUnreadable) {
    await(data.dm->init());
    auto interactor = std::make_shared<GiftCardSaleShop>(orders);
    const GiftCard card = giftCardOf50(2);
    Customer buyer;
    buyer.id = QStringLiteral("cus-1");
    buyer.fullName = QStringLiteral("Nguyễn An");
    buyer.email = QStringLiteral("an@example.com");
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        auto cart = std::make_shared<GCCartBloc>(interactor);
        cart->add(AddItemGCEvent{card, false});
        cart->add(UpdateCustomerGCEvent{buyer});
        settle(*cart);
        fault("POST", "/api/v1/kiosk/orders/place-order", f);
        cart->add(PlaceOrderGCEvent{});
        settle(*cart);
        const std::vector<PosOrder> held = ordersHeld();
        ASSERT_EQ(held.size(), f.done ? 1u : 0u) << "what the back office holds";
        if (f.done) {
            EXPECT_EQ(cart->state().status, GCCartStatus::success) << cart->state().error.toStdString();
            EXPECT_TRUE(cart->state().placedAfterCheck);
            ASSERT_TRUE(cart->state().order);
            EXPECT_EQ(cart->state().order->orderId, held.at(0).id);
        } else {
            EXPECT_EQ(cart->state().status, GCCartStatus::failure);
            EXPECT_EQ(cart->state().error, QStringLiteral("order_not_placed"));
            // The cashier taps again: the sale is placed now.
            cart->add(PlaceOrderGCEvent{});
            settle(*cart);
            EXPECT_EQ(cart->state().status, GCCartStatus::success);
        }
        EXPECT_EQ(ordersHeld().size(), 1u) << "one order for one sale";
        EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), f.done ? 1 : 2);
        cart->close();
    }
}

// Saving the edit of a placed order: one unit of its first line removed.
TEST_F(PaymentOutcomes, AnOrderEditWhoseReplyIsLostOrUnreadable) {
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto edits = std::make_shared<OrderEditInteractorImpl>(
        std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm), orders,
        std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm), discountRepo);
    auto cartInteractor = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    const auto answered = [this](auto& bloc, auto event) {
        QString got = QStringLiteral("<no callback>");
        event.callback = [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); };
        bloc.add(std::move(event));
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        settle(bloc);
        return got;
    };
    const auto firstLineQty = [this](const QString& id) {
        const Order held = *run(orders->getOrderById(id)).data;
        return held.orderItems.at(0).qty.value_or(-1);
    };
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        const QString id = place();
        auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
        auto cart = std::make_shared<CartBloc>(cartInteractor, discounts);
        cart->add(InitCartEvent{});
        settle(*cart);
        auto editor = std::make_shared<OrderBloc>(cart, discounts, edits);
        ASSERT_EQ(answered(*editor, AddOrderWithIdEvent{id, {}}), QStringLiteral("<ok>"));
        ASSERT_TRUE(editor->state().order);
        const QString line = editor->state().order->orderItems.at(0).id.value_or(QString());
        ASSERT_EQ(answered(*editor, OrderRemoveOrderItemEvent{line, QStringLiteral("customer_changed_mind"), 1, 0, {}, {}}),
                  QStringLiteral("<ok>"));

        fault("PUT", "/api/v2/kiosk/orders/void-order", f);
        const QString seen = answered(*editor, VoidOrderEvent{});
        ASSERT_EQ(firstLineQty(id), f.done ? 1 : 2) << "what the back office holds";
        if (f.done) {
            EXPECT_EQ(seen, QStringLiteral("<ok>")) << "found saved on the order: shown as saved";
        } else {
            EXPECT_EQ(seen, QStringLiteral("order_not_saved"));
            // The cashier saves again: now it is saved, once.
            EXPECT_EQ(answered(*editor, VoidOrderEvent{}), QStringLiteral("<ok>"));
        }
        EXPECT_EQ(firstLineQty(id), 1) << "one unit removed, once";
        EXPECT_EQ(count("PUT", "/api/v2/kiosk/orders/void-order"), f.done ? 1 : 2);
        editor->close();
        cart->close();
        discounts->close();
    }
}

// A lost save whose order cannot be read is not sent again until the order shows what became of it.
TEST_F(PaymentOutcomes, AnOrderEditWhoseOutcomeCannotBeReadIsNotSavedAgainUntilItCan) {
    auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    auto edits = std::make_shared<OrderEditInteractorImpl>(
        std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm), orders,
        std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm), discountRepo);
    auto cartInteractor = std::make_shared<ToGoShop>(std::make_shared<CartInteractorImpl>(
        orders, discountRepo, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr), data.dm));
    const QString id = place();
    auto discounts = std::make_shared<DiscountBloc>(std::make_shared<FakeDiscountInteractor>());
    auto cart = std::make_shared<CartBloc>(cartInteractor, discounts);
    cart->add(InitCartEvent{});
    settle(*cart);
    auto editor = std::make_shared<OrderBloc>(cart, discounts, edits);
    QString got;
    const auto wait = [&] {
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        settle(*editor);
    };
    const auto reply = [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); };
    got = QStringLiteral("<no callback>");
    editor->add(AddOrderWithIdEvent{id, reply});
    wait();
    ASSERT_EQ(got, QStringLiteral("<ok>"));
    const QString line = editor->state().order->orderItems.at(0).id.value_or(QString());
    got = QStringLiteral("<no callback>");
    editor->add(OrderRemoveOrderItemEvent{line, QStringLiteral("customer_changed_mind"), 1, 0, {}, reply});
    wait();

    faultOnce("PUT", "/api/v2/kiosk/orders/void-order", {{"status", 504}});
    demo.fault({{"method", "GET"}, {"path", "/api/v1/kiosk/orders/" + id.toStdString()}, {"status", 503}, {"times", 2}});
    for (int tap = 0; tap < 2; ++tap) {
        got = QStringLiteral("<no callback>");
        editor->add(VoidOrderEvent{reply});
        wait();
        EXPECT_EQ(got, QStringLiteral("order_state_unknown")) << tap;
    }
    EXPECT_EQ(count("PUT", "/api/v2/kiosk/orders/void-order"), 1) << "never sent blindly";
    // The order reads again: the save is found done.
    got = QStringLiteral("<no callback>");
    editor->add(VoidOrderEvent{reply});
    wait();
    EXPECT_EQ(got, QStringLiteral("<ok>"));
    EXPECT_EQ(count("PUT", "/api/v2/kiosk/orders/void-order"), 1);
    EXPECT_EQ(run(orders->getOrderById(id)).data->orderItems.at(0).qty, 1);
    editor->close();
    cart->close();
    discounts->close();
}

class RefundOutcomes : public MoneyOutcomes {
protected:
    void SetUp() override {
        MoneyOutcomes::SetUp();
        interactor = std::make_shared<PosOrderInteractorImpl>(
            orders, std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr),
            std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
    }
    double left(const char* id) { return run(orders->getTransactionToRefund(QString::fromLatin1(id))).data->remainAmount; }
    QString submit(PosOrderDetailBloc& bloc) {
        QString got = QStringLiteral("<no callback>");
        bloc.add(RefundEvent{QStringLiteral("returned_goods"), [&got](std::optional<QString> e, std::optional<RefundRes>) {
                                 got = e.value_or(QStringLiteral("<ok>"));
                             }});
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        settle(bloc);
        return got;
    }
    std::shared_ptr<PosOrderInteractorImpl> interactor;
};

TEST_F(RefundOutcomes, ARefundWhoseReplyIsLostOrUnreadable) {
    for (const MoneyFault& f : moneyFaults()) {
        SCOPED_TRACE(f.name);
        demo.reset();
        const auto [status, body] = demo.call("POST", "/__control/orders/history", R"({"utcOffsetMinutes": 420})");
        ASSERT_EQ(status, 200) << body.toStdString();
        auto bloc = std::make_shared<PosOrderDetailBloc>(interactor, nullptr, nullptr);
        bloc->add(PosGetOrderEvent{QStringLiteral("hist-4")});  // one card payment of 93 000 đ
        settle(*bloc);
        QString prepared = QStringLiteral("<no callback>");
        bloc->add(InitRefundEvent{QStringLiteral("user-manager"), false,
                                  [&prepared](std::optional<QString> e) { prepared = e.value_or(QStringLiteral("<ok>")); }});
        settle(*bloc);
        ASSERT_EQ(prepared, QStringLiteral("<ok>"));
        bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
        bloc->add(UpdateRefundAmountEvent{dong(10'000)});
        settle(*bloc);

        fault("PUT", "/api/v2/kiosk/orders/refund-items", f);
        const QString seen = submit(*bloc);
        ASSERT_DOUBLE_EQ(left("hist-4"), f.done ? dong(83'000) : dong(93'000)) << "what the back office holds";
        EXPECT_EQ(seen, f.done ? QStringLiteral("<ok>") : QStringLiteral("refund_not_done"));
        if (!f.done) {
            // The cashier refunds again: now it is done, once.
            EXPECT_EQ(submit(*bloc), QStringLiteral("<ok>"));
        }
        EXPECT_DOUBLE_EQ(left("hist-4"), dong(83'000)) << "refunded once";
        EXPECT_EQ(count("PUT", "/api/v2/kiosk/orders/refund-items"), f.done ? 1 : 2);
        bloc->close();
    }
}

// The other moves of the order-detail screen, as its holder makes them on the seeded history: a
// quick cash payment, a tip adjustment, a cancel, the rejection and the confirmation of an online
// order, the payment of a deduct order charged on the shop's account, and a recall of the payments.
class DetailMoveOutcomes : public RefundOutcomes {
protected:
    void SetUp() override {
        RefundOutcomes::SetUp();
        await(data.dm->init());
        payments = paymentInteractor();
        // The shop's LAN deduct service beside the back office, for the deduct orders.
        CorvaskApi::resetForTests();
        CorvaskApi::setCorvaskUrl(QStringLiteral("127.0.0.1"), lan.port());
        CorvaskApi::setCorvaskKey(QStringLiteral("shop-key"));
        interactor = std::make_shared<PosOrderInteractorImpl>(
            std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client),
                                                  std::make_shared<CorvaskApiImpl>(CorvaskClientOptions{std::chrono::milliseconds(3000)})),
            std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr),
            std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
    }
    void TearDown() override {
        CorvaskApi::resetForTests();
        RefundOutcomes::TearDown();
    }
    // One move: how the screen starts it (the callback's error, or "<ok>", lands in `got`), the
    // back office's call it makes, the order it reads back, and whether the back office shows it done.
    struct Move {
        const char* name;
        const char* order;
        const char* method;
        const char* path;
        std::string readPath;  // the order read back after a reply that did not tell
        int loads;             // reads of it that each tap makes anyway
        const char* notDone;   // told when the order shows it was not done
        const char* unsure;    // told when the order cannot be read
        std::function<void(PosOrderDetailBloc&, QString& got)> start;
        std::function<bool()> held;
    };
    std::vector<Move> moves() {
        const auto text = [](QString& got) {
            return [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); };
        };
        return {
            {"quick cash payment", "hist-2", "PUT", "/api/v1/kiosk/orders/payment", "/api/v1/kiosk/orders/hist-2", 1,
             "payment_not_taken", "payment_state_unknown",
             [text](PosOrderDetailBloc& b, QString& got) {
                 b.add(QuickPayEvent{text(got), [&got] { got = QStringLiteral("<payment screen>"); }});
             },
             [this] { return paid("hist-2") == 1; }},
            {"tip adjustment", "hist-4", "POST", "/api/v1/kiosk/update-tip", "/api/v1/kiosk/pos/order/hist-4", 0, "error",
             "order_state_unknown",
             [](PosOrderDetailBloc& b, QString& got) {
                 const QString card = b.state().order->orderTransactions.at(0).id.value_or(QString());
                 b.add(AdjustTipEvent{5'000, card, QStringLiteral("user-manager"),
                                      [&got](std::optional<QString> e, std::optional<QString>, std::optional<double> tip) {
                                          got = e                    ? *e
                                                : tip == dong(5'000) ? QStringLiteral("<ok>")
                                                                     : QStringLiteral("<another tip>");
                                      }});
             },
             [this] { return readBack("hist-4").orderTransactions.at(0).tip == dong(5'000); }},
            {"cancel", "hist-2", "PUT", "/api/v1/kiosk/order/cancel", "/api/v1/kiosk/pos/order/hist-2", 0, "error",
             "order_state_unknown",
             [text](PosOrderDetailBloc& b, QString& got) {
                 b.add(CancelEvent{text(got), QStringLiteral("user-manager"), QStringLiteral("guest left")});
             },
             [this] { return readBack("hist-2").status == OrderStatusEnum::canceled; }},
            {"rejection of an online order", "hist-1", "PUT", "/api/v1/kiosk/orders/reject-order/hist-1",
             "/api/v1/kiosk/pos/order/hist-1", 0, "error", "order_state_unknown",
             [text](PosOrderDetailBloc& b, QString& got) {
                 b.add(RejectOrderEvent{text(got), QStringLiteral("user-manager"), false});
             },
             [this] { return readBack("hist-1").status == OrderStatusEnum::reject; }},
            {"confirmation of an online order", "hist-1", "PUT", "/api/v2/kiosk/orders/confirm-order/hist-1",
             "/api/v1/kiosk/pos/order/hist-1", 0, "error", "order_state_unknown",
             [text](PosOrderDetailBloc& b, QString& got) {
                 b.add(ConfirmOrderEvent{text(got), QStringLiteral("user-manager"), false});
             },
             [this] { return readBack("hist-1").status == OrderStatusEnum::confirm; }},
            {"payment of a deduct order charged on the shop's account", "hist-2", "PUT", "/api/v1/kiosk/orders/payment",
             "/api/v1/kiosk/pos/order/hist-2", 0, "error", "order_state_unknown",
             [text](PosOrderDetailBloc& b, QString& got) {
                 PosOrder deduct = *b.state().order;
                 deduct.paymentMethod = PaymentMethodTypeEnum::deduct;
                 b.add(AddOrderDetailEvent{deduct, {}});
                 b.add(DeductOrderEvent{true, text(got)});
             },
             [this] { return paid("hist-2") == 1 && lan.received.size() == 1; }},
            {"recall of the payments", "hist-3", "PUT", "/api/v2/kiosk/orders/recall-payment", "/api/v1/kiosk/pos/order/hist-3",
             0, "error", "order_state_unknown",
             [](PosOrderDetailBloc& b, QString& got) {
                 // The payment voided is handed on for its printout.
                 b.add(RecallPaymentEvent{[&got](std::optional<QString> e, std::optional<std::vector<QString>> ids) {
                                              got = e                         ? *e
                                                    : ids && ids->size() == 1 ? QStringLiteral("<ok>")
                                                                              : QStringLiteral("<no voided list>");
                                          },
                                          QStringLiteral("user-manager")});
             },
             [this] { return paid("hist-3") == 0; }},
        };
    }
    int paid(const char* id) {
        // Held for the loop: a loop over a member of the temporary reply reads it after its end.
        const auto reply = run(orders->getOrderById(QString::fromLatin1(id)));
        int n = 0;
        for (const auto& t : reply.data->orderTransactions) n += t.status == OrderTransactionStatus::succeeded;
        return n;
    }
    PosOrder readBack(const char* id) { return *run(orders->getPosOrderDetail(QString::fromLatin1(id))).data; }
    // The seeded history afresh and a holder showing `order`, as the detail screen opens it.
    std::shared_ptr<PosOrderDetailBloc> open(const char* order) {
        demo.reset();
        lan.received.clear();
        const auto [status, body] = demo.call("POST", "/__control/orders/history", R"({"utcOffsetMinutes": 420})");
        EXPECT_EQ(status, 200) << body.toStdString();
        auto bloc = std::make_shared<PosOrderDetailBloc>(interactor, payments, nullptr);
        bloc->add(PosGetOrderEvent{QString::fromLatin1(order)});
        settle(*bloc);
        EXPECT_TRUE(bloc->state().order) << order;
        return bloc;
    }
    static QString waitFor(PosOrderDetailBloc& bloc, const QString& got) {
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
        settle(bloc);
        return got;
    }
    static QString tap(const Move& m, PosOrderDetailBloc& bloc) {
        QString got = QStringLiteral("<no callback>");
        m.start(bloc, got);
        return waitFor(bloc, got);
    }
    std::shared_ptr<PaymentInteractor> payments;
    FakeDeductService lan;
};

TEST_F(DetailMoveOutcomes, EachMoveWhoseReplyIsLostOrUnreadableIsDoneOnceAndShownAsTheBackOfficeHoldsIt) {
    for (const Move& m : moves()) {
        SCOPED_TRACE(m.name);
        for (const MoveFault& f : faultsAndRefusals()) {
            SCOPED_TRACE(f.fault.name);
            auto bloc = open(m.order);
            ASSERT_FALSE(m.held());
            fault(m.method, m.path, f.fault);
            const int readsBefore = count("GET", m.readPath);
            const QString seen = tap(m, *bloc);
            const int reads = count("GET", m.readPath) - readsBefore;
            ASSERT_EQ(m.held(), f.fault.done) << "what the back office holds";
            if (f.fault.done)
                EXPECT_EQ(seen, QStringLiteral("<ok>")) << "read back: shown as done";
            else
                EXPECT_EQ(seen, QString::fromLatin1(f.refused ? "refused" : m.notDone));
            EXPECT_EQ(reads > m.loads, !f.refused) << "read back only where the reply did not tell";
            if (!f.fault.done) {
                // The cashier taps again: now it is done, once.
                EXPECT_EQ(tap(m, *bloc), QStringLiteral("<ok>"));
            }
            EXPECT_TRUE(m.held());
            EXPECT_EQ(count(m.method, m.path), f.fault.done ? 1 : 2) << "sent once, or again where it was not done";
            bloc->close();
        }
    }
}

// While the order cannot be read after a reply that did not tell, the cashier is told the outcome
// is unsure and nothing is sent; a later tap reads first, shows a move done as done without
// sending it, and sends only one the order shows not done.
TEST_F(DetailMoveOutcomes, LaterTapsReadTheOrderBeforeAnythingIsSentAgain) {
    struct Case {
        const char* name;
        bool done;       // the back office did the move before its reply was lost
        int unreadable;  // reads of the order that fail after the lost reply
        int taps;        // the taps told the outcome is unsure
    };
    const Case cases[] = {
        {"done, one read fails", true, 1, 1},
        {"done, two reads fail", true, 2, 2},
        {"not done, one read fails", false, 1, 1},
    };
    for (const Move& m : moves()) {
        SCOPED_TRACE(m.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto bloc = open(m.order);
            // The reply is held until the move has left, so that only the reads after it fail.
            nlohmann::json lost = {{"status", 504}, {"hold", true}};
            if (!c.done) lost["refuse"] = true;
            faultOnce(m.method, m.path, lost);
            QString got = QStringLiteral("<no callback>");
            m.start(*bloc, got);
            ASSERT_TRUE(waitUntil([&] { return count(m.method, m.path) == 1; }, 15000));
            demo.fault({{"method", "GET"}, {"path", m.readPath}, {"status", 503}, {"times", c.unreadable}});
            ASSERT_EQ(demo.release(), 1);
            EXPECT_EQ(waitFor(*bloc, got), QString::fromLatin1(m.unsure)) << "the first tap";
            for (int t = 1; t < c.taps; ++t) EXPECT_EQ(tap(m, *bloc), QString::fromLatin1(m.unsure)) << "tap " << t + 1;
            EXPECT_EQ(count(m.method, m.path), 1) << "never sent blindly";
            EXPECT_EQ(tap(m, *bloc), QStringLiteral("<ok>")) << "once the order reads";
            EXPECT_TRUE(m.held());
            EXPECT_EQ(count(m.method, m.path), c.done ? 1 : 2);
            bloc->close();
        }
    }
}

}  // namespace
