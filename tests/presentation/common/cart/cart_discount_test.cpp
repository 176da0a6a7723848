// Order-level discounts, coupons and fees of the cart: what may be chosen, what the back end's
// answers change, and that an answer lands only on the cart and request that asked.
#include "cart_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

ApplyDiscountRes answer(double amount, std::optional<double> tax = std::nullopt, std::vector<QString> rejected = {}) {
    ApplyDiscountRes r;
    r.discountedAmount = amount;
    r.taxAmount = tax;
    r.discountErrorIds = std::move(rejected);
    return r;
}

TEST(CartDiscounts, OneDiscountPerTypeAndToggling) {
    CartFixture f;
    f.addLine(product(QStringLiteral("tea"), 3000));
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.bloc->add(UpdateDiscountEvent{discountRule("c2", DiscountType::cart)});
    f.bloc->add(UpdateDiscountEvent{discountRule("p1", DiscountType::product)});
    f.settle();
    std::vector<QString> ids;
    for (const auto& d : f.cart().discountsSelected) ids.push_back(*d.id);
    EXPECT_EQ(ids, (std::vector<QString>{"c2", "p1"}));
    f.bloc->add(UpdateDiscountEvent{discountRule("c2", DiscountType::cart)});
    f.settle();
    ASSERT_EQ(f.cart().discountsSelected.size(), 1u);
    EXPECT_EQ(f.cart().discountsSelected[0].id, QStringLiteral("p1"));
}

TEST(CartDiscounts, MinimumSpendIsCheckedWhenChosenAndWhenLinesChange) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 4999));
    f.bloc->add(UpdateDiscountEvent{discountRule("min", DiscountType::cart, 5000)});
    f.settle();
    EXPECT_TRUE(f.cart().discountsSelected.empty());
    f.addLine(product(QStringLiteral("b"), 1));
    f.bloc->add(UpdateDiscountEvent{discountRule("min", DiscountType::cart, 5000)});
    f.settle();
    ASSERT_EQ(f.cart().discountsSelected.size(), 1u);
    f.bloc->add(RemoveItemCartEvent{f.cart().items[1]});
    f.settle();
    EXPECT_TRUE(f.cart().discountsSelected.empty());
}

TEST(CartDiscounts, KioskDiscountStaysOnAnEmptyCartAndUndatedOthersNeverApply) {
    CartFixture f;
    Discount kiosk = discountRule("k", DiscountType::kiosk);
    kiosk.endAt.reset();
    f.bloc->add(UpdateDiscountEvent{kiosk});
    f.settle();
    EXPECT_EQ(f.cart().discountsSelected.size(), 1u);
    f.addLine(product(QStringLiteral("a"), 1000));
    Discount undated = discountRule("u", DiscountType::cart);
    undated.endAt.reset();
    f.bloc->add(UpdateDiscountEvent{undated});
    f.settle();
    EXPECT_EQ(f.cart().discountsSelected.size(), 1u);
}

TEST(CartDiscounts, AnswerSetsAmountsAndDropsRejectedCoupon) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    f.backEnd->couponScript.push_back({[] { return ok(couponFor("coupon-rule")); }});
    f.backEnd->applyScript.push_back({[] { return ok(answer(500, 950)); }});
    std::optional<QString> couponAnswer = QStringLiteral("unset");
    f.bloc->add(CartGetCouponEvent{QStringLiteral("SAVE"), [&](std::optional<QString> e) { couponAnswer = e; }});
    f.settle();
    EXPECT_EQ(couponAnswer, std::nullopt);
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 500);
    EXPECT_EQ(f.cart().taxAmount, 950);
    ASSERT_TRUE(f.cart().coupon);
    EXPECT_EQ(f.backEnd->applyCalls.back().coupon->couponCode, QStringLiteral("SAVE"));

    f.backEnd->applyScript.push_back({[] { return ok(answer(300, std::nullopt, {"coupon-rule"})); }});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.settle();
    EXPECT_FALSE(f.cart().coupon);
    EXPECT_EQ(f.cart().discountsSelected.size(), 1u);
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 300);
    EXPECT_DOUBLE_EQ(f.bloc->totalAmount(), 10000 - 300);
}

TEST(CartDiscounts, RemovingTheLastChoiceResetsWithoutAskingTheBackEnd) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    f.backEnd->applyScript.push_back({[] { return ok(answer(1000, 0)); }});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.settle();
    ASSERT_DOUBLE_EQ(f.cart().discountAmount, 1000);
    const auto calls = f.backEnd->applyCalls.size();
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.settle();
    EXPECT_EQ(f.backEnd->applyCalls.size(), calls);
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 0);
    EXPECT_FALSE(f.cart().taxAmount);
}

TEST(CartDiscounts, AFailedAnswerKeepsThePreviousDiscountsAndShowsTheError) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    f.backEnd->applyScript.push_back({[] { return ok(answer(1000, 900)); }});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.settle();
    f.backEnd->applyScript.push_back({[]() -> BaseResponse<ApplyDiscountRes> { refuse("discount_expired"); }});
    f.bloc->add(UpdateDiscountEvent{discountRule("p1", DiscountType::product)});
    f.settle();
    EXPECT_EQ(f.cart().discountsSelected.size(), 2u);
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 1000);
    EXPECT_EQ(f.cart().taxAmount, 900);
    EXPECT_EQ(f.bloc->state().discountError, QStringLiteral("discount_expired"));
    EXPECT_EQ(f.bloc->state().status, CartStatus::initial);
}

TEST(CartDiscounts, AnAnswerLandsOnlyOnTheCartThatAsked) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    const QString asking = f.bloc->activeCartId();
    auto gate = std::make_shared<bool>(false);
    f.backEnd->applyScript.push_back({[] { return ok(answer(700)); }, gate});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    EXPECT_TRUE(f.bloc->discountPending(asking));
    EXPECT_EQ(f.bloc->state().status, CartStatus::loading);
    f.bloc->add(CreateNewCartEvent{});
    f.bloc->add(AddItemEvent{Pricing::quickLine(product(QStringLiteral("b"), 2000), false), false, {}});
    *gate = true;
    f.settle();
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 0);
    EXPECT_DOUBLE_EQ(CartMapExt::find(f.bloc->state().carts, asking)->discountAmount, 700);
    EXPECT_EQ(f.bloc->state().status, CartStatus::initial);
}

TEST(CartDiscounts, AnOlderAnswerArrivingLastIsDropped) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    auto first = std::make_shared<bool>(false);
    auto second = std::make_shared<bool>(false);
    f.backEnd->applyScript.push_back({[] { return ok(answer(111)); }, first});
    f.backEnd->applyScript.push_back({[] { return ok(answer(222)); }, second});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.bloc->add(UpdateDiscountEvent{discountRule("p1", DiscountType::product)});
    *second = true;
    waitUntil([&] { return f.cart().discountAmount == 222; });
    *first = true;
    f.settle();
    EXPECT_DOUBLE_EQ(f.cart().discountAmount, 222);
}

TEST(CartDiscounts, CouponNotFoundAnswersErrorAndKeepsTheCoupon) {
    CartFixture f;
    f.addLine(product(QStringLiteral("a"), 10000));
    std::optional<QString> result;
    f.bloc->add(CartGetCouponEvent{QStringLiteral("NOPE"), [&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, QStringLiteral("error"));
    EXPECT_FALSE(f.cart().coupon);
}

TEST(CartDiscounts, DiscountItemAnswerBecomesAManualDiscount) {
    CartFixture f;
    Product tea = product(QStringLiteral("tea"), 3000);
    tea.productSizes = {size(QStringLiteral("l"), 4000, true)};
    tea.productSizes[0].discount = discountAt(QStringLiteral("size-d"), 3800);
    DiscountItemRes res;
    res.discountId = QStringLiteral("manual-1");
    res.price = 3400;
    f.backEnd->itemScript.push_back({[res] { return ok(res); }});
    DiscountItemResult got;
    f.bloc->add(CreateDiscountItemEvent{tea, DiscountRequest{600, QStringLiteral("fixed_amount")}, QStringLiteral("shop-1"),
                                        QStringLiteral("mgr"), [&](DiscountItemResult r) { got = r; }});
    f.settle();
    ASSERT_EQ(f.backEnd->itemCalls.size(), 1u);
    EXPECT_EQ(f.backEnd->itemCalls[0].productSizeId, QStringLiteral("l"));
    EXPECT_EQ(f.backEnd->itemCalls[0].applyDiscountedId, QStringLiteral("size-d"));
    ASSERT_TRUE(got.discount);
    EXPECT_EQ(got.discount->id, QStringLiteral("manual-1"));
    EXPECT_DOUBLE_EQ(got.discount->price, 3400);
}

TEST(CartFees, TogglingAndSelectingByTheShopsOrder) {
    CartFixture f;
    ExtraFee a, b, c;
    a.id = QStringLiteral("a");
    b.id = QStringLiteral("b");
    c.id = QStringLiteral("c");
    f.backEnd->feeScript.push_back({[=] { return ok(std::vector<ExtraFee>{a, b, c}); }});
    f.bloc->add(GetExtraFeesEvent{});
    f.settle();
    f.bloc->add(SelectExtraFeeEvent{{QStringLiteral("c"), QStringLiteral("a")}});
    ASSERT_EQ(f.cart().extraFeesSelected.size(), 2u);
    EXPECT_EQ(f.cart().extraFeesSelected[0].id, QStringLiteral("a"));
    f.bloc->add(UpdateExtraFeeEvent{a});
    ASSERT_EQ(f.cart().extraFeesSelected.size(), 1u);
    EXPECT_EQ(f.cart().extraFeesSelected[0].id, QStringLiteral("c"));
}

TEST(CartFees, NotInShiftEndsTheLoadAndReachesTheCallback) {
    CartFixture f;
    f.backEnd->feeScript.push_back({[]() -> BaseResponse<std::vector<ExtraFee>> { refuse("not_in_shift"); }});
    std::optional<QString> result;
    f.bloc->add(GetExtraFeesEvent{[&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, QStringLiteral("not_in_shift"));
    EXPECT_EQ(f.bloc->state().statusExtraFee, CartStatus::failure);
}

}  // namespace
