// What an order still owes and allows: partial payments and tips, kitchen lines, and the
// permission rules by session and brand.
#include "data/models/order/order_ext.h"
#include "order_test_support.h"

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::shopWith;

namespace {

OrderTransaction tx(OrderTransactionStatus status, double amount, double tip = 0,
                    std::optional<PaymentMethodTypeEnum> method = PaymentMethodTypeEnum::cash,
                    std::optional<TransactionTypeEnum> type = TransactionTypeEnum::payment) {
    OrderTransaction t;
    t.status = status;
    t.amount = amount;
    t.tip = tip;
    t.paymentMethod = method;
    t.transactionType = type;
    return t;
}

OrderTransaction finixCard(OrderTransactionStatus status = OrderTransactionStatus::succeeded) {
    OrderTransaction t = tx(status, 1000, 0, PaymentMethodTypeEnum::credit);
    t.paymentType = QStringLiteral("finix");
    return t;
}

OrderItem line(qint64 qty, std::optional<ProductType> type = ProductType::simple, qint64 refunded = 0, bool voided = false,
               std::optional<qint64> delivered = std::nullopt) {
    OrderItem i;
    i.qty = qty;
    i.productType = type;
    i.qtyRefunded = refunded;
    i.deliveryQty = delivered;
    if (voided) i.deletedAt = DateTime::utcOf(2024, 1, 1);
    return i;
}

Order orderOf(double total, std::optional<OrderStatusEnum> status, std::vector<OrderTransaction> txs = {},
              std::vector<OrderItem> items = {}) {
    Order o;
    o.grandTotal = total;
    o.status = status;
    o.orderTransactions = std::move(txs);
    o.orderItems = std::move(items);
    return o;
}

UserInfo user(const char* id, bool manager) {
    UserInfo u;
    u.id = QString::fromLatin1(id);
    if (manager) u.rights = {UserPermissionEnum::kiosk_manager};
    return u;
}

}  // namespace

TEST(OrderMoney, UnpaidTipsAndMethods) {
    using S = OrderTransactionStatus;
    struct Case {
        const char* name;
        Order order;
        double unpaid;
        bool paid;
        double tips;
        double cash;
        double credit;
    };
    const Case cases[] = {
        {"paid with a tip, a failed try between",
         orderOf(5000, OrderStatusEnum::completed,
                 {tx(S::succeeded, 3000), tx(S::failed, 9999), tx(S::succeeded, 2500, 500, PaymentMethodTypeEnum::credit)}),
         0, true, 500, 3000, 2500},
        {"partial payment", orderOf(5000, OrderStatusEnum::confirm, {tx(S::succeeded, 2000)}), 3000, true, 0, 2000, 0},
        {"overpaid", orderOf(1000, OrderStatusEnum::completed, {tx(S::succeeded, 5000)}), 0, true, 0, 5000, 0},
        {"nothing paid", orderOf(1000, OrderStatusEnum::confirm, {tx(S::draft, 1000)}), 1000, false, 0, 0, 0},
        {"free order is never paid", orderOf(0, OrderStatusEnum::completed, {tx(S::succeeded, 0)}), 0, false, 0, 0, 0},
        {"cash in and out cancels", orderOf(2000, OrderStatusEnum::completed, {tx(S::succeeded, 2000), tx(S::succeeded, -2000)}),
         2000, false, 0, 0, 0},
        {"terminal and credit add up",
         orderOf(3000, OrderStatusEnum::completed,
                 {tx(S::succeeded, 1000, 0, PaymentMethodTypeEnum::traditional_terminal),
                  tx(S::succeeded, 2000, 0, PaymentMethodTypeEnum::credit), tx(S::succeeded, 50, 0, std::nullopt)}),
         -0.0, true, 0, 0, 3000},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(c.order), c.unpaid) << c.name;
        EXPECT_GE(OrderExt::unpaidAmount(c.order), 0) << c.name;
        EXPECT_EQ(OrderExt::isPaid(c.order), c.paid) << c.name;
        EXPECT_DOUBLE_EQ(OrderExt::tipAmount(c.order), c.tips) << c.name;
        EXPECT_DOUBLE_EQ(OrderExt::cashReceived(c.order), c.cash) << c.name;
        EXPECT_DOUBLE_EQ(OrderExt::creditReceived(c.order), c.credit) << c.name;
    }
}

TEST(OrderMoney, SucceededTransactionsKeepFirstAppearanceOrder) {
    using S = OrderTransactionStatus;
    const Order o = orderOf(
        0, std::nullopt,
        {tx(S::succeeded, 100, 0, PaymentMethodTypeEnum::credit), tx(S::succeeded, 200),
         tx(S::succeeded, 300, 0, PaymentMethodTypeEnum::credit), tx(S::succeeded, 0, 0, PaymentMethodTypeEnum::gift_card)});
    const auto sums = OrderExt::succeededTransactions(o);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].first, PaymentMethodTypeEnum::credit);
    EXPECT_DOUBLE_EQ(sums[0].second, 400);
    EXPECT_EQ(sums[1].first, PaymentMethodTypeEnum::cash);
}

TEST(OrderLines, RemainingKitchenAndServing) {
    const Order o = orderOf(0, OrderStatusEnum::processing, {},
                            {line(1, ProductType::simple, 0, true), line(2, ProductType::simple, 2),
                             line(3, ProductType::simple, 1, false, 3), line(1, ProductType::billable)});
    const auto remain = OrderExt::remainItems(o);
    ASSERT_EQ(remain.size(), 2u);
    EXPECT_EQ(remain[0].qty, 3);
    EXPECT_EQ(remain[1].productType, ProductType::billable);
    const auto kitchen = OrderExt::kitchenItems(o);
    ASSERT_EQ(kitchen.size(), 2u);  // the refunded line still goes to the kitchen
    EXPECT_EQ(OrderExt::kitchenItemCount(o), 5);
    EXPECT_TRUE(OrderExt::isServing(o));  // the refunded line was never served

    const Order served =
        orderOf(0, OrderStatusEnum::processing, {}, {line(2, ProductType::simple, 0, false, 2), line(1, ProductType::billable)});
    EXPECT_FALSE(OrderExt::isServing(served));
    EXPECT_TRUE(OrderExt::hasBillableOrGiftCard(served));
    EXPECT_TRUE(OrderExt::hasBillableOrGiftCard(orderOf(0, {}, {}, {line(1, ProductType::gift_card, 0, true)})));
    EXPECT_FALSE(OrderExt::hasBillableOrGiftCard(orderOf(0, {}, {}, {line(1)})));
}

TEST(OrderPermissions, CanActionBySession) {
    Order mine = orderOf(0, OrderStatusEnum::confirm);
    mine.createdBy = QStringLiteral("u1");
    Order nobodys = orderOf(0, OrderStatusEnum::confirm);
    struct Case {
        const char* name;
        std::optional<UserInfo> user;
        std::optional<Shop> shop;
        bool onMine, onNobodys;
    };
    const Case cases[] = {
        {"manager, restricted shop", user("boss", true), shopWith(0, false, true), true, true},
        {"cashier, open shop", user("u2", false), shopWith(0, false, false), true, true},
        {"cashier, no shop", user("u2", false), std::nullopt, true, true},
        {"creator, restricted shop", user("u1", false), shopWith(0, false, true), true, false},
        {"other cashier, restricted shop", user("u2", false), shopWith(0, false, true), false, false},
        {"nobody signed in, restricted shop", std::nullopt, shopWith(0, false, true), false, true},
        {"nobody signed in, no shop", std::nullopt, std::nullopt, true, true},
    };
    for (const auto& c : cases) {
        OrderEnvironment env;
        env.session(c.user, c.shop);
        EXPECT_EQ(OrderExt::canAction(mine), c.onMine) << c.name;
        EXPECT_EQ(OrderExt::canAction(nobodys), c.onNobodys) << c.name;
    }
}

TEST(OrderPermissions, EditPayCancelPrintByState) {
    using S = OrderTransactionStatus;
    OrderEnvironment env;
    env.session(user("u1", false), shopWith(0, false, false));
    Order giftSale = orderOf(1000, OrderStatusEnum::confirm);
    giftSale.orderItemType = OrderItemTypeEnum::gift_card;
    Order giftDone = giftSale.copyWith({.status = OrderStatusEnum::completed});
    struct Case {
        const char* name;
        Order order;
        bool edit, pay, cancel, print;
    };
    const Case cases[] = {
        {"confirmed, unpaid", orderOf(1000, OrderStatusEnum::confirm), true, true, true, true},
        {"confirmed, partly paid", orderOf(1000, OrderStatusEnum::confirm, {tx(S::succeeded, 400)}), false, true, false, true},
        {"processing, unpaid", orderOf(1000, OrderStatusEnum::processing, {}, {line(1)}), true, true, false, true},
        {"processing, only time-billed and gift lines",
         orderOf(1000, OrderStatusEnum::processing, {},
                 {line(1, ProductType::billable), line(1, ProductType::gift_card, 0, true)}),
         true, true, true, true},
        {"completed without lines", orderOf(1000, OrderStatusEnum::completed), false, false, true, true},
        {"draft", orderOf(1000, OrderStatusEnum::draft, {}, {line(1)}), false, false, true, true},
        {"no status", orderOf(1000, std::nullopt, {}, {line(1)}), false, false, false, true},
        {"gift-card sale", giftSale, false, true, true, false},
        {"completed gift-card sale", giftDone, false, false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderExt::canEdit(c.order), c.edit) << c.name;
        EXPECT_EQ(OrderExt::canPay(c.order), c.pay) << c.name;
        EXPECT_EQ(OrderExt::canCancel(c.order), c.cancel) << c.name;
        EXPECT_EQ(OrderExt::canPrint(c.order), c.print) << c.name;
    }
    env.session(user("u2", false), shopWith(0, false, true));
    Order other = orderOf(1000, OrderStatusEnum::confirm);
    other.createdBy = QStringLiteral("u1");
    EXPECT_FALSE(OrderExt::canEdit(other) || OrderExt::canPay(other) || OrderExt::canCancel(other));
    EXPECT_TRUE(OrderExt::canPrint(other));  // printing does not ask who created it
}

TEST(OrderPermissions, RecallPerBrand) {
    using S = OrderTransactionStatus;
    OrderTransaction batched = finixCard();
    batched.isBatchClosed = true;
    OrderTransaction tipOnly = tx(S::succeeded, 100, 100, PaymentMethodTypeEnum::credit, TransactionTypeEnum::tip);
    Order giftDone = orderOf(1000, OrderStatusEnum::completed, {finixCard()});
    giftDone.orderItemType = OrderItemTypeEnum::gift_card;
    struct Case {
        const char* name;
        Order order;
        bool vantorel;
    };
    const Case cases[] = {
        {"one finix payment", orderOf(1000, OrderStatusEnum::completed, {finixCard()}), true},
        {"one finix payment and a tip", orderOf(1000, OrderStatusEnum::completed, {finixCard(), tipOnly}), true},
        {"two card payments", orderOf(1000, OrderStatusEnum::completed, {finixCard(), finixCard()}), false},
        {"a refunded one counts too", orderOf(1000, OrderStatusEnum::completed, {finixCard(), finixCard(S::refunded)}), false},
        {"failed one does not count", orderOf(1000, OrderStatusEnum::completed, {finixCard(), finixCard(S::failed)}), true},
        {"batch closed", orderOf(1000, OrderStatusEnum::completed, {batched}), false},
        {"cash payment", orderOf(1000, OrderStatusEnum::completed, {tx(S::succeeded, 1000)}), false},
        {"not completed", orderOf(1000, OrderStatusEnum::processing, {finixCard()}), false},
        {"gift-card sale", giftDone, false},
        {"no payment", orderOf(1000, OrderStatusEnum::completed), false},
    };
    for (const char* brand : {"vantorel", "ombrix", "peltara", "drevik"}) {
        OrderEnvironment env;
        env.brand(QString::fromLatin1(brand));
        const bool isVantorel = QLatin1String(brand) == QLatin1String("vantorel");
        for (const auto& c : cases) EXPECT_EQ(OrderExt::canRecall(c.order), c.vantorel && isVantorel) << brand << ": " << c.name;
    }
    OrderEnvironment env;
    env.session(user("u2", false), shopWith(0, false, true));
    Order other = orderOf(1000, OrderStatusEnum::completed, {finixCard()});
    other.createdBy = QStringLiteral("u1");
    EXPECT_FALSE(OrderExt::canRecall(other));
}
