// The two ends of every kind of stock movement and the legend of their kinds.
#include "presentation/features/inventory/common/trans_type_description.h"

#include "generated/s.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

TEST(TransTypeDescription, EveryKindHasItsEndsAndColours) {
    S::load(QStringLiteral("en"));
    using T = TransactionTypeEnum;
    struct Case {
        T type;
        const char* sourceText;
        const char* sourceKind;
        const char* destinationText;
        const char* destinationKind;
    };
    const Case cases[] = {
        {T::importFromVendorsToWarehouses, "Acme", "vendor", "Main", "warehouse"},
        {T::importFromLostToWarehouses, "Lost", "lost", "Main", "warehouse"},
        {T::importFromOrderToWarehouses, "Order #1042", "order", "Main", "warehouse"},
        {T::importFromBalanceToWarehouses, "Balance", "balance", "Main", "warehouse"},
        {T::transferFromWarehousesToVendors, "Acme", "warehouse", "Main", "vendor"},
        {T::transferFromWarehousesToWarehouses, "Acme", "warehouse", "Main", "warehouse"},
        {T::transferFromWarehousesToDestruction, "Acme", "warehouse", "Destruction", "destruction"},
        {T::transferFromWarehousesToLost, "Acme", "warehouse", "Lost", "lost"},
        {T::transferFromWarehousesToOrder, "Acme", "warehouse", "Order #1042", "order"},
        {T::transferFromWarehousesToBalance, "Acme", "warehouse", "Balance", "balance"},
        {T::transferFromLostToDestruction, "Lost", "lost", "Destruction", "destruction"},  // both names ignored
        {T::unknown, "Acme", "", "Main", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(value(c.type == T::unknown ? T::importFromVendorsToWarehouses : c.type).toStdString());
        const TransEnds ends = describeTransType(c.type, QStringLiteral("Acme"), QStringLiteral("Main"), QStringLiteral("1042"));
        EXPECT_EQ(ends.source.text, QString::fromUtf8(c.sourceText));
        EXPECT_EQ(ends.source.kind, QString::fromUtf8(c.sourceKind));
        EXPECT_EQ(ends.destination.text, QString::fromUtf8(c.destinationText));
        EXPECT_EQ(ends.destination.kind, QString::fromUtf8(c.destinationKind));
    }
    EXPECT_EQ(Theme::inkOf(typeToneOf(QStringLiteral("warehouse"))), QColor(0xFF, 0x98, 0x00));
    EXPECT_EQ(Theme::inkOf(typeToneOf(QStringLiteral("destruction"))), QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(Theme::inkOf(typeToneOf(QString())), QColor(0x22, 0x31, 0x3F)) << "an unknown movement's ends are in the dark text colour";
}

TEST(TransTypeDescription, TheQmlObjectReadsTheWireTextAndAnyOtherTextIsUnknown) {
    S::load(QStringLiteral("es"));
    TransTypeDescription d;
    d.setSourceName(QStringLiteral("Central"));
    d.setDestinationName(QStringLiteral("Tienda"));
    d.setTransactionType(QStringLiteral("transfer_from_warehouses_to_destruction"));
    EXPECT_EQ(d.sourceText(), QStringLiteral("Central"));
    EXPECT_EQ(Theme::inkOf(d.sourceTone()), QColor(0xFF, 0x98, 0x00));
    EXPECT_EQ(d.destinationText(), S::current().invTransactionDestruction());
    EXPECT_EQ(Theme::inkOf(d.destinationTone()), QColor(0xF4, 0x43, 0x36));
    d.setTransactionType(QStringLiteral("TRANSFER_FROM_WAREHOUSES_TO_DESTRUCTION"));
    EXPECT_EQ(d.destinationText(), QStringLiteral("Tienda"));
    EXPECT_EQ(Theme::inkOf(d.destinationTone()), QColor(0x22, 0x31, 0x3F));

    const QVariantList legend = TransTypeDescription::legend();
    ASSERT_EQ(legend.size(), 6);
    QStringList keys;
    for (const QVariant& e : legend) keys << e.toMap().value(QStringLiteral("key")).toString();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("vendor"), QStringLiteral("warehouse"), QStringLiteral("lost"),
                                 QStringLiteral("destruction"), QStringLiteral("balance"), QStringLiteral("order")}));
    EXPECT_EQ(legend.front().toMap().value(QStringLiteral("text")).toString(), S::current().invTransactionVendor());
    S::load(QStringLiteral("en"));
}

}  // namespace
}  // namespace pos::inventory
