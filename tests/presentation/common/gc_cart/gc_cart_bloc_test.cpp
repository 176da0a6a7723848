// The gift-card cart: merging lines, the customer, and placing the sale once.
#include "../cart/fake_cart_interactor.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

GiftCard card(const char* id, double price, qint64 qty = 1) {
    GiftCard g;
    g.id = QString::fromLatin1(id);
    g.name = QStringLiteral("Card ") + g.id.value();
    g.price = price;
    g.balance = price;
    g.quantity = qty;
    return g;
}

struct GCFixture {
    std::shared_ptr<FakeGCCartInteractor> backEnd = std::make_shared<FakeGCCartInteractor>();
    std::shared_ptr<GCCartBloc> bloc;
    GCFixture() {
        Shop s;
        s.shopId = QStringLiteral("shop-1");
        backEnd->shop = s;
        bloc = std::make_shared<GCCartBloc>(backEnd);
    }
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
};

TEST(GCCart, SameCardMergesAndADifferentOneAddsALine) {
    GCFixture f;
    f.bloc->add(AddItemGCEvent{card("g1", 5000, 2)});
    f.bloc->add(AddItemGCEvent{card("g1", 5000, 1)});
    ASSERT_EQ(f.bloc->state().items.size(), 1u);
    EXPECT_EQ(f.bloc->state().items[0].quantity, 3);
    GiftCard other = card("g1", 5000);
    other.description = QStringLiteral("birthday");
    f.bloc->add(AddItemGCEvent{other});
    EXPECT_EQ(f.bloc->state().items.size(), 2u);
}

TEST(GCCart, EditingALineIntoAnotherMergesThem) {
    GCFixture f;
    f.bloc->add(AddItemGCEvent{card("g1", 5000, 1)});
    f.bloc->add(AddItemGCEvent{card("g2", 2000, 1)});
    GiftCard edited = card("g1", 5000, 2).copyWith({.uuid = f.bloc->state().items[1].uuid});
    f.bloc->add(AddItemGCEvent{edited, true});
    ASSERT_EQ(f.bloc->state().items.size(), 1u);
    EXPECT_EQ(f.bloc->state().items[0].quantity, 3);
}

TEST(GCCart, PlacesTheSaleWithItsTotals) {
    GCFixture f;
    f.bloc->add(PlaceOrderGCEvent{});
    f.settle();
    EXPECT_TRUE(f.backEnd->placeCalls.empty());  // nothing to sell

    f.bloc->add(AddItemGCEvent{card("g1", 5000, 2)});
    f.bloc->add(AddItemGCEvent{card("g2", 5000, 1)});
    auto gate = std::make_shared<bool>(false);
    f.backEnd->placeScript.push_back({[] { return ok(placed("gc-7")); }, gate});
    f.bloc->add(PlaceOrderGCEvent{});
    f.bloc->add(PlaceOrderGCEvent{});  // a second tap
    *gate = true;
    f.settle();
    ASSERT_EQ(f.backEnd->placeCalls.size(), 1u);
    const auto& r = f.backEnd->placeCalls[0];
    EXPECT_DOUBLE_EQ(r.subTotal, 15000);
    EXPECT_DOUBLE_EQ(r.grandTotal, 15000);
    EXPECT_EQ(r.itemCount, 2);
    EXPECT_EQ(r.itemQuantity, 3);
    EXPECT_DOUBLE_EQ(r.taxAmount, 0);
    EXPECT_EQ(r.pax, 1);
    EXPECT_EQ(r.orderItemType, OrderItemTypeEnum::gift_card);
    EXPECT_EQ(r.shopId, QStringLiteral("shop-1"));
    ASSERT_EQ(r.orderItems.size(), 2u);
    EXPECT_EQ(r.orderItems[0].productId, QStringLiteral("g1"));
    EXPECT_EQ(r.orderItems[0].qty, 2);
    // A gift card has no linked products or options: the line sends null, not empty lists.
    const json::Json line = json::Json::parse(r.orderItems[0].toJson().dump());
    EXPECT_TRUE(line.at("linkedProductGroups").is_null());
    EXPECT_TRUE(line.at("optionTypes").is_null());
    EXPECT_FALSE(r.toGo);
    EXPECT_FALSE(r.extraFee);
    EXPECT_EQ(f.bloc->state().status, GCCartStatus::success);
    EXPECT_DOUBLE_EQ(f.bloc->state().order->placedTotal, 15000);
}

TEST(GCCart, FailuresKeepTheLines) {
    struct Case {
        const char* name;
        std::function<BaseResponse<PlaceOrderRes>()> answer;
        QString error;
    };
    const std::vector<Case> cases{
        // Placed, says the reply, without an id: unknown, and the history cannot be read here.
        {"no_order_id", [] { return ok(PlaceOrderRes{}); }, "order_state_unknown"},
        {"refused", []() -> BaseResponse<PlaceOrderRes> { refuse("error"); }, ""},
        {"timed_out", []() -> BaseResponse<PlaceOrderRes> { timeOut(); }, "order_state_unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GCFixture f;
        f.bloc->add(AddItemGCEvent{card("g1", 5000)});
        f.backEnd->placeScript.push_back({c.answer});
        f.bloc->add(PlaceOrderGCEvent{});
        f.settle();
        EXPECT_EQ(f.bloc->state().status, GCCartStatus::failure);
        EXPECT_EQ(f.bloc->state().error, c.error);
        EXPECT_EQ(f.bloc->state().items.size(), 1u);
        EXPECT_EQ(f.backEnd->placeCalls.size(), 1u);
    }
}

// A sale whose reply is lost is looked up on the back office before anything is shown, and a
// second tap looks up again rather than placing the gift cards a second time.
TEST(GCCart, ASaleWhoseOutcomeIsUnknownIsLookedUpAndNeverPlacedBlindly) {
    struct Case {
        const char* name;
        // What each lookup answers: an order id, none, or a failure (nothing here).
        std::vector<std::optional<std::optional<QString>>> lookups;
        const char* firstError;  // after the first tap; empty: placed
        int placeCallsAfterSecondTap;
    };
    const std::optional<QString> none;
    const std::vector<Case> cases{
        {"found placed", {std::optional<QString>(QStringLiteral("gc-found"))}, "", 1},
        {"shown not placed", {none}, "order_not_placed", 2},
        {"lookup fails, then finds it",
         {std::nullopt, std::optional<QString>(QStringLiteral("gc-found"))},
         "order_state_unknown",
         1},
        {"lookup fails, then shows none", {std::nullopt, none}, "order_state_unknown", 2},
        {"lookup fails twice", {std::nullopt, std::nullopt}, "order_state_unknown", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GCFixture f;
        f.bloc->add(AddItemGCEvent{card("g1", 5000, 2)});
        f.backEnd->placeScript.push_back({[]() -> BaseResponse<PlaceOrderRes> { timeOut(); }});
        auto answers = std::make_shared<std::vector<std::optional<std::optional<QString>>>>(c.lookups);
        f.backEnd->placedAfterLoss = [answers]() -> std::optional<QString> {
            if (answers->empty()) throw std::runtime_error("no scripted lookup left");
            const auto next = answers->front();
            answers->erase(answers->begin());
            if (!next) throw std::runtime_error("the order history could not be read");
            return *next;
        };
        f.bloc->add(PlaceOrderGCEvent{});
        f.settle();
        ASSERT_EQ(f.backEnd->lookupCalls.size(), 1u) << "looked up before anything is shown";
        EXPECT_EQ(f.backEnd->lookupCalls.at(0).orderItems.at(0).qty, 2);
        if (QString::fromLatin1(c.firstError).isEmpty()) {
            EXPECT_EQ(f.bloc->state().status, GCCartStatus::success);
            EXPECT_TRUE(f.bloc->state().placedAfterCheck);
            EXPECT_EQ(f.bloc->state().order->orderId, QStringLiteral("gc-found"));
            EXPECT_DOUBLE_EQ(f.bloc->state().order->placedTotal, 10000);
            continue;
        }
        EXPECT_EQ(f.bloc->state().status, GCCartStatus::failure);
        EXPECT_EQ(f.bloc->state().error, QString::fromLatin1(c.firstError));
        EXPECT_EQ(f.bloc->state().items.size(), 1u) << "the lines stay";

        // The cashier taps again.
        f.bloc->add(PlaceOrderGCEvent{});
        f.settle();
        EXPECT_EQ(int(f.backEnd->placeCalls.size()), c.placeCallsAfterSecondTap);
        const bool unresolved = f.bloc->state().error == QStringLiteral("order_state_unknown");
        EXPECT_EQ(f.bloc->state().status, unresolved ? GCCartStatus::failure : GCCartStatus::success);
        if (c.placeCallsAfterSecondTap == 1 && !unresolved) {
            EXPECT_TRUE(f.bloc->state().placedAfterCheck);
            EXPECT_EQ(f.bloc->state().order->orderId, QStringLiteral("gc-found"));
        }
    }
}

TEST(GCCart, ChoosingTheCurrentCustomerAgainRemovesItAndClearEmptiesAll) {
    GCFixture f;
    Customer c;
    c.id = QStringLiteral("c1");
    f.bloc->add(UpdateCustomerGCEvent{c});
    f.bloc->add(AddItemGCEvent{card("g1", 5000)});
    EXPECT_EQ(f.bloc->customer(), c);
    f.bloc->add(UpdateCustomerGCEvent{c});
    EXPECT_FALSE(f.bloc->customer());
    f.bloc->add(ClearGCCartEvent{});
    EXPECT_EQ(f.bloc->state(), GCCartState{});
}

}  // namespace
