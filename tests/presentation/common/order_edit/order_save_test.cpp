// Saving an edit: the one body that carries every change, who may void or recall, what the
// callback hears, that a second tap is dropped, and the ticket-number check.
#include "order_edit_test_support.h"

#include "common/core/project.h"
#include "data/models/catalog/product_error.h"
#include "data/models/order/order_transaction.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_edit_error.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

OrderItem bundle() {
    OrderItem l = orderLine("combo", "set", 2, 5000);
    l.productType = ProductType::bundle;
    l.linkedProductGroups = std::vector<OrderLinkedProductGroup>{
        parts("parts", {part("fries", 1, true), part("sauce", 1, false)}), parts("drinks", {part("drink", 1, true)})};
    return l;
}

OrderItem endedStay() {
    OrderItem l = orderLine("stay", "room", 1, 0);
    l.productType = ProductType::billable;
    BillableProductMetadata m;
    m.startTime = DateTime::utcOf(2024, 3, 1, 3, 0);
    m.endTime = DateTime::utcOf(2024, 3, 1, 4, 0);
    m.price = 6000;
    l.metaData = m;
    return l;
}

std::vector<Product> catalogue() {
    Product set = product(QStringLiteral("set"), 5000);
    set.type = ProductType::bundle;
    set.linkedProductGroups = {
        group(QStringLiteral("parts"), {linked(QStringLiteral("fries"), 0, 0), linked(QStringLiteral("sauce"), 0, 0)}),
        group(QStringLiteral("drinks"), {linked(QStringLiteral("drink"), 0, 0)})};
    return {product(QStringLiteral("tea"), 1000), set, product(QStringLiteral("room"), 6000)};
}

struct BodyCase {
    const char* name;
    std::function<void(OrderEditFixture&)> edit;
    std::function<void(const json::OJson&)> check;
};

class VoidBodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(VoidBodies, OneRequestCarriesEveryChange) {
    OrderEditFixture f;
    Order o = placedOrder({orderLine("tea-line", "tea", 1, 1000), bundle(), endedStay()});
    o.discountIds = {QStringLiteral("rule")};
    o.ticketNumber = 5;
    f.backEnd->discountScript.push_back({[] { return ok(std::vector<Discount>{discountRule("rule", DiscountType::cart)}); }});
    ASSERT_EQ(f.load(o, catalogue()), std::nullopt);
    GetParam().edit(f);
    EXPECT_EQ(f.ask(VoidOrderEvent{}), std::nullopt);
    ASSERT_EQ(f.backEnd->voidCalls.size(), 1u);
    const json::OJson body = f.backEnd->voidCalls[0].toJson();
    EXPECT_EQ(body["orderId"], "order-1");
    EXPECT_EQ(body["discountIds"], json::OJson::array({"rule"}));
    EXPECT_EQ(body["ticketNumber"], 5);
    GetParam().check(body);
}

INSTANTIATE_TEST_SUITE_P(
    OrderSave, VoidBodies,
    ::testing::Values(
        BodyCase{"no_change", [](OrderEditFixture&) {},
                 [](const json::OJson& b) {
                     EXPECT_EQ(b["tableId"], "table-1");
                     EXPECT_EQ(b["tableName"], "T1");
                     EXPECT_EQ(b["toGo"], false);
                     EXPECT_TRUE(b["deleteOrderItems"].empty());
                     EXPECT_TRUE(b["orderItems"].empty());
                     EXPECT_TRUE(b["approvedById"].is_null());
                     EXPECT_TRUE(b["coupon"].is_null());
                     EXPECT_TRUE(b["customerId"].is_null());
                 }},
        BodyCase{
            "fully_marked_and_duplicated",
            [](OrderEditFixture& f) {
                f.bloc->add(UpdateApprovedEvent{QStringLiteral("manager-1")});
                ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("tea-line"), QStringLiteral("cold"), 1, 1}),
                          std::nullopt);
                ASSERT_EQ(f.ask(OrderDuplicateItemEvent{QStringLiteral("tea-line"), QStringLiteral("shop-1")}), std::nullopt);
            },
            [](const json::OJson& b) {
                ASSERT_EQ(b["deleteOrderItems"].size(), 1u);
                const auto& d = b["deleteOrderItems"][0];
                EXPECT_EQ(d["id"], "tea-line");
                EXPECT_EQ(d["qty"], 1);
                EXPECT_EQ(d["reason"], "cold");
                EXPECT_EQ(d["qtyRefundIngredient"], 1);
                EXPECT_EQ(d["productType"], "simple");
                EXPECT_TRUE(d["linkedProductGroups"].empty());
                ASSERT_EQ(b["orderItems"].size(), 1u);
                EXPECT_NE(b["orderItems"][0]["id"], "tea-line") << "a fully marked line is no longer remaining";
                EXPECT_EQ(b["orderItems"][0]["qty"], 1);
                EXPECT_EQ(b["approvedById"], "manager-1");
            }},
        BodyCase{"bundle_parts_back_to_stock",
                 [](OrderEditFixture& f) {
                     ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{
                                   QStringLiteral("combo"), QStringLiteral("r"), 1, 1, {refunds("parts", {"fries", "sauce"})}}),
                               std::nullopt);
                 },
                 [](const json::OJson& b) {
                     ASSERT_EQ(b["deleteOrderItems"].size(), 1u);
                     const auto& groups = b["deleteOrderItems"][0]["linkedProductGroups"];
                     ASSERT_EQ(groups.size(), 1u) << "a group left without parts is dropped";
                     EXPECT_EQ(groups[0]["id"], "parts");
                     ASSERT_EQ(groups[0]["linkedProducts"].size(), 1u);
                     EXPECT_EQ(groups[0]["linkedProducts"][0]["id"], "fries");
                     EXPECT_EQ(b["deleteOrderItems"][0]["productType"], "bundle");
                 }},
        BodyCase{"added_line_like_a_loaded_one",
                 [](OrderEditFixture& f) {
                     f.sell(product(QStringLiteral("tea"), 1000), 2);
                     f.sell(product(QStringLiteral("set"), 5000));
                 },
                 [](const json::OJson& b) {
                     ASSERT_EQ(b["orderItems"].size(), 2u);
                     EXPECT_EQ(b["orderItems"][0]["id"], "tea-line");
                     EXPECT_EQ(b["orderItems"][0]["qty"], 2) << "only the units added";
                     EXPECT_NE(b["orderItems"][1]["id"], "combo") << "a combo with other parts is another line";
                 }},
        BodyCase{"changed_stay",
                 [](OrderEditFixture& f) {
                     f.bloc->add(
                         UpdateBillableMetadataEvent{QStringLiteral("stay"), std::nullopt, DateTime::utcOf(2024, 3, 1, 4, 30)});
                     f.settle();
                 },
                 [](const json::OJson& b) {
                     ASSERT_EQ(b["orderItems"].size(), 1u);
                     EXPECT_EQ(b["orderItems"][0]["id"], "stay");
                     EXPECT_EQ(b["orderItems"][0]["qty"], 0) << "only the times change";
                     EXPECT_EQ(b["orderItems"][0]["metaData"]["endTime"], "2024-03-01T04:30:00.000Z");
                 }},
        BodyCase{"header_and_customer",
                 [](OrderEditFixture& f) {
                     Customer c;
                     c.id = QStringLiteral("cus-9");
                     c.firstName = QStringLiteral("Minh");
                     c.lastName = QStringLiteral("Tran");
                     c.phoneNumber = QStringLiteral("0912");
                     f.bloc->add(UpdateOrderMetadataEvent{{true, std::nullopt, std::nullopt, 5, c}});
                     f.settle();
                 },
                 [](const json::OJson& b) {
                     EXPECT_EQ(b["customerId"], "cus-9");
                     EXPECT_EQ(b["customerName"], "Minh Tran");
                     EXPECT_EQ(b["customerPhone"], "0912");
                     EXPECT_TRUE(b["customerEmail"].is_null());
                     EXPECT_EQ(b["toGo"], true);
                     EXPECT_TRUE(b["tableId"].is_null()) << "the header is replaced whole";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

Order completedWithCardPayment() {
    Order o = placedOrder({orderLine("l1", "tea", 1, 1000)});
    o.status = OrderStatusEnum::completed;
    OrderTransaction t;
    t.status = OrderTransactionStatus::succeeded;
    t.transactionType = TransactionTypeEnum::payment;
    t.paymentMethod = PaymentMethodTypeEnum::credit;
    t.paymentType = QStringLiteral("finix");
    t.amount = 1;
    o.orderTransactions = {t};
    return o;
}

struct BrandScope {
    explicit BrandScope(const char* brand) { Project::overrideForTests(QString::fromLatin1(brand)); }
    ~BrandScope() { Project::resetOverride(); }
};

TEST(OrderSave, ACompletedOrderIsRecalledNotVoidedAndOnlyWhenItMayBe) {
    BrandScope brand("vantorel");
    OrderEditFixture f;
    ASSERT_EQ(f.load(completedWithCardPayment(), catalogue()), std::nullopt);
    EXPECT_EQ(f.ask(VoidOrderEvent{}), QStringLiteral("order_invalid"));
    EXPECT_TRUE(f.backEnd->voidCalls.empty());
    EXPECT_EQ(f.ask(OrderRecallEvent{}), std::nullopt);
    ASSERT_EQ(f.backEnd->recallCalls.size(), 1u);
    EXPECT_TRUE(f.cart->activeCart().isEdit) << "a recall keeps the edit cart";

    // An open order cannot be recalled.
    f.bloc->add(ResetOrderEvent{});
    f.settle();
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)})), std::nullopt);
    EXPECT_EQ(f.ask(OrderRecallEvent{}), QStringLiteral("order_invalid"));
    EXPECT_EQ(f.backEnd->recallCalls.size(), 1u);
}

TEST(OrderSave, NothingLoadedNothingSent) {
    OrderEditFixture f;
    EXPECT_EQ(f.ask(VoidOrderEvent{}), QStringLiteral("order_invalid"));
    EXPECT_EQ(f.ask(OrderRecallEvent{}), QStringLiteral("order_invalid"));
    EXPECT_TRUE(f.backEnd->voidCalls.empty());
}

struct ReplyCase {
    const char* name;
    std::function<BaseResponse<bool>()> reply;
    std::function<QString()> expected;
};

class SaveReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(SaveReplies, WhatTheCallbackHearsAndThatTheEditStays) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 2, 1000)}), catalogue()), std::nullopt);
    ASSERT_EQ(f.ask(OrderRemoveOrderItemEvent{QStringLiteral("l1"), QStringLiteral("r"), 1, 0}), std::nullopt);
    const OrderState before = f.state();
    f.backEnd->voidScript.push_back({GetParam().reply});
    EXPECT_EQ(f.ask(VoidOrderEvent{}), GetParam().expected());
    EXPECT_EQ(f.state(), before) << "the cashier can correct and send again";
    EXPECT_TRUE(f.cart->activeCart().isEdit);
}

INSTANTIATE_TEST_SUITE_P(
    OrderSave, SaveReplies,
    ::testing::Values(
        ReplyCase{"not_saved", [] { return ok(false); }, [] { return QStringLiteral("error"); }},
        ReplyCase{"no_answer", [] { return BaseResponse<bool>{}; }, [] { return QStringLiteral("error"); }},
        ReplyCase{"refused_with_a_code", []() -> BaseResponse<bool> { refuse("order_closed"); },
                  [] { return QStringLiteral("order_closed"); }},
        ReplyCase{"shift_renewal", []() -> BaseResponse<bool> { refuse("not_in_shift"); },
                  [] { return QStringLiteral("not_in_shift"); }},
        ReplyCase{"products_out_of_stock",
                  []() -> BaseResponse<bool> {
                      refuseWithBody(json::Json::parse(
                          R"({"error":"out_of_stock","response":{"key":"out_of_stock","items":[{"productName":"Milk tea"}]}})"));
                  },
                  [] {
                      const auto msg = ProductErrorExt::checkError(
                          json::Json::parse(R"({"key":"out_of_stock","items":[{"productName":"Milk tea"}]})"));
                      return msg.first.value_or(QString());
                  }},
        ReplyCase{"timed_out", []() -> BaseResponse<bool> { timeOut(); }, [] { return QStringLiteral("order_state_unknown"); }},
        ReplyCase{"plain_failure", []() -> BaseResponse<bool> { throw std::runtime_error("disk full"); },
                  [] { return QStringLiteral("disk full"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A manual discount made during the edit, chosen for the order.
void giveManualDiscount(OrderEditFixture& f) {
    Discount manual = discountRule("manual-new", DiscountType::kiosk);
    f.discountBackEnd->createScript.push_back({[manual] { return ok(manual); }});
    f.discounts->add(CreateDiscountEvent{CreateDiscountRequest{}, f.bloc->editCartId()});
    f.settle();
    f.bloc->add(UpdateSelectDiscountEvent{manual});
    f.settle();
}

TEST(OrderSave, ASecondTapWhileSavingIsDroppedAndTheSavedManualDiscountStays) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), catalogue()), std::nullopt);
    giveManualDiscount(f);
    auto gate = std::make_shared<bool>(false);
    f.backEnd->voidScript.push_back({[] { return ok(true); }, gate});
    std::vector<std::optional<QString>> answers;
    f.bloc->add(VoidOrderEvent{[&](std::optional<QString> e) { answers.push_back(e); }});
    f.bloc->add(VoidOrderEvent{[&](std::optional<QString> e) { answers.push_back(e); }});
    *gate = true;
    f.settle();
    EXPECT_EQ(f.backEnd->voidCalls.size(), 1u);
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(f.backEnd->voidCalls[0].discountIds, (std::vector<QString>{"manual-new"}));
    EXPECT_FALSE(f.cart->activeCart().isEdit) << "a saved edit's carts are gone";

    // The screen resets after the save; the rule the saved order carries stays on the back end.
    f.bloc->add(ResetOrderEvent{});
    f.settle();
    EXPECT_TRUE(f.discountBackEnd->deleteCalls.empty());
}

TEST(OrderSave, AnEditLeftUnsavedTakesItsNewManualDiscountAlong) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), catalogue()), std::nullopt);
    giveManualDiscount(f);
    f.bloc->add(ResetOrderEvent{});
    f.settle();
    EXPECT_EQ(f.discountBackEnd->deleteCalls, (std::vector<QString>{"manual-new"}));
}

TEST(OrderSave, AFreeTicketNumberIsWrittenOnlyOnceConfirmed) {
    OrderEditFixture f;
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)})), std::nullopt);
    f.backEnd->ticketScript.push_back({[] { return ok(false); }});
    EXPECT_EQ(f.ask(OrderCheckUniqueTicketEvent{42}), QStringLiteral("error"));
    EXPECT_EQ(f.state().metadata.ticketNumber, std::nullopt);
    f.backEnd->ticketScript.push_back({[]() -> BaseResponse<bool> { refuse("ticket_number_is_duplicated"); }});
    EXPECT_EQ(f.ask(OrderCheckUniqueTicketEvent{42}), QStringLiteral("ticket_number_is_duplicated"));
    EXPECT_EQ(f.ask(OrderCheckUniqueTicketEvent{43}), std::nullopt);
    EXPECT_EQ(f.state().metadata.ticketNumber, 43);
    EXPECT_EQ(f.state().metadata.tableId, QStringLiteral("table-1")) << "the rest of the header stays";
    ASSERT_EQ(f.backEnd->ticketCalls.size(), 3u);
    EXPECT_EQ(f.backEnd->ticketCalls[2].orderId, QStringLiteral("order-1"));
    EXPECT_EQ(f.backEnd->ticketCalls[2].shopId, QStringLiteral("shop-1"));
}

TEST(OrderSave, TheCodesHaveMessages) {
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("qty_remove_invalid")), S().quantityRemoveInvalid());
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("time_invalid")), S().timeInvalid());
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("order_state_unknown")), S().orderStateUnknown());
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("error")), S().networkFailed());
    EXPECT_EQ(orderEditErrorMessage(QStringLiteral("something_else")), QStringLiteral("something_else"));
}

}  // namespace

namespace {

TEST(OrderSave, SeatsAreSentOnlyForADineInEditWhereTheShopNumbersThem) {
    OrderEditFixture f(false, 0, true);
    ASSERT_EQ(f.load(placedOrder({orderLine("l1", "tea", 1, 1000)}), catalogue()), std::nullopt);
    f.sell(product(QStringLiteral("cake"), 500));
    ASSERT_TRUE(f.bloc->hasSeat());
    EXPECT_EQ(f.bloc->voidRequest().orderItems.at(0).seat, QStringLiteral("1"));
    EditOrderMetadata toGo = f.state().metadata;
    toGo.toGo = true;
    f.bloc->add(UpdateOrderMetadataEvent{toGo});
    f.settle();
    EXPECT_FALSE(f.bloc->hasSeat());
    EXPECT_EQ(f.bloc->voidRequest().orderItems.at(0).seat, std::nullopt);
}

}  // namespace
