// The counted row: made from a stock entry, patched, turned into a saved line, its unit's ratio.
#include "presentation/features/inventory/audit/audit_counted_rows.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_rows.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

lost_report::IngredientRecipeMeasureDetailModel modifierMeasure(const char* code, std::optional<double> ratio) {
    lost_report::IngredientRecipeMeasureDetailModel m;
    m.measureUnitCode = QString::fromLatin1(code);
    m.ratio = ratio;
    return m;
}

TEST(IngredientItemModifier, AStockEntryBecomesARow) {
    IngredientQuantityModel q;
    q.ingredientId = QStringLiteral("ing-1");
    q.inStockQty = 12.5;
    q.measureUnitCode = QStringLiteral("kg");
    lost_report::IngredientModel i;
    i.name = QStringLiteral("Cà phê");
    i.sku = QStringLiteral("CF-1");
    i.recipeMeasures = std::vector{modifierMeasure("kg", 1), modifierMeasure("g", 1000)};
    q.ingredient = i;
    IngredientQuantityModel bare;

    struct Case {
        const char* what;
        const IngredientQuantityModel& quantity;
        QString unit;
        std::optional<double> actual, held;
        double inStock;
        QString name, id;
        std::optional<QString> sku;
        std::size_t measures;
    };
    const Case cases[] = {
        {"the entry's own held quantity", q, "kg", std::nullopt, std::nullopt, 12.5, "Cà phê", "ing-1", "CF-1", 2},
        {"a held and a counted quantity given", q, "g", 3.0, 2.0, 2.0, "Cà phê", "ing-1", "CF-1", 2},
        {"an entry without ingredient, id or quantity", bare, "", std::nullopt, std::nullopt, 0, "", "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = IngredientQuantityExtension::toIngredientItemModifierDataProps(c.quantity, c.unit, c.actual, c.held);
        EXPECT_DOUBLE_EQ(row.inStockQty, c.inStock);
        EXPECT_EQ(row.actualQty, c.actual);
        EXPECT_EQ(row.measureUnitCode, c.unit);
        EXPECT_EQ(row.ingredientName, c.name);
        EXPECT_EQ(row.ingredientId, c.id);
        EXPECT_EQ(row.sku, c.sku);
        EXPECT_EQ(row.recipeMeasures.size(), c.measures);
    }
}

TEST(IngredientItemModifier, PatchSavedLineAndRatio) {
    IngredientItemModifierDataProps row;
    row.inStockQty = 5;
    row.measureUnitCode = QStringLiteral("kg");
    row.ingredientId = QStringLiteral("ing-1");
    row.recipeMeasures = {modifierMeasure("kg", 1), modifierMeasure("g", std::nullopt), modifierMeasure("kg", 7)};

    // Uncounted: saved as 0 counted, the difference the negative held.
    EXPECT_EQ(IngredientItemModifierExt::firstUncounted({row}), std::optional<std::size_t>(0));
    auto item = IngredientItemModifierExt::toAuditItem(row);
    EXPECT_EQ(item.actualQty, 0.0);
    EXPECT_EQ(item.differenceQty, -5.0);
    EXPECT_EQ(item.inStockQty, 5.0);
    EXPECT_EQ(item.measureUnitCode, QStringLiteral("kg"));
    EXPECT_EQ(item.ingredientId, QStringLiteral("ing-1"));

    const auto counted = row.copyWith({.actualQty = 3.0});
    EXPECT_EQ(IngredientItemModifierExt::toAuditItem(counted).differenceQty, -2.0);
    EXPECT_EQ(IngredientItemModifierExt::firstUncounted({counted, row}), std::optional<std::size_t>(1));
    EXPECT_EQ(IngredientItemModifierExt::firstUncounted({counted}), std::nullopt);
    // A patch without a counted quantity keeps it: it is never cleared here.
    const auto moved = counted.copyWith({.inStockQty = 5000.0, .measureUnitCode = QStringLiteral("g")});
    EXPECT_EQ(moved.actualQty, 3.0);
    EXPECT_EQ(moved.inStockQty, 5000.0);
    EXPECT_EQ(moved.measureUnitCode, QStringLiteral("g"));

    // The first measure of the code; a missing ratio or code is none.
    EXPECT_EQ(IngredientItemModifierExt::ratioOf(row, QStringLiteral("kg")), 1.0);
    EXPECT_EQ(IngredientItemModifierExt::ratioOf(row, QStringLiteral("g")), std::nullopt);
    EXPECT_EQ(IngredientItemModifierExt::ratioOf(row, QStringLiteral("l")), std::nullopt);

    // A card's report folded into the host's rows: the first row of its ingredient takes the
    // held and counted quantities and the unit, an emptied count included; an ingredient no
    // longer counted changes nothing.
    IngredientItemModifierDataProps other = row;
    other.ingredientId = QStringLiteral("ing-2");
    const std::vector<IngredientItemModifierDataProps> rows{other, counted, counted};
    auto report = counted;
    report.actualQty.reset();
    report.inStockQty = 5000;
    report.measureUnitCode = QStringLiteral("g");
    const auto next = IngredientItemModifierExt::takeOver(rows, report);
    ASSERT_TRUE(next);
    EXPECT_EQ((*next)[0], other);
    EXPECT_EQ((*next)[1].actualQty, std::nullopt);
    EXPECT_EQ((*next)[1].inStockQty, 5000.0);
    EXPECT_EQ((*next)[1].measureUnitCode, QStringLiteral("g"));
    EXPECT_EQ((*next)[2], counted);
    report.ingredientId = QStringLiteral("ing-gone");
    EXPECT_EQ(IngredientItemModifierExt::takeOver(rows, report), std::nullopt);
}

}  // namespace
}  // namespace pos::inventory
