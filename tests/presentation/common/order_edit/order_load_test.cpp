// Loading a placed order for editing: which orders are refused, what the loaded state holds, the
// edit cart and the fees it brings, and that nothing of a previous edit reaches the next one.
#include "order_edit_test_support.h"

#include "data/models/order/order_transaction.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

Order voidedEverywhere() {
    OrderItem voided = orderLine("l1", "tea", 1, 1000);
    voided.deletedAt = DateTime::utcOf(2024, 3, 1);
    OrderItem refunded = orderLine("l2", "tea", 2, 1000);
    refunded.qtyRefunded = 2;
    return placedOrder({voided, refunded});
}

struct RefusedLoad {
    const char* name;
    std::function<Order()> order;
    std::optional<const char*> answer;
    bool leavesAnOrder;
    int productFetches;
};

class RefusedLoads : public ::testing::TestWithParam<RefusedLoad> {};

TEST_P(RefusedLoads, AnswerOnceAndLeaveNoEdit) {
    OrderEditFixture f;
    const auto& c = GetParam();
    EXPECT_EQ(f.load(c.order()), c.answer ? std::optional<QString>(QString::fromLatin1(*c.answer)) : std::nullopt);
    EXPECT_EQ(f.bloc->isEditOrder(), c.leavesAnOrder);
    EXPECT_EQ(int(f.backEnd->productsCalls.size()), c.productFetches);
    // A refused order opens no edit cart, or the reset took it away again.
    EXPECT_FALSE(f.cart->activeCart().isEdit);
}

INSTANTIATE_TEST_SUITE_P(OrderLoad, RefusedLoads,
                         ::testing::Values(RefusedLoad{"completed_elsewhere",
                                                       [] {
                                                           Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
                                                           o.status = OrderStatusEnum::completed;
                                                           return o;
                                                       },
                                                       "order_invalid", false, 0},
                                           RefusedLoad{"paid",
                                                       [] {
                                                           Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
                                                           OrderTransaction t;
                                                           t.status = OrderTransactionStatus::succeeded;
                                                           t.amount = 1;
                                                           o.orderTransactions = {t};
                                                           return o;
                                                       },
                                                       "order_invalid", false, 0},
                                           RefusedLoad{"without_lines", [] { return placedOrder({}); }, "order_invalid", false,
                                                       0},
                                           RefusedLoad{"every_line_voided_or_refunded", voidedEverywhere, "error", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderLoad, KeepsRemainingLinesHeaderCouponAndFetchesEachProductOnce) {
    OrderEditFixture f;
    OrderItem voided = orderLine("gone", "cake", 1, 500);
    voided.deletedAt = DateTime::utcOf(2024, 3, 1);
    Order o = placedOrder({orderLine("l1", "tea", 2, 1000), orderLine("l2", "tea", 1, 1000), voided});
    o.toGo = true;
    o.ticketNumber = 12;
    o.customerId = QStringLiteral("cus-1");
    o.customerName = QStringLiteral("Lan");
    o.customerPhone = QStringLiteral("0901");
    o.customerEmail = QStringLiteral("lan@example.com");
    o.coupon = couponFor("rule-c");

    EXPECT_EQ(f.load(o, {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    ASSERT_TRUE(f.state().order);
    ASSERT_EQ(f.state().order->orderItems.size(), 2u);
    EXPECT_EQ(f.backEnd->productsCalls, (std::vector<std::vector<QString>>{{"tea"}}));
    ASSERT_EQ(f.state().products.size(), 1u);
    EXPECT_EQ(f.state().metadata.toGo, true);
    EXPECT_EQ(f.state().metadata.ticketNumber, 12);
    EXPECT_EQ(f.state().metadata.tableId, QStringLiteral("table-1"));
    ASSERT_TRUE(f.state().metadata.customer);
    EXPECT_EQ(f.state().metadata.customer->id, QStringLiteral("cus-1"));
    EXPECT_EQ(f.state().metadata.customer->fullName, QStringLiteral("Lan"));
    EXPECT_EQ(f.state().metadata.customer->phoneNumber, QStringLiteral("0901"));
    EXPECT_EQ(f.state().metadata.customer->email, QStringLiteral("lan@example.com"));
    EXPECT_EQ(f.state().coupon, o.coupon);
    // The new lines of the edit go into an edit cart, which is now the one being sold into.
    EXPECT_TRUE(f.cart->activeCart().isEdit);
    EXPECT_EQ(f.bloc->editCartId(), f.cart->activeCartId());
}

TEST(OrderLoad, DiscountsOfTheOrderAreSelectedAndItsManualOneIsHeldForTheEditCart) {
    OrderEditFixture f;
    Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
    o.discountIds = {QStringLiteral("cart-rule"), QStringLiteral("manual")};
    const std::vector<Discount> rules{discountRule("cart-rule", DiscountType::cart), discountRule("manual", DiscountType::kiosk)};
    f.backEnd->discountScript.push_back({[rules] { return ok(rules); }});
    EXPECT_EQ(f.load(o, {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    EXPECT_EQ(f.backEnd->discountCalls, (std::vector<std::vector<QString>>{{"cart-rule", "manual"}}));
    EXPECT_EQ(f.state().discountsSelected, rules);
    EXPECT_EQ(f.discounts->manualDiscount(f.bloc->editCartId()), rules[1]);
    // The loaded discounts are priced against the loaded lines at once.
    ASSERT_EQ(f.backEnd->applyCalls.size(), 1u);
    EXPECT_EQ(f.backEnd->applyCalls[0].discountIds, (std::vector<QString>{"cart-rule", "manual"}));
}

TEST(OrderLoad, TheOrdersFeesAreChosenOnTheEditCartAndMirrored) {
    OrderEditFixture f;
    const ExtraFee service = shopFee("fee-service", 200, false);
    const std::vector<ExtraFee> fees{service, shopFee("fee-other", 200, false)};
    f.cartBackEnd->feeScript.push_back({[fees] { return ok(fees); }});
    Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
    o.extraFeeIds = {QStringLiteral("fee-service")};
    EXPECT_EQ(f.load(o, {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    EXPECT_EQ(f.state().extraFees, fees);
    EXPECT_EQ(f.state().extraFeesSelected, std::vector<ExtraFee>{service});
    EXPECT_DOUBLE_EQ(f.bloc->extraFee(), 200);
}

TEST(OrderLoad, AFailedProductFetchPassesTheCodeAndResets) {
    OrderEditFixture f;
    f.backEnd->productsScript.push_back({[]() -> BaseResponse<std::vector<Product>> { refuse("product_gone"); }});
    EXPECT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)})), QStringLiteral("product_gone"));
    EXPECT_FALSE(f.bloc->isEditOrder());
    EXPECT_FALSE(f.cart->activeCart().isEdit);
}

TEST(OrderLoad, ByIdReadsTheOrderOrAnswersNotFound) {
    OrderEditFixture f;
    f.backEnd->catalogue = {product(QStringLiteral("tea"), 1000)};
    const Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
    f.backEnd->orderScript.push_back({[] { return BaseResponse<Order>{}; }});
    EXPECT_EQ(f.ask(AddOrderWithIdEvent{QStringLiteral("missing")}), QStringLiteral("order_not_found"));
    EXPECT_FALSE(f.bloc->isEditOrder());
    f.backEnd->orderScript.push_back({[o] { return ok(o); }});
    EXPECT_EQ(f.ask(AddOrderWithIdEvent{QStringLiteral("order-1")}), std::nullopt);
    EXPECT_TRUE(f.bloc->isEditOrder());
    EXPECT_EQ(f.backEnd->orderCalls, (std::vector<QString>{"missing", "order-1"}));
}

TEST(OrderLoad, ANewLoadStartsCleanAndAResetKeepsOnlyTheFeeListAndTheFlag) {
    OrderEditFixture f;
    const ExtraFee fee = shopFee("fee", 100, false);
    for (int i = 0; i < 2; ++i)  // the shop's fees, read again by each load
        f.cartBackEnd->feeScript.push_back({[fee] { return ok(std::vector<ExtraFee>{fee}); }});
    Order first = placedOrder({orderLine("l1", "tea", 3, 1000)});
    first.coupon = couponFor("c");
    for (int i = 0; i < 3; ++i)  // the load, the removal and the sale each price the coupon
        f.backEnd->applyScript.push_back({[] {
            ApplyDiscountRes r;
            r.discountedAmount = 700;
            r.taxAmount = 55;
            return ok(r);
        }});
    ASSERT_EQ(f.load(first, {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    f.bloc->add(UpdateApprovedEvent{QStringLiteral("manager")});
    f.bloc->add(ToggleOrderPaymentUpdatedFlagEvent{});
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    f.sell(product(QStringLiteral("tea"), 1000));
    ASSERT_DOUBLE_EQ(f.state().discountAmount, 700);
    const QString firstCart = f.bloc->editCartId();

    // A second order loaded straight away: approvals, amounts, marks and lines stay behind.
    Order second = placedOrder({orderLine("m1", "tea", 1, 1000)});
    second.id = QStringLiteral("order-2");
    ASSERT_EQ(f.load(second), std::nullopt);
    EXPECT_EQ(f.state().approvedById, std::nullopt);
    EXPECT_DOUBLE_EQ(f.state().discountAmount, 0);
    EXPECT_EQ(f.state().taxAmount, std::nullopt);
    EXPECT_EQ(f.state().coupon, std::nullopt);
    EXPECT_TRUE(f.state().addOrderItems.empty());
    EXPECT_EQ(f.state().order->id, QStringLiteral("order-2"));
    EXPECT_NE(f.bloc->editCartId(), firstCart);
    int editCarts = 0;
    for (const auto& [id, c] : f.cart->state().carts) editCarts += c.isEdit;
    EXPECT_EQ(editCarts, 1);
    EXPECT_TRUE(f.state().orderPaymentUpdatedFlag);

    f.bloc->add(ResetOrderEvent{});
    f.settle();
    OrderState expected = OrderState::initial();
    expected.extraFees = {fee};
    expected.orderPaymentUpdatedFlag = true;
    EXPECT_EQ(f.state(), expected);
    EXPECT_FALSE(f.cart->activeCart().isEdit);
    EXPECT_TRUE(f.bloc->editCartId().isEmpty());
}

TEST(OrderLoad, AnAnswerForAnOrderNoLongerLoadedChangesNothing) {
    OrderEditFixture f;
    auto gate = std::make_shared<bool>(false);
    const std::vector<Product> stale{product(QStringLiteral("stale"), 1)};
    f.backEnd->productsScript.push_back({[stale] { return ok(stale); }, gate});
    std::optional<QString> first = QStringLiteral("not called");
    f.bloc->add(AddOrderEvent{placedOrder({orderLine("l1", "tea", 1, 1000)}), [&](std::optional<QString> e) { first = e; }});
    f.bloc->add(ResetOrderEvent{});
    *gate = true;
    f.settle();
    EXPECT_EQ(first, QStringLiteral("error"));
    EXPECT_TRUE(f.state().products.empty());
    EXPECT_FALSE(f.bloc->isEditOrder());
}

TEST(OrderLoad, AnOrdinaryActiveCartIsNotMirrored) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    f.cart->add(CreateNewCartEvent{});
    f.settle();
    f.sell(product(QStringLiteral("cake"), 500));
    EXPECT_TRUE(f.state().addOrderItems.empty());
    f.cart->add(UpdateActiveCardIdEvent{f.bloc->editCartId()});
    f.settle();
    f.sell(product(QStringLiteral("cake"), 500));
    ASSERT_EQ(f.state().addOrderItems.size(), 1u);
    EXPECT_EQ(f.state().addOrderItems[0].id, QStringLiteral("cake"));
}

}  // namespace

namespace {

TEST(OrderLoad, ReadingAnOrderChangesNoStateAndAFailureGivesNothing) {
    OrderEditFixture f;
    const Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
    f.backEnd->orderScript.push_back({[o] { return ok(o); }});
    f.backEnd->orderScript.push_back({[]() -> BaseResponse<Order> { timeOut(); }});
    EXPECT_EQ(await(f.bloc->getOrder(QStringLiteral("order-1"))), o);
    EXPECT_EQ(await(f.bloc->getOrder(QStringLiteral("order-1"))), std::nullopt);
    EXPECT_EQ(f.state(), OrderState::initial());
}

TEST(OrderLoad, AProductFetchWithoutIdsIsRefused) {
    OrderEditFixture f;
    EXPECT_EQ(f.ask(OrderGetProductsEvent{}), QStringLiteral("error"));
    EXPECT_TRUE(f.backEnd->productsCalls.empty());
}

}  // namespace
