// The sold panel's pieces without a back office: the categories and add-ons as shown, and the
// stock tables' unit choice kept in the panel's own rows (the holder's rows untouched), ten rows
// until "More", a fresh load starting over.
#include "presentation/features/shift_management/sold/shift_mgm_sold.h"
#include "generated/s.h"

#include <gtest/gtest.h>
#include <QVariantMap>

using namespace pos;

namespace {

StockDetail soldStockUnit(const char* name, const char* code, std::optional<double> amount) {
    return {QString::fromUtf8(name), QString::fromUtf8(code), amount};
}

IngredientStock soldStockItem(int n, std::vector<StockDetail> units) {
    return {QStringLiteral("ing-%1").arg(n), QStringLiteral("Ingredient %1").arg(n), std::move(units)};
}

// A report whose start and current stock hold `count` ingredients, each in kilograms, grams and
// a second kilogram unit of the same code.
ShiftModel soldStockReport(int count) {
    ShiftModel m;
    StockLog log;
    std::vector<IngredientStock> start, current;
    for (int i = 0; i < count; ++i) {
        start.push_back(soldStockItem(i, {soldStockUnit("kg", "kg", 2 + i), soldStockUnit("gram", "g", (2 + i) * 1000.0),
                                          soldStockUnit("kilo", "kg", 2 + i)}));
        current.push_back(soldStockItem(
            i, {soldStockUnit("kg", "kg", 1.5), soldStockUnit("gram", "g", 1500), soldStockUnit("kilo", "kg", 1.5)}));
    }
    log.startStock = start;
    log.currentStock = current;
    m.stockLog = log;
    return m;
}

QString shownUnit(const ShiftMgmSold::StockPanel& panel, bool isCurrent, int row) {
    return ShiftStock::toVariant(panel.rows(isCurrent), true).at(row).toMap().value(QStringLiteral("unit")).toString();
}
QString shownQuantity(const ShiftMgmSold::StockPanel& panel, bool isCurrent, int row) {
    return ShiftStock::toVariant(panel.rows(isCurrent), true).at(row).toMap().value(QStringLiteral("quantity")).toString();
}

TEST(ShiftMgmSoldTest, CategoriesWithoutProductsTakeNoPlaceAndAMissingQuantityIsX0) {
    S::load(QStringLiteral("en_US"));
    ShiftModel m;
    m.categories = {{QStringLiteral("c1"),
                     QStringLiteral("Coffee"),
                     {{QStringLiteral("p1"), QStringLiteral("Latte"), 3, 0},
                      {QStringLiteral("p2"), QStringLiteral("Mocha"), std::nullopt, 0}}},
                    {QStringLiteral("c2"), QStringLiteral("Empty"), {}},
                    {QStringLiteral("c3"), std::nullopt, {{QStringLiteral("p3"), std::nullopt, 12, 1}}}};
    m.toppings = {{QStringLiteral("t1"), QStringLiteral("Shot"), std::nullopt, 0},
                  {QStringLiteral("t2"), QStringLiteral("Pearl"), 7, 0}};
    const auto cats = ShiftMgmSold::categories(&m);
    const std::vector<ShiftMgmSold::SoldCategory> expected{
        {QStringLiteral("Coffee"),
         {{QStringLiteral("Latte"), QStringLiteral("x3")}, {QStringLiteral("Mocha"), QStringLiteral("x0")}}},
        {QString(), {{QString(), QStringLiteral("x12")}}}};
    EXPECT_EQ(cats, expected);
    const std::vector<ShiftMgmSold::SoldLine> tops{{QStringLiteral("Shot"), QStringLiteral("x0")},
                                                   {QStringLiteral("Pearl"), QStringLiteral("x7")}};
    EXPECT_EQ(ShiftMgmSold::toppings(&m), tops);
    EXPECT_TRUE(ShiftMgmSold::categories(nullptr).empty());
    EXPECT_TRUE(ShiftMgmSold::toppings(nullptr).empty());

    const QList<KitTab> tabs = ShiftMgmSold::tabs();
    ASSERT_EQ(tabs.size(), 3);
    const char* titles[] = {"Sold Items", "Sold Add-ons", "Stock details"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.at(i), (KitTab{QString::number(i), QString::fromLatin1(titles[i])}));
}

TEST(ShiftMgmSoldTest, TenRowsUntilMoreForElevenAndAllOfTenWithoutIt) {
    for (int count : {10, 11}) {
        SCOPED_TRACE(count);
        const ShiftModel m = soldStockReport(count);
        ShiftMgmSold::StockPanel panel;
        panel.reset(&m, ShiftModelX::stockPrint(m));
        EXPECT_EQ(ShiftStock::toVariant(panel.rows(true), panel.expanded(true)).size(), 10);
        panel.toggleExpanded(true);
        EXPECT_TRUE(panel.expanded(true));
        EXPECT_EQ(ShiftStock::toVariant(panel.rows(true), panel.expanded(true)).size(), count);
        panel.toggleExpanded(true);
        EXPECT_EQ(ShiftStock::toVariant(panel.rows(true), panel.expanded(true)).size(), 10) << "Less";
        EXPECT_FALSE(panel.expanded(false)) << "each table has its own toggle";
    }
}

TEST(ShiftMgmSoldTest, UnitChoiceStaysInThePanelAndAFreshLoadStartsOver) {
    const ShiftModel m = soldStockReport(12);
    const std::vector<IngredientStockToPrint> held = ShiftModelX::stockPrint(m);
    ShiftMgmSold::StockPanel panel;
    panel.reset(&m, held);
    EXPECT_EQ(shownUnit(panel, true, 0), QStringLiteral("kg"));
    EXPECT_EQ(shownQuantity(panel, true, 0), QStringLiteral("1.5"));

    struct Choice {
        int unit;
        bool changes;
        const char* unitShown;
        const char* why;
    } choices[] = {{0, false, "kg", "the unit shown"},
                   {2, false, "kg", "another unit of the same code"},
                   {3, false, "kg", "out of range"},
                   {-1, false, "kg", "out of range"},
                   {1, true, "gram", "another unit"},
                   {1, false, "gram", "the unit shown again"},
                   {0, true, "kg", "back"}};
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(panel.chooseUnit(true, 0, c.unit), c.changes);
        EXPECT_EQ(shownUnit(panel, true, 0), QString::fromLatin1(c.unitShown));
    }
    ASSERT_TRUE(panel.chooseUnit(true, 0, 1));
    EXPECT_EQ(shownQuantity(panel, true, 0), QStringLiteral("1500"));
    EXPECT_EQ(panel.lines().front().currentUnitName, QStringLiteral("gram"));
    EXPECT_EQ(panel.lines().front().currentAmount, QStringLiteral("1500"));
    EXPECT_EQ(held, ShiftModelX::stockPrint(m)) << "the holder's rows stay as loaded";
    EXPECT_FALSE(panel.chooseUnit(true, 99, 1)) << "no such row";

    // A row past the tenth is shown anew by "More", on the unit the panel remembers for it.
    panel.toggleExpanded(true);
    ASSERT_TRUE(panel.chooseUnit(true, 11, 1));
    panel.toggleExpanded(true);
    panel.toggleExpanded(true);
    EXPECT_EQ(shownUnit(panel, true, 11), QStringLiteral("gram"));

    // A fresh load: every table on its first unit again.
    panel.reset(&m, held);
    EXPECT_EQ(shownUnit(panel, true, 0), QStringLiteral("kg"));
    EXPECT_EQ(shownUnit(panel, true, 11), QStringLiteral("kg"));
    EXPECT_FALSE(panel.expanded(true));
}

TEST(ShiftMgmSoldTest, StartRowsOfIngredientsMissingNowStillSwitchAndQuantitiesKeepTheirDecimals) {
    ShiftModel m;
    StockLog log;
    log.startStock =
        std::vector<IngredientStock>{soldStockItem(0, {soldStockUnit("kg", "kg", 2.5), soldStockUnit("gram", "g", 2500)}),
                                     soldStockItem(1, {soldStockUnit("l", "l", 3)}),
                                     soldStockItem(2, {soldStockUnit("l", "l", 0.05)}),
                                     soldStockItem(3, {soldStockUnit("l", "l", 1.10)}),
                                     soldStockItem(4, {soldStockUnit("l", "l", std::nullopt)}),
                                     soldStockItem(5, {})};
    log.currentStock = std::vector<IngredientStock>{soldStockItem(1, {soldStockUnit("l", "l", 3)})};
    m.stockLog = log;
    ShiftMgmSold::StockPanel panel;
    panel.reset(&m, ShiftModelX::stockPrint(m));
    const char* shown[] = {"2.5", "3", "0.05", "1.1", "0", "0"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shownQuantity(panel, false, i), QString::fromLatin1(shown[i])) << i;
    EXPECT_EQ(shownUnit(panel, false, 5), QString()) << "no units: an empty cell";
    EXPECT_FALSE(panel.chooseUnit(false, 5, 0));
    EXPECT_TRUE(panel.chooseUnit(false, 0, 1)) << "missing from the current stock, it still switches";
    EXPECT_EQ(shownQuantity(panel, false, 0), QStringLiteral("2500"));
    EXPECT_FALSE(panel.empty());
    ShiftMgmSold::StockPanel none;
    none.reset(nullptr, {});
    EXPECT_TRUE(none.empty());
}

}  // namespace
