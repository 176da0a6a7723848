// Editing, saving and recalling a placed order against the demo back office: the order is placed
// from a cart, loaded by id, changed, saved in one request and read back.
#include "../shared_state_test_support.h"
#include "common/core/project.h"
#include "common/network/http_client.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/discount_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "order_edit_test_support.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class OrderEditBackOfficeTest : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        await(data.dm->init());
        Shop shop;
        shop.shopId = QStringLiteral("shop-hcm");
        data.dm->saveShop(shop);
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        products = std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm);
        auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        discounts = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discountRepo));
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        CartBlocOptions co;
        co.isOmbrix = [] { return false; };
        cart =
            std::make_shared<CartBloc>(std::make_shared<CartInteractorImpl>(orders, discountRepo, app, data.dm), discounts, co);
        OrderBlocOptions oo;
        oo.isOmbrix = [] { return false; };
        auto auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        bloc = std::make_shared<OrderBloc>(cart, discounts,
                                           std::make_shared<OrderEditInteractorImpl>(products, orders, auth, discountRepo), oo);
        cart->add(InitCartEvent{});
        settle();
    }
    void settle() {
        ASSERT_TRUE(waitUntil(
            [this] { return cart->runningHandlers() == 0 && discounts->runningHandlers() == 0 && bloc->runningHandlers() == 0; },
            10000));
    }
    // A catalogue line of the product with its first size, as the product sheet makes it.
    Product line(const char* productId) {
        const auto reply = await(products->getProductsByIds({QString::fromLatin1(productId)}, QStringLiteral("shop-hcm")));
        EXPECT_TRUE(reply.data && !reply.data->empty());
        Product p = reply.data->front();
        if (!p.productSizes.empty()) p.productSizes[0].isSelected = true;
        for (auto& g : p.linkedProductGroups)
            for (auto& lp : g.linkedProducts) lp.qty = 0;
        return Pricing::priced(p, false);
    }
    void sell(Product p, qint64 quantity = 1) {
        p.quantity = quantity;
        cart->add(AddItemEvent{p, false, {}});
        settle();
    }
    // Places two of `productId` at a table; answers the new order's id.
    QString place(const char* productId) {
        cart->add(CreateNewCartEvent{});
        settle();
        TableInfo table;
        table.id = QStringLiteral("t-1");
        table.name = QStringLiteral("T1");
        cart->add(UpdateTableEvent{table});
        sell(line(productId), 2);
        cart->add(PlaceOrderEvent{});
        settle();
        EXPECT_TRUE(cart->state().order);
        return cart->state().order ? cart->state().order->orderId.value_or(QString()) : QString();
    }
    Order read(const QString& id) { return *await(orders->getOrderById(id)).data; }
    template <class Ev>
    std::optional<QString> ask(Ev event) {
        return askHolder(*bloc, std::move(event), [this] { settle(); });
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<ProductRepositoryImpl> products;
    std::shared_ptr<DiscountBloc> discounts;
    std::shared_ptr<CartBloc> cart;
    std::shared_ptr<OrderBloc> bloc;
};

TEST_F(OrderEditBackOfficeTest, AnEditIsSavedInOneRequestAndReadBack) {
    const QString id = place("p01");
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(ask(AddOrderWithIdEvent{id}), std::nullopt);
    ASSERT_TRUE(bloc->isEditOrder());
    ASSERT_EQ(bloc->state().products.size(), 1u);
    const QString first = *bloc->state().order->orderItems.at(0).id;

    ASSERT_EQ(ask(OrderRemoveOrderItemEvent{first, QStringLiteral("customer_require_to_cancel"), 1, 0}), std::nullopt);
    sell(line("p02"));
    ASSERT_EQ(bloc->state().addOrderItems.size(), 1u);
    ASSERT_EQ(ask(OrderCheckUniqueTicketEvent{77}), std::nullopt);
    ASSERT_EQ(ask(VoidOrderEvent{}), std::nullopt);
    EXPECT_EQ(demo->lastRequest()["path"], "/api/v2/kiosk/orders/void-order");
    EXPECT_FALSE(cart->activeCart().isEdit);

    const Order saved = read(id);
    ASSERT_EQ(saved.orderItems.size(), 2u);
    EXPECT_EQ(saved.orderItems[0].qty, 1);
    EXPECT_EQ(saved.orderItems[0].reason, QStringLiteral("customer_require_to_cancel"));
    EXPECT_EQ(saved.orderItems[1].productId, QStringLiteral("p02"));
    EXPECT_EQ(saved.orderItems[1].qty, 1);
    EXPECT_EQ(saved.ticketNumber, 77);
    EXPECT_EQ(saved.tableId, QStringLiteral("t-1"));

    // The ticket is now taken for another order; the edit of that order keeps its own number.
    bloc->add(ResetOrderEvent{});
    settle();
    const QString other = place("p02");
    ASSERT_EQ(ask(AddOrderWithIdEvent{other}), std::nullopt);
    EXPECT_EQ(ask(OrderCheckUniqueTicketEvent{77}), QStringLiteral("error"));
    EXPECT_EQ(bloc->state().metadata.ticketNumber, std::nullopt);
    EXPECT_EQ(ask(OrderCheckUniqueTicketEvent{78}), std::nullopt);
}

TEST_F(OrderEditBackOfficeTest, ARemovalBeyondTheLineIsRefusedWholeByTheBackOffice) {
    const QString id = place("p01");
    ASSERT_EQ(ask(AddOrderWithIdEvent{id}), std::nullopt);
    const QString first = *bloc->state().order->orderItems.at(0).id;
    ASSERT_EQ(ask(OrderRemoveOrderItemEvent{first, QStringLiteral("r"), 2, 0}), std::nullopt);
    sell(line("p02"));
    // Someone else took one off meanwhile: the saved removal no longer fits.
    VoidOrderRequest elsewhere;
    elsewhere.orderId = id;
    elsewhere.deleteOrderItems = {{.id = first, .qty = 1, .reason = QStringLiteral("other")}};
    ASSERT_EQ(await(orders->voidOrder(elsewhere)).data, true);
    EXPECT_EQ(ask(VoidOrderEvent{}), QStringLiteral("qty_remove_invalid"));
    const Order kept = read(id);
    ASSERT_EQ(kept.orderItems.size(), 1u) << "nothing of the refused edit was applied";
    EXPECT_EQ(kept.orderItems[0].qty, 1);
    EXPECT_TRUE(bloc->isEditOrder()) << "the cashier can correct and send again";
}

struct Vantorel {
    Vantorel() { Project::overrideForTests(QStringLiteral("vantorel")); }
    ~Vantorel() { Project::resetOverride(); }
};

TEST_F(OrderEditBackOfficeTest, ACompletedOrderIsRecalledWithItsChanges) {
    const Vantorel brand;
    const QString id = place("p01");
    PaymentRepositoryImpl payments(std::make_shared<PaymentApi>(client), data.dm);
    PaymentRequest pay;
    pay.orderId = id;
    pay.paymentMethod = QStringLiteral("credit");
    ASSERT_TRUE(await(payments.paymentOrder(pay)).data);
    Order order = read(id);
    ASSERT_EQ(order.status, OrderStatusEnum::completed);
    // The card payment as the provider reports it: recallable.
    order.orderTransactions.at(0).paymentType = QStringLiteral("finix");

    ASSERT_EQ(ask(AddOrderEvent{order}), std::nullopt);
    EXPECT_EQ(ask(VoidOrderEvent{}), QStringLiteral("order_invalid"));
    const QString first = *bloc->state().order->orderItems.at(0).id;
    ASSERT_EQ(ask(OrderRemoveOrderItemEvent{first, QStringLiteral("r"), 1, 0}), std::nullopt);
    ASSERT_EQ(ask(OrderRecallEvent{}), std::nullopt);
    EXPECT_EQ(demo->lastRequest()["path"], "/api/v2/kiosk/orders/recall");

    const Order recalled = read(id);
    EXPECT_EQ(recalled.status, OrderStatusEnum::processing) << "open again, to be paid anew";
    EXPECT_EQ(recalled.orderItems.at(0).qty, 1);
    EXPECT_EQ(recalled.orderTransactions.at(0).status, OrderTransactionStatus::recalled);
    // Sent again, the back office refuses: the order is open now.
    EXPECT_EQ(ask(OrderRecallEvent{}), QStringLiteral("order_invalid"));
}

}  // namespace
