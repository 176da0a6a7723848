// The decisions of the order-edit views that need no screen: which lines show where, what a
// save needs first, what counts as an unsaved change, the limits of the remove-item sheet, and
// the discount and extra-fee cards, the times of a time-billed line, the stock a removed bundle
// gives back per linked product, and the added-items bar.
#include "presentation/features/order_edit/order_add_item_view_model.h"
#include "presentation/features/order_edit/order_edit_view_model.h"
#include "presentation/features/order_edit/remove_item_view_model.h"
#include "presentation/widgets/order_sheets/discount_sheet_view_model.h"
#include "presentation/widgets/order_sheets/extra_fee_sheet_view_model.h"

#include "common/core/clock.h"
#include "data/models/catalog/user_info.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "presentation/common/order_edit/order_state.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

OrderItem line(const char* id, qint64 qty, std::optional<qint64> removed = std::nullopt) {
    OrderItem l;
    l.id = QString::fromLatin1(id);
    l.productName = QStringLiteral("Cà phê");
    l.qty = qty;
    l.deleteQty = removed;
    return l;
}

OrderState withLines(std::vector<OrderItem> lines) {
    OrderState s;
    Order o;
    o.id = QStringLiteral("ord-1");
    o.status = OrderStatusEnum::confirm;
    o.toGo = false;
    o.tableId = QStringLiteral("t1");
    o.tableName = QStringLiteral("T1");
    o.orderItems = std::move(lines);
    s.order = o;
    s.metadata.toGo = false;
    s.metadata.tableId = o.tableId;
    s.metadata.tableName = o.tableName;
    return s;
}

std::vector<QString> orderEditRulesIds(const std::vector<OrderItem>& lines) {
    std::vector<QString> out;
    for (const auto& l : lines) out.push_back(l.id.value_or(QString()));
    return out;
}

TEST(OrderEditSections, APartlyRemovedLineIsActiveAndRemovedAFullyRemovedOneOnlyRemoved) {
    const OrderState s = withLines({line("a", 3, 1), line("b", 2, 2), line("c", 1), line("d", 0)});
    EXPECT_EQ(orderEditRulesIds(OrderEditRules::activeLines(s)), (std::vector<QString>{"a", "c"}));
    EXPECT_EQ(orderEditRulesIds(OrderEditRules::removedLines(s)), (std::vector<QString>{"a", "b"}));
    // 2 left of a, 1 of c: a fully removed line counts nothing.
    EXPECT_EQ(OrderEditRules::quantity(s), 3);
    EXPECT_TRUE(OrderEditRules::activeLines(OrderState{}).empty());
}

TEST(OrderEditSections, TheCollapsedSmallDeviceListShowsOneLine) {
    struct Case {
        int active, removed, added;
        bool all;
        OrderEditRules::Shown want;
    };
    const Case cases[] = {
        {3, 2, 2, false, {1, 0, 0}},  // the first active line only; added lines hidden
        {0, 2, 1, false, {0, 1, 0}},  // no active line: the first removed one
        {0, 0, 3, false, {0, 0, 0}},  // added lines stay hidden while collapsed
        {3, 2, 2, true, {3, 2, 2}},
    };
    for (const Case& c : cases) {
        const auto got = OrderEditRules::shown(c.active, c.removed, c.added, c.all);
        EXPECT_EQ(got.active, c.want.active);
        EXPECT_EQ(got.removed, c.want.removed);
        EXPECT_EQ(got.added, c.want.added);
    }
}

TEST(OrderEditSave, WhatASaveNeedsFirst) {
    using N = OrderEditRules::SaveNeed;
    OrderState dineInNoTable = withLines({line("a", 1)});
    dineInNoTable.metadata.tableId.reset();
    OrderState toGoNoTicket = withLines({line("a", 1)});
    toGoNoTicket.metadata.toGo = true;
    Customer named;
    named.fullName = QStringLiteral("Hoa");
    toGoNoTicket.metadata.customer = named;
    OrderState toGoNoCustomer = toGoNoTicket;
    toGoNoCustomer.metadata.ticketNumber = 4;
    toGoNoCustomer.metadata.customer = Customer{};
    OrderState toGoCustomerWithIdOnly = toGoNoCustomer;
    Customer idOnly;
    idOnly.id = QStringLiteral("cus-1");
    idOnly.fullName = QString();
    toGoCustomerWithIdOnly.metadata.customer = idOnly;

    EXPECT_EQ(OrderEditRules::saveNeed(dineInNoTable, true), N::table);
    EXPECT_EQ(OrderEditRules::saveNeed(toGoNoTicket, true), N::ticket);
    EXPECT_EQ(OrderEditRules::saveNeed(toGoNoTicket, false), N::nothing) << "the shop asks for no ticket";
    EXPECT_EQ(OrderEditRules::saveNeed(toGoNoCustomer, true), N::customer);
    EXPECT_EQ(OrderEditRules::saveNeed(toGoCustomerWithIdOnly, true), N::nothing);
    EXPECT_EQ(OrderEditRules::saveNeed(withLines({line("a", 1)}), true), N::nothing);
}

TEST(OrderEditSave, UnsavedChangesAreWhatLeavingWouldLose) {
    const OrderState loaded = withLines({line("a", 2)});
    EXPECT_FALSE(OrderEditRules::hasUnsavedChanges(loaded));
    EXPECT_FALSE(OrderEditRules::hasUnsavedChanges(OrderState{}));

    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(withLines({line("a", 2, 1)}))) << "a removal";
    OrderState added = loaded;
    added.addOrderItems.push_back(Product{});
    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(added)) << "an added line";
    OrderState table = loaded;
    table.metadata.tableId = QStringLiteral("t2");
    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(table)) << "another table";
    OrderState discounted = loaded;
    Discount d;
    d.id = QStringLiteral("disc-10");
    discounted.discountsSelected = {d};
    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(discounted)) << "a discount";
    OrderState coupon = loaded;
    Coupon c;
    c.couponCode = QStringLiteral("WELCOME");
    coupon.coupon = c;
    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(coupon)) << "a coupon";
    OrderState fee = loaded;
    ExtraFee f;
    f.id = QStringLiteral("fee-1");
    fee.extraFeesSelected = {f};
    EXPECT_TRUE(OrderEditRules::hasUnsavedChanges(fee)) << "a fee";

    // The order's own fees are chosen again after loading: until they are, nothing changed.
    OrderState withFees = loaded;
    withFees.order->extraFeeIds = {QStringLiteral("fee-1")};
    EXPECT_FALSE(OrderEditRules::hasUnsavedChanges(withFees));
    withFees.extraFeesSelected = {f};
    EXPECT_FALSE(OrderEditRules::hasUnsavedChanges(withFees));
}

TEST(OrderEditLines, ARemovalNeedsAManagerUnlessApprovedOrAllowed) {
    OrderState s = withLines({line("a", 1)});
    UserInfo cashier;
    EXPECT_FALSE(OrderEditRules::removalApproved(s, cashier));
    EXPECT_FALSE(OrderEditRules::removalApproved(s, std::nullopt));
    s.approvedById = QString();
    EXPECT_FALSE(OrderEditRules::removalApproved(s, cashier)) << "an empty approval is none";
    s.approvedById = QStringLiteral("mgr-1");
    EXPECT_TRUE(OrderEditRules::removalApproved(s, cashier));
}

TEST(RemoveItemSheet, QuantitiesStayWithinWhatTheLineStillHolds) {
    // Ordered 5, 2 removed already in this edit: 1 to 3 may go.
    const OrderItem l = line("a", 5, 2);
    EXPECT_EQ(RemoveItemRules::remaining(l), 3);
    for (qint64 v : {0, -1, 4, 5}) EXPECT_FALSE(RemoveItemRules::quantity(l, v).has_value()) << v;
    for (qint64 v : {1, 2, 3}) EXPECT_EQ(RemoveItemRules::quantity(l, v), v);

    OrderItem tracked = l;
    tracked.isInventoryTracking = true;
    EXPECT_EQ(RemoveItemRules::stock(tracked, 2, 2), 2);
    EXPECT_EQ(RemoveItemRules::stock(tracked, 2, 0), 0);
    EXPECT_FALSE(RemoveItemRules::stock(tracked, 2, 3).has_value());
    EXPECT_FALSE(RemoveItemRules::stock(tracked, 2, -1).has_value());
    EXPECT_FALSE(RemoveItemRules::stock(l, 2, 1).has_value()) << "an untracked line returns no stock";
    EXPECT_TRUE(RemoveItemRules::offersStock(tracked));
    tracked.productType = ProductType::bundle;
    EXPECT_FALSE(RemoveItemRules::offersStock(tracked));
}

TEST(RemoveItemSheet, ConfirmingNeedsAReasonAndAQuantityTheLineHolds) {
    S::load(QStringLiteral("en_US"));
    const OrderItem l = line("a", 5, 2);
    EXPECT_EQ(RemoveItemRules::refusal(l, QString(), 1), S::current().errorCancelReasonRequired());
    EXPECT_EQ(RemoveItemRules::refusal(l, QStringLiteral("Other"), 4), S::current().qtyInvalid())
        << "more than is left, though not more than was ordered";
    EXPECT_EQ(RemoveItemRules::refusal(l, QStringLiteral("Other"), 0), S::current().qtyInvalid());
    EXPECT_EQ(RemoveItemRules::refusal(l, QStringLiteral("  "), 3), std::nullopt) << "blanks are a reason as typed";
}

OrderLinkProduct linked(const char* id, qint64 qty, bool tracked) {
    OrderLinkProduct p;
    p.id = QString::fromLatin1(id);
    p.productName = QString::fromLatin1(id);
    p.qty = qty;
    p.isInventoryTracking = tracked;
    return p;
}

std::vector<OrderLinkedProductGroup> bundleGroups() {
    OrderLinkedProductGroup g;
    g.id = QStringLiteral("g1");
    g.name = QStringLiteral("Toppings");
    g.linkedProducts = {linked("cheese", 2, true), linked("sauce", 1, false)};
    return {g};
}

TEST(RemoveItemSheet, ALinkedProductGivesBackAtMostWhatTheRemovedBundlesHold) {
    struct Case {
        const char* name;
        int group, product;
        qint64 proposed, quantity;
        std::optional<qint64> stored;  // nothing: refused
    };
    for (const Case& c :
         {Case{"within", 0, 0, 3, 2, 3}, Case{"cut_to_qty_times_removed", 0, 0, 9, 2, 4}, Case{"zero", 0, 0, 0, 1, 0},
          Case{"negative", 0, 0, -1, 1, std::nullopt}, Case{"untracked", 0, 1, 1, 1, std::nullopt},
          Case{"no_such_group", 1, 0, 1, 1, std::nullopt}, Case{"no_such_product", 0, 5, 1, 1, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        const auto got = RemoveItemRules::linkedStock(bundleGroups(), c.group, c.product, c.proposed, c.quantity);
        ASSERT_EQ(got.has_value(), c.stored.has_value());
        if (!got) continue;
        EXPECT_EQ(got->at(0).linkedProducts.at(0).qtyRefundIngredient, *c.stored);
        EXPECT_EQ(got->at(0).linkedProducts.at(1), bundleGroups().at(0).linkedProducts.at(1)) << "the others stay";
    }
    // Fewer bundles removed: every product's stock is cut to the new limit, none raised.
    auto groups = *RemoveItemRules::linkedStock(bundleGroups(), 0, 0, 6, 3);
    groups = RemoveItemRules::capLinkedStock(groups, 2);
    EXPECT_EQ(groups.at(0).linkedProducts.at(0).qtyRefundIngredient, 4);
    groups = RemoveItemRules::capLinkedStock(groups, 3);
    EXPECT_EQ(groups.at(0).linkedProducts.at(0).qtyRefundIngredient, 4);
}

TEST(RemoveItemSheet, OnlyTrackedBundlesWithTrackedLinkedProductsGetPerProductStock) {
    OrderItem bundle = line("b", 2);
    bundle.productType = ProductType::bundle;
    bundle.isInventoryTracking = true;
    bundle.linkedProductGroups = bundleGroups();
    EXPECT_TRUE(RemoveItemRules::offersLinkedStock(bundle));
    EXPECT_FALSE(RemoveItemRules::offersStock(bundle));
    OrderItem untracked = bundle;
    untracked.isInventoryTracking = false;
    EXPECT_FALSE(RemoveItemRules::offersLinkedStock(untracked));
    OrderItem plain = line("p", 2);
    plain.isInventoryTracking = true;
    EXPECT_FALSE(RemoveItemRules::offersLinkedStock(plain));
    EXPECT_TRUE(RemoveItemRules::offersStock(plain));
}

TEST(OrderEditLines, ABillableLineTakesTheChangedTimeAndKeepsTheOther) {
    const DateTime created = DateTime::utcOf(2024, 3, 1, 9, 15, 42);
    const DateTime now = DateTime::utcOf(2024, 3, 1, 12, 0);
    BillableProductMetadata running;
    running.startTime = DateTime::utcOf(2024, 3, 1, 10, 0);
    BillableProductMetadata ended = running;
    ended.endTime = DateTime::utcOf(2024, 3, 1, 11, 0);
    const DateTime picked = DateTime::utcOf(2024, 3, 1, 10, 30);
    using T = OrderEditRules::BillableTimes;
    struct Case {
        const char* name;
        std::optional<DateTime> createdAt;
        std::optional<BillableProductMetadata> current;
        std::optional<DateTime> start, end;
        std::optional<T> want;
    };
    for (const Case& c : {
             Case{"nothing_given", created, ended, std::nullopt, std::nullopt, std::nullopt},
             Case{"new_start_keeps_end", created, ended, picked, std::nullopt, T{picked, ended.endTime}},
             Case{"new_end_keeps_start", created, ended, std::nullopt, picked, T{*running.startTime, picked}},
             Case{"running_stays_running", created, running, picked, std::nullopt, T{picked, std::nullopt}},
             // No start of its own: the order's creation minute, seconds dropped.
             Case{"no_start_takes_order_minute", created, std::nullopt, std::nullopt, picked,
                  T{DateTime::utcOf(2024, 3, 1, 9, 15), picked}},
             Case{"no_order_time_takes_now", std::nullopt, std::nullopt, std::nullopt, picked, T{now, picked}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrderEditRules::editedTimes(c.createdAt, now, c.current, c.start, c.end), c.want);
    }
    EXPECT_EQ(OrderEditRules::defaultTime(std::nullopt, now), now);
    EXPECT_EQ(OrderEditRules::defaultTime(created, now), created);
}

TEST(OrderAddItems, TheBarCountsEveryAddedQuantityAtItsTimeBilledPrice) {
    Product coffee;
    coffee.quantity = 2;
    coffee.totalPrice = 25000;
    Product tea = coffee;
    tea.quantity = 3;
    tea.totalPrice = 10000;
    EXPECT_EQ(OrderAddItemRules::addedQuantity({coffee, tea}), 5);
    EXPECT_DOUBLE_EQ(OrderAddItemRules::addedAmount({coffee, tea}), 2 * 25000 + 3 * 10000);
    EXPECT_EQ(OrderAddItemRules::addedQuantity({}), 0);
    EXPECT_EQ(OrderAddItemRules::bottomGap(false), 48);
    EXPECT_EQ(OrderAddItemRules::bottomGap(true), 200);
}

TEST(OrderEditErrors, LineActionsShowTheMemberMessageElseTheGenericOne) {
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(orderEditLineErrorMessage(QStringLiteral("order_has_paid")), S::current().orderHasBeenPaid());
    EXPECT_EQ(orderEditLineErrorMessage(QStringLiteral("user_not_manager")), S::current().userNotManager());
    EXPECT_EQ(orderEditLineErrorMessage(QStringLiteral("product_is_not_yet_open_for_sale")),
              QStringLiteral("Product not available for sale"));
    EXPECT_EQ(orderEditLineErrorMessage(QStringLiteral("no_such_code")), S::current().networkFailed());
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("no_such_code")), QStringLiteral("no_such_code"));
}

TEST(DiscountSheet, CardsNeedItemsASubtotalAboveTheMinimumAndValidDates) {
    const DateTime now = appClock().now();
    Discount dated;
    dated.startAt = now.addSecs(-86400);
    dated.endAt = now.addSecs(86400);
    DiscountActionSetting minimum;
    minimum.minimumSpendRequired = 5000;
    Discount withMinimum = dated;
    withMinimum.discountActionSetting = minimum;
    Discount expired = dated;
    expired.endAt = now.addSecs(-86400);
    const Discount undated;
    struct Case {
        const char* what;
        const Discount* d;
        bool hasItems;
        double sub;
        bool chosenManual;
        bool disabled;
    };
    const Case cases[] = {
        {"no items", &dated, false, 10000, false, true},
        {"no items, chosen manual", &dated, false, 0, true, false},
        {"no minimum needs a subtotal above 0", &dated, true, 0, false, true},
        {"usable", &dated, true, 100, false, false},
        {"subtotal equal to the minimum", &withMinimum, true, 5000, false, true},
        {"subtotal above the minimum", &withMinimum, true, 5001, false, false},
        {"ended", &expired, true, 100, false, true},
        {"without dates", &undated, true, 100, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiscountSheetRules::disabled(*c.d, c.hasItems, c.sub, c.chosenManual), c.disabled) << c.what;
}

TEST(ExtraFeeSheet, FixedFeesFollowTheServiceKindAndValuesReadAsTheyShould) {
    ExtraFee takeAway;
    takeAway.isAutoApplyForTakeAway = true;
    EXPECT_TRUE(ExtraFeeSheetRules::fixed(takeAway, true));
    EXPECT_FALSE(ExtraFeeSheetRules::fixed(takeAway, false));
    EXPECT_FALSE(ExtraFeeSheetRules::fixed(ExtraFee{}, true));

    ExtraFee percent;
    percent.isPercent = true;
    percent.percent = 10;
    EXPECT_EQ(ExtraFeeSheetRules::valueText(percent), QStringLiteral("10.0%"));
    percent.percent = 12.5;
    EXPECT_EQ(ExtraFeeSheetRules::valueText(percent), QStringLiteral("12.5%"));
    ExtraFee amount;
    amount.percent = 10;  // not a percentage: its amount counts
    amount.cents = 5000;
    EXPECT_FALSE(ExtraFeeSheetRules::valueText(amount).contains(QLatin1Char('%')));
}

}  // namespace
