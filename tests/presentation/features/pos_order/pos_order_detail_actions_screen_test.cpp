// The order actions on screen, against the demo back office, a fake network printer and a fake LAN
// deduct service: the card buttons by the user's rights, the brand and the LAN service; from the
// detail (the sheet on tablets, the route on small devices) paying on the payment screen, a
// card's cash payment at once with its receipt at the printer, printing and reprinting with the
// count shown, editing, confirming and rejecting an online order (a paid one asks for its refund
// first), charging deduct orders through the LAN service and opening the split; and the list's
// rows following a language switch. Pictures of the steps in three languages.
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "data/models/order/order_session.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_deduct_service.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "order_history_stack.h"
#include "pos_order_test_support.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/detail/pos_order_detail_view_model.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_module.h"
#include "presentation/features/pos_order/refund/refund_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/receipt/receipt_choice_view_model.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QJSValue>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

// The page stack with the shell's overlays above it, as the main window lays them out.

struct PosOrderDetailActionsScreenShown {
    std::string key;
    bool enabled = true;
    bool operator==(const PosOrderDetailActionsScreenShown&) const = default;
};
void PrintTo(const PosOrderDetailActionsScreenShown& s, std::ostream* os) { *os << s.key << (s.enabled ? "" : "(off)"); }
using ShownList = std::vector<PosOrderDetailActionsScreenShown>;

ShownList posOrderDetailActionsScreenShownOf(const QVariantList& buttons) {
    ShownList out;
    for (const QVariant& b : buttons) {
        const QVariantMap m = b.toMap();
        out.push_back({m.value("key").toString().toStdString(), m.value("enabled").toBool()});
    }
    return out;
}

class DetailActionScreens : public DemoBackofficeTest, protected ScreenHost, protected OrderHistoryStack {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        TapThrottle::resetForTests();
        CorvaskApi::resetForTests();
        // The order history over the demo with the LAN deduct service and a printer holder over
        // a counter printer of this test's own.
        start(demo->baseUrl(), {.deviceId = QStringLiteral("dev-detail"),
                                .lan = std::make_shared<CorvaskApiImpl>(CorvaskClientOptions{std::chrono::milliseconds(3000)}),
                                .printer = true});
        auto& l = getIt();
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);

        // The cart and the order editor of the selling screens, which the edit hands the order to.
        discounts = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discountRepo));
        CartBlocOptions co;
        co.isOmbrix = [] { return Project::isOmbrix(); };
        cart =
            std::make_shared<CartBloc>(std::make_shared<CartInteractorImpl>(orders, discountRepo, app, data.dm), discounts, co);
        OrderBlocOptions oo;
        oo.isOmbrix = [] { return Project::isOmbrix(); };
        auto products = std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm);
        editor = std::make_shared<OrderBloc>(cart, discounts,
                                             std::make_shared<OrderEditInteractorImpl>(products, orders, auth, discountRepo), oo);
        l.registerSingleton<DiscountBloc>(discounts);
        l.registerSingleton<CartBloc>(cart);
        l.registerSingleton<OrderBloc>(editor);
        cart->add(InitCartEvent{});
    }
    void TearDown() override {
        closeScreenHost();
        stop();
        CorvaskApi::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    // The manager, or the cashier (who may sell but neither approve, edit nor refund).
    void signIn(bool manager = true) {
        ASSERT_TRUE(manager ? OrderHistoryStack::signIn() : OrderHistoryStack::signIn("0900000002", "5678"));
    }
    // The shop's payment methods as the back office answers them once: cash, and with `lanPort`
    // the LAN deduct service at that port.
    void paymentMethods(std::optional<quint16> lanPort) {
        nlohmann::json methods = nlohmann::json::array();
        methods.push_back({{"type", "cash"}, {"isActive", true}, {"name", "Cash"}});
        if (lanPort)
            methods.push_back({{"type", "deduct"},
                               {"isActive", true},
                               {"name", "Corvask"},
                               {"ip", "127.0.0.1"},
                               {"port", *lanPort},
                               {"key", "shop-key"}});
        const nlohmann::json body{
            {"data", {{"id", "ps-shop-hcm"}, {"shopId", "shop-hcm"}, {"tipOptions", {5, 10, 15}}, {"methods", methods}}},
            {"errors", nullptr},
            {"isSuccess", true}};
        demo->fault({{"method", "GET"},
                     {"path", "/api/v1/kiosk/management/payment-settings"},
                     {"status", 200},
                     {"body", body},
                     {"times", 1}});
        await(settings->getSetting());
        if (lanPort) {
            ASSERT_TRUE(waitUntil([&] { return settings->state().isCorvask; }, 6000)) << "the LAN service answered";
        }
    }
    void seed() {
        const nlohmann::json body{{"utcOffsetMinutes", 420}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/history"), QByteArray::fromStdString(body.dump())).first,
                  200);
    }
    void patch(const char* orderId, const nlohmann::json& set) {
        const nlohmann::json body{{"orderId", orderId}, {"set", set}};
        const auto [status, reply] =
            demo->call("POST", QStringLiteral("/__control/orders/patch"), QByteArray::fromStdString(body.dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
    }
    // An online order of the Drevik channel to be charged by the LAN deduct service.
    void makeDeduct(const char* orderId) {
        patch(orderId,
              {{"paymentMethod", "deduct"},
               {"externalData", {{"ipPC", "10.0.0.7"}, {"pcName", "PC-07"}, {"username", "guest7"}, {"tenantId", "t-1"}}}});
    }
    void counterPrinter() { ASSERT_TRUE(useCounter(counter)); }

    // The history on a canvas, over the page stack.
    // `pageUnder` (tablets): a page stands below the history, as the selling home does.
    void openHistory(const Canvas& c, bool pageUnder = false) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPageStackHost), c.size)) << ui->errors().toStdString();
        if (pageUnder) {
            ASSERT_TRUE(root->navigator()->push(QStringLiteral("/posOrderDetail"), PosOrderDetailNestedArgs{}));
        }
        ASSERT_TRUE(root->navigator()->push(QStringLiteral("/posOrder"), PosOrderArgs{}));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return vm()->cubit()->state().status == PosOrderStatus::success; }, 8000));
        canvas = c;
    }
    PosOrderViewModel* vm() {
        QQuickItem* s = ui ? ui->findVisible("posOrderScreen") : nullptr;
        return s ? qvariant_cast<PosOrderViewModel*>(s->property("model")) : nullptr;
    }
    QObject* detailSheet() {
        QQuickItem* screen = ui->find("posOrderScreen");
        if (!screen) return nullptr;
        for (QObject* o : screen->findChildren<QObject*>(QStringLiteral("orderDetailSheet")))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    bool detailOpen() { return canvas.small ? ui->findVisible("posOrderDetailScreen") != nullptr : detailSheet() != nullptr; }
    PosOrderDetailViewModel* openDetail(const char* orderId) {
        vm()->openDetail(QString::fromLatin1(orderId));
        PosOrderDetailViewModel* detail = nullptr;
        const bool shown = ui->waitFor(
            [&] {
                QObject* holder = canvas.small ? static_cast<QObject*>(ui->findVisible("posOrderDetailScreen")) : detailSheet();
                detail = holder ? qvariant_cast<PosOrderDetailViewModel*>(holder->property("model")) : nullptr;
                return detail && detail->hasOrder() && detail->isThisOrder() && ui->findVisible("orderActionPanel") != nullptr;
            },
            8000);
        return shown ? detail : nullptr;
    }
    // The card of an order, once the list has drawn it.
    QQuickItem* card(const char* orderId) {
        const QString name = QStringLiteral("orderCard_") + QString::fromLatin1(orderId);
        QQuickItem* found = nullptr;
        if (!ui->waitFor([&] {
                const int row = vm()->orders()->rowOf(QString::fromLatin1(orderId));
                if (row < 0) return false;
                QMetaObject::invokeMethod(ui->findVisible("posOrderList"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
                return (found = ui->findVisible(name)) != nullptr;
            }))
            return nullptr;
        return found;
    }
    // A repeater's items hang in the item tree only.
    static QQuickItem* descendant(QQuickItem* from, const QString& name) {
        if (!from) return nullptr;
        for (QQuickItem* c : from->childItems()) {
            if (c->objectName() == name) return c;
            if (QQuickItem* found = descendant(c, name)) return found;
        }
        return nullptr;
    }
    QQuickItem* cardButton(const char* orderId, const char* key) {
        return descendant(card(orderId), QStringLiteral("cardAction_") + QString::fromLatin1(key));
    }
    bool tapItem(QQuickItem* item) {
        if (!item || !item->isVisible()) return false;
        // A sheet that is still sliding in would take the tap somewhere else.
        ui->settle();
        QTest::qWait(TapThrottle::kWindowMs + 20);
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    // A button of the detail's action panel.
    bool tapAction(const char* key) {
        const QString name = QStringLiteral("action_") + QString::fromLatin1(key);
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return tapItem(ui->findVisible(name));
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    int calls(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests()) n += r.value("method", "") == method && r.value("path", "") == path;
        return n;
    }
    nlohmann::json lastBody(const std::string& path) {
        nlohmann::json found;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path) found = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
        return found;
    }
    // The last request to `path` was sent, without an approver.
    bool noApprover(const std::string& path) {
        if (calls("PUT", path) == 0) return false;
        const nlohmann::json body = lastBody(path);
        return !body.is_object() || !body.contains("approvedById") || body["approvedById"].is_null();
    }
    PosOrder read(const char* id) {
        const auto reply = await(orders->getPosOrderDetail(QString::fromLatin1(id)));
        return reply.data.value_or(PosOrder{});
    }
    bool overlayGone() {
        return ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }, 8000);
    }
    // Each picture also checks that the sheets' buttons in sight take a finger.
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(350);
        EXPECT_EQ(fingerFaultsAmong(ui->window(), {"cancelReasonConfirm", "refundConfirm", "refundSubmit", "refundRetry",
                                                   "refundResultConfirm"}),
                  "")
            << what.toStdString() << " " << lang;
        EXPECT_FALSE(ui->screenshot(QStringLiteral("pos_order_actions_%1_%2_%3")
                                        .arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                         .isEmpty());
    }
    void shots(const QString& what) {
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(what, lang);
        }
        S::load(QStringLiteral("en_US"));
    }

    LocalZone zone{"Asia/Ho_Chi_Minh"};
    std::shared_ptr<DiscountBloc> discounts;
    std::shared_ptr<CartBloc> cart;
    std::shared_ptr<OrderBloc> editor;
    FakeNetworkPrinter counter;
    Canvas canvas = kDesktopCanvas;
};

// The compact buttons of the cards, as the model gives them and as drawn: a disabled one keeps its
// place in grey and takes no tap. hist-1 waits, hist-2 is served, hist-3 completed in cash; hist-11
// waits and hist-12 is served, both charged by the LAN service.
TEST_F(DetailActionScreens, TheCardButtonsFollowTheRightsTheBrandAndTheLanService) {
    FakeDeductService lan;
    struct Case {
        const char* what;
        const char* brand;
        bool manager;
        bool lanUp;
        std::map<std::string, ShownList> cards;
    };
    const ShownList waiting{{"print"}, {"reject"}, {"confirm"}};
    const std::vector<Case> cases = {
        {"manager",
         "vantorel",
         true,
         false,
         {{"hist-1", waiting},
          {"hist-11", {{"print"}, {"reject"}, {"confirm", false}}},
          {"hist-2", {{"print"}, {"edit"}, {"pay"}}},
          {"hist-12", {{"print"}, {"edit"}}},
          {"hist-3", {{"print"}, {"recall"}, {"refund"}}}}},
        {"cashier",
         "vantorel",
         false,
         false,
         {{"hist-1", {{"print"}, {"reject", false}, {"confirm", false}}},
          {"hist-2", {{"print"}, {"pay"}}},
          {"hist-3", {{"print"}}}}},
        {"another brand",
         "ombrix",
         true,
         false,
         {{"hist-3", {{"print"}, {"refund"}}}, {"hist-2", {{"print"}, {"edit"}, {"pay"}}}}},
        {"with the LAN service",
         "drevik",
         true,
         true,
         {{"hist-11", waiting}, {"hist-12", {{"print"}, {"edit"}, {"pay"}}}, {"hist-1", waiting}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrandScope brand(c.brand);
        demo->reset();
        signIn(c.manager);
        paymentMethods(c.lanUp ? std::optional<quint16>(lan.port()) : std::nullopt);
        seed();
        seed();
        makeDeduct("hist-11");
        makeDeduct("hist-12");
        for (const Canvas& cv : kCanvases) {
            SCOPED_TRACE(cv.name);
            openHistory(cv);
            for (const auto& [id, expected] : c.cards) {
                SCOPED_TRACE(id);
                const int row = vm()->orders()->rowOf(QString::fromStdString(id));
                ASSERT_GE(row, 0);
                const QVariantList actions =
                    vm()->orders()->data(vm()->orders()->index(row), PosOrderListModel::ActionsRole).toList();
                EXPECT_EQ(posOrderDetailActionsScreenShownOf(actions), expected);
                QQuickItem* drawn = card(id.c_str());
                ASSERT_NE(drawn, nullptr);
                for (const PosOrderDetailActionsScreenShown& s : expected) {
                    QQuickItem* b = descendant(drawn, QStringLiteral("cardAction_") + QString::fromStdString(s.key));
                    ASSERT_NE(b, nullptr) << s.key;
                    EXPECT_TRUE(b->isVisible());
                    EXPECT_GE(b->height(), 44) << "a finger's size";
                    EXPECT_EQ(b->property("color").value<QColor>() == QColor("#E9EAEC"), !s.enabled) << s.key;
                }
                if (expected.empty()) {
                    EXPECT_EQ(descendant(drawn, QStringLiteral("cardAction_print")), nullptr);
                }
            }
            if (std::string(c.what) == "cashier" || std::string(c.what) == "with the LAN service")
                shot(QStringLiteral("cards_") + QString::fromLatin1(c.brand) + (c.manager ? "" : "_cashier"), "en");
        }
        // A disabled button takes no tap.
        if (!c.manager) {
            const int before = calls("PUT", "/api/v2/kiosk/orders/confirm-order/hist-1");
            ASSERT_TRUE(tapItem(cardButton("hist-1", "confirm")));
            QTest::qWait(300);
            EXPECT_EQ(calls("PUT", "/api/v2/kiosk/orders/confirm-order/hist-1"), before);
        }
        closeScreenHost();
    }
}

// Pay from the detail opens the payment screen on both canvases (a tablet card in a cash-only shop
// would pay at once); what the payment screen answers closes the detail and reloads the list.
TEST_F(DetailActionScreens, PayFromTheDetailOpensThePaymentScreenAndItsAnswerClosesTheDetail) {
    BrandScope brand("vantorel");
    signIn();
    paymentMethods(std::nullopt);  // cash only
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c);
        PosOrderDetailViewModel* detail = openDetail("hist-2");
        ASSERT_NE(detail, nullptr);
        Navigator* nav = root->navigator();
        const int pages = calls("GET", "/api/v1/kiosk/pos/orders");
        ASSERT_TRUE(tapAction("pay"));
        ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/payment"); }));
        EXPECT_EQ(calls("PUT", "/api/v1/kiosk/orders/payment"), 0) << "the detail never pays at once";
        nav->pop(QVariant(true));
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return calls("GET", "/api/v1/kiosk/pos/orders") > pages; }, 8000)) << "the list reloads";
        EXPECT_EQ(nav->currentName(), QStringLiteral("/posOrder"));
        closeScreenHost();
    }
}

// A card's Pay in a cash-only shop: on a tablet the order is paid in cash at once and its receipt
// comes out of the counter printer; on a small device, and in the brand that never pays so, the
// payment screen opens.
TEST_F(DetailActionScreens, ACardPaysInCashAtOnceOnTabletsWithItsReceiptAtThePrinter) {
    struct Case {
        const char* brand;
        Canvas canvas;
        bool atOnce;
    };
    const std::vector<Case> cases = {
        {"vantorel", kDesktopCanvas, true}, {"vantorel", kSmallCanvas, false}, {"ombrix", kDesktopCanvas, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.brand) + " " + k.canvas.name);
        BrandScope brand(k.brand);
        demo->reset();
        signIn();
        paymentMethods(std::nullopt);
        counterPrinter();
        seed();
        openHistory(k.canvas);
        const int printed = counter.closedConnections();
        const int pages = calls("GET", "/api/v1/kiosk/pos/orders");
        ASSERT_TRUE(tapItem(cardButton("hist-2", "pay")));
        if (!k.atOnce) {
            ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }));
            EXPECT_EQ(calls("PUT", "/api/v1/kiosk/orders/payment"), 0);
            root->navigator()->pop(QVariant(false));
            closeScreenHost();
            continue;
        }
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().paymentSuccess()); }, 8000));
        EXPECT_EQ(root->navigator()->currentName(), QStringLiteral("/posOrder"));
        const nlohmann::json paid = lastBody("/api/v1/kiosk/orders/payment");
        EXPECT_EQ(paid.value("paymentMethod", std::string()), "cash");
        EXPECT_EQ(paid.value("proceeds", 0.0), dong(80'000)) << "what is owed: a Bánh mì and a Trà đào";
        EXPECT_EQ(read("hist-2").status, OrderStatusEnum::completed);
        ASSERT_TRUE(counter.waitForClosed(printed + 1, 20000));
        EXPECT_TRUE(counter.allBytes().contains(demo->renderedDocument(QStringLiteral("/api/v2/receipts/customer/hist-2"))))
            << "the receipt of the order paid";
        ASSERT_TRUE(ui->waitFor([&] { return calls("GET", "/api/v1/kiosk/pos/orders") > pages; }, 8000)) << "the list reloads";
        EXPECT_TRUE(overlayGone());
        shot(QStringLiteral("quick_pay"), "en");
        closeScreenHost();
    }
}

// Print and reprint from the detail on both canvases: the receipt reaches the printer, the order
// is read again and the button counts the prints. Without a printer set up the detail says so.
TEST_F(DetailActionScreens, PrintingFromTheDetailShowsTheNewPrintCount) {
    BrandScope brand("vantorel");
    signIn();
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        store->printers.clear();
        bool reset = false;
        printer->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { reset = true; }});
        ASSERT_TRUE(waitUntil([&] { return reset; }));
        openHistory(c);
        const char* id = c.small ? "hist-3" : "hist-2";
        PosOrderDetailViewModel* detail = openDetail(id);
        ASSERT_NE(detail, nullptr);
        auto printLabel = [&] {
            for (const QVariant& b : detail->buttons())
                if (b.toMap().value("key") == QStringLiteral("print")) return b.toMap().value("label").toString();
            return QString();
        };
        EXPECT_EQ(printLabel(), S::current().print());
        ASSERT_TRUE(tapAction("print"));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().noEquipmentSetting()); }, 8000));
        EXPECT_TRUE(overlayGone());
        EXPECT_EQ(printLabel(), S::current().print()) << "nothing was printed";

        counterPrinter();
        const int before = counter.closedConnections();
        for (int n = 1; n <= 2; ++n) {
            ASSERT_TRUE(tapAction("print"));
            ASSERT_TRUE(counter.waitForClosed(before + n, 20000));
            const QString expected = S::current().rePrint() + QStringLiteral(" (%1)").arg(n);
            ASSERT_TRUE(ui->waitFor([&] { return printLabel() == expected && ui->findVisible("orderActionPanel"); }, 8000))
                << printLabel().toStdString();
            EXPECT_TRUE(overlayGone());
        }
        EXPECT_TRUE(counter.allBytes().contains(
            demo->renderedDocument(QStringLiteral("/api/v2/receipts/customer/") + QString::fromUtf8(id))));
        EXPECT_TRUE(detailOpen()) << "printing keeps the detail open";
        EXPECT_EQ(read(id).numberOfPrinted, 2);
        shots(QStringLiteral("reprinted"));
        closeScreenHost();
    }
}

// Edit from the detail: the order goes to the order editor; on tablets the history leaves for the
// selling home where the editor shows it, on small devices the edit screen opens over the detail
// and a saved edit reads the order again.
TEST_F(DetailActionScreens, EditFromTheDetailHandsTheOrderToTheEditorOnBothLayouts) {
    BrandScope brand("vantorel");
    signIn();
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c, !c.small);
        PosOrderDetailViewModel* detail = openDetail("hist-2");
        ASSERT_NE(detail, nullptr);
        Navigator* nav = root->navigator();
        const int depth = nav->depth();
        ASSERT_TRUE(tapAction("edit"));
        ASSERT_TRUE(
            ui->waitFor([&] { return editor->state().order && editor->state().order->id == QStringLiteral("hist-2"); }, 8000));
        EXPECT_TRUE(overlayGone());
        if (!c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return nav->depth() == depth - 1; })) << "the history is left for the page below";
        } else {
            ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }));
            const int loads = calls("GET", "/api/v1/kiosk/pos/order/hist-2");
            nav->pop(QVariant(true));
            ASSERT_TRUE(ui->waitFor([&] { return calls("GET", "/api/v1/kiosk/pos/order/hist-2") > loads; }, 8000))
                << "read again";
            EXPECT_EQ(nav->currentName(), QStringLiteral("/posOrderDetail"));
            EXPECT_TRUE(ui->waitFor([&] { return detail->hasOrder(); }));
        }
        closeScreenHost();
    }
}

// Confirming and rejecting online orders from the detail on both canvases, with no approver (they
// ask for no PIN): on tablets the detail closes with the success toast; on small devices a notice
// closes it. A paid online order is refunded before it is rejected: the back office is not asked.
TEST_F(DetailActionScreens, OnlineOrdersAreConfirmedAndRejectedAndAPaidOneAsksForItsRefundFirst) {
    BrandScope brand("vantorel");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        signIn();
        seed();
        seed();
        // hist-11 waits too; hist-21 of a third round waits with a payment taken online.
        seed();
        patch("hist-21", {{"orderTransactions",
                           {{{"id", "txn-online"},
                             {"status", "succeeded"},
                             {"amount", 5800},
                             {"tip", 0},
                             {"paymentMethod", "credit"},
                             {"transactionType", "payment"},
                             {"incrementId", 77},
                             {"refundedAmount", 0}}}},
                          {"paymentMethod", "credit"}});
        openHistory(c);

        PosOrderDetailViewModel* detail = openDetail("hist-1");
        ASSERT_NE(detail, nullptr);
        shots(QStringLiteral("waiting"));
        ASSERT_TRUE(tapAction("confirm"));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 8000));
            EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().confirmOrderSuccess());
            shots(QStringLiteral("confirmed_notice"));
            EXPECT_TRUE(detailOpen()) << "open until the notice is closed";
            DialogCenter::instance().top()->confirm();
        } else {
            ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().confirmOrderSuccess()); }, 8000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        EXPECT_TRUE(noApprover("/api/v2/kiosk/orders/confirm-order/hist-1"));
        EXPECT_EQ(read("hist-1").status, OrderStatusEnum::confirm);

        detail = openDetail("hist-11");
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(tapAction("reject"));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 8000));
            EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().rejectOrderSuccess());
            DialogCenter::instance().top()->confirm();
        } else {
            ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().rejectOrderSuccess()); }, 8000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        EXPECT_TRUE(noApprover("/api/v1/kiosk/orders/reject-order/hist-11"));
        EXPECT_EQ(read("hist-11").status, OrderStatusEnum::reject);

        // The paid one: the question first, and no rejection sent.
        detail = openDetail("hist-21");
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(tapAction("reject"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 8000));
        EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().confirmRefundTitle());
        EXPECT_EQ(calls("PUT", "/api/v1/kiosk/orders/reject-order/hist-21"), 0);
        shots(QStringLiteral("refund_first"));
        DialogCenter::instance().top()->confirm();
        RefundViewModel* refund = nullptr;
        ASSERT_TRUE(ui->waitFor(
            [&] {
                QList<RefundViewModel*> all = ui->window()->contentItem()->findChildren<RefundViewModel*>();
                if (QObject* sheet = detailSheet()) all += sheet->findChildren<RefundViewModel*>();
                if (QQuickItem* page = ui->findVisible("posOrderDetailScreen")) all += page->findChildren<RefundViewModel*>();
                for (RefundViewModel* r : all)
                    if (r->isOpen()) refund = r;
                return refund != nullptr;
            },
            8000))
            << "the refund of the whole order opens";
        EXPECT_EQ(refund->page(), QStringLiteral("/refundTransaction")) << "a whole-order refund starts at its payments";
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager skips the PIN";
        EXPECT_EQ(calls("PUT", "/api/v1/kiosk/orders/reject-order/hist-21"), 0);
        refund->close();
        closeScreenHost();
    }
}

// Deduct orders of the Drevik channel on a terminal that reaches the LAN service: confirming one
// checks and then charges it there and records the payment; a served one's Pay charges it. The
// ordering PC is told of the confirmation.
TEST_F(DetailActionScreens, DeductOrdersAreConfirmedAndPaidThroughTheLanService) {
    BrandScope brand("drevik");
    FakeDeductService lan;
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        signIn();
        paymentMethods(lan.port());
        lan.received.clear();  // the service's check at the settings
        seed();
        seed();
        makeDeduct("hist-11");
        makeDeduct("hist-12");
        openHistory(c);

        PosOrderDetailViewModel* detail = openDetail("hist-11");
        ASSERT_NE(detail, nullptr);
        QString confirmLabel;
        for (const QVariant& b : detail->buttons())
            if (b.toMap().value("key") == QStringLiteral("confirm")) confirmLabel = b.toMap().value("label").toString();
        EXPECT_EQ(confirmLabel, S::current().confirmDeduct());
        shots(QStringLiteral("deduct_waiting"));
        ASSERT_TRUE(tapAction("confirm"));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 8000));
            DialogCenter::instance().top()->confirm();
        } else {
            ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().confirmOrderSuccess()); }, 8000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        // The settings' check of the service may come in late; it is no part of the order's road.
        const auto orderCalls = [&] {
            std::vector<FakeDeductService::Received> out;
            for (const auto& r : lan.received)
                if (r.path != "/fninf") out.push_back(r);
            return out;
        };
        ASSERT_TRUE(waitUntil([&] { return orderCalls().size() >= 3; }, 15000));  // ends as soon as they came
        lan.received = orderCalls();
        ASSERT_EQ(lan.received.size(), 3u);
        EXPECT_EQ(lan.received[0].path, "/udeduct");
        EXPECT_EQ(lan.received[0].formValue("m"), "0") << "checked first";
        EXPECT_EQ(lan.received[0].formValue("orderid"), QString::number(*read("hist-11").incrementId));
        EXPECT_EQ(lan.received[1].path, "/udeduct");
        EXPECT_EQ(lan.received[1].formValue("m"), "1") << "then charged";
        EXPECT_EQ(lan.received[2].path, "/mess") << "the ordering PC is told";
        EXPECT_EQ(read("hist-11").status, OrderStatusEnum::completed);

        lan.received = orderCalls();
        const size_t before = lan.received.size();
        detail = openDetail("hist-12");
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(tapAction("pay"));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().deductOrderSuccess()); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        EXPECT_NE(root->navigator()->currentName(), QStringLiteral("/payment"));
        lan.received = orderCalls();
        ASSERT_EQ(lan.received.size(), before + 1) << "charged once, no message for a payment";
        EXPECT_EQ(lan.received.back().path, "/udeduct");
        EXPECT_EQ(lan.received.back().formValue("m"), "1");
        EXPECT_EQ(read("hist-12").status, OrderStatusEnum::completed);
        closeScreenHost();
    }
}

// Split from the detail on both canvases: the split screen opens with the order; a split that
// went through closes the detail with the success toast.
TEST_F(DetailActionScreens, SplitOpensFromTheDetailAndADoneSplitClosesIt) {
    BrandScope brand("vantorel");
    signIn();
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c);
        PosOrderDetailViewModel* detail = openDetail("hist-2");
        ASSERT_NE(detail, nullptr);
        Navigator* nav = root->navigator();
        ASSERT_TRUE(tapAction("split"));
        ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/splitOrder"); }, 8000));
        EXPECT_TRUE(overlayGone());
        nav->pop(QVariant(true));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().splitOrderSuccess()); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        EXPECT_EQ(nav->currentName(), QStringLiteral("/posOrder"));
        closeScreenHost();
    }
}

// The list's rows are texts made by the terminal: a language switch with the list open makes
// them again (status, item count, the card buttons), from English to Vietnamese to Spanish.
TEST_F(DetailActionScreens, TheHistoryRowsFollowALanguageSwitch) {
    BrandScope brand("vantorel");
    signIn();
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c);
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            SCOPED_TRACE(lang);
            S::load(QString::fromLatin1(lang));
            QQuickItem* completed = card("hist-3");
            ASSERT_NE(completed, nullptr);
            ASSERT_TRUE(ui->waitFor([&] { return completed->property("statusLabel").toString() == S::current().completed(); }))
                << completed->property("statusLabel").toString().toStdString();
            QString refundLabel;
            for (const QVariant& a : completed->property("actions").toList())
                if (a.toMap().value("key") == QStringLiteral("refund")) refundLabel = a.toMap().value("label").toString();
            EXPECT_EQ(refundLabel, S::current().refund());
            EXPECT_EQ(completed->property("itemCountText").toString(), S::current().countItem(3));
            QQuickItem* waiting = card("hist-1");
            ASSERT_NE(waiting, nullptr);
            EXPECT_EQ(waiting->property("statusLabel").toString(), S::current().waiting());
            shot(QStringLiteral("list_switched"), lang);
        }
        S::load(QStringLiteral("en_US"));
        closeScreenHost();
    }
}

// An open popup (sheet, notice) anywhere in the window, by name.
bool popupOpen(QuickFixture& ui, const char* name) {
    std::function<bool(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QObject* o : item->findChildren<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            if (o->property("opened").toBool()) return true;
        for (QQuickItem* c : item->childItems())
            if (walk(c)) return true;
        return false;
    };
    return ui.window() && walk(ui.window()->contentItem());
}

QString printLabelOf(const PosOrderDetailViewModel& detail) {
    for (const QVariant& b : detail.buttons())
        if (b.toMap().value("key") == QStringLiteral("print")) return b.toMap().value("label").toString();
    return {};
}

// In the Ombrix brand Print first asks how the customer gets the receipt, from the detail on both
// canvases: nothing prints before the choice. An e-mail that fails stays on the choice with its
// reason and a retry; the wait notice shows while the retry goes out, and the one that went out
// closes the choice (the detail stays). Printed, the receipt reaches the counter printer and the
// button counts the print. From a tablet card the same choice opens over the list.
TEST_F(DetailActionScreens, OmbrixPrintAsksHowTheReceiptGoesAndOnlyADeliveredOneClosesTheChoice) {
    BrandScope brand("ombrix");
    signIn();
    seed();
    counterPrinter();
    auto tapNamed = [&](const char* name) {
        if (!ui->waitFor([&] { return ui->findVisible(QString::fromLatin1(name)) != nullptr; })) return false;
        return tapItem(ui->findVisible(QString::fromLatin1(name)));
    };
    auto sentReceipts = [&] {
        const auto reply =
            nlohmann::json::parse(demo->call("GET", QStringLiteral("/__control/sent-receipts")).second.toStdString());
        return reply.value("data", nlohmann::json::array());
    };
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c);
        const std::string id = c.small ? "hist-3" : "hist-2";
        PosOrderDetailViewModel* detail = openDetail(id.c_str());
        ASSERT_NE(detail, nullptr);
        ReceiptChoiceViewModel* receipt = detail->receipt();
        const int printed = counter.closedConnections();
        const size_t sentBefore = sentReceipts().size();
        ASSERT_TRUE(tapAction("print"));
        ASSERT_TRUE(ui->waitFor([&] { return popupOpen(*ui, "receiptSheet"); }));
        EXPECT_TRUE(receipt->isOpen());
        EXPECT_FALSE(receipt->hasTotal()) << "no payment to show from the history";
        shots(QStringLiteral("receipt_choice"));
        EXPECT_EQ(counter.closedConnections(), printed) << "nothing is printed before the choice";

        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/receipt-delivery"), R"({"fail": true})").first, 200);
        ASSERT_TRUE(tapNamed("receiptTile_email"));
        ASSERT_TRUE(ui->waitFor([&] { return popupOpen(*ui, "receiptValueSheet"); }));
        QQuickItem* field = ui->findVisible(QStringLiteral("receiptEmail"));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(tapItem(field));
        ui->type(QStringLiteral("lan@example.com"));
        ASSERT_TRUE(ui->waitFor([&] { return receipt->valid(); })) << receipt->value().toStdString();
        shots(QStringLiteral("receipt_email"));
        ASSERT_TRUE(tapNamed("receiptSubmit"));
        ASSERT_TRUE(ui->waitFor([&] { return !receipt->failure().isEmpty(); }, 8000));
        EXPECT_EQ(receipt->failure(), S::current().receiptNotSent());
        EXPECT_TRUE(receipt->isOpen()) << "a receipt that did not go is not taken as sent";
        ASSERT_TRUE(ui->waitFor([&] { return !popupOpen(*ui, "printTimerPopup"); }));
        EXPECT_EQ(sentReceipts().size(), sentBefore);
        shots(QStringLiteral("receipt_failed"));

        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/receipt-delivery"), R"({"fail": false})").first, 200);
        demo->fault({{"method", "GET"}, {"path", "/api/v2/receipts/customer/" + id}, {"delayMs", 2500}, {"times", 1}});
        ASSERT_TRUE(tapNamed("receiptRetry"));
        ASSERT_TRUE(ui->waitFor([&] { return popupOpen(*ui, "printTimerPopup"); }, 2000)) << "the wait notice while it goes";
        shot(QStringLiteral("receipt_sending"), "en");
        ASSERT_TRUE(ui->waitFor([&] { return !receipt->isOpen(); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !popupOpen(*ui, "printTimerPopup") && !popupOpen(*ui, "receiptSheet"); }));
        EXPECT_TRUE(detailOpen()) << "the receipt went out; the detail stays";
        const nlohmann::json sent = sentReceipts();
        ASSERT_EQ(sent.size(), sentBefore + 1) << sent.dump();
        EXPECT_EQ(sent.back().value("orderId", ""), id);
        EXPECT_EQ(sent.back().value("displayType", ""), "email");
        EXPECT_EQ(sent.back().value("email", ""), "lan@example.com");
        EXPECT_EQ(counter.closedConnections(), printed) << "an e-mail prints nothing";

        // On paper: the counter printer, and the button counts it.
        ASSERT_TRUE(tapAction("print"));
        ASSERT_TRUE(ui->waitFor([&] { return popupOpen(*ui, "receiptSheet"); }));
        ASSERT_TRUE(tapNamed("receiptTile_print"));
        ASSERT_TRUE(counter.waitForClosed(printed + 1, 20000));
        const QString once = S::current().rePrint() + QStringLiteral(" (1)");
        ASSERT_TRUE(ui->waitFor([&] { return !receipt->isOpen() && printLabelOf(*detail) == once; }, 8000))
            << printLabelOf(*detail).toStdString();
        EXPECT_TRUE(counter.allBytes().contains(
            demo->renderedDocument(QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(id))));
        EXPECT_EQ(read(id.c_str()).numberOfPrinted, 1);
        EXPECT_TRUE(overlayGone());
        EXPECT_TRUE(detailOpen());
        shots(QStringLiteral("receipt_printed"));
        closeScreenHost();
    }

    // A card's print icon on a tablet: the choice over the list; "No Receipt" leaves it unprinted.
    openHistory(kDesktopCanvas);
    auto* cards = qvariant_cast<PosOrderDetailViewModel*>(ui->find("cardActionHost")->property("detail"));
    ASSERT_NE(cards, nullptr);
    const int printed = counter.closedConnections();
    ASSERT_TRUE(tapItem(cardButton("hist-2", "print")));
    ASSERT_TRUE(ui->waitFor([&] { return cards->receipt()->isOpen() && popupOpen(*ui, "receiptSheet"); }));
    shot(QStringLiteral("card_receipt_choice"), "en");
    ASSERT_TRUE(tapNamed("noReceipt"));
    ASSERT_TRUE(ui->waitFor([&] { return !popupOpen(*ui, "receiptSheet"); }));
    QTest::qWait(300);
    EXPECT_EQ(counter.closedConnections(), printed) << "no receipt, nothing printed";
}

// The LAN service may answer after the history is open: the buttons of a deduct order on its card
// and in its detail follow the answer at once, without a reload (Confirm turns enabled), and
// follow it back when a later check finds no service.
TEST_F(DetailActionScreens, TheButtonsFollowALateAnswerOfTheLanService) {
    BrandScope brand("drevik");
    FakeDeductService lan;
    signIn();
    seed();
    seed();
    makeDeduct("hist-11");
    // The shop's deduct method at the fake service, which answers the check or hangs up.
    auto lanAnswers = [&](bool up) {
        lan.drop = !up;
        nlohmann::json methods = nlohmann::json::array();
        methods.push_back({{"type", "cash"}, {"isActive", true}, {"name", "Cash"}});
        methods.push_back({{"type", "deduct"},
                           {"isActive", true},
                           {"name", "Corvask"},
                           {"ip", "127.0.0.1"},
                           {"port", lan.port()},
                           {"key", "shop-key"}});
        const nlohmann::json body{
            {"data", {{"id", "ps-shop-hcm"}, {"shopId", "shop-hcm"}, {"tipOptions", {5, 10, 15}}, {"methods", methods}}},
            {"errors", nullptr},
            {"isSuccess", true}};
        demo->fault({{"method", "GET"},
                     {"path", "/api/v1/kiosk/management/payment-settings"},
                     {"status", 200},
                     {"body", body},
                     {"times", 1}});
        await(settings->getSetting());
        return waitUntil([&] { return settings->state().isCorvask == up; }, 8000);
    };
    const ShownList locked{{"print"}, {"reject"}, {"confirm", false}};
    const ShownList open{{"print"}, {"reject"}, {"confirm"}};
    auto cardShown = [&] {
        const int row = vm()->orders()->rowOf(QStringLiteral("hist-11"));
        return row < 0 ? ShownList{}
                       : posOrderDetailActionsScreenShownOf(
                             vm()->orders()->data(vm()->orders()->index(row), PosOrderListModel::ActionsRole).toList());
    };
    auto drawnGrey = [&](QQuickItem* button) { return button && button->property("color").value<QColor>() == QColor("#E9EAEC"); };
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(lanAnswers(false));
        openHistory(c);
        EXPECT_EQ(cardShown(), locked);
        EXPECT_TRUE(drawnGrey(cardButton("hist-11", "confirm")));
        const int lists = calls("GET", "/api/v1/kiosk/pos/orders");
        const int reads = calls("GET", "/api/v1/kiosk/pos/order/hist-11");

        ASSERT_TRUE(lanAnswers(true));
        ASSERT_TRUE(ui->waitFor([&] { return cardShown() == open; }));
        ASSERT_TRUE(ui->waitFor([&] { return !drawnGrey(cardButton("hist-11", "confirm")); })) << "the card as drawn";

        PosOrderDetailViewModel* detail = openDetail("hist-11");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(posOrderDetailActionsScreenShownOf(detail->buttons()), open);
        ASSERT_TRUE(lanAnswers(false));
        ASSERT_TRUE(ui->waitFor([&] { return posOrderDetailActionsScreenShownOf(detail->buttons()) == locked; }));
        ASSERT_TRUE(ui->waitFor([&] { return drawnGrey(ui->findVisible("action_confirm")); })) << "the detail as drawn";
        ASSERT_TRUE(lanAnswers(true));
        ASSERT_TRUE(ui->waitFor([&] {
            return posOrderDetailActionsScreenShownOf(detail->buttons()) == open && !drawnGrey(ui->findVisible("action_confirm"));
        }));
        EXPECT_EQ(calls("GET", "/api/v1/kiosk/pos/orders"), lists) << "no reload of the list";
        EXPECT_EQ(calls("GET", "/api/v1/kiosk/pos/order/hist-11"), reads + 1) << "the order read once, for the detail";
        closeScreenHost();
    }
}

// The detail's buttons keep their labels whole on both canvases in three languages, the
// phone's row of three ("Tách đơn", "Dividir pedido") and a bill printed a dozen times
// ("Re - Print (12)") included.
TEST_F(DetailActionScreens, TheDetailButtonsKeepTheirLabelsWholeInEveryLanguage) {
    BrandScope brand("vantorel");
    signIn();
    seed();
    patch("hist-1", {{"numberOfPrinted", 12}});
    patch("hist-3", {{"numberOfPrinted", 3}});
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openHistory(c);
        for (const char* id : {"hist-2", "hist-3", "hist-1"}) {
            SCOPED_TRACE(id);
            PosOrderDetailViewModel* detail = openDetail(id);
            ASSERT_NE(detail, nullptr);
            for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
                SCOPED_TRACE(lang);
                S::load(QString::fromLatin1(lang));
                ASSERT_TRUE(ui->settle());
                for (const QVariant& b : detail->buttons()) {
                    const QString key = b.toMap().value("key").toString();
                    QQuickItem* button = ui->findVisible(QStringLiteral("action_") + key);
                    ASSERT_NE(button, nullptr) << key.toStdString();
                    QQuickItem* label = descendant(button, QStringLiteral("actionLabel"));
                    ASSERT_NE(label, nullptr) << key.toStdString();
                    EXPECT_EQ(label->property("text").toString(), b.toMap().value("label").toString());
                    EXPECT_FALSE(label->property("truncated").toBool())
                        << key.toStdString() << " " << label->property("text").toString().toStdString();
                    EXPECT_GE(label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 12)
                        << "still readable";
                }
                if (std::string(id) == "hist-2") shot(QStringLiteral("serving_labels"), lang);
            }
            S::load(QStringLiteral("en_US"));
            detail->close();
            ASSERT_TRUE(ui->waitFor([&] { return !detailOpen(); }, 8000));
        }
        closeScreenHost();
    }
}

}  // namespace
