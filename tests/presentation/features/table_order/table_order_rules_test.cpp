// What the table-order screens derive from an order: the average spend (never divided by zero,
// rounded to whole cents), the bill's print texts, and the enabling of every action by the
// order's lines, payments and kind, the table's status and the signed-in user's rights.
#include "presentation/features/table_order/table_order_rules.h"

#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

OrderItem line(qint64 qty, double price = 1000, bool voided = false, qint64 refunded = 0) {
    OrderItem i;
    i.id = QStringLiteral("l%1").arg(qty);
    i.productName = QStringLiteral("Phở");
    i.qty = qty;
    i.price = price;
    i.qtyRefunded = refunded;
    if (voided) i.deletedAt = DateTime::utcOf(2026, 1, 1);
    return i;
}

Order order(std::vector<OrderItem> lines) {
    Order o;
    o.id = QStringLiteral("o1");
    o.status = OrderStatusEnum::confirm;
    o.orderItems = std::move(lines);
    o.grandTotal = 9000;
    return o;
}

UserInfo userWith(std::vector<UserPermissionEnum> rights) {
    UserInfo u;
    u.id = QStringLiteral("u1");
    u.rights = std::move(rights);
    return u;
}

class TableOrderRulesTest : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
};

TEST_F(TableOrderRulesTest, AverageSpendSharesTheTotalByGuestsInWholeCents) {
    struct Case {
        double total;
        qint64 pax;
        const char* expected;  // "" for the shared amount of `cents`
        double cents;
    };
    const Case cases[] = {
        {9000, 0, "...", 0},                         // no guests: nothing is divided
        {9000, -2, "...", 0},                        // a broken count is no guests either
        {9000, 3, "", 3000},  {10000, 3, "", 3333},  // 3333.33 cents
        {4001, 2, "", 2001},                         // 2000.5 rounds away from zero
        {0, 4, "", 0},
    };
    for (const Case& c : cases) {
        Order o = order({line(1)});
        o.grandTotal = c.total;
        o.pax = c.pax;
        const QString expected = QString::fromLatin1(c.expected).isEmpty()
                                     ? S::current().averageSpendValue(formatCurrency(c.cents))
                                     : QString::fromLatin1(c.expected);
        EXPECT_EQ(TableOrderRules::averageSpendText(o), expected) << c.total << " / " << c.pax;
    }
}

TEST_F(TableOrderRulesTest, ThePrintedCountShowsOnTheBillAndInTheReprintQuestion) {
    EXPECT_EQ(TableOrderRules::printBillText(0), QStringLiteral("Print Provisional Order"));
    EXPECT_EQ(TableOrderRules::printBillText(1), QStringLiteral("Print Provisional Order (1)"));
    EXPECT_EQ(TableOrderRules::printBillText(3), QStringLiteral("Print Provisional Order (3)"));
    EXPECT_EQ(TableOrderRules::reprintQuestion(1),
              QStringLiteral("This bill is already printed 1 time. Do you want to print another one?"));
    EXPECT_EQ(TableOrderRules::reprintQuestion(3),
              QStringLiteral("This bill is already printed 3 times. Do you want to print another one?"));
}

TEST_F(TableOrderRulesTest, TheInfoRowsShowOnlyWhatTheOrderHas) {
    Order o = order({line(1)});
    o.createdAt = DateTime::utcOf(2026, 3, 1, 9, 30);
    auto keys = [](const QVariantList& rows) {
        QStringList k;
        for (const QVariant& r : rows) k << r.toMap().value("key").toString();
        return k;
    };
    EXPECT_EQ(keys(TableOrderRules::infoRows(o)), (QStringList{"placeTime", "seatTime", "lastOrdered", "averageSpend"}));
    EXPECT_TRUE(TableOrderRules::infoRows(o)[1].toMap().value("clock").toDateTime().isValid());
    o.customerName = QStringLiteral("Lan");
    o.customerPhone = QStringLiteral("4155550123");
    o.deliveryTime = DateTime::utcOf(2026, 3, 1, 11, 0);
    const QVariantList rows = TableOrderRules::infoRows(o);
    EXPECT_EQ(keys(rows), (QStringList{"placeTime", "seatTime", "lastOrdered", "guests", "phone", "pickupTime", "averageSpend"}));
    EXPECT_EQ(rows[4].toMap().value("value").toString(), formatUSPhoneNumber(QStringLiteral("4155550123")));
    EXPECT_EQ(rows[2].toMap().value("value").toString(), QStringLiteral("...")) << "no update time yet";
}

TEST_F(TableOrderRulesTest, VoidedLinesStayStruckThroughWithTheirReason) {
    OrderItem voided = line(1, 2500, true);
    voided.reason = QStringLiteral("wrong item");
    OrderItem seated = line(2);
    seated.seat = QStringLiteral(" 3 ");
    const QVariantList rows = TableOrderRules::lineRows(order({seated, voided}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].toMap().value("voided").toBool());
    EXPECT_EQ(rows[0].toMap().value("seat").toString(), QStringLiteral("Seat #3"));
    EXPECT_TRUE(rows[1].toMap().value("voided").toBool());
    EXPECT_EQ(rows[1].toMap().value("note").toString(), QStringLiteral("Reason: wrong item"));
}

TEST_F(TableOrderRulesTest, TheActionsFollowTheOrderTheTableAndTheUser) {
    const UserInfo manager = userWith({UserPermissionEnum::kiosk_manager});
    const UserInfo cashier = userWith({UserPermissionEnum::kiosk_create_order});
    TableInfo occupied;
    occupied.status = TableStatusEnum::occupied;
    TableInfo empty;
    empty.status = TableStatusEnum::empty;
    Order paid = order({line(2)});
    OrderTransaction t;
    t.status = OrderTransactionStatus::succeeded;
    t.amount = 1000;
    t.transactionType = TransactionTypeEnum::payment;
    paid.orderTransactions = {t};
    Order gift = order({line(2)});
    gift.orderItemType = OrderItemTypeEnum::gift_card;
    struct Case {
        const char* what;
        std::optional<Order> order;
        std::size_t orders;
        std::optional<UserInfo> user;
        bool move, merge, split, cancel;
    };
    const Case cases[] = {
        {"two orders, two units", order({line(2)}), 2, manager, true, true, true, true},
        {"one order: no merge", order({line(2)}), 1, manager, true, false, true, true},
        {"a single unit: no split", order({line(1)}), 2, manager, true, true, false, true},
        {"two lines of one unit", order({line(1), line(1)}), 2, manager, true, true, true, true},
        {"voided and refunded units do not count", order({line(1), line(1, 1000, true), line(2, 1000, false, 2)}), 2, manager,
         true, true, false, true},
        {"anything paid locks the order actions", paid, 2, manager, false, false, false, false},
        {"a gift-card sale is locked", gift, 2, manager, false, false, false, true},
        {"no cancel right", order({line(2)}), 2, cashier, true, true, true, false},
        {"no user", order({line(2)}), 2, std::nullopt, true, true, true, false},
        {"no order", std::nullopt, 2, manager, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto e = TableOrderRules::enabling(c.order, c.orders, occupied, c.user);
        EXPECT_EQ(e.moveOrder, c.move) << c.what;
        EXPECT_EQ(e.mergeOrder, c.merge) << c.what;
        EXPECT_EQ(e.splitOrder, c.split) << c.what;
        EXPECT_EQ(e.cancel, c.cancel) << c.what;
        EXPECT_TRUE(e.clearTable) << c.what;
    }
    EXPECT_FALSE(TableOrderRules::enabling(std::nullopt, 0, empty, manager).clearTable);
    EXPECT_TRUE(TableOrderRules::enabling(std::nullopt, 0, std::nullopt, manager).clearTable) << "no table: not disabled";
    EXPECT_FALSE(TableOrderRules::enabling(std::nullopt, 0, occupied, manager).print);
    EXPECT_FALSE(TableOrderRules::enabling(std::nullopt, 0, occupied, manager).pay);
}

TEST_F(TableOrderRulesTest, OnlyAUserWithTheBypassRightSkipsTheManagerCheck) {
    EXPECT_TRUE(TableOrderRules::cancelNeedsManager(std::nullopt));
    EXPECT_TRUE(TableOrderRules::cancelNeedsManager(userWith({UserPermissionEnum::kiosk_cancel_order})));
    EXPECT_FALSE(TableOrderRules::cancelNeedsManager(userWith({UserPermissionEnum::kiosk_by_pass_verify_pin})));
    EXPECT_FALSE(TableOrderRules::cancelNeedsManager(userWith({UserPermissionEnum::kiosk_manager})));
}

}  // namespace
