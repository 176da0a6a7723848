// What the edited order costs: its totals against a cart holding the same items, the tax of loaded
// lines, fees, the manual discount of a converted line, and the discounts and coupon priced by
// the back end for the lines with their real quantities.
#include "order_edit_test_support.h"

#include "presentation/common/order_edit/order_edit_lines.h"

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

Product withTopping(const char* id, double price, double rate, double toppingPrice, qint64 toppings) {
    Product p = product(QString::fromLatin1(id), price, rate);
    p.linkedProductGroups = {group(QStringLiteral("g"), {linked(QStringLiteral("top"), toppingPrice, toppings, rate)})};
    return p;
}

// The order line the back end keeps for a cart line: net unit prices of the product and of its
// linked products, and the line's unit tax (linked products included).
OrderItem storedLine(const Product& cartLine, const char* id, bool included) {
    const auto net = [included](double gross, std::optional<double> rate) {
        return included ? gross - Pricing::unitTax(gross, rate, true) : gross;
    };
    OrderItem l;
    l.id = QString::fromLatin1(id);
    l.productId = cartLine.id;
    l.qty = cartLine.quantity;
    l.productType = ProductType::simple;
    l.price = net(ProductExt::basePrice(cartLine), cartLine.tax);
    l.taxAmount = cartLine.taxAmount;
    std::vector<OrderLinkedProductGroup> groups;
    for (const auto& g : cartLine.linkedProductGroups) {
        OrderLinkedProductGroup og;
        og.id = g.id;
        for (const auto& lp : g.linkedProducts) {
            OrderLinkProduct olp;
            olp.id = lp.id;
            olp.qty = lp.qty;
            olp.price = net(lp.price, lp.tax);
            olp.taxAmount = LinkedProductExt::taxAmount(lp, included) * double(lp.qty);
            og.linkedProducts.push_back(olp);
        }
        groups.push_back(og);
    }
    if (!groups.empty()) l.linkedProductGroups = groups;
    return l;
}

class TotalsAgainstTheCart : public ::testing::TestWithParam<bool> {};

TEST_P(TotalsAgainstTheCart, TheSameItemsCostTheSame) {
    const bool included = GetParam();
    OrderEditFixture f(included);
    ExtraFee fee = shopFee("service", 10, true);
    fee.isAutoApplyForDineIn = true;
    for (int i = 0; i < 2; ++i)  // for the cart now and for the edit's load
        f.cartBackEnd->feeScript.push_back({[fee] { return ok(std::vector<ExtraFee>{fee}); }});
    f.cart->add(GetExtraFeesEvent{});
    f.settle();

    const Product tea = product(QStringLiteral("tea"), 1100, 10);
    const Product cake = withTopping("cake", 1000, 10, 200, 2);
    const Product juice = product(QStringLiteral("juice"), 2345, 8);
    // The cart: two teas and a cake with toppings, and a juice.
    Product teaLine = Pricing::quickLine(tea, included);
    teaLine.quantity = 2;
    const Product cakeLine = Pricing::priced(cake, included);
    f.cart->add(AddItemEvent{teaLine, false, {}});
    f.cart->add(AddItemEvent{cakeLine, false, {}});
    f.sell(juice);
    const double cartSub = f.cart->subTotal(), cartTax = f.cart->totalTaxAmount(), cartFee = f.cart->extraFee(),
                 cartTotal = f.cart->totalAmount();

    // The edited order: tea and cake were placed before, the juice is added in the edit.
    ASSERT_EQ(f.load(placedOrder({storedLine(teaLine, "l-tea", included), storedLine(cakeLine, "l-cake", included)}),
                     {tea, cake, juice}),
              std::nullopt);
    f.sell(juice);
    EXPECT_NEAR(f.bloc->subTotal(), cartSub, 1e-6);
    EXPECT_DOUBLE_EQ(f.bloc->totalTaxAmount(), cartTax);
    EXPECT_DOUBLE_EQ(f.bloc->extraFee(), cartFee);
    EXPECT_NEAR(f.bloc->totalAmount(), cartTotal, 1e-6);
    // And the figures are what a cashier expects of them.
    const double gross = 2 * 1100 + 1400 + 2345;
    EXPECT_NEAR(included ? f.bloc->totalAmount() - f.bloc->extraFee() : f.bloc->subTotal(), gross, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(OrderPricing, TotalsAgainstTheCart, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("prices_include_tax") : std::string("tax_on_top");
});

struct RateCase {
    const char* name;
    std::optional<double> linePercent;
    std::optional<double> catalogueRate;
    std::optional<double> storedTax;
    double unitTax;
};

class LoadedLineTax : public ::testing::TestWithParam<RateCase> {};

TEST_P(LoadedLineTax, ItsOwnStoredTaxFirstThenTodaysRateThenTheShops) {
    OrderEditFixture f(false, 8);
    const auto& c = GetParam();
    OrderItem l = orderLine("l1", "tea", 1, 1000, c.storedTax);
    l.taxPercent = c.linePercent;
    ASSERT_EQ(f.load(placedOrder({l}), {product(QStringLiteral("tea"), 1000, c.catalogueRate)}), std::nullopt);
    const auto items = OrderStateExt::items(f.state());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].taxAmount, c.unitTax);
    EXPECT_DOUBLE_EQ(items[0].price, 1000);
}

INSTANTIATE_TEST_SUITE_P(OrderPricing, LoadedLineTax,
                         ::testing::Values(RateCase{"stored_amount", 5, 10, 33, 33},
                                           RateCase{"own_rate", 5, 10, std::nullopt, 50},
                                           RateCase{"todays_rate", std::nullopt, 10, std::nullopt, 100},
                                           RateCase{"shop_rate", std::nullopt, std::nullopt, std::nullopt, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderPricing, ATotalsTableOfFeesDiscountsAndTheBackEndsTax) {
    OrderEditFixture f;
    const ExtraFee percent = shopFee("p", 10, true);
    Order o = placedOrder({orderLine("l1", "tea", 1, 1005, 0)});
    o.coupon = couponFor("rule");
    f.backEnd->applyScript.push_back({[] { return ok(answer(0)); }});
    ASSERT_EQ(f.load(o, {product(QStringLiteral("tea"), 1005)}), std::nullopt);
    f.cart->add(UpdateExtraFeeEvent{percent});  // chosen on the edit cart, mirrored here
    f.settle();
    EXPECT_DOUBLE_EQ(f.bloc->extraFee(), 101) << "round(10.05 x 10), halves away from zero";

    // A back-end tax total and discount amount take over until the selection is emptied.
    f.backEnd->applyScript.push_back({[] { return ok(answer(2000, 77.4)); }});
    f.bloc->add(OrderApplyDiscountEvent{});
    f.settle();
    EXPECT_DOUBLE_EQ(f.bloc->totalTaxAmount(), 77);
    EXPECT_DOUBLE_EQ(f.bloc->discountAmount(), 2000);
    EXPECT_DOUBLE_EQ(f.bloc->extraFee(), 0) << "percentages on a sale discounted below 0 add nothing";
    EXPECT_DOUBLE_EQ(f.bloc->totalAmount(), 0) << "a total below 0 is shown as 0";
    f.bloc->add(OrderRemoveCouponEvent{});
    f.settle();
    EXPECT_DOUBLE_EQ(f.bloc->totalTaxAmount(), 0);
    EXPECT_DOUBLE_EQ(f.bloc->discountAmount(), 0);
    EXPECT_DOUBLE_EQ(f.bloc->totalAmount(), 1005 + 101);
}

TEST(OrderPricing, WithoutItemsEverythingIsZeroAndNothingIsAsked) {
    OrderEditFixture f;
    const ExtraFee fixed = shopFee("f", 300, false);
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    f.cart->add(UpdateExtraFeeEvent{fixed});
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    const auto asked = f.backEnd->applyCalls.size();
    f.backEnd->couponScript.push_back({[] { return ok(couponFor("rule")); }});
    EXPECT_EQ(f.ask(OrderGetCouponEvent{{}, QStringLiteral("SAVE")}), std::nullopt);
    EXPECT_EQ(f.backEnd->applyCalls.size(), asked);
    EXPECT_DOUBLE_EQ(f.bloc->subTotal(), 0);
    EXPECT_DOUBLE_EQ(f.bloc->totalTaxAmount(), 0);
    EXPECT_DOUBLE_EQ(f.bloc->extraFee(), 0);
    EXPECT_DOUBLE_EQ(f.bloc->totalAmount(), 0);
}

struct ManualCase {
    const char* name;
    DiscountAction action;
    double value;
    double unitPrice;
};

class ManualDiscountOfALine : public ::testing::TestWithParam<ManualCase> {};

TEST_P(ManualDiscountOfALine, IsRepricedOnTodaysBaseAndNeverBelowZero) {
    ScopedShop shop;
    OrderItem l = orderLine("l1", "tea", 1, 1005);
    OrderItemDiscount manual;
    manual.id = QStringLiteral("manual-1");
    manual.discountType = DiscountType::kiosk;
    manual.discountAction = GetParam().action;
    DiscountActionSetting setting;
    setting.discountValue = GetParam().value;
    manual.discountActionSetting = setting;
    l.discounts = {manual};
    const auto converted = OrderEditLines::convert(l, product(QStringLiteral("tea"), 1005), 1, false);
    EXPECT_TRUE(converted.matches);
    ASSERT_TRUE(converted.product.manualDiscount);
    EXPECT_EQ(converted.product.manualDiscount->id, QStringLiteral("manual-1"));
    EXPECT_DOUBLE_EQ(converted.product.manualDiscount->price, GetParam().unitPrice);
    EXPECT_DOUBLE_EQ(converted.product.totalPrice, GetParam().unitPrice);
}

INSTANTIATE_TEST_SUITE_P(OrderPricing, ManualDiscountOfALine,
                         ::testing::Values(ManualCase{"ten_percent", DiscountAction::fixed_percent, 10, 904},
                                           ManualCase{"fixed_amount", DiscountAction::fixed_amount, 5, 1000},
                                           ManualCase{"more_than_the_price", DiscountAction::fixed_amount, 2000, 0},
                                           ManualCase{"more_than_all", DiscountAction::fixed_percent, 150, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderPricing, ConversionMatchesTheLinesChoicesAgainstTheCatalogue) {
    ScopedShop shop;
    Product record = withTopping("cake", 1000, 0, 200, 0);
    ProductOptionType sugar;
    sugar.optionTypeId = QStringLiteral("sugar");
    ProductOption less;
    less.id = QStringLiteral("less");
    ProductOption more;
    more.id = QStringLiteral("more");
    sugar.productOptions = std::vector<ProductOption>{less, more};
    record.productOptionTypes = {sugar};

    OrderItem l = orderLine("l1", "cake", 2, 1000);
    OrderOptionType chosen;
    chosen.id = QStringLiteral("sugar");
    OrderOption pick;
    pick.id = QStringLiteral("less");
    chosen.options = {pick};
    l.optionTypes = std::vector<OrderOptionType>{chosen};
    OrderLinkProduct top;
    top.id = QStringLiteral("top");
    top.qty = 3;
    OrderLinkedProductGroup g;
    g.id = QStringLiteral("g");
    g.linkedProducts = {top};
    l.linkedProductGroups = std::vector<OrderLinkedProductGroup>{g};
    l.seat = QStringLiteral("4");

    const auto converted = OrderEditLines::convert(l, record, 2, false);
    EXPECT_TRUE(converted.matches);
    EXPECT_EQ(converted.product.quantity, 2);
    EXPECT_EQ(converted.product.orderItemId, QStringLiteral("l1"));
    EXPECT_EQ(converted.product.seat, 4);
    EXPECT_EQ(converted.product.linkedProductGroups[0].linkedProducts[0].qty, 3);
    EXPECT_TRUE(ProductOptionExt::options(converted.product.productOptionTypes[0])[0].isSelected);
    EXPECT_FALSE(ProductOptionExt::options(converted.product.productOptionTypes[0])[1].isSelected);
    EXPECT_DOUBLE_EQ(converted.product.totalPrice, 1600);

    OrderItem goneTopping = l;
    goneTopping.linkedProductGroups->at(0).linkedProducts[0].id = QStringLiteral("retired");
    EXPECT_FALSE(OrderEditLines::convert(goneTopping, record, 1, false).matches);
    OrderItem goneOption = l;
    goneOption.optionTypes->at(0).options[0].id = QStringLiteral("retired");
    EXPECT_FALSE(OrderEditLines::convert(goneOption, record, 1, false).matches);
    OrderItem goneSize = l;
    goneSize.productSizeId = QStringLiteral("xl");
    EXPECT_FALSE(OrderEditLines::convert(goneSize, record, 1, false).matches);
}

std::vector<qint64> quantities(const ApplyDiscountRequest& r) {
    std::vector<qint64> out;
    for (const auto& i : r.orderItems) out.push_back(i.qty);
    return out;
}

TEST(OrderPricing, DiscountLinesCarryTheirRealQuantityAndFoldIdenticalAddedLines) {
    OrderEditFixture f;
    const Product tea = product(QStringLiteral("tea"), 1000);
    Order o = placedOrder({orderLine("l-tea", "tea", 3, 1000)});
    o.discountIds = {QStringLiteral("rule")};
    f.backEnd->discountScript.push_back({[] { return ok(std::vector<Discount>{discountRule("rule", DiscountType::cart)}); }});
    ASSERT_EQ(f.load(o, {tea, product(QStringLiteral("cake"), 500)}), std::nullopt);
    ASSERT_EQ(f.backEnd->applyCalls.size(), 1u);
    EXPECT_EQ(quantities(f.backEnd->applyCalls.back()), (std::vector<qint64>{3}));
    EXPECT_EQ(f.backEnd->applyCalls.back().orderItems[0].id, QStringLiteral("l-tea"));
    EXPECT_EQ(f.backEnd->applyCalls.back().shopId, QStringLiteral("shop-1"));

    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l-tea"), QStringLiteral("r"), 1, 0}), std::nullopt);
    EXPECT_EQ(quantities(f.backEnd->applyCalls.back()), (std::vector<qint64>{2}));

    // The same tea sold again folds into the loaded line; a cake is a line of its own.
    f.sell(tea, 2);
    f.sell(product(QStringLiteral("cake"), 500));
    const ApplyDiscountRequest& last = f.backEnd->applyCalls.back();
    EXPECT_EQ(quantities(last), (std::vector<qint64>{4, 1}));
    EXPECT_EQ(last.orderItems[0].id, QStringLiteral("l-tea"));
    ASSERT_TRUE(last.orderItems[1].id);
    EXPECT_NE(last.orderItems[1].id, QStringLiteral("l-tea"));
    EXPECT_EQ(last.discountIds, (std::vector<QString>{"rule"}));
}

TEST(OrderPricing, OnlyTheLatestAnswerCountsAndAFailureDropsTheChoices) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 2, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    auto gate = std::make_shared<bool>(false);
    f.backEnd->applyScript.push_back({[] { return ok(answer(900)); }, gate});  // for 2 teas, answers last
    f.backEnd->applyScript.push_back({[] { return ok(answer(450)); }});        // for 1 tea
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("rule", DiscountType::cart)});
    f.bloc->add(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("r"), 1, 0});
    waitUntil([&f] { return f.backEnd->applyCalls.size() == 2; });
    *gate = true;
    f.settle();
    EXPECT_DOUBLE_EQ(f.bloc->discountAmount(), 450);
    EXPECT_EQ(f.state().status, OrderStatus::initial);

    f.backEnd->applyScript.push_back({[]() -> BaseResponse<ApplyDiscountRes> { refuse("not_in_shift"); }});
    f.bloc->add(OrderApplyDiscountEvent{});
    f.settle();
    EXPECT_TRUE(f.state().discountsSelected.empty());
    EXPECT_DOUBLE_EQ(f.bloc->discountAmount(), 0);
    EXPECT_EQ(f.state().status, OrderStatus::initial);
}

TEST(OrderPricing, SelectionRulesAndRefusedChoices) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 2, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    const auto ids = [&f] {
        std::vector<QString> out;
        for (const auto& d : f.state().discountsSelected) out.push_back(*d.id);
        return out;
    };
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("c1", DiscountType::cart)});
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("c2", DiscountType::cart)});
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("p1", DiscountType::product)});
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("big", DiscountType::category, 5000)});
    f.settle();
    EXPECT_EQ(ids(), (std::vector<QString>{"c2", "p1"}));
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("c2", DiscountType::cart)});
    f.settle();
    EXPECT_EQ(ids(), (std::vector<QString>{"p1"}));

    // A coupon of the selected rule makes that rule fail at the next check.
    f.backEnd->couponScript.push_back({[] { return ok(couponFor("p1")); }});
    EXPECT_EQ(f.ask(OrderGetCouponEvent{{}, QStringLiteral("SAVE")}), std::nullopt);
    f.sell(product(QStringLiteral("tea"), 1000));
    EXPECT_TRUE(ids().empty());
    ASSERT_TRUE(f.state().coupon);

    // The back end refuses the coupon's rule: the coupon goes.
    f.backEnd->applyScript.push_back({[] { return ok(answer(100, std::nullopt, {"p1"})); }});
    f.bloc->add(OrderApplyDiscountEvent{});
    f.settle();
    EXPECT_FALSE(f.state().coupon);
    f.backEnd->couponScript.push_back({[] { return BaseResponse<Coupon>{}; }});
    EXPECT_EQ(f.ask(OrderGetCouponEvent{{}, QStringLiteral("NONE")}), QStringLiteral("error"));
}

TEST(OrderPricing, TaxesAreRecomputedFromTodaysCatalogue) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000, 10), orderLine("l2", "gone", 1, 500, 5)}),
                     {product(QStringLiteral("tea"), 1000, 8)}),
              std::nullopt);
    f.bloc->add(CalculateTaxOrderItemEvent{});
    f.settle();
    EXPECT_DOUBLE_EQ(*f.state().order->orderItems[0].taxAmount, 80);
    EXPECT_DOUBLE_EQ(*f.state().order->orderItems[1].taxAmount, 5) << "a line without its record stays";
}

}  // namespace

namespace {

TEST(OrderPricing, AnAnswerForLinesThatAreGoneIsDropped) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    auto gate = std::make_shared<bool>(false);
    f.backEnd->applyScript.push_back({[] { return ok(answer(300)); }, gate});
    // A manual discount stays chosen without lines, so the removal asks for nothing new.
    f.bloc->add(UpdateSelectDiscountEvent{discountRule("manual", DiscountType::kiosk)});
    ASSERT_EQ(f.state().status, OrderStatus::loading);
    f.bloc->add(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("r"), 1, 0});
    *gate = true;
    f.settle();
    EXPECT_EQ(f.backEnd->applyCalls.size(), 1u);
    EXPECT_DOUBLE_EQ(f.bloc->discountAmount(), 0);
    EXPECT_EQ(f.state().status, OrderStatus::initial);
    EXPECT_EQ(f.state().discountsSelected.size(), 1u);
}

}  // namespace
