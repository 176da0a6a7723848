// The payment summary card, tip editor, info panel and method list: what they show and what
// their controls do, with the card on the desktop and small-device canvases in three languages.
#include "../../../common/payment/fake_payment_interactor.h"
#include "common/core/service_locator.h"
#include "common/core/shop_context.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/signature/adjust_tip_view_model.h"
#include "presentation/features/payment/panels/payment_panels_view_model.h"
#include "presentation/features/payment/summary/payment_summary_view_model.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QSignalSpy>

using namespace pos;
using namespace pos::test;

namespace {

std::shared_ptr<SettingCubit> shopWithMethods(std::vector<qint64> tips = {15, 18, 20}) {
    auto setting = std::make_shared<SettingCubit>(nullptr, nullptr);
    PaymentSetting p;
    p.tipOptions = std::move(tips);
    PaymentMethodModel cash = methodOf(PaymentMethodTypeEnum::cash);
    cash.name = QStringLiteral("Cash");
    PaymentMethodModel card = methodOf(PaymentMethodTypeEnum::traditional_terminal);
    card.name = QStringLiteral("Card terminal");
    p.methods = {cash, card};
    setting->emitState(setting->state().copyWith({.paymentSetting = p}));
    return setting;
}

struct Screen {
    std::shared_ptr<FakePaymentInteractor> backEnd = std::make_shared<FakePaymentInteractor>();
    std::shared_ptr<PaymentBloc> payment = std::make_shared<PaymentBloc>(backEnd);
    std::shared_ptr<SplitPaymentBloc> split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
    std::shared_ptr<SettingCubit> setting = shopWithMethods();
    PaymentSummaryViewModel summary{payment, split, setting, {.isOmbrix = [] { return true; }}};

    explicit Screen(Order order) {
        backEnd->order = order;
        payment->add(InitialValue{order.id.value_or(QString())});
        split->add(GetPaymentOrderEvent{order.id.value_or(QString())});
        settle();
    }
    void settle() {
        waitUntil([this] { return payment->runningHandlers() == 0 && split->runningHandlers() == 0; });
    }
    QStringList amounts() const {
        QStringList out;
        for (const QVariant& r : summary.rows())
            out << r.toMap().value("key").toString() + "=" + r.toMap().value("amount").toString();
        return out;
    }
};

Order sampleOrder() {
    Order o = orderOf(5350, {paidTransaction(1200, 200)});
    o.subTotal = 4800;
    o.extraFee = 250;
    o.taxAmount = 500;
    o.discountAmount = 200;
    o.tableName = QStringLiteral("T4");
    return o;
}

TEST(PaymentSummary, RowsFollowThePaymentAndTheButtonsItsTests) {
    S::load(QStringLiteral("en_US"));
    Screen f(sampleOrder());
    f.payment->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
    f.payment->add(UpdateTipEvent{300});
    f.payment->add(SetCashAdvance{2000});
    f.settle();
    // The extra fee has its own row; the cash received counts the cash handed over now, and the
    // balance is what it leaves to pay.
    EXPECT_EQ(f.amounts(), (QStringList{"gross=$48.00", "extraFee=$2.50", "tax=$5.00", "discount=-$2.00", "tip=$5.00",
                                        "total=$58.50", "cashReceived=$32.00", "creditReceived=$0.00", "balance=$26.50"}));
    EXPECT_EQ(f.summary.changeAmount(), "$0.00") << "cash short shows no negative change";
    EXPECT_FALSE(f.summary.confirmEnabled());
    EXPECT_TRUE(f.summary.quickSplitVisible()) << "0 < cash < balance with a cash method in the shop";

    QSignalSpy started(&f.summary, &PaymentSummaryViewModel::quickSplitStarted);
    f.summary.quickSplit();
    f.settle();
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(f.backEnd->splitCalls.size(), 1u);
    EXPECT_EQ(f.backEnd->splitCalls[0].price, 2000);
    EXPECT_EQ(f.backEnd->splitCalls[0].proceeds, 2000);

    f.payment->add(SetCashAdvance{5000});
    f.settle();
    EXPECT_TRUE(f.summary.confirmEnabled());
    EXPECT_FALSE(f.summary.quickSplitVisible());
    EXPECT_EQ(f.summary.changeAmount(), "$3.50");
    f.summary.confirm();
    f.settle();
    EXPECT_EQ(f.backEnd->payCalls.size(), 1u);

    f.payment->add(EditGiftCardCodeEvent{giftCard("gc", 9000), {}});
    f.settle();
    EXPECT_FALSE(f.amounts().join(' ').contains("giftCard")) << "refused: above the amount due";
}

TEST(PaymentSummary, AGiftCardSaleHidesTheTipRow) {
    Order o = orderOf(5000);
    o.orderItemType = OrderItemTypeEnum::gift_card;
    Screen f(o);
    for (const QString& row : f.amounts()) EXPECT_FALSE(row.startsWith("tip=")) << row.toStdString();
}

TEST(AdjustTip, SuggestionsCustomAndNoTip) {
    S::load(QStringLiteral("en_US"));
    AdjustTipViewModel vm({15, 18, 20});
    vm.setAmount(1234);
    vm.setInitialTip(100);
    QStringList shown;
    for (const QVariant& v : vm.suggestions())
        shown << v.toMap().value("label").toString() + " " + v.toMap().value("amount").toString();
    EXPECT_EQ(shown, (QStringList{"15% $1.85", "18% $2.22", "20% $2.47"}));
    QSignalSpy chosen(&vm, &AdjustTipViewModel::tipChosen);
    vm.chooseSuggestion(1);
    EXPECT_EQ(chosen.takeLast().at(0).toLongLong(), 222) << "the initial tip is never part of the reported tip";
    EXPECT_EQ(vm.total(), "Total: $15.56 ($12.34 + $3.22 tip)");
    vm.customTyped(QStringLiteral("1.115"));
    EXPECT_EQ(chosen.takeLast().at(0).toLongLong(), 112);
    EXPECT_TRUE(vm.customSelected());
    vm.customTyped(QStringLiteral("abc"));
    EXPECT_EQ(chosen.takeLast().at(0).toLongLong(), 0);
    vm.chooseNoTip();
    EXPECT_EQ(vm.choice(), 0);
    EXPECT_EQ(vm.tip(), 0);
}

TEST(PaymentPanels, InfoPanelAndMethodList) {
    S::load(QStringLiteral("en_US"));
    Order o = orderOf(4200);
    o.toGo = true;
    o.ticketNumber = 12;
    Screen f(o);
    PaymentInfoViewModel info(f.payment, nullptr);
    EXPECT_EQ(info.place(), "To go (Ticket: 12)");
    EXPECT_EQ(info.grandTotal(), "$42.00");
    EXPECT_TRUE(info.editVisible());
    EXPECT_FALSE(info.editEnabled()) << "no signed-in user may void";

    PaymentMethodListViewModel list(f.payment, f.setting);
    EXPECT_EQ(list.title(), "Payment methods");
    ASSERT_EQ(list.methods().size(), 2);
    list.select(1);
    f.settle();
    EXPECT_EQ(f.payment->state().method->type, PaymentMethodTypeEnum::traditional_terminal);
    EXPECT_TRUE(list.methods().at(1).toMap().value("selected").toBool());
    PaymentMethodListViewModel none(f.payment, std::make_shared<SettingCubit>(nullptr, nullptr));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.emptyText(), "Your store is not configured payment setting!");
}

// A view on the desktop or small-device canvas, with the root view's singletons.
struct CanvasUi {
    static AppRootOptions quiet() {
        AppRootOptions o;
        o.prepareWindow = false;
        return o;
    }
    AppRoot root{quiet()};
    LayoutSwitch layout;
    QuickFixture ui;
    explicit CanvasUi(bool small) : layout(small) {
        root.installInto(ui.engine().rootContext());
        ui.setContextObject("AppHandler", &layout);
    }
};

TEST(PaymentSummaryScreen, TheCardOnBothCanvasesInThreeLanguages) {
    const std::vector<Canvas>& canvases = kCanvases;
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : canvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            getIt().reset();
            Screen f(sampleOrder());
            f.payment->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::cash)});
            f.payment->add(UpdateTipEvent{300});
            f.payment->add(SetCashAdvance{2000});
            f.payment->add(EditGiftCardCodeEvent{giftCard("gc", 1000), {}});
            f.settle();
            CanvasUi canvas(c.small);
            QuickFixture& ui = canvas.ui;
            ui.setContextObject("summaryVm", &f.summary);
            const int width = c.small ? 375 : 420;
            const QString qml = QStringLiteral(
                                    "import QtQuick\nimport Pos.Features.Payment\n"
                                    "Rectangle { color: '#E9EDF0'\n"
                                    "  PaymentSummaryCard { vm: summaryVm; anchors { top: parent.top; bottom: parent.bottom; "
                                    "right: parent.right; margins: %1 }"
                                    " width: %2 } }")
                                    .arg(c.small ? 0 : 16)
                                    .arg(width);
            ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("summaryAmount_balance") != nullptr; }))
                << ui.errors().toStdString();
            EXPECT_EQ(ui.findVisible("summaryAmount_giftCard")->property("text").toString(), "-$10.00");
            EXPECT_EQ(ui.findVisible("summaryAmount_balance")->property("text").toString(), "$16.50");
            auto* confirm = ui.findVisible("payment-button-container");
            ASSERT_NE(confirm, nullptr);
            EXPECT_FALSE(confirm->isEnabled());
            auto* quick = ui.findVisible("quick-split-button-container");
            ASSERT_NE(quick, nullptr);
            EXPECT_GE(quick->height(), 44) << "a touch target";
            ui.screenshot(QStringLiteral("payment_summary_%1_%2").arg(c.name, lang.left(2)));
            getIt().reset();
        }
    }
    S::load(QStringLiteral("en_US"));
}

TEST(PaymentPiecesScreen, GiftCardBuyerTipEditorMethodsAndInfoOnBothCanvases) {
    const std::vector<Canvas>& canvases = kCanvases;
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : canvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            getIt().reset();
            Order o = orderOf(5000);
            o.orderItemType = OrderItemTypeEnum::gift_card;
            o.customerName = QStringLiteral("Nguyễn Thị Phương Thảo");
            o.customerEmail = QStringLiteral("phuong.thao.nguyen@example.com");
            o.customerPhone = QStringLiteral("4155550123");
            o.toGo = true;
            o.ticketNumber = 12;
            Screen f(o);
            AdjustTipViewModel tip({15, 18, 20});
            tip.setAmount(1234);
            tip.chooseSuggestion(1);
            PaymentInfoViewModel info(f.payment, nullptr);
            PaymentMethodListViewModel methods(f.payment, f.setting);
            methods.select(0);
            f.settle();
            CanvasUi canvas(c.small);
            QuickFixture& ui = canvas.ui;
            ui.setContextObject("summaryVm", &f.summary);
            ui.setContextObject("tipVm", &tip);
            ui.setContextObject("infoVm", &info);
            ui.setContextObject("methodsVm", &methods);
            const int w = c.small ? 375 : 400;
            const QString qml =
                QStringLiteral(
                    "import QtQuick\nimport Pos.Features.Payment\n"
                    "Rectangle { color: '#E9EDF0'\n"
                    "  Flickable { anchors.fill: parent; contentHeight: col.height\n"
                    "  Column { id: col; spacing: 12; x: %1; width: %2\n"
                    "    PaymentInfoPanel { vm: infoVm }\n"
                    "    PaymentMethodList { vm: methodsVm; width: parent.width; shrinkWrap: true }\n"
                    "    Rectangle { width: parent.width; height: tipEditor.height + 32; radius: 16\n"
                    "      AdjustTipEditor { id: tipEditor; vm: tipVm; x: 16; y: 16; width: parent.width - 32 } }\n"
                    "    PaymentSummaryCard { vm: summaryVm; width: parent.width; height: 560 } } } }")
                    .arg(c.small ? 0 : 16)
                    .arg(w);
            ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("summaryAmount_total") != nullptr; }))
                << ui.errors().toStdString();
            EXPECT_EQ(ui.findVisible("customerBlock") != nullptr, c.small) << "the buyer comes first on small devices";
            EXPECT_EQ(ui.findVisible("summaryAmount_tip"), nullptr) << "a gift-card sale has no tip row";
            EXPECT_EQ(ui.findVisible("paymentPlace")->property("text").toString(),
                      S().toGo() + " (" + S().ticketNumber(QVariant(12)) + ")");
            EXPECT_NE(ui.findVisible("tipSuggestion_2"), nullptr);
            EXPECT_EQ(tip.choice(), 2);
            EXPECT_NE(ui.findVisible("noTipButton"), nullptr);
            ASSERT_TRUE(ui.click("customTipField"));
            EXPECT_TRUE(ui.waitFor([&] { return ui.findVisible("noTipButton") == nullptr; })) << "the custom field hides No tip";
            EXPECT_TRUE(tip.customSelected());
            ui.type(QStringLiteral("2.675"));
            EXPECT_EQ(tip.tip(), 268);
            ui.screenshot(QStringLiteral("payment_pieces_%1_%2").arg(c.name, lang.left(2)));
            getIt().reset();
        }
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace

namespace {

// The shop whose money, zone and tax flag the figures are read in, for the test's length.
class FiguresShop {
public:
    FiguresShop(Currency currency, bool included) {
        setShopContextProvider([currency, included] { return ShopContext{.currency = currency, .priceIncludedTax = included}; });
    }
    ~FiguresShop() { setShopContextProvider({}); }
};

}  // namespace

// An order with a discount as the back office keeps it, worked out by hand: Quận 1 (VAT 8 % in
// the prices) 2 × 35 000 + 30 000 = 100 000 đ of lines, 10 % off, a 5 % fee of 4 167 and 6 667 of
// VAT in the prices (the back office keeps the subtotal less that VAT, 93 333); Brooklyn (8.875 %
// on top) $10.00 of lines, 20 % off, $0.71 of tax. The card reads the lines' sum, the fee, the tax
// as added or as held in the prices, the discount and the total, so that its rows add up.
TEST(PaymentSummaryScreen, ADiscountedOrderReadsSoThatItsRowsAddUp) {
    struct Case {
        const char* name;
        Currency currency;
        bool included;
        double subTotal, fee, tax, discount, total;
        const char *lines, *feeText, *taxText, *discountText, *totalText;
    };
    const Case cases[] = {
        {"quan1", Currency::vnd, true, 9333300, 416700, 666700, 1000000, 9416700, "100.000\u00a0đ", "4.167\u00a0đ",
         "6.667\u00a0đ", "-10.000\u00a0đ", "94.167\u00a0đ"},
        {"brooklyn", Currency::usd, false, 1000, 0, 71, 200, 871, "$10.00", nullptr, "$0.71", "-$2.00", "$8.71"},
    };
    for (const Case& k : cases) {
        const FiguresShop shop(k.currency, k.included);
        for (const QString& lang : {QStringLiteral("vi_VN"), QStringLiteral("en_US")}) {
            for (const Canvas& c : kCanvases) {
                SCOPED_TRACE(std::string(k.name) + " " + c.name + " " + lang.toStdString());
                S::load(lang);
                getIt().reset();
                Order o = orderOf(k.total);
                o.subTotal = k.subTotal;
                o.extraFee = k.fee;
                o.taxAmount = k.tax;
                o.discountAmount = k.discount;
                Screen f(o);
                CanvasUi canvas(c.small);
                QuickFixture& ui = canvas.ui;
                ui.setContextObject("summaryVm", &f.summary);
                const QString qml = QStringLiteral(
                                        "import QtQuick\nimport Pos.Features.Payment\n"
                                        "Rectangle { color: '#E9EDF0'\n"
                                        "  PaymentSummaryCard { vm: summaryVm; anchors { top: parent.top; bottom: parent.bottom; "
                                        "right: parent.right; margins: %1 }"
                                        " width: %2 } }")
                                        .arg(c.small ? 0 : 16)
                                        .arg(c.small ? 375 : 420);
                ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("summaryAmount_total") != nullptr; })) << ui.errors().toStdString();
                const auto shown = [&](const char* name) {
                    QQuickItem* item = ui.findVisible(QString::fromLatin1(name));
                    EXPECT_NE(item, nullptr) << name;
                    return item ? item->property("text").toString() : QString();
                };
                EXPECT_EQ(shown("summaryAmount_gross"), QString::fromUtf8(k.lines));
                EXPECT_EQ(shown("summaryLabel_gross"), S::current().subTotal()) << "named as the cart names it";
                EXPECT_NE(shown("summaryLabel_gross"), shown("summaryLabel_total"));
                if (k.feeText)
                    EXPECT_EQ(shown("summaryAmount_extraFee"), QString::fromUtf8(k.feeText));
                else
                    EXPECT_EQ(ui.findVisible("summaryAmount_extraFee"), nullptr) << "no fee, no row";
                EXPECT_EQ(shown("summaryAmount_tax"), QString::fromUtf8(k.taxText));
                EXPECT_EQ(shown("summaryLabel_tax"), k.included ? S::current().taxIncludedAmount() : S::current().tax());
                EXPECT_EQ(shown("summaryAmount_discount"), QString::fromUtf8(k.discountText));
                EXPECT_EQ(shown("summaryAmount_total"), QString::fromUtf8(k.totalText));
                ui.screenshot(QStringLiteral("payment_summary_discounted_%1_%2_%3").arg(k.name, c.name, lang.left(2)));
                getIt().reset();
            }
        }
    }
    S::load(QStringLiteral("en_US"));
}

// The methods as the shops name them in their own language (the Brooklyn shop in English, the
// Quận 1 shop in Vietnamese) read in the screen's language; a gift card shows the gift card's
// icon, not the cash one. Both canvases, Vietnamese and English.
TEST(PaymentPanelsScreen, TheMethodsReadInTheScreensLanguageWithTheirOwnIcons) {
    const auto named = [](PaymentMethodTypeEnum type, const char* name, std::optional<PaymentProviderMethod> provider = {}) {
        PaymentMethodModel m = methodOf(type, provider);
        m.name = QString::fromUtf8(name);
        return m;
    };
    const std::vector<PaymentMethodModel> methods = {
        named(PaymentMethodTypeEnum::cash, "Cash"),
        named(PaymentMethodTypeEnum::traditional_terminal, "Card (own terminal)"),
        named(PaymentMethodTypeEnum::gift_card, "Gift card"),
        named(PaymentMethodTypeEnum::credit, "Quét mã QR", PaymentProviderMethod::gpay),
    };
    for (const QString& lang : {QStringLiteral("vi_VN"), QStringLiteral("en_US")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            getIt().reset();
            Screen f(orderOf(4200));
            PaymentSetting p;
            p.methods = methods;
            f.setting->emitState(f.setting->state().copyWith({.paymentSetting = p}));
            PaymentMethodListViewModel list(f.payment, f.setting);
            CanvasUi canvas(c.small);
            QuickFixture& ui = canvas.ui;
            ui.setContextObject("methodsVm", &list);
            ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\n"
                                                     "Rectangle { color: '#E9EDF0'\n"
                                                     "  PaymentMethodList { vm: methodsVm; width: %1 } }")
                                          .arg(c.small ? 375 : 420),
                                      c.size))
                << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("paymentMethodName_3") != nullptr; })) << ui.errors().toStdString();
            const S& s = S::current();
            // The shop's own name of its terminal stays as the shop wrote it.
            const QStringList expected = {s.cash(), QStringLiteral("Card (own terminal)"), s.giftCard(), s.paymentMethodScanQr()};
            for (int i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(ui.findVisible(QStringLiteral("paymentMethodName_%1").arg(i))->property("text").toString(), expected[i]) << i;
            }
            EXPECT_EQ(ui.findVisible("paymentMethodIcon_2")->property("source").toString(), "assets/icons/ic_gift_card.svg");
            EXPECT_EQ(ui.findVisible("paymentMethodIcon_0")->property("source").toString(), "assets/icons/ic_cash.svg");
            if (lang.startsWith(QStringLiteral("vi")))
                EXPECT_EQ(expected, (QStringList{"Tiền mặt", "Card (own terminal)", "Thẻ quà tặng", "Quét mã QR"}));
            else
                EXPECT_EQ(expected, (QStringList{"Cash", "Card (own terminal)", "Gift card", "Scan QR code"}));
            ui.screenshot(QStringLiteral("payment_methods_named_%1_%2").arg(c.name, lang.left(2)));
            getIt().reset();
        }
    }
    S::load(QStringLiteral("en_US"));
}
