// The payment holder: what a payment sends for each method, which payments it refuses, one
// payment per tap, what a refusal or a lost answer leaves, gift cards, tips, stale order
// replies and what reaches the log.
#include "presentation/common/payment/payment_bloc.h"
#include "fake_payment_interactor.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct PaymentFixture {
    std::shared_ptr<FakePaymentInteractor> backEnd = std::make_shared<FakePaymentInteractor>();
    std::shared_ptr<PaymentBloc> bloc = std::make_shared<PaymentBloc>(backEnd);

    explicit PaymentFixture(Order order = orderOf(1000)) {
        backEnd->order = order;
        backEnd->terminal = QStringLiteral("FX-1001");
        bloc->add(InitialValue{order.id.value_or(QString())});
        settle();
    }
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
    const PaymentState& state() const { return bloc->state(); }
    void choose(PaymentMethodTypeEnum type, std::optional<PaymentProviderMethod> provider = {}) {
        bloc->add(SetPaymentMethodEvent{methodOf(type, provider)});
    }
    void pay() {
        bloc->add(PayEvent{});
        settle();
    }
};

TEST(PaymentBloc, LoadingTheOrderPrefillsTheExactCash) {
    Order order = orderOf(3000, {paidTransaction(1400, 200)});
    order.customerName = QStringLiteral("Lan");
    order.customerEmail = QStringLiteral("lan@example.com");
    PaymentFixture f(order);
    EXPECT_EQ(f.state().status, PaymentStatus::loadSuccess);
    EXPECT_EQ(f.state().cashAdvance, 1800) << "the unpaid amount, so an exact cash payment needs no typing";
    ASSERT_TRUE(f.state().selectCustomer);
    EXPECT_EQ(f.state().selectCustomer->fullName, QStringLiteral("Lan"));
}

TEST(PaymentBloc, CashWithTipSendsProceedsAndTipInCents) {
    PaymentFixture f;
    f.choose(PaymentMethodTypeEnum::cash);
    f.bloc->add(UpdateTipEvent{150});
    f.bloc->add(SetCashAdvance{2000});
    f.pay();
    ASSERT_EQ(f.backEnd->payCalls.size(), 1u);
    const PaymentRequest& r = f.backEnd->payCalls[0];
    EXPECT_EQ(r.paymentMethod, QStringLiteral("cash"));
    EXPECT_EQ(r.proceeds, 2000.0);
    EXPECT_EQ(r.tip, 150.0);
    EXPECT_EQ(r.terminalId, QStringLiteral("FX-1001"));
    EXPECT_EQ(f.state().status, PaymentStatus::success);
    EXPECT_EQ(f.state().transactionId, QStringLiteral("txn-1"));
    EXPECT_DOUBLE_EQ(f.bloc->change(), 850);
}

TEST(PaymentBloc, ACardSendsNoProceedsAndNoTipOfZero) {
    PaymentFixture f;
    f.choose(PaymentMethodTypeEnum::traditional_terminal);
    f.pay();
    ASSERT_EQ(f.backEnd->payCalls.size(), 1u);
    EXPECT_FALSE(f.backEnd->payCalls[0].proceeds);
    EXPECT_FALSE(f.backEnd->payCalls[0].tip);
}

TEST(PaymentBloc, ARefusedPaymentSendsNothingAndEmitsNothing) {
    struct Case {
        const char* name;
        std::function<void(PaymentFixture&)> arrange;
    };
    const Case cases[] = {
        {"no method", [](PaymentFixture&) {}},
        {"cash short",
         [](PaymentFixture& f) {
             f.choose(PaymentMethodTypeEnum::cash);
             f.bloc->add(SetCashAdvance{999});
         }},
        {"card on an order whose gift cards cover it",
         [](PaymentFixture& f) {
             f.bloc->add(EditGiftCardCodeEvent{giftCard("gc", 1000), {}});
             f.settle();
             f.choose(PaymentMethodTypeEnum::traditional_terminal);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentFixture f;
        c.arrange(f);
        f.settle();
        const PaymentState before = f.state();
        f.pay();
        EXPECT_TRUE(f.backEnd->payCalls.empty());
        EXPECT_EQ(f.state(), before);
    }
}

TEST(PaymentBloc, GiftCardsCoveringEverythingSettleAsCashWithoutProceeds) {
    PaymentFixture f;
    f.choose(PaymentMethodTypeEnum::traditional_terminal);
    std::optional<QString> error = QStringLiteral("not called");
    f.bloc->add(EditGiftCardCodeEvent{giftCard("gc-a", 600), [&](auto e) { error = e; }});
    f.bloc->add(EditGiftCardCodeEvent{giftCard("gc-b", 401, 500), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("error")) << "one cent more than due is refused";
    f.bloc->add(EditGiftCardCodeEvent{giftCard("gc-b", 400, 300), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("error")) << "more than the code holds is refused";
    f.bloc->add(EditGiftCardCodeEvent{giftCard("gc-b", 400, 500), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(f.state().method->type, PaymentMethodTypeEnum::cash);
    f.pay();
    ASSERT_EQ(f.backEnd->payCalls.size(), 1u);
    const PaymentRequest& r = f.backEnd->payCalls[0];
    EXPECT_EQ(r.paymentMethod, QStringLiteral("cash"));
    EXPECT_FALSE(r.proceeds) << "the cash prefilled at loading is not taken";
    EXPECT_EQ(r.giftCardAmount, 1000.0);
    ASSERT_TRUE(r.giftCardGroups);
    EXPECT_EQ(r.giftCardGroups->size(), 2u);
    EXPECT_FALSE(PaymentStateExt::opensCashDrawer(f.state()));

    f.bloc->add(EditGiftCardCodeEvent{giftCard("gc-a", 0), {}});
    f.settle();
    EXPECT_EQ(f.state().giftCardGroups.size(), 1u) << "an applied amount of 0 removes the code";
}

TEST(PaymentBloc, AGiftCardSaleGoesToItsOwnPathWithoutGiftCardFields) {
    Order order = orderOf(5000);
    order.orderItemType = OrderItemTypeEnum::gift_card;
    order.customerName = QStringLiteral("Lan");
    order.customerEmail = QStringLiteral("lan@example.com");
    PaymentFixture f(order);
    f.choose(PaymentMethodTypeEnum::traditional_terminal);
    f.pay();
    EXPECT_TRUE(f.backEnd->payCalls.empty());
    ASSERT_EQ(f.backEnd->giftCardPayCalls.size(), 1u);
    EXPECT_FALSE(f.backEnd->giftCardPayCalls[0].giftCardAmount);
    EXPECT_FALSE(f.backEnd->giftCardPayCalls[0].giftCardGroups);
    EXPECT_EQ(f.backEnd->giftCardPayCalls[0].guestEmail, QStringLiteral("lan@example.com"));
}

TEST(PaymentBloc, ASecondTapWhileThePaymentRunsIsDropped) {
    PaymentFixture f;
    f.choose(PaymentMethodTypeEnum::cash);
    auto gate = std::make_shared<bool>(false);
    f.backEnd->payScript.push_back({[] { return ok(FakePaymentInteractor::paidReply("txn-9")); }, gate});
    f.bloc->add(PayEvent{});
    f.bloc->add(PayEvent{});
    spin(20);
    f.bloc->add(PayEvent{});
    EXPECT_EQ(f.state().status, PaymentStatus::loading);
    *gate = true;
    f.settle();
    EXPECT_EQ(f.backEnd->payCalls.size(), 1u);
    EXPECT_EQ(f.state().status, PaymentStatus::success);
}

TEST(PaymentBloc, FailuresEndInAStatusTheCashierCanActOn) {
    struct Case {
        const char* name;
        std::function<BaseResponse<PlaceOrderRes>()> answer;
        PaymentStatus status;
        QString error;
    };
    const Case cases[] = {
        {"amount changed",
         [] {
             refuse("amount_has_changed");
             return ok(PlaceOrderRes{});
         },
         PaymentStatus::failure, QStringLiteral("amount_has_changed")},
        // The order read back afterwards shows no new payment: the cashier may take it again.
        {"timed out",
         [] {
             timeOut();
             return ok(PlaceOrderRes{});
         },
         PaymentStatus::failure, QStringLiteral("payment_not_taken")},
        {"not in shift",
         [] {
             refuse("not_in_shift");
             return ok(PlaceOrderRes{});
         },
         PaymentStatus::initial, QString()},
        {"result false", [] { return ok(PlaceOrderRes{}); }, PaymentStatus::failure, QString()},
        {"expired product",
         [] {
             refuseWithBody(json::parse(std::string_view(
                 R"({"error":"product_expired","response":{"key":"product_expired","items":[{"productName":"Tea"}]}})")));
             return ok(PlaceOrderRes{});
         },
         PaymentStatus::failure, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentFixture f;
        f.choose(PaymentMethodTypeEnum::cash);
        f.backEnd->payScript.push_back({c.answer});
        f.pay();
        EXPECT_EQ(f.backEnd->payCalls.size(), 1u) << "never sent again on its own";
        EXPECT_EQ(f.state().status, c.status);
        if (std::string(c.name) == "expired product")
            EXPECT_TRUE(f.state().error.contains(QStringLiteral("Tea")));
        else
            EXPECT_EQ(f.state().error, c.error);
    }
}

TEST(PaymentBloc, AnOnlineMethodWaitsWithItsLinkAndCanBeCancelled) {
    PaymentFixture f;
    f.choose(PaymentMethodTypeEnum::credit, PaymentProviderMethod::finix);
    PlaceOrderRes pending = FakePaymentInteractor::paidReply("txn-7");
    f.backEnd->payScript.push_back({[pending] { return ok(pending); }});
    f.pay();
    EXPECT_EQ(f.state().status, PaymentStatus::waitOnlineResponse);
    EXPECT_EQ(f.state().urlPayment, QString()) << "no client secret reads as empty";
    EXPECT_EQ(f.bloc->creditTransactionId(), QStringLiteral("txn-7"));
    std::optional<QString> error = QStringLiteral("not called");
    f.bloc->add(CancelPaymentEvent{[&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(f.state().status, PaymentStatus::initial);
    ASSERT_EQ(f.backEnd->cancelCalls.size(), 1u);
    EXPECT_EQ(f.backEnd->cancelCalls[0].orderTransactionId, QStringLiteral("txn-7"));

    bool called = false;
    f.bloc->add(CancelPaymentEvent{[&](auto) { called = true; }});
    f.settle();
    EXPECT_FALSE(called) << "nothing waits: ignored without an answer";
}

TEST(PaymentBloc, ATipRaisesTheCashTypedButNeverLowersIt) {
    PaymentFixture f;
    f.bloc->add(SetCashAdvance{500});
    f.bloc->add(UpdateTipEvent{200});
    f.settle();
    EXPECT_EQ(f.state().cashAdvance, 1200);
    f.bloc->add(UpdateTipEvent{100});
    f.settle();
    EXPECT_EQ(f.state().cashAdvance, 1200);
    EXPECT_EQ(f.state().tip, 100);
}

TEST(PaymentBloc, AStaleOrderReplyNeverOverwritesANewerOne) {
    Order first = orderOf(1000);
    PaymentFixture f(first);
    // A reload is sent, then a re-pricing; the reload answers last with the older order.
    Order older = orderOf(1000);
    Order priced = orderOf(800);
    auto reloadGate = std::make_shared<bool>(false);
    f.backEnd->orderScript.push_back({[older] { return ok(older); }, reloadGate});
    HandleDiscountRes res;
    res.order = priced;
    f.backEnd->handleScript.push_back({[res] { return ok(res); }});
    f.bloc->add(InitialValue{QStringLiteral("order-1")});
    f.bloc->add(PaymentHandleDiscountEvent{});
    waitUntil([&] { return f.state().discountStatus == PaymentDiscountStatus::success; });
    EXPECT_DOUBLE_EQ(f.state().order->grandTotal, 800);
    *reloadGate = true;
    f.settle();
    EXPECT_DOUBLE_EQ(f.state().order->grandTotal, 800) << "the re-priced order stands";
    EXPECT_EQ(f.state().status, PaymentStatus::loadSuccess) << "the late reload still settles its status";
}

TEST(PaymentBloc, TheLogCarriesIdsMethodsAndAmountsOnly) {
    Order order = orderOf(1000);
    order.customerId = QStringLiteral("cust-7");
    order.customerName = QStringLiteral("Nguyen Van Lan");
    order.customerEmail = QStringLiteral("lan@example.com");
    order.customerPhone = QStringLiteral("0900000001");
    PaymentFixture f(order);
    f.choose(PaymentMethodTypeEnum::credit, PaymentProviderMethod::gpay);
    PlaceOrderRes pending = FakePaymentInteractor::paidReply("txn-3");
    pending.clientSecret = QStringLiteral("pi_secret_123");
    f.backEnd->payScript.push_back({[pending] { return ok(pending); }});
    LogCapture log;
    f.pay();
    EXPECT_EQ(f.bloc->qrPaymentLink(), QStringLiteral("pi_secret_123"));
    EXPECT_TRUE(log.contains(QStringLiteral("order-1")));
    EXPECT_TRUE(log.contains(QStringLiteral("txn-3")));
    EXPECT_TRUE(log.contains(QStringLiteral("cust-7")));
    for (const char* secret : {"Nguyen", "lan@example.com", "0900000001", "pi_secret_123"})
        EXPECT_FALSE(log.contains(QString::fromLatin1(secret))) << secret << "\n" << log.all().toStdString();
}

TEST(PaymentBloc, ExtraFeesOfTheSameSetCallBackWithoutARequest) {
    Order order = orderOf(1000);
    order.extraFeeIds = {QStringLiteral("a"), QStringLiteral("b")};
    PaymentFixture f(order);
    std::optional<QString> error = QStringLiteral("not called");
    f.bloc->add(UpdateExtraFeesEvent{{QStringLiteral("b"), QStringLiteral("a")}, [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_TRUE(f.backEnd->feeCalls.empty());
}

TEST(PaymentBloc, AShortCustomerCodeClearsTheFoundCustomerOnly) {
    PaymentFixture f;
    const auto attached = f.state().selectCustomer;
    std::optional<QString> error = QStringLiteral("not called");
    f.bloc->add(GetCustomerEvent{QStringLiteral("12345"), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_FALSE(f.state().customer);
    EXPECT_EQ(f.state().selectCustomer, attached);
}

}  // namespace
