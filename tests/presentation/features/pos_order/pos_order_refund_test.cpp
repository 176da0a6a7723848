// Refunds in the order detail: what a preparation offers, the selection rules, the shares of
// the payments, the checks and error texts, the bodies sent (ingredient returns, shares, cash),
// printing, and a refund whose outcome is unknown.
#include "pos_order_detail_test_support.h"
#include "presentation/features/pos_order/detail/refund_plan.h"
#include "refund_test_support.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace pos;
using namespace pos::test;

namespace {

namespace X = PosOrderDetailStateExt;

// A bundle unit whose two linked products return to stock.
ItemToRefund bundleUnit(double qtyA, double qtyB) {
    ItemToRefund i = entry("line-b", RefundItemEnum::order_item, 900);
    i.productType = ProductType::bundle;
    i.isInventoryTracking = true;
    OrderLinkedProductGroup g;
    g.id = QStringLiteral("g1");
    OrderLinkProduct a;
    a.id = QStringLiteral("milk");
    a.isInventoryTracking = true;
    a.qtyRefundIngredient = qint64(qtyA);
    OrderLinkProduct b = a;
    b.id = QStringLiteral("syrup");
    b.qtyRefundIngredient = qint64(qtyB);
    g.linkedProducts = {a, b};
    i.linkedProductGroups = {g};
    return i;
}

class RefundTest : public DetailTest {
public:
    void SetUp() override { show(detailOrder("o1")); }
    QString prepare(std::vector<ItemToRefund> items, std::vector<TransactionToRefund> list, double remain, bool full = false,
                    std::optional<QString> approvedBy = QStringLiteral("mgr-1"), RefundTypeEnum type = RefundTypeEnum::item,
                    bool onlyCash = false) {
        fake->refundEntries.script.clear();
        fake->refundTransactions.script.clear();
        if (!full) fake->refundEntries.reply(entries(std::move(items), type));
        fake->refundTransactions.reply(payments(std::move(list), remain, onlyCash));
        return ask(InitRefundEvent{approvedBy, full, {}});
    }
    void selectAll() {
        bloc->add(UpdateAllItemRefundEvent{true});
        settle();
    }
    void select(size_t index, bool on) {
        ItemToRefund i = bloc->state().refundItems.at(index);
        i.isSelect = on;
        bloc->add(UpdateItemRefundEvent{i});
        settle();
    }
    void share(const char* id, double amount) {
        TransactionToRefund t;
        t.id = QString::fromLatin1(id);
        t.amountToRefund = amount;
        bloc->add(UpdateRefundTransactionEvent{t});
        settle();
    }
    // Submits; answers the error text ("<ok>" on success).
    QString submit() {
        QString got = QStringLiteral("<no callback>");
        bloc->add(RefundEvent{QStringLiteral("returned_goods"), [&got](std::optional<QString> e, std::optional<RefundRes>) {
                                  got = e.value_or(QStringLiteral("<ok>"));
                              }});
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }));
        return got;
    }
    size_t sent() const { return fake->wholeRefunds.size() + fake->itemRefunds.size() + fake->cashRefunds.size(); }
    const PosOrderDetailState& st() const { return bloc->state(); }
};

TEST_F(RefundTest, PreparingOffersTheTypesTheOrderAllows) {
    // Entries without a value are left out; with none left, an item refund cannot start.
    EXPECT_EQ(prepare({entry("a", RefundItemEnum::order_item, 0)}, {payment("t1", 1000)}, 1000), "error");

    // A full refund: every payment, by amount, no entries.
    EXPECT_EQ(prepare({}, {payment("t1", 1000), payment("t2", 500, PaymentMethodTypeEnum::cash)}, 1500, true), "<ok>");
    EXPECT_EQ(st().refundAmount, 1500);
    EXPECT_EQ(st().refundTypes, (std::vector<RefundTypeEnum>{RefundTypeEnum::amount}));
    EXPECT_EQ(st().refundType, RefundTypeEnum::amount);
    EXPECT_TRUE(st().refundItems.empty());
    EXPECT_EQ(st().maxRefundAmount, 1500);
    EXPECT_EQ(st().approvedById, QStringLiteral("mgr-1"));

    // A retry without approval keeps the first one; an ordinary order offers both types.
    EXPECT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600), entry("a", RefundItemEnum::order_item, 600),
                       entry("fee", RefundItemEnum::extra_fee, 0)},
                      {payment("t1", 1200)}, 1200, false, std::nullopt),
              "<ok>");
    EXPECT_EQ(st().approvedById, QStringLiteral("mgr-1"));
    EXPECT_EQ(st().refundTypes, (std::vector<RefundTypeEnum>{RefundTypeEnum::item, RefundTypeEnum::amount}));
    ASSERT_EQ(st().refundItems.size(), 2u);
    EXPECT_NE(st().refundItems[0].uuid, st().refundItems[1].uuid) << "units of one line are told apart";
    EXPECT_EQ(st().refundAmount, 0);

    // The back end may allow only an amount; then no entry is needed.
    EXPECT_EQ(prepare({}, {payment("t1", 1200)}, 1200, false, std::nullopt, RefundTypeEnum::amount, true), "<ok>");
    EXPECT_EQ(st().refundTypes, (std::vector<RefundTypeEnum>{RefundTypeEnum::amount}));
    EXPECT_TRUE(st().isOnlyAcceptCash);

    // No payment to refund.
    EXPECT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600)}, {}, 0), "error");

    // A gift-card sale is refunded by items only, from its own list.
    PosOrder gc = detailOrder("o-gc");
    gc.orderItemType = OrderItemTypeEnum::gift_card;
    show(gc);
    fake->giftCardEntries.reply(entries({entry("card", RefundItemEnum::gift_card, 5000)}, RefundTypeEnum::amount));
    fake->refundTransactions.reply(payments({payment("t1", 5000)}, 5000));
    EXPECT_EQ(ask(InitRefundEvent{std::nullopt, false, {}}), "<ok>");
    EXPECT_EQ(fake->giftCardEntries.calls, 1);
    EXPECT_EQ(st().refundTypes, (std::vector<RefundTypeEnum>{RefundTypeEnum::item}));
    EXPECT_EQ(st().refundType, RefundTypeEnum::item);

    // Loading the order again starts over.
    fake->details.reply(okReply(detailOrder("o1")));
    bloc->add(PosGetOrderEvent{"o1"});
    settle();
    EXPECT_TRUE(st().refundItems.empty());
    EXPECT_FALSE(st().approvedById);
}

TEST_F(RefundTest, FeesAndTheTipOnlyGoBackWithEveryLine) {
    ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600), entry("b", RefundItemEnum::order_item, 400),
                       entry("fee", RefundItemEnum::extra_fee, 100), entry("tip", RefundItemEnum::tip, 200)},
                      {payment("t1", 1300)}, 1300),
              "<ok>");
    selectAll();
    EXPECT_TRUE(X::isRefundAll(st()));
    EXPECT_EQ(X::totalRefundAmount(st()), 1300);
    EXPECT_TRUE(X::hasRefundTip(st()));
    select(0, false);
    std::vector<bool> selected;
    for (const auto& i : st().refundItems) selected.push_back(i.isSelect);
    EXPECT_EQ(selected, (std::vector<bool>{false, true, false, false}));
    select(0, true);
    selected.clear();
    for (const auto& i : st().refundItems) selected.push_back(i.isSelect);
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false, false})) << "selecting again leaves them off";
    EXPECT_FALSE(X::hasRefundTip(st()));
    EXPECT_EQ(X::totalRefundAmount(st()), 1000);
}

TEST_F(RefundTest, SharesResetToTheTipsAndCashIsOnlyOfferedWhereItChangesSomething) {
    ASSERT_EQ(
        prepare({entry("a", RefundItemEnum::order_item, 600), entry("tip", RefundItemEnum::tip, 200)},
                {payment("t1", 500, PaymentMethodTypeEnum::cash, 0), payment("t2", 900, PaymentMethodTypeEnum::cash, 200)}, 1400),
        "<ok>");
    selectAll();
    bloc->add(ResetRefundTransactionEvent{});
    settle();
    EXPECT_EQ(st().refundTransactions[0].amountToRefund, 0);
    EXPECT_EQ(st().refundTransactions[1].amountToRefund, 200);
    select(1, false);
    bloc->add(ResetRefundTransactionEvent{});
    settle();
    EXPECT_EQ(st().refundTransactions[1].amountToRefund, 0);

    // Every payment was cash and cash is not required: the toggle does nothing.
    EXPECT_FALSE(X::canRefundAllCash(st()));
    bloc->add(ToggleRefundCashEvent{true});
    settle();
    EXPECT_FALSE(st().isRequestAcceptCash);

    ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600)},
                      {payment("t1", 500, PaymentMethodTypeEnum::cash), payment("t2", 900)}, 1400),
              "<ok>");
    bloc->add(ToggleRefundCashEvent{true});
    settle();
    EXPECT_TRUE(st().isRequestAcceptCash);
}

// The checks on a prepared state, by hand.
struct CheckCase {
    const char* name;
    RefundTypeEnum type;
    std::vector<std::pair<double, bool>> items;  // price, selected (a "tip" entry last when tipSelected)
    bool tipEntry;
    double amount;  // by amount
    double max;
    std::vector<std::tuple<double, double, double>> transactions;  // amount, tip, share
    bool cash;
    bool valid;
    std::optional<QString> refusal;
};

TEST_F(RefundTest, TheShareRulesAndWhatIsLeftToRefund) {
    const std::vector<CheckCase> cases = {
        {"one payment takes it all",
         RefundTypeEnum::item,
         {{1000, true}, {500, false}},
         false,
         0,
         1500,
         {{800, 0, 0}},
         false,
         true,
         std::nullopt},
        {"shares adding up",
         RefundTypeEnum::item,
         {{1000, true}, {5, false}},
         false,
         0,
         1500,
         {{700, 0, 600}, {700, 0, 400}},
         false,
         true,
         std::nullopt},
        {"shares that do not add up",
         RefundTypeEnum::item,
         {{1000, true}, {5, false}},
         false,
         0,
         1500,
         {{700, 0, 600}, {700, 0, 300}},
         false,
         false,
         "error"},
        {"a share above its payment",
         RefundTypeEnum::amount,
         {},
         false,
         1000,
         1500,
         {{300, 0, 400}, {900, 0, 600}},
         false,
         false,
         "error"},
        {"a share above the payment less its tip",
         RefundTypeEnum::item,
         {{1000, true}, {5, false}},
         false,
         0,
         1500,
         {{700, 100, 650}, {700, 0, 350}},
         false,
         false,
         "error"},
        {"with the tip each share covers its tip",
         RefundTypeEnum::item,
         {{800, true}, {5, false}, {300, true}},
         true,
         0,
         1500,
         {{700, 200, 100}, {700, 100, 1000}},
         false,
         false,
         "error"},
        {"with the tip, shares over the tips",
         RefundTypeEnum::item,
         {{800, true}, {5, false}, {300, true}},
         true,
         0,
         1500,
         {{700, 200, 500}, {700, 100, 600}},
         false,
         true,
         std::nullopt},
        {"cash ignores the shares",
         RefundTypeEnum::item,
         {{1000, true}, {5, false}},
         false,
         0,
         1500,
         {{700, 0, 0}, {700, 0, 0}},
         true,
         true,
         std::nullopt},
        {"a single payment above what is left",
         RefundTypeEnum::item,
         {{1000, true}, {5, false}},
         false,
         0,
         600,
         {{2000, 0, 0}},
         false,
         false,
         "refund_amount_invalid"},
        {"refund all above what is left",
         RefundTypeEnum::item,
         {{1000, true}},
         false,
         0,
         600,
         {{700, 0, 0}, {700, 0, 0}},
         false,
         false,
         "refund_amount_invalid"},
        {"cash above what is left",
         RefundTypeEnum::amount,
         {},
         false,
         900,
         600,
         {{700, 0, 0}, {700, 0, 0}},
         true,
         false,
         "refund_amount_invalid"},
        {"shares above what is left",
         RefundTypeEnum::amount,
         {},
         false,
         500,
         600,
         {{700, 0, 400}, {700, 0, 300}},
         false,
         false,
         "refund_amount_invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosOrderDetailState s = st();
        s.refundType = c.type;
        s.refundItems.clear();
        for (const auto& [price, on] : c.items) {
            ItemToRefund i = entry("x", RefundItemEnum::order_item, price);
            i.isSelect = on;
            s.refundItems.push_back(i);
        }
        if (c.tipEntry) s.refundItems.back().type = RefundItemEnum::tip;
        s.refundAmount = c.amount;
        s.maxRefundAmount = c.max;
        s.refundTransactions.clear();
        int n = 0;
        for (const auto& [amount, tip, shareAmount] : c.transactions) {
            TransactionToRefund t = payment(n++ ? "t2" : "t1", amount, PaymentMethodTypeEnum::credit, tip);
            s.refundTransactions.push_back(t.copyWith(shareAmount));
        }
        s.isRequestAcceptCash = c.cash;
        EXPECT_EQ(X::validateTransactions(s), c.valid);
        EXPECT_EQ(X::refundRefusal(s), c.refusal);
        if (X::isSingleTransaction(s) && c.valid) {
            const auto shares = RefundPlan::transactions(s);
            ASSERT_EQ(shares.size(), 1u);
            EXPECT_EQ(shares[0].amount, std::min({std::get<0>(c.transactions[0]), X::totalRefundAmount(s), c.max}));
        }
    }
}

TEST_F(RefundTest, EveryLineSelectedGoesAsAWholeOrderRefundWithItsIngredients) {
    ItemToRefund unit1 = bundleUnit(1, 0), unit2 = bundleUnit(1, 2);
    unit1.isRefundIngredient = unit2.isRefundIngredient = true;
    ItemToRefund plain = entry("line-p", RefundItemEnum::order_item, 300);
    plain.isRefundIngredient = true;  // not tracked: nothing goes back to stock
    ASSERT_EQ(prepare({unit1, unit2, plain}, {payment("t1", 2100)}, 2100), "<ok>");
    selectAll();
    fake->wholeRefundReplies.reply(refunded());
    EXPECT_EQ(submit(), "<ok>");
    ASSERT_EQ(fake->wholeRefunds.size(), 1u);
    const RefundOrderRequest& r = fake->wholeRefunds[0];
    EXPECT_EQ(r.orderId, "o1");
    EXPECT_EQ(r.approvedById, QStringLiteral("mgr-1"));
    EXPECT_EQ(r.reason, QStringLiteral("returned_goods"));
    EXPECT_EQ(r.refundType, RefundTypeEnum::item);
    EXPECT_EQ(r.isAcceptCash, false);
    ASSERT_EQ(r.ingredientsRefunds.size(), 1u);
    EXPECT_EQ(r.ingredientsRefunds[0].orderItemId, "line-b");
    EXPECT_EQ(r.ingredientsRefunds[0].qty, 2);
    ASSERT_EQ(r.ingredientsRefunds[0].linkedProductGroups.size(), 1u);
    const auto& products = r.ingredientsRefunds[0].linkedProductGroups[0].linkedProducts;
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].qtyRefundIngredient, 2);
    EXPECT_EQ(products[1].qtyRefundIngredient, 2);
    EXPECT_TRUE(fake->itemRefunds.empty());
}

TEST_F(RefundTest, MergingLinkedGroupsSumsByProductAndDropsWhatIsLeftEmpty) {
    OrderLinkedProductGroup a;
    a.id = QStringLiteral("g1");
    OrderLinkProduct p;
    p.id = QStringLiteral("p");
    p.qtyRefundIngredient = 0;
    OrderLinkProduct q = p;
    q.id = QStringLiteral("q");
    q.qtyRefundIngredient = 1;
    a.linkedProducts = {p, q};
    OrderLinkedProductGroup empty;
    empty.id = QStringLiteral("g2");
    empty.linkedProducts = {p};
    OrderLinkedProductGroup b = a;
    b.linkedProducts = {q, p};
    OrderLinkedProductGroup only = a;
    only.id = QStringLiteral("g3");
    const auto merged = RefundPlan::mergeLinkedProductGroups({a, empty}, {b, only});
    ASSERT_EQ(merged.size(), 1u) << "g2 sums to nothing; g3 is only in the entry";
    ASSERT_EQ(merged[0].linkedProducts.size(), 1u);
    EXPECT_EQ(merged[0].linkedProducts[0].id, QStringLiteral("q"));
    EXPECT_EQ(merged[0].linkedProducts[0].qtyRefundIngredient, 2);
}

TEST_F(RefundTest, APartialRefundSendsTheLinesFeesTipAndShares) {
    ItemToRefund unit = bundleUnit(1, 0);
    unit.isRefundIngredient = true;
    ASSERT_EQ(prepare({unit, entry("b", RefundItemEnum::order_item, 400), entry("fee", RefundItemEnum::extra_fee, 100),
                       entry("tip", RefundItemEnum::tip, 200)},
                      {payment("t1", 1000, PaymentMethodTypeEnum::credit, 100),
                       payment("t2", 1000, PaymentMethodTypeEnum::credit, 100)},
                      2000),
              "<ok>");
    selectAll();
    ItemToRefund b = st().refundItems[1];
    b.isSelect = false;
    bloc->add(UpdateItemRefundEvent{b});  // drops the fee and tip too
    settle();
    select(2, true);
    select(3, true);  // 900 + 100 + 200 = 1200, tip included
    share("t1", 700);
    share("t2", 500);
    fake->itemRefundReplies.reply(refunded());
    EXPECT_EQ(submit(), "<ok>");
    ASSERT_EQ(fake->itemRefunds.size(), 1u);
    const RefundItemsRequest& r = fake->itemRefunds[0];
    EXPECT_EQ(r.refundType, RefundTypeEnum::item);
    ASSERT_EQ(r.refundItem.orderItems.size(), 1u);
    EXPECT_EQ(r.refundItem.orderItems[0].id, "line-b");
    ASSERT_TRUE(r.refundItem.orderItems[0].linkedProductGroups);
    EXPECT_EQ(r.refundItem.orderItems[0].linkedProductGroups->at(0).linkedProducts.size(), 1u) << "only what goes back";
    ASSERT_EQ(r.refundItem.extraFees.size(), 1u);
    EXPECT_EQ(r.refundItem.tipAmount, 200);
    EXPECT_EQ(r.refundItem.totalAmount, 1200);
    ASSERT_TRUE(r.orderTransactions);
    ASSERT_EQ(r.orderTransactions->size(), 2u);
    EXPECT_EQ(r.orderTransactions->at(0).amount, 700);
    EXPECT_EQ(r.orderTransactions->at(1).amount, 500);
}

TEST_F(RefundTest, RefundsByAmountAndInCash) {
    ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600)}, {payment("t1", 1000), payment("t2", 500)}, 1500), "<ok>");
    bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
    bloc->add(UpdateRefundAmountEvent{1500});
    settle();
    fake->wholeRefundReplies.reply(refunded());
    EXPECT_EQ(submit(), "<ok>") << "the whole amount left is a whole-order refund";
    ASSERT_EQ(fake->wholeRefunds.size(), 1u);
    EXPECT_EQ(fake->wholeRefunds[0].refundType, RefundTypeEnum::amount);
    EXPECT_TRUE(fake->wholeRefunds[0].ingredientsRefunds.empty());

    bloc->add(UpdateRefundAmountEvent{700});
    bloc->add(ToggleRefundCashEvent{true});
    settle();
    fake->cashRefundReplies.reply(refunded());
    EXPECT_EQ(submit(), "<ok>");
    ASSERT_EQ(fake->cashRefunds.size(), 1u);
    EXPECT_FALSE(fake->cashRefunds[0].orderTransactions) << "cash goes back without payments";
    EXPECT_EQ(fake->cashRefunds[0].isAcceptCash, true);
    EXPECT_EQ(fake->cashRefunds[0].amount, 700);
    EXPECT_EQ(fake->cashRefunds[0].refundItem, ListRefundItem::byAmount(700));
    EXPECT_TRUE(fake->itemRefunds.empty());
}

struct SubmitErrorCase {
    const char* name;
    std::function<void(RefundTest&)> arrange;
    QString error;
};

TEST_F(RefundTest, SubmissionsThatCannotGoGiveTheirText) {
    const std::vector<SubmitErrorCase> cases = {
        {"an amount of 0",
         [](RefundTest& t) {
             t.bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
             t.settle();
         },
         "refund_amount_invalid"},
        {"an amount above what is left",
         [](RefundTest& t) {
             t.bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
             t.bloc->add(UpdateRefundAmountEvent{5000});
             t.settle();
         },
         "refund_amount_invalid"},
        {"selected entries without a value",
         [](RefundTest& t) {
             ItemToRefund tip = t.st().refundItems[1];
             tip.isSelect = true;
             tip.refundPrice = 0;
             t.bloc->add(UpdateItemRefundEvent{tip});
             t.settle();
         },
         "refund_items_is_required"},
        {"lines without a value and no share",
         [](RefundTest& t) {
             ItemToRefund line = t.st().refundItems[0];
             line.isSelect = true;
             line.refundPrice = 0;
             t.bloc->add(UpdateItemRefundEvent{line});
             t.settle();
         },
         "refund_transaction_is_required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600), entry("tip", RefundItemEnum::tip, 50),
                           entry("b", RefundItemEnum::order_item, 100)},
                          {payment("t1", 400), payment("t2", 350)}, 750),
                  "<ok>");
        c.arrange(*this);
        EXPECT_EQ(submit(), c.error);
        EXPECT_EQ(sent(), 0u);
    }
    // Without an order nothing is prepared.
    show(std::nullopt);
    EXPECT_EQ(ask(InitRefundEvent{std::nullopt, false, {}}), "error");
}

TEST_F(RefundTest, TheReplyDecidesTheOutcomeAndTheOmbrixBrandPrintsTheCardSlips) {
    for (const char* brand : {"ombrix", "vantorel"}) {
        SCOPED_TRACE(brand);
        BrandScope scope(brand);
        printer->transactionLists.clear();
        ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600)}, {payment("t1", 600)}, 600), "<ok>");
        selectAll();
        fake->wholeRefundReplies.reply(refunded({"c-1", "c-2"}));
        EXPECT_EQ(submit(), "<ok>");
        EXPECT_EQ(printer->transactionLists.size(), QString(brand) == "ombrix" ? 1u : 0u);
        if (!printer->transactionLists.empty()) {
            EXPECT_EQ(printer->transactionLists[0], (std::vector<QString>{"c-1", "c-2"}));
        }

        fake->wholeRefundReplies.reply(BaseResponse<RefundRes>{});
        EXPECT_EQ(submit(), "error");
        fake->wholeRefundReplies.then([]() -> BaseResponse<RefundRes> { refuse("had_payout_transaction"); });
        EXPECT_EQ(submit(), "had_payout_transaction");
        fake->wholeRefundReplies.then([]() -> BaseResponse<RefundRes> { refuse("not_in_shift"); });
        EXPECT_EQ(submit(), "not_in_shift");
        EXPECT_EQ(X::totalRefundAmount(st()), 600) << "a refused submission keeps the choices";
    }
}

TEST_F(RefundTest, ARefundWithoutAReplyIsPreparedAgainBeforeAnotherSubmit) {
    ASSERT_EQ(prepare({entry("a", RefundItemEnum::order_item, 600), entry("b", RefundItemEnum::order_item, 400)},
                      {payment("t1", 1000)}, 1000),
              "<ok>");
    select(0, true);
    fake->itemRefundReplies.then([]() -> BaseResponse<RefundRes> { timeOut(); });
    // The preparation that follows waits until the test lets it answer.
    const auto again = fake->refundEntries.hold([] { return entries({entry("b", RefundItemEnum::order_item, 400)}); });
    EXPECT_EQ(submit(), "order_state_unknown");
    EXPECT_TRUE(bloc->refundNeedsPreparation());
    EXPECT_EQ(submit(), "order_state_unknown") << "no submit while the refund is prepared again";
    EXPECT_EQ(fake->itemRefunds.size(), 1u) << "nothing is resent";

    fake->refundTransactions.reply(payments({payment("t1", 1000)}, 400));
    *again = true;
    settle();
    EXPECT_FALSE(bloc->refundNeedsPreparation());
    EXPECT_EQ(st().maxRefundAmount, 400) << "what the back office now says is left";
    EXPECT_EQ(st().approvedById, QStringLiteral("mgr-1")) << "the approval stays";
    ASSERT_EQ(st().refundItems.size(), 1u);
    selectAll();
    fake->wholeRefundReplies.reply(refunded());
    EXPECT_EQ(submit(), "<ok>");
    EXPECT_EQ(fake->itemRefunds.size(), 1u);
    EXPECT_EQ(fake->wholeRefunds.size(), 1u);
}

}  // namespace
