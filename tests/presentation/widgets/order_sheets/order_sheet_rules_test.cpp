// The decisions of the shared sale sheets without a screen: the value of a manual discount on
// the sale, the two fields of a line's discount and what its Confirm does, the customer a
// customer sheet reports, and the parts an order line shows of its choices.
#include "presentation/widgets/order_sheets/order_sheet_rules.h"
#include "presentation/widgets/order_sheets/order_item_parts.h"

#include "common/core/shop_context.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

struct ScopedCurrency {
    explicit ScopedCurrency(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~ScopedCurrency() { setShopContextProvider({}); }
};

Product lineOf(double price) {
    Product p;
    p.id = QStringLiteral("p22");
    p.price = price;
    p.quantity = 1;
    return p;
}

DiscountModel manualAt(double price) {
    DiscountModel d;
    d.id = QStringLiteral("disc-item-1");
    d.price = price;
    return d;
}

TEST(ManualDiscountRules, RefusesWhatTheBackEndMustNotGetAndSendsAmountsInCents) {
    const ScopedCurrency usd(Currency::usd);
    struct Case {
        const char* typed;
        bool percent;
        std::optional<double> value;  // none: refused
        const char* action;
    };
    const Case cases[] = {
        {"", true, std::nullopt, ""},          {"", false, std::nullopt, ""},           {"0", true, std::nullopt, ""},
        {"0", false, std::nullopt, ""},        {"100", true, 100, "fixed_percent"},     {"100.5", true, std::nullopt, ""},
        {"12.5", true, 12.5, "fixed_percent"}, {"1000", false, 100000, "fixed_amount"}, {"12.5", false, 1250, "fixed_amount"},
    };
    for (const Case& c : cases) {
        const auto v = ManualDiscountRules::value(QString::fromLatin1(c.typed), c.percent);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.typed << " " << c.percent;
        if (!v) continue;
        EXPECT_DOUBLE_EQ(v->value, *c.value) << c.typed;
        EXPECT_EQ(v->discountAction, QString::fromLatin1(c.action)) << c.typed;
    }
}

TEST(ManualDiscountRules, ADongAmountIsReadWithoutItsGrouping) {
    const ScopedCurrency vnd(Currency::vnd);
    const auto v = ManualDiscountRules::value(QStringLiteral("50.000"), false);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->value, 5000000);
}

TEST(DiscountItemRules, EachFieldFollowsTheOtherInDollars) {
    const ScopedCurrency usd(Currency::usd);
    struct Case {
        const char* what;
        bool fromDiscount;  // the discount was typed (else the new price)
        bool percent;
        const char* typed;
        const char* other;
    };
    const Case cases[] = {
        {"10 % off 10.00", true, true, "10", "9.00"},
        {"33.33 % off 1000 cents, shared rounding", true, true, "33.33", "6.67"},
        {"a discount of the whole price", true, true, "100", "0"},
        {"an amount above the price", true, false, "15", "0"},
        {"an emptied discount", true, true, "", ""},
        {"7.50 as an amount", false, false, "7.50", "2.5"},
        {"7.50 as a percentage", false, true, "7.50", "25.0"},
        {"6.67 as a percentage", false, true, "6.67", "33.3"},
        {"the base price itself", false, true, "10.00", "0.0"},
        {"above the base price", false, true, "12", ""},
        {"an emptied new price", false, true, "", ""},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        const QString out = c.fromDiscount ? DiscountItemRules::newPriceText(1000, typed, c.percent)
                                           : DiscountItemRules::discountText(1000, typed, c.percent, Currency::usd);
        EXPECT_EQ(out, QString::fromLatin1(c.other)) << c.what;
    }
    EXPECT_EQ(DiscountItemRules::discountText(0, QStringLiteral("1"), true, Currency::usd), QString()) << "a base of 0";
}

TEST(DiscountItemRules, ADongLineInAmountType) {
    const ScopedCurrency vnd(Currency::vnd);
    EXPECT_EQ(DiscountItemRules::discountText(5000000, QStringLiteral("45.000"), false, Currency::vnd), QStringLiteral("5.000"));
    EXPECT_EQ(DiscountItemRules::newPriceText(5000000, QStringLiteral("5.000"), false), QStringLiteral("45.000"));
}

TEST(DiscountItemRules, ConfirmRemovesRefusesKeepsOrSendsTheCentsOffOneUnit) {
    const ScopedCurrency usd(Currency::usd);
    using O = DiscountItemRules::Outcome;
    const DiscountItemRules::LinePrices plain{1000, 1000, std::nullopt};
    const DiscountItemRules::LinePrices discounted{1000, 750, 750};
    struct Case {
        const char* what;
        DiscountItemRules::LinePrices prices;
        const char* newPrice;
        const char* discount;
        bool percent;
        O outcome;
        double value;
    };
    const Case cases[] = {
        {"both fields empty", discounted, "", "", true, O::removeDiscount, 0},
        {"33.33 % of 1000 cents", plain, "6.67", "33.33", true, O::create, 333},
        {"an amount of 2.50", plain, "7.50", "2.5", false, O::create, 250},
        {"the whole price", plain, "0", "100", true, O::create, 1000},
        {"no discount at the base price", plain, "10.00", "0.0", true, O::invalid, 0},
        {"a price above the base", plain, "12", "", true, O::invalid, 0},
        {"above 100 %", plain, "0", "100.5", true, O::invalid, 0},
        {"the price the line has already", discounted, "7.50", "25.0", true, O::unchanged, 0},
    };
    for (const Case& c : cases) {
        const auto d =
            DiscountItemRules::confirm(c.prices, QString::fromLatin1(c.newPrice), QString::fromLatin1(c.discount), c.percent);
        EXPECT_EQ(d.outcome, c.outcome) << c.what;
        if (c.outcome != O::create) continue;
        EXPECT_DOUBLE_EQ(d.request.value, c.value) << c.what;
        EXPECT_EQ(d.request.discountAction, QStringLiteral("fixed_amount")) << c.what;
    }
}

TEST(DiscountItemRules, TheLinePricesAndTheManualDiscountOnALineOrItsChosenSize) {
    const ScopedCurrency usd(Currency::usd);
    const Product plain = lineOf(1000);
    const auto fresh = DiscountItemRules::pricesOf(plain);
    EXPECT_DOUBLE_EQ(fresh.base, 1000);
    ASSERT_TRUE(fresh.current);
    EXPECT_DOUBLE_EQ(*fresh.current, 1000);
    EXPECT_FALSE(fresh.manualPrice);

    const Product discounted = DiscountItemRules::withManualDiscount(plain, manualAt(667));
    const auto held = DiscountItemRules::pricesOf(discounted);
    EXPECT_DOUBLE_EQ(held.base, 1000) << "the base leaves the line's own discount out";
    ASSERT_TRUE(held.manualPrice);
    EXPECT_DOUBLE_EQ(*held.manualPrice, 667);
    EXPECT_EQ(DiscountItemRules::priceText(*held.manualPrice), QStringLiteral("6.67"));
    EXPECT_FALSE(DiscountItemRules::withManualDiscount(discounted, std::nullopt).manualDiscount);

    Product sized = plain;
    ProductSize small, large;
    small.id = QStringLiteral("S");
    small.price = 800;
    large.id = QStringLiteral("L");
    large.price = 1200;
    large.isSelected = true;
    sized.productSizes = {small, large};
    const Product withSize = DiscountItemRules::withManualDiscount(sized, manualAt(900));
    EXPECT_FALSE(withSize.manualDiscount);
    EXPECT_FALSE(withSize.productSizes.at(0).manualDiscount) << "a size not chosen keeps its price";
    ASSERT_TRUE(withSize.productSizes.at(1).manualDiscount);
    const auto sizePrices = DiscountItemRules::pricesOf(withSize);
    EXPECT_DOUBLE_EQ(sizePrices.base, 1200);
    ASSERT_TRUE(sizePrices.manualPrice);
    EXPECT_DOUBLE_EQ(*sizePrices.manualPrice, 900);

    sized.productSizes.at(1).isSelected = false;
    EXPECT_FALSE(DiscountItemRules::pricesOf(sized).current) << "sizes, none chosen";
}

TEST(CustomerInfoRules, BothEmptyIsNoCustomerAndAPartialPhoneIsRefused) {
    EXPECT_FALSE(CustomerInfoRules::customer(QString(), QString()));
    EXPECT_FALSE(CustomerInfoRules::phoneError(QString()));
    EXPECT_TRUE(CustomerInfoRules::phoneError(QStringLiteral("(123)-45")));
    EXPECT_FALSE(CustomerInfoRules::phoneError(QStringLiteral("(123)-456-7890")));
    const auto named = CustomerInfoRules::customer(QStringLiteral("Hoa"), QString());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->fullName, QStringLiteral("Hoa"));
    EXPECT_EQ(named->phoneNumber, QString());
    const auto phoned = CustomerInfoRules::customer(QString(), QStringLiteral("(123)-456-7890"));
    ASSERT_TRUE(phoned);
    EXPECT_EQ(phoned->phoneNumber, QStringLiteral("1234567890"));
}

}  // namespace

namespace {

OrderLinkProduct linked(const char* id, const char* name, qint64 qty, bool tracked) {
    OrderLinkProduct p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    p.productName = QString::fromUtf8(name);
    p.qty = qty;
    p.isInventoryTracking = tracked;
    return p;
}

TEST(OrderItemParts, OptionsAndGroupsReadAsNameAndChoicesAndEmptyOnesTakeNoPart) {
    OrderOptionType sugar;
    sugar.name = QStringLiteral("Sugar");
    OrderOption half, less;
    half.name = QStringLiteral("50%");
    less.name = QStringLiteral("Less ice");
    sugar.options = {half, less};
    EXPECT_EQ(OrderItemParts::options({sugar}), (std::vector<OrderItemParts::Part>{{"Sugar", " (50%), (Less ice)"}}));
    EXPECT_TRUE(OrderItemParts::options({}).empty());

    OrderLinkedProductGroup toppings, empty;
    toppings.name = QStringLiteral("Toppings");
    toppings.linkedProducts = {linked("l1", "Cheese", 2, true), linked("l2", "Bacon", 1, false)};
    empty.name = QStringLiteral("Sauces");
    const auto groups = OrderItemParts::linkedGroups({toppings, empty});
    ASSERT_EQ(groups.size(), 1u) << "a group without linked products draws nothing";
    EXPECT_EQ(groups.front().name, QStringLiteral("Toppings"));
    EXPECT_TRUE(groups.front().detail.contains(QStringLiteral("(x2),"))) << groups.front().detail.toStdString();
    EXPECT_TRUE(groups.front().detail.endsWith(QStringLiteral("(x1)")));

    EXPECT_EQ(OrderItemParts::note(QStringLiteral("   ")), QString());
    EXPECT_EQ(OrderItemParts::note(QStringLiteral("  no ice ")), QStringLiteral("no ice"));
    OrderItemParts::Part markup{QStringLiteral("<b>Hot</b>"), QString()};
    EXPECT_EQ(OrderItemParts::toVariant({markup}).front().toMap().value("name").toString(),
              QStringLiteral("&lt;b&gt;Hot&lt;/b&gt;"));
}

TEST(OrderItemParts, ReturnedStockIsBoundByWhatTheRemovedUnitsHeld) {
    OrderLinkedProductGroup combo, untracked;
    combo.id = QStringLiteral("g1");
    combo.linkedProducts = {linked("l1", "Bánh", 2, true), linked("l2", "Nước", 1, false)};
    untracked.id = QStringLiteral("g2");
    untracked.linkedProducts = {linked("l3", "Đá", 1, false)};
    const auto shown = OrderItemParts::tracked({combo, untracked});
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown.front().linkedProducts.size(), 1u);
    EXPECT_TRUE(OrderItemParts::tracked({untracked}).empty());

    struct Case {
        qint64 q;
        std::optional<qint64> kept;
    };
    for (const Case c : {Case{6, 6}, Case{7, 6}, Case{0, 0}, Case{-1, std::nullopt}}) {
        const auto next = OrderItemParts::returnStock({combo}, QStringLiteral("g1"), QStringLiteral("l1"), c.q, 3);
        ASSERT_EQ(next.has_value(), c.kept.has_value()) << c.q;
        if (next) {
            EXPECT_EQ(next->front().linkedProducts.front().qtyRefundIngredient, *c.kept) << c.q;
        }
        if (next) {
            EXPECT_EQ(next->front().linkedProducts.back().qtyRefundIngredient, 0) << "the other product stays";
        }
    }
}

}  // namespace
