// What a stock transaction card shows (the kinds' looks, numbers, dates, order numbers, amounts)
// and the small-device list's grouping by trimmed code.
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/unit_cost_text.h"
#include "presentation/features/inventory/in_out/in_out_card_format.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

InOutTransactionItemModel inOutCardRow(std::optional<QString> code) {
    InOutTransactionItemModel row;
    row.code = std::move(code);
    return row;
}

TEST(InOutCard, EveryKindHasItsLabelColourAndIcon) {
    const S& en = S::load(QStringLiteral("en_US"));
    struct Case {
        const char* type;  // nullptr: no type text
        const char* label;
        const char* colour;
    };
    const Case cases[] = {
        {"import_from_vendors_to_warehouses", "Import", "#13CE66"},
        {"import_from_lost_to_warehouses", "Import", "#13CE66"},
        {"import_from_order_to_warehouses", "Import", "#13CE66"},
        {"import_from_balance_to_warehouses", "Import", "#13CE66"},
        {"transfer_from_warehouses_to_vendors", "Export", "#FF9800"},
        {"transfer_from_warehouses_to_order", "Export", "#FF9800"},
        {"transfer_from_warehouses_to_warehouses", "Warehouse", "#FB7331"},
        {"transfer_from_warehouses_to_destruction", "Destruction", "#F16063"},
        {"transfer_from_warehouses_to_lost", "Lost", "#9E9E9E"},
        // Out of the lost goods into destruction still reads as lost.
        {"transfer_from_lost_to_destruction", "Lost", "#9E9E9E"},
        {"transfer_from_warehouses_to_balance", "Balance", "#009688"},
        {"transfer_to_mars", "", "#7A838C"},
        {nullptr, "", "#7A838C"},
    };
    QStringList icons;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "no type");
        const auto look = inOutKindLook(c.type ? std::optional<QString>(QString::fromLatin1(c.type)) : std::nullopt, en);
        EXPECT_EQ(look.label, QString::fromLatin1(c.label));
        EXPECT_EQ(Theme::inkOf(look.tone).name().toUpper(), QString::fromLatin1(c.colour));
        EXPECT_FALSE(look.icon.isEmpty());
        if (!icons.contains(look.icon)) icons << look.icon;
    }
    EXPECT_EQ(icons.size(), 7);  // one icon per look
    EXPECT_EQ(inOutKindLook(std::nullopt, en).icon, QStringLiteral("help_outline"));
}

TEST(InOutCard, NumbersDatesCodesAndAmounts) {
    struct NumberCase {
        std::optional<double> value;
        const char* text;
    };
    const NumberCase numbers[] = {{2.5, "2.50"}, {3.0, "3"}, {1.234, "1.23"}, {0.0, "0"}, {std::nullopt, "-"}};
    for (const auto& c : numbers) EXPECT_EQ(inOutNumberText(c.value), QString::fromLatin1(c.text)) << c.text;

    InOutTransactionItemModel row;
    row.measureUnitCode = QStringLiteral("kg");
    row.requestQuantity = 2.5;
    EXPECT_EQ(inOutQuantityText(row), QStringLiteral("2.5 kg"));
    EXPECT_FALSE(inOutShowsMovedQuantity(row));
    // The card shows what moved: 18 kg received of 20 asked for.
    row.requestQuantity = 20;
    row.actualQuantity = 18;
    EXPECT_EQ(inOutQuantityText(row), QStringLiteral("18 kg"));
    EXPECT_TRUE(inOutShowsMovedQuantity(row));
    row.actualQuantity = std::nullopt;
    row.requestQuantity = std::nullopt;
    EXPECT_EQ(inOutQuantityText(row), QStringLiteral("- kg"));

    EXPECT_EQ(inOutOrderId(QStringLiteral("OrderNo-1042")), QStringLiteral("1042"));
    EXPECT_EQ(inOutOrderId(QStringLiteral("RT0001")), QString());
    EXPECT_EQ(inOutOrderId(std::nullopt), QString());

    // Absent amounts are the shop currency's zero.
    EXPECT_EQ(inOutUnitCostText(row), formatCurrency(0));
    EXPECT_EQ(inOutTotalText(row), formatCurrency(0));
    row.total = 250000;
    EXPECT_EQ(inOutTotalText(row), formatCurrency(250000));
    // A total of half a dong is an amount as the request's list and detail write it: 2,5 l at
    // 15 đ, in the currency's own decimals; the cost keeps the decimals it needs.
    row.total = 3750;
    EXPECT_EQ(inOutTotalText(row), formatCurrency(3750));
    row.unitCost = 1.5;
    EXPECT_EQ(inOutUnitCostText(row), unitCostText(0.015));

    // The transfer date before the creation date, in the zone the row carries; else "-"; in the
    // language's order: month first in English, day first in Vietnamese.
    EXPECT_EQ(inOutCardDateText(row), QStringLiteral("-"));
    row.createdAt = DateTime::utcOf(2026, 3, 5, 10, 7);
    EXPECT_EQ(inOutCardDateText(row), QStringLiteral("03/05/2026, 10:07"));
    row.transferDate = DateTime::local(2026, 3, 4, 21, 30);
    EXPECT_EQ(inOutCardDateText(row), QStringLiteral("03/04/2026, 21:30"));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(inOutCardDateText(row), QStringLiteral("04/03/2026, 21:30"));
    row.transferDate.reset();
    EXPECT_EQ(inOutCardDateText(row), QStringLiteral("05/03/2026, 10:07"));
    S::load(QStringLiteral("en_US"));
}

TEST(InOutCard, RowsGroupByTrimmedCodeInTheOrderOfTheirFirstRow) {
    auto a1 = inOutCardRow(QStringLiteral("A"));
    a1.transactionId = QStringLiteral("a1");
    auto b1 = inOutCardRow(QStringLiteral("B"));
    b1.transactionId = QStringLiteral("b1");
    auto a2 = inOutCardRow(QStringLiteral(" A  "));
    a2.transactionId = QStringLiteral("a2");
    const auto none = inOutCardRow(std::nullopt);
    const auto blank = inOutCardRow(QStringLiteral("   "));
    const auto empty = inOutCardRow(QString());
    const auto groups = groupInOutByCode({a1, b1, none, a2, blank, empty});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].code, QStringLiteral("A"));
    ASSERT_EQ(groups[0].transactions.size(), 2u);
    EXPECT_EQ(groups[0].transactions[0].transactionId, QStringLiteral("a1"));
    EXPECT_EQ(groups[0].transactions[1].transactionId, QStringLiteral("a2"));
    EXPECT_EQ(groups[1].code, QStringLiteral("B"));
    EXPECT_EQ(groups[2].code, QStringLiteral("-"));
    EXPECT_EQ(groups[2].transactions.size(), 3u);

    // A group's date: its first row's transfer date, else that row's creation date, else none.
    EXPECT_FALSE(groups[0].transferDate().has_value());
    a1.createdAt = DateTime::local(2026, 3, 5, 9);
    EXPECT_EQ(groupInOutByCode({a1, a2})[0].transferDate(), DateTime::local(2026, 3, 5, 9));
    a1.transferDate = DateTime::local(2026, 3, 4, 8);
    EXPECT_EQ(groupInOutByCode({a1, a2})[0].transferDate(), DateTime::local(2026, 3, 4, 8));
    EXPECT_TRUE(groupInOutByCode({}).empty());
}

}  // namespace
}  // namespace pos::inventory
