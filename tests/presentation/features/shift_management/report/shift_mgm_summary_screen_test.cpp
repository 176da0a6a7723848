// The summary report of the shift-management area against the demo back office, tapped through
// the window: the rows of each cash-safe and over/short case on the desktop column and the
// phone's open card, the over/short figure kept in sight during a reload, "Print summary" with
// the total alone or the total and the staff-bank receipt and each answer's toast, on the folded
// and the open card, and pictures of the phone's card folded and open in three languages.
#include "presentation/features/shift_management/shift_mgm_report_host.h"

#include "common/utils/money_format.h"

using namespace pos;
using namespace pos::test;

namespace {

class ShiftSummaryScreens : public ShiftMgmReportHost {
protected:
    QQuickItem* reportRow(const char* key) {
        return ui->findVisible(QStringLiteral("reportRow_%1").arg(QString::fromLatin1(key)));
    }
    QString valueOf(const char* key) { return textUnder(reportRow(key), "reportValue"); }
    QString labelOf(const char* key) { return textUnder(reportRow(key), "reportLabel"); }
    int receiptsAsked(const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path) ++n;
        return n;
    }
    void clearToasts() {
        for (const QVariant& t : root->toasts()->toasts()) root->toasts()->dismiss(t.toMap().value("id").toInt());
    }
    void openCard() {
        ASSERT_TRUE(tapInSight("summaryExpandStrip"));
        ASSERT_TRUE(ui->waitFor([&] { return reportRow("drawerSummary") != nullptr; }));
    }
};

TEST_F(ShiftSummaryScreens, RowsOfEachCashSafeAndOverShortCaseOnBothLayouts) {
    struct Case {
        const char* why;
        nlohmann::json figures;
        std::vector<const char*> shown, hidden;
        const char* owes;
        const char* overShort;
        double overShortValue;
    } cases[] = {
        {"a count and the safe used with 0",
         {{"cashCount", 10000}, {"cashSafeUsed", 0}, {"shortOverAmount", nullptr}},
         {"newShiftCashSafeUsed", "newShiftBalanced"},
         {"newShiftCashSafeNotUsed", "overShort"},
         nullptr,
         nullptr,
         0},
        {"the safe not used with a negative net cash",
         {{"cashCount", 10000}, {"cashSafeUsed", -500}, {"netCash", -1250}, {"shortOverAmount", -300}},
         {"newShiftCashSafeNotUsed", "newShiftManagerOwes", "overShort"},
         {"newShiftCashSafeUsed"},
         "$12.50",
         "Short",
         300},
        {"no cash count",
         {{"cashCount", nullptr}, {"cashSafeUsed", 300}, {"shortOverAmount", 300}},
         {},
         {"newShiftCashSafeUsed", "newShiftCashSafeNotUsed", "overShort"},
         nullptr,
         nullptr,
         0},
        {"balanced",
         {{"cashCount", 10000}, {"shortOverAmount", 0}},
         {"overShort"},
         {"newShiftCashSafeUsed"},
         nullptr,
         "Balanced",
         0},
        {"over", {{"cashCount", 10000}, {"shortOverAmount", 300}}, {"overShort"}, {"newShiftCashSafeUsed"}, nullptr, "Over", 300},
    };
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const Canvas& c : kCanvases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + k.why);
            setReport("shop-nyc", k.figures);
            open(c);
            ASSERT_TRUE(loaded());
            if (c.small) {
                EXPECT_EQ(reportRow("netCash"), nullptr) << "the drawer part starts folded";
                openCard();
            }
            for (const char* key : k.shown) EXPECT_NE(reportRow(key), nullptr) << key;
            for (const char* key : k.hidden) EXPECT_EQ(reportRow(key), nullptr) << key;
            EXPECT_EQ(valueOf("shiftCashCount"), k.figures["cashCount"].is_null() ? QStringLiteral("-") : formatCurrency(10000));
            if (k.owes) {
                EXPECT_EQ(valueOf("newShiftManagerOwes"), QString::fromLatin1(k.owes));
            }
            if (reportRow("newShiftCashSafeUsed")) {
                EXPECT_EQ(valueOf("newShiftCashSafeUsed"), formatCurrency(0));
                EXPECT_EQ(labelOf("newShiftBalanced"), QStringLiteral("BALANCED")) << "without a colon";
            }
            if (k.overShort) {
                EXPECT_EQ(labelOf("overShort"), QString::fromLatin1(k.overShort) + ":");
                EXPECT_EQ(valueOf("overShort"), formatCurrency(k.overShortValue));
            }
        }
    }
}

// The Quận 1 shop's report names its methods in Vietnamese; a terminal read in another language
// names the methods every shop has in its own, and a method of the shop's own by its name.
TEST_F(ShiftSummaryScreens, ThePaymentRowsNameTheirMethodsInTheScreensLanguage) {
    setReport("shop-hcm", {{"payments",
                            {{{"paymentMethod", "cash"}, {"name", "Tiền mặt"}, {"total", 5000000}},
                             {{"paymentMethod", "credit"}, {"name", "Thẻ"}, {"total", 2000000}},
                             {{"paymentMethod", "custom"}, {"name", "Chuyển khoản"}, {"total", 100000}}}}});
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-hcm")));
    for (const Canvas& c : kCanvases)
        for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            open(c);
            ASSERT_TRUE(loaded());
            ASSERT_NE(reportRow("payment_0"), nullptr);
            EXPECT_EQ(labelOf("payment_0"), S::current().cash() + ":");
            EXPECT_EQ(labelOf("payment_1"), S::current().credit() + ":");
            EXPECT_EQ(labelOf("payment_2"), QStringLiteral("Chuyển khoản:")) << "the shop's own method by its name";
            if (QString::fromLatin1(lang) != QLatin1String("vi_VN")) {
                EXPECT_FALSE(labelOf("payment_0").contains(QStringLiteral("Tiền mặt")));
                EXPECT_FALSE(labelOf("payment_1").contains(QStringLiteral("Thẻ")));
            }
        }
    S::load(QStringLiteral("en_US"));
}

TEST_F(ShiftSummaryScreens, TheOverShortFigureStaysInSightDuringAReload) {
    setReport("shop-nyc", {{"cashCount", 10000}, {"shortOverAmount", -300}});
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    demo->fault({{"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"delayMs", 1500}, {"times", 1}});
    vm()->refreshShift();
    ASSERT_TRUE(ui->waitFor([&] { return cubit()->state().status == ShiftMgmStatus::loading; }));
    ASSERT_TRUE(ui->waitFor([&] { return under(reportRow("netCash"), QStringLiteral("reportPlaceholder"))->isVisible(); }));
    EXPECT_FALSE(under(reportRow("netCash"), QStringLiteral("reportValue"))->isVisible());
    EXPECT_TRUE(under(reportRow("overShort"), QStringLiteral("reportValue"))->isVisible());
    EXPECT_FALSE(under(reportRow("overShort"), QStringLiteral("reportPlaceholder"))->isVisible());
    EXPECT_EQ(valueOf("overShort"), formatCurrency(300));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(under(reportRow("netCash"), QStringLiteral("reportValue"))->isVisible());
}

TEST_F(ShiftSummaryScreens, PrintsTheTotalOrTheTotalAndStaffBankWithEachAnswersToast) {
    struct Who {
        const char* why;
        const char* phone;
        const char* pin;
        int staffBank;
    } users[] = {{"a manager without the staff-bank right", "0900000001", "1234", 0},
                 {"the staff-bank account", "0900000004", "4680", 1}};
    for (const Who& w : users) {
        for (const Canvas& c : kCanvases) {
            for (bool openFirst : {false, true}) {
                if (!c.small && openFirst) continue;
                SCOPED_TRACE(std::string(w.why) + " " + c.name + (openFirst ? " open" : " folded"));
                demo->reset();
                ASSERT_TRUE(
                    stack->signIn(QStringLiteral("shop-nyc"), true, QString::fromLatin1(w.phone), QString::fromLatin1(w.pin)));
                setPrinters(
                    {stationAt(printer, QStringLiteral("Counter"), {BillType::customer_receipt, BillType::shift_receipt})});
                open(c);
                ASSERT_TRUE(loaded());
                clearToasts();
                if (openFirst) openCard();
                const int before = static_cast<int>(printer.connections().size());
                ASSERT_TRUE(tapInSight("printSummaryButton"));
                ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().printerConnecting()); }, 8000));
                EXPECT_FALSE(LoadingOverlay::instance().isVisible()) << "the answer hides the overlay";
                EXPECT_EQ(receiptsAsked("/api/v2/receipts/shift-total"), 1);
                EXPECT_EQ(receiptsAsked("/api/v1/receipts/staff-bank"), w.staffBank);
                EXPECT_TRUE(printer.waitForClosed(before + 1)) << "printed at the shift printer";
                bool shiftId = false;
                for (const auto& r : demo->requests())
                    if (r.value("path", "") == "/api/v2/receipts/shift-total" &&
                        r.value("target", "").find("shiftId=" + cubit()->state().shift->id->toStdString()) != std::string::npos)
                        shiftId = true;
                EXPECT_TRUE(shiftId) << "the current shift's id";
            }
        }
    }
    // Without a printer of shift receipts: the missing equipment, the overlay gone.
    setPrinters({counterPrinterAt(printer)});
    clearToasts();
    ASSERT_TRUE(tapInSight("printSummaryButton"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().noEquipmentSetting()); }, 8000));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
}

TEST_F(ShiftSummaryScreens, PicturesOfThePhonesCardFoldedAndOpenInThreeLanguages) {
    setReport("shop-nyc", {{"cashCount", 10000},
                           {"cashSafeUsed", 0},
                           {"shortOverAmount", -300},
                           {"purchasePayouts", {{{"reason", "Milk delivery"}, {"amount", 1200}}}}});
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        SCOPED_TRACE(lang);
        S::load(QString::fromLatin1(lang));
        open(kSmallCanvas);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(scrollIntoView(ui->findVisible(QStringLiteral("mobileShiftSummaryReportWidget"))));
        shot(QStringLiteral("summary_folded"), lang);
        openCard();
        ASSERT_TRUE(scrollIntoView(ui->findVisible(QStringLiteral("reportRow_netCash"))));
        shot(QStringLiteral("summary_open"), lang);
        ASSERT_TRUE(scrollIntoView(ui->findVisible(QStringLiteral("summaryExpandStrip"))));
        shot(QStringLiteral("summary_open_end"), lang);
    }
}

}  // namespace
