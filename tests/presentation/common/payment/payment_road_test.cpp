// Payments that go through against the demo back office: cash, a card with a tip, a three-way
// split, gift cards covering everything, an online card decided by the back office, and the
// back office's scripted refusals.
#include "../shared_state_test_support.h"
#include "data/models/order/order_ext.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "fake_payment_interactor.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class PaymentRoad : public DemoApiTest {
protected:
    void SetUp() override {
        DemoApiTest::SetUp();
        await(data.dm->init());
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        PaymentInteractorImpl::Repositories r;
        r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        r.auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        r.orders = orders;
        r.discounts = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        r.giftCards = std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client));
        r.customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
        interactor = std::make_shared<PaymentInteractorImpl>(r);
        interactor->savePaymentTerminalDevice(QStringLiteral("FX-1001"));
    }

    // A sale on table T1 as the demo's catalogue sells it: a black iced coffee (29 000 đ) and a
    // peach tea (45 000 đ), 74 000 đ with the VAT inside.
    QString place() {
        PlaceOrderRequest r;
        r.shopId = QStringLiteral("shop-hcm");
        r.toGo = false;
        r.tableId = QStringLiteral("t-1");
        r.tableName = QStringLiteral("T1");
        r.orderItems = {OrderItemRequest{.productId = "p01", .productName = "Cà phê đen đá", .qty = 1, .price = dong(29'000)},
                        OrderItemRequest{.productId = "p11", .productName = "Trà đào cam sả", .qty = 1, .price = dong(45'000)}};
        r.subTotal = kSale;
        r.grandTotal = kSale;
        r.itemCount = 2;
        r.itemQuantity = 2;
        return run(orders->placeOrder(r)).data->orderId.value_or(QString());
    }
    Order read(const QString& id) { return *run(orders->getOrderById(id)).data; }
    static constexpr double kSale = dong(74'000);

    std::shared_ptr<PaymentBloc> openPayment(const QString& id) {
        auto bloc = std::make_shared<PaymentBloc>(interactor);
        bloc->add(InitialValue{id});
        settle(*bloc);
        EXPECT_EQ(bloc->state().status, PaymentStatus::loadSuccess);
        return bloc;
    }
    template <class B>
    static void settle(B& bloc) {
        waitUntil([&] { return bloc.runningHandlers() == 0; }, 10000);
    }

    TempDataManager data;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<PaymentInteractor> interactor;
};

TEST_F(PaymentRoad, CashWithChange) {
    const QString id = place();
    auto bloc = openPayment(id);
    bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
    bloc->add(SetCashAdvance{qint64(dong(100'000))});
    bloc->add(PayEvent{});
    settle(*bloc);
    EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
    EXPECT_DOUBLE_EQ(bloc->change(), dong(26'000));
    EXPECT_EQ(lastBody()["proceeds"], dong(100'000));
    const Order paid = read(id);
    EXPECT_EQ(paid.status, OrderStatusEnum::completed);
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(paid), 0);
}

TEST_F(PaymentRoad, CardWithTipThenSignedWithANewTip) {
    const QString id = place();
    auto bloc = openPayment(id);
    bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::traditional_terminal)});
    bloc->add(UpdateTipEvent{PaymentAmounts::minorUnits(10.35)});
    bloc->add(PayEvent{});
    settle(*bloc);
    ASSERT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
    EXPECT_EQ(lastBody()["tip"], 1035.0);
    EXPECT_TRUE(lastBody()["proceeds"].is_null());
    EXPECT_EQ(lastBody()["terminalId"], "FX-1001");
    std::optional<QString> error = QStringLiteral("not called");
    bloc->add(SignTransactionEvent{[&](auto e) { error = e; }, QStringLiteral("iVBORw0KGgo="), 1200});
    settle(*bloc);
    EXPECT_EQ(error, std::nullopt);
    const Order paid = read(id);
    EXPECT_EQ(paid.status, OrderStatusEnum::completed);
    EXPECT_DOUBLE_EQ(OrderExt::tipAmount(paid), 1200);
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(paid), 0) << "the tip is on top of what the order owes";
}

TEST_F(PaymentRoad, AThreeWaySplitWithCashCardAndCash) {
    const QString id = place();
    auto split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
    split->add(GetPaymentOrderEvent{id});
    settle(*split);
    split->add(SplitUpdateEvent{SplitUpdateType::add});
    settle(*split);
    const auto shares = split->state().splitPayments;
    ASSERT_EQ(shares.size(), 3u);
    const double amounts[] = {dong(24'000), dong(25'000), dong(25'000)};
    const PaymentMethodTypeEnum methods[] = {PaymentMethodTypeEnum::cash, PaymentMethodTypeEnum::traditional_terminal,
                                             PaymentMethodTypeEnum::cash};
    for (size_t i = 0; i < 3; ++i) {
        std::optional<QString> error = QStringLiteral("not called");
        split->add(SplitUpdateAmountEvent{amounts[i], shares[i].id, [&](auto e) { error = e; }});
        settle(*split);
        ASSERT_EQ(error, std::nullopt) << i;
    }
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        split->add(SplitUpdatePaymentMethodEvent{methodOf(methods[i]), shares[i].id});
        if (methods[i] == PaymentMethodTypeEnum::cash)
            split->add(SplitUpdateCashAdvanceEvent{qint64(dong(30'000)), shares[i].id});
        std::optional<QString> error = QStringLiteral("not called");
        split->add(SplitPayEvent{shares[i].id, [&](auto e) { error = e; }});
        settle(*split);
        ASSERT_EQ(error, std::nullopt) << error.value_or(QString()).toStdString();
        ASSERT_EQ(split->state().paymentStep, SplitPaymentStep::succeeded);
        split->add(SplitPaySuccessEvent{});
        settle(*split);
    }
    EXPECT_EQ(split->state().paymentStep, SplitPaymentStep::done);
    const Order paid = read(id);
    EXPECT_EQ(paid.status, OrderStatusEnum::completed);
    EXPECT_EQ(paid.orderTransactions.size(), 3u);
    EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/split-payment"), 3);
}

TEST_F(PaymentRoad, AQuickSplitPaysTheCashTypedAndTheRestStaysOpen) {
    const QString id = place();
    auto split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
    split->add(GetPaymentOrderEvent{id});
    settle(*split);
    std::optional<QString> error = QStringLiteral("not called");
    split->add(QuickSplitEvent{qint64(dong(20'000)), methodOf(PaymentMethodTypeEnum::cash), [&](auto e) { error = e; }});
    settle(*split);
    ASSERT_EQ(error, std::nullopt) << error.value_or(QString()).toStdString();
    EXPECT_EQ(lastBody()["proceeds"], dong(20'000));
    split->add(SplitPaySuccessEvent{});
    settle(*split);
    EXPECT_DOUBLE_EQ(split->unpaidAmount(), kSale - dong(20'000));
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(read(id)), kSale - dong(20'000));
}

TEST_F(PaymentRoad, GiftCardsCoveringTheOrderTakeNoCash) {
    const QString id = place();
    auto bloc = openPayment(id);
    std::optional<GiftCardCode> code;
    bloc->add(GetGiftCardCodeEvent{QStringLiteral("GIFT-0001"), [&](auto, auto c) { code = c; }});
    settle(*bloc);
    ASSERT_TRUE(code);
    std::optional<QString> error = QStringLiteral("not called");
    bloc->add(EditGiftCardCodeEvent{code->copyWith({.appliedAmount = kSale}), [&](auto e) { error = e; }});
    settle(*bloc);
    ASSERT_EQ(error, std::nullopt);
    bloc->add(PayEvent{});
    settle(*bloc);
    EXPECT_EQ(bloc->state().status, PaymentStatus::success) << bloc->state().error.toStdString();
    EXPECT_TRUE(lastBody()["proceeds"].is_null());
    EXPECT_EQ(lastBody()["giftCardAmount"], kSale);
    EXPECT_EQ(read(id).status, OrderStatusEnum::completed);
}

TEST_F(PaymentRoad, AnOnlineCardIsDecidedByTheBackOffice) {
    const QString id = place();
    demo.call("POST", QStringLiteral("/__control/online-payment"), R"({"outcome":"succeeded","delayMs":100})");
    auto bloc = openPayment(id);
    bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::credit, PaymentProviderMethod::finix)});
    bloc->add(PayEvent{});
    settle(*bloc);
    ASSERT_EQ(bloc->state().status, PaymentStatus::waitOnlineResponse) << bloc->state().error.toStdString();
    const QString txn = bloc->state().transactionId.value_or(QString());
    EXPECT_FALSE(txn.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return read(id).status == OrderStatusEnum::completed; }, 5000));

    const QString second = place();
    demo.call("POST", QStringLiteral("/__control/online-payment"), R"({"outcome":"pending"})");
    auto waiting = openPayment(second);
    waiting->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::credit, PaymentProviderMethod::finix)});
    waiting->add(PayEvent{});
    settle(*waiting);
    std::optional<QString> error = QStringLiteral("not called");
    waiting->add(CancelPaymentEvent{[&](auto e) { error = e; }});
    settle(*waiting);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(waiting->state().status, PaymentStatus::initial);
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(read(second)), kSale);
}

TEST_F(PaymentRoad, ScriptedRefusalsAndALostAnswer) {
    struct Case {
        const char* name;
        nlohmann::json fault;
        PaymentStatus status;
        QString error;
    };
    const Case cases[] = {
        {"amount changed",
         {{"status", 400}, {"body", {{"error", "amount_has_changed"}}}},
         PaymentStatus::failure,
         QStringLiteral("amount_has_changed")},
        {"not in shift", {{"status", 400}, {"body", {{"error", "not_in_shift"}}}}, PaymentStatus::initial, QString()},
        // The back office recorded it before the connection dropped: read back from the order.
        {"dropped connection", {{"drop", true}}, PaymentStatus::success, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = place();
        auto bloc = openPayment(id);
        bloc->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
        nlohmann::json fault = c.fault;
        faultOnce("PUT", "/api/v1/kiosk/orders/payment", fault);
        bloc->add(PayEvent{});
        settle(*bloc);
        EXPECT_EQ(bloc->state().status, c.status);
        EXPECT_EQ(bloc->state().error, c.error);
        EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/payment"), 1) << "never sent again on its own";
        demo.reset();
    }
}

}  // namespace
