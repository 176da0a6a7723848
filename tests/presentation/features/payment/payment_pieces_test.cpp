// The pieces of the payment screen: the amounts typed (cash received, tip, quick cash notes,
// the small-device sheet), the signature's image, and the split sheet with its amount and
// cash-received sheets against the demo back office, with pictures of each piece on the
// desktop and small-device canvases in English and Vietnamese.
#include "../../common/payment/fake_payment_interactor.h"
#include "../../common/shared_state_test_support.h"
#include "common/core/service_locator.h"
#include "common/core/shop_context.h"
#include "common/utils/keypad_input.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_ext.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/amount_entry/payment_amount_entry_view_model.h"
#include "presentation/features/payment/payment_module.h"
#include "presentation/features/payment/screen/payment_screen_view_model.h"
#include "presentation/features/payment/signature/signature_pad.h"
#include "presentation/features/payment/split/split_payment_view_model.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;
using namespace pos::test;

namespace {

struct ScopedCurrency {
    explicit ScopedCurrency(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~ScopedCurrency() { setShopContextProvider({}); }
};

QStringList labelsOf(const QVariantList& buttons) {
    QStringList out;
    for (const QVariant& b : buttons) out << b.toMap().value("label").toString();
    return out;
}

QStringList toastTexts(const ToastCenter& toasts) {
    QStringList out;
    for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
    return out;
}

std::shared_ptr<SettingCubit> shopWith(std::vector<PaymentMethodModel> methods, std::vector<qint64> tips = {15, 18, 20}) {
    auto setting = std::make_shared<SettingCubit>(nullptr, nullptr);
    PaymentSetting p;
    p.tipOptions = std::move(tips);
    p.methods = std::move(methods);
    setting->emitState(setting->state().copyWith({.paymentSetting = p}));
    return setting;
}

// The amount entry over a payment of a fake back end.
struct Entry {
    std::shared_ptr<FakePaymentInteractor> backEnd = std::make_shared<FakePaymentInteractor>();
    std::shared_ptr<PaymentBloc> payment = std::make_shared<PaymentBloc>(backEnd);
    std::shared_ptr<SettingCubit> setting = shopWith({methodOf(PaymentMethodTypeEnum::cash)});
    std::unique_ptr<PaymentAmountEntryViewModel> vm;

    explicit Entry(Order order) {
        backEnd->order = order;
        payment->add(InitialValue{order.id.value_or(QString())});
        settle();
        vm = std::make_unique<PaymentAmountEntryViewModel>(payment, setting);
    }
    void settle() {
        waitUntil([this] { return payment->runningHandlers() == 0; });
    }
    void choose(PaymentMethodTypeEnum type) {
        payment->add(SetPaymentMethodEvent{methodOf(type)});
        settle();
    }
    qint64 cash() const { return payment->state().cashAdvance; }
};

TEST(PaymentAmountEntry, TheFirstNoteReplacesTheAmountDueAndLaterNotesAddUp) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    Entry e(orderOf(1235));
    EXPECT_EQ(e.vm->receivedText(), "12.35") << "the amount due is prefilled";
    EXPECT_EQ(labelsOf(e.vm->quickCash()), (QStringList{"$1.00", "$5.00", "$10.00", "$20.00", "$50.00", "$100.00"}));
    e.vm->tapQuickCash(3);
    e.settle();
    EXPECT_EQ(e.vm->receivedText(), "20.00");
    EXPECT_EQ(e.cash(), 2000);
    e.vm->tapQuickCash(1);
    e.settle();
    EXPECT_EQ(e.vm->receivedText(), "25.00");
    EXPECT_EQ(e.cash(), 2500);
    EXPECT_EQ(labelsOf(e.vm->quickCash()).first(), "+$1.00") << "every note now adds";
    EXPECT_EQ(e.vm->functionKey(), int(KeyboardLFnType::decimal));
}

TEST(PaymentAmountEntry, DongNotesAreWholeDongWithTheThousandsKey) {
    S::load(QStringLiteral("vi_VN"));
    ScopedCurrency vnd(Currency::vnd);
    Entry e(orderOf(4500000));  // 45.000 đ
    EXPECT_EQ(e.vm->receivedText(), "45.000");
    EXPECT_EQ(e.vm->functionKey(), int(KeyboardLFnType::thousand));
    EXPECT_EQ(labelsOf(e.vm->quickCash()).first(), formatCurrency(1000000));
    e.vm->tapQuickCash(2);  // 50.000 đ
    e.vm->tapQuickCash(0);  // + 10.000 đ
    e.settle();
    EXPECT_EQ(e.vm->receivedText(), "60.000");
    EXPECT_EQ(e.cash(), 6000000) << "minor units of whole dong";
    S::load(QStringLiteral("en_US"));
}

TEST(PaymentAmountEntry, ShortCashIsShownAndAClearedFieldStaysEmpty) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    Entry e(orderOf(1235));
    e.choose(PaymentMethodTypeEnum::cash);
    struct Case {
        const char* typed;
        bool invalid;
    };
    for (const Case& c : {Case{"12.34", true}, Case{"12.35", false}, Case{"40.00", false}}) {
        SCOPED_TRACE(c.typed);
        e.vm->keypadTyped(QString::fromLatin1(c.typed));
        e.settle();
        EXPECT_EQ(e.vm->receivedInvalid(), c.invalid);
    }
    e.vm->clearReceived();
    e.settle();
    EXPECT_EQ(e.cash(), 0);
    EXPECT_EQ(e.vm->receivedText(), "") << "a cash amount of 0 never rewrites the field";
}

// A due with a fraction of the currency's smallest unit (a 5 % fee on 35 000 đ is 36 620.37 đ):
// the cash prefilled and the one suggestion of the amount due cover it to the cent, and the
// back office is sent that; cash below it is said short before anything is sent.
TEST(PaymentAmountEntry, ExactCashCoversADueWithAFractionOfTheSmallestUnit) {
    struct Case {
        const char* name;
        const char* language;
        Currency currency;
        double due;             // cents, as the back office holds it
        const char* prefilled;  // the received field
        qint64 proceeds;        // cents sent
        const char* suggestion;
        const char* short_;  // a typed amount one unit below
    } cases[] = {
        {"dong with a fraction", "vi_VN", Currency::vnd, 3662037, "36.621", 3662100, "36.621", "36.620"},
        {"whole dong", "vi_VN", Currency::vnd, 3662000, "36.620", 3662000, "36.620", "36.619"},
        {"dollars with a fraction of a cent", "en_US", Currency::usd, 1234.4, "12.35", 1235, "$12.35", "12.34"},
        {"whole cents read a hair high", "en_US", Currency::usd, 1235.0000000001, "12.35", 1235, "$12.35", "12.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S::load(QString::fromLatin1(c.language));
        ScopedCurrency currency(c.currency);
        Entry e(orderOf(c.due));
        e.choose(PaymentMethodTypeEnum::cash);
        EXPECT_EQ(e.vm->receivedText(), QString::fromLatin1(c.prefilled));
        EXPECT_EQ(e.cash(), c.proceeds);
        EXPECT_FALSE(e.vm->receivedInvalid());
        EXPECT_EQ(e.payment->change(), 0) << "exact cash gives no change, not a fraction of the unit";
        e.vm->openSheet(false);
        ASSERT_EQ(e.vm->sheetSuggestions().size(), 1);
        EXPECT_TRUE(labelsOf(e.vm->sheetSuggestions()).first().contains(QString::fromUtf8(c.suggestion)))
            << labelsOf(e.vm->sheetSuggestions()).first().toStdString();
        e.vm->tapSheetSuggestion(0);
        EXPECT_EQ(e.vm->sheetText(), QString::fromLatin1(c.prefilled));
        EXPECT_FALSE(e.vm->sheetInvalid());
        e.vm->sheetTyped(QString::fromLatin1(c.short_));
        EXPECT_TRUE(e.vm->sheetInvalid()) << "the sheet says the cash is short";
        e.vm->closeSheet();
        // Paid with the prefilled cash: the request carries the covering amount.
        e.vm->keypadTyped(QString::fromLatin1(c.prefilled));
        e.settle();
        e.payment->add(PayEvent{});
        e.settle();
        ASSERT_EQ(e.backEnd->payCalls.size(), 1u);
        EXPECT_EQ(e.backEnd->payCalls[0].proceeds, std::optional<double>(double(c.proceeds)));
        // One unit short is said on the field, and nothing is sent.
        Entry shortOne(orderOf(c.due));
        shortOne.choose(PaymentMethodTypeEnum::cash);
        shortOne.vm->keypadTyped(QString::fromLatin1(c.short_));
        shortOne.settle();
        EXPECT_TRUE(shortOne.vm->receivedInvalid());
        shortOne.payment->add(PayEvent{});
        shortOne.settle();
        EXPECT_TRUE(shortOne.backEnd->payCalls.empty()) << "short cash is never sent";
    }
    S::load(QStringLiteral("en_US"));
}

TEST(PaymentAmountEntry, ATipRaisesTheCashShownAndItsSuggestionsAreTheShopsPercentages) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    Entry e(orderOf(1234));
    e.vm->focusTip();
    EXPECT_TRUE(e.vm->tipActive());
    EXPECT_FALSE(e.vm->showQuickCash()) << "the tip percentages replace the notes";
    EXPECT_EQ(e.vm->activeText(), e.vm->tipText());
    const QVariantList tips = e.vm->tipSuggestions();
    ASSERT_EQ(tips.size(), 3);
    EXPECT_EQ(tips[0].toMap().value("label").toString(), "15%");
    EXPECT_EQ(tips[0].toMap().value("amount").toString(), "($1.85)");
    e.vm->tapTipSuggestion(0);
    e.settle();
    EXPECT_EQ(e.vm->tipText(), "1.85");
    EXPECT_EQ(e.payment->state().tip, std::optional<qint64>(185));
    EXPECT_EQ(e.vm->receivedText(), "14.19") << "the cash follows the raised amount at once";
    e.vm->keypadTyped(QStringLiteral("5.00"));
    e.settle();
    EXPECT_EQ(e.payment->state().tip, std::optional<qint64>(500)) << "the keypad types into the active tip";
    e.vm->focusReceived();
    EXPECT_TRUE(e.vm->showQuickCash());
}

TEST(PaymentAmountEntry, AGiftCardSaleHasNoTipAndAlwaysTheNotes) {
    S::load(QStringLiteral("en_US"));
    Order o = orderOf(5000);
    o.orderItemType = OrderItemTypeEnum::gift_card;
    Entry e(o);
    EXPECT_FALSE(e.vm->showTip());
    e.vm->focusTip();
    EXPECT_FALSE(e.vm->tipActive());
    EXPECT_TRUE(e.vm->showQuickCash());
    e.vm->openSheet(true);
    EXPECT_FALSE(e.vm->sheetOpen()) << "no tip sheet either";
}

TEST(PaymentAmountEntry, TheSmallDeviceSheetRefusesShortCashUnlessTheMethodIsCredit) {
    S::load(QStringLiteral("en_US"));
    ScopedCurrency usd(Currency::usd);
    Entry e(orderOf(1235));
    e.vm->clearReceived();  // the cashier emptied the field
    e.settle();
    e.vm->openSheet(false);
    ASSERT_TRUE(e.vm->sheetOpen());
    EXPECT_EQ(e.vm->sheetText(), "") << "opened with no cash it starts empty";
    EXPECT_EQ(labelsOf(e.vm->sheetSuggestions()), QStringList{"Remaining: $12.35"});
    e.vm->sheetTyped(QStringLiteral("10.00"));
    EXPECT_TRUE(e.vm->sheetInvalid()) << "no method counts as not credit";
    EXPECT_FALSE(e.vm->sheetDone());
    e.vm->tapSheetSuggestion(0);
    EXPECT_EQ(e.vm->sheetText(), "12.35");
    EXPECT_FALSE(e.vm->sheetInvalid()) << "the amount due itself is enough";
    e.vm->sheetTyped(QStringLiteral("10.00"));
    e.choose(PaymentMethodTypeEnum::credit);
    EXPECT_FALSE(e.vm->sheetInvalid());
    EXPECT_TRUE(e.vm->sheetDone());
    e.settle();
    EXPECT_FALSE(e.vm->sheetOpen());
    EXPECT_EQ(e.cash(), 1000);
    EXPECT_EQ(e.vm->receivedAmount(), "$10.00");

    e.vm->openSheet(true);
    EXPECT_EQ(labelsOf(e.vm->sheetSuggestions()), (QStringList{"15%", "18%", "20%"}));
    e.vm->tapSheetSuggestion(2);
    EXPECT_EQ(e.vm->sheetText(), "2.47");
    EXPECT_TRUE(e.vm->sheetDone());
    e.settle();
    EXPECT_EQ(e.payment->state().tip, std::optional<qint64>(247));
    EXPECT_EQ(e.vm->tipAmount(), "$2.47");
}

TEST(SignatureImage, TheStrokesBoundsWithTheirMarginOnATransparentBackground) {
    struct Case {
        std::vector<std::vector<QPointF>> strokes;
        QSize size;
    };
    const std::vector<Case> cases{
        {{{{10, 20}, {110, 60}}}, {108, 48}},
        {{{{30, 40}, {70, 40}}, {{50, 10}, {50, 90}}}, {48, 88}},
        {{{{5, 5}}}, {8, 8}},
    };
    for (const Case& c : cases) {
        SignaturePad pad;
        pad.setSize(QSizeF(400, 200));
        for (const auto& s : c.strokes) pad.addStroke(s);
        const QImage image = pad.toImage();
        EXPECT_EQ(image.size(), c.size);
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(pad.toBase64Png().toLatin1()), "PNG"));
        EXPECT_EQ(decoded.size(), c.size) << "the Base64 text is the same PNG";
        EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), 0) << "the corner is transparent";
    }
    SignaturePad pad;
    pad.addStroke({{10, 20}, {110, 60}});
    const QImage image = pad.toImage();
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::black)) << "the stroke starts 4 units from the left and top";
    pad.undo();
    EXPECT_TRUE(pad.empty());
    EXPECT_TRUE(pad.toImage().isNull());
    EXPECT_TRUE(pad.toBase64Png().isEmpty()) << "nothing to send once every stroke is undone";
}

TEST(PaymentLoadingOverlay, TabletsKeepItAMomentAfterTheLoadSmallDevicesDropItAtOnce) {
    S::load(QStringLiteral("en_US"));
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small device" : "tablet");
        auto backEnd = std::make_shared<FakePaymentInteractor>();
        backEnd->order = orderOf(5000);
        PaymentScreenViewModel::Deps d;
        d.payment = std::make_shared<PaymentBloc>(backEnd);
        d.split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
        d.isOmbrix = [] { return true; };
        d.closeScreen = [](QVariant) {};
        d.overlayLinger = std::chrono::milliseconds(150);
        PaymentScreenViewModel screen(std::move(d));
        screen.setOrderId(QStringLiteral("order-1"));
        screen.setSmallDevice(small);
        screen.start();
        ASSERT_TRUE(waitUntil([&] { return screen.paymentBloc()->state().status == PaymentStatus::loadSuccess; }));
        EXPECT_EQ(screen.loading(), !small);
        EXPECT_TRUE(waitUntil([&] { return !screen.loading(); }, 2000)) << "the overlay goes in the end";
    }
}

// The demo back office, signed in at a shop, with the payment screen's holders over it.
class PaymentPiecesRoad : public ::testing::Test, protected ScreenHost {
protected:
    static void SetUpTestSuite() { demo = new DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo && demo->running());
        demo->reset();
        S::load(QStringLiteral("en_US"));
        await(data.dm->init());
    }
    void TearDown() override {
        ui.reset();
        root.reset();
        screen.reset();
        layout.reset();
        getIt().reset();
        setShopContextProvider({});
        S::load(QStringLiteral("en_US"));
    }
    void signInAt(const QString& shop) {
        shopId = shop;
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)});
        client->addInterceptor(std::make_shared<TestBearer>(demo->token(QStringLiteral("user-manager"), shop)));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        PaymentInteractorImpl::Repositories r;
        r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        r.auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        r.orders = orders;
        r.discounts = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        r.giftCards = std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client));
        r.customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
        interactor = std::make_shared<PaymentInteractorImpl>(r);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        await(settings->getSetting());
        const Currency c = shop == QStringLiteral("shop-hcm") ? Currency::vnd : Currency::usd;
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    // A sale of 69.00 (dollars) or 69.000 đ on table T1.
    // Twelve peach teas and five flans as the shop's catalogue sells them: 640 000 đ with the VAT
    // inside in Quận 1; $64.00 and 8.875 % on top, $69.68, in Brooklyn.
    QString place() {
        const double scale = shopId == QStringLiteral("shop-hcm") ? 10000 : 1;
        PlaceOrderRequest r;
        r.shopId = shopId;
        r.toGo = false;
        r.tableId = QStringLiteral("t-1");
        r.tableName = QStringLiteral("T1");
        r.orderItems = {OrderItemRequest{.productId = "p11", .productName = "Trà đào cam sả", .qty = 12, .price = 450 * scale},
                        OrderItemRequest{.productId = "p25", .productName = "Bánh flan", .qty = 5, .price = 200 * scale}};
        r.subTotal = 6400 * scale;
        r.grandTotal = shopId == QStringLiteral("shop-hcm") ? r.subTotal : 6968;
        r.itemCount = 2;
        r.itemQuantity = 17;
        return run(orders->placeOrder(r)).data->orderId.value_or(QString());
    }
    Order read(const QString& id) { return *run(orders->getOrderById(id)).data; }
    int methodIndex(PaymentMethodTypeEnum type) {
        const auto list = settings->paymentMethods();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].type == type) return int(i);
        ADD_FAILURE() << "no such method";
        return -1;
    }
    PaymentScreenViewModel& openScreen(const QString& orderId, bool small = false) {
        PaymentScreenViewModel::Deps d;
        d.payment = std::make_shared<PaymentBloc>(interactor);
        d.split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
        d.setting = settings;
        d.printer = nullptr;
        d.isOmbrix = [] { return true; };
        const QString shop = shopId;
        d.shopId = [shop] { return shop; };
        d.closeScreen = [this](QVariant result) { closeResults.push_back(result); };
        screen = std::make_unique<PaymentScreenViewModel>(std::move(d));
        screen->setOrderId(orderId);
        screen->setSmallDevice(small);
        screen->setToasts(&toasts);
        screen->start();
        EXPECT_TRUE(waitUntil(
            [this] {
                return screen->paymentBloc()->state().status == PaymentStatus::loadSuccess &&
                       screen->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success;
            },
            8000));
        return *screen;
    }
    void settle() {
        waitUntil([this] { return screen->paymentBloc()->runningHandlers() == 0 && screen->splitBloc()->runningHandlers() == 0; },
                  8000);
    }
    QString shareId(int index) { return screen->split()->rows().at(index).toMap().value("id").toString(); }
    QVariantMap row(int index) { return screen->split()->rows().at(index).toMap(); }

    // The screen's dialogs over the test's view model, on one canvas.
    void openUi(const Canvas& c, const QString& qml) {
        openScreenHost(c.small);
        if (screen) ui->setContextObject("screenVm", screen.get());
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
    }
    // The item is shown and lies within the window (a sheet that slides in is not there yet).
    bool onScreen(const QString& name) {
        QQuickItem* i = ui->findVisible(name);
        if (!i) return false;
        const QPointF top = i->mapToScene(QPointF(0, 0));
        return top.y() >= 0 && top.y() + i->height() <= ui->window()->height();
    }
    bool clickShown(const QString& name) {
        return ui->waitFor([&] { return onScreen(name); }) && ui->click(name);
    }
    QString shot(const QString& what, const Canvas& c, const QString& lang) {
        return ui->screenshot(QStringLiteral("payment_piece_%1_%2_%3").arg(what, c.name, lang));
    }

    static inline DemoBackoffice* demo = nullptr;
    TempDataManager data;
    QString shopId;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<PaymentInteractor> interactor;
    std::shared_ptr<SettingCubit> settings;
    std::vector<QVariant> closeResults;
    ToastCenter toasts{nullptr};
    std::unique_ptr<PaymentScreenViewModel> screen;
};

TEST_F(PaymentPiecesRoad, TheSplitSheetsShareTheOrderAndPayEachShareAtTheBackOffice) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    SplitPaymentViewModel& split = *screen->split();
    EXPECT_EQ(split.count(), 2) << "nothing paid yet: two shares";
    split.sub();
    settle();
    EXPECT_EQ(split.count(), 2) << "two shares are the fewest";
    split.add();
    settle();
    EXPECT_EQ(split.count(), 3);
    split.sub();
    settle();
    ASSERT_EQ(split.count(), 2);
    EXPECT_EQ(split.unpaidAmount(), "$69.68");

    // Share 1: 40.00 typed on the amount sheet.
    split.openAmount(shareId(0));
    ASSERT_TRUE(split.amountSheetOpen());
    EXPECT_EQ(split.amountText(), "69.68");
    EXPECT_EQ(labelsOf(split.amountSuggestions()), (QStringList{"Equally: $34.84", "Remaining: $69.68"}));
    split.amountTyped(QStringLiteral("40.00"));
    split.confirmAmount();
    settle();
    EXPECT_FALSE(split.amountSheetOpen());
    EXPECT_EQ(row(0).value("amount").toString(), "$40.00");

    // Share 2 took the rest; more than is unpaid is refused and the sheet stays; "Remaining" is
    // what share 1 leaves.
    EXPECT_EQ(row(1).value("amount").toString(), "$29.68") << "the share that held nothing takes the rest";
    split.openAmount(shareId(1));
    EXPECT_EQ(split.amountText(), "29.68");
    split.amountTyped(QStringLiteral("70.00"));
    split.confirmAmount();
    settle();
    EXPECT_TRUE(split.amountSheetOpen());
    EXPECT_TRUE(toastTexts(toasts).contains(S().amountInvalid()));
    EXPECT_EQ(labelsOf(split.amountSuggestions()), (QStringList{"Equally: $34.84", "Remaining: $29.68"}));
    split.tapAmountSuggestion(1);
    EXPECT_EQ(split.amountText(), "29.68");
    split.confirmAmount();
    settle();
    EXPECT_FALSE(split.amountSheetOpen());
    EXPECT_FALSE(row(1).value("payEnabled").toBool()) << "no method yet";

    // Share 1 in cash: the cash sheet opens valid, notes replace then add up.
    split.chooseMethod(shareId(0), methodIndex(PaymentMethodTypeEnum::cash));
    settle();
    ASSERT_TRUE(row(0).value("payEnabled").toBool());
    split.pay(shareId(0));
    settle();
    ASSERT_TRUE(split.cashSheetOpen());
    EXPECT_EQ(split.cashText(), "40.00");
    EXPECT_FALSE(split.cashInvalid());
    split.tapCash(3);  // 20
    settle();
    EXPECT_EQ(split.cashText(), "20.00");
    EXPECT_TRUE(split.cashInvalid()) << "less than the share";
    split.tapCash(3);  // + 20
    split.tapCash(1);  // + 5
    settle();
    EXPECT_EQ(split.cashText(), "45.00");
    EXPECT_EQ(labelsOf(split.cashSuggestions()).first(), "+$1.00");
    EXPECT_FALSE(split.cashInvalid());
    split.confirmCash();
    ASSERT_TRUE(waitUntil([&] { return row(0).value("paid").toBool() && !split.busy(); }, 8000));
    settle();
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(read(id)), 2968) << "the back office took the first share";
    EXPECT_EQ(split.unpaidAmount(), "$29.68");

    // Share 2 on the card terminal, then the order is paid.
    split.chooseMethod(shareId(1), methodIndex(PaymentMethodTypeEnum::traditional_terminal));
    settle();
    split.pay(shareId(1));
    ASSERT_TRUE(waitUntil([&] { return screen->splitBloc()->state().paymentStep == SplitPaymentStep::done; }, 8000));
    EXPECT_EQ(read(id).status, OrderStatusEnum::completed);
    EXPECT_TRUE(toastTexts(toasts).contains(S().paymentSuccess()));
}

TEST_F(PaymentPiecesRoad, QuickSplitOpensTheSplitSheetAndItsCloseReloadsThePayment) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    screen->paymentBloc()->add(
        SetPaymentMethodEvent{settings->paymentMethods()[size_t(methodIndex(PaymentMethodTypeEnum::cash))]});
    screen->amountEntry()->keypadTyped(QStringLiteral("30.00"));
    settle();
    ASSERT_TRUE(screen->summary()->quickSplitVisible());
    screen->summary()->quickSplit();
    EXPECT_EQ(screen->dialog(), "split");
    ASSERT_TRUE(waitUntil([&] { return row(0).value("paid").toBool(); }, 8000)) << "the cash typed pays the first share";
    settle();
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(read(id)), 3968);
    screen->closeSplit();
    EXPECT_TRUE(screen->dialog().isEmpty());
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& o = screen->paymentBloc()->state().order;
            return o && OrderExt::unpaidAmount(*o) == 3968;
        },
        8000))
        << "the payment reads the order again";
}

// Every piece on both canvases in English and Vietnamese, typed and tapped as a cashier does.
TEST_F(PaymentPiecesRoad, EveryPieceOnBothCanvasesInThreeLanguages) {
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : kCanvases) {
            const QString lang = language.left(2);
            SCOPED_TRACE(std::string(c.name) + " " + language.toStdString());
            S::load(language);
            demo->reset();
            signInAt(lang == QStringLiteral("vi") ? QStringLiteral("shop-hcm") : QStringLiteral("shop-nyc"));
            const QString id = place();
            getIt().reset();
            getIt().registerSingleton<PaymentInteractor>(interactor);
            getIt().registerSingleton<SettingCubit>(settings);
            payment_feature::registerModule(RouteRegistry::instance());
            openUi(c, QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nPaymentScreen { orderId: '%1' }").arg(id));
            auto* vm = qvariant_cast<PaymentScreenViewModel*>(ui->find("paymentScreen")->property("vm"));
            ASSERT_NE(vm, nullptr);
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog() == "method"; }, 8000));
            vm->methodChooser()->select(0);  // cash
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog().isEmpty() && !vm->loading(); }));
            PaymentAmountEntryViewModel& entry = *vm->amountEntry();
            if (!c.small) {
                shot("input_start", c, lang);
                ASSERT_NE(ui->find("quickCash_3"), nullptr);
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("quickCash_3") != nullptr; }))
                    << ui->find("quickCash_3")->isVisible() << " " << ui->find("quickCash_3")->opacity();
                ASSERT_TRUE(ui->click("quickCash_3"));
                const qint64 note = lang == QStringLiteral("vi") ? 10000000 : 2000;  // 100.000 đ or $20
                ASSERT_TRUE(ui->waitFor([&] { return vm->paymentBloc()->state().cashAdvance == note; }));
                ASSERT_TRUE(ui->click("tipField"));
                ASSERT_TRUE(ui->waitFor([&] { return entry.tipActive(); }));
                ASSERT_TRUE(ui->waitFor([&] { return !vm->loading(); }));
                ASSERT_TRUE(ui->click("key_2"));
                ASSERT_TRUE(ui->waitFor([&] { return vm->paymentBloc()->state().tip.value_or(0) > 0; }))
                    << shot("input_tip_failed", c, lang).toStdString() << " " << entry.tipText().toStdString();
                shot("input_tip", c, lang);
                ASSERT_TRUE(ui->click("receivedField"));
                ASSERT_TRUE(ui->waitFor([&] { return !entry.tipActive(); }));
                shot("input", c, lang);
            } else {
                ASSERT_TRUE(ui->click("receivedRow"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetDone") != nullptr; }));
                ASSERT_TRUE(clickShown("sheetFieldClear"));
                ASSERT_TRUE(clickShown("key_5"));
                ASSERT_TRUE(ui->waitFor([&] { return entry.sheetInvalid(); })) << "a lone 5 is short";
                shot("input_sheet_short", c, lang);
                ASSERT_TRUE(clickShown("sheetSuggestion_0"));
                ASSERT_TRUE(ui->waitFor([&] { return !entry.sheetInvalid(); }));
                shot("input_sheet", c, lang);
                ASSERT_TRUE(clickShown("sheetDone"));
                ASSERT_TRUE(ui->waitFor([&] { return !entry.sheetOpen(); }));
                ASSERT_TRUE(ui->click("tipRow"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetSuggestion_0") != nullptr; }));
                shot("input_tip_sheet", c, lang);
                ASSERT_TRUE(clickShown("sheetSuggestion_0"));
                spin(1200);  // "Done" takes one tap a second
                ASSERT_TRUE(clickShown("sheetDone"));
                ASSERT_TRUE(ui->waitFor([&] { return vm->paymentBloc()->state().tip.value_or(0) > 0; }));
                shot("input", c, lang);
            }
            // Part of the bill in cash through quick split: the split sheet and its sheets.
            vm->paymentBloc()->add(UpdateTipEvent{0});
            vm->paymentBloc()->add(SetCashAdvance{lang == QStringLiteral("vi") ? 2000000 : 2000});
            // Quick split: the cash typed pays the first share, and the split sheet opens.
            const qint64 part = lang == QStringLiteral("vi") ? 2000000 : 2000;
            ASSERT_TRUE(ui->waitFor([&] { return vm->paymentBloc()->state().cashAdvance == part; }, 8000));
            vm->summary()->quickSplit();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitRow_1") != nullptr; }, 8000));
            ASSERT_TRUE(ui->waitFor([&] { return vm->split()->rows().at(0).toMap().value("paid").toBool(); }, 8000));
            ASSERT_TRUE(clickShown("splitPlus"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->split()->count() == 3; }));
            shot("split", c, lang);
            const QString third = vm->split()->rows().at(2).toMap().value("id").toString();
            vm->split()->openAmount(third);  // the row's amount box
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitAmountConfirm") != nullptr; }));
            ASSERT_TRUE(clickShown("splitAmountSuggestion_0"));
            shot("split_amount", c, lang);
            ASSERT_TRUE(clickShown("splitAmountConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->split()->amountSheetOpen(); }, 8000));
            vm->split()->chooseMethod(third, 0);
            ASSERT_TRUE(ui->waitFor([&] { return vm->split()->rows().at(2).toMap().value("payEnabled").toBool(); }));
            vm->split()->pay(third);  // the row's "Pay"
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitCashConfirm") != nullptr; }));
            ASSERT_TRUE(clickShown("splitCash_5"));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->split()->cashInvalid(); }));
            shot("split_cash", c, lang);
            ASSERT_TRUE(clickShown("splitCashConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->split()->rows().at(2).toMap().value("paid").toBool(); }, 8000))
                << toastTexts(*qobject_cast<ToastCenter*>(vm->toasts())).join('|').toStdString() << " step "
                << int(vm->splitBloc()->state().paymentStep) << " cash " << vm->split()->cashSheetOpen();
            shot("split_paid", c, lang);
            ASSERT_TRUE(clickShown("splitClose"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog().isEmpty(); }));
            ui.reset();
            root.reset();
        }
    }
}

}  // namespace
