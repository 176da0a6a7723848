// The shift panels' contents: both summary designs row by row, the over or short of a counted
// drawer, the shift card without and with a shift, the sold products, and the stock tables'
// unit switch that later tables follow; the shift printout popup's tiles against its picks.
#include "generated/s.h"
#include "common/core/shop_context.h"
#include "presentation/features/shift/shift_panels.h"
#include "presentation/features/shift/shift_print_view_model.h"
#include "presentation/common/shift/shift_stock.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QVariantMap>

using namespace pos;

namespace {

struct ScopedCurrency {
    explicit ScopedCurrency(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~ScopedCurrency() { setShopContextProvider({}); }
};

std::map<QString, QString> byKey(const std::vector<ShiftPanels::SummaryRow>& rows) {
    std::map<QString, QString> out;
    for (const auto& r : rows)
        if (!r.key.isEmpty()) out[r.key] = r.value;
    return out;
}
QStringList keys(const std::vector<ShiftPanels::SummaryRow>& rows) {
    QStringList out;
    for (const auto& r : rows) out << (r.key.isEmpty() ? QStringLiteral("--") : r.key);
    return out;
}

Shift sample() {
    Shift s;
    s.startingCash = 20'000;
    s.incompleteAmount = 1'500;
    s.errorAmount = 700;
    s.tipTotal = 900;
    s.lessTotalTip = 800;
    s.totalRefunded = 1'250;
    s.cashSale = 40'000;
    s.creditSale = 60'000;
    s.extraFeeAmount = 300;
    s.totalAmount = 100'300;
    s.drawerCashSale = 60'000;
    s.totalWithdrawalsAmount = 3'000;
    s.tipRefundByCash = 100;
    s.netCash = 36'100;
    s.cashCount = 35'600;
    s.grossTotal = 101'200;
    s.refundOrders = 2;
    s.soldOrders = 14;
    s.errorOrders = 3;
    ShiftWithdrawal w1, w2;
    w1.amount = 2'000;
    w1.reason = QStringLiteral("Ice");
    w2.reason = QStringLiteral("Milk");  // no amount: counts 0
    w2.amount = 1'000;
    s.withdrawals = std::vector<ShiftWithdrawal>{w1, w2};
    ShiftPayment cash{PaymentMethodTypeEnum::cash, 40'000, 10}, credit{PaymentMethodTypeEnum::credit, 50'000, 3},
        terminal{PaymentMethodTypeEnum::traditional_terminal, 10'000, 1}, gift{PaymentMethodTypeEnum::gift_card, 1'200, 1};
    s.payments = {cash, credit, terminal, gift};
    ShiftEmployee e;
    e.firstname = QStringLiteral("Lan");
    e.lastname = QStringLiteral("Trần");
    s.employee = e;
    return s;
}

TEST(ShiftSummaryRows, TheDefaultDesignListsTakingsByKindAndNegatesTheRefund) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    const Shift s = sample();
    const auto desktop = ShiftPanels::defaultRows(&s, true);
    EXPECT_EQ(keys(desktop),
              (QStringList{"initialCashAmount", "incompleteAmount", "totalErrorAmount", "totalTip", "withdrawAmount",
                           "refundAmount", "--", "totalCash", "totalCredit", "totalGiftCard", "totalDeduct", "totalAmount"}));
    const auto v = byKey(desktop);
    EXPECT_EQ(v.at("initialCashAmount"), QStringLiteral("$200.00"));
    EXPECT_EQ(v.at("totalTip"), QStringLiteral("$9.00")) << "the tip total, not the less-tip figure";
    EXPECT_EQ(v.at("withdrawAmount"), QStringLiteral("$30.00")) << "summed from the pay-outs, not negated";
    EXPECT_TRUE(v.at("refundAmount").startsWith(QLatin1Char('-'))) << v.at("refundAmount").toStdString();
    EXPECT_TRUE(v.at("refundAmount").contains(QStringLiteral("12.50")));
    EXPECT_EQ(v.at("totalCredit"), QStringLiteral("$600.00")) << "credit and traditional terminal";
    EXPECT_EQ(v.at("totalGiftCard"), QStringLiteral("$12.00"));
    EXPECT_EQ(v.at("totalAmount"), QStringLiteral("$1,012.00"));
    EXPECT_EQ(desktop.back().kind, ShiftPanels::RowKind::total);

    const auto small = ShiftPanels::defaultRows(&s, false);
    EXPECT_FALSE(keys(small).contains(QStringLiteral("totalGiftCard")));
    EXPECT_FALSE(keys(small).contains(QStringLiteral("totalDeduct")));
    EXPECT_EQ(small.size(), desktop.size() - 2);
}

TEST(ShiftSummaryRows, TheOmbrixReportSubtractsDownToTheNetCashAndShowsTheCount) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    Shift s = sample();
    s.cashOverAndShort.reason = QStringLiteral("  Coins missing ");
    s.cashOverAndShortAmount = -500;
    const auto rows = ShiftPanels::ombrixRows(&s);
    EXPECT_EQ(keys(rows), (QStringList{"startCashDrawer",
                                       "--",
                                       "total",
                                       "cashSale",
                                       "creditSale",
                                       "totalExtraFee",
                                       "totalTip",
                                       "totalCredit",
                                       "totalAmount",
                                       "--",
                                       "drawerCashSale",
                                       "withdrawAmount",
                                       "--",
                                       "lessTotalTip",
                                       "tipRefundedByCash",
                                       "lessStartCash",
                                       "asterisks",
                                       "netCash",
                                       "cashCount",
                                       "short",
                                       "reasonOrNote",
                                       "--",
                                       "totalIncompleteAmount",
                                       "totalErrorAmount",
                                       "totalNumberOfRefundedOrders",
                                       "refundAmount"}));
    EXPECT_EQ(rows[12].kind, ShiftPanels::RowKind::withdrawals) << "the pay-outs' list under their total";
    const auto v = byKey(rows);
    EXPECT_EQ(v.at("totalTip"), QStringLiteral("$8.00")) << "this design shows the less-tip figure";
    EXPECT_TRUE(v.at("withdrawAmount").startsWith(QLatin1Char('-')));
    EXPECT_TRUE(v.at("lessStartCash").contains(QStringLiteral("200.00")));
    EXPECT_TRUE(v.at("lessStartCash").startsWith(QLatin1Char('-')));
    EXPECT_EQ(v.at("netCash"), QStringLiteral("$361.00"));
    EXPECT_EQ(v.at("short"), QStringLiteral("$5.00"));
    EXPECT_EQ(v.at("reasonOrNote"), QStringLiteral("Coins missing"));
    EXPECT_EQ(v.at("totalNumberOfRefundedOrders"), QStringLiteral("2"));
    EXPECT_EQ(v.at("refundAmount"), QStringLiteral("$12.50")) << "positive in this design";
    EXPECT_EQ(rows[16].label, QStringLiteral("***********"));

    // Over, short, none; a reason of blanks shows neither row; no pay-outs: no list.
    struct Case {
        std::optional<double> amount;
        QString reason;
        QString row;
        QString value;
    } cases[] = {
        {500, QStringLiteral("Tip left"), QStringLiteral("over"), QStringLiteral("$5.00")},
        {0, QStringLiteral("Checked"), QStringLiteral("shortOrOver"), QStringLiteral("$0.00")},
        {std::nullopt, QStringLiteral("Checked"), QStringLiteral("shortOrOver"), QStringLiteral("$0.00")},
        {-500, QStringLiteral("   "), QString(), QString()},
    };
    for (const Case& c : cases) {
        Shift t = sample();
        t.withdrawals = std::vector<ShiftWithdrawal>{};
        t.cashOverAndShortAmount = c.amount;
        t.cashOverAndShort.reason = c.reason;
        const auto r = ShiftPanels::ombrixRows(&t);
        const auto k = keys(r);
        for (const auto& row : r) EXPECT_NE(row.kind, ShiftPanels::RowKind::withdrawals);
        if (c.row.isEmpty()) {
            EXPECT_FALSE(k.contains(QStringLiteral("reasonOrNote")));
            EXPECT_FALSE(k.contains(QStringLiteral("short")));
            continue;
        }
        EXPECT_EQ(byKey(r).at(c.row), c.value) << c.row.toStdString();
        EXPECT_TRUE(k.contains(QStringLiteral("reasonOrNote")));
    }
}

TEST(ShiftSummaryRows, WithoutAShiftEveryAmountIsZeroInTheShopCurrency) {
    S::load(QStringLiteral("vi_VN"));
    ScopedCurrency vnd(Currency::vnd);
    for (const auto& rows : {ShiftPanels::defaultRows(nullptr, true), ShiftPanels::ombrixRows(nullptr)})
        for (const auto& r : rows) {
            if (r.kind != ShiftPanels::RowKind::value && r.kind != ShiftPanels::RowKind::total) continue;
            if (r.key == QLatin1String("totalNumberOfRefundedOrders"))
                EXPECT_EQ(r.value, QStringLiteral("0"));
            else
                EXPECT_EQ(r.value, QStringLiteral("0\u00a0đ")) << r.key.toStdString();
        }
    EXPECT_EQ(ShiftPanels::withdrawalTotal(nullptr), 0);
    S::load(QStringLiteral("en_US"));
}

TEST(ShiftInfoCells, TheCardShowsTheRoleTheEmployeeTheStartAndTheCounts) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    const auto none = ShiftPanels::infoCells(nullptr, UserRole::manager);
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[0].label, QStringLiteral("Manager"));
    EXPECT_EQ(none[0].value, QString());
    EXPECT_EQ(none[1].value, QStringLiteral("..."));
    EXPECT_EQ(none[2].value, QStringLiteral("0"));
    EXPECT_EQ(none[3].value, QStringLiteral("0"));

    Shift s = sample();
    s.checkInTime = DateTime::local(2024, 3, 5, 8, 30);
    const auto cells = ShiftPanels::infoCells(&s, UserRole::unknown);
    EXPECT_EQ(cells[0].label, QStringLiteral("Employee"));
    EXPECT_EQ(cells[0].value, QStringLiteral("Lan Trần"));
    EXPECT_EQ(cells[1].value, QStringLiteral("03/05/2024, 08:30"));
    EXPECT_EQ(cells[2].value, QStringLiteral("14"));
    EXPECT_EQ(cells[3].value, QStringLiteral("3"));

    // The start time's label is a noun of its own, not the start-shift button's verb.
    struct Label {
        const char* lang;
        const char* start;
        const char* button;
    };
    for (const Label& l : {Label{"en_US", "Shift start", "Start shift"}, Label{"es_ES", "Inicio del turno", "Iniciar turno"},
                           Label{"vi_VN", "Bắt đầu ca", "Bắt đầu ca"}}) {
        SCOPED_TRACE(l.lang);
        S::load(QString::fromLatin1(l.lang));
        const auto shown = ShiftPanels::infoCells(&s, UserRole::manager);
        EXPECT_EQ(shown[1].key, QStringLiteral("start"));
        EXPECT_EQ(shown[1].label, QString::fromUtf8(l.start));
        EXPECT_EQ(S::current().startShift(), QString::fromUtf8(l.button));
    }
    S::load(QStringLiteral("en_US"));
}

TEST(ShiftSoldItems, EachProductShowsItsNameAndQuantityAMissingOneAsZero) {
    ShiftProduct a, b;
    a.name = QStringLiteral("Cà phê sữa đá");
    a.quantity = 12;
    const QVariantList items = ShiftPanels::soldItems({a, b});
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("quantity").toString(), QStringLiteral("x12"));
    EXPECT_EQ(items[1].toMap().value("quantity").toString(), QStringLiteral("x0"));
    EXPECT_EQ(items[1].toMap().value("name").toString(), QString());
}

IngredientStock ingredient(const char* id, std::vector<std::tuple<const char*, const char*, std::optional<double>>> units) {
    IngredientStock i;
    i.ingredientId = QString::fromLatin1(id);
    i.ingredientName = QStringLiteral("Sữa %1").arg(QString::fromLatin1(id));
    std::vector<StockDetail> details;
    for (const auto& [name, code, amount] : units) {
        StockDetail d;
        d.unitName = QString::fromUtf8(name);
        d.unitCode = QString::fromLatin1(code);
        d.amount = amount;
        details.push_back(d);
    }
    i.stockDetail = details;
    return i;
}

TEST(ShiftStockTables, ARowStartsOnTheRememberedUnitAndASwitchCarriesToLaterTables) {
    const IngredientStock milk = ingredient("milk", {{"lít", "l", 2.5}, {"ml", "ml", 2500}});
    const IngredientStock sugar = ingredient("sugar", {{"kg", "kg", 1.256}});
    const IngredientStock ice = ingredient("ice", {});
    const IngredientStock beans = ingredient("beans", {{"kg", "kg", 3}, {"g", "g", 3000}});
    IngredientStockToPrint milkLine;
    milkLine.ingredientId = QStringLiteral("milk");
    milkLine.currentUnitName = QStringLiteral("ml");
    milkLine.currentAmount = QStringLiteral("2500");
    milkLine.startUnitName = QStringLiteral("lít");
    milkLine.startAmount = QStringLiteral("3");
    IngredientStockToPrint beansLine;
    beansLine.ingredientId = QStringLiteral("beans");
    beansLine.currentUnitName = QStringLiteral("pound");  // names no unit: nothing selected
    beansLine.currentAmount = QStringLiteral("6.6");
    std::vector<IngredientStockToPrint> lines{milkLine, beansLine};

    struct Case {
        bool isCurrent;
        std::vector<std::pair<int, QString>> expected;  // selected, quantity text
    } cases[] = {
        {true, {{1, "2500"}, {0, "1.26"}, {-1, "0"}, {-1, "6.6"}}},
        {false, {{0, "3"}, {0, "1.26"}, {-1, "0"}, {0, "0"}}},
    };
    for (const Case& c : cases) {
        const auto table = ShiftStock::rows({milk, sugar, ice, beans}, lines, c.isCurrent);
        ASSERT_EQ(table.size(), 4u);
        const QVariantList shown = ShiftStock::toVariant(table, false);
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].selected, c.expected[i].first) << c.isCurrent << " row " << i;
            EXPECT_EQ(shown[int(i)].toMap().value("quantity").toString(), c.expected[i].second) << c.isCurrent << " row " << i;
        }
    }

    // Switch the current milk to litres: the row and the line follow; the start table does not.
    auto current = ShiftStock::rows({milk}, lines, true);
    EXPECT_FALSE(ShiftStock::chooseUnit(current[0], 1, lines, true)) << "the unit already shown";
    EXPECT_FALSE(ShiftStock::chooseUnit(current[0], 7, lines, true));
    ASSERT_TRUE(ShiftStock::chooseUnit(current[0], 0, lines, true));
    EXPECT_DOUBLE_EQ(current[0].quantity, 2.5);
    EXPECT_EQ(lines[0].currentUnitName, QStringLiteral("lít"));
    EXPECT_EQ(lines[0].currentAmount, QStringLiteral("2.5"));
    EXPECT_EQ(lines[0].startUnitName, QStringLiteral("lít"));
    EXPECT_EQ(lines[0].startAmount, QStringLiteral("3"));
    const auto later = ShiftStock::rows({milk}, lines, true);
    EXPECT_EQ(later[0].selected, 0) << "a table built later starts on the choice";
    EXPECT_DOUBLE_EQ(later[0].quantity, 2.5);
    // An ingredient without a line only switches its row.
    auto sugarRow = ShiftStock::rows({ingredient("salt", {{"kg", "kg", 1}, {"g", "g", 1000}})}, lines, false);
    ASSERT_TRUE(ShiftStock::chooseUnit(sugarRow[0], 1, lines, false));
    EXPECT_DOUBLE_EQ(sugarRow[0].quantity, 1000);
    EXPECT_EQ(lines.size(), 2u);
}

TEST(ShiftStockTables, TenRowsShowUntilExpanded) {
    for (int n : {10, 11}) {
        std::vector<IngredientStock> items;
        for (int i = 0; i < n; ++i) items.push_back(ingredient("x", {{"kg", "kg", double(i)}}));
        const auto table = ShiftStock::rows(items, {}, true);
        EXPECT_EQ(ShiftStock::toVariant(table, false).size(), 10);
        EXPECT_EQ(ShiftStock::toVariant(table, true).size(), n);
    }
}

// The popup lays its tiles out from `offered`, which a pick leaves alone: a pick only changes the
// keys picked (in the order picked), so the tiles are not made again under the cashier's next tap.
TEST(ShiftPrintPopup, APickChangesThePicksButNotTheTilesOffered) {
    S::load(QStringLiteral("en_US"));
    ShiftPrintViewModel vm(std::shared_ptr<PrinterDeviceBloc>{});
    QSignalSpy titles(&vm, &ShiftPrintViewModel::titlesChanged);
    QSignalSpy picks(&vm, &ShiftPrintViewModel::changed);
    const QVariantList before = vm.offered();
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(before[0].toMap().value("key").toString(), QStringLiteral("total"));
    EXPECT_EQ(before[0].toMap().value("title").toString(), S::current().printSummary());
    struct Step {
        const char* key;
        QStringList chosen;
    };
    const std::vector<Step> steps = {
        {"total", {"total"}},
        {"ingredient", {"total", "ingredient"}},
        {"product", {"total", "ingredient", "product"}},
        {"ingredient", {"total", "product"}},  // a second tap takes it out
        {"nothing", {"total", "product"}},
    };
    for (const Step& step : steps) {
        vm.toggle(QString::fromLatin1(step.key));
        EXPECT_EQ(vm.chosenKeys(), step.chosen) << step.key;
        EXPECT_EQ(vm.offered(), before) << step.key;
    }
    EXPECT_EQ(titles.count(), 0) << "a pick never rebuilds the tiles";
    EXPECT_EQ(picks.count(), 4);
    S::load(QStringLiteral("es_ES"));
    EXPECT_EQ(titles.count(), 1) << "a language switch writes the titles again";
    EXPECT_EQ(vm.offered()[0].toMap().value("title").toString(), S::current().printSummary());
    S::load(QStringLiteral("en_US"));
}

}  // namespace
