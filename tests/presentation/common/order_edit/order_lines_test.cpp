// Editing the loaded lines: removal marks and their counts, undo, time-billed stays, duplicating
// a line into the edit cart, and the header checks.
#include "order_edit_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

const OrderItem& line(const OrderEditFixture& f, const char* id) {
    for (const auto& l : f.state().order->orderItems)
        if (l.id == QString::fromLatin1(id)) return l;
    throw std::runtime_error("no such line");
}

struct Removal {
    qint64 qty;
    qint64 ingredients;
    std::optional<const char*> answer;  // none: accepted
};
struct RemovalCase {
    const char* name;
    std::vector<Removal> steps;
    qint64 marked;
    qint64 ingredientsMarked;
};

class RemovalCounts : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalCounts, MarksAddUpWithinTheLine) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 3, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    for (const auto& step : GetParam().steps) {
        const auto got =
            f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("spilt"), step.qty, step.ingredients});
        EXPECT_EQ(got, step.answer ? std::optional<QString>(QString::fromLatin1(*step.answer)) : std::nullopt);
    }
    EXPECT_EQ(line(f, "l1").deleteQty.value_or(0), GetParam().marked);
    EXPECT_EQ(line(f, "l1").qtyRefundIngredient, GetParam().ingredientsMarked);
    EXPECT_EQ(line(f, "l1").qty, 3) << "the line itself is never changed";
}

INSTANTIATE_TEST_SUITE_P(
    OrderLines, RemovalCounts,
    ::testing::Values(RemovalCase{"two_then_one_then_refused", {{2, 0, {}}, {1, 0, {}}, {1, 0, "qty_remove_invalid"}}, 3, 0},
                      RemovalCase{"beyond_the_line", {{4, 0, "qty_remove_invalid"}}, 0, 0},
                      RemovalCase{"ingredients_equal_to_removal", {{2, 2, {}}}, 2, 2},
                      RemovalCase{"ingredients_above_removal", {{1, 2, "qty_remove_invalid"}}, 0, 0},
                      RemovalCase{"ingredients_add_up", {{1, 1, {}}, {1, 1, {}}}, 2, 2},
                      RemovalCase{"nothing_to_remove", {{0, 0, "qty_remove_invalid"}}, 0, 0},
                      RemovalCase{"negative_would_take_back", {{2, 0, {}}, {-1, 0, "qty_remove_invalid"}}, 2, 0},
                      RemovalCase{"negative_ingredients", {{1, -1, "qty_remove_invalid"}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderLines, RemovalOfAnUnknownLineAndItsReason) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 3, 1000)}), {product(QStringLiteral("tea"), 1000)}), std::nullopt);
    EXPECT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("nope"), QStringLiteral("r"), 1, 0}),
              QStringLiteral("item_remove_not_found"));
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("first"), 1, 0}), std::nullopt);
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("second"), 1, 0}), std::nullopt);
    EXPECT_EQ(line(f, "l1").reason, QStringLiteral("second"));
    // A line of 3 with 2 marked counts 1 in the totals.
    EXPECT_EQ(OrderStateExt::items(f.state()).at(0).qty, 1);
}

OrderItem bundleLine() {
    OrderItem l = orderLine("combo", "set", 2, 5000);
    l.productType = ProductType::bundle;
    l.linkedProductGroups = std::vector<OrderLinkedProductGroup>{parts("g1", {part("lp-fries", 2, true), part("lp-drink", 1)})};
    return l;
}

TEST(OrderLines, ALinkedPartNeverReturnsMoreThanItsQuantityInTheUnitsRemoved) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({bundleLine()}), {product(QStringLiteral("set"), 5000)}), std::nullopt);
    ASSERT_EQ(
        f.ask(OrderRemoveOrderItemEvent{QStringLiteral("combo"), QStringLiteral("r"), 1, 1, {refunds("g1", {"lp-fries"}, 5)}}),
        std::nullopt);
    EXPECT_EQ(line(f, "combo").linkedProductGroups->at(0).linkedProducts.at(0).qtyRefundIngredient, 2);
    EXPECT_EQ(line(f, "combo").linkedProductGroups->at(0).linkedProducts.at(1).qtyRefundIngredient, 0);
    ASSERT_EQ(
        f.ask(OrderRemoveOrderItemEvent{QStringLiteral("combo"), QStringLiteral("r"), 1, 0, {refunds("g1", {"lp-fries"}, 5)}}),
        std::nullopt);
    EXPECT_EQ(line(f, "combo").linkedProductGroups->at(0).linkedProducts.at(0).qtyRefundIngredient, 4);

    // Undo takes every mark away in one step.
    EXPECT_EQ(f.ask(OrderUndoOrderItemEvent{QStringLiteral("combo")}), QStringLiteral("not called"));
    EXPECT_EQ(line(f, "combo").deleteQty, 0);
    EXPECT_EQ(line(f, "combo").qtyRefundIngredient, 0);
    EXPECT_EQ(line(f, "combo").reason, QString());
    EXPECT_EQ(line(f, "combo").linkedProductGroups->at(0).linkedProducts.at(0).qtyRefundIngredient, 0);
}

OrderItem stay(const char* id, std::optional<DateTime> end) {
    OrderItem l = orderLine(id, "room", 1, 0);
    l.productType = ProductType::billable;
    BillableProductMetadata m;
    m.startTime = DateTime::utcOf(2024, 3, 1, 3, 0);
    m.endTime = end;
    m.price = 6000;
    m.discountedPrice = 6000;
    BillableMetadataLog log;
    log.startTime = m.startTime;
    log.endTime = end;
    m.log = log;
    l.metaData = m;
    return l;
}

struct UndoCase {
    const char* name;
    bool toGo;
    std::optional<DateTime> end;
    bool partlyMarked;
    std::optional<const char*> answer;  // "not called" when undone
};

class UndoOfAStay : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoOfAStay, RunningOrToGoStaysAreRefused) {
    OrderEditFixture f;
    const auto& c = GetParam();
    OrderItem l = stay("s1", c.end);
    l.qty = c.partlyMarked ? 2 : 1;
    Order o = placedOrder({l});
    o.toGo = c.toGo;
    ASSERT_EQ(f.load(o, {product(QStringLiteral("room"), 6000)}), std::nullopt);
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("s1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    const auto got = f.ask(OrderUndoOrderItemEvent{QStringLiteral("s1")});
    EXPECT_EQ(got, QString::fromLatin1(c.answer.value_or("not called")));
    EXPECT_EQ(line(f, "s1").deleteQty.value_or(0) == 0, !c.answer);
}

INSTANTIATE_TEST_SUITE_P(OrderLines, UndoOfAStay,
                         ::testing::Values(UndoCase{"ended_dine_in", false, DateTime::utcOf(2024, 3, 1, 4, 0), false, {}},
                                           UndoCase{"to_go", true, DateTime::utcOf(2024, 3, 1, 4, 0), false,
                                                    "service_not_support_togo"},
                                           UndoCase{"running_fully_marked", false, std::nullopt, false, {}},
                                           UndoCase{"running_partly_marked", false, std::nullopt, true, "service_is_processing"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderLines, UndoOfAnUnknownLineDoesNothingAndReportsNothing) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)})), std::nullopt);
    const OrderState before = f.state();
    EXPECT_EQ(f.ask(OrderUndoOrderItemEvent{QStringLiteral("nope")}), QStringLiteral("not called"));
    EXPECT_EQ(f.state(), before);
}

struct TimesCase {
    const char* name;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    std::optional<const char*> answer;
    bool changes;
    bool differsFromLog;
};

class StayTimes : public ::testing::TestWithParam<TimesCase> {};

TEST_P(StayTimes, NewTimesAreKeptAndComparedWithTheLog) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({stay("s1", DateTime::utcOf(2024, 3, 1, 4, 0))})), std::nullopt);
    const OrderItem before = line(f, "s1");
    const auto& c = GetParam();
    EXPECT_EQ(f.ask(UpdateBillableMetadataEvent{QStringLiteral("s1"), c.start, c.end}),
              QString::fromLatin1(c.answer.value_or("not called")));
    const OrderItem& after = line(f, "s1");
    EXPECT_EQ(after != before, c.changes);
    EXPECT_EQ(after.isUpdateMetadata, c.differsFromLog);
    if (c.changes) {
        EXPECT_EQ(after.metaData->price, 6000) << "the rate stays";
        EXPECT_EQ(after.metaData->log, before.metaData->log);
        EXPECT_EQ(after.metaData->discountedPrice, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrderLines, StayTimes,
    ::testing::Values(
        TimesCase{"none_given", std::nullopt, std::nullopt, {}, false, false},
        TimesCase{"same_as_now", DateTime::utcOf(2024, 3, 1, 3, 0), DateTime::utcOf(2024, 3, 1, 4, 0), {}, false, false},
        TimesCase{"later_end", std::nullopt, DateTime::utcOf(2024, 3, 1, 5, 0), {}, true, true},
        TimesCase{"earlier_start", DateTime::utcOf(2024, 3, 1, 2, 30), std::nullopt, {}, true, true},
        TimesCase{"end_at_start", std::nullopt, DateTime::utcOf(2024, 3, 1, 3, 0), "time_invalid", false, false},
        TimesCase{"start_after_end", DateTime::utcOf(2024, 3, 1, 4, 30), std::nullopt, "time_invalid", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderLines, TimesMovedBackToTheLoggedOnesAreNoLongerAChange) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({stay("s1", DateTime::utcOf(2024, 3, 1, 4, 0))})), std::nullopt);
    f.bloc->add(UpdateBillableMetadataEvent{QStringLiteral("s1"), std::nullopt, DateTime::utcOf(2024, 3, 1, 5, 0)});
    f.settle();
    ASSERT_TRUE(line(f, "s1").isUpdateMetadata);
    f.bloc->add(UpdateBillableMetadataEvent{QStringLiteral("s1"), std::nullopt, DateTime::utcOf(2024, 3, 1, 4, 0)});
    f.settle();
    EXPECT_FALSE(line(f, "s1").isUpdateMetadata);
}

Product sized(const char* id) {
    Product p = product(QString::fromLatin1(id), 0);
    p.productSizes = {size(QStringLiteral("m"), 3000), size(QStringLiteral("l"), 4000)};
    return p;
}

struct DuplicateCase {
    const char* name;
    std::function<void(OrderEditFixture&)> arrange;
    const char* lineId;
    std::optional<const char*> answer;
    qint64 addedLines;
};

class Duplicates : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(Duplicates, ACopyGoesToTheEditCartAsANewLine) {
    OrderEditFixture f;
    OrderItem l = orderLine("l1", "coffee", 3, 4000);
    l.productSizeId = QStringLiteral("l");
    l.note = QStringLiteral("no sugar");
    ASSERT_EQ(f.load(placedOrder({l}), {sized("coffee")}), std::nullopt);
    GetParam().arrange(f);
    const auto got = f.ask(OrderDuplicateItemEvent{QString::fromLatin1(GetParam().lineId), QStringLiteral("shop-1")});
    EXPECT_EQ(got, GetParam().answer ? std::optional<QString>(QString::fromLatin1(*GetParam().answer)) : std::nullopt);
    ASSERT_EQ(qint64(f.state().addOrderItems.size()), GetParam().addedLines);
    if (GetParam().addedLines == 0) return;
    const Product& copy = f.state().addOrderItems[0];
    EXPECT_EQ(copy.quantity, 1);
    EXPECT_EQ(copy.note, QStringLiteral("no sugar"));
    EXPECT_EQ(ProductExt::crrSize(copy), QStringLiteral("Size l"));
    EXPECT_DOUBLE_EQ(copy.totalPrice, 4000);
    EXPECT_EQ(copy.orderItemId, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    OrderLines, Duplicates,
    ::testing::Values(DuplicateCase{"copied", [](OrderEditFixture&) {}, "l1", {}, 1},
                      DuplicateCase{"unknown_line", [](OrderEditFixture&) {}, "nope", "item_duplicate_not_found", 0},
                      DuplicateCase{"product_gone", [](OrderEditFixture& f) { f.backEnd->catalogue.clear(); }, "l1",
                                    "product_duplicate_not_found", 0},
                      DuplicateCase{"hidden_now",
                                    [](OrderEditFixture& f) { f.backEnd->catalogue[0].visibility = ItemVisibilityEnum::hidden; },
                                    "l1", "product_expired", 0},
                      DuplicateCase{"size_gone", [](OrderEditFixture& f) { f.backEnd->catalogue[0].productSizes.pop_back(); },
                                    "l1", "no_matching_product_found", 0},
                      DuplicateCase{"request_refused",
                                    [](OrderEditFixture& f) {
                                        f.backEnd->productScript.push_back(
                                            {[]() -> BaseResponse<Product> { refuse("product_locked"); }});
                                    },
                                    "l1", "product_locked", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderLines, ARefusedDuplicateStillRefreshesTheCatalogueRecord) {
    OrderEditFixture f;
    OrderItem l = orderLine("l1", "coffee", 1, 4000);
    l.productSizeId = QStringLiteral("l");
    ASSERT_EQ(f.load(placedOrder({l}), {sized("coffee")}), std::nullopt);
    f.backEnd->catalogue[0].productSizes.pop_back();
    EXPECT_EQ(f.ask(OrderDuplicateItemEvent{QStringLiteral("l1"), QStringLiteral("shop-1")}),
              QStringLiteral("no_matching_product_found"));
    EXPECT_EQ(f.state().products.at(0).productSizes.size(), 1u);
}

TEST(OrderLines, BillingStillRunsForPartlyMarkedLinesAndAddedStays) {
    OrderEditFixture f;
    OrderItem running = stay("s1", std::nullopt);
    running.qty = 2;
    ASSERT_EQ(f.load(placedOrder({running}), {product(QStringLiteral("room"), 6000)}), std::nullopt);
    EXPECT_TRUE(f.bloc->checkBillableProcessing(QStringLiteral("room")));
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("s1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    EXPECT_TRUE(f.bloc->checkBillableProcessing(QStringLiteral("room")));
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("s1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    EXPECT_FALSE(f.bloc->checkBillableProcessing(QStringLiteral("room")));
    Product room = product(QStringLiteral("room"), 6000);
    room.type = ProductType::billable;
    f.sell(room);
    EXPECT_TRUE(f.bloc->checkBillableProcessing(QStringLiteral("room")));
}

struct HeaderCase {
    const char* name;
    EditOrderMetadata metadata;
    bool invalidDineIn, invalidTogo, invalidCustomer;
};

Customer named(std::optional<QString> id, QString fullName) {
    Customer c;
    c.id = std::move(id);
    c.fullName = std::move(fullName);
    return c;
}

class HeaderChecks : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderChecks, WhatTheSaveNeeds) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)})), std::nullopt);
    f.bloc->add(UpdateOrderMetadataEvent{GetParam().metadata});
    f.settle();
    EXPECT_EQ(f.bloc->metadata(), GetParam().metadata);
    EXPECT_EQ(f.bloc->invalidDineIn(), GetParam().invalidDineIn);
    EXPECT_EQ(f.bloc->invalidTogo(), GetParam().invalidTogo);
    EXPECT_EQ(f.bloc->invalidCustomer(), GetParam().invalidCustomer);
}

INSTANTIATE_TEST_SUITE_P(
    OrderLines, HeaderChecks,
    ::testing::Values(
        HeaderCase{"dine_in_without_table", {false, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, true, false, false},
        HeaderCase{"dine_in_at_a_table",
                   {false, QStringLiteral("t"), QStringLiteral("T"), std::nullopt, std::nullopt},
                   false,
                   false,
                   false},
        HeaderCase{"to_go_without_ticket_or_customer",
                   {true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                   false,
                   true,
                   true},
        HeaderCase{
            "to_go_with_a_named_walk_in", {true, std::nullopt, std::nullopt, 4, named(std::nullopt, "Lan")}, false, false, false},
        HeaderCase{
            "to_go_with_a_nameless_walk_in", {true, std::nullopt, std::nullopt, 4, named(std::nullopt, "")}, false, false, true},
        HeaderCase{"to_go_with_a_known_customer",
                   {true, std::nullopt, std::nullopt, 4, named(QStringLiteral("c1"), "")},
                   false,
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
