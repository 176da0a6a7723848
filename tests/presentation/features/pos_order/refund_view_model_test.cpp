// The refund steps over a detail holder on a scripted back end: shares cut to their caps while
// typing, the amount cut to what is left, the reason and the rights, a total above what is left
// refused without a request, a second tap dropped, a partial result retried without a new
// approval, an unknown outcome, and closing that takes the approval with it.
#include "presentation/features/pos_order/refund/refund_view_model.h"
#include "common/utils/money_format.h"
#include "data/repositories/order/refund.h"
#include "generated/s.h"
#include "pos_order_detail_test_support.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "refund_test_support.h"
#include "shell/services/shell_services.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace pos;
using namespace pos::test;

namespace {

class RefundStepsTest : public DetailTest {
public:
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(nullptr, nullptr);
    ToastCenter toasts{nullptr};
    std::unique_ptr<RefundViewModel> vm;

    void SetUp() override {
        PosOrder o = detailOrder("o1");
        o.status = OrderStatusEnum::completed;
        show(o);
        signIn({UserPermissionEnum::kiosk_refund_order});
        vm = std::make_unique<RefundViewModel>(user, nullptr);
        vm->setToasts(&toasts);
        vm->setBloc(bloc);
    }
    void signIn(std::vector<UserPermissionEnum> rights) {
        UserState st;
        st.user = makeUser(QStringLiteral("user-1"), std::move(rights));
        user->emitState(st);
    }
    void prepare(std::vector<ItemToRefund> items, std::vector<TransactionToRefund> list, double remain, bool whole = false) {
        if (!whole) fake->refundEntries.reply(entries(std::move(items)));
        fake->refundTransactions.reply(payments(std::move(list), remain));
        ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("mgr-1"), whole, {}}), "<ok>");
        vm->open(whole);
    }
    const PosOrderDetailState& st() const { return bloc->state(); }
    double shareOf(const char* id) const {
        for (const auto& t : st().refundTransactions)
            if (t.id == QString::fromLatin1(id)) return t.amountToRefund;
        return -1;
    }
    QVariantMap shareRow(const char* id) const {
        for (const QVariant& v : vm->shares())
            if (v.toMap().value(QStringLiteral("id")).toString() == QString::fromLatin1(id)) return v.toMap();
        return {};
    }
    void typeShare(const char* id, const QString& text) {
        vm->typeShare(QString::fromLatin1(id), text);
        settle();
    }
    // Selects every entry and moves on to the payments.
    void toPayments() {
        vm->toggleAll();
        settle();
        ASSERT_TRUE(vm->canGoOn());
        vm->goOn();
        ASSERT_EQ(vm->page(), QStringLiteral("/refundTransaction"));
    }
    bool toastSays(const QString& message) const {
        for (const QVariant& t : toasts.toasts())
            if (t.toMap().value(QStringLiteral("message")).toString() == message) return true;
        return false;
    }
};

TEST_F(RefundStepsTest, SharesAreCutToTheirCapsWhileTypingAndTheReasonAndRightsDecide) {
    prepare({entry("a", RefundItemEnum::order_item, 2500), entry("b", RefundItemEnum::order_item, 1500),
             entry("c", RefundItemEnum::order_item, 1000)},
            {payment("t1", 3000), payment("t2", 2000)}, 5000);
    vm->toggleAll();
    settle();
    vm->toggleItem(st().refundItems[2].uuid.value_or(QString()));  // 4000 of 5000 go back
    settle();
    vm->goOn();
    ASSERT_EQ(vm->page(), QStringLiteral("/refundTransaction"));
    ASSERT_FALSE(vm->fixedList());

    typeShare("t1", formatInputCurrency(roundWithCurrency(convertDollar(3500))));
    EXPECT_EQ(shareOf("t1"), 3000) << "never above the payment";
    EXPECT_EQ(shareRow("t1").value(QStringLiteral("fieldText")).toString(),
              formatInputCurrency(roundWithCurrency(convertDollar(3000))));
    typeShare("t2", formatInputCurrency(roundWithCurrency(convertDollar(1500))));
    EXPECT_EQ(shareOf("t2"), 1000) << "never above what the other share leaves";
    EXPECT_NE(shareRow("t2").value(QStringLiteral("caption")).toString().indexOf(formatCurrency(2000)), -1)
        << "the caption still names the payment's own maximum";
    EXPECT_FALSE(shareRow("t2").value(QStringLiteral("inError")).toBool());

    EXPECT_FALSE(vm->canRefund()) << "no reason yet";
    vm->pickReason(QStringLiteral("other"));
    EXPECT_TRUE(vm->otherSelected());
    EXPECT_FALSE(vm->canRefund()) << "Other without a text";
    vm->typeReason(QStringLiteral("Cold coffee"));
    EXPECT_TRUE(vm->canRefund());
    vm->pickReason(QStringLiteral("returned_goods"));
    EXPECT_EQ(vm->reasonText(), RefundReasonEnumExt::toName(RefundReasonEnum::returned_goods));
    EXPECT_TRUE(vm->canRefund());

    signIn({UserPermissionEnum::kiosk_discount});
    EXPECT_FALSE(vm->canRefund()) << "neither the refund nor the approve right";
    signIn({UserPermissionEnum::kiosk_approval_reject_order});
    EXPECT_TRUE(vm->canRefund());
}

TEST_F(RefundStepsTest, AnAmountAboveWhatIsLeftShowsTheMostAndNothingLeavesConfirmOff) {
    fake->refundEntries.reply(entries({}, RefundTypeEnum::amount));
    fake->refundTransactions.reply(payments({payment("t1", 8000)}, 5000));
    ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("mgr-1"), false, {}}), "<ok>");
    vm->open(false);
    ASSERT_EQ(vm->refundType(), QStringLiteral("amount"));
    EXPECT_FALSE(vm->canGoOn());

    vm->typeAmount(formatInputCurrency(roundWithCurrency(convertDollar(8000))));
    settle();
    EXPECT_EQ(st().refundAmount, 5000);
    EXPECT_EQ(vm->amountText(), formatInputCurrency(roundWithCurrency(convertDollar(5000))));
    EXPECT_TRUE(vm->canGoOn()) << "the most is allowed";
    vm->typeAmount(QStringLiteral("abc"));
    settle();
    EXPECT_EQ(st().refundAmount, 0);
    EXPECT_FALSE(vm->canGoOn());
}

TEST_F(RefundStepsTest, ATotalAboveWhatIsLeftIsRefusedWithItsMessageAndNeverSent) {
    prepare({entry("a", RefundItemEnum::order_item, 3000), entry("b", RefundItemEnum::order_item, 3000)},
            {payment("t1", 6000), payment("t2", 2000)}, 4000);
    toPayments();
    vm->pickReason(QStringLiteral("returned_goods"));
    ASSERT_TRUE(vm->canRefund()) << "the tap reaches the holder's check";
    vm->submit();
    settle();
    EXPECT_TRUE(toastSays(S::current().refundAmountInvalid()));
    EXPECT_TRUE(fake->itemRefunds.empty());
    EXPECT_TRUE(fake->wholeRefunds.empty());
    EXPECT_EQ(vm->page(), QStringLiteral("/refundTransaction")) << "the step stays with its choices";
}

TEST_F(RefundStepsTest, ASecondTapWhileARefundRunsIsDroppedAndTheResultShowsEachPayment) {
    prepare({entry("a", RefundItemEnum::order_item, 1000)}, {payment("t1", 1000)}, 1000);
    toPayments();
    vm->pickReason(QStringLiteral("canceled_order"));
    RefundRes res;
    res.result = true;
    RefundPaymentRes paid;
    paid.amount = 1000;
    paid.paymentMethod = PaymentMethodTypeEnum::credit;
    res.paid = {paid};
    const auto gate = fake->wholeRefundReplies.hold([res] { return okReply(res); });
    vm->submit();
    EXPECT_TRUE(vm->busy());
    vm->submit();
    *gate = true;
    settle();
    EXPECT_EQ(fake->wholeRefunds.size(), 1u);
    ASSERT_TRUE(vm->resultShown());
    EXPECT_TRUE(vm->resultSuccess());
    EXPECT_FALSE(vm->canRetry());
    ASSERT_EQ(vm->resultRows().size(), 1);
    EXPECT_TRUE(vm->resultRows()[0].toMap().value(QStringLiteral("refunded")).toBool());

    QSignalSpy finished(vm.get(), &RefundViewModel::finished);
    vm->confirmResult();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool()) << "the order is read again";
}

TEST_F(RefundStepsTest, AReRetryOfTheRemainingPartKeepsTheApprovalAndClosingDropsIt) {
    BrandScope brand("ombrix");
    prepare({entry("a", RefundItemEnum::order_item, 600), entry("b", RefundItemEnum::order_item, 400)},
            {payment("t1", 600), payment("t2", 400)}, 1000);
    toPayments();
    vm->pickReason(QStringLiteral("returned_goods"));
    RefundRes res;
    res.result = true;
    RefundPaymentRes paid;
    paid.amount = 600;
    paid.paymentMethod = PaymentMethodTypeEnum::credit;
    RefundPaymentRes left;
    left.amount = 400;
    res.paid = {paid};
    res.remain = {left};
    fake->wholeRefundReplies.reply(okReply(res));
    vm->submit();
    settle();
    ASSERT_TRUE(vm->resultShown());
    EXPECT_FALSE(vm->resultSuccess()) << "a part is left";
    ASSERT_TRUE(vm->canRetry());
    ASSERT_EQ(vm->resultRows().size(), 2);
    EXPECT_EQ(vm->resultRows()[1].toMap().value(QStringLiteral("methodText")).toString(), QStringLiteral("(...)"));

    fake->refundEntries.reply(entries({entry("b", RefundItemEnum::order_item, 400)}));
    fake->refundTransactions.reply(payments({payment("t2", 400)}, 400));
    vm->retry();
    vm->retry();  // dropped
    settle();
    EXPECT_EQ(fake->refundEntries.calls, 2) << "one preparation per retry";
    EXPECT_FALSE(vm->resultShown());
    EXPECT_EQ(vm->page(), QStringLiteral("/refundItem")) << "back at the items with what is left";
    EXPECT_EQ(st().approvedById, QStringLiteral("mgr-1")) << "the retry asks no new approval";
    EXPECT_EQ(st().maxRefundAmount, 400);

    QSignalSpy finished(vm.get(), &RefundViewModel::finished);
    vm->close();
    settle();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_FALSE(vm->isOpen());
    EXPECT_FALSE(st().approvedById.has_value()) << "a later refund asks again";
    EXPECT_TRUE(st().refundItems.empty());
    EXPECT_TRUE(st().refundTransactions.empty());
    EXPECT_TRUE(st().order.has_value()) << "the order stays shown";
}

TEST_F(RefundStepsTest, AnUnknownOutcomePointsToTheOrderAndTheStepWaitsForTheNewAmounts) {
    prepare({}, {payment("t1", 1000)}, 1000, true);
    ASSERT_EQ(vm->page(), QStringLiteral("/refundTransaction"));
    EXPECT_TRUE(vm->closesAll()) << "a whole-order refund starts at this step";
    vm->pickReason(QStringLiteral("returned_goods"));
    fake->wholeRefundReplies.then([]() -> BaseResponse<RefundRes> { timeOut(); });
    // What is left to refund cannot be read either: the outcome stays unknown.
    fake->refundTransactions.then([]() -> BaseResponse<TransactionRefundRes> { timeOut(); });
    const auto again = fake->refundTransactions.hold([] { return payments({payment("t1", 1000)}, 300); });
    vm->submit();
    ASSERT_TRUE(waitUntil([&] { return bloc->refundNeedsPreparation(); }));
    ASSERT_TRUE(waitUntil([&] { return !vm->busy(); }));
    EXPECT_TRUE(toastSays(S::current().orderStateUnknown()));
    EXPECT_FALSE(vm->canRefund()) << "no submit before the refund is prepared anew";
    *again = true;
    settle();
    EXPECT_EQ(st().maxRefundAmount, 300);
    EXPECT_TRUE(vm->canRefund());
    EXPECT_EQ(fake->wholeRefunds.size(), 1u) << "nothing was resent";
}

// A bundle's returned stock per tracked linked product: never below 0, never above what the
// bundles hold of it, and only for a product that is there and tracked.
TEST(RefundStockRules, ALinkedQuantityIsKeptWithinWhatTheBundlesHold) {
    OrderLinkProduct coffee;
    coffee.id = QStringLiteral("lp-coffee");
    coffee.qty = 2;
    coffee.isInventoryTracking = true;
    OrderLinkProduct ice;
    ice.id = QStringLiteral("lp-ice");
    ice.qty = 1;
    OrderLinkedProductGroup drinks;
    drinks.id = QStringLiteral("g-drink");
    drinks.linkedProducts = {coffee, ice};
    const std::vector<OrderLinkedProductGroup> groups{drinks};
    struct Case {
        const char* what;
        int group, product;
        qint64 qty, multiplier;
        std::optional<qint64> kept;  // the coffee's quantity, nothing when refused
    };
    const std::vector<Case> cases{
        {"within", 0, 0, 1, 1, 1},
        {"at the most", 0, 0, 2, 1, 2},
        {"above is cut", 0, 0, 5, 1, 2},
        {"two bundles hold more", 0, 0, 3, 2, 3},
        {"none", 0, 0, 0, 1, 0},
        {"negative", 0, 0, -1, 1, std::nullopt},
        {"untracked", 0, 1, 1, 1, std::nullopt},
        {"no such product", 0, 2, 1, 1, std::nullopt},
        {"no such group", 1, 0, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = RefundStockRules::withLinkedQty(groups, c.group, c.product, c.qty, c.multiplier);
        ASSERT_EQ(out.has_value(), c.kept.has_value());
        if (!out) continue;
        EXPECT_EQ(out->at(0).linkedProducts.at(0).qtyRefundIngredient, *c.kept);
        EXPECT_EQ(out->at(0).linkedProducts.at(1), ice) << "the others stay";
        EXPECT_EQ(out->at(0).id, drinks.id);
    }

    ItemToRefund bundle;
    bundle.productType = ProductType::bundle;
    bundle.isInventoryTracking = true;
    bundle.isRefundIngredient = true;
    bundle.isSelect = true;
    EXPECT_TRUE(RefundStockRules::showsLinkedRows(bundle));
    EXPECT_FALSE(RefundStockRules::showsLinkedRows(bundle.copyWith({.isRefundIngredient = false})));
    EXPECT_FALSE(RefundStockRules::showsLinkedRows(bundle.copyWith({.isSelect = false})));
    ItemToRefund simple = bundle;
    simple.productType = ProductType::simple;
    EXPECT_FALSE(RefundStockRules::showsLinkedRows(simple));
}

}  // namespace
