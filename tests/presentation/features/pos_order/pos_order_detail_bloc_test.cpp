// The order detail's actions against a scripted back end: loading, confirming (with the LAN
// deduct check, charge and payment record), rejecting, cancelling, the tip, recalling, the quick
// cash payment and the charge of a deduct order, each with its success and error paths.
#include "common/core/project.h"
#include "generated/s.h"
#include "pos_order_detail_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

using Method = PaymentMethodTypeEnum;

TEST_F(DetailTest, LoadingShowsTheOrderAndAFailureShowsNone) {
    fake->details.reply(okReply(detailOrder("o1")));
    bloc->add(PosGetOrderEvent{"o1"});
    settle();
    EXPECT_EQ(bloc->state().status, PosOrderDetailStatus::success);
    EXPECT_EQ(shown().id, QStringLiteral("o1"));

    fake->details.then([]() -> BaseResponse<PosOrder> { refuse("order_not_found"); });
    bloc->add(PosGetOrderEvent{"o2"});
    settle();
    EXPECT_EQ(bloc->state().status, PosOrderDetailStatus::failure);
    EXPECT_FALSE(bloc->state().order);
}

TEST_F(DetailTest, ALoadOvertakenByANewerLoadOrAGivenOrderIsDropped) {
    for (const bool byGivenOrder : {false, true}) {
        SCOPED_TRACE(byGivenOrder ? "a given order" : "a newer load");
        const auto gate = fake->details.hold([] { return okReply(detailOrder("old")); });
        bloc->add(PosGetOrderEvent{"old"});
        if (byGivenOrder) {
            bloc->add(AddOrderDetailEvent{detailOrder("new"), {}});
        } else {
            fake->details.reply(okReply(detailOrder("new")));
            bloc->add(PosGetOrderEvent{"new"});
        }
        ASSERT_TRUE(waitUntil([&] { return bloc->state().order && bloc->state().order->id == QStringLiteral("new"); }));
        *gate = true;
        settle();
        EXPECT_EQ(shown().id, QStringLiteral("new"));
    }
}

// One confirmation: the order's payment method, the LAN flag, and what each call answers.
struct ConfirmCase {
    const char* name;
    Method method;
    bool isCorvask;
    std::vector<BaseResponse<CorvaskDeductRes>> deductReplies;
    std::function<BaseResponse<ConfirmOrderRes>()> confirmReply;
    std::function<BaseResponse<PlaceOrderRes>()> paymentReply;
    QString callback;
    std::vector<qint64> modesSent;
    int confirmCalls;
    int paymentCalls;
    int messages;
    std::optional<OrderStatusEnum> status;
    bool rememberedCharged;
};

TEST_F(DetailTest, ConfirmingRunsTheDeductCheckConfirmChargeAndPaymentInTurn) {
    const auto confirmed = [] { return confirmAnswer(true, OrderStatusEnum::confirm); };
    const auto paid = [] { return paymentAnswer(true); };
    const std::vector<ConfirmCase> cases = {
        {"a card order without the LAN service",
         Method::credit,
         false,
         {},
         confirmed,
         nullptr,
         "<ok>",
         {},
         1,
         0,
         0,
         OrderStatusEnum::confirm,
         false},
        {"a card order with the LAN service only tells the PC",
         Method::credit,
         true,
         {},
         confirmed,
         nullptr,
         "<ok>",
         {},
         1,
         0,
         1,
         OrderStatusEnum::confirm,
         false},
        {"the back end refuses: its status still shows",
         Method::credit,
         true,
         {},
         [] { return confirmAnswer(false, OrderStatusEnum::reject); },
         nullptr,
         "error",
         {},
         1,
         0,
         0,
         OrderStatusEnum::reject,
         false},
        {"the check is refused with a message",
         Method::deduct,
         true,
         {deductAnswer(false, QStringLiteral("Balance too low"))},
         confirmed,
         nullptr,
         "Balance too low",
         {0},
         0,
         0,
         0,
         OrderStatusEnum::waiting,
         false},
        {"the check is refused without one",
         Method::deduct,
         true,
         {deductAnswer(false)},
         confirmed,
         nullptr,
         "corvask-deduct-error",
         {0},
         0,
         0,
         0,
         OrderStatusEnum::waiting,
         false},
        {"the charge is refused after the confirmation",
         Method::deduct,
         true,
         {deductAnswer(true), deductAnswer(false, QStringLiteral("Locked"))},
         confirmed,
         nullptr,
         "Locked",
         {0, 1},
         1,
         0,
         0,
         OrderStatusEnum::confirm,
         false},
        {"charged and recorded",
         Method::deduct,
         true,
         {deductAnswer(true), deductAnswer(true)},
         confirmed,
         paid,
         "<ok>",
         {0, 1},
         1,
         1,
         1,
         OrderStatusEnum::completed,
         false},
        {"charged, the record answers false",
         Method::deduct,
         true,
         {deductAnswer(true), deductAnswer(true)},
         confirmed,
         [] { return paymentAnswer(false); },
         "error",
         {0, 1},
         1,
         1,
         1,
         OrderStatusEnum::confirm,
         true},
        {"charged, the record's reply never comes and the order cannot be read: unsure",
         Method::deduct,
         true,
         {deductAnswer(true), deductAnswer(true)},
         confirmed,
         []() -> BaseResponse<PlaceOrderRes> { timeOut(); },
         "order_state_unknown",
         {0, 1},
         1,
         1,
         1,
         OrderStatusEnum::confirm,
         true},
        {"a deduct order without the LAN service is only confirmed",
         Method::deduct,
         false,
         {},
         confirmed,
         nullptr,
         "<ok>",
         {},
         1,
         0,
         0,
         OrderStatusEnum::confirm,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake = std::make_shared<FakePosOrderInteractor>();
        charges->forget("o1");
        bloc = make();
        show(detailOrder("o1", c.method));
        for (const auto& r : c.deductReplies) fake->deductReplies.reply(r);
        fake->confirms.then(c.confirmReply);
        if (c.paymentReply) fake->paymentReplies.then(c.paymentReply);
        EXPECT_EQ(ask(ConfirmOrderEvent{{}, QStringLiteral("mgr-1"), c.isCorvask}), c.callback);
        settle();
        std::vector<qint64> modes;
        for (const auto& d : fake->deducts) modes.push_back(d.m);
        EXPECT_EQ(modes, c.modesSent);
        EXPECT_EQ(fake->confirmIds.size(), size_t(c.confirmCalls));
        EXPECT_EQ(fake->payments.size(), size_t(c.paymentCalls));
        EXPECT_EQ(fake->messages.size(), size_t(c.messages));
        EXPECT_EQ(shown().status, c.status);
        EXPECT_EQ(charges->isCharged("o1"), c.rememberedCharged);
        for (const auto& d : fake->deducts) {
            EXPECT_EQ(d.orderid, QStringLiteral("42"));
            EXPECT_DOUBLE_EQ(d.total, 123.45);
            EXPECT_EQ(d.pcn, QStringLiteral("PC-07"));
            EXPECT_EQ(d.user, QStringLiteral("guest7"));
            EXPECT_TRUE(d.ts.has_value()) << "the token is bound before sending";
        }
        for (const auto& p : fake->payments) {
            EXPECT_EQ(p.orderId, "o1");
            EXPECT_EQ(p.paymentMethod, "deduct");
            EXPECT_FALSE(p.proceeds);
        }
    }
}

TEST_F(DetailTest, AChargedOrderIsNeverChargedAgainEvenAfterARestart) {
    show(detailOrder("o1", Method::deduct));
    fake->deductReplies.reply(deductAnswer(true));
    fake->paymentReplies.reply(paymentAnswer(false));
    EXPECT_EQ(ask(DeductOrderEvent{true, {}}), "error");
    EXPECT_EQ(fake->deducts.size(), 1u);
    ASSERT_TRUE(prefs->getString(DeductChargeMemory::kKey));

    // A new start: a new memory over the same store, a new holder.
    auto reopened = std::shared_ptr<PreferenceStore>(PreferenceStore::load(dir.path()));
    charges = std::make_shared<DeductChargeMemory>(reopened);
    fake = std::make_shared<FakePosOrderInteractor>();
    bloc = make();
    show(detailOrder("o1", Method::deduct));
    fake->paymentReplies.reply(paymentAnswer(false));
    EXPECT_EQ(ask(DeductOrderEvent{true, {}}), "error");
    fake->confirms.reply(confirmAnswer(true, OrderStatusEnum::confirm));
    fake->paymentReplies.reply(paymentAnswer(true));
    EXPECT_EQ(ask(ConfirmOrderEvent{{}, std::nullopt, true}), "<ok>");
    EXPECT_TRUE(fake->deducts.empty()) << "neither the check nor the charge goes out again";
    EXPECT_EQ(fake->payments.size(), 2u);
    EXPECT_EQ(shown().status, OrderStatusEnum::completed);
    EXPECT_FALSE(charges->isCharged("o1")) << "recorded: forgotten";
    EXPECT_FALSE(reopened->getString(DeductChargeMemory::kKey));
}

struct DeductCase {
    const char* name;
    Method method;
    bool isCorvask;
    std::optional<BaseResponse<CorvaskDeductRes>> charge;
    std::optional<BaseResponse<PlaceOrderRes>> payment;
    QString callback;
    size_t payments;
};

TEST_F(DetailTest, ChargingADeductOrder) {
    const std::vector<DeductCase> cases = {
        {"not a deduct order", Method::cash, true, std::nullopt, std::nullopt, "error", 0},
        {"without the LAN service", Method::deduct, false, std::nullopt, std::nullopt, "error", 0},
        {"refused with a message", Method::deduct, true, deductAnswer(false, QStringLiteral("No such account")), std::nullopt,
         "No such account", 0},
        {"refused without one", Method::deduct, true, deductAnswer(false), std::nullopt, "corvask-deduct-error", 0},
        {"charged and recorded", Method::deduct, true, deductAnswer(true), paymentAnswer(true), "<ok>", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake = std::make_shared<FakePosOrderInteractor>();
        bloc = make();
        show(detailOrder("o9", c.method));
        if (c.charge) fake->deductReplies.reply(*c.charge);
        if (c.payment) fake->paymentReplies.reply(*c.payment);
        EXPECT_EQ(ask(DeductOrderEvent{c.isCorvask, {}}), c.callback);
        EXPECT_EQ(fake->deducts.size(), c.charge ? 1u : 0u);
        EXPECT_EQ(fake->payments.size(), c.payments);
        EXPECT_FALSE(charges->isCharged("o9"));
    }
}

TEST_F(DetailTest, ADoubleTapChargesAndConfirmsOnce) {
    show(detailOrder("o1", Method::deduct));
    const auto gate = fake->deductReplies.hold([] { return deductAnswer(true); });
    fake->paymentReplies.reply(paymentAnswer(true));
    int answers = 0;
    bloc->add(DeductOrderEvent{true, [&](std::optional<QString>) { ++answers; }});
    bloc->add(DeductOrderEvent{true, [&](std::optional<QString>) { ++answers; }});
    const auto confirmGate = fake->confirms.hold([] { return confirmAnswer(true, OrderStatusEnum::confirm); });
    bloc->add(ConfirmOrderEvent{[&](std::optional<QString>) { ++answers; }, std::nullopt, false});
    bloc->add(ConfirmOrderEvent{[&](std::optional<QString>) { ++answers; }, std::nullopt, false});
    *gate = true;
    *confirmGate = true;
    settle();
    EXPECT_EQ(fake->deducts.size(), 1u);
    EXPECT_EQ(fake->confirmIds.size(), 1u);
    EXPECT_EQ(answers, 2);
}

TEST_F(DetailTest, AConfirmationAnsweredAfterAnotherOrderIsShownLeavesThatOrderAlone) {
    show(detailOrder("o1"));
    const auto gate = fake->confirms.hold([] { return confirmAnswer(true, OrderStatusEnum::confirm); });
    bloc->add(ConfirmOrderEvent{{}, std::nullopt, false});
    PosOrder other = detailOrder("o2");
    other.status = OrderStatusEnum::completed;
    bloc->add(AddOrderDetailEvent{other, {}});
    *gate = true;
    settle();
    EXPECT_EQ(shown().id, QStringLiteral("o2"));
    EXPECT_EQ(shown().status, OrderStatusEnum::completed);
}

// The error texts of the back office's refusals, for the actions that read them.
struct RefusalCase {
    const char* name;
    std::function<void()> fail;
    QString withCatalogue;  // confirm, recall, quick pay
    QString plain;          // reject, cancel
};

TEST_F(DetailTest, RefusalsGiveTheCodeTheCatalogueProblemOrTheTransportText) {
    const json::Json outOfStock = {{"error", "out_of_stock"},
                                   {"response", {{"key", "out_of_stock"}, {"items", {{{"productName", "Trà đào"}}}}}}};
    const std::vector<RefusalCase> cases = {
        {"a code", [] { refuse("order_is_serving"); }, "order_is_serving", "order_is_serving"},
        {"a catalogue problem", [&] { refuseWithBody(QByteArray::fromStdString(outOfStock.dump()), outOfStock); }, "",
         "out_of_stock"},
        {"a body that is not JSON", [] { refuseWithBody("<html>502</html>", std::nullopt); }, "error", "error"},
        {"the shift ran out", [] { refuse("not_in_shift"); }, "not_in_shift", "not_in_shift"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(detailOrder("o1"));
        fake->confirms.then([&]() -> BaseResponse<ConfirmOrderRes> {
            c.fail();
            return {};
        });
        const QString confirm = ask(ConfirmOrderEvent{{}, std::nullopt, false});
        fake->rejects.then([&]() -> BaseResponse<bool> {
            c.fail();
            return {};
        });
        const QString reject = ask(RejectOrderEvent{{}, std::nullopt, false});
        fake->cancels.then([&]() -> BaseResponse<bool> {
            c.fail();
            return {};
        });
        const QString cancel = ask(CancelEvent{{}, std::nullopt, QStringLiteral("guest left")});
        if (QString(c.withCatalogue).isEmpty()) {
            EXPECT_TRUE(confirm.contains(QStringLiteral("Trà đào"))) << confirm.toStdString();
        } else {
            EXPECT_EQ(confirm, c.withCatalogue);
        }
        EXPECT_EQ(reject, c.plain);
        EXPECT_EQ(cancel, c.plain);
    }
}

TEST_F(DetailTest, RejectingAndCancelling) {
    EXPECT_EQ(ask(RejectOrderEvent{{}, std::nullopt, true}), "error") << "no order";
    EXPECT_EQ(ask(CancelEvent{{}, std::nullopt, std::nullopt}), "error");
    EXPECT_TRUE(fake->rejectIds.empty());
    show(detailOrder("o1"));
    fake->rejects.reply(BaseResponse<bool>{});
    EXPECT_EQ(ask(RejectOrderEvent{{}, std::nullopt, true}), "error");
    EXPECT_TRUE(fake->messages.empty());
    fake->rejects.reply(okReply(true));
    EXPECT_EQ(ask(RejectOrderEvent{{}, std::nullopt, false}), "<ok>");
    EXPECT_TRUE(fake->messages.empty()) << "no LAN service, no message";
    fake->rejects.reply(okReply(true));
    EXPECT_EQ(ask(RejectOrderEvent{{}, std::nullopt, true}), "<ok>");
    settle();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].content, S().messOrderReject(QStringLiteral("42")));
    EXPECT_EQ(fake->messages[0].pcn, QStringLiteral("PC-07"));
    EXPECT_EQ(fake->messages[0].sender, "DREVIK");

    fake->cancels.reply(okReply(false));
    EXPECT_EQ(ask(CancelEvent{{}, QStringLiteral("mgr"), QStringLiteral("no stock")}), "error");
    fake->cancels.reply(okReply(true));
    EXPECT_EQ(ask(CancelEvent{{}, QStringLiteral("mgr"), QStringLiteral("no stock")}), "<ok>");
    EXPECT_EQ(fake->cancelRequests.back().reason, QStringLiteral("no stock"));
    EXPECT_EQ(fake->cancelRequests.back().approvedById, QStringLiteral("mgr"));
    EXPECT_EQ(shown().status, OrderStatusEnum::waiting) << "the screen decides what to show next";
}

TEST_F(DetailTest, AdjustingATip) {
    BrandScope brand("vantorel");
    PosOrder order = detailOrder("o1");
    OrderTransaction card;
    card.id = QStringLiteral("t-card");
    card.incrementId = 77;
    card.status = OrderTransactionStatus::succeeded;
    card.paymentMethod = Method::credit;
    card.isRetailTransaction = true;
    OrderTransaction closed = card;
    closed.id = QStringLiteral("t-closed");
    closed.isBatchClosed = true;
    order.orderTransactions = {card, closed};
    show(order);

    struct Got {
        std::optional<QString> error, refNum;
        std::optional<double> tip;
    } got;
    const auto tip = [&](const char* id, double typed) {
        got = {QStringLiteral("<no callback>"), {}, {}};
        bloc->add(AdjustTipEvent{typed, QString::fromLatin1(id), QStringLiteral("mgr"),
                                 [&](std::optional<QString> e, std::optional<QString> r, std::optional<double> t) {
                                     got = {e, r, t};
                                 }});
        settle();
    };
    tip("t-none", 1);
    EXPECT_EQ(got.error, QStringLiteral("error"));
    tip("t-closed", 1);
    EXPECT_EQ(got.error, QStringLiteral("error"));
    EXPECT_TRUE(fake->tipRequests.empty());

    fake->tips.reply(okReply(false));
    tip("t-card", 2.5);
    EXPECT_EQ(got.error, QStringLiteral("error"));
    fake->tips.reply(okReply(true));
    fake->details.reply(okReply(order));
    const size_t loads = fake->detailIds.size();
    tip("t-card", 2.5);
    EXPECT_EQ(got.error, std::nullopt);
    EXPECT_EQ(got.refNum, QStringLiteral("77"));
    EXPECT_EQ(got.tip, 250);
    EXPECT_EQ(fake->tipRequests.back().newTip, 250);
    EXPECT_EQ(fake->tipRequests.back().approvedById, QStringLiteral("mgr"));
    EXPECT_EQ(fake->detailIds.size(), loads + 1) << "the order reloads";

    fake->tips.then([]() -> BaseResponse<bool> { refuse("not_found_transaction_adjust"); });
    tip("t-card", 1);
    EXPECT_EQ(got.error, QStringLiteral("not_found_transaction_adjust"));
}

TEST_F(DetailTest, RecallingThePayments) {
    std::optional<QString> error;
    std::optional<std::vector<QString>> ids;
    const auto recall = [&] {
        error = QStringLiteral("<no callback>");
        bloc->add(RecallPaymentEvent{[&](std::optional<QString> e, std::optional<std::vector<QString>> t) {
                                         error = e;
                                         ids = t;
                                     },
                                     QStringLiteral("mgr")});
        settle();
    };
    recall();
    EXPECT_EQ(error, QStringLiteral("error"));
    show(detailOrder("o1"));
    RecallPaymentRes no;
    no.result = false;
    fake->recalls.reply(okReply(no));
    recall();
    EXPECT_EQ(error, QStringLiteral("error"));
    RecallPaymentRes yes;
    yes.result = true;
    yes.transactionIds = std::vector<QString>{"t-1", "t-2"};
    fake->recalls.reply(okReply(yes));
    recall();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(ids, (std::vector<QString>{"t-1", "t-2"}));
    EXPECT_EQ(fake->recallRequests.back().approvedById, QStringLiteral("mgr"));
}

Order fullOrder(double total, std::vector<std::pair<double, double>> paidAndTip) {
    Order o;
    o.id = QStringLiteral("o1");
    o.grandTotal = total;
    o.customerName = QStringLiteral("Lan");
    o.customerEmail = QStringLiteral("lan@example.com");
    for (const auto& [amount, tip] : paidAndTip) {
        OrderTransaction t;
        t.status = OrderTransactionStatus::succeeded;
        t.amount = amount;
        t.tip = tip;
        t.paymentMethod = PaymentMethodTypeEnum::cash;
        o.orderTransactions.push_back(t);
    }
    return o;
}

struct QuickPayCase {
    const char* name;
    const char* brand;
    Order order;
    std::optional<bool> result;  // the payment's answer; absent: nothing is paid
    QString callback;
    std::optional<double> proceeds;
};

TEST_F(DetailTest, AQuickCashPaymentPaysWhatIsStillOwed) {
    Order billable = fullOrder(2000, {});
    OrderItem line;
    line.productType = ProductType::billable;
    line.qty = 1;
    billable.orderItems = {line};
    const std::vector<QuickPayCase> cases = {
        {"nothing paid yet", "vantorel", fullOrder(2000, {}), true, "<ok>", 2000},
        {"an earlier payment counts, its tip does not", "vantorel", fullOrder(2000, {{800, 300}}), true, "<ok>", 1500},
        {"nothing left to pay", "vantorel", fullOrder(2000, {{2000, 0}}), std::nullopt, "error", std::nullopt},
        {"the payment is refused", "vantorel", fullOrder(2000, {}), false, "error", 2000},
        {"not in the Ombrix brand", "ombrix", fullOrder(2000, {}), std::nullopt, "error", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrandScope brand(c.brand);
        quick = std::make_shared<FakeQuickPayments>();
        bloc = make();
        show(detailOrder("o1"));
        quick->orders.reply(okReply(c.order));
        if (c.result) quick->paymentReplies.reply(paymentAnswer(*c.result));
        fake->details.fallback = okReply(detailOrder("o1"));
        const size_t loads = fake->detailIds.size();
        EXPECT_EQ(ask(QuickPayEvent{{}, [] { ADD_FAILURE() << "no payment screen"; }}), c.callback);
        ASSERT_EQ(quick->payments.size(), c.proceeds ? 1u : 0u);
        if (c.proceeds) {
            EXPECT_EQ(quick->payments[0].proceeds, c.proceeds);
            EXPECT_EQ(quick->payments[0].paymentMethod, "cash");
            EXPECT_EQ(quick->payments[0].customerName, QStringLiteral("Lan"));
            EXPECT_EQ(quick->payments[0].guestEmail, QStringLiteral("lan@example.com"));
        }
        EXPECT_EQ(fake->detailIds.size(), loads + (c.callback == "<ok>" ? 1 : 0));
    }
    // A billable line goes to the payment screen instead.
    BrandScope brand("vantorel");
    quick = std::make_shared<FakeQuickPayments>();
    bloc = make();
    show(detailOrder("o1"));
    quick->orders.reply(okReply(billable));
    bool moved = false;
    bloc->add(QuickPayEvent{{}, [&] { moved = true; }});
    settle();
    EXPECT_TRUE(moved);
    EXPECT_TRUE(quick->payments.empty());
}

}  // namespace
