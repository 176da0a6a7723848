// The split-payment holder: the shares an order loads with, the rules that keep unpaid shares
// within the unpaid amount, paying one share at a time, quick split and completion.
#include "presentation/common/payment/split_payment_bloc.h"
#include "fake_payment_interactor.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct SplitFixture {
    std::shared_ptr<FakePaymentInteractor> backEnd = std::make_shared<FakePaymentInteractor>();
    std::shared_ptr<SplitPaymentBloc> bloc = std::make_shared<SplitPaymentBloc>(backEnd, [](const OrderTransaction& t) {
        return std::optional(methodOf(t.paymentMethod.value_or(PaymentMethodTypeEnum::cash)));
    });

    explicit SplitFixture(Order order = orderOf(3000)) {
        backEnd->order = order;
        bloc->add(GetPaymentOrderEvent{QStringLiteral("order-1")});
        settle();
    }
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
    const SplitPaymentState& state() const { return bloc->state(); }
    const std::vector<SplitPayment>& shares() const { return state().splitPayments; }
    QString id(size_t i) const { return shares().at(i).id; }
    std::vector<double> amounts() const {
        std::vector<double> out;
        for (const auto& s : shares()) out.push_back(s.amount);
        return out;
    }
    std::optional<QString> setAmount(size_t i, double amount) {
        std::optional<QString> error = QStringLiteral("not called");
        bloc->add(SplitUpdateAmountEvent{amount, id(i), [&](auto e) { error = e; }});
        settle();
        return error;
    }
    std::optional<QString> pay(size_t i, PaymentMethodTypeEnum method = PaymentMethodTypeEnum::traditional_terminal) {
        bloc->add(SplitUpdatePaymentMethodEvent{methodOf(method), id(i)});
        std::optional<QString> error = QStringLiteral("not called");
        bloc->add(SplitPayEvent{id(i), [&](auto e) { error = e; }});
        settle();
        if (!error && state().paymentStep == SplitPaymentStep::succeeded) {
            bloc->add(SplitPaySuccessEvent{});
            settle();
        }
        return error;
    }
};

TEST(SplitPaymentBloc, ANewOrderLoadsWithTwoSharesAndTheRestPrefilled) {
    SplitFixture f;
    EXPECT_EQ(f.state().orderPaymentStatus, OrderPaymentStatus::success);
    EXPECT_EQ(f.amounts(), (std::vector<double>{3000, 0}));
    EXPECT_TRUE(f.bloc->disableRemove());
    f.bloc->add(SplitUpdateEvent{SplitUpdateType::add});
    f.settle();
    EXPECT_EQ(f.shares().size(), 3u);
    EXPECT_FALSE(f.bloc->disableRemove());
    const QString last = f.id(2);
    f.bloc->add(SplitUpdateEvent{SplitUpdateType::sub});
    f.settle();
    ASSERT_EQ(f.shares().size(), 2u);
    EXPECT_NE(f.id(1), last) << "the last unpaid share goes";
}

TEST(SplitPaymentBloc, AnEarlierPaymentLoadsAsAPaidShareWithoutItsTip) {
    SplitFixture f(orderOf(3000, {paidTransaction(1400, 200)}));
    ASSERT_EQ(f.shares().size(), 2u);
    EXPECT_TRUE(f.shares()[0].isPaid);
    EXPECT_DOUBLE_EQ(f.shares()[0].amount, 1200);
    EXPECT_DOUBLE_EQ(f.bloc->unpaidAmount(), 1800);
    EXPECT_DOUBLE_EQ(f.shares()[1].amount, 1800) << "the new share holds the rest";
    EXPECT_FALSE(f.bloc->isUpdate());
}

TEST(SplitPaymentBloc, UnpaidSharesTogetherNeverExceedTheUnpaidAmount) {
    SplitFixture f(orderOf(3000, {paidTransaction(1400, 200)}));  // 1800 unpaid
    f.bloc->add(SplitUpdateEvent{SplitUpdateType::add});
    f.settle();
    EXPECT_DOUBLE_EQ(f.shares()[2].amount, 0) << "nothing left to prefill";
    struct Case {
        size_t share;
        double amount;
        std::optional<QString> error;
        std::vector<double> amounts;
        double unassigned;
    };
    // A share takes at most what is unpaid, and the other unpaid shares give way from the last one
    // back; what it leaves goes to a share that holds nothing yet, or stays unassigned while every
    // other share holds an amount.
    const Case cases[] = {
        {1, 1900, QStringLiteral("invalid_amount"), {1200, 1800, 0}, 0},
        {1, 1800, std::nullopt, {1200, 1800, 0}, 0},
        {1, 1000, std::nullopt, {1200, 1000, 800}, 0},
        {2, 900, std::nullopt, {1200, 900, 900}, 0},
        {2, 300, std::nullopt, {1200, 900, 300}, 600},
        {1, 1600, std::nullopt, {1200, 1600, 200}, 0},
        {1, 0, std::nullopt, {1200, 0, 200}, 1600},
        {2, 1800, std::nullopt, {1200, 0, 1800}, 0},
        {0, 500, QStringLiteral("error"), {1200, 0, 1800}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "share " << c.share << " to " << c.amount);
        EXPECT_EQ(f.setAmount(c.share, c.amount), c.error);
        EXPECT_EQ(f.amounts(), c.amounts);
        EXPECT_DOUBLE_EQ(SplitPaymentStateExt::unassignedAmount(f.state()), c.unassigned);
    }
}

TEST(SplitPaymentBloc, APayRefusedBeforeAnythingIsSent) {
    SplitFixture f;
    std::optional<QString> error;
    f.bloc->add(SplitPayEvent{f.id(1), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("invalid_amount")) << "a share of 0";
    f.bloc->add(SplitPayEvent{f.id(0), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("invalid_payment_method"));
    f.bloc->add(SplitPayEvent{QStringLiteral("nope"), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("error"));
    EXPECT_TRUE(f.backEnd->splitCalls.empty());
}

TEST(SplitPaymentBloc, ASecondTapWhileAShareIsPayingIsDroppedAndTheShareTakesNoEdits) {
    SplitFixture f;
    ASSERT_EQ(f.setAmount(0, 1000), std::nullopt);
    f.bloc->add(SplitUpdatePaymentMethodEvent{methodOf(PaymentMethodTypeEnum::traditional_terminal), f.id(0)});
    auto gate = std::make_shared<bool>(false);
    SplitPaymentRes res;
    res.orderTransactionId = QStringLiteral("txn-1");
    f.backEnd->splitScript.push_back({[res] { return ok(res); }, gate});
    int answers = 0;
    f.bloc->add(SplitPayEvent{f.id(0), [&](auto) { ++answers; }});
    f.bloc->add(SplitPayEvent{f.id(0), [&](auto) { ++answers; }});
    spin(20);
    EXPECT_TRUE(SplitPaymentStateExt::isPaying(f.state(), f.id(0)));
    std::optional<QString> edit;
    f.bloc->add(SplitUpdateAmountEvent{500, f.id(0), [&](auto e) { edit = e; }});
    EXPECT_EQ(edit, QStringLiteral("error")) << "the amount being charged stays";
    *gate = true;
    f.settle();
    EXPECT_EQ(f.backEnd->splitCalls.size(), 1u);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(f.state().paymentStep, SplitPaymentStep::succeeded);
    f.bloc->add(SplitPaySuccessEvent{});
    f.settle();
    EXPECT_TRUE(f.shares()[0].isPaid);
    EXPECT_DOUBLE_EQ(f.shares()[0].amount, 1000);
}

TEST(SplitPaymentBloc, ThreeSharesPayTheWholeOrderAndTheLastReloadsIt) {
    SplitFixture f;
    f.bloc->add(SplitUpdateEvent{SplitUpdateType::add});
    f.settle();
    ASSERT_EQ(f.setAmount(0, 1000), std::nullopt);
    ASSERT_EQ(f.setAmount(1, 1000), std::nullopt);
    ASSERT_EQ(f.setAmount(2, 1000), std::nullopt);
    EXPECT_EQ(f.pay(0), std::nullopt);
    EXPECT_EQ(f.pay(1), std::nullopt);
    EXPECT_EQ(f.state().paymentStep, SplitPaymentStep::initial);
    EXPECT_TRUE(f.state().hasSplitPaid);
    const size_t loads = f.backEnd->orderCalls.size();
    EXPECT_EQ(f.pay(2), std::nullopt);
    EXPECT_EQ(f.state().paymentStep, SplitPaymentStep::done);
    EXPECT_EQ(f.backEnd->orderCalls.size(), loads + 1);
    EXPECT_DOUBLE_EQ(f.bloc->unpaidAmount(), 0);
}

TEST(SplitPaymentBloc, PayingTheLastUnpaidShareShortOfTheTotalAddsAShareForTheRest) {
    SplitFixture f;
    ASSERT_EQ(f.setAmount(0, 2500), std::nullopt);
    f.bloc->add(SplitRemoveEvent{f.id(1)});  // refused: two shares stay
    f.settle();
    ASSERT_EQ(f.shares().size(), 2u);
    ASSERT_EQ(f.setAmount(1, 500), std::nullopt);
    EXPECT_EQ(f.pay(1), std::nullopt);
    EXPECT_EQ(f.pay(0), std::nullopt);
    EXPECT_EQ(f.state().paymentStep, SplitPaymentStep::done);

    SplitFixture g;
    ASSERT_EQ(g.setAmount(0, 2500), std::nullopt);
    EXPECT_EQ(g.pay(0), std::nullopt);
    ASSERT_EQ(g.setAmount(1, 0), std::nullopt);
    g.bloc->add(SplitRemoveEvent{g.id(1)});
    g.settle();
    EXPECT_EQ(g.shares().size(), 2u) << "fewer than two unpaid shares: nothing is removed";
}

TEST(SplitPaymentBloc, QuickSplitPaysTheCashTypedAsTheFirstShare) {
    SplitFixture f;
    std::optional<QString> error = QStringLiteral("not called");
    f.bloc->add(QuickSplitEvent{1200, methodOf(PaymentMethodTypeEnum::cash), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, std::nullopt);
    ASSERT_EQ(f.backEnd->splitCalls.size(), 1u);
    EXPECT_EQ(f.backEnd->splitCalls[0].price, 1200);
    EXPECT_EQ(f.backEnd->splitCalls[0].proceeds, 1200) << "the cash typed is recorded as handed over";
    EXPECT_EQ(f.backEnd->splitCalls[0].paymentMethod, QStringLiteral("cash"));
    EXPECT_EQ(f.state().paymentStep, SplitPaymentStep::succeeded);
}

TEST(SplitPaymentBloc, QuickSplitWithoutAnUnpaidShareAnswersErrorAndPaysNothing) {
    auto backEnd = std::make_shared<FakePaymentInteractor>();
    auto bloc = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);  // nothing loaded: no share
    std::optional<QString> error;
    bloc->add(QuickSplitEvent{1200, methodOf(PaymentMethodTypeEnum::cash), [&](auto e) { error = e; }});
    waitUntil([&] { return bloc->runningHandlers() == 0; });
    EXPECT_EQ(error, QStringLiteral("error"));
    EXPECT_TRUE(backEnd->splitCalls.empty());

    SplitFixture f(orderOf(1000));
    EXPECT_EQ(f.pay(0), std::nullopt);
    ASSERT_EQ(f.state().paymentStep, SplitPaymentStep::done);
    f.bloc->add(QuickSplitEvent{100, methodOf(PaymentMethodTypeEnum::cash), [&](auto e) { error = e; }});
    f.settle();
    EXPECT_EQ(error, QStringLiteral("invalid_amount")) << "nothing is left to pay";
    EXPECT_EQ(f.backEnd->splitCalls.size(), 1u);
}

// A share whose answer is lost is looked up on the order before anything is shown: found paid it
// goes on as paid, shown not taken it may be paid again, and while the order cannot be read no
// share is sent (the next tap looks up again).
TEST(SplitPaymentBloc, ALostAnswerIsLookedUpOnTheOrderAndNeverSentAgainBlindly) {
    OrderTransaction taken = paidTransaction(1500, 0, PaymentMethodTypeEnum::traditional_terminal);
    taken.id = QStringLiteral("txn-found");
    const auto readBack = [](std::optional<Order> order) {
        return Step<Order>{[order]() -> BaseResponse<Order> {
            if (!order) timeOut();
            return ok(*order);
        }};
    };
    struct Case {
        const char* name;
        std::vector<std::optional<Order>> lookups;  // each read of the order; nothing: it fails
        const char* firstAnswer;
        const char* secondAnswer;  // of the next tap on the same share
        size_t sentAfterSecondTap;
        bool paidAfterSecondTap;
    };
    const std::vector<Case> cases{
        {"found taken", {orderOf(3000, {taken})}, "<ok>", nullptr, 1, true},
        {"shown not taken", {orderOf(3000)}, "payment_not_taken", "<ok>", 2, true},
        {"unreadable, then found taken", {std::nullopt, orderOf(3000, {taken})}, "payment_state_unknown", "<ok>", 1, true},
        {"unreadable, then not taken", {std::nullopt, orderOf(3000)}, "payment_state_unknown", "<ok>", 2, true},
        {"unreadable twice", {std::nullopt, std::nullopt}, "payment_state_unknown", "payment_state_unknown", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplitFixture f;
        ASSERT_TRUE(f.setAmount(0, 1500) == std::nullopt);
        f.backEnd->splitScript.push_back({[]() -> BaseResponse<SplitPaymentRes> { timeOut(); }});
        for (const auto& order : c.lookups) f.backEnd->orderScript.push_back(readBack(order));
        const size_t loads = f.backEnd->orderCalls.size();
        const std::optional<QString> first = f.pay(0);
        EXPECT_EQ(first.value_or(QStringLiteral("<ok>")), QString::fromLatin1(c.firstAnswer));
        EXPECT_EQ(f.backEnd->orderCalls.size(), loads + 1) << "looked up before anything is shown";
        EXPECT_FALSE(SplitPaymentStateExt::isPaying(f.state(), f.id(0)));
        if (c.secondAnswer) {
            EXPECT_FALSE(f.shares()[0].isPaid);
            const std::optional<QString> second = f.pay(0);
            EXPECT_EQ(second.value_or(QStringLiteral("<ok>")), QString::fromLatin1(c.secondAnswer));
        }
        EXPECT_EQ(f.backEnd->splitCalls.size(), c.sentAfterSecondTap);
        EXPECT_EQ(f.shares()[0].isPaid, c.paidAfterSecondTap);
        if (c.paidAfterSecondTap) {
            EXPECT_DOUBLE_EQ(f.bloc->unpaidAmount(), 1500) << "the share counted once";
        }
    }
}

TEST(SplitPaymentBloc, CancelWhileNothingWaitsDoesNothing) {
    SplitFixture f;
    bool called = false;
    f.bloc->add(SplitCancelPayEvent{[&](auto) { called = true; }});
    f.settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(f.backEnd->cancelCalls.empty());
}

}  // namespace
