// The summary panels of a sale: the figures they show and when their parts show, checked on the
// rules and on the drawn panels of both canvases in the three languages.
#include "presentation/widgets/order_sheets/order_summary.h"

#include "common/core/shop_context.h"
#include "generated/s.h"
#include "presentation/support/screen_fit.h"
#include "shell/theme/theme.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

struct Dollars {
    Dollars() {
        setShopContextProvider([] { return ShopContext{.currency = Currency::usd}; });
    }
    ~Dollars() { setShopContextProvider({}); }
};

std::vector<QString> keysOf(const OrderSummaryRules::PaymentFigures& f) {
    std::vector<QString> out;
    for (const auto& r : OrderSummaryRules::paymentRows(f)) out.push_back(r.key);
    return out;
}

TEST(OrderSummaryRules, RowsShowOnlyWhenTheyCarrySomething) {
    const Dollars usd;
    S::load(QStringLiteral("en_US"));
    using F = OrderSummaryRules::PaymentFigures;
    const std::vector<QString> base{"extraFee", "discount", "subTotal", "tax"};
    F plain;
    EXPECT_EQ(keysOf(plain), base);
    F unpaidHidden;
    unpaidHidden.unpaidAmount = 500;
    EXPECT_EQ(keysOf(unpaidHidden), base) << "unpaid without showUnpaid";
    F all;
    all.tipAmount = 100;
    all.unpaidAmount = 500;
    all.showUnpaid = true;
    all.refunds = {{QStringLiteral("Cash"), 300}, {QStringLiteral("Card"), 200}};
    all.cashReceived = 2000;
    all.cashChange = 150;
    EXPECT_EQ(keysOf(all), (std::vector<QString>{"extraFee", "discount", "subTotal", "tax", "tip", "unpaid", "refund", "refund",
                                                 "cashReceived", "change"}));
    const auto rows = OrderSummaryRules::paymentRows(all);
    EXPECT_EQ(rows.at(6).label, S::current().refundAmountMethod(QStringLiteral("Cash")));
    F discounted;
    discounted.discountAmount = 250;
    EXPECT_EQ(OrderSummaryRules::paymentRows(discounted).at(1).value, QStringLiteral("-$2.50"));
    EXPECT_EQ(OrderSummaryRules::grossLabel(3), S::current().grossTotalValue(3));
    EXPECT_EQ(OrderSummaryRules::grossLabel(std::nullopt), S::current().grossTotal());
}

TEST(OrderSummaryRules, ACellDropsItsLabelFromTwelveCharacters) {
    EXPECT_TRUE(OrderSummaryRules::labelShown(QStringLiteral("12345678901")));
    EXPECT_FALSE(OrderSummaryRules::labelShown(QStringLiteral("123456789012")));
}

const char* const kOrderSummaryHost = R"qml(
import QtQuick
import Pos.Shared
Rectangle {
    color: "#F4F5F5"
    Column {
        x: 16; y: 16
        width: parent.width - 32
        spacing: 16
        OrderChips { objectName: "noChips"; width: parent.width }
        BottomOrderInfo { objectName: "panel"; width: parent.width; totalAmount: 12345; itemQuantity: 3; extraFee: 500; discountAmount: 250
                          showCustomer: true; showNote: true; showInfo: true; customerName: "Nguyễn Lan Phương Thảo"
                          property int customerTaps: 0
                          property int removals: 0
                          onCustomerTapped: customerTaps += 1
                          onCustomerRemoved: removals += 1 }
        BottomOrderInfoMobile { objectName: "bar"; width: parent.width; totalAmount: 12345; extraFee: 500; discountAmount: 250; mainDisabled: true }
        PaymentSummaryMobile { objectName: "payment"; width: parent.width; note: "Ít đá, giao trước 9 giờ"
            grandTotal: 12345; subTotal: 11000; itemQuantity: 3; taxAmount: 880; extraFee: 500
            discountAmount: 250; tipAmount: 200; cashReceived: 20000; cashChange: 7655 }
        ItemParts { objectName: "parts"; width: parent.width; sizeName: "L"; note: "Ít đá"
            options: [{ name: "Đường", detail: " (50%), (Ít)" }]; linkedGroups: [{ name: "Topping", detail: " Trân châu (x2)" }] }
        PayoutInfoRow { width: parent.width; label: "Merchant ID"; value: "MU-0001-2222-3333-4444-5555-6666-7777" }
    }
}
)qml";

// The summary panels of the host page on one canvas, with the shell objects they read.
struct SummaryHost {
    explicit SummaryHost(const Canvas& c) : layout{c.small} {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout);
    }
    bool load(const Canvas& c) { return ui.loadString(QString::fromUtf8(kOrderSummaryHost), c.size); }
    Theme theme{nullptr};
    LayoutSwitch layout;
    QuickFixture ui;
};

TEST(OrderSummaryPanels, TheFiguresAsDrawnOnBothCanvasesInThreeLanguages) {
    const Dollars usd;
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SummaryHost host{c};
            QuickFixture& ui = host.ui;
            ASSERT_TRUE(host.load(c)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("panel") != nullptr; }));
            // The tablet panel negates the discount; the small-device bar shows it as it is.
            EXPECT_EQ(ui.findVisible("summaryDiscountAmount")->property("text").toString(), QStringLiteral("-$2.50"));
            EXPECT_EQ(ui.findVisible("barDiscountAmount")->property("text").toString(), QStringLiteral("$2.50"));
            EXPECT_EQ(ui.findVisible("summaryCount")->property("text").toString(), S::current().countItem(3));
            EXPECT_EQ(ui.findVisible("noChips"), nullptr) << "no chip, no row";
            ASSERT_NE(ui.findVisible("chipCustomerRemove"), nullptr);
            EXPECT_NE(ui.findVisible("paymentRow_tip"), nullptr);
            EXPECT_EQ(ui.findVisible("paymentRow_unpaid"), nullptr);
            EXPECT_EQ(ui.findVisible("paymentGrossLabel")->property("text").toString(), S::current().grossTotalValue(3));
            ASSERT_TRUE(ui.settle());
            QTest::qWait(100);
            EXPECT_FALSE(
                ui.screenshot(
                      QStringLiteral("order_summary_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang).left(2)))
                    .isEmpty());
        }
    }
}

// A change of language redraws the item count and the gross label of a summary whose figures
// stay the same (an empty cart reads "0 items" in English, not "0 món").
TEST(OrderSummaryPanels, TheTextsFollowAChangeOfLanguageWhileTheFiguresStay) {
    const Dollars usd;
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        S::load(QStringLiteral("vi_VN"));
        SummaryHost host{c};
        QuickFixture& ui = host.ui;
        ASSERT_TRUE(host.load(c)) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("summaryCount") != nullptr; }));
        const QString viCount = ui.findVisible("summaryCount")->property("text").toString();
        const QString viGross = ui.findVisible("paymentGrossLabel")->property("text").toString();
        EXPECT_EQ(viCount, S::current().countItem(3));
        for (const char* lang : {"en_US", "es", "vi_VN"}) {
            SCOPED_TRACE(lang);
            S::load(QString::fromLatin1(lang));
            ASSERT_TRUE(ui.waitForFrame());
            EXPECT_EQ(ui.findVisible("summaryCount")->property("text").toString(), S::current().countItem(3));
            EXPECT_EQ(ui.findVisible("paymentGrossLabel")->property("text").toString(), S::current().grossTotalValue(3));
        }
        S::load(QStringLiteral("en_US"));
        ASSERT_TRUE(ui.waitForFrame());
        EXPECT_EQ(ui.findVisible("summaryCount")->property("text").toString(), QStringLiteral("3 items"));
        EXPECT_NE(viGross, ui.findVisible("paymentGrossLabel")->property("text").toString());
    }
    S::load(QStringLiteral("en_US"));
}

// Every chip and cell of the summary panels takes a finger and every label and amount shows whole
// (a long label takes a second line, an amount that has no room beside its label its own line),
// on both canvases in the three languages; the customer chip's "×" removes the customer and
// does not open the customer list.
TEST(OrderSummaryPanels, EveryTargetTakesAFingerAndEveryTextShowsWhole) {
    const Dollars usd;
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            SummaryHost host{c};
            QuickFixture& ui = host.ui;
            ASSERT_TRUE(host.load(c)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("panel") != nullptr; }));
            ASSERT_TRUE(ui.settle());
            for (const char* name :
                 {"chipInfo", "chipNote", "chipCustomer", "chipCustomerRemove", "summaryExtraFee", "summaryDiscount",
                  "summarySecond", "summaryMain", "barExtraFee", "barDiscount", "barSecond", "barMain"}) {
                const QQuickItem* target = ui.findVisible(QString::fromLatin1(name));
                ASSERT_NE(target, nullptr) << name;
                EXPECT_EQ(fingerFault(target), "");
                const QRectF drawn = sceneRect(target);
                EXPECT_TRUE(drawn.left() >= -0.5 && drawn.right() <= c.size.width() + 0.5) << name << " lies within the canvas";
            }
            for (const char* panel : {"panel", "bar"})
                for (const QQuickItem* text : visibleTexts(ui.findVisible(QString::fromLatin1(panel))))
                    EXPECT_EQ(textFault(text), "") << panel;
            QQuickItem* panel = ui.findVisible("panel");
            QQuickItem* remove = ui.findVisible("chipCustomerRemove");
            ui.clickAt(remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)));
            ASSERT_TRUE(ui.waitFor([&] { return panel->property("removals").toInt() == 1; }));
            EXPECT_EQ(panel->property("customerTaps").toInt(), 0);
            EXPECT_FALSE(ui.screenshot(QStringLiteral("order_summary_fit_%1_%2")
                                           .arg(QString::fromLatin1(c.name), QString::fromLatin1(lang).left(2)))
                             .isEmpty());
        }
    }
}

}  // namespace
