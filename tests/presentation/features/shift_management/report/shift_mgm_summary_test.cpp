// The summary report's rows without a back office: the cash-safe block and the over/short row
// for each case, a missing shift, the small device's drawer part, the history period's rows,
// what "Print summary" prints for each user and what its answer shows.
#include "presentation/features/shift_management/report/shift_mgm_summary.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/features/shift_management/history/shift_clock_history_view_model.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

class CurrencyForShiftSummary {
public:
    explicit CurrencyForShiftSummary(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~CurrencyForShiftSummary() { setShopContextProvider({}); }
};

const ShiftMgmSummary::ReportRow* summaryRow(const std::vector<ShiftMgmSummary::ReportRow>& rows, const char* key) {
    for (const auto& r : rows)
        if (r.key == QLatin1String(key)) return &r;
    return nullptr;
}

TEST(ShiftMgmSummaryTest, CashSafeBlockAndOverShortRowForEachCase) {
    S::load(QStringLiteral("en_US"));
    CurrencyForShiftSummary usd(Currency::usd);
    struct Case {
        const char* why;
        std::optional<double> cashCount, cashSafeUsed, shortOverAmount;
        double netCash;
        std::vector<const char*> safeRows;  // the block's keys, in order
        const char* managerOwes;            // its value, when shown
        const char* overShortLabel;         // nullptr: no row
        double overShortValue;
    } cases[] = {
        {"safe used with 0", 1000.0, 0.0, std::nullopt, 0, {"newShiftCashSafeUsed", "newShiftBalanced"}, nullptr, nullptr, 0},
        {"safe not used, negative net cash",
         1000.0,
         -500.0,
         std::nullopt,
         -1250,
         {"newShiftCashSafeNotUsed", "newShiftManagerOwes"},
         "$12.50",
         nullptr,
         0},
        {"no cash count", std::nullopt, 300.0, -300.0, 0, {}, nullptr, nullptr, 0},
        {"short", 1000.0, std::nullopt, -300.0, 0, {}, nullptr, "Short", 300},
        {"balanced", 1000.0, std::nullopt, 0.0, 0, {}, nullptr, "Balanced", 0},
        {"over", 1000.0, std::nullopt, 300.0, 0, {}, nullptr, "Over", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ShiftModel m;
        m.cashCount = c.cashCount;
        m.cashSafeUsed = c.cashSafeUsed;
        m.shortOverAmount = c.shortOverAmount;
        m.netCash = c.netCash;
        const auto rows = ShiftMgmSummary::currentRows(&m, false, S::current());
        std::vector<QString> safe;
        for (const auto& r : rows)
            if (r.key.startsWith(QLatin1String("newShift"))) safe.push_back(r.key);
        std::vector<QString> expected;
        for (const char* k : c.safeRows) expected.push_back(QString::fromLatin1(k));
        EXPECT_EQ(safe, expected);
        for (const auto& key : safe) {
            const auto* r = summaryRow(rows, key.toLatin1().constData());
            EXPECT_TRUE(r->bold);
            EXPECT_FALSE(r->padded);
        }
        if (const auto* used = summaryRow(rows, "newShiftCashSafeUsed")) {
            EXPECT_EQ(used->value, formatCurrency(0));
            EXPECT_TRUE(used->colon);
            EXPECT_FALSE(summaryRow(rows, "newShiftBalanced")->colon);
        }
        if (c.managerOwes) {
            EXPECT_EQ(summaryRow(rows, "newShiftManagerOwes")->value, QString::fromLatin1(c.managerOwes)) << "of the net cash";
        }
        EXPECT_EQ(summaryRow(rows, "shiftCashCount")->value, c.cashCount ? formatCurrency(*c.cashCount) : QStringLiteral("-"));
        const auto* overShort = summaryRow(rows, "overShort");
        ASSERT_EQ(overShort != nullptr, c.overShortLabel != nullptr);
        if (overShort) {
            EXPECT_EQ(overShort->label, QString::fromLatin1(c.overShortLabel));
            EXPECT_EQ(overShort->value, formatCurrency(c.overShortValue));
            EXPECT_FALSE(overShort->placeholder) << "it keeps its value during a reload";
            EXPECT_FALSE(overShort->bold);
        }
    }
}

TEST(ShiftMgmSummaryTest, NoShiftShowsZerosAndTheSmallCardsDrawerPart) {
    S::load(QStringLiteral("en_US"));
    CurrencyForShiftSummary usd(Currency::usd);
    const auto rows = ShiftMgmSummary::currentRows(nullptr, false, S::current());
    for (const auto& r : rows) {
        if (r.kind != ShiftMgmSummary::RowKind::value) continue;
        EXPECT_EQ(r.value, r.key == QLatin1String("shiftCashCount") ? QStringLiteral("-") : formatCurrency(0))
            << r.key.toStdString();
        EXPECT_TRUE(r.placeholder) << r.key.toStdString();
        EXPECT_FALSE(r.drawer);
    }
    EXPECT_FALSE(summaryRow(rows, "overShort"));

    ShiftModel m;
    m.payments = {{QStringLiteral("Cash"), 1500, std::nullopt}, {std::nullopt, 250, std::nullopt}};
    m.purchasePayouts = {{QStringLiteral("Milk"), 700}};
    const auto desk = ShiftMgmSummary::currentRows(&m, false, S::current());
    const auto small = ShiftMgmSummary::currentRows(&m, true, S::current());
    EXPECT_EQ(desk.size(), small.size() + 1) << "no dashed rule after Gross Sale on the card";
    EXPECT_EQ(desk.at(0).label, QStringLiteral("Cash"));
    EXPECT_EQ(desk.at(1).label, QString());
    EXPECT_EQ(desk.at(1).value, formatCurrency(250));
    auto keyAfter = [](const std::vector<ShiftMgmSummary::ReportRow>& rows, const char* key) {
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i].key == QLatin1String(key)) return rows[i + 1].kind;
        return ShiftMgmSummary::RowKind::value;
    };
    EXPECT_EQ(keyAfter(desk, "shiftGrossSale"), ShiftMgmSummary::RowKind::dashedRule);
    EXPECT_EQ(keyAfter(small, "shiftGrossSale"), ShiftMgmSummary::RowKind::value);
    EXPECT_EQ(keyAfter(desk, "shiftTaxes"), ShiftMgmSummary::RowKind::solidRule);
    bool inDrawer = false;
    for (const auto& r : small) {
        if (r.key == QLatin1String("drawerSummary")) inDrawer = true;
        EXPECT_EQ(r.drawer, inDrawer) << r.key.toStdString();
    }
    EXPECT_TRUE(inDrawer);
    EXPECT_EQ(summaryRow(small, "payout_0")->label, QStringLiteral("Milk"));
    EXPECT_TRUE(summaryRow(small, "payout_0")->drawer);
}

TEST(ShiftMgmSummaryTest, HistoryPeriodRowsCountAnOpenPeriodUpToNow) {
    S::load(QStringLiteral("en_US"));
    CurrencyForShiftSummary usd(Currency::usd);
    const DateTime in = DateTime::utcOf(2024, 3, 1, 8, 0);
    const DateTime now = in.addSecs(125 * 3600 + 4);
    ShiftClockInOutDetail d;
    d.id = QStringLiteral("shift-9");
    d.incrementId = 42;
    d.checkInTime = in;
    d.netSale = 12345;
    d.payments = {{QStringLiteral("Card"), 999, std::nullopt}};
    d.soldOrders = 7;
    auto rows = ShiftMgmSummary::historyRows(d, now, S::current());
    EXPECT_EQ(summaryRow(rows, "endShift")->value, QString()) << "an open period";
    EXPECT_EQ(summaryRow(rows, "hoursReporting")->value, QStringLiteral("125:00:04"));
    EXPECT_EQ(summaryRow(rows, "shiftHistoryReportId")->value, QStringLiteral("42"));
    EXPECT_EQ(summaryRow(rows, "soldOrders")->value, QStringLiteral("7"));
    EXPECT_EQ(summaryRow(rows, "payment_0")->value, formatCurrency(999));
    EXPECT_EQ(summaryRow(rows, "shiftExtraFees")->value, formatCurrency(0));
    EXPECT_TRUE(summaryRow(rows, "netSale")->bold);
    EXPECT_TRUE(summaryRow(rows, "shiftEmployee")->alignTop);
    for (const auto& r : rows) EXPECT_FALSE(r.placeholder) << r.key.toStdString();
    d.checkOutTime = in.addSecs(26 * 3600);
    rows = ShiftMgmSummary::historyRows(d, now, S::current());
    EXPECT_EQ(summaryRow(rows, "hoursReporting")->value, QStringLiteral("26:00:00"));
    EXPECT_FALSE(summaryRow(rows, "endShift")->value.isEmpty());
}

TEST(ShiftMgmSummaryTest, PrintoutsForEachUserAndTheAnswersToasts) {
    UserInfo cashier;
    UserInfo bank;
    bank.rights = {UserPermissionEnum::kiosk_staff_bank};
    using M = ShiftReceiptModeType;
    EXPECT_EQ(ShiftMgmSummary::printouts(std::nullopt), std::vector<M>{M::total});
    EXPECT_EQ(ShiftMgmSummary::printouts(cashier), std::vector<M>{M::total});
    EXPECT_EQ(ShiftMgmSummary::printouts(bank), (std::vector<M>{M::total, M::staffBank}));
    EXPECT_EQ(ShiftMgmSummary::toastFor(std::nullopt), ShiftMgmSummary::PrintToast::connecting);
    EXPECT_EQ(ShiftMgmSummary::toastFor(QStringLiteral("no_equipment_setting")), ShiftMgmSummary::PrintToast::noEquipment);
    EXPECT_EQ(ShiftMgmSummary::toastFor(QStringLiteral("connect_failed")), ShiftMgmSummary::PrintToast::none);
    EXPECT_EQ(ShiftMgmSummary::toastFor(QStringLiteral("error")), ShiftMgmSummary::PrintToast::none);
}

TEST(ShiftMgmSummaryTest, TheDateSheetsButtonNamesTheDaysPicked) {
    struct Case {
        QStringList days;
        const char* en;
        const char* vi;
    } cases[] = {{{}, "Select Date Range", "Chọn khoảng ngày"},
                 {{"2024-03-02"}, "Select Date Range", "Chọn khoảng ngày"},
                 {{"2024-03-02", "2024-03-02"}, "Select 02 Mar", nullptr},
                 {{"2024-03-02", "2024-03-05"}, "Select 02 Mar - 05 Mar", nullptr}};
    for (const Case& c : cases) {
        S::load(QStringLiteral("en_US"));
        EXPECT_EQ(ShiftHistoryTexts::buttonLabel(c.days), QString::fromUtf8(c.en)) << c.days.join(",").toStdString();
        if (c.vi) {
            S::load(QStringLiteral("vi_VN"));
            EXPECT_EQ(ShiftHistoryTexts::buttonLabel(c.days), QString::fromUtf8(c.vi));
        }
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
