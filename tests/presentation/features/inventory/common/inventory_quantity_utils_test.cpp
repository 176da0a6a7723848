// The QML face of the inventory utilities: a decimal quantity field typed into through the window
// keeps two decimals and refuses signs and exponents; the code, quantity and stock helpers answer
// QML's values (dates, numbers, undefined).
#include "presentation/features/inventory/common/inventory_quantity_utils.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QJSValue>
#include <QQuickItem>
#include <QTest>

using namespace pos;
using namespace pos::inventory;
using namespace pos::test;

namespace {

constexpr const char* kQuantityField = R"(
import QtQuick
import QtQuick.Controls
import Pos.Features.Inventory
Item {
    width: 400; height: 200
    InventoryQuantityUtils { id: utils; objectName: "utils" }
    TextField {
        id: field
        objectName: "qty"
        x: 20; y: 20; width: 300; height: 48
        DecimalInputFilter { id: decimals; decimalRange: 2 }
        onTextEdited: {
            const accepted = decimals.edit(field.text, field.cursorPosition)
            if (accepted !== field.text) field.text = accepted
            field.cursorPosition = decimals.cursorPosition
        }
    }
    Text { objectName: "shown"; y: 100; text: utils.formatQty(12.5) + " " + utils.compareStockQty(5, undefined) }
}
)";

TEST(InventoryQuantityUtilsScreen, ATypedQuantityKeepsTwoDecimalsAndOnlyDigits) {
    struct Case {
        const char* what;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"a third decimal", "1.256", "1.25"},
        {"a lone point", ".", "0."},
        {"a point then digits", ".5", "0.5"},
        {"a minus", "-5", "5"},
        {"an exponent", "1e3", "13"},
        {"a second point counts as a decimal", "1..", "1.."},
        {"a point after two decimals", "1.2.3", "1.2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuickFixture ui;
        ASSERT_TRUE(ui.loadString(QString::fromLatin1(kQuantityField), QSize(400, 200))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitForFrame());
        ASSERT_TRUE(ui.click(QStringLiteral("qty")));
        ui.type(QString::fromLatin1(c.typed));
        QQuickItem* field = ui.find(QStringLiteral("qty"));
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.shown));
        EXPECT_EQ(field->property("cursorPosition").toInt(), int(qstrlen(c.shown)));
    }
}

TEST(InventoryQuantityUtilsScreen, HelpersTakeQmlValues) {
    QuickFixture ui;
    ASSERT_TRUE(ui.loadString(QString::fromLatin1(kQuantityField), QSize(400, 200))) << ui.errors().toStdString();
    EXPECT_EQ(ui.find(QStringLiteral("shown"))->property("text").toString(), QStringLiteral("12.5 false"));

    InventoryQuantityUtils utils;
    EXPECT_EQ(utils.formatQty(12.0), QStringLiteral("12"));
    EXPECT_EQ(utils.formatQty(1e-7), QStringLiteral("1e-7"));
    EXPECT_EQ(utils.generateTransactionCode(QDateTime(QDate(2025, 3, 7), QTime(14, 5)), QStringLiteral(" imp ")),
              QStringLiteral("IMP-202503070205"));
    EXPECT_DOUBLE_EQ(utils.transferQuantityFraction(1.23456789), 1.234568);
    EXPECT_TRUE(utils.compareStockQty(5, 5));
    EXPECT_FALSE(utils.compareStockQty(5, 5.01));
    EXPECT_FALSE(utils.compareStockQty(QVariant(), 1));
    EXPECT_FALSE(utils.compareStockQty(5, QVariant::fromValue(nullptr)));
    EXPECT_FALSE(utils.compareStockQty(QStringLiteral("many"), 1));

    DecimalInputFilter filter;
    filter.reset(QStringLiteral("2.5"));
    EXPECT_EQ(filter.edit(QStringLiteral("2.55"), 4), QStringLiteral("2.55"));
    EXPECT_EQ(filter.edit(QStringLiteral("2.555"), 5), QStringLiteral("2.55"));
    EXPECT_EQ(filter.cursorPosition(), 4);
}

}  // namespace
