// The payment screen against the demo back office and a private mosquitto: a cash payment on
// the screen itself, online card payments that the back office decides and announces over MQTT
// (succeeded, failed, a forged success, a broker stopped mid-wait, a cancel), a QR payment that
// cannot be cancelled on the back end, the check button's countdown, and pictures of the screen
// and of every payment dialog on the desktop and small-device canvases.
#include "../../../common/payment/fake_payment_interactor.h"
#include "../../../common/shared_state_test_support.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/utils/brand_texts.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_ext.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/gift_card/gift_card_sale_view_model.h"
#include "presentation/features/payment/payment_module.h"
#include "presentation/features/payment/screen/payment_screen_view_model.h"
#include "presentation/features/payment/signature/signature_pad.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/broker_demo_suite.h"
#include "support/fixture_failure.h"
#include "support/layout_switch.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

// Asks the demo back office to send a customer receipt, as the printer holder does.
QCoro::Task<> sendReceipt(std::shared_ptr<ReceiptApi> api, QString orderId, CustomerReceiptQuery query, PaymentCallback done) {
    try {
        const ReceiptTypes types;
        const auto reply = co_await api->getCustomerReceipt(orderId, query, types);
        done(reply.isSuccess ? std::nullopt : std::optional<QString>(QStringLiteral("error")));
    } catch (...) {
        done(QStringLiteral("error"));
    }
}

class PaymentRecordingPrinter final : public PaymentPrintHook {
public:
    std::vector<CustomerReceiptPrint> receipts;
    std::vector<QString> declined;
    int qrPrints = 0;
    int drawers = 0;
    int failPrints = 0;  // how many of the next receipt prints find no printer
    std::shared_ptr<ReceiptApi> receiptApi;
    void printCustomerReceipt(const CustomerReceiptPrint& p, std::function<void()>, PaymentCallback done) override {
        receipts.push_back(p);
        if (failPrints > 0) {
            --failPrints;
            return done(QStringLiteral("no_equipment_setting"));
        }
        done(std::nullopt);
    }
    void openDrawer() override { ++drawers; }
    void sendCustomerReceipt(const QString& orderId, const QString& type, const std::optional<QString>& email,
                             const std::optional<QString>& phone, PaymentCallback done) override {
        CustomerReceiptQuery q;
        q.displayType = type;
        q.email = email;
        q.phoneNumber = phone;
        spawn(sendReceipt(receiptApi, orderId, q, std::move(done)));
    }
    void printDeclinedCard(const QString& id, PaymentCallback done) override {
        declined.push_back(id);
        done(std::nullopt);
    }
    void printQrCode(const std::optional<QString>&, const std::optional<QString>&, PaymentCallback done) override {
        ++qrPrints;
        done(QStringLiteral("no_equipment_setting"));
    }
};

// The shop's extra fees as the management list gives them.
class ListedExtraFees final : public ExtraFeeInteractor {
public:
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override {
        ExtraFee service;
        service.id = QStringLiteral("fee-service");
        service.name = QStringLiteral("Service");
        service.isPercent = true;
        service.percent = 5;
        BaseResponse<std::vector<ExtraFee>> r;
        r.data = std::vector<ExtraFee>{service};
        r.isSuccess = true;
        co_return r;
    }
};

// The gift-card sale placed at the signed-in shop through the demo's orders.
class ShopGCCart final : public GCCartInteractor {
public:
    ShopGCCart(QString shop, std::shared_ptr<OrderRepository> orders) : shop_(std::move(shop)), orders_(std::move(orders)) {}
    std::optional<Shop> getShop() override {
        Shop s;
        s.shopId = shop_;
        return s;
    }
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) override {
        return orders_->placeOrder(std::move(request));
    }
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                 std::vector<QString> known) override {
        return findPlacedOrderIn(orders_, std::move(request), sentAt, std::move(known));
    }

private:
    QString shop_;
    std::shared_ptr<OrderRepository> orders_;
};

QStringList paymentScreenToastTexts(const ToastCenter& toasts) {
    QStringList out;
    for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
    return out;
}

// One back office and one broker for the suite; each test signs in to the shop it pays at.
class PaymentScreenRoad : public BrokerAndDemoSuite, protected ScreenHost {
protected:
    void SetUp() override {
        if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(demo && demo->running());
        if (!broker->isRunning()) {
            ASSERT_TRUE(broker->start());
        }
        demo->reset();
        S::load(QStringLiteral("en_US"));
        await(data.dm->init());
    }
    void TearDown() override {
        ui.reset();
        root.reset();
        vm.reset();
        // The screen closes its status connection in the background; that close ends (and frees
        // the connection) before the next case or the broker's end.
        EXPECT_TRUE(readers.allClosed()) << "a payment status connection was never closed";
        layout.reset();
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }

    // Signs in at the shop: the client, the payment interactor and the shop's own settings.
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
        printer->receiptApi = std::make_shared<ReceiptApi>(client);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        await(settings->getSetting());
        ASSERT_EQ(settings->paymentMethods().size(), shop == QStringLiteral("shop-nyc") ? 4u : 3u)
            << "the demo shops offer cash, a card terminal and an online method; New York also gift cards";
    }

    // A sale of 6900 cents on table T1 at the signed-in shop: open-price lines (products the
    // catalogue does not hold, sold at the price typed, untaxed), so the amounts are the request's.
    QString place() {
        PlaceOrderRequest r;
        r.shopId = shopId;
        r.toGo = false;
        r.tableId = QStringLiteral("t-1");
        r.tableName = QStringLiteral("T1");
        r.orderItems = {OrderItemRequest{.productId = "open-coffee", .productName = "Cà phê sữa", .qty = 2, .price = 1200},
                        OrderItemRequest{.productId = "open-tea", .productName = "Trà đào", .qty = 1, .price = 4500}};
        r.subTotal = 6900;
        r.grandTotal = 6900;
        r.itemCount = 2;
        r.itemQuantity = 3;
        return run(orders->placeOrder(r)).data->orderId.value_or(QString());
    }
    Order read(const QString& id) { return *run(orders->getOrderById(id)).data; }

    void online(const char* outcome, int delayMs, const std::string& failure = "Card declined") {
        const nlohmann::json body{{"outcome", outcome}, {"delayMs", delayMs}, {"failureMessage", failure}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/online-payment"), QByteArray::fromStdString(body.dump())).first,
                  200);
    }
    // Decides the waiting transaction now (the screen's payment unless another is named): only
    // once the screen listens, so that the outcome's message is the one that reaches it.
    void decide(const char* outcome, const std::string& failure = "Card declined", QString txn = {}) {
        if (txn.isEmpty()) txn = vm->paymentBloc()->transactionId().value_or(QString());
        const nlohmann::json body{{"shopId", shopId.toStdString()},
                                  {"transactionId", txn.toStdString()},
                                  {"outcome", outcome},
                                  {"failureMessage", failure}};
        ASSERT_EQ(
            demo->call("POST", QStringLiteral("/__control/online-payment/decide"), QByteArray::fromStdString(body.dump())).first,
            200);
    }
    void publish(const nlohmann::json& payload) {
        const nlohmann::json body{{"topic", ("payment_shop_" + shopId).toStdString()}, {"payload", payload}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/publish"), QByteArray::fromStdString(body.dump())).first, 200);
    }
    int requestsTo(const std::string& method, const std::string& prefix) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "").rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int authorizationChecks() { return requestsTo("GET", "/api/v1/kiosk/orders-transaction/"); }

    // The screen's view model over the demo, with its own connection to the broker.
    PaymentScreenViewModel& openScreen(const QString& orderId, bool small = false, int tickMs = 1000) {
        PaymentScreenViewModel::Deps d;
        d.payment = std::make_shared<PaymentBloc>(interactor);
        d.split = std::make_shared<SplitPaymentBloc>(interactor, nullptr);
        d.setting = settings;
        const QString uri = broker->tcpUri();
        d.makeReader = [this, uri] { return readers.open(uri); };
        d.printer = printer;
        d.announcePaid = [this](double cents) { announced.push_back(cents); };
        d.isOmbrix = [this] { return ombrix; };
        d.user = user;
        d.approval = [this]() -> QCoro::Task<QString> {
            ++approvals;
            co_return QStringLiteral("user-manager");
        };
        d.extraFees = [](std::vector<QString> selected, bool toGo) {
            return std::make_shared<ExtraFeeBloc>(std::make_shared<ListedExtraFees>(), std::move(selected), toGo);
        };
        const QString shop = shopId;
        d.shopId = [shop] { return shop; };
        d.closeScreen = [this](QVariant result) { closeResults.push_back(result); };
        d.countdownTick = std::chrono::milliseconds(tickMs);
        // A view of the former screen goes first: it never outlives the view model it shows.
        ui.reset();
        root.reset();
        vm = std::make_unique<PaymentScreenViewModel>(std::move(d));
        vm->setOrderId(orderId);
        vm->setSmallDevice(small);
        vm->setToasts(&toasts);
        vm->start();
        EXPECT_TRUE(waitUntil([this] { return vm->paymentBloc()->state().status == PaymentStatus::loadSuccess; }, 8000));
        return *vm;
    }
    // Chooses the shop's method of that type (and provider) in the chooser the screen opened.
    void choose(PaymentMethodTypeEnum type, const char* provider = nullptr) {
        ASSERT_TRUE(waitUntil([this] { return vm->dialog() == "method"; })) << "three methods and none chosen";
        const auto list = settings->paymentMethods();
        for (size_t i = 0; i < list.size(); ++i) {
            const bool providerMatches =
                !provider || (list[i].provider && list[i].provider->method == QString::fromLatin1(provider));
            if (list[i].type == type && providerMatches) {
                vm->methodChooser()->select(int(i));
                ASSERT_TRUE(waitUntil([this] { return vm->dialog().isEmpty(); }));
                return;
            }
        }
        FAIL() << "no such method";
    }
    bool readerListening() {
        auto* r = vm->reader();
        return r && r->isConnected() && r->topics().contains("payment_shop_" + shopId);
    }
    // Pays and waits until the screen waits for the terminal with its connection subscribed.
    // Once subscribed, the screen asks once for what was decided before it listened.
    void payAndWait(const char* dialog = "waiting") {
        const int before = authorizationChecks();
        vm->summary()->confirm();
        ASSERT_TRUE(waitUntil([&] { return vm->dialog() == dialog; }, 8000)) << vm->dialog().toStdString();
        ASSERT_TRUE(waitUntil([&] { return readerListening(); }, 8000));
        ASSERT_TRUE(waitUntil([&] { return authorizationChecks() > before; }, 8000));
        spin(100);
    }
    bool closedWith(bool reload) { return closeResults.size() == 1 && closeResults[0] == QVariant(reload); }
    // Chooses the shop's card method of that provider and pays: the screen then waits for the
    // terminal (or shows the QR) with its connection subscribed.
    void payByCardAndWait(const char* provider = "finix", const char* dialog = "waiting") {
        choose(PaymentMethodTypeEnum::credit, provider);
        online("pending", 0);
        payAndWait(dialog);
    }
    // A fresh order of the New York shop on the screen, paid by the Finix card and waiting for the
    // terminal's outcome. Returns the order's id.
    QString waitForTheCard() {
        signInAt(QStringLiteral("shop-nyc"));
        const QString id = place();
        openScreen(id);
        payByCardAndWait();
        return id;
    }

    // A fresh registry with the payment screens and the gift-card sale of the shop (its cart
    // returned), as the selling home composes them.
    std::shared_ptr<GCCartBloc> registerGiftCardScreens() {
        getIt().reset();
        getIt().registerSingleton<PaymentInteractor>(interactor);
        getIt().registerSingleton<SettingCubit>(settings);
        getIt().registerSingleton<UserCubit>(user);
        payment_feature::registerModule(RouteRegistry::instance());
        auto gcCart = std::make_shared<GCCartBloc>(std::make_shared<ShopGCCart>(shopId, orders));
        getIt().registerSingleton<GCCartBloc>(gcCart);
        auto gcClient = client;
        getIt().registerFactory<GiftCardBloc>([gcClient] {
            return std::make_shared<GiftCardBloc>(std::make_shared<GiftCardInteractorImpl>(
                std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(gcClient))));
        });
        getIt().registerFactory<CustomerBloc>([gcClient] {
            return std::make_shared<CustomerBloc>(std::make_shared<CustomerInteractorImpl>(
                std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(gcClient))));
        });
        return gcCart;
    }
    // The payment screen of the order as "/payment" builds it, over a fresh registry; its view
    // model (null when it did not load).
    // `printing`: the screen prints through the test's recording printer (else through nothing).
    PaymentScreenViewModel* loadPaymentScreen(const QString& orderId, const Canvas& c, bool printing = false) {
        getIt().reset();
        getIt().registerSingleton<PaymentInteractor>(interactor);
        getIt().registerSingleton<SettingCubit>(settings);
        if (printing) getIt().registerSingleton<PaymentPrintHook>(printer);
        payment_feature::registerModule(RouteRegistry::instance());
        openScreenHost(c.small);
        if (!ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\n"
                                           "PaymentScreen { orderId: '%1' }")
                                .arg(orderId),
                            c.size)) {
            ADD_FAILURE() << ui->errors().toStdString();
            return nullptr;
        }
        return qvariant_cast<PaymentScreenViewModel*>(ui->find("paymentScreen")->property("vm"));
    }
    // The dialogs as the screen shows them, over the view model of the test.
    void openDialogsUi(const Canvas& c) {
        openScreenHost(c.small);
        ui->setContextObject("screenVm", vm.get());
        vm->setSmallDevice(c.small);
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\n"
                                                  "Rectangle { color: '#E9EDF0'\n PaymentDialogs { vm: screenVm } }"),
                                   c.size))
            << ui->errors().toStdString();
    }
    // The customer signs as on the terminal: the pad, Close and Confirm are drawn inside the
    // window and uncovered, Confirm waits for a stroke, and a stroke drawn with the mouse on the
    // pad enables it.
    void signThroughTheWindow() {
        ASSERT_TRUE(ui->settle());
        for (const char* name : {"signaturePad", "groupCancel", "groupConfirm", "signatureAgreement"}) {
            SCOPED_TRACE(name);
            QQuickItem* control = ui->findVisible(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(placeFault(ui->window(), control), "");
        }
        EXPECT_GE(ui->findVisible("signaturePad")->height(), 200) << "room to sign";
        expectTheWholeAgreementDrawn();
        auto* pad = qobject_cast<SignaturePad*>(ui->findVisible("signaturePad"));
        ASSERT_NE(pad, nullptr);
        ASSERT_TRUE(pad->empty());
        ASSERT_TRUE(ui->click(QStringLiteral("groupConfirm")));
        spin(100);
        EXPECT_TRUE(closeResults.empty()) << "Confirm does nothing before something is drawn";
        const QRectF place = sceneRect(pad);
        const auto at = [&](double fx, double fy) {
            return QPointF(place.left() + place.width() * fx, place.top() + place.height() * fy).toPoint();
        };
        QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, at(0.1, 0.6));
        for (const auto& [fx, fy] : {std::pair{0.2, 0.3}, {0.35, 0.7}, {0.5, 0.35}, {0.65, 0.65}, {0.8, 0.4}})
            QTest::mouseMove(ui->window(), at(fx, fy));
        QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, at(0.9, 0.5));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("signatureUndo") != nullptr; }));
        EXPECT_FALSE(pad->empty()) << "the stroke drawn on the pad";
        EXPECT_EQ(placeFault(ui->window(), ui->findVisible("signatureUndo")), "");
    }
    // The cardholder agreement reads to its end, the statement's name drawn in the accent colour
    // and the rest in the text's own.
    void expectTheWholeAgreementDrawn() {
        QQuickItem* agreement = ui->findVisible("signatureAgreement");
        ASSERT_NE(agreement, nullptr);
        const QStringList pieces = vm->signatureAgreementPieces();
        ASSERT_EQ(pieces.size(), 3);
        for (const QString& piece : pieces) EXPECT_FALSE(piece.trimmed().isEmpty());
        const QString plain = vm->signatureAgreement();
        EXPECT_TRUE(plain.endsWith(brandText(S().paymentPrivacyLast(), S()))) << plain.toStdString();
        EXPECT_TRUE(plain.contains(S().paymentPrivacyStatement())) << plain.toStdString();
        const QString drawn = agreement->property("text").toString();
        for (const QString& piece : pieces) EXPECT_TRUE(drawn.contains(piece)) << drawn.toStdString();
        EXPECT_FALSE(agreement->property("truncated").toBool());
        EXPECT_EQ(placeFault(ui->window(), agreement), "");
        ASSERT_TRUE(ui->waitForFrame());
        const QImage picture = ui->window()->grabWindow();
        const QRect place = sceneRect(agreement).toAlignedRect().intersected(picture.rect());
        const QColor accent = Theme::primary();
        int accentPixels = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor c = picture.pixelColor(x * picture.width() / ui->window()->width(),
                                                    y * picture.height() / ui->window()->height());
                if (std::abs(c.red() - accent.red()) < 24 && std::abs(c.green() - accent.green()) < 24 &&
                    std::abs(c.blue() - accent.blue()) < 24)
                    ++accentPixels;
            }
        EXPECT_GT(accentPixels, 30) << "the statement's name in the accent colour";
    }
    QString shot(const QString& what, const Canvas& c) {
        return ui->screenshot(QStringLiteral("payment_dialog_%1_%2_%3").arg(what, c.name, lang));
    }

    TempDataManager data;
    QString shopId;
    QString lang = QStringLiteral("en");
    bool ombrix = false;
    int approvals = 0;
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(nullptr, nullptr);
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<PaymentInteractor> interactor;
    std::shared_ptr<SettingCubit> settings;
    std::shared_ptr<PaymentRecordingPrinter> printer = std::make_shared<PaymentRecordingPrinter>();
    std::vector<double> announced;
    std::vector<QVariant> closeResults;
    ToastCenter toasts{nullptr};
    std::unique_ptr<PaymentScreenViewModel> vm;
    BrokerConnections readers;  // every status connection a screen opened
};

TEST_F(PaymentScreenRoad, ACardPaymentSucceedsOverMqttOnlyOnceTheBackOfficeConfirmsItThenIsSigned) {
    const QString id = waitForTheCard();
    EXPECT_FALSE(vm->countdown()->enabled()) << "the check waits out its countdown";
    EXPECT_FALSE(vm->liveStatusUnavailable());
    decide("succeeded");
    // Signing is asked: the Finix method of the shop wants it from 25.00 on.
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "signature"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_GE(authorizationChecks(), 1) << "the pushed success was confirmed over REST";
    EXPECT_EQ(announced, (std::vector<double>{6900})) << "order paid is announced once it is confirmed";
    EXPECT_EQ(vm->reader(), nullptr) << "the connection closes on the outcome";
    EXPECT_TRUE(printer->receipts.empty()) << "nothing is printed before the signature";
    EXPECT_TRUE(vm->signatureAgreement().contains("4242"));
    EXPECT_TRUE(vm->signatureAgreement().contains("AUTH-")) << "the reference of the authorisation";
    EXPECT_TRUE(vm->signatureAgreement().endsWith(brandText(S().paymentPrivacyLast(), S())))
        << "the agreement reads to its end: " << vm->signatureAgreement().toStdString();
    vm->signatureTip()->chooseSuggestion(0);  // 15 % of 69.00
    vm->sign(QStringLiteral("iVBORw0KGgo="));
    ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
    EXPECT_TRUE(closedWith(true));
    ASSERT_EQ(printer->receipts.size(), 1u);
    EXPECT_TRUE(printer->receipts[0].autoPrint);
    EXPECT_FALSE(printer->receipts[0].reprint);
    EXPECT_TRUE(printer->receipts[0].creditTransactionId.has_value()) << "a Finix receipt names its card transaction";
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().paymentSuccess()));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/transactions/sign/"), 1);
    const Order paid = read(id);
    EXPECT_EQ(paid.status, OrderStatusEnum::completed);
    EXPECT_DOUBLE_EQ(OrderExt::tipAmount(paid), 1035) << "the tip chosen on the signature";
}

TEST_F(PaymentScreenRoad, ATipTypedBeforeTheCardStaysInTheTipSentWithTheSignature) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    choose(PaymentMethodTypeEnum::credit, "finix");
    vm->amountEntry()->focusTip();
    vm->amountEntry()->keypadTyped(QStringLiteral("5.00"));
    ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().tip == std::optional<qint64>(500); }));
    online("pending", 0);
    payAndWait();
    decide("succeeded");
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "signature"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_EQ(vm->signatureTip()->initialTip(), 500) << "the tip starts at the one on the transaction";
    vm->signatureTip()->chooseSuggestion(0);  // 15 % of 69.00
    EXPECT_EQ(vm->signatureTip()->total(), "Total: $84.35 ($69.00 + $15.35 tip)");
    vm->sign(QStringLiteral("iVBORw0KGgo="));
    ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
    EXPECT_DOUBLE_EQ(OrderExt::tipAmount(read(id)), 1535) << "the back office is sent the whole tip";
}

TEST_F(PaymentScreenRoad, AFailedCardShowsItsTextPrintsTheDeclineAndLetsThePaymentBeTriedAgain) {
    const QString id = waitForTheCard();
    const QString txn = vm->paymentBloc()->transactionId().value_or(QString());
    decide("failed", "Thẻ bị từ chối – số dư không đủ");
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "failure"; }, 8000));
    EXPECT_EQ(vm->failureMessage(), QStringLiteral("Thẻ bị từ chối – số dư không đủ")) << "the payload is read as UTF-8";
    EXPECT_EQ(printer->declined, (std::vector<QString>{txn}));
    EXPECT_TRUE(announced.empty()) << "nothing is announced for a failed payment";
    EXPECT_EQ(vm->reader(), nullptr);
    vm->closeFailure();
    ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().status == PaymentStatus::initial; }));
    EXPECT_TRUE(closeResults.empty()) << "the screen stays for another try";
    EXPECT_NE(read(id).status, OrderStatusEnum::completed);
}

TEST_F(PaymentScreenRoad, AForgedSuccessThatTheBackOfficeRefusesChangesNothing) {
    const QString id = waitForTheCard();
    const std::string txn = vm->paymentBloc()->transactionId().value_or(QString()).toStdString();
    const int base = authorizationChecks();
    publish({{"orderId", id.toStdString()},
             {"orderTransactionId", txn},
             {"status", "succeeded"},
             {"amount", 6900},
             {"cardLastFourNumber", "0000"},
             {"authorizationId", "FORGED"}});
    ASSERT_TRUE(waitUntil([&] { return authorizationChecks() == base + 1; }, 8000)) << "the success is asked of the back office";
    spin(300);
    EXPECT_EQ(vm->dialog(), "waiting");
    EXPECT_EQ(vm->paymentBloc()->state().status, PaymentStatus::waitOnlineResponse);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(printer->receipts.empty());
    EXPECT_TRUE(closeResults.empty());
    EXPECT_TRUE(readerListening()) << "the wait goes on";
}

// Messages that are not this screen's success are dropped without asking anything; the
// payment's own success is asked of the back office.
TEST_F(PaymentScreenRoad, OnlyThisPaymentsSuccessIsAskedOfTheBackOffice) {
    const QString id = waitForTheCard();
    const QString txn = vm->paymentBloc()->transactionId().value_or(QString());
    const QString ours = QStringLiteral(R"({"orderId":"%1","orderTransactionId":"%2","status":"%3","amount":6900})");
    struct Case {
        const char* what;
        QString text;
        int checks;
    };
    const std::vector<Case> cases{
        {"another order", ours.arg("o-other", txn, "succeeded"), 0},
        {"another transaction", ours.arg(id, "txn-other", "succeeded"), 0},
        {"an unknown status", ours.arg(id, txn, "settled"), 0},
        {"a draft", ours.arg(id, txn, "draft"), 0},
        {"not JSON", QStringLiteral("{\"orderId\":"), 0},
        {"not an object", QStringLiteral("[1,2]"), 0},
        {"no transaction at all", QStringLiteral(R"({"orderId":"%1","status":"succeeded"})").arg(id), 0},
        {"its own success", ours.arg(id, txn, "succeeded"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = authorizationChecks();
        vm->handlePaymentEvent(c.text);
        spin(250);
        EXPECT_EQ(authorizationChecks() - before, c.checks);
        EXPECT_EQ(vm->dialog(), "waiting");
    }
    EXPECT_TRUE(announced.empty());
}

TEST_F(PaymentScreenRoad, ABrokerStoppedMidWaitIsShownTheCheckIsOfferedAndTheReturnCatchesUp) {
    const QString id = waitForTheCard();
    EXPECT_FALSE(vm->countdown()->enabled());
    broker->stop();
    ASSERT_TRUE(waitUntil([&] { return vm->liveStatusUnavailable(); }, 8000)) << "the lost connection is shown";
    EXPECT_TRUE(vm->countdown()->enabled()) << "the check is offered at once, the countdown not waited for";
    EXPECT_GT(vm->countdown()->secondsLeft(), 0);
    // The terminal decides while nobody can hear it.
    decide("succeeded");
    spin(300);
    EXPECT_EQ(vm->dialog(), "waiting");
    ASSERT_TRUE(broker->start());
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "signature"; }, 10000)) << "the returning connection asks what it missed";
    EXPECT_FALSE(vm->liveStatusUnavailable());
    // The customer walks off without signing: the receipt still prints and the transaction stays unsigned.
    vm->closeSignature();
    EXPECT_TRUE(closedWith(true));
    ASSERT_EQ(printer->receipts.size(), 1u);
    EXPECT_TRUE(printer->receipts[0].autoPrint);
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/transactions/sign/"), 0);
    EXPECT_EQ(read(id).status, OrderStatusEnum::completed);
}

TEST_F(PaymentScreenRoad, AConnectionThatNeverComesShowsItAndTheCheckAnswers) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id, false, 1000);
    choose(PaymentMethodTypeEnum::credit, "finix");
    online("pending", 0);
    broker->stop();
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "waiting"; }, 8000));
    ASSERT_TRUE(waitUntil([&] { return vm->liveStatusUnavailable(); }, 8000));
    ASSERT_TRUE(vm->countdown()->enabled());
    vm->check();
    EXPECT_TRUE(vm->countdown()->checking());
    ASSERT_TRUE(waitUntil([&] { return !vm->countdown()->checking(); }, 8000));
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().transactionNotCompleted()));
    EXPECT_EQ(vm->dialog(), "waiting");
    ASSERT_TRUE(broker->start());
    ASSERT_TRUE(waitUntil([&] { return readerListening(); }, 10000)) << "the client reconnects and subscribes";
    EXPECT_FALSE(vm->liveStatusUnavailable());
}

TEST_F(PaymentScreenRoad, ACancelWhoseAnswerIsLostIsSettledByTheTransactionsState) {
    const QString id = waitForTheCard();
    vm->cancelWait();
    ASSERT_TRUE(vm->leaveQuestionOpen());
    vm->closeLeaveQuestion();
    EXPECT_FALSE(vm->leaveQuestionOpen()) << "Close only closes the question";
    EXPECT_EQ(vm->dialog(), "waiting");
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment"), 0);
    // The back office cancels, but its answer is lost on the way.
    demo->fault({{"method", "PUT"}, {"path", "/api/v1/kiosk/orders/cancel-processing-payment"}, {"status", 500}, {"times", 1}});
    vm->cancelWait();
    vm->confirmLeaveQuestion();
    ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().status == PaymentStatus::initial; }, 8000));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment"), 1);
    EXPECT_EQ(vm->dialog(), "");
    EXPECT_EQ(vm->reader(), nullptr);
    EXPECT_FALSE(paymentScreenToastTexts(toasts).contains(S().paymentCancelNotConfirmed()))
        << "the transaction says it is cancelled";
    EXPECT_TRUE(closeResults.empty());
    EXPECT_FALSE(vm->loading());
}

TEST(PaymentCancel, ARefusedCancelKeepsTheWaitAndAConfirmedOneEndsIt) {
    S::load(QStringLiteral("en_US"));
    auto backEnd = std::make_shared<FakePaymentInteractor>();
    backEnd->order = orderOf(5000);
    ToastCenter toasts(nullptr);
    PaymentScreenViewModel::Deps d;
    d.payment = std::make_shared<PaymentBloc>(backEnd);
    d.split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
    d.isOmbrix = [] { return false; };
    d.closeScreen = [](QVariant) {};
    PaymentScreenViewModel screen(std::move(d));
    screen.setToasts(&toasts);
    screen.setOrderId(QStringLiteral("order-1"));
    screen.start();
    screen.paymentBloc()->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::credit, PaymentProviderMethod::finix)});
    ASSERT_TRUE(waitUntil([&] { return screen.paymentBloc()->state().status == PaymentStatus::loadSuccess; }));
    screen.summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return screen.dialog() == "waiting"; }));
    EXPECT_TRUE(screen.liveStatusUnavailable()) << "without a connection the wait says so";
    backEnd->cancelScript.push_back({[] { return ok(false); }});
    screen.cancelWait();
    screen.confirmLeaveQuestion();
    ASSERT_TRUE(waitUntil([&] { return !screen.loading(); }));
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().paymentCancelNotConfirmed()));
    EXPECT_EQ(screen.dialog(), "waiting");
    EXPECT_EQ(screen.paymentBloc()->state().status, PaymentStatus::waitOnlineResponse);
    screen.cancelWait();
    screen.confirmLeaveQuestion();
    ASSERT_TRUE(waitUntil([&] { return screen.paymentBloc()->state().status == PaymentStatus::initial; }));
    EXPECT_EQ(screen.dialog(), "");
    EXPECT_EQ(backEnd->cancelCalls.size(), 2u);
}

TEST_F(PaymentScreenRoad, AQrPaymentTheBackOfficeCannotCancelStaysWatchedAndBlocksASecondPaymentWhileOpen) {
    signInAt(QStringLiteral("shop-hcm"));
    const QString id = place();
    openScreen(id);
    payByCardAndWait("gpay", "qr");
    const QString txn = vm->paymentBloc()->transactionId().value_or(QString());
    EXPECT_EQ(vm->qrLink(), "demo-pay://" + txn);
    vm->printQr();
    EXPECT_EQ(printer->qrPrints, 1);
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().noEquipmentSetting()));
    const int checksBefore = authorizationChecks();
    // A back office that cannot cancel it (the gateway keeps it open): it does nothing and
    // answers false, twice.
    demo->fault({{"method", "PUT"},
                 {"path", "/api/v1/kiosk/orders/cancel-processing-payment"},
                 {"refuse", true},
                 {"status", 200},
                 {"body", {{"data", false}, {"errors", nullptr}, {"isSuccess", true}}},
                 {"times", 2}});
    vm->cancelQr();
    ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().status == PaymentStatus::initial; }, 8000));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment"), 1);
    EXPECT_EQ(authorizationChecks(), checksBefore + 1) << "its state is read back after the refused cancel";
    EXPECT_TRUE(vm->waitingForCancelledPayment());
    EXPECT_TRUE(readerListening()) << "a late payment of the QR is still heard";
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().paymentCancelNotConfirmed()));
    // Cash now: the open QR payment is cancelled again and asked first, and while it is open
    // nothing is sent.
    vm->paymentBloc()->add(SetPaymentMethodEvent{settings->paymentMethods().front()});
    ASSERT_TRUE(waitUntil([&] { return PaymentStateExt::isCash(vm->paymentBloc()->state()); }));
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return authorizationChecks() == checksBefore + 2 && !vm->loading(); }, 8000));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment"), 2);
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/payment"), 1) << "no second payment while the first may still be paid";
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().transactionNotCompleted()));
}

TEST(PaymentCheckCountdown, CountsFifteenSecondsOncePerOpeningAndAChecksSpinnerDoesNotRestartIt) {
    S::load(QStringLiteral("en_US"));
    PaymentCheckCountdown c(std::chrono::milliseconds(5));
    QStringList labels;
    QObject::connect(&c, &PaymentCheckCountdown::changed, [&] {
        if (labels.isEmpty() || labels.last() != c.label()) labels << c.label();
    });
    c.start();
    EXPECT_FALSE(c.enabled());
    ASSERT_TRUE(waitUntil([&] { return c.secondsLeft() == 0; }));
    QStringList expected;
    for (int s = 15; s >= 1; --s) expected << QStringLiteral("Check payment (%1s)").arg(s);
    expected << QStringLiteral("Check payment");
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(c.enabled());
    c.setChecking(true);
    EXPECT_FALSE(c.enabled()) << "not twice at once";
    c.setChecking(false);
    spin(30);
    EXPECT_EQ(c.secondsLeft(), 0) << "a check does not restart the countdown";
    EXPECT_TRUE(c.enabled());
    c.start();
    EXPECT_EQ(c.secondsLeft(), 15) << "a new opening counts again";
    c.stop();
    spin(30);
    EXPECT_EQ(c.secondsLeft(), 15) << "a closed dialog stops counting";
}

TEST_F(PaymentScreenRoad, TheWaitingDialogsCheckCountsDownThenAsksTheBackOffice) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id, false, 20);
    choose(PaymentMethodTypeEnum::credit, "finix");
    online("pending", 0);
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "waiting"; }, 8000));
    EXPECT_FALSE(vm->countdown()->enabled());
    EXPECT_TRUE(vm->countdown()->label().endsWith("s)"));
    ASSERT_TRUE(waitUntil([&] { return readerListening() && authorizationChecks() == 1; }, 8000));
    vm->check();
    spin(100);
    EXPECT_EQ(authorizationChecks(), 1) << "a disabled check asks nothing";
    ASSERT_TRUE(waitUntil([&] { return vm->countdown()->enabled(); }, 3000));
    EXPECT_EQ(vm->countdown()->label(), "Check payment");
    vm->check();
    ASSERT_TRUE(waitUntil([&] { return authorizationChecks() == 2 && !vm->countdown()->checking(); }, 8000));
    EXPECT_TRUE(vm->countdown()->enabled()) << "enabled for good after a check";
    EXPECT_EQ(vm->dialog(), "waiting");
}

TEST_F(PaymentScreenRoad, ACashPaymentOnTheScreenCompletesAndClosesWithReload) {
    signInAt(QStringLiteral("shop-hcm"));
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            const QString id = place();
            auto* screen = loadPaymentScreen(id, c);
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method"; }, 8000));
            ui->screenshot(QStringLiteral("payment_screen_chooser_%1_%2").arg(c.name, lang.left(2)));
            screen->methodChooser()->select(0);  // cash
            ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty(); }));
            if (c.small) {
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("phoneConfirm") != nullptr; }));
                ui->screenshot(QStringLiteral("payment_screen_%1_%2").arg(c.name, lang.left(2)));
                ASSERT_TRUE(ui->click("phoneConfirm"));
                ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/summary"; }));
                ui->screenshot(QStringLiteral("payment_screen_summary_%1_%2").arg(c.name, lang.left(2)));
            } else {
                ui->screenshot(QStringLiteral("payment_screen_%1_%2").arg(c.name, lang.left(2)));
            }
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("payment-button-container") != nullptr; }));
            // On a tablet the loading overlay lingers a moment and takes the taps until it goes.
            ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }));
            ASSERT_TRUE(ui->click("payment-button-container"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->closedWith().has_value(); }, 8000));
            EXPECT_EQ(screen->closedWith(), std::optional<bool>(true));
            const Order paid = read(id);
            EXPECT_EQ(paid.status, OrderStatusEnum::completed);
            EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(paid), 0);
            EXPECT_TRUE(paymentScreenToastTexts(*qobject_cast<ToastCenter*>(screen->toasts())).contains(S().paymentSuccess()));
            ui.reset();
            root.reset();
        }
    }
}

// A dine-in order seated at a table opens the payment with the method question. A waiter on a
// touch till leaves it by touch and keeps the order open for later: a tap beside the question
// (tablet) or on its close tile (phone) closes it with no method chosen and nothing under it
// reacting; then "Back to home" (tablet) or the bar's back and the leave question's Confirm
// (phone) leave the payment. The order is still open at its table with no payment on it. Both
// canvases, the question as a picture in two languages.
TEST_F(PaymentScreenRoad, TheMethodQuestionIsLeftByTouchAndTheOrderStaysOpenForLater) {
    signInAt(QStringLiteral("shop-hcm"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const QString id = place();
        auto* screen = loadPaymentScreen(id, c);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method"; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }));
        ASSERT_TRUE(ui->settle());
        QQuickItem* close = ui->findVisible("popupClose");
        ASSERT_NE(close, nullptr) << "the question shows its close tile";
        for (const char* lang : {"en_US", "vi_VN"}) {
            S::load(QString::fromLatin1(lang));
            ASSERT_TRUE(ui->settle());
            ui->screenshot(QStringLiteral("payment_method_question_%1_%2").arg(c.name, QString::fromLatin1(lang).left(2)));
        }
        S::load(QStringLiteral("en_US"));
        if (c.small) {
            ui->clickAt(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
        } else {
            // Beside the question: below it, over the screen's own margin.
            ui->clickAt(QPointF(c.size.width() / 2.0, c.size.height() - 12));
        }
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty(); }, 4000)) << "the question closes by touch";
        spin(200);
        EXPECT_FALSE(screen->paymentBloc()->state().method.has_value()) << "no method chosen";
        EXPECT_FALSE(screen->closedWith().has_value()) << "the screen stays until it is left";
        EXPECT_FALSE(screen->amountEntry()->sheetOpen()) << "nothing under the question reacted";
        if (c.small) {
            ASSERT_TRUE(ui->click("appBarBack"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("leaveDialog") != nullptr || screen->leaveQuestionOpen(); }));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("groupConfirm") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            ASSERT_TRUE(ui->click("groupConfirm"));
        } else {
            ASSERT_TRUE(ui->click("paymentBack"));
        }
        ASSERT_TRUE(ui->waitFor([&] { return screen->closedWith().has_value(); }, 4000)) << "the payment is left";
        const Order kept = read(id);
        EXPECT_EQ(kept.status, OrderStatusEnum::processing) << "the order stays open";
        EXPECT_EQ(kept.tableName, QStringLiteral("T1"));
        EXPECT_TRUE(kept.orderTransactions.empty()) << "nothing was paid";
        ui.reset();
        root.reset();
    }
}

// Why an item or one of its visible parts does not lie whole within the canvas's width (empty
// when they all do).
std::string outsideTheCanvas(const QQuickItem* item, qreal canvasWidth) {
    const QRectF r = sceneRect(item);
    if (r.width() > 0 && (r.left() < -0.5 || r.right() > canvasWidth + 0.5))
        return QStringLiteral("%1 spans %2 to %3").arg(item->objectName()).arg(r.left()).arg(r.right()).toStdString();
    for (const QQuickItem* child : item->childItems())
        if (child->isVisible())
            if (std::string fault = outsideTheCanvas(child, canvasWidth); !fault.empty()) return fault;
    return {};
}

// On the phone canvas (375 × 900) in the three languages: every method tile (the QR method of the
// Quận 1 shop among them) stands whole within the screen, the order actions ("Split order" …)
// and the amount rows show their texts whole and take a finger, and the keypads of the tip and
// of the cash received, opened by a tap on their rows, lie within the screen's width.
TEST_F(PaymentScreenRoad, OnThePhoneEveryMethodActionAndKeypadIsWithinTheScreen) {
    signInAt(QStringLiteral("shop-hcm"));
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        SCOPED_TRACE(language.toStdString());
        S::load(language);
        const Canvas& c = kSmallCanvas;
        const QString id = place();
        auto* screen = loadPaymentScreen(id, c);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method"; }, 8000));
        screen->methodChooser()->select(0);  // cash: the received and tip rows show
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty() && !screen->loading(); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("phoneConfirm") != nullptr; }));
        ASSERT_TRUE(ui->settle());
        QQuickItem* methods = ui->findVisible("phoneMethods");
        ASSERT_NE(methods, nullptr);
        const auto listed = settings->paymentMethods();
        bool qrShown = false;
        for (size_t i = 0; i < listed.size(); ++i) {
            const QString name = QStringLiteral("paymentMethod_%1").arg(i);
            QQuickItem* tile = nullptr;
            for (QQuickItem* t : visibleNamed(methods, name)) tile = t;
            ASSERT_NE(tile, nullptr) << name.toStdString() << " is in sight";
            EXPECT_EQ(outsideTheCanvas(tile, c.size.width()), "");
            EXPECT_EQ(fingerFault(tile), "");
            if (listed[i].provider && listed[i].provider->method == QStringLiteral("gpay")) qrShown = true;
        }
        EXPECT_TRUE(qrShown) << "the shop's QR method is among the tiles";
        for (const char* holder : {"phoneActions", "receivedRow", "tipRow"}) {
            QQuickItem* outer = ui->findVisible(QString::fromLatin1(holder));
            ASSERT_NE(outer, nullptr) << holder;
            EXPECT_EQ(outsideTheCanvas(outer, c.size.width()), "") << holder;
            for (const QQuickItem* text : visibleTexts(outer)) EXPECT_EQ(textFault(text), "") << holder;
        }
        ASSERT_NE(ui->findVisible("mobileAction_split"), nullptr);
        EXPECT_EQ(fingerFault(ui->findVisible("mobileAction_split")), "");
        ui->screenshot(QStringLiteral("payment_phone_fit_%1").arg(language.left(2)));
        for (const char* row : {"tipRow", "receivedRow"}) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(ui->click(QString::fromLatin1(row)));
            ASSERT_TRUE(
                ui->waitFor([&] { return screen->amountEntry()->sheetOpen() && ui->findVisible("sheetKeypad") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            QQuickItem* keypad = ui->findVisible("sheetKeypad");
            EXPECT_EQ(outsideTheCanvas(keypad, c.size.width()), "");
            EXPECT_GT(keypad->width(), 0);
            ui->screenshot(QStringLiteral("payment_phone_keypad_%1_%2").arg(QString::fromLatin1(row), language.left(2)));
            screen->amountEntry()->closeSheet();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetKeypad") == nullptr; }));
        }
        ui.reset();
        root.reset();
    }
}

// A sheet takes every press inside it: a tap on a sheet reaches nothing of the layers under it
// (the split sheet, the payment's tip suggestions and amount fields).
TEST_F(PaymentScreenRoad, ATapOnASheetReachesNothingUnderIt) {
    signInAt(QStringLiteral("shop-nyc"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const QString id = place();
        auto* screen = loadPaymentScreen(id, c);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method"; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }));
        // "Cash" in the method dialog (the dialog's own tile, over the screen's list): only the
        // dialog reacts; nothing below opens.
        ui->settle();
        QQuickItem* cashTile = nullptr;
        QList<QQuickItem*> todo{ui->window()->contentItem()};
        while (!todo.isEmpty() && !cashTile) {
            QQuickItem* item = todo.takeFirst();
            if (item->objectName() == QLatin1String("paymentMethod_0") && item->isVisible()) {
                for (QQuickItem* up = item->parentItem(); up && !cashTile; up = up->parentItem())
                    if (up->inherits("QQuickOverlay")) cashTile = item;
            }
            todo << item->childItems();
        }
        ASSERT_NE(cashTile, nullptr);
        ui->clickAt(cashTile->mapToScene(QPointF(cashTile->width() / 2, cashTile->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty(); }));
        spin(100);
        EXPECT_FALSE(screen->amountEntry()->sheetOpen()) << "the tip sheet below stays shut";
        SplitPaymentViewModel& split = *screen->split();
        ASSERT_TRUE(
            waitUntil([&] { return screen->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success; }, 8000));
        screen->openSplit();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitPlus") != nullptr && !split.loading(); }, 8000));
        const int shares = split.count();
        const QString first = split.rows().at(0).toMap().value("id").toString();
        split.openAmount(first);
        split.amountTyped(QStringLiteral("12.00"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitAmountFieldClear") != nullptr; }));
        ui->settle();
        ASSERT_TRUE(ui->click("splitAmountFieldClear"));
        spin(100);
        EXPECT_TRUE(split.amountText().isEmpty()) << "the field's own control cleared it";
        EXPECT_EQ(split.count(), shares) << "no share was added under the sheet";
        // Every press anywhere on the amount sheet is the sheet's.
        QQuickItem* sheetItem = ui->findVisible("splitAmountKeypad");
        ASSERT_NE(sheetItem, nullptr);
        ui->clickAt(sheetItem->mapToScene(QPointF(sheetItem->width() / 2, -6)));
        spin(100);
        EXPECT_EQ(split.count(), shares);
        split.closeAmount();
        // The quick cash notes of the cash sheet reach no share and no tip underneath.
        split.chooseMethod(first, 0);
        split.openAmount(first);
        split.amountTyped(QStringLiteral("20.00"));
        split.confirmAmount();
        ASSERT_TRUE(waitUntil([&] { return !split.amountSheetOpen(); }, 8000));
        split.pay(first);
        ASSERT_TRUE(split.cashSheetOpen());
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitCash_0") != nullptr; }));
        ui->settle();
        spin(350);  // the notes fade in
        for (int note = 0; note < 6; ++note) {
            if (!ui->findVisible(QStringLiteral("splitCash_%1").arg(note))) continue;
            ASSERT_TRUE(ui->click(QStringLiteral("splitCash_%1").arg(note)));
        }
        spin(100);
        EXPECT_FALSE(split.amountSheetOpen()) << "no amount sheet of a share below";
        EXPECT_EQ(screen->paymentBloc()->state().tip.value_or(0), 0) << "no tip set on the payment underneath";
        EXPECT_EQ(split.count(), shares);
        split.closeCash();
        screen->closeSplit();
        ui.reset();
        root.reset();
    }
}

// Every payment dialog as the cashier sees it, driven by real outcomes of the demo.
TEST_F(PaymentScreenRoad, EveryDialogOnBothCanvasesInThreeLanguages) {
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : {kCanvases[1], kCanvases[0]}) {
            SCOPED_TRACE(std::string(c.name) + " " + language.toStdString());
            S::load(language);
            lang = language.left(2);
            demo->reset();
            closeResults.clear();
            signInAt(QStringLiteral("shop-nyc"));
            openScreen(place(), c.small);
            openDialogsUi(c);
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog() == "method"; }));
            shot("method", c);
            payByCardAndWait();
            shot("waiting", c);
            vm->cancelWait();
            shot("leave", c);
            vm->closeLeaveQuestion();
            const QString txn = vm->paymentBloc()->transactionId().value_or(QString());
            vm->handlePaymentEvent(
                QStringLiteral(
                    R"({"orderId":"%1","orderTransactionId":"%2","status":"failed","failureMessage":"amount_has_changed"})")
                    .arg(vm->orderId(), txn));
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog() == "amountChanged"; }));
            shot("amount_changed", c);
            vm->confirmAmountChanged();
            ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().status == PaymentStatus::loadSuccess; }, 8000));
            online("pending", 0);
            payAndWait();
            decide("failed", "Card declined by the issuer");
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog() == "failure"; }, 8000))
                << vm->dialog().toStdString() << " status " << int(vm->paymentBloc()->state().status) << " checks "
                << authorizationChecks() << " " << paymentScreenToastTexts(toasts).join('|').toStdString() << " listening "
                << readerListening();
            shot("failure", c);
            vm->closeFailure();
            ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().status == PaymentStatus::initial; }));
            online("pending", 0);
            payAndWait();
            decide("succeeded");
            ASSERT_TRUE(ui->waitFor([&] { return vm->dialog() == "signature"; }, 8000));
            signThroughTheWindow();
            shot("signature", c);
            ASSERT_TRUE(ui->click(QStringLiteral("groupConfirm")));
            ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
            EXPECT_TRUE(closedWith(true));
            EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/transactions/sign/"), 1) << "the signature drawn was sent";

            // A QR payment of the Quận 1 shop.
            ui.reset();
            root.reset();
            vm.reset();
            demo->reset();
            closeResults.clear();
            signInAt(QStringLiteral("shop-hcm"));
            openScreen(place(), c.small);
            openDialogsUi(c);
            payByCardAndWait("gpay", "qr");
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("qrCode") != nullptr; }));
            shot("qr", c);
            // The lost broker last. The back office's own client drops what it publishes until it
            // finds the broker again, so the next round waits for it (else that round's card
            // failure never reaches the screen).
            if (language != QStringLiteral("vi_VN") || c.small) {
                ui.reset();
                vm.reset();
                continue;
            }
            broker->stop();
            ASSERT_TRUE(waitUntil([&] { return vm->liveStatusUnavailable(); }, 8000));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("liveStatusUnavailable") != nullptr; }));
            shot("qr_offline", c);
            ASSERT_TRUE(broker->start());
            ASSERT_TRUE(demo->waitUntilPublishing(15000)) << "the back office finds the broker again";
            ui.reset();
            vm.reset();
        }
    }
}

TEST(PaymentBillableDialog, ShownOnceBeforeAnythingElseAndLeavingAfterItAsksForAReload) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        S::load(QStringLiteral("en_US"));
        auto backEnd = std::make_shared<FakePaymentInteractor>();
        Order o = orderOf(5000);
        o.isNeedCompleteItem = true;
        backEnd->order = o;
        std::vector<QVariant> closed;
        PaymentScreenViewModel::Deps d;
        d.payment = std::make_shared<PaymentBloc>(backEnd);
        d.split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
        d.isOmbrix = [] { return false; };
        d.closeScreen = [&](QVariant r) { closed.push_back(r); };
        auto screen = std::make_unique<PaymentScreenViewModel>(std::move(d));
        screen->setOrderId(QStringLiteral("order-1"));
        screen->start();
        ASSERT_TRUE(waitUntil([&] { return screen->dialog() == "billable"; }));
        LayoutSwitch layout(c.small);
        AppRootOptions opts;
        opts.prepareWindow = false;
        AppRoot root(opts);
        QuickFixture ui;
        root.installInto(ui.engine().rootContext());
        ui.setContextObject("AppHandler", &layout);
        ui.setContextObject("screenVm", screen.get());
        ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\n"
                                                 "Rectangle { color: '#E9EDF0'\n PaymentDialogs { vm: screenVm } }"),
                                  c.size));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("groupConfirm") != nullptr; }));
        ui.screenshot(QStringLiteral("payment_dialog_billable_%1_en").arg(c.name));
        const size_t reads = backEnd->orderCalls.size();
        screen->billableConfirm();
        ASSERT_TRUE(waitUntil([&] { return screen->dialog().isEmpty(); })) << "a confirmed completion closes the dialog";
        EXPECT_EQ(backEnd->orderCalls.size(), reads + 1) << "the order is read again";
        EXPECT_NE(screen->dialog(), "billable") << "shown once per screen, also when the order still needs it";
        screen->goBack();
        ASSERT_TRUE(ui.waitFor([&] { return !closed.empty(); }));
        EXPECT_EQ(closed, (std::vector<QVariant>{QVariant(true)})) << "leaving after the billable dialog asks for a reload";
    }
}

TEST(PaymentLeaving, TheReloadFlagFollowsWhatHappenedOnTheScreen) {
    S::load(QStringLiteral("en_US"));
    struct Case {
        const char* what;
        bool needsBillable;
        std::function<void(PaymentScreenViewModel&)> act;
        std::vector<QVariant> closed;
    };
    const std::vector<Case> cases{
        {"back from the billable dialog", true, [](PaymentScreenViewModel& s) { s.billableBack(); }, {QVariant(false)}},
        {"the app bar back of an untouched payment", false, [](PaymentScreenViewModel& s) { s.goBack(); }, {QVariant(false)}},
        {"the system back asks first", false, [](PaymentScreenViewModel& s) { s.systemBack(); }, {}},
        {"the system back, confirmed",
         false,
         [](PaymentScreenViewModel& s) {
             s.systemBack();
             s.confirmLeaveQuestion();
         },
         {QVariant(false)}},
        {"leaving twice closes once",
         false,
         [](PaymentScreenViewModel& s) {
             s.goBack();
             s.goBack();
         },
         {QVariant(false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backEnd = std::make_shared<FakePaymentInteractor>();
        Order o = orderOf(5000);
        o.isNeedCompleteItem = c.needsBillable;
        backEnd->order = o;
        std::vector<QVariant> closed;
        PaymentScreenViewModel::Deps d;
        d.payment = std::make_shared<PaymentBloc>(backEnd);
        d.split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
        d.isOmbrix = [] { return false; };
        d.closeScreen = [&](QVariant r) { closed.push_back(r); };
        PaymentScreenViewModel screen(std::move(d));
        screen.setOrderId(QStringLiteral("order-1"));
        screen.start();
        ASSERT_TRUE(
            waitUntil([&] { return screen.paymentBloc()->runningHandlers() == 0 && screen.paymentBloc()->state().order; }));
        c.act(screen);
        EXPECT_EQ(closed, c.closed);
    }
}

// ---- split payment and the receipt choice

int methodIndexOf(const SettingCubit& settings, PaymentMethodTypeEnum type, const char* provider = nullptr) {
    const auto list = settings.paymentMethods();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type == type &&
            (!provider || (list[i].provider && list[i].provider->method == QString::fromLatin1(provider))))
            return int(i);
    ADD_FAILURE() << "no such method";
    return -1;
}

// One order paid in three shares: cash (the cash sheet), the Finix card that the back office
// decides over MQTT and that asks for a signature, and the shop's gift-card method, which
// finishes it.
TEST_F(PaymentScreenRoad, AnOrderSplitThreeWaysIsPaidShareByShareAndFinishedOnce) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    SplitPaymentViewModel& split = *vm->split();
    ASSERT_TRUE(waitUntil([&] { return vm->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success; }, 8000));
    choose(PaymentMethodTypeEnum::cash);
    vm->openSplit();
    EXPECT_EQ(vm->dialog(), "split");
    split.add();
    ASSERT_TRUE(waitUntil([&] { return split.count() == 3; }));
    const auto share = [&](int i) { return split.rows().at(i).toMap(); };
    // Paid as the holder counts it (a row is also locked while its payment runs).
    const auto paid = [&](int i) {
        const SplitPayment* p = SplitPaymentStateExt::find(vm->splitBloc()->state(), share(i).value("id").toString());
        return p && p->isPaid;
    };
    const auto setAmount = [&](int i, const char* amount) {
        split.openAmount(share(i).value("id").toString());
        split.amountTyped(QString::fromLatin1(amount));
        split.confirmAmount();
        ASSERT_TRUE(waitUntil([&] { return !split.amountSheetOpen(); }, 8000));
    };
    setAmount(0, "20.00");
    setAmount(1, "30.00");
    setAmount(2, "19.00");
    split.chooseMethod(share(0).value("id").toString(), methodIndexOf(*settings, PaymentMethodTypeEnum::cash));
    split.chooseMethod(share(1).value("id").toString(), methodIndexOf(*settings, PaymentMethodTypeEnum::credit, "finix"));
    split.chooseMethod(share(2).value("id").toString(), methodIndexOf(*settings, PaymentMethodTypeEnum::gift_card));
    ASSERT_TRUE(waitUntil([&] { return share(2).value("payEnabled").toBool(); }));

    // Cash: the cash received first; the share's receipt names its transaction; the drawer opens.
    split.pay(share(0).value("id").toString());
    ASSERT_TRUE(split.cashSheetOpen());
    split.confirmCash();
    ASSERT_TRUE(waitUntil([&] { return paid(0); }, 8000));
    ASSERT_EQ(printer->receipts.size(), 1u);
    EXPECT_TRUE(printer->receipts[0].transactionId.has_value());
    EXPECT_TRUE(printer->receipts[0].reprint) << "a share's receipt sends no kitchen ticket";
    EXPECT_EQ(printer->drawers, 1);
    EXPECT_DOUBLE_EQ(OrderExt::unpaidAmount(read(id)), 4900);

    // The card: waits over MQTT, is confirmed over REST, then signed with a tip.
    online("pending", 0);
    const int checksBefore = authorizationChecks();
    split.pay(share(1).value("id").toString());
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "waiting"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_TRUE(vm->splitOpen()) << "the split sheet stays under the wait";
    ASSERT_TRUE(waitUntil([&] { return readerListening(); }, 8000));
    ASSERT_TRUE(vm->splitBloc()->state().splitPaying.has_value());
    decide("succeeded", {}, vm->splitBloc()->state().splitPaying->transactionId.value_or(QString()));
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "signature"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_GT(authorizationChecks(), checksBefore) << "the pushed success was confirmed first";
    EXPECT_EQ(vm->reader(), nullptr);
    EXPECT_FALSE(paid(1)) << "not paid before the signature";
    vm->signatureTip()->chooseSuggestion(0);  // 15 % of 30.00
    vm->sign(QStringLiteral("iVBORw0KGgo="));
    ASSERT_TRUE(waitUntil([&] { return paid(1); }, 8000));
    EXPECT_EQ(vm->dialog(), "split");
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/transactions/sign/"), 1);
    ASSERT_EQ(printer->receipts.size(), 2u);
    EXPECT_EQ(printer->receipts[1].creditTransactionId, printer->receipts[1].transactionId) << "a card share's receipt";
    EXPECT_EQ(printer->drawers, 2);

    // The gift-card share finishes the order: its receipt, the order's receipt, the sheet closes.
    split.pay(share(2).value("id").toString());
    ASSERT_TRUE(waitUntil([&] { return !vm->splitOpen(); }, 8000));
    const Order settled = read(id);
    EXPECT_EQ(settled.status, OrderStatusEnum::completed);
    ASSERT_FALSE(settled.orderTransactions.empty());
    EXPECT_EQ(settled.orderTransactions.back().paymentMethod, PaymentMethodTypeEnum::gift_card);
    EXPECT_DOUBLE_EQ(settled.orderTransactions.back().amount.value_or(0), 1900);
    EXPECT_DOUBLE_EQ(OrderExt::tipAmount(settled), 450);
    ASSERT_EQ(printer->receipts.size(), 4u);
    EXPECT_TRUE(printer->receipts[3].splitDone);
    EXPECT_FALSE(printer->receipts[3].reprint) << "the whole order's receipt sends the kitchen tickets";
    EXPECT_FALSE(printer->receipts[3].transactionId.has_value());
    EXPECT_FALSE(vm->receipt()->isOpen()) << "no receipt choice outside Ombrix";
    // The shares settled the order: the payment ends as a paid order's, and its own payment
    // knows the order is paid, so nothing is left to confirm and nothing is sent again.
    EXPECT_TRUE(closedWith(true));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& o = vm->paymentBloc()->state().order;
            return o && o->status == OrderStatusEnum::completed;
        },
        8000));
    EXPECT_FALSE(vm->summary()->confirmEnabled());
    const int payments = requestsTo("PUT", "/api/v1/kiosk/orders/payment");
    vm->paymentBloc()->add(PayEvent{});
    spin(300);
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/payment"), payments) << "no second payment for a paid order";
    EXPECT_TRUE(vm->failureMessage().isEmpty());
}

// Split by amount, driven through the window on both canvases in Vietnamese and English (and for
// Ombrix, whose split is by payment method): a share's amount is set, its method picked from the
// share's drop-down, the field shows it, "Pay" is enabled and pays the share; the last share
// settles the order.
TEST_F(PaymentScreenRoad, ASplitSharesMethodPickedFromItsDropDownIsShownAndPaid) {
    for (const bool brand : {false, true}) {
        for (const QString& language : {QStringLiteral("vi_VN"), QStringLiteral("en_US")}) {
            for (const Canvas& c : kCanvases) {
                SCOPED_TRACE(std::string(c.name) + " " + language.toStdString() + (brand ? " ombrix" : ""));
                ombrix = brand;
                S::load(language);
                lang = language.left(2);
                demo->reset();
                closeResults.clear();
                printer->receipts.clear();
                signInAt(QStringLiteral("shop-nyc"));
                const QString id = place();
                openScreen(id, c.small);
                ASSERT_TRUE(waitUntil(
                    [&] { return vm->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success; }, 8000));
                openDialogsUi(c);
                const int cash = methodIndexOf(*settings, PaymentMethodTypeEnum::cash);
                if (brand)  // Ombrix asks for no method when the screen opens
                    vm->paymentBloc()->add(SetPaymentMethodEvent{settings->paymentMethods()[size_t(cash)]});
                else
                    choose(PaymentMethodTypeEnum::cash);
                ASSERT_TRUE(waitUntil([&] { return PaymentStateExt::isCash(vm->paymentBloc()->state()); }));
                vm->openSplit();
                SplitPaymentViewModel& split = *vm->split();
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitMethod_1") != nullptr; }, 8000));
                ASSERT_EQ(split.count(), 2);
                const auto share = [&](int i) { return split.rows().at(i).toMap(); };
                // By amount: the first share takes 40.00, the second the rest.
                split.openAmount(share(0).value("id").toString());
                split.amountTyped(QStringLiteral("40.00"));
                split.confirmAmount();
                ASSERT_TRUE(waitUntil([&] { return !split.amountSheetOpen(); }, 8000));
                EXPECT_EQ(share(1).value("amount").toString(), formatCurrency(2900)) << "the other share takes the rest";
                QString cashLabel;
                for (const QVariant& m : split.methods())
                    if (m.toMap().value("value").toInt() == cash) cashLabel = m.toMap().value("label").toString();
                ASSERT_FALSE(cashLabel.isEmpty());
                for (int i = 0; i < 2; ++i) {
                    SCOPED_TRACE(i);
                    const QString field = QStringLiteral("splitMethod_%1").arg(i);
                    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(field) != nullptr; }, 8000));
                    ASSERT_TRUE(ui->settle());
                    EXPECT_FALSE(share(i).value("payEnabled").toBool()) << "no method yet";
                    ASSERT_TRUE(ui->click(field));
                    const QString choice = QStringLiteral("dropdownChoice_%1").arg(cash);
                    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(choice) != nullptr; }, 4000)) << "the menu opened";
                    if (i == 0 && !brand) shot(QStringLiteral("split_method_menu"), c);
                    ASSERT_TRUE(ui->click(choice));
                    ASSERT_TRUE(ui->waitFor([&] { return share(i).value("method").toInt() == cash; }, 4000))
                        << "the pick reached the share";
                    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(choice) == nullptr; })) << "the menu closed";
                    ASSERT_TRUE(ui->waitFor([&] {
                        QQuickItem* shown = ui->findVisible(field);
                        if (!shown) return false;
                        for (QQuickItem* t : shown->findChildren<QQuickItem*>())
                            if (t->isVisible() && t->inherits("QQuickText") && t->property("text").toString() == cashLabel)
                                return true;
                        return false;
                    })) << "the field shows the method";
                    const QString pay = QStringLiteral("splitPay_%1").arg(i);
                    ASSERT_TRUE(ui->waitFor([&] { return share(i).value("payEnabled").toBool(); }, 4000));
                    if (i == 0 && !brand) shot(QStringLiteral("split_method_chosen"), c);
                    spin(350);  // the pay button's throttle
                    ASSERT_TRUE(ui->click(pay));
                    ASSERT_TRUE(ui->waitFor([&] { return split.cashSheetOpen(); }, 4000)) << "the cash of the share is asked";
                    split.confirmCash();
                    if (i == 0) {
                        ASSERT_TRUE(ui->waitFor([&] { return share(0).value("paid").toBool(); }, 8000));
                    }
                }
                ASSERT_TRUE(waitUntil([&] { return !vm->splitOpen(); }, 8000)) << "the last share settles the order";
                const Order settled = read(id);
                EXPECT_EQ(settled.status, OrderStatusEnum::completed);
                ASSERT_EQ(settled.orderTransactions.size(), 2u);
                EXPECT_DOUBLE_EQ(settled.orderTransactions[0].amount.value_or(0) + settled.orderTransactions[1].amount.value_or(0),
                                 6900);
                ui.reset();
                root.reset();
            }
        }
    }
    ombrix = false;
    S::load(QStringLiteral("en_US"));
}

// The order was paid at another terminal meanwhile: the back office's refusal is told in words,
// and the payment ends as for a done order.
TEST_F(PaymentScreenRoad, AnOrderPaidElsewhereIsToldAsDoneNeverByTheBackOfficesCode) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    choose(PaymentMethodTypeEnum::cash);
    PaymentRequest elsewhere;
    elsewhere.orderId = id;
    elsewhere.paymentMethod = QStringLiteral("cash");
    elsewhere.proceeds = 6900;
    run(interactor->paymentOrder(elsewhere));
    ASSERT_EQ(read(id).status, OrderStatusEnum::completed);
    vm->amountEntry()->keypadTyped(QStringLiteral("69.00"));
    ASSERT_TRUE(waitUntil([&] { return vm->summary()->confirmEnabled(); }, 8000)) << "the screen has not heard of it yet";
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "failure"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_EQ(vm->failureMessage(), message(PaymentErrorType::order_is_done));
    EXPECT_FALSE(vm->failureMessage().contains('_')) << vm->failureMessage().toStdString();
    vm->closeFailure();
    EXPECT_TRUE(closedWith(true));
}

TEST_F(PaymentScreenRoad, ADeclinedCardShareStaysUnpaidAndAnotherTransactionsMessageIsIgnored) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    SplitPaymentViewModel& split = *vm->split();
    ASSERT_TRUE(waitUntil([&] { return vm->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success; }, 8000));
    vm->openSplit();
    const QString first = split.rows().at(0).toMap().value("id").toString();
    split.chooseMethod(first, methodIndexOf(*settings, PaymentMethodTypeEnum::credit, "finix"));
    online("pending", 0);
    split.pay(first);
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "waiting" && readerListening(); }, 8000));
    spin(200);
    // A failure of another transaction of this order changes nothing.
    publish(
        {{"orderId", id.toStdString()}, {"orderTransactionId", "txn-other"}, {"status", "failed"}, {"failureMessage", "Nope"}});
    spin(400);
    EXPECT_EQ(vm->dialog(), "waiting");
    const QString txn = vm->splitBloc()->state().splitPaying->transactionId.value_or(QString());
    publish({{"orderId", id.toStdString()},
             {"orderTransactionId", txn.toStdString()},
             {"status", "failed"},
             {"failureMessage", "Card declined"}});
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "split"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains("Card declined"));
    EXPECT_EQ(vm->splitBloc()->state().paymentStep, SplitPaymentStep::initial);
    EXPECT_FALSE(split.rows().at(0).toMap().value("paid").toBool()) << "payable again";
    EXPECT_EQ(printer->declined, (std::vector<QString>{txn})) << "the declined card's slip";
    EXPECT_EQ(printer->drawers, 0);
}

// Ombrix: the receipt choice after a cash payment. A delivery that fails is shown with a retry
// and the screen stays; once it goes out the screen closes with reload.
TEST_F(PaymentScreenRoad, EachReceiptKindIsDeliveredAndAFailureIsRetriedNotTakenAsSent) {
    ombrix = true;
    signInAt(QStringLiteral("shop-nyc"));
    struct Case {
        const char* type;
        const char* typed;
        int country;
        std::string sentTo;  // the value the back office received, "" for print
    };
    const std::vector<Case> cases{
        {"email", "Lan@Example.com", 0, "Lan@Example.com"}, {"sms", "(555)-123-4567", 2, "+845551234567"}, {"print", "", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        demo->reset();
        closeResults.clear();
        printer->receipts.clear();
        const QString id = place();
        openScreen(id);
        vm->paymentBloc()->add(
            SetPaymentMethodEvent{settings->paymentMethods()[size_t(methodIndexOf(*settings, PaymentMethodTypeEnum::cash))]});
        vm->amountEntry()->keypadTyped(QStringLiteral("100.00"));
        ASSERT_TRUE(waitUntil([&] { return vm->summary()->confirmEnabled(); }, 8000));
        vm->summary()->confirm();
        ReceiptChoiceViewModel& receipt = *vm->receipt();
        ASSERT_TRUE(waitUntil([&] { return receipt.isOpen(); }, 8000));
        EXPECT_EQ(receipt.total(), "$69.00");
        EXPECT_EQ(receipt.received(), "$100.00");
        EXPECT_EQ(receipt.change(), "$31.00");
        EXPECT_TRUE(closeResults.empty());

        if (std::string(c.type) == "print") printer->failPrints = 1;
        receipt.choose(QString::fromLatin1(c.type));
        if (std::string(c.type) != "print") {
            EXPECT_EQ(receipt.valueType(), QString::fromLatin1(c.type));
            receipt.typed(QStringLiteral("(555)-123"));
            EXPECT_FALSE(receipt.valid());
            EXPECT_FALSE(receipt.validation().isEmpty());
            receipt.submit();
            receipt.typed(QString::fromLatin1(c.typed));
            EXPECT_TRUE(receipt.valid());
            receipt.chooseCountry(c.country);
            ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/receipt-delivery"), R"({"fail": true})").first, 200);
            receipt.submit();
        }
        ASSERT_TRUE(waitUntil([&] { return !receipt.failure().isEmpty(); }, 8000));
        EXPECT_FALSE(receipt.busy());
        EXPECT_TRUE(receipt.isOpen());
        EXPECT_TRUE(closeResults.empty()) << "a failed delivery is not taken as sent";
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/receipt-delivery"), R"({"fail": false})").first, 200);
        receipt.retry();
        ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
        EXPECT_TRUE(closedWith(true));
        EXPECT_FALSE(receipt.isOpen());
        const auto sent =
            nlohmann::json::parse(demo->call("GET", QStringLiteral("/__control/sent-receipts")).second.toStdString());
        if (c.sentTo.empty()) {
            EXPECT_TRUE(sent.value("data", nlohmann::json::array()).empty());
            ASSERT_FALSE(printer->receipts.empty());
            EXPECT_TRUE(printer->receipts.back().reprint);
        } else {
            ASSERT_EQ(sent.value("data", nlohmann::json::array()).size(), 1u) << sent.dump();
            const auto& one = sent["data"][0];
            EXPECT_EQ(one.value("displayType", ""), c.type);
            EXPECT_EQ(one.value(std::string(c.type) == "email" ? "email" : "phoneNumber", ""), c.sentTo);
        }
    }
}

// The receipt choice and the split sheet as the cashier sees them.
TEST_F(PaymentScreenRoad, TheReceiptChoiceAndTheSplitSheetOnBothCanvasesInThreeLanguages) {
    ombrix = true;
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + language.toStdString());
            S::load(language);
            lang = language.left(2);
            demo->reset();
            signInAt(QStringLiteral("shop-nyc"));
            closeResults.clear();
            const QString id = place();
            openScreen(id, c.small);
            ASSERT_TRUE(
                waitUntil([&] { return vm->splitBloc()->state().orderPaymentStatus == OrderPaymentStatus::success; }, 8000));
            openDialogsUi(c);
            vm->openSplit();
            vm->split()->add();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("splitRow_2") != nullptr; }, 8000));
            spin(400);
            shot("split_three", c);
            QQuickItem* row = ui->findVisible("splitRow_2");
            const QPointF right = row->mapToScene(QPointF(row->width(), 0));
            EXPECT_LE(right.x(), c.size.width()) << "the row lies within the canvas";
            vm->closeSplit();
            vm->receipt()->show(
                6900, 10000, 3100, [](DisplayReceiptType, QString) {}, [] {});
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("receiptTile_print") != nullptr; }, 8000));
            spin(400);
            // Each tile's name whole ("Correo electrónico" on a phone takes two lines or a smaller font).
            for (const char* type : {"sms", "email", "print"}) {
                QQuickItem* tile = ui->findVisible(QStringLiteral("receiptTile_") + QString::fromLatin1(type));
                ASSERT_NE(tile, nullptr) << type;
                auto* name = tile->findChild<QQuickItem*>(QStringLiteral("receiptTileLabel"));
                ASSERT_NE(name, nullptr) << type;
                EXPECT_FALSE(name->property("truncated").toBool())
                    << type << " " << name->property("text").toString().toStdString();
                EXPECT_LE(name->property("contentWidth").toDouble(), name->width() + 0.5) << type;
            }
            shot("receipt", c);
            ASSERT_TRUE(ui->click("receiptTile_sms"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("receiptSubmit") != nullptr; }, 8000));
            // The country is picked from its drop-down through the window.
            {
                ASSERT_TRUE(ui->settle());
                const QList<KitOption> countries = vm->receipt()->countries();
                ASSERT_GE(countries.size(), 2);
                const int other = vm->receipt()->country() == 1 ? 0 : 1;
                const KitOption wanted = countries.at(other);
                ASSERT_TRUE(ui->click("receiptCountry"));
                const QString choice = QStringLiteral("dropdownChoice_") + wanted.valueText();
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(choice) != nullptr; }, 4000)) << "the menu opened";
                ASSERT_TRUE(ui->click(choice));
                ASSERT_TRUE(ui->waitFor([&] { return vm->receipt()->country() == wanted.value.toInt(); }, 4000));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(choice) == nullptr; })) << "the menu closed";
                bool shown = false;
                for (QQuickItem* t : ui->findVisible("receiptCountry")->findChildren<QQuickItem*>())
                    if (t->isVisible() && t->inherits("QQuickText") && t->property("text").toString() == wanted.label)
                        shown = true;
                EXPECT_TRUE(shown) << "the field shows " << wanted.label.toStdString();
            }
            vm->receipt()->typed(QStringLiteral("(555)-12"));
            spin(400);
            shot("receipt_sms", c);
            vm->receipt()->closeValue();
            vm->receipt()->failed(S().receiptNotSent());
            spin(300);
            shot("receipt_failed", c);
            ui.reset();
            root.reset();
        }
    }
}

// A code redeemed at payment: too short, looked up, its amount held to what is left to pay,
// refused a second time, then paying part of the order beside the cash.
TEST_F(PaymentScreenRoad, AGiftCardCodeIsRedeemedOnceAndPaysPartOfTheOrder) {
    signInAt(QStringLiteral("shop-nyc"));
    const QString id = place();
    openScreen(id);
    // Cash first: the cash received starts at the amount due.
    vm->methodChooser()->select(methodIndexOf(*settings, PaymentMethodTypeEnum::cash));
    ASSERT_TRUE(waitUntil([&] { return vm->amountEntry()->receivedText() == "69.00"; }, 8000));
    GiftCardRedeemViewModel& cards = *vm->giftCards();
    cards.openSheet();
    cards.codeTyped(QStringLiteral("GIFT1"));
    cards.addCode();
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().redeemCodeInvalid()));
    EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/gift-card/gift-card-code/"), 0) << "a short code is not looked up";
    cards.codeTyped(QStringLiteral("NO-SUCH-CODE"));
    cards.addCode();
    ASSERT_TRUE(waitUntil([&] { return !cards.busy(); }, 8000));
    EXPECT_FALSE(cards.amountOpen());

    cards.codeTyped(QStringLiteral("  GIFT-0001 "));
    cards.addCode();
    ASSERT_TRUE(waitUntil([&] { return cards.amountOpen(); }, 8000));
    EXPECT_EQ(cards.amountText(), "69.00") << "the smaller of what is left to pay and the remaining 75.00";
    cards.amountTyped(QStringLiteral("100.00"));
    EXPECT_EQ(cards.amountText(), "69.00") << "more than the payment falls back to it";
    cards.amountTyped(QStringLiteral("30.00"));
    cards.applyAmount();
    ASSERT_TRUE(waitUntil([&] { return !cards.amountOpen(); }, 8000));
    EXPECT_TRUE(cards.code().isEmpty()) << "the field is cleared once the code is applied";
    ASSERT_EQ(cards.codes().size(), 1);
    EXPECT_EQ(cards.codes()[0].toMap().value("used").toString(), S().youUsedValue(QStringLiteral("$30.00")));

    cards.codeTyped(QStringLiteral("GIFT-0001"));
    cards.addCode();
    ASSERT_TRUE(waitUntil([&] { return !cards.busy(); }, 8000));
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().giftCardAlreadyApplied()));
    EXPECT_FALSE(cards.amountOpen()) << "the code is not applied twice";
    ASSERT_EQ(cards.codes().size(), 1);
    cards.editCode(cards.codes()[0].toMap().value("id").toString());
    EXPECT_EQ(cards.amountText(), "30.00") << "its line edits the amount it pays";
    cards.closeAmount();
    cards.closeSheet();

    // The rest in cash: untouched, the cash received is what the card left to pay, so an
    // exact payment promises no change.
    ASSERT_TRUE(waitUntil([&] { return vm->amountEntry()->receivedText() == "39.00"; }, 8000))
        << vm->amountEntry()->receivedText().toStdString();
    EXPECT_EQ(vm->summary()->changeAmount(), "$0.00");
    vm->amountEntry()->keypadTyped(QStringLiteral("39.00"));
    ASSERT_TRUE(waitUntil([&] { return vm->summary()->confirmEnabled(); }, 8000));
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
    const Order paid = read(id);
    EXPECT_EQ(paid.status, OrderStatusEnum::completed);
    EXPECT_DOUBLE_EQ(paid.giftCardAmount.value_or(0), 3000);
}

// The discount at payment (after the manager's approval), a coupon that does not exist, and the
// order's extra fees.
TEST_F(PaymentScreenRoad, ADiscountAndTheExtraFeesChangeTheOrderAtPayment) {
    signInAt(QStringLiteral("shop-nyc"));
    UserState st;
    st.user = makeUser(QStringLiteral("user-cashier"), {UserPermissionEnum::kiosk_discount});
    st.currentShop = makeShop(QStringLiteral("shop-nyc"));
    user->emitState(st);
    const QString id = place();
    openScreen(id);
    PaymentActionsViewModel& actions = *vm->actions();
    ASSERT_TRUE(actions.orderActions());
    ASSERT_TRUE(actions.discountEnabled());
    actions.openDiscount();
    ASSERT_TRUE(waitUntil([&] { return actions.discountOpen(); }));
    EXPECT_EQ(approvals, 1) << "without the right to skip it, a manager approves";
    EXPECT_EQ(actions.approvedBy(), std::optional<QString>(QStringLiteral("user-manager")));
    EXPECT_EQ(actions.tab(), 0);
    actions.valueTyped(QStringLiteral("150"));
    actions.confirmDiscount();
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().discountInvalid()));
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/management/discounts"), 0);
    actions.suggest(10);
    actions.reasonTyped(QStringLiteral("Regular"));
    actions.confirmDiscount();
    ASSERT_TRUE(waitUntil([&] { return !actions.discountOpen(); }, 8000));
    ASSERT_TRUE(waitUntil([&] { return vm->paymentBloc()->state().discount.has_value(); }, 8000))
        << "the payment holds the manual discount";
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/management/discounts"), 1);

    // Opened again, it shows the discount given, and the coupon tab keeps the discount typed.
    actions.openDiscount();
    ASSERT_TRUE(waitUntil([&] { return actions.discountOpen(); }));
    EXPECT_TRUE(actions.percent());
    EXPECT_EQ(actions.valueText(), "10") << "the value the back office keeps for the discount given";
    EXPECT_EQ(actions.reasonText(), "Regular");
    const QString typed = actions.valueText();
    actions.chooseTab(1);
    actions.couponTyped(QStringLiteral("NOPE"));
    actions.applyCoupon();
    ASSERT_TRUE(waitUntil([&] { return !actions.busy(); }, 8000));
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().couponCodeNotFound()));
    actions.chooseTab(0);
    EXPECT_EQ(actions.valueText(), typed) << "switching tabs keeps what was typed";
    actions.closeDiscount();

    // Changed to an amount, the sheet reopens on that amount as the back office keeps it.
    actions.openDiscount();
    ASSERT_TRUE(waitUntil([&] { return actions.discountOpen(); }));
    actions.setPercent(false);
    actions.valueTyped(QStringLiteral("5.00"));
    actions.confirmDiscount();
    ASSERT_TRUE(waitUntil([&] { return !actions.discountOpen(); }, 8000));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/management/discounts"), 1) << "the discount given is changed, not made again";
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/management/discounts"), 1);
    actions.openDiscount();
    ASSERT_TRUE(waitUntil([&] { return actions.discountOpen(); }));
    EXPECT_FALSE(actions.percent());
    EXPECT_EQ(actions.valueText(), "5.00");
    actions.closeDiscount();

    actions.openExtraFees();
    ASSERT_TRUE(waitUntil([&] { return actions.fees().size() == 1; }, 8000));
    EXPECT_FALSE(actions.fees()[0].toMap().value("chosen").toBool());
    actions.toggleFee(QStringLiteral("fee-service"));
    ASSERT_TRUE(waitUntil([&] { return actions.fees()[0].toMap().value("chosen").toBool(); }));
    actions.confirmExtraFees();
    ASSERT_TRUE(waitUntil([&] { return !actions.extraFeeOpen(); }, 8000));
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().updateExtraFeeSuccessfully()));
    EXPECT_EQ(read(id).extraFeeIds, (std::vector<QString>{QStringLiteral("fee-service")}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& o = vm->paymentBloc()->state().order;
            return o && o->extraFeeIds == std::vector<QString>{QStringLiteral("fee-service")};
        },
        8000))
        << "the payment reads the order again";
    actions.openExtraFees();
    ASSERT_TRUE(waitUntil([&] { return actions.fees().size() == 1; }, 8000));
    EXPECT_TRUE(actions.fees()[0].toMap().value("chosen").toBool()) << "a new sheet starts from the order's fees";
}

// Gift cards sold through the gift-card cart: lines merge by card, the detail sheet sets the
// quantity, the sale is placed to be paid later and its payment takes it.
TEST_F(PaymentScreenRoad, GiftCardsAreSoldThroughTheGiftCardCartAndPaid) {
    signInAt(QStringLiteral("shop-nyc"));
    auto cards = std::make_shared<GiftCardBloc>(
        std::make_shared<GiftCardInteractorImpl>(std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client))),
        std::chrono::milliseconds(0));
    auto cart = std::make_shared<GCCartBloc>(std::make_shared<ShopGCCart>(shopId, orders));
    std::vector<std::pair<QString, bool>> opened;
    GiftCardSaleViewModel sale(cards, cart, user, [&](const QString& id, bool small) { opened.emplace_back(id, small); });
    sale.setToasts(&toasts);
    sale.start();
    ASSERT_TRUE(waitUntil([&] { return sale.cards().size() == 2; }, 8000));
    EXPECT_EQ(sale.cards()[0].toMap().value("badge").toString(), "12 months");
    EXPECT_FALSE(sale.canPlace()) << "an empty cart places nothing";

    sale.addCard(0);
    sale.addCard(0);
    ASSERT_TRUE(waitUntil([&] { return sale.lines().size() == 1 && sale.lines()[0].toMap().value("quantity").toInt() == 2; }));
    sale.openCard(1);
    ASSERT_TRUE(sale.detailOpen());
    EXPECT_EQ(sale.quantity(), 1);
    sale.changeQuantity(0);
    EXPECT_EQ(sale.quantity(), 1) << "a new card takes at least one";
    sale.changeQuantity(2);
    EXPECT_EQ(sale.detailAmount(), "$600.00");
    sale.confirmDetail();
    ASSERT_TRUE(waitUntil([&] { return sale.lines().size() == 2; }));
    sale.openLine(sale.lines()[0].toMap().value("uuid").toString());
    EXPECT_EQ(sale.quantity(), 2) << "a line opens on its quantity";
    EXPECT_EQ(sale.detailButton(), S().editItem());
    sale.changeQuantity(3);
    sale.confirmDetail();
    ASSERT_TRUE(waitUntil([&] { return sale.lines()[0].toMap().value("quantity").toInt() == 3; }));
    EXPECT_EQ(sale.total(), "$900.00");
    const QString second = sale.lines()[1].toMap().value("uuid").toString();
    sale.stepLine(second, false);
    sale.stepLine(second, false);
    ASSERT_TRUE(waitUntil([&] { return sale.lines().size() == 1; })) << "a line of one goes with its last step down";
    EXPECT_EQ(sale.total(), "$300.00");

    sale.placeOrder();
    ASSERT_TRUE(waitUntil([&] { return !opened.empty(); }, 8000));
    EXPECT_FALSE(opened[0].second);
    ASSERT_TRUE(waitUntil([&] { return sale.lines().isEmpty(); })) << "the cart is emptied once placed";
    EXPECT_TRUE(paymentScreenToastTexts(toasts).contains(S().orderSuccess()));
    const Order placed = read(opened[0].first);
    EXPECT_EQ(placed.orderItemType, OrderItemTypeEnum::gift_card);
    EXPECT_DOUBLE_EQ(placed.grandTotal, 30000);

    openScreen(opened[0].first);
    EXPECT_TRUE(vm->customerInfo()->giftCardSale()) << "its payment asks for the buyer";

    // Paid in cash once the buyer is typed in: the cards go to that name and address.
    vm->methodChooser()->select(methodIndexOf(*settings, PaymentMethodTypeEnum::cash));
    vm->amountEntry()->keypadTyped(QStringLiteral("300.00"));
    spin(200);
    EXPECT_FALSE(vm->summary()->confirmEnabled()) << "a gift-card sale needs its buyer";
    vm->customerInfo()->nameTyped(QStringLiteral("Mai Tran"));
    vm->customerInfo()->emailTyped(QStringLiteral("mai@example.com"));
    ASSERT_TRUE(waitUntil([&] { return vm->summary()->confirmEnabled(); }, 8000));
    vm->summary()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !closeResults.empty(); }, 8000));
    nlohmann::json body;
    for (const auto& r : demo->requests())
        if (r.value("path", "") == "/api/v1/kiosk/orders/payment-gift-card") body = nlohmann::json::parse(r.value("body", "{}"));
    EXPECT_EQ(body.value("customerName", ""), "Mai Tran");
    EXPECT_EQ(body.value("guestEmail", ""), "mai@example.com");
    EXPECT_EQ(read(opened[0].first).status, OrderStatusEnum::completed);
}

// A gift-card sale as the cashier makes it, on the screens only: a card put in the cart on the
// gift-card screen and the sale placed; on its payment screen the buyer typed into the form,
// cash chosen and the pay button pressed. The cards go to the typed buyer.
TEST_F(PaymentScreenRoad, AGiftCardSaleIsPlacedAndPaidOnTheScreensOnBothCanvases) {
    signInAt(QStringLiteral("shop-nyc"));
    UserState st;
    st.user = makeUser(QStringLiteral("user-manager"), {UserPermissionEnum::kiosk_create_order});
    st.currentShop = makeShop(QStringLiteral("shop-nyc"));
    user->emitState(st);
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        auto gcCart = registerGiftCardScreens();
        QString placed;
        auto sub = gcCart->listen([&](const GCCartState& st) {
            if (st.order && st.order->orderId) placed = *st.order->orderId;
        });
        openScreenHost(c.small);
        root->navigator()->push(QStringLiteral("/giftCard"));
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nGiftCardScreen {}"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCardAdd_0") != nullptr; }, 8000));
        ASSERT_TRUE(ui->click("giftCardAdd_0"));
        ASSERT_TRUE(ui->waitFor([&] { return !gcCart->state().items.empty(); }, 8000));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCardCartBar") != nullptr; }));
            ASSERT_TRUE(ui->click("giftCardCartBar"));
        }
        const QString placeButton = c.small ? QStringLiteral("barMain") : QStringLiteral("summaryMain");
        auto* sale = qvariant_cast<GiftCardSaleViewModel*>(ui->find("giftCardScreen")->property("vm"));
        ASSERT_NE(sale, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return sale->canPlace() && ui->findVisible(placeButton) != nullptr; }));
        // "Place order" names what is in the cart (on the small bar, the total only).
        if (!c.small) {
            EXPECT_EQ(ui->find("summaryCount")->property("text").toString(), S().countItem(1));
        }
        // The buyer is chosen from the customers, shown on its button and can be taken off again.
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("chipCustomer") != nullptr; }));
        EXPECT_EQ(ui->find("chipCustomerText")->property("text").toString(), S().customer());
        ASSERT_TRUE(ui->click("chipCustomer"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("customerRow_cus-2") != nullptr; }, 8000));
        spin(400);
        ui->screenshot(QStringLiteral("payment_gift_card_sale_customers_%1_en").arg(c.name));
        ASSERT_TRUE(ui->click("customerRow_cus-2"));
        ASSERT_TRUE(ui->waitFor([&] { return gcCart->state().customer && ui->findVisible("customerSheet") == nullptr; }, 8000));
        EXPECT_EQ(gcCart->state().customer->id.value_or(QString()), QStringLiteral("cus-2"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->find("chipCustomerText")->property("text").toString() == QStringLiteral("Trần Minh"); }));
        spin(600);
        ui->screenshot(QStringLiteral("payment_gift_card_sale_cart_%1_en").arg(c.name));
        ASSERT_TRUE(ui->click(placeButton));
        ASSERT_TRUE(ui->waitFor([&] { return !placed.isEmpty(); }, 8000));
        EXPECT_EQ(read(placed).customerId.value_or(QString()), QStringLiteral("cus-2")) << "the sale is placed for its buyer";
        ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }, 8000));
        sub.cancel();

        // Its payment screen, as "/payment" builds it (small devices start on the buyer's page).
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\n"
                                                  "PaymentScreen { orderId: '%1'; isGiftCard: %2 }")
                                       .arg(placed, c.small ? QStringLiteral("true") : QStringLiteral("false")),
                                   c.size))
            << ui->errors().toStdString();
        auto* screen = qvariant_cast<PaymentScreenViewModel*>(ui->find("paymentScreen")->property("vm"));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return screen->paymentBloc()->state().status == PaymentStatus::loadSuccess; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }, 8000));
        if (screen->dialog() == QStringLiteral("method")) {
            screen->methodChooser()->select(methodIndexOf(*settings, PaymentMethodTypeEnum::cash));
            ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty(); }));
        }
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == QStringLiteral("/customerInfo"); }));
        }
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("customerName") != nullptr; }));
        ASSERT_TRUE(ui->click("customerName"));
        // The buyer chosen in the cart is the form's start; the cashier types another over it.
        EXPECT_EQ(ui->shownText(), QStringLiteral("Trần Minh"));
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        ui->type(QStringLiteral("Mai Tran"));
        ASSERT_TRUE(ui->click("customerEmail"));
        ui->type(QStringLiteral("mai@example.com"));
        ASSERT_TRUE(ui->waitFor(
            [&] {
                const auto& buyer = screen->paymentBloc()->state().selectCustomer;
                return buyer && buyer->fullName == std::optional<QString>(QStringLiteral("Mai Tran")) &&
                       buyer->email == std::optional<QString>(QStringLiteral("mai@example.com"));
            },
            8000))
            << "the typed buyer becomes the payment's customer";
        ui->screenshot(QStringLiteral("payment_gift_card_sale_buyer_%1_en").arg(c.name));
        if (c.small) {
            ASSERT_TRUE(ui->click("customerContinue"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == QStringLiteral("/payment"); }));
        }
        const QString cashTile = QStringLiteral("paymentMethod_%1").arg(methodIndexOf(*settings, PaymentMethodTypeEnum::cash));
        if (!screen->paymentBloc()->state().method) {
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(cashTile) != nullptr; }) && ui->click(cashTile));
        }
        ASSERT_TRUE(ui->waitFor([&] { return screen->summary()->confirmEnabled(); }, 8000))
            << "a gift-card sale with its buyer and cash can be paid";
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] {
                QQuickItem* next = ui->findVisible("phoneConfirm");
                return next && !next->property("disabled").toBool() && !screen->loading();
            }));
            spin(600);
            ASSERT_TRUE(ui->click("phoneConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == QStringLiteral("/summary"); }, 8000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("payment-button-container") != nullptr && !screen->loading(); }));
        spin(300);
        ui->screenshot(QStringLiteral("payment_gift_card_sale_pay_%1_en").arg(c.name));
        ASSERT_TRUE(ui->click("payment-button-container"));
        ASSERT_TRUE(ui->waitFor([&] { return screen->closedWith().has_value(); }, 8000));
        EXPECT_EQ(read(placed).status, OrderStatusEnum::completed);
        nlohmann::json body;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v1/kiosk/orders/payment-gift-card")
                body = nlohmann::json::parse(r.value("body", "{}"));
        EXPECT_EQ(body.value("customerName", ""), "Mai Tran");
        EXPECT_EQ(body.value("guestEmail", ""), "mai@example.com");
        ui.reset();
        root.reset();
    }
}

// The gift-card screen, the payment's action sheets and the invoice page on both canvases.
// The search header pinned over the cards: what the cashier types filters the screen's own list
// once, with the trimmed text, after the typing pauses; clearing the field sends the empty text.
TEST_F(PaymentScreenRoad, TheGiftCardSearchHeaderFiltersTheScreensCardsOnceTheTypingPauses) {
    signInAt(QStringLiteral("shop-nyc"));
    UserState st;
    st.user = makeUser(QStringLiteral("user-manager"), {UserPermissionEnum::kiosk_create_order});
    st.currentShop = makeShop(QStringLiteral("shop-nyc"));
    user->emitState(st);
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        registerGiftCardScreens();
        openScreenHost(c.small);
        root->navigator()->push(QStringLiteral("/giftCard"));
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nGiftCardScreen {}"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCard_0") != nullptr; }, 8000));
        ASSERT_NE(ui->findVisible("giftCardSearchHeader"), nullptr);
        auto* sale = qvariant_cast<GiftCardSaleViewModel*>(ui->find("giftCardScreen")->property("vm"));
        ASSERT_NE(sale, nullptr);
        GiftCardBloc* cards = sale->searchModel()->holder();
        ASSERT_NE(cards, nullptr);
        QStringList filters;
        Subscription sub = cards->listen([&](const GiftCardState& s) {
            if (filters.isEmpty() ? !s.filter.isEmpty() : filters.back() != s.filter) filters << s.filter;
        });
        ASSERT_TRUE(ui->click("giftCardSearch"));
        ui->type(QStringLiteral(" gift "));
        EXPECT_TRUE(filters.isEmpty()) << "nothing before the pause";
        ASSERT_TRUE(ui->waitFor([&] { return !filters.isEmpty(); }, 3000));
        spin(400);
        EXPECT_EQ(filters, QStringList{QStringLiteral("gift")});
        ASSERT_TRUE(ui->waitFor([&] { return !sale->loading(); }, 8000));
        ui->screenshot(QStringLiteral("payment_gift_card_search_%1_en").arg(c.name));
        for (int i = 0; i < 6; ++i) QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ASSERT_TRUE(ui->waitFor([&] { return filters.size() == 2; }, 3000));
        spin(400);
        EXPECT_EQ(filters, (QStringList{QStringLiteral("gift"), QString()}));
        sub.cancel();
        ui.reset();
        root.reset();
    }
}

// The gift-card screen: one tap on a card's "+" is one card in the cart and opens nothing; a tap
// on the card's body opens its sheet and adds nothing.
TEST_F(PaymentScreenRoad, OneTapOnAGiftCardsPlusIsOneCardOnBothCanvases) {
    signInAt(QStringLiteral("shop-nyc"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        auto gcCart = registerGiftCardScreens();
        openScreenHost(c.small);
        root->navigator()->push(QStringLiteral("/giftCard"));
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nGiftCardScreen {}"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCardAdd_0") != nullptr; }, 8000));
        ASSERT_TRUE(ui->settle());
        auto* sale = qvariant_cast<GiftCardSaleViewModel*>(ui->find("giftCardScreen")->property("vm"));
        ASSERT_NE(sale, nullptr);
        const auto cards = [&] {
            qint64 n = 0;
            for (const GiftCard& g : gcCart->state().items) n += g.quantity;
            return n;
        };
        ASSERT_TRUE(ui->click("giftCardAdd_0"));
        ASSERT_TRUE(ui->waitFor([&] { return cards() >= 1; }, 8000));
        spin(300);
        EXPECT_EQ(cards(), 1) << "one tap, one card";
        EXPECT_FALSE(sale->detailOpen()) << "the plus opens no sheet";
        spin(350);
        QQuickItem* tile = ui->findVisible("giftCard_0");
        ASSERT_NE(tile, nullptr);
        ui->clickAt(tile->mapToScene(QPointF(tile->width() * 0.25, tile->height() * 0.3)));
        ASSERT_TRUE(ui->waitFor([&] { return sale->detailOpen(); }, 8000)) << "the body opens the card's sheet";
        EXPECT_EQ(cards(), 1) << "and adds nothing";
        spin(400);
        ui->screenshot(QStringLiteral("payment_gift_card_one_tap_%1_en").arg(c.name));
        ui.reset();
        root.reset();
    }
}

TEST_F(PaymentScreenRoad, TheGiftCardScreenAndTheActionSheetsOnBothCanvasesInThreeLanguages) {
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + language.toStdString());
            S::load(language);
            lang = language.left(2);
            demo->reset();
            signInAt(QStringLiteral("shop-nyc"));
            UserState st;
            st.user = makeUser(QStringLiteral("user-manager"),
                               {UserPermissionEnum::kiosk_discount, UserPermissionEnum::kiosk_by_pass_verify_pin,
                                UserPermissionEnum::kiosk_create_order});
            user->emitState(st);
            const QString id = place();
            openScreen(id, c.small);
            openDialogsUi(c);
            vm->giftCards()->openSheet();
            vm->giftCards()->codeTyped(QStringLiteral("GIFT-0001"));
            vm->giftCards()->addCode();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCardApply") != nullptr; }, 8000));
            spin(400);
            shot("gift_card_amount", c);
            vm->giftCards()->applyAmount();
            ASSERT_TRUE(ui->waitFor(
                [&] { return ui->findVisible("giftCardCode_0") != nullptr && !vm->giftCards()->amountOpen(); }, 8000));
            spin(400);
            shot("gift_card", c);
            vm->giftCards()->closeSheet();
            vm->actions()->openDiscount();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("discountConfirm") != nullptr; }, 8000));
            vm->actions()->suggest(20);
            spin(400);
            shot("discount", c);
            vm->actions()->chooseTab(1);
            spin(300);
            shot("coupon", c);
            vm->actions()->closeDiscount();
            vm->actions()->openExtraFees();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("extraFee_0") != nullptr; }, 8000));
            spin(400);
            shot("extra_fee", c);
            vm->actions()->closeExtraFees();
            closeScreenHost();

            // The screen with its action list.
            auto gcCart = registerGiftCardScreens();
            openScreenHost(c.small);
            ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nGiftCardScreen {}"), c.size))
                << ui->errors().toStdString();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCard_1") != nullptr; }, 8000));
            ASSERT_TRUE(ui->click("giftCardAdd_0"));
            ASSERT_TRUE(ui->waitFor([&] { return !gcCart->state().items.empty(); }, 8000));
            spin(500);
            shot("gift_card_screen", c);
            ASSERT_TRUE(ui->click("giftCard_1"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("giftCardDetailConfirm") != nullptr; }, 8000));
            spin(400);
            shot("gift_card_detail", c);
            ui.reset();
            root.reset();
        }
    }
}


// The visible item of this name inside a popup (over the screen), or on the screen itself.
QQuickItem* findShown(QuickFixture& ui, const QString& name, bool inPopup) {
    QList<QQuickItem*> todo{ui.window()->contentItem()};
    while (!todo.isEmpty()) {
        QQuickItem* item = todo.takeFirst();
        if (item->objectName() == name && item->isVisible()) {
            bool popup = false;
            for (QQuickItem* up = item->parentItem(); up && !popup; up = up->parentItem()) popup = up->inherits("QQuickOverlay");
            if (popup == inPopup) return item;
        }
        todo << item->childItems();
    }
    return nullptr;
}

// Every text drawn within an item.
QStringList textsUnder(QQuickItem* item) {
    QStringList out;
    if (!item) return out;
    QList<QQuickItem*> todo{item};
    while (!todo.isEmpty()) {
        QQuickItem* i = todo.takeFirst();
        if (!i->isVisible()) continue;
        if (const QVariant t = i->property("text"); t.isValid() && !t.toString().isEmpty()) out << t.toString();
        todo << i->childItems();
    }
    return out;
}

bool tapShown(QuickFixture& ui, const QString& name, bool inPopup) {
    if (!ui.waitFor([&] { return findShown(ui, name, inPopup) != nullptr; }, 8000)) {
        ADD_FAILURE() << "nothing named " << name.toStdString() << " shows";
        return false;
    }
    ui.settle();
    QQuickItem* item = findShown(ui, name, inPopup);
    ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    return true;
}

// Quận 1, in Vietnamese, through the window: the QR method, "Xác nhận", "Hủy" on the QR dialog,
// then "Tiền mặt" and "Xác nhận". "Hủy" cancels the QR at the back office and reads it back as
// no longer pending; the cash is taken at once; the customer's scan afterwards is refused there
// and the order keeps one payment.
TEST_F(PaymentScreenRoad, HuyCancelsTheQrAtTheBackOfficeAndCashIsTakenAtOnce) {
    signInAt(QStringLiteral("shop-hcm"));
    S::load(QStringLiteral("vi_VN"));
    const int qrIndex = methodIndexOf(*settings, PaymentMethodTypeEnum::credit, "gpay");
    const int cashIndex = methodIndexOf(*settings, PaymentMethodTypeEnum::cash);
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        online("pending", 0);
        const QString id = place();
        const int cancelsBefore = requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment");
        auto* screen = loadPaymentScreen(id, c);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method" && !screen->loading(); }, 8000));
        ASSERT_TRUE(tapShown(*ui, QStringLiteral("paymentMethod_%1").arg(qrIndex), true));
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty(); }));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }));
            spin(300);
            ASSERT_TRUE(ui->click("phoneConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/summary"; }));
        }
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("payment-button-container") != nullptr && !screen->loading(); }));
        spin(300);
        ASSERT_TRUE(ui->click("payment-button-container"));
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "qr"; }, 8000));
        const QString qr = screen->paymentBloc()->transactionId().value_or(QString());
        ASSERT_FALSE(qr.isEmpty());
        ASSERT_TRUE(ui->waitFor([&] { return findShown(*ui, QStringLiteral("qrCancel"), true) != nullptr; }));
        ui->settle();
        ui->screenshot(QStringLiteral("payment_qr_before_cancel_%1_vi").arg(c.name));
        EXPECT_TRUE(textsUnder(findShown(*ui, QStringLiteral("qrCancel"), true)).contains(QString::fromUtf8("Hủy")));

        ASSERT_TRUE(tapShown(*ui, QStringLiteral("qrCancel"), true));
        ASSERT_TRUE(ui->waitFor(
            [&] {
                return screen->paymentBloc()->state().status == PaymentStatus::initial && !screen->loading() &&
                       !screen->onlineWait()->cancelling();
            },
            8000));
        EXPECT_EQ(requestsTo("PUT", "/api/v1/kiosk/orders/cancel-processing-payment"), cancelsBefore + 1);
        const auto held = [&](const QString& txn) {
            for (const auto& t : read(id).orderTransactions)
                if (t.id == txn) return t.status;
            return std::optional<OrderTransactionStatus>();
        };
        EXPECT_EQ(held(qr), OrderTransactionStatus::canceled) << "the back office holds the QR cancelled";
        EXPECT_FALSE(screen->waitingForCancelledPayment()) << "read back as no longer pending";
        EXPECT_EQ(screen->reader(), nullptr);
        const ToastCenter& shown = *qobject_cast<ToastCenter*>(screen->toasts());
        EXPECT_TRUE(paymentScreenToastTexts(shown).contains(S().paymentCancelled()));
        ui->settle();
        ui->screenshot(QStringLiteral("payment_qr_cancelled_%1_vi").arg(c.name));

        if (c.small) {
            ASSERT_TRUE(ui->click("appBarBack"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/payment"; }));
        }
        ASSERT_TRUE(tapShown(*ui, QStringLiteral("paymentMethod_%1").arg(cashIndex), false));
        ASSERT_TRUE(ui->waitFor([&] { return PaymentStateExt::isCash(screen->paymentBloc()->state()); }));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return !screen->loading(); }));
            spin(300);
            ASSERT_TRUE(ui->click("phoneConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/summary"; }));
        }
        ASSERT_TRUE(ui->waitFor([&] { return screen->summary()->confirmEnabled() && !screen->loading(); }, 8000));
        spin(300);
        ASSERT_TRUE(ui->click("payment-button-container"));
        ASSERT_TRUE(ui->waitFor([&] { return screen->closedWith().has_value(); }, 8000)) << "the cash is taken at once";
        EXPECT_FALSE(paymentScreenToastTexts(shown).contains(S().transactionNotCompleted()));
        EXPECT_TRUE(paymentScreenToastTexts(shown).contains(S().paymentSuccess()));

        // The customer scans the cancelled QR afterwards: refused, nothing charged.
        const nlohmann::json scan{{"shopId", "shop-hcm"}, {"transactionId", qr.toStdString()}, {"outcome", "succeeded"}};
        EXPECT_EQ(demo->call("POST", QStringLiteral("/__control/online-payment/decide"),
                             QByteArray::fromStdString(scan.dump()))
                      .first,
                  409);
        const Order paid = read(id);
        EXPECT_EQ(paid.status, OrderStatusEnum::completed);
        int payments = 0;
        for (const auto& t : paid.orderTransactions)
            if (t.status == OrderTransactionStatus::succeeded) {
                ++payments;
                EXPECT_EQ(t.paymentMethod, PaymentMethodTypeEnum::cash);
            }
        EXPECT_EQ(payments, 1) << "one payment: the cash";
        EXPECT_EQ(held(qr), OrderTransactionStatus::canceled);
        ui.reset();
        root.reset();
    }
}

// The order is paid in cash elsewhere while its QR waits on this screen: the back office ends the
// QR, the screen says the order is paid (in the cashier's words, never the code), and a scan
// afterwards charges nothing.
TEST_F(PaymentScreenRoad, AQrWaitingWhileTheOrderIsPaidElsewhereEndsAsPaidAndIsNeverChargedAgain) {
    signInAt(QStringLiteral("shop-hcm"));
    const QString id = place();
    openScreen(id);
    payByCardAndWait("gpay", "qr");
    const QString qr = vm->paymentBloc()->transactionId().value_or(QString());
    PaymentRequest elsewhere;
    elsewhere.orderId = id;
    elsewhere.paymentMethod = QStringLiteral("cash");
    elsewhere.proceeds = 6900;
    ASSERT_TRUE(run(interactor->paymentOrder(elsewhere)).data.has_value());
    ASSERT_TRUE(waitUntil([&] { return vm->dialog() == "failure"; }, 8000)) << vm->dialog().toStdString();
    EXPECT_EQ(vm->failureMessage(), message(PaymentErrorType::order_is_done));
    vm->closeFailure();
    EXPECT_TRUE(closedWith(true));
    const nlohmann::json scan{{"shopId", "shop-hcm"}, {"transactionId", qr.toStdString()}, {"outcome", "succeeded"}};
    EXPECT_EQ(
        demo->call("POST", QStringLiteral("/__control/online-payment/decide"), QByteArray::fromStdString(scan.dump())).first,
        409);
    int payments = 0;
    for (const auto& t : read(id).orderTransactions) payments += t.status == OrderTransactionStatus::succeeded;
    EXPECT_EQ(payments, 1);
}

// Ombrix: the cash "Xác nhận" prints nothing of the receipt yet (the kitchen tickets and the
// drawer go with the payment); the customer's choice prints it once ("In") or never
// ("Không lấy hoá đơn"). Through the window, the printer counting every receipt it prints.
TEST_F(PaymentScreenRoad, TheReceiptIsPrintedByTheCustomersChoiceOnce) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    struct BrandBack {
        ~BrandBack() { Project::resetOverride(); }
    } brandBack;
    signInAt(QStringLiteral("shop-hcm"));
    S::load(QStringLiteral("vi_VN"));
    const int cashIndex = methodIndexOf(*settings, PaymentMethodTypeEnum::cash);
    struct Case {
        const char* choice;  // the tile tapped on the receipt choice
        int printed;         // receipts on paper afterwards
    };
    const Case cases[] = {{"receiptTile_print", 1}, {"noReceipt", 0}};
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + k.choice);
            printer->receipts.clear();
            const QString id = place();
            auto* screen = loadPaymentScreen(id, c, true);
            ASSERT_NE(screen, nullptr);
            // The methods stand beside the keypad on the desktop and atop the payment page on the phone.
            const QString methods = QString::fromLatin1(c.small ? "phoneMethods" : "desktopMethods");
            ASSERT_TRUE(ui->waitFor([&] { return !screen->loading() && ui->findVisible(methods) != nullptr; }, 8000));
            if (c.small) {
                ASSERT_TRUE(tapShown(*ui, QStringLiteral("paymentMethod_%1").arg(cashIndex), false));
                ASSERT_TRUE(ui->waitFor([&] { return PaymentStateExt::isCash(screen->paymentBloc()->state()) && !screen->loading(); }));
                spin(300);
                ASSERT_TRUE(ui->click("phoneConfirm"));
                ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/summary"; }));
            } else {
                ASSERT_TRUE(tapShown(*ui, QStringLiteral("paymentMethod_%1").arg(cashIndex), false));
                ASSERT_TRUE(ui->waitFor([&] { return PaymentStateExt::isCash(screen->paymentBloc()->state()); }));
            }
            ASSERT_TRUE(ui->waitFor([&] { return screen->summary()->confirmEnabled() && !screen->loading(); }, 8000));
            spin(300);
            ASSERT_TRUE(ui->click("payment-button-container"));
            ASSERT_TRUE(ui->waitFor([&] { return screen->receipt()->isOpen() && !screen->loading(); }, 8000));
            const auto onPaper = [&] {
                int n = 0;
                for (const auto& r : printer->receipts) n += !r.receiptHeld;
                return n;
            };
            ASSERT_EQ(printer->receipts.size(), 1u) << "the payment's kitchen tickets and drawer";
            EXPECT_TRUE(printer->receipts[0].receiptHeld);
            EXPECT_FALSE(printer->receipts[0].reprint) << "the payment's own print, with its kitchen tickets";
            EXPECT_EQ(onPaper(), 0) << "nothing printed before the customer chooses";
            ui->settle();
            ui->screenshot(QStringLiteral("payment_receipt_choice_%1_vi").arg(c.name));
            ASSERT_TRUE(tapShown(*ui, QString::fromLatin1(k.choice), true));
            ASSERT_TRUE(ui->waitFor([&] { return screen->closedWith().has_value(); }, 8000));
            EXPECT_EQ(onPaper(), k.printed);
            EXPECT_EQ(read(id).status, OrderStatusEnum::completed);
            ui.reset();
            root.reset();
        }
}

// On the phone the summary's balance is what the cash handed over leaves to pay: the amount due
// while no cash is taken, less the cash typed, never below nothing (the change takes the rest);
// it is not the cash received again.
TEST_F(PaymentScreenRoad, OnThePhoneTheBalanceIsWhatTheCashLeavesToPay) {
    signInAt(QStringLiteral("shop-hcm"));
    S::load(QStringLiteral("vi_VN"));
    const Canvas& c = kSmallCanvas;
    struct Case {
        const char* name;
        PaymentMethodTypeEnum method;
        const char* keys;  // typed on the received sheet's keypad after clearing it; null: untouched
        double cash;       // the cash received read on the summary
        double balance;
        double change;
    };
    // The order is 69 đ.
    const Case cases[] = {
        {"card", PaymentMethodTypeEnum::traditional_terminal, nullptr, 0, 6900, 0},
        {"cash untouched", PaymentMethodTypeEnum::cash, nullptr, 6900, 0, 0},
        {"cash typed", PaymentMethodTypeEnum::cash, "100", 10000, 0, 3100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case is another order's payment, not a second tap on the last one's button.
        TapThrottle::resetForTests();
        const QString id = place();
        auto* screen = loadPaymentScreen(id, c);
        ASSERT_NE(screen, nullptr);
        // The screen asks for the method first.
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog() == "method"; }, 8000));
        screen->methodChooser()->select(methodIndexOf(*settings, k.method));
        ASSERT_TRUE(ui->waitFor([&] { return screen->dialog().isEmpty() && screen->paymentBloc()->state().method &&
                                             screen->paymentBloc()->state().method->type == k.method && !screen->loading(); }));
        if (k.keys) {
            ASSERT_TRUE(tapShown(*ui, QStringLiteral("receivedRow"), false));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetKeypad") != nullptr; }));
            ASSERT_TRUE(tapShown(*ui, QStringLiteral("sheetFieldClear"), true));
            ASSERT_TRUE(ui->waitFor([&] { return screen->amountEntry()->sheetText().isEmpty(); }));
            for (const char* key = k.keys; *key; ++key) ASSERT_TRUE(tapShown(*ui, QStringLiteral("key_") + QLatin1Char(*key), true));
            ASSERT_TRUE(tapShown(*ui, QStringLiteral("sheetDone"), true));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetKeypad") == nullptr; }));
        }
        ASSERT_TRUE(ui->waitFor([&] { return screen->summary()->confirmEnabled() && !screen->loading(); }, 8000));
        ASSERT_TRUE(tapShown(*ui, QStringLiteral("phoneConfirm"), false));
        ASSERT_TRUE(ui->waitFor([&] { return screen->nestedPage() == "/summary"; }));
        const auto reads = [&](const char* row) {
            QQuickItem* item = ui->findVisible(QStringLiteral("summaryAmount_") + QLatin1String(row));
            return item ? item->property("text").toString() : QString();
        };
        ASSERT_TRUE(ui->waitFor([&] { return reads("balance") == formatCurrency(k.balance); }))
            << reads("balance").toStdString() << " instead of " << formatCurrency(k.balance).toStdString();
        EXPECT_EQ(reads("total"), formatCurrency(6900));
        EXPECT_EQ(reads("cashReceived"), formatCurrency(k.cash));
        EXPECT_EQ(screen->summary()->changeAmount(), formatCurrency(k.change));
        ui->screenshot(QStringLiteral("payment_phone_balance_%1").arg(QString::fromLatin1(k.name).replace(u' ', u'_')));
        ui.reset();
        root.reset();
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
