// The calls that place an order or move money, against the demo back office's scripted faults:
// a reply that is lost, cut, unreadable or a 5xx leaves the outcome unknown, and the terminal
// reads the back office before it shows anything. For each fault the table gives what the back
// office holds afterwards, what the cashier saw, and what a second tap does.
#include "cart/cart_test_support.h"
#include "data/models/order/order_ext.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/remote/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/remote/payment_api.h"
#include "data/remote/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order_repository.h"
#include "data/repositories/payment_repository.h"
#include "data/repositories/shift_repository.h"
#include "payment/fake_payment_interactor.h"
#include "presentation/common/cart/cart_interactor.h"
#include "fakes/forwarding_cart_interactor.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/pos_order_interactor.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

// One scripted fault of the back office; `done`: the back office did the work before the
// fault hit its answer.
struct MoneyFault {
    const char* name;
    nlohmann::json fault;
    bool done;
};

// The receive time-out of the terminal's client in these tests; the time-out fault answers later.
constexpr int kMoneyReceiveMs = 1200;

std::vector<MoneyFault> moneyFaults() {
    using J = nlohmann::json;
    return {
        {"connection dropped after saving", {{"drop", true}}, true},
        {"connection dropped before saving", {{"drop", true}, {"refuse", true}}, false},
        {"200 cut short", {{"truncated", true}}, true},
        {"200 malformed", {{"malformed", true}}, true},
        {"200 empty body", {{"status", 200}, {"rawBody", ""}}, true},
        {"200 list body", {{"status", 200}, {"body", J::array({1, 2})}}, true},
        {"200 isSuccess as text", {{"status", 200}, {"body", {{"isSuccess", "true"}, {"data", nullptr}}}}, true},
        {"200 data as text", {{"status", 200}, {"body", {{"isSuccess", true}, {"data", "done"}}}}, true},
        {"200 data as a list", {{"status", 200}, {"body", {{"isSuccess", true}, {"data", J::array()}}}}, true},
        {"500 after saving", {{"status", 500}}, true},
        {"500 before saving", {{"status", 500}, {"refuse", true}}, false},
        {"502 page after saving", {{"status", 502}, {"rawBody", "<html>Bad Gateway</html>"}}, true},
        {"504 after saving", {{"status", 504}, {"rawBody", ""}}, true},
        {"time-out after saving", {{"delayMs", kMoneyReceiveMs + 1500}}, true},
    };
}

class MoneyOutcomes : public DemoApiTest {
protected:
    void SetUp() override {
        DemoApiTest::SetUp();
        client = std::make_shared<net::HttpClient>(net::HttpClientOptions{
            demo.baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(kMoneyReceiveMs)});
        client->addInterceptor(std::make_shared<TestBearer>(demo.token()));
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

class PaymentOutcomes : public MoneyOutcomes {
protected:
    void SetUp() override {
        MoneyOutcomes::SetUp();
        await(data.dm->init());
        PaymentInteractorImpl::Repositories r;
        r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        r.auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        r.orders = orders;
        r.discounts = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        r.giftCards = std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client));
        r.customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
        interactor = std::make_shared<PaymentInteractorImpl>(r);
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
        for (const auto& t : run(orders->getOrderById(id)).data->orderTransactions)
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

}  // namespace
