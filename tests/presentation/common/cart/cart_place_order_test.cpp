// Placing the active cart: the request field by field, the refusals, one order per tap and
// what the cashier sees when the back end refuses or the answer never comes; and, for a
// placement whose reply was lost and that the back office cannot tell apart from other sales,
// the cart view's question with the orders found (number, time, lines) and what each answer does.
#include "cart_test_support.h"
#include "common/core/json.h"
#include "common/network/http_client.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/cart/cart_requests.h"
#include "presentation/features/cart/cart_view_model.h"
#include "presentation/features/payment/gift_card/gift_card_sale_view_model.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace pos;
using namespace pos::test;

namespace {

TableInfo table(const char* id) {
    TableInfo t;
    t.id = QString::fromLatin1(id);
    t.name = QStringLiteral("Table ") + t.id.value();
    return t;
}

// A dine-in sale with a sized tea with toppings and an option, a quick cake, a customer, a
// chosen discount and two fees (one also auto-applied).
struct SampleSale : CartFixture {
    SampleSale() : CartFixture(shopOffering(true, true, std::nullopt, true), true) {
        ExtraFee service;
        service.id = QStringLiteral("svc");
        service.isPercent = true;
        service.percent = 10;
        service.isAutoApplyForDineIn = true;
        ExtraFee bag;
        bag.id = QStringLiteral("bag");
        bag.isPercent = false;
        bag.cents = 250;
        backEnd->feeScript.push_back({[=] { return ok(std::vector<ExtraFee>{service, bag}); }});
        bloc->add(GetExtraFeesEvent{});
        settle();
        bloc->add(UpdateExtraFeeEvent{bag});
        bloc->add(UpdateExtraFeeEvent{service});
        bloc->add(UpdateTableEvent{table("t7")});
        bloc->add(EditNumOfPeopleEvent{3});
        bloc->add(UpdateNoteEvent{QStringLiteral("window seat")});
        bloc->add(UpdateSeatEvent{2});
        Customer c;
        c.id = QStringLiteral("cust-1");
        c.firstName = QStringLiteral("Lan");
        c.fullName = QString();
        c.email = QStringLiteral("lan@example.com");
        c.phoneNumber = QStringLiteral("0900000001");
        bloc->add(UpdateCustomerCartEvent{c});

        Product tea = product(QStringLiteral("tea"), 3000);
        tea.name = QStringLiteral("Milk tea");
        tea.productSizes = {size(QStringLiteral("s"), 3000), size(QStringLiteral("l"), 4000, true)};
        tea.productSizes[1].discount = discountAt(QStringLiteral("size-d"), 3800);
        LinkedProduct pearl = linked(QStringLiteral("pearl"), 500, 2);
        pearl.discount = discountAt(QStringLiteral("pearl-d"), 400);
        tea.linkedProductGroups = {group(QStringLiteral("top"), {pearl, linked(QStringLiteral("jelly"), 300, 0)}),
                                   group(QStringLiteral("empty"), {linked(QStringLiteral("none"), 100, 0)})};
        ProductOptionType sugar;
        sugar.optionTypeId = QStringLiteral("sugar");
        sugar.name = QStringLiteral("Sugar");
        ProductOption half;
        half.id = QStringLiteral("half");
        half.name = QStringLiteral("50%");
        half.isSelected = true;
        ProductOption full;
        full.id = QStringLiteral("full");
        sugar.productOptions = std::vector<ProductOption>{half, full};
        tea.productOptionTypes = {sugar};
        Product line = Pricing::priced(tea, false);
        line.quantity = 2;
        bloc->add(AddItemEvent{line, false, {}});
        settle();
        addLine(product(QStringLiteral("cake"), 2000));
        backEnd->applyScript.push_back({[] {
            ApplyDiscountRes r;
            r.discountedAmount = 1000;
            return ok(r);
        }});
        bloc->add(UpdateDiscountEvent{discountRule("cart-10", DiscountType::cart)});
        settle();
    }
};

TEST(CartPlaceOrder, TheRequestOfASampleCartFieldByField) {
    SampleSale f;
    f.bloc->add(PlaceOrderEvent{});
    f.settle();
    ASSERT_EQ(f.backEnd->placeCalls.size(), 1u);
    const json::Json sent = json::Json::parse(f.backEnd->placeCalls[0].toJson().dump());
    // tea: (3800 + 2 × 400) × 2 = 9200; cake 2000; subtotal 11200, less 1000 discount.
    // service 10 % of 10200 = 1020, bag 250.
    const json::Json expected = json::Json::parse(R"({
      "quoteId": null, "customerId": "cust-1", "customerName": "Lan", "customerEmail": "lan@example.com",
      "customerPhone": "0900000001", "isGuest": false, "note": "window seat",
      "subTotal": 11200.0, "grandTotal": 11470.0, "itemCount": 2, "itemQuantity": 3, "discountAmount": null,
      "taxAmount": 0.0, "tableId": "t7", "tableName": "Table t7", "stateId": null, "cityId": null, "address": null,
      "paymentMethod": "pay_later", "shopId": "shop-1", "toGo": false,
      "orderItems": [
        {"id": null, "productId": "tea", "productName": "Milk tea", "productSizeId": "l", "productSizeName": "Size l",
         "qty": 2, "price": 3000.0, "discountAmount": null, "note": null,
         "linkedProductGroups": [{"id": "top", "name": "Group top", "linkedProducts": [
            {"id": "pearl", "name": "Linked pearl", "productId": "p", "productSizeId": null, "linkedProductId": "lp-pearl",
             "linkedProductSizeId": null, "price": 500.0, "qty": 2, "discountId": "pearl-d", "metaData": null,
             "optionTypes": []}]}],
         "optionTypes": [{"id": "sugar", "name": "Sugar", "options": [{"id": "half", "name": "50%"}]}],
         "discountIds": ["size-d"], "metaData": null, "productType": "simple", "seat": "2"},
        {"id": null, "productId": "cake", "productName": "Product cake", "productSizeId": null, "productSizeName": null,
         "qty": 1, "price": 2000.0, "discountAmount": null, "note": "", "linkedProductGroups": [], "optionTypes": [],
         "discountIds": [], "metaData": null, "productType": "simple", "seat": "2"}],
      "extraFee": 1270.0, "extraFeeIds": ["svc", "bag"], "pax": 3, "discountIds": ["cart-10"], "ticketNumber": null,
      "orderItemType": "product"
    })");
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(sent.contains(it.key()));
        EXPECT_EQ(sent[it.key()], it.value());
    }
    EXPECT_TRUE(sent.contains("coupon"));
    EXPECT_TRUE(sent["coupon"].is_null());
    // What the cart shows is what was sent.
    EXPECT_DOUBLE_EQ(f.bloc->state().order->placedTotal, 11470);
    EXPECT_EQ(f.bloc->state().status, CartStatus::success);
}

TEST(CartPlaceOrder, AToGoCartSendsNoTableAndNoSeat) {
    SampleSale f;
    f.bloc->add(UpdateCartTypeEvent{CartType::toGo});
    const auto r = CartRequests::placeOrder(f.bloc->state(), f.backEnd->shop);
    EXPECT_EQ(r.toGo, true);
    EXPECT_FALSE(r.tableId);
    EXPECT_FALSE(r.orderItems[0].seat);
}

TEST(CartPlaceOrder, RefusedWithoutSendingAnything) {
    struct Case {
        const char* name;
        std::function<void(CartFixture&)> prepare;
    };
    const std::vector<Case> cases{
        {"dine_in_without_table", [](CartFixture& f) { f.addLine(product(QStringLiteral("a"), 100)); }},
        {"empty_cart", [](CartFixture& f) { f.bloc->add(UpdateTableEvent{table("t1")}); }},
        {"placed_already",
         [](CartFixture& f) {
             f.bloc->add(UpdateTableEvent{table("t1")});
             f.addLine(product(QStringLiteral("a"), 100));
             f.bloc->add(PlaceOrderEvent{});
             f.settle();
             f.backEnd->placeCalls.clear();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CartFixture f;
        c.prepare(f);
        f.bloc->add(PlaceOrderEvent{});
        f.settle();
        EXPECT_TRUE(f.backEnd->placeCalls.empty());
    }
}

TEST(CartPlaceOrder, RefusedWhileTheDiscountAnswerIsPending) {
    CartFixture f;
    f.bloc->add(UpdateTableEvent{table("t1")});
    f.addLine(product(QStringLiteral("a"), 10000));
    auto gate = std::make_shared<bool>(false);
    f.backEnd->applyScript.push_back({[] { return ok(ApplyDiscountRes{}); }, gate});
    f.bloc->add(UpdateDiscountEvent{discountRule("c1", DiscountType::cart)});
    std::optional<bool> placedOk;
    f.bloc->add(PlaceOrderEvent{[&](bool ok) { placedOk = ok; }});
    EXPECT_TRUE(f.backEnd->placeCalls.empty());
    EXPECT_EQ(placedOk, false);
    EXPECT_EQ(f.bloc->state().error, QStringLiteral("discount_pending"));
    *gate = true;
    f.settle();
    f.bloc->add(PlaceOrderEvent{});
    f.settle();
    EXPECT_EQ(f.backEnd->placeCalls.size(), 1u);
}

TEST(CartPlaceOrder, ASecondTapWhileOneRunsIsDropped) {
    CartFixture f;
    f.bloc->add(UpdateTableEvent{table("t1")});
    f.addLine(product(QStringLiteral("a"), 100));
    auto gate = std::make_shared<bool>(false);
    f.backEnd->placeScript.push_back({[] { return ok(placed("o-1")); }, gate});
    f.bloc->add(PlaceOrderEvent{});
    f.bloc->add(PlaceOrderEvent{});
    *gate = true;
    f.settle();
    EXPECT_EQ(f.backEnd->placeCalls.size(), 1u);
    EXPECT_EQ(f.bloc->state().order->orderId, QStringLiteral("o-1"));
}

struct FailureCase {
    const char* name;
    std::function<BaseResponse<PlaceOrderRes>()> answer;
    CartStatus status;
    QString error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CartPlaceFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CartPlaceFailure, KeepsTheCartAndSaysWhy) {
    const FailureCase& c = GetParam();
    CartFixture f;
    f.bloc->add(UpdateTableEvent{table("t1")});
    f.addLine(product(QStringLiteral("a"), 100));
    f.backEnd->placeScript.push_back({c.answer});
    std::optional<bool> placedOk;
    f.bloc->add(PlaceOrderEvent{[&](bool ok) { placedOk = ok; }});
    f.settle();
    EXPECT_EQ(f.backEnd->placeCalls.size(), 1u);  // never repeated on its own
    EXPECT_EQ(f.bloc->state().status, c.status);
    EXPECT_EQ(f.bloc->state().error, c.error);
    EXPECT_FALSE(f.bloc->state().order);
    EXPECT_EQ(placedOk, false);
    EXPECT_EQ(f.cart().items.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CartPlaceFailure,
    ::testing::Values(FailureCase{"reply_without_order_id_leaves_the_state_unknown", [] { return ok(PlaceOrderRes{}); },
                                  CartStatus::failure, "order_state_unknown"},
                      FailureCase{"time_out_leaves_the_state_unknown", []() -> BaseResponse<PlaceOrderRes> { timeOut(); },
                                  CartStatus::failure, "order_state_unknown"},
                      FailureCase{"dropped_connection_leaves_the_state_unknown",
                                  []() -> BaseResponse<PlaceOrderRes> {
                                      throw net::HttpClientFailure(net::FailureKind::connectionError, QStringLiteral("reset"));
                                  },
                                  CartStatus::failure, "order_state_unknown"},
                      FailureCase{"duplicated_ticket",
                                  []() -> BaseResponse<PlaceOrderRes> { refuse("ticket_number_is_duplicated"); },
                                  CartStatus::failure, "ticket_number_is_duplicated"},
                      FailureCase{"not_in_shift_ends_loading", []() -> BaseResponse<PlaceOrderRes> { refuse("not_in_shift"); },
                                  CartStatus::initial, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CartPlaceOrder, ProductRefusalNamesTheProducts) {
    CartFixture f;
    f.bloc->add(UpdateTableEvent{table("t1")});
    f.addLine(product(QStringLiteral("a"), 100));
    f.backEnd->placeScript.push_back({[]() -> BaseResponse<PlaceOrderRes> {
        refuseWithBody(json::Json::parse(
            R"({"error":"product_expired","response":{"key":"product_expired","items":[{"productName":"Milk tea"}]}})"));
    }});
    f.bloc->add(PlaceOrderEvent{});
    f.settle();
    EXPECT_EQ(f.bloc->state().status, CartStatus::failure);
    EXPECT_TRUE(f.bloc->state().error.contains(QStringLiteral("Milk tea"))) << f.bloc->state().error.toStdString();
}

TEST(CartErrors, MessagesOfTheCodes) {
    EXPECT_EQ(cartErrorMessage(QStringLiteral("ticket_number_is_duplicated")), S().ticketNumberExist());
    EXPECT_EQ(cartErrorMessage(QStringLiteral("order_state_unknown")), S().orderStateUnknown());
    EXPECT_EQ(cartErrorMessage(QStringLiteral("something_else")), QStringLiteral("something_else"));
}

TEST(CartTicket, AFreeNumberIsKeptATakenOneIsNot) {
    CartFixture f;
    f.backEnd->ticketScript.push_back({[] { return ok(false); }});
    std::optional<QString> result;
    f.bloc->add(CheckUniqueTicketEvent{12, [&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, QStringLiteral("error"));
    EXPECT_FALSE(f.cart().ticketNumber);
    f.bloc->add(CheckUniqueTicketEvent{13, [&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(f.cart().ticketNumber, 13);
    EXPECT_EQ(f.backEnd->ticketCalls.back().shopId, QStringLiteral("shop-1"));
    f.bloc->add(UpdateCartTypeEvent{CartType::toGo});
    EXPECT_FALSE(f.cart().ticketNumber);
}

TEST(CartClear, ClearingAfterPlacingStartsAFreshSaleAndForgetsTheOrder) {
    CartFixture f;
    f.bloc->add(UpdateTableEvent{table("t1")});
    f.addLine(product(QStringLiteral("a"), 100));
    f.bloc->add(PlaceOrderEvent{});
    f.settle();
    ASSERT_TRUE(f.bloc->state().order);
    f.bloc->add(ClearCartEvent{});
    f.settle();
    EXPECT_FALSE(f.bloc->state().order);
    EXPECT_EQ(f.bloc->state().status, CartStatus::initial);
    EXPECT_TRUE(f.cart().items.empty());
    EXPECT_EQ(f.bloc->state().carts.size(), 1u);
}

// Which order of the history a lost placement is taken as: the one look-alike made after it left
// that no other cart placed, whatever else was found beside it; none while two would fit.
TEST(PlacementLookupRule, TheOneOrderThatMayBeThisSaleIsTakenWhateverOtherSalesLookLikeIt) {
    const auto order = [](const char* id, bool after, bool elsewhere) {
        PlacedCandidate c;
        c.orderId = QString::fromLatin1(id);
        c.madeAfterSent = after;
        c.heldElsewhere = elsewhere;
        return c;
    };
    const PlacedCandidate ours = order("o-9", true, false);
    const PlacedCandidate earlier = order("o-7", false, false);
    const PlacedCandidate earlierOfThisTerminal = order("o-8", false, true);
    const PlacedCandidate otherCartMeanwhile = order("o-10", true, true);
    const PlacedCandidate otherTerminalMeanwhile = order("o-11", true, false);
    struct Case {
        const char* name;
        std::vector<PlacedCandidate> found;
        std::optional<QString> taken;
        bool notPlaced;
    } cases[] = {
        {"nothing found", {}, std::nullopt, true},
        {"only this sale", {ours}, QStringLiteral("o-9"), false},
        {"beside earlier sales of the same lines", {ours, earlierOfThisTerminal, earlier}, QStringLiteral("o-9"), false},
        {"beside another cart's sale made meanwhile", {otherCartMeanwhile, ours, earlier}, QStringLiteral("o-9"), false},
        {"beside another terminal's sale made meanwhile", {otherTerminalMeanwhile, ours}, std::nullopt, false},
        {"only earlier sales", {earlierOfThisTerminal, earlier}, std::nullopt, false},
        {"only another cart's sale made meanwhile", {otherCartMeanwhile}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlacementLookup lookup{c.found};
        EXPECT_EQ(lookup.placedId(), c.taken);
        EXPECT_EQ(lookup.notPlaced(), c.notPlaced);
    }
}

enum class UnconfirmedOutcome { taken, placedAnew, leftForLater };

struct UnconfirmedCase {
    const char* name;
    std::vector<PlacedCandidate> found;
    std::vector<bool> answers;  // Confirm (true) or the other button, one per question asked
    UnconfirmedOutcome outcome;
};

// Answers the questions the view asks about a placement the back office did not confirm, one per
// answer of the case, reading each as the cashier does.
void answerUnconfirmedQuestions(const UnconfirmedCase& c, const std::function<void()>& settle) {
    DialogCenter& dialogs = DialogCenter::instance();
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
        ASSERT_TRUE(waitUntil([&] { return dialogs.top() != nullptr; })) << "question " << i;
        DialogEntry* question = dialogs.top();
        EXPECT_EQ(question->title(), S::current().orderNotConfirmed());
        const QString message = question->message();
        EXPECT_TRUE(message.contains(QStringLiteral(": 1 × Cà phê"))) << message.toStdString();
        // The one order that may be the sale is offered as it; the list names every order
        // found, another cart's marked as such, and that one is never offered as this sale.
        const bool asksIfItIsThis = question->confirmText() == S::current().itIsThisSale();
        bool anotherCarts = false;
        for (const PlacedCandidate& found : c.found) {
            const bool listed = message.contains(QStringLiteral("#%1 at ").arg(*found.number));
            EXPECT_EQ(listed, !asksIfItIsThis || !found.heldElsewhere) << found.orderId.toStdString();
            anotherCarts = anotherCarts || found.heldElsewhere;
        }
        EXPECT_EQ(message.contains(QStringLiteral("(another cart's order)")), !asksIfItIsThis && anotherCarts);
        if (c.answers[i])
            question->confirm();
        else
            question->back();
        QCoreApplication::processEvents();  // the view resumes from the event loop after a close
        settle();
    }
    EXPECT_EQ(dialogs.top(), nullptr) << "no further question";
}

// Each case as the selling cart and as the gift-card sale meet it: the same questions, and the
// same outcome on the back office.
TEST(CartUnconfirmedPlacement, TheCashierSeesTheOrdersFoundAndDecides) {
    PlacedCandidate earlier;
    earlier.orderId = QStringLiteral("o-41");
    earlier.number = 41;
    earlier.createdAt = DateTime::utcOf(2024, 3, 1, 4, 58, 30);
    earlier.lines = {QStringLiteral("1 × Cà phê")};
    PlacedCandidate otherCart = earlier;
    otherCart.orderId = QStringLiteral("o-42");
    otherCart.number = 42;
    otherCart.heldElsewhere = true;
    const std::vector<UnconfirmedCase> cases = {
        {"one order, and it is this sale", {earlier}, {true}, UnconfirmedOutcome::taken},
        {"one order of another sale", {earlier}, {false, true}, UnconfirmedOutcome::placedAnew},
        {"another cart's order beside it, not now", {otherCart, earlier}, {false, false}, UnconfirmedOutcome::leftForLater},
        {"only another cart's order", {otherCart}, {true}, UnconfirmedOutcome::placedAnew},
    };
    // What a view's holder did, for the outcome of a case.
    struct Seen {
        std::vector<QString> placedOrders;
        std::size_t placeCalls = 0;
        std::size_t lookupCalls = 0;
        QString error;
        bool failed = false;
    };
    const auto expectOutcome = [](const UnconfirmedCase& c, const Seen& seen, const QString& newOrder) {
        switch (c.outcome) {
        case UnconfirmedOutcome::taken:
            EXPECT_EQ(seen.placedOrders, std::vector<QString>{QStringLiteral("o-41")});
            EXPECT_EQ(seen.placeCalls, 1u) << "nothing sent again";
            break;
        case UnconfirmedOutcome::placedAnew:
            EXPECT_EQ(seen.placedOrders, std::vector<QString>{newOrder});
            EXPECT_EQ(seen.placeCalls, 2u);
            EXPECT_EQ(seen.lookupCalls, 2u) << "looked up once more before sending again";
            break;
        case UnconfirmedOutcome::leftForLater:
            EXPECT_TRUE(seen.placedOrders.empty());
            EXPECT_TRUE(seen.failed);
            EXPECT_EQ(seen.error, QStringLiteral("order_not_confirmed"));
            EXPECT_EQ(seen.placeCalls, 1u);
            break;
        }
    };
    const auto connectionLost = []() -> BaseResponse<PlaceOrderRes> {
        throw net::HttpClientFailure(net::FailureKind::connectionError, QStringLiteral("reset"));
    };
    DialogCenter& dialogs = DialogCenter::instance();
    for (const UnconfirmedCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("the selling cart");
            dialogs.dismissAll();
            // A dine-in sale at its table: once placed, the cart view clears it and stays.
            CartFixture f(shopOffering(true, false, CartType::dineIn));
            f.bloc->add(UpdateTableEvent{table("t1")});
            f.addLine(product(QStringLiteral("p-1"), 1200));
            Seen seen;
            Subscription placedSub = f.bloc->listen([&](const CartState& s) {
                if (s.status == CartStatus::success && s.order) seen.placedOrders.push_back(s.order->orderId.value_or(QString()));
            });
            f.backEnd->placeScript.push_back({connectionLost});
            f.backEnd->lookupAfterLoss = [&c] { return PlacementLookup{c.found}; };
            CartViewModel view(f.bloc, nullptr, nullptr, new CustomerListViewModel(nullptr, false));
            view.placeOrder();
            answerUnconfirmedQuestions(c, [&f] { f.settle(); });
            seen.placeCalls = f.backEnd->placeCalls.size();
            seen.lookupCalls = f.backEnd->lookupCalls.size();
            seen.error = f.bloc->state().error;
            seen.failed = f.bloc->state().status == CartStatus::failure;
            expectOutcome(c, seen, QStringLiteral("order-1"));
        }
        {
            SCOPED_TRACE("the gift-card sale");
            dialogs.dismissAll();
            auto backEnd = std::make_shared<FakeGCCartInteractor>();
            auto bloc = std::make_shared<GCCartBloc>(backEnd);
            const auto settle = [&bloc] { waitUntil([&] { return bloc->runningHandlers() == 0; }); };
            GiftCard card;
            card.id = QStringLiteral("gc-50");
            card.name = QStringLiteral("Thẻ quà tặng 50");
            card.price = 5000;
            card.balance = 5000;
            card.quantity = 1;
            bloc->add(AddItemGCEvent{card, false});
            settle();
            Seen seen;
            Subscription placedSub = bloc->listen([&](const GCCartState& s) {
                if (s.status == GCCartStatus::success && s.order) seen.placedOrders.push_back(s.order->orderId.value_or(QString()));
            });
            backEnd->placeScript.push_back({connectionLost});
            backEnd->lookupAfterLoss = [&c] { return PlacementLookup{c.found}; };
            GiftCardSaleViewModel view(nullptr, bloc, nullptr, nullptr);
            view.placeOrder();
            answerUnconfirmedQuestions(c, settle);
            seen.placeCalls = backEnd->placeCalls.size();
            seen.lookupCalls = backEnd->lookupCalls.size();
            // A placed sale empties the gift-card cart at once; one left for later keeps its state.
            seen.error = bloc->state().error;
            seen.failed = bloc->state().status == GCCartStatus::failure;
            expectOutcome(c, seen, QStringLiteral("gc-order-1"));
        }
    }
    dialogs.dismissAll();
}

}  // namespace
