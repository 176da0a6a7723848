// The split-order holder: remaining units laid out (refunded and voided ones never), the
// selection limits of the first split order, moves, adding and deleting split orders, folding
// units into lines, delivered quantities shared out, the request body and its answers.
#include "presentation/features/table_order/split_order_cubit.h"
#include "data/repositories/order/order_action_request.h"
#include "presentation/common/table/fake_table_interactors.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

OrderItem line(const char* id, std::optional<const char*> name, qint64 qty, qint64 refunded = 0, qint64 delivered = 0,
               bool voided = false) {
    OrderItem i;
    i.id = QString::fromLatin1(id);
    if (name) i.productName = QString::fromUtf8(*name);
    i.qty = qty;
    i.qtyRefunded = refunded;
    i.deliveryQty = delivered;
    if (voided) i.deletedAt = DateTime::local(2024, 3, 1, 12, 0);
    return i;
}

Order orderOf(std::vector<OrderItem> items, const char* id = "ord-1") {
    Order o;
    o.id = QString::fromLatin1(id);
    o.orderItems = std::move(items);
    return o;
}

struct SplitOrderCubitFixture {
    std::shared_ptr<FakeTableOrderInteractor> api = std::make_shared<FakeTableOrderInteractor>();
    std::shared_ptr<SplitOrderCubit> cubit = std::make_shared<SplitOrderCubit>(api);

    const SplitOrder& split(size_t i) const { return cubit->state().splitOrders.at(i); }
    QString unit(size_t splitIndex, size_t unitIndex) const { return *split(splitIndex).orderItems.at(unitIndex).splitId; }
    // Selects the units of one split order by position and moves them to another.
    void move(size_t from, std::vector<size_t> units, size_t to) {
        std::vector<QString> ids;
        for (size_t u : units) ids.push_back(unit(from, u));
        for (const auto& id : ids) cubit->onSelectOrderItem(id, split(from).id);
        cubit->onMovedOrderItems(split(to).id);
    }
    // Sends the split; what the callback got ("<ok>" for nothing), checking it answered once.
    QString send() {
        int answered = 0;
        QString got;
        await(cubit->splitOrder([&](std::optional<QString> e) {
            ++answered;
            got = e.value_or("<ok>");
        }));
        EXPECT_EQ(answered, 1);
        return got;
    }
    std::vector<QString> lineIds(size_t i) const {
        std::vector<QString> out;
        for (const auto& u : split(i).orderItems) out.push_back(u.id.value_or("<none>"));
        return out;
    }
};

TEST(SplitOrderCubitTest, LaysOutTheRemainingUnitsSortedByName) {
    SplitOrderCubitFixture f;
    f.cubit->initSplitOrder(orderOf({line("l1", "Tea", 3, 1), line("l2", "Cake", 2, 2), line("l3", "Soup", 2, 0, 0, true),
                                     line("l4", std::nullopt, 1), line("l5", "Bread", 0)}));
    const auto& s = f.cubit->state();
    ASSERT_EQ(s.splitOrders.size(), 2u);
    EXPECT_TRUE(s.splitOrders[1].orderItems.empty());
    EXPECT_NE(s.splitOrders[0].id, s.splitOrders[1].id);
    // Tea: 3 ordered, 1 refunded: two units; the refunded cake and the voided soup give none.
    EXPECT_EQ(f.lineIds(0), (std::vector<QString>{"l4", "l1", "l1"}));
    std::set<QString> splitIds;
    for (const auto& u : s.splitOrders[0].orderItems) {
        EXPECT_EQ(u.qty, 1);
        EXPECT_EQ(u.qtyRefunded, 0);
        splitIds.insert(*u.splitId);
    }
    EXPECT_EQ(splitIds.size(), 3u);
    ASSERT_TRUE(s.order);
    EXPECT_EQ(s.order->orderItems.size(), 2u);  // only tea and the nameless line remain
    EXPECT_FALSE(s.selectedOrderItems);
    EXPECT_FALSE(f.cubit->isUpdate());
}

TEST(SplitOrderCubitTest, TheFirstSplitOrderAlwaysKeepsOneUnitBack) {
    SplitOrderCubitFixture f;
    f.cubit->initSplitOrder(orderOf({line("l1", "Tea", 4)}));
    const QString first = f.split(0).id, second = f.split(1).id;
    const QString u0 = f.unit(0, 0), u1 = f.unit(0, 1), u2 = f.unit(0, 2), u3 = f.unit(0, 3);
    struct Step {
        QString unit;
        QString inSplit;
        size_t selected;
        std::vector<bool> tappable;  // validateItemSelection for u0..u3 afterwards
    };
    const Step steps[] = {
        {u0, first, 1, {true, true, true, true}},  {u1, first, 2, {true, true, true, true}},
        {u2, first, 3, {true, true, true, false}},  // three of four: the fourth is held back
        {u3, first, 3, {true, true, true, false}},  // refused
        {u2, first, 2, {true, true, true, true}},   // a selected one unselects
    };
    for (const auto& s : steps) {
        f.cubit->onSelectOrderItem(s.unit, s.inSplit);
        EXPECT_EQ(f.cubit->selectedOrderItem().size(), s.selected);
        std::vector<bool> tappable;
        for (const auto& u : {u0, u1, u2, u3}) tappable.push_back(f.cubit->validateItemSelection(u));
        EXPECT_EQ(tappable, s.tappable);
    }
    f.cubit->onMovedOrderItems(second);
    EXPECT_EQ(f.split(0).orderItems.size(), 2u);
    EXPECT_EQ(f.split(1).orderItems.size(), 2u);
    EXPECT_FALSE(f.cubit->state().selectedOrderItems);
    EXPECT_TRUE(f.cubit->isUpdate());

    // A tap in the second split order starts a new selection there.
    f.cubit->onSelectOrderItem(f.unit(0, 0), first);
    f.cubit->onSelectOrderItem(f.unit(1, 0), second);
    ASSERT_TRUE(f.cubit->state().selectedOrderItems);
    EXPECT_EQ(f.cubit->state().selectedOrderItems->splitOrderId, second);
    EXPECT_EQ(f.cubit->state().selectedOrderItems->splitIds.size(), 1u);
    // Unselecting the last unit leaves an empty selection in that split order.
    f.cubit->onSelectOrderItem(f.unit(1, 0), second);
    ASSERT_TRUE(f.cubit->state().selectedOrderItems);
    EXPECT_TRUE(f.cubit->state().selectedOrderItems->splitIds.empty());
}

TEST(SplitOrderCubitTest, ASingleUnitCanNeverLeave) {
    SplitOrderCubitFixture f;
    f.cubit->initSplitOrder(orderOf({line("l1", "Tea", 2, 1)}));  // one unit left
    ASSERT_EQ(f.split(0).orderItems.size(), 1u);
    EXPECT_FALSE(f.cubit->validateItemSelection(f.unit(0, 0)));
    EXPECT_FALSE(f.cubit->isUpdate());
}

TEST(SplitOrderCubitTest, MovesAddsAndDeletes) {
    SplitOrderCubitFixture f;
    f.cubit->initSplitOrder(orderOf({line("l1", "Tea", 3)}));
    // Moving to the split order the units are in, or to one that is not there, changes nothing.
    f.cubit->onSelectOrderItem(f.unit(0, 0), f.split(0).id);
    const auto before = f.cubit->state();
    f.cubit->onMovedOrderItems(f.split(0).id);
    f.cubit->onMovedOrderItems(QStringLiteral("nowhere"));
    EXPECT_EQ(f.cubit->state(), before);

    f.cubit->deleteSplitOrder(f.split(1).id);  // two only: kept
    EXPECT_EQ(f.cubit->state().splitOrders.size(), 2u);
    f.cubit->addSplitOrder();
    EXPECT_EQ(f.cubit->state().splitOrders.size(), 3u);
    EXPECT_TRUE(f.cubit->state().selectedOrderItems);  // adding keeps the selection
    f.cubit->onMovedOrderItems(f.split(2).id);
    f.cubit->deleteSplitOrder(f.split(2).id);  // holds a unit: kept
    f.cubit->deleteSplitOrder(QStringLiteral("nowhere"));
    EXPECT_EQ(f.cubit->state().splitOrders.size(), 3u);
    f.cubit->deleteSplitOrder(f.split(1).id);  // empty, and three: removed
    ASSERT_EQ(f.cubit->state().splitOrders.size(), 2u);
    EXPECT_EQ(f.split(1).orderItems.size(), 1u);

    // Everything back into the first: nothing to split any more.
    f.move(1, {0}, 0);
    EXPECT_FALSE(f.cubit->isUpdate());
    const QString got = f.send();
    EXPECT_EQ(got, "error");
    EXPECT_TRUE(f.api->splits.empty());
}

TEST(SplitOrderCubitTest, FoldsUnitsIntoLinesAndSharesTheDeliveredQuantityOut) {
    SplitOrderCubitFixture f;
    // Tea: 3 ordered, 2 served; Cake: 2, none served; Soup: 2 ordered, 1 refunded, 1 served.
    f.cubit->initSplitOrder(orderOf({line("tea", "Tea", 3, 0, 2), line("cake", "Cake", 2), line("soup", "Soup", 2, 1, 1)}));
    // Units sorted: cake, cake, soup, tea, tea, tea.
    ASSERT_EQ(f.lineIds(0), (std::vector<QString>{"cake", "cake", "soup", "tea", "tea", "tea"}));
    f.move(0, {0, 4, 5}, 1);  // one cake and two teas leave
    const auto counts = SplitOrderCubit::checkItemSplit("tea", f.cubit->mapSplitOrder());
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], std::make_pair(f.split(0).id, qint64(1)));
    EXPECT_EQ(counts[1], std::make_pair(f.split(1).id, qint64(2)));

    const auto mapped = f.cubit->mapSplitOrder();
    struct Want {
        size_t split;
        const char* id;
        qint64 qty, delivered;
    };
    const Want wants[] = {{0, "cake", 1, 0}, {0, "soup", 1, 1}, {0, "tea", 1, 1}, {1, "cake", 1, 0}, {1, "tea", 2, 1}};
    for (const auto& w : wants) {
        const auto& lines = mapped.at(w.split).orderItems;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const OrderItem& l) { return l.id == QString::fromLatin1(w.id); });
        ASSERT_NE(it, lines.end()) << w.id;
        EXPECT_EQ(it->qty, w.qty) << w.split << " " << w.id;
        EXPECT_EQ(it->deliveryQty, w.delivered) << w.split << " " << w.id;
    }
    EXPECT_EQ(mapped[0].orderItems.size(), 3u);
    EXPECT_EQ(f.cubit->state().splitOrders[0].orderItems.size(), 3u);  // the state still holds units

    f.cubit->addSplitOrder();  // left empty: not sent
    const SplitOrderRequest body = f.cubit->request();
    const auto json = body.toJson();
    EXPECT_EQ(json, json::OJson::parse(R"({"orderId":"ord-1","splitOrders":[{"items":[
        {"orderItemId":"cake","qty":1,"deliveryQty":0},{"orderItemId":"tea","qty":2,"deliveryQty":1}]}]})"));
}

TEST(SplitOrderCubitTest, RefundedUnitsCanNeverBeMovedAndBilledAgain) {
    SplitOrderCubitFixture f;
    f.cubit->initSplitOrder(orderOf({line("tea", "Tea", 3, 1)}));  // two left
    ASSERT_EQ(f.split(0).orderItems.size(), 2u);
    f.move(0, {0}, 1);
    EXPECT_TRUE(f.cubit->isUpdate());
    const auto body = f.cubit->request();
    ASSERT_EQ(body.splitOrders.size(), 1u);
    EXPECT_EQ(body.splitOrders[0].items, (std::vector<SplitOrderItemRequest>{{"tea", 1, 0}}));
    // The one left in the first cannot be tapped any more.
    EXPECT_FALSE(f.cubit->validateItemSelection(f.unit(0, 0)));
}

TEST(SplitOrderCubitTest, MergingUnitsKeepsFirstOccurrenceOrder) {
    std::vector<OrderItem> units;
    for (const char* id : {"b", "a", "b", "b", "a"}) {
        OrderItem u = line(id, id, 1);
        u.splitId = QString::fromLatin1(id) + QString::number(units.size());
        units.push_back(u);
    }
    const auto lines = SplitOrderCubit::mergeOrderItem(units);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, "b");
    EXPECT_EQ(lines[0].qty, 3);
    EXPECT_EQ(lines[0].splitId, "b0");
    EXPECT_EQ(lines[1].id, "a");
    EXPECT_EQ(lines[1].qty, 2);
}

struct SendCase {
    const char* name;
    const char* orderId;
    std::function<BaseResponse<bool>()> reply;
    QString reported;
    size_t sent;
};

TEST(SplitOrderCubitTest, SendingAnswersExactlyOnce) {
    const SendCase cases[] = {
        {"done", "ord-1", [] { return boolReply(true); }, "<ok>", 1},
        {"done without data", "ord-1", [] { return boolReply(std::nullopt); }, "<ok>", 1},
        {"answered false", "ord-1", [] { return boolReply(false); }, "error", 1},
        {"not a success", "ord-1", [] { return boolReply(true, false); }, "error", 1},
        {"refused", "ord-1", []() -> BaseResponse<bool> { refuse("order_not_found"); }, "<text>", 1},
        {"no order id", "", [] { return boolReply(true); }, "error", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplitOrderCubitFixture f;
        f.cubit->initSplitOrder(orderOf({line("tea", "Tea", 2)}, c.orderId));
        f.move(0, {0}, 1);
        f.api->orderSplits.then(c.reply);
        const QString got = f.send();
        if (c.reported == "<text>")
            EXPECT_FALSE(got.isEmpty() || got == "<ok>" || got == "error") << got.toStdString();
        else
            EXPECT_EQ(got, c.reported);
        EXPECT_EQ(f.api->splits.size(), c.sent);
    }
}

}  // namespace
