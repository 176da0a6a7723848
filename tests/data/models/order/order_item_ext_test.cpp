// Line prices and taxes: tax-inclusive and exclusive shops, linked products with their own tax,
// time-billed lines with and without schedules and time zones.
#include "data/models/order/order_item_ext.h"
#include "data/models/catalog/product_utils.h"
#include "fakes/fake_clock.h"
#include "order_test_support.h"

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::shopWith;

namespace {

OrderLinkProduct linked(double price, std::optional<qint64> qty, std::optional<double> tax = std::nullopt,
                        std::optional<double> productTax = std::nullopt) {
    OrderLinkProduct p;
    p.price = price;
    p.qty = qty;
    p.taxAmount = tax;
    p.productTax = productTax;
    return p;
}

OrderItem lineWith(double price, std::vector<OrderLinkProduct> products, std::optional<double> tax = std::nullopt) {
    OrderItem item;
    item.price = price;
    item.taxAmount = tax;
    if (!products.empty()) {
        OrderLinkedProductGroup g;
        g.linkedProducts = std::move(products);
        item.linkedProductGroups = std::vector<OrderLinkedProductGroup>{g};
    }
    return item;
}

}  // namespace

struct PriceCase {
    const char* name;
    bool included;
    OrderItem item;
    double groupTotal, totalPrice, itemPrice;
};

TEST(OrderItemPrices, ShownPricesFollowThePreference) {
    const OrderItem twoAddOns = lineWith(1000, {linked(200, 2, 30), linked(50, 1, 10)}, 100);
    const PriceCase cases[] = {
        {"exclusive", false, twoAddOns, 450, 1450, 1000},
        {"inclusive", true, twoAddOns, 450, 1550, 1060},  // 1000 + 100 − (30 + 10)
        {"no groups", true, lineWith(800, {}, 80), 0, 880, 880},
        {"nothing set", false, OrderItem{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        OrderEnvironment env;
        env.pricesIncludeTax(c.included);
        EXPECT_DOUBLE_EQ(OrderItemEx::groupTotal(c.item), c.groupTotal) << c.name;
        EXPECT_DOUBLE_EQ(OrderItemEx::totalPrice(c.item), c.totalPrice) << c.name;
        EXPECT_DOUBLE_EQ(OrderItemEx::itemPrice(c.item), c.itemPrice) << c.name;
        EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(c.item), c.totalPrice) << c.name;
    }
}

TEST(OrderItemPrices, LinkedProductUnitPrice) {
    struct Case {
        bool included;
        OrderLinkProduct product;
        double expected;
    } cases[] = {
        {false, linked(200, 2, 30), 200},
        {true, linked(200, 2, 30), 215},
        {true, linked(200, 0, 30), 200},             // no quantity to share the tax over
        {true, linked(200, std::nullopt, 30), 200},  // absent quantity alike
        {true, linked(200, -1, 30), 200},
        {true, linked(200, 3, std::nullopt), 200},
    };
    for (const auto& c : cases) {
        OrderEnvironment env;
        env.pricesIncludeTax(c.included);
        const double v = OrderLinkProductExt::totalPrice(c.product);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_DOUBLE_EQ(v, c.expected);
    }
}

TEST(OrderItemTax, SplitFollowsTheStoredShop) {
    struct Case {
        const char* name;
        std::optional<Shop> shop;
        OrderItem item;
        double expected;
    };
    OrderItem ownRate = lineWith(1000, {linked(100, 2, std::nullopt, 5), linked(100, 1)});
    const Case cases[] = {
        {"inclusive 10%", shopWith(10, true), lineWith(1100, {}), 100},
        {"exclusive 10%", shopWith(10, false), lineWith(1000, {}), 100},
        {"no shop", std::nullopt, lineWith(1000, {}), 0},
        // 1000/100*10 + 200/100*5 (own rate) + 100/100*10 (shop rate)
        {"linked own tax", shopWith(10, false), ownRate, 100 + 10 + 10},
        // inclusive: 1000/110*10 + 200/105*5 + 100/110*10
        {"linked own tax inclusive", shopWith(10, true), ownRate, 1000.0 / 110 * 10 + 200.0 / 105 * 5 + 100.0 / 110 * 10},
    };
    for (const auto& c : cases) {
        OrderEnvironment env;
        env.storedShop(c.shop);
        EXPECT_NEAR(OrderItemEx::taxAmountAndBillable(c.item), c.expected, 1e-9) << c.name;
    }
    OrderEnvironment env;
    env.storedShop(std::nullopt);
    OrderItem taxed = lineWith(1000, {});
    taxed.productTax = 8;
    EXPECT_DOUBLE_EQ(OrderItemEx::taxAmountAndBillable(taxed), 80);  // the line's rate without a shop
}

TEST(OrderItemTax, GroupTaxTakesEachProductsRate) {
    const OrderItem item = lineWith(0, {linked(100, 2, std::nullopt, 5), linked(300, 1)});
    EXPECT_DOUBLE_EQ(OrderItemEx::calculateGroupTax(item, false, 10), 10 + 30);
    EXPECT_DOUBLE_EQ(OrderItemEx::calculateGroupTax(item, std::nullopt, 10), 10 + 30);
    EXPECT_DOUBLE_EQ(OrderItemEx::calculateGroupTax(item, true, 10), 200.0 / 105 * 5 + 300.0 / 110 * 10);
}

class BillableLine : public ::testing::Test {
protected:
    BillableLine() : clock_(DateTime::utcOf(2024, 3, 1, 12, 0)) {}

    static OrderItem billable(std::optional<BillableProductMetadata> meta, double originPrice = 0) {
        OrderItem item;
        item.productType = ProductType::billable;
        item.price = 99999;  // never used for a time-billed line
        item.metaData = std::move(meta);
        item.originPrice = originPrice;
        return item;
    }
    static BillableProductMetadata meta(DateTime start, std::optional<DateTime> end, std::optional<double> rate) {
        BillableProductMetadata m;
        m.startTime = start;
        m.endTime = end;
        m.price = rate;
        return m;
    }
    static TimeRange range(double price) {
        TimeRange r;
        r.fromHour = QStringLiteral("00:00");
        r.toHour = QStringLiteral("23:59");
        r.price = price;
        return r;
    }
    static ProductSettingPrice scheduleAllDay(double price) {
        OpeningHour h;
        h.type = OpeningHour::kEveryDay;
        h.timeRanges = {range(price)};
        ProductSettingPrice s;
        s.jsonOpeningHourPrices = {h};
        return s;
    }

    pos::test::ScopedFakeClock clock_;
    OrderEnvironment env_;
};

TEST_F(BillableLine, RunningLineIsPricedUpToNow) {
    const OrderItem item = billable(meta(DateTime::utcOf(2024, 3, 1, 10, 30), std::nullopt, 3000));
    EXPECT_TRUE(OrderItemEx::isBillableProcessing(item));
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item), 4500);  // 90 min at 3000/h
    clock_->advanceMs(30 * 60 * 1000);
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item), 6000);
}

TEST_F(BillableLine, RateSources) {
    const DateTime start = DateTime::utcOf(2024, 3, 1, 8, 0);
    const DateTime end = DateTime::utcOf(2024, 3, 1, 10, 0);  // two hours
    BillableProductMetadata oneRange = meta(start, end, 2000);
    oneRange.log = BillableMetadataLog{};
    oneRange.log->productSettingPrices = {range(3000)};
    BillableProductMetadata twoRanges = oneRange;
    twoRanges.log->productSettingPrices = {range(3000), range(4000)};

    struct Case {
        const char* name;
        OrderItem item;
        double expected;
    };
    OrderItem updated = billable(oneRange);
    updated.isUpdateMetadata = true;
    const Case cases[] = {
        {"metadata rate", billable(meta(start, end, 2000)), 4000},
        {"origin price without rate", billable(meta(start, end, std::nullopt), 1500), 3000},
        {"one logged range", billable(oneRange), 6000},
        {"two logged ranges keep the rate", billable(twoRanges), 4000},
        {"changed period keeps the metadata rate", updated, 4000},
        {"no metadata at all runs at origin price from now", billable(std::nullopt, 1500), 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(c.item), c.expected) << c.name;
    EXPECT_FALSE(OrderItemEx::isBillableProcessing(billable(oneRange)));
    EXPECT_TRUE(OrderItemEx::isBillableProcessing(billable(std::nullopt)));
}

TEST_F(BillableLine, SchedulesComeFromTheLogUnlessThePeriodChanged) {
    env_.pricesIncludeTax(false, QStringLiteral("Asia/Ho_Chi_Minh"));
    const DateTime start = DateTime::utcOf(2024, 3, 1, 8, 0);
    const DateTime end = DateTime::utcOf(2024, 3, 1, 9, 0);
    const ProductSettingPrice lineSchedule = scheduleAllDay(6000);
    const ProductSettingPrice logSchedule = scheduleAllDay(9000);

    OrderItem item = billable(meta(start, end, 1000));
    item.settingPrices = {lineSchedule};
    // Without a log the line's own schedules apply.
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item),
                     ProductUtils::calBillablePrice(start, end, PriceSchedules{lineSchedule}, 1000));
    EXPECT_GT(OrderItemEx::totalPriceAndBillable(item), 1000);

    // With a log (even with an empty schedule list) the log's list applies.
    item.metaData->log = BillableMetadataLog{};
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item), 1000);
    item.metaData->log->setting = {logSchedule};
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item),
                     ProductUtils::calBillablePrice(start, end, PriceSchedules{logSchedule}, 1000));

    // A period changed on the terminal prices by the line's schedules again.
    item.isUpdateMetadata = true;
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item),
                     ProductUtils::calBillablePrice(start, end, PriceSchedules{lineSchedule}, 1000));

    // Without a shop time zone the schedules do not apply.
    env_.pricesIncludeTax(false);
    EXPECT_DOUBLE_EQ(OrderItemEx::totalPriceAndBillable(item), 1000);
}

TEST_F(BillableLine, TaxOfATimeBilledLineUsesItsBilledPrice) {
    env_.storedShop(shopWith(10, false));
    const OrderItem item = billable(meta(DateTime::utcOf(2024, 3, 1, 8, 0), DateTime::utcOf(2024, 3, 1, 10, 0), 3000));
    EXPECT_DOUBLE_EQ(OrderItemEx::taxAmountAndBillable(item), 600);
    env_.storedShop(shopWith(10, true));
    EXPECT_DOUBLE_EQ(OrderItemEx::taxAmountAndBillable(item), 6000.0 / 110 * 10);
}

TEST(OrderItemFacts, ManualDiscountComboAndNames) {
    OrderItem item;
    auto discountOf = [](DiscountType t, const char* id) {
        OrderItemDiscount d;
        d.id = QString::fromLatin1(id);
        d.discountType = t;
        return d;
    };
    EXPECT_FALSE(OrderItemEx::manualDiscount(item));
    item.discounts = {discountOf(DiscountType::product, "p"), discountOf(DiscountType::kiosk, "k1"),
                      discountOf(DiscountType::kiosk, "k2")};
    EXPECT_EQ(OrderItemEx::manualDiscount(item)->id, QStringLiteral("k1"));

    OrderItem combo = lineWith(100, {linked(1, 1), linked(2, 1)});
    combo.productType = ProductType::bundle;
    combo.isInventoryTracking = true;
    EXPECT_FALSE(OrderItemEx::isInventoryTrackingCombo(combo));
    (*combo.linkedProductGroups)[0].linkedProducts[1].isInventoryTracking = true;
    EXPECT_TRUE(OrderItemEx::isInventoryTrackingCombo(combo));
    combo.productType = ProductType::simple;
    EXPECT_FALSE(OrderItemEx::isInventoryTrackingCombo(combo));

    (*combo.linkedProductGroups)[0].linkedProducts[0].qtyRefundIngredient = 2;
    const auto cleared = OrderItemEx::linkedProductGroupWithoutQtyRefund(combo);
    EXPECT_EQ(cleared.at(0).linkedProducts.at(0).qtyRefundIngredient, 0);
    EXPECT_EQ((*combo.linkedProductGroups)[0].linkedProducts[0].qtyRefundIngredient, 2);

    OrderLinkProduct named;
    named.productName = QStringLiteral("Tea");
    named.productSizeName = QStringLiteral("Large");
    EXPECT_EQ(OrderLinkProductExt::getName(named), QStringLiteral("Tea Large"));
    named.productSizeName = QString();
    EXPECT_EQ(OrderLinkProductExt::getName(named), QStringLiteral("Tea"));
    named.name = QStringLiteral("  Boba ");
    EXPECT_EQ(OrderLinkProductExt::getName(named), QStringLiteral("Boba"));
    EXPECT_EQ(OrderLinkProductExt::getName(OrderLinkProduct{}), QString());
}
