// What the order detail shows of an order: the ticket and customer of the header, the lines with
// their remaining quantities, and the money summary with its rows, unpaid rule and item count.
#include "presentation/features/pos_order/detail/pos_order_detail_rules.h"
#include "common/utils/scoped_env.h"
#include "generated/s.h"
#include "pos_order_test_support.h"
#include "presentation/features/table_order/table_order_rules.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

namespace R = PosOrderDetailRules;

OrderItem detailLine(const char* name, qint64 qty, qint64 refunded = 0, bool voided = false) {
    OrderItem i;
    i.id = QString::fromLatin1(name);
    i.productName = QString::fromLatin1(name);
    i.qty = qty;
    i.qtyRefunded = refunded;
    i.price = 1000;
    i.total = 1000.0 * double(qty);
    if (voided) i.deletedAt = DateTime::local(2024, 3, 5, 10, 0);
    return i;
}

OrderTransaction paid(double amount) {
    OrderTransaction t;
    t.id = QStringLiteral("t1");
    t.status = OrderTransactionStatus::succeeded;
    t.transactionType = TransactionTypeEnum::payment;
    t.paymentMethod = PaymentMethodTypeEnum::credit;
    t.amount = amount;
    return t;
}

QStringList keysOf(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& r : rows) out << r.toMap().value("key").toString();
    return out;
}

TEST(PosOrderDetailRulesTest, LinesShowWhatRemainsAndVoidedOnesDoNotCount) {
    S::load(QStringLiteral("en_US"));
    PosOrder o = listed(QStringLiteral("o1"), 101, DateTime::local(2024, 3, 5, 9, 0), OrderStatusEnum::processing);
    EXPECT_EQ(R::itemCount(o), 0);
    EXPECT_TRUE(R::lineRows(o).isEmpty());
    o.orderItems = {detailLine("Trà đào", 3, 1), detailLine("Bánh mì", 2, 0, true), detailLine("Cà phê", 1)};
    const QVariantList rows = R::lineRows(o);
    ASSERT_EQ(rows.size(), 3) << "voided lines are listed";
    EXPECT_EQ(rows[0].toMap().value("quantityText").toString(), QStringLiteral("x2"));
    EXPECT_TRUE(rows[1].toMap().value("voided").toBool());
    EXPECT_EQ(R::itemCount(o), 4) << "3 + 1; the voided line does not count";
}

// Two croissants, one refunded: the detail reads what is left at the unit price, not the price of
// both, and the table screen draws the same line the same way.
TEST(PosOrderDetailRulesTest, ALinePartlyRefundedReadsWhatIsLeftAtItsUnitPriceAsOnTheTable) {
    S::load(QStringLiteral("en_US"));
    ScopedShop dollars(Currency::usd);
    OrderItem croissant = detailLine("Croissant", 2, 1);
    croissant.price = 3500;
    croissant.total = 7000;
    croissant.productSizeName = QStringLiteral("Large");
    PosOrder history = listed(QStringLiteral("o1"), 101, DateTime::local(2024, 3, 5, 9, 0), OrderStatusEnum::completed);
    history.orderItems = {croissant};
    const QVariantMap row = R::lineRows(history).at(0).toMap();
    EXPECT_EQ(row.value("quantityText").toString(), QStringLiteral("x1"));
    EXPECT_EQ(row.value("amountText").toString(), QStringLiteral("$35.00")) << "the unit price, not the price of both";
    EXPECT_EQ(row.value("name").toString(), QStringLiteral("Croissant (Large)"));
    Order onTable;
    onTable.orderItems = {croissant};
    EXPECT_EQ(TableOrderRules::lineRows(onTable).at(0).toMap(), row) << "the same line reads the same on both";
}

TEST(PosOrderDetailRulesTest, TheUnpaidRowShowsOnlyForAPartlyPaidOrder) {
    S::load(QStringLiteral("en_US"));
    ScopedShop dollars(Currency::usd);
    PosOrder o = listed(QStringLiteral("o1"), 101, DateTime::local(2024, 3, 5, 9, 0), OrderStatusEnum::processing);
    o.grandTotal = 5000;
    o.subTotal = 5000;
    EXPECT_FALSE(R::showsUnpaid(o)) << "nothing paid yet";
    EXPECT_EQ(keysOf(R::summaryRows(o)), QStringList({"extraFee", "discount", "subTotal", "tax"}));
    o.orderTransactions = {paid(2000)};
    EXPECT_TRUE(R::showsUnpaid(o));
    const QVariantList rows = R::summaryRows(o);
    EXPECT_EQ(keysOf(rows), QStringList({"extraFee", "discount", "subTotal", "tax", "unpaid"}));
    EXPECT_EQ(rows.back().toMap().value("amountText").toString(), QStringLiteral("$30.00"));
    o.status = OrderStatusEnum::refunded;
    EXPECT_FALSE(R::showsUnpaid(o)) << "a refunded order never shows it";
    o.tipAmount = 300;
    o.discountAmount = 500;
    const QVariantList tipped = R::summaryRows(o);
    EXPECT_TRUE(keysOf(tipped).contains("tip"));
    EXPECT_EQ(tipped[1].toMap().value("amountText").toString(), QStringLiteral("-$5.00"));
    EXPECT_TRUE(tipped[1].toMap().value("green").toBool());
}

TEST(PosOrderDetailRulesTest, TheHeaderShowsTheTicketOfToGoAndTheCustomerOrDelivery) {
    S::load(QStringLiteral("en_US"));
    PosOrder o = listed(QStringLiteral("o1"), 101, DateTime::local(2024, 3, 5, 9, 0), OrderStatusEnum::processing, false);
    o.ticketNumber = 12;
    EXPECT_EQ(R::ticketText(o), QString()) << "a dine-in order never shows a ticket";
    o.toGo = true;
    EXPECT_EQ(R::ticketText(o), QStringLiteral("(Ticket: 12)"));

    EXPECT_EQ(R::infoText(o, false), QString());
    o.deliveryTime = DateTime::local(2024, 3, 5, 18, 30);
    const QString delivery = R::infoText(o, false);
    EXPECT_FALSE(delivery.isEmpty()) << "the delivery time alone";
    EXPECT_FALSE(delivery.startsWith(QStringLiteral(",")));
    o.customerName = QStringLiteral("Hoa");
    o.customerPhone = QStringLiteral("5551234567");
    EXPECT_EQ(R::infoText(o, false), QStringLiteral("Hoa - (555)-123-4567, ") + delivery);

    DrevikExternalOrderData d;
    d.pcName = QStringLiteral(" PC-07 ");
    o.externalData = d;
    EXPECT_TRUE(R::infoText(o, true).startsWith(QStringLiteral("Hoa - (555)-123-4567 - PC-07, ")));
}

}  // namespace
