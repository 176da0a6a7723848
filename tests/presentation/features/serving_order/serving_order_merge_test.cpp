// How a refetched order, a serve and a served-all fold into each tab's list; the mapping of an
// order to the tabs' rows; the counts and the sorts of the state.
#include "presentation/features/serving_order/bloc/serving_order_merge.h"
#include "presentation/features/serving_order/bloc/serving_order_state.h"
#include "presentation/features/serving_order/serving_test_records.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test::serving;
namespace M = pos::ServingOrderMerge;

namespace {

QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items) out << QString::fromUtf8(i);
    return out;
}

// Orders that leave every tab: each is otherwise the same order "a" at table "t1".
struct Leaving {
    const char* why;
    Order order;
};
std::vector<Leaving> leavingOrders() {
    const Order base = order("a", {line("a1", "p1", 2)}, "t1");
    std::vector<Leaving> out;
    for (auto [why, status] : {std::pair{"cancelled", OrderStatusEnum::canceled},
                               std::pair{"refunded", OrderStatusEnum::refunded}, std::pair{"recalled", OrderStatusEnum::recalled},
                               std::pair{"rejected", OrderStatusEnum::reject}, std::pair{"failed", OrderStatusEnum::failed}}) {
        Order o = base;
        o.status = status;
        out.push_back({why, o});
    }
    Order deleted = base;
    deleted.deletedAt = DateTime::utcOf(2024, 3, 1, 11);
    out.push_back({"deleted", deleted});
    out.push_back({"fully delivered", order("a", {line("a1", "p1", 2, 2)}, "t1")});
    out.push_back(
        {"only voided and billable lines", order("a", {voided(line("a1", "p1", 2)), billable(line("a2", "p9", 1))}, "t1")});
    out.push_back({"no lines", order("a", {}, "t1")});
    // What was not served is refunded: nothing is left to bring.
    out.push_back({"only refunded units unserved",
                   order("a", {refunded(line("a1", "p1", 2, 1), 1), refunded(line("a2", "p2", 1), 1)}, "t1")});
    return out;
}

}  // namespace

TEST(ServingOrderMergeTest, AnOrderThatIsNoLongerServedLeavesEveryTab) {
    const std::vector<ServingOrder> orders{sOrder("x", {row("x1", "p1", 1)}), sOrder("a", {row("a1", "p1", 2)})};
    const std::vector<ServingTable> tables{table("t1", {tOrder("a", {row("a1", "p1", 2)})}),
                                           table("t2", {tOrder("x", {row("x1", "p1", 1)}), tOrder("a", {row("a1", "p1", 2)})})};
    const std::vector<ServingItemProduct> products{product("p1", {entry("x", "x1", "p1", 1), entry("a", "a1", "p1", 2)}),
                                                   product("p2", {entry("a", "a2", "p2", 1, 1)})};
    for (const Leaving& c : leavingOrders()) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(M::isStillServing(c.order));
        EXPECT_EQ(ids(M::syncServingOrder(orders, c.order)), L({"x"}));
        // Table t1 had only this order and goes; t2 keeps its other order.
        EXPECT_EQ(ids(M::syncServingTable(tables, c.order)), L({"t2[x]"}));
        // p2 held only a served entry of the order and goes.
        EXPECT_EQ(ids(M::syncServingItem(products, c.order)), L({"p1[x:x1]"}));
    }
}

TEST(ServingOrderMergeTest, AStillServedOrderIsReplacedInPlaceOrAppended) {
    const Order a = order("a", {line("a1", "p1", 3, 1), voided(line("a2", "p1", 1)), line("a3", "p2", 1)}, "t1", 7);
    struct Case {
        const char* what;
        std::vector<ServingOrder> before;
        QStringList after;
    } cases[] = {
        {"replaced where it was",
         {sOrder("x", {row("x1", "p1", 1)}), sOrder("a", {}), sOrder("y", {row("y1", "p1", 1)})},
         L({"x", "a", "y"})},
        {"appended when new", {sOrder("x", {row("x1", "p1", 1)})}, L({"x", "a"})},
        {"into an empty list", {}, L({"a"})},
        // A fully served order that was still shown drops out on the way.
        {"served ones go", {sOrder("z", {row("z1", "p1", 1, 1)}), sOrder("x", {row("x1", "p1", 1)})}, L({"x", "a"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto next = M::syncServingOrder(c.before, a);
        EXPECT_EQ(ids(next), c.after);
        const auto& merged =
            *std::find_if(next.begin(), next.end(), [](const ServingOrder& o) { return o.id == QStringLiteral("a"); });
        // Voided lines are left out; served ones of an order still being served stay.
        ASSERT_EQ(merged.orderItems->size(), 2u);
        EXPECT_EQ(merged.orderItems->at(0).deliveryQty, 1);
        EXPECT_EQ(merged.itemQuantity, 4);
        EXPECT_EQ(merged.incrementId, 7);
        EXPECT_EQ(merged.tableName, QStringLiteral("T-t1"));
    }
}

TEST(ServingOrderMergeTest, ARefundedUnitIsCountedOnNoTab) {
    // Three flans with one refunded, a croissant refunded whole, two teas served before one of
    // them was refunded.
    const Order a = order("a",
                          {refunded(line("a1", "p1", 3), 1), refunded(line("a2", "p2", 1), 1), refunded(line("a3", "p3", 2, 2), 1),
                           line("a4", "p4", 1)},
                          "t1");
    EXPECT_TRUE(M::isStillServing(a));
    const ServingOrder o = M::toServingOrder(a);
    ASSERT_EQ(o.orderItems->size(), 3u) << "the line refunded whole is left out";
    struct Line {
        const char* id;
        qint64 qty, delivered;
    } lines[] = {{"a1", 2, 0}, {"a3", 1, 1}, {"a4", 1, 0}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].id);
        const ServingOrderItem& r = o.orderItems->at(i);
        EXPECT_EQ(r.id, QString::fromLatin1(lines[i].id));
        EXPECT_EQ(r.qty, lines[i].qty);
        EXPECT_EQ(r.deliveryQty, lines[i].delivered);
    }
    EXPECT_EQ(o.itemQuantity, 4);
    // Every tab reads the same: the order's card, a new table's card and the product cards.
    const auto tables = M::syncServingTable({}, a);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].itemQuantity, 4);
    EXPECT_EQ(ids(M::syncServingItem({}, a)), L({"p1[a:a1]", "p3[a:a3]", "p4[a:a4]"}));
    const auto entries = M::toServingOrderByItems(a);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].item->qty, 2);
    EXPECT_EQ(entries[1].item->deliveryQty, 1);
}

TEST(ServingOrderMergeTest, AnOrderMovingTablesLeavesTheOldTableAndJoinsOrStartsTheNewOne) {
    const Order moved = order("a", {line("a1", "p1", 2), line("a2", "p2", 1)}, "t2");
    struct Case {
        const char* what;
        std::vector<ServingTable> before;
        QStringList after;
        std::vector<qint64> quantities;
    } cases[] = {
        {"old table emptied, new one shown",
         {table("t1", {tOrder("a", {row("a1", "p1", 2)})}, 2), table("t2", {tOrder("b", {row("b1", "p1", 4)})}, 4)},
         L({"t2[b,a]"}),
         {7}},
        {"old table keeps its other order, new one not shown yet",
         {table("t1", {tOrder("c", {row("c1", "p1", 1)}), tOrder("a", {row("a1", "p1", 2)})}, 3)},
         L({"t1[c]", "t2[a]"}),
         {1, 3}},
        {"same table: replaced in its place",
         {table("t2", {tOrder("a", {row("a1", "p1", 1)}), tOrder("b", {row("b1", "p1", 1)})}, 2)},
         L({"t2[a,b]"}),
         {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto next = M::syncServingTable(c.before, moved);
        EXPECT_EQ(ids(next), c.after);
        ASSERT_EQ(next.size(), c.quantities.size());
        for (size_t i = 0; i < next.size(); ++i) EXPECT_EQ(next[i].itemQuantity, c.quantities[i]) << i;
    }
    // A new table takes the order's name and time.
    const auto started = M::syncServingTable({}, moved);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].tableName, QStringLiteral("T-t2"));
    EXPECT_EQ(started[0].createdAt, moved.createdAt);
}

TEST(ServingOrderMergeTest, AnOrderWithoutATableLeavesTheTablesAndStartsNone) {
    Order toGo = order("a", {line("a1", "p1", 2)});
    toGo.toGo = true;
    EXPECT_EQ(
        ids(M::syncServingTable({table("t1", {tOrder("a", {row("a1", "p1", 2)}), tOrder("b", {row("b1", "p1", 1)})})}, toGo)),
        L({"t1[b]"}));
    EXPECT_TRUE(M::syncServingTable({}, toGo).empty());
}

TEST(ServingOrderMergeTest, ProductsTakeTheOrdersEntriesAfterTheirOthersAndNewProductsComeLast) {
    // The order now has two lines of p1, one of p3 (new) and none of p2 any more.
    const Order a = order("a", {line("a1", "p1", 1), line("a4", "p3", 2), line("a5", "p1", 1)}, "t1");
    struct Case {
        const char* what;
        std::vector<ServingItemProduct> before;
        QStringList after;
    } cases[] = {
        {"entries of other orders stay first",
         {product("p1", {entry("a", "a1", "p1", 1), entry("x", "x1", "p1", 1)}), product("p2", {entry("a", "a2", "p2", 1)})},
         L({"p1[x:x1 a:a1 a:a5]", "p3[a:a4]"})},
        {"a product left with nothing goes, one with others stays",
         {product("p2", {entry("x", "x2", "p2", 1), entry("a", "a2", "p2", 1)})},
         L({"p2[x:x2]", "p1[a:a1 a:a5]", "p3[a:a4]"})},
        // Two products of the same id: the first takes the entries, the second is left as it was.
        {"a second product of the same id is untouched",
         {product("p1", {entry("x", "x1", "p1", 1)}), product("p1", {entry("y", "y1", "p1", 1), entry("a", "old", "p1", 1)})},
         L({"p1[x:x1 a:a1 a:a5]", "p1[y:y1 a:old]", "p3[a:a4]"})},
        {"an empty list", {}, L({"p1[a:a1 a:a5]", "p3[a:a4]"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ids(M::syncServingItem(c.before, a)), c.after);
    }
    const auto made = M::syncServingItem({}, a);
    EXPECT_EQ(made[1].productName, QStringLiteral("Name of p3"));
    EXPECT_EQ(made[1].orders->at(0).item->productName, QStringLiteral("Name of p3"));
    EXPECT_EQ(made[1].orders->at(0).tableName, QStringLiteral("T-t1"));
}

TEST(ServingOrderMergeTest, TheMappedRowCarriesOptionsAndLinkedProducts) {
    OrderItem i = line("a1", "p1", 2);
    i.productSizeName = QStringLiteral("L");
    i.note = QStringLiteral("no ice");
    OrderOptionType sugar;
    sugar.name = QStringLiteral("Sugar");
    OrderOption less;
    less.name = QStringLiteral("Less");
    OrderOption unnamed;
    sugar.options = {less, unnamed};
    OrderOptionType empty;
    empty.name = QStringLiteral("Ice");
    i.optionTypes = std::vector<OrderOptionType>{sugar, empty};
    OrderLinkProduct fries;
    fries.name = QStringLiteral("Fries");
    fries.productSizeName = QStringLiteral("M");
    fries.qty = 2;
    fries.optionTypes = {sugar, empty};
    OrderLinkedProductGroup g1, g2;
    g1.linkedProducts = {fries};
    OrderLinkProduct cola;
    cola.productName = QStringLiteral("Cola");
    g2.linkedProducts = {cola};
    i.linkedProductGroups = std::vector<OrderLinkedProductGroup>{g1, g2};

    const ServingOrderItem m = M::mapItem(i);
    ASSERT_EQ(m.optionTypes->size(), 2u);  // the line keeps groups without options
    EXPECT_EQ(m.optionTypes->at(0).options, (std::vector<QString>{QStringLiteral("Less"), QString()}));
    ASSERT_EQ(m.linkedProducts->size(), 2u);
    EXPECT_EQ(m.linkedProducts->at(0).name, QStringLiteral("Fries M"));
    EXPECT_EQ(m.linkedProducts->at(0).qty, 2);
    EXPECT_EQ(m.linkedProducts->at(0).optionTypes.size(), 1u);  // linked products drop empty groups
    EXPECT_EQ(m.linkedProducts->at(1).name, QStringLiteral("Cola"));
    EXPECT_EQ(m.productSizeName, QStringLiteral("L"));
    EXPECT_EQ(m.note, QStringLiteral("no ice"));
}

TEST(ServingOrderMergeTest, OneMoreServedNeverCountsAUnitTwiceNorPassesTheQuantity) {
    struct Case {
        std::optional<qint64> now, before, qty;
        qint64 expected;
    } cases[] = {
        {0, 0, 3, 1},
        {std::nullopt, std::nullopt, 3, 1},
        // A live event already brought the unit in: it is not added again.
        {1, 0, 3, 1},
        // Another serve of the same item landed meanwhile: both count.
        {2, 0, 3, 2},
        {2, 1, 3, 2},
        {3, 2, 3, 3},
        {3, 3, 3, 3},                        // never above the quantity
        {0, std::nullopt, std::nullopt, 1},  // without a known quantity
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::oneMoreServed(c.now, c.before, c.qty), c.expected)
            << c.now.value_or(-1) << " " << c.before.value_or(-1) << " " << c.qty.value_or(-1);
}

TEST(ServingOrderMergeTest, ServingAUnitOnEachTab) {
    // By order: the order stays until its last unit is served.
    const std::vector<ServingOrder> orders{sOrder("a", {row("a1", "p1", 3), row("a2", "p2", 1)}),
                                           sOrder("b", {row("b1", "p1", 1)})};
    auto byOrder = M::servedItemByOrder(orders, QStringLiteral("a1"), 0);
    EXPECT_EQ(ids(byOrder), L({"a", "b"}));
    EXPECT_EQ(byOrder[0].orderItems->at(0).deliveryQty, 1);
    EXPECT_EQ(ids(M::servedItemByOrder(orders, QStringLiteral("b1"), 0)), L({"a"}));

    // By table: isDone only when the served item's table has left.
    const std::vector<ServingTable> tables{table("t1", {tOrder("a", {row("a1", "p1", 1)}), tOrder("b", {row("b1", "p1", 2)})}, 3),
                                           table("t2", {tOrder("c", {row("c1", "p1", 1)})}, 1)};
    struct TableCase {
        const char* item;
        QStringList after;
        bool isDone;
    } tableCases[] = {
        {"a1", L({"t1[b]", "t2[c]"}), false},
        {"b1", L({"t1[a,b]", "t2[c]"}), false},
        {"c1", L({"t1[a,b]"}), true},
        {"nowhere", L({"t1[a,b]", "t2[c]"}), false},
    };
    for (const TableCase& c : tableCases) {
        SCOPED_TRACE(c.item);
        const auto r = M::servedItemByTable(tables, QString::fromLatin1(c.item), 0);
        EXPECT_EQ(ids(r.list), c.after);
        EXPECT_EQ(r.isDone, c.isDone);
        EXPECT_EQ(r.list[0].itemQuantity, 3);  // the back end's count is kept
    }

    // By item: entries of an order leave only with its last unit, served ones included.
    const std::vector<ServingItemProduct> products{
        product("p1", {entry("a", "a1", "p1", 1), entry("b", "b1", "p1", 1)}),
        product("p2", {entry("a", "a2", "p2", 2, 1)}),
    };
    struct ItemCase {
        const char* item;
        QStringList after;
        bool found;
    } itemCases[] = {
        {"a1", L({"p1[a:a1 b:b1]", "p2[a:a2]"}), true},  // a2 still open: nothing leaves
        {"b1", L({"p1[a:a1]", "p2[a:a2]"}), true},
        {"nowhere", L({"p1[a:a1 b:b1]", "p2[a:a2]"}), false},
    };
    for (const ItemCase& c : itemCases) {
        SCOPED_TRACE(c.item);
        const auto r = M::servedItemByItem(products, QString::fromLatin1(c.item), 0);
        EXPECT_EQ(ids(r.list), c.after);
        EXPECT_EQ(r.found, c.found);
    }
    // The last open unit of order a: all of a leaves, also its served entry on p1.
    auto once = M::servedItemByItem(products, QStringLiteral("a1"), 0).list;
    EXPECT_EQ(ids(M::servedItemByItem(once, QStringLiteral("a2"), 1).list), L({"p1[b:b1]"}));
}

TEST(ServingOrderMergeTest, ServedAllTakesTheOrderOrTableOut) {
    const std::vector<ServingOrder> orders{sOrder("a", {row("a1", "p1", 3), row("a2", "p2", std::nullopt)}),
                                           sOrder("b", {row("b1", "p1", 1)})};
    EXPECT_EQ(ids(M::servedAllOrder(orders, QStringLiteral("a"))), L({"b"}));
    EXPECT_EQ(ids(M::servedAllOrder(orders, QStringLiteral("zz"))), L({"a", "b"}));
    const std::vector<ServingTable> tables{table("t1", {tOrder("a", {row("a1", "p1", 3)}), tOrder("b", {row("b1", "p1", 1)})}),
                                           table("t2", {tOrder("c", {row("c1", "p1", 1)})})};
    EXPECT_EQ(ids(M::servedAllTable(tables, QStringLiteral("t1"))), L({"t2[c]"}));
    EXPECT_EQ(M::ordersOfTable(tables, QStringLiteral("t1")), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(ServingOrderStateTest, UnservedCountsFollowTheShownTabAndIgnoreOverServedItems) {
    ServingOrderState s;
    s.servingOrders = {sOrder("a", {row("a1", "p1", 3, 1), row("a2", "p1", 1, 4), row("a3", "p1", std::nullopt, std::nullopt)}),
                       sOrder("b", {row("b1", "p1", 2)})};
    s.servingOrdersByTable = {table("t1", {tOrder("a", {row("a1", "p1", 5, 1)}), tOrder("b", {row("b1", "p1", 1, 1)})})};
    s.servingOrderItems = {product("p1", {entry("a", "a1", "p1", 6, 0), entry("b", "b1", "p1", 1, 3)}), product("p2", {})};
    struct Case {
        ServingOrderTab tab;
        qint64 expected;
    } cases[] = {{ServingOrderTab::orders, 4}, {ServingOrderTab::tables, 4}, {ServingOrderTab::items, 6}};
    for (const Case& c : cases) {
        s.currentTab = c.tab;
        EXPECT_EQ(ServingOrderStateExt::unservedItems(s), c.expected) << int(c.tab);
    }
    EXPECT_EQ(ServingOrderStateExt::unservedItemsByOrder(s), 4);
    EXPECT_EQ(ServingOrderStateExt::unservedItemsByTable(s), 4);
    EXPECT_EQ(ServingOrderStateExt::unservedItemsByItem(s), 6);
}

TEST(ServingOrderStateTest, SortsByIncrementIdOnlyWhenMoreThanTwo) {
    struct Case {
        std::vector<std::optional<qint64>> numbers;
        QStringList expected;
    } cases[] = {
        {{5, 2}, L({"0", "1"})},
        {{5, 2, 9}, L({"1", "0", "2"})},
        {{5, std::nullopt, 1, 1}, L({"1", "2", "3", "0"})},  // absent counts 0; equal ones keep their order
        {{}, L({})},
    };
    for (const Case& c : cases) {
        ServingOrderState s;
        std::vector<ServingOrderByItems> entries;
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            const QByteArray id = QByteArray::number(qint64(i));
            s.servingOrders.push_back(sOrder(id.constData(), {}, c.numbers[i]));
            entries.push_back(entry(id.constData(), "i", "p", 1, 0, c.numbers[i]));
        }
        s.servingOrderItems = {product("p", entries), product("q", {})};
        s.servingOrderItems[1].orders.reset();
        EXPECT_EQ(ids(ServingOrderStateExt::sortServingOrders(s)), c.expected);
        const auto sorted = ServingOrderStateExt::sortServingOrderItems(s);
        QStringList entryIds;
        for (const auto& e : *sorted[0].orders) entryIds << *e.id;
        EXPECT_EQ(entryIds, c.expected);
        ASSERT_TRUE(sorted[1].orders.has_value());  // an absent list becomes an empty one
        EXPECT_TRUE(sorted[1].orders->empty());
    }
}
