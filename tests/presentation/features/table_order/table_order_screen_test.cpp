// The table-order screen against the demo back office and a fake network printer: a table with
// several orders (a dine-in order, a paid one and a gift-card sale), switching orders, the
// enabling of every action, the provisional bill (first print at once, a reprint only after its
// confirmation), paying and coming back, cancelling with and without the manager check (the
// approver sent is that cancel's own), solving, clearing, merging another table and moving an
// order with their error toasts, merging orders, and the split screen; with photos on both
// canvases in the three languages.
#include "presentation/features/table_order/split_order_screen_view_model.h"
#include "presentation/features/table_order/table_order_screen_view_model.h"

#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_ext.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/discount_api.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_holders.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/features/table_order/table_order_module.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QTest>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

class TableOrderScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        TapThrottle::resetForTests();
        await(data.dm->init());
        client = demoClient(demo->baseUrl(), data.dm.get());
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        l.registerSingleton<TableRepository>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        l.registerSingleton<OrderRepository>(orders);
        registerTableHolders(l);
        RouteRegistry routes;
        table_order_feature::registerModule(routes);
        auto o = quickPrinterOptions();
        printer = std::make_shared<PrinterDeviceBloc>(
            store, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr),
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client), [this] { return store->printers; }),
            queue, o);
        l.registerSingleton<PrinterDeviceBloc>(printer);
    }
    void TearDown() override {
        closeScreenHost();
        closeOpenWork(&queue);
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }
    // Signs in as the manager, or as a cashier who may cancel but must ask a manager first.
    void signIn(bool manager) {
        if (!manager) {
            const auto [status, reply] =
                demo->call("POST", "/api/v1/auth/kiosk/select-shop",
                           R"({"brandCode":"demo","phoneNumber":"0900000002","password":"5678","shopId":"shop-hcm"})");
            ASSERT_EQ(status, 200);
            nlohmann::json body = nlohmann::json::parse(reply.toStdString());
            body["data"]["user"]["rights"] = {"kiosk_create_order", "kiosk_void_order", "kiosk_cancel_order"};
            demo->fault(
                {{"method", "POST"}, {"path", "/api/v1/auth/kiosk/select-shop"}, {"status", 200}, {"body", body}, {"times", 1}});
        }
        auto auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        getIt().registerSingleton<AuthRepository>(auth);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        getIt().registerSingleton<UserCubit>(user);
        // The manager check asks the back office about the PIN for this signed-in user.
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(auth, user));
        ASSERT_TRUE(manager ? signInAtShop(*user, nullptr)
                            : signInAtShop(*user, nullptr, QStringLiteral("shop-hcm"), QStringLiteral("0900000002"),
                                           QStringLiteral("5678")));
        ASSERT_TRUE(user->state().user);
        tables = getIt().get<TableCubit>();
        await(tables->getTableGroups(QStringLiteral("shop-hcm")));
        ASSERT_TRUE(waitUntil([&] { return tables->state().tableGroupMap.size() == 2; }, 6000));
    }
    void seed(const char* tableId, int printed = 0) {
        const QByteArray body =
            QByteArray(R"({"tableId": ")") + tableId + R"(", "printed": )" + QByteArray::number(printed) + "}";
        const auto [status, reply] = demo->call("POST", "/__control/tables/orders", body);
        ASSERT_EQ(status, 200) << reply.toStdString();
        // The table screen hands over the table as last loaded: occupied now that it has orders.
        await(tables->getTableGroups(QStringLiteral("shop-hcm")));
        ASSERT_TRUE(waitUntil([&] { return tableOf(tableId).status == TableStatusEnum::occupied; }, 4000));
    }
    TableInfo tableOf(const char* id) {
        for (const auto& [group, list] : tables->state().tableGroupMap.entries())
            for (const TableInfo& t : list)
                if (t.id == QString::fromLatin1(id)) return t;
        ADD_FAILURE() << "no table " << id;
        return {};
    }
    // The cart and the order editor of the selling screens, over the demo, as the shell makes them.
    void sellingHolders() {
        auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        discounts = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discountRepo));
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        CartBlocOptions co;
        co.isOmbrix = [] { return false; };
        cart =
            std::make_shared<CartBloc>(std::make_shared<CartInteractorImpl>(orders, discountRepo, app, data.dm), discounts, co);
        OrderBlocOptions oo;
        oo.isOmbrix = [] { return false; };
        auto products = std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm);
        editor = std::make_shared<OrderBloc>(
            cart, discounts,
            std::make_shared<OrderEditInteractorImpl>(products, orders, getIt().get<AuthRepository>(), discountRepo), oo);
        getIt().registerSingleton<DiscountBloc>(discounts);
        getIt().registerSingleton<CartBloc>(cart);
        getIt().registerSingleton<OrderBloc>(editor);
        cart->add(InitCartEvent{});
        settleSelling();
    }
    void settleSelling() {
        ASSERT_TRUE(waitUntil(
            [&] { return cart->runningHandlers() == 0 && discounts->runningHandlers() == 0 && editor->runningHandlers() == 0; },
            10000));
    }
    const Cart& activeCart() { return CartStateExt::activeCart(cart->state()); }
    // `fromHome`: the home screen stands under the table screen, as after a sign-in.
    // `withDialogs`: the shell's question dialogs are drawn over the screen, as in the terminal.
    void open(const Canvas& c, const char* tableId, bool fromHome = false, bool withDialogs = false) {
        openScreenHost(c.small);
        if (fromHome) root->navigator()->push(QStringLiteral("/home"));
        TableOrderArgs args;
        args.table = QVariant::fromValue(tableOf(tableId));
        // The page's route argument, as the route table hands it over.
        probe.insert(QStringLiteral("table"), args.table);
        ui->setContextObject("RouteProbe", &probe);
        // The table screen, where a tapped table opens its orders.
        root->navigator()->push(QStringLiteral("/table"));
        result = root->navigator()->push(QStringLiteral("/tableOrder"), args);
        ASSERT_TRUE(result);
        const QString page =
            withDialogs ? QStringLiteral("import QtQuick\nimport Pos.Features.TableOrder\nItem {\n"
                                         "TableOrderScreen { anchors.fill: parent; table: RouteProbe.table }\n"
                                         "Loader { anchors.fill: parent; source: "
                                         "\"qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml\" } }")
                        : QStringLiteral("import Pos.Features.TableOrder\nTableOrderScreen { table: RouteProbe.table }");
        ASSERT_TRUE(ui->loadString(page, c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(
            ui->waitFor([&] { return vm() && vm()->status() == QStringLiteral("success") && !vm()->orderLoading(); }, 6000))
            << ui->errors().toStdString();
    }
    TableOrderScreenViewModel* vm() {
        QQuickItem* page = ui->find(QStringLiteral("tableOrderScreen"));
        return page ? qvariant_cast<TableOrderScreenViewModel*>(page->property("model")) : nullptr;
    }
    const Order* selected() {
        return vm() && vm()->cubit() && vm()->cubit()->state().order ? &*vm()->cubit()->state().order : nullptr;
    }
    bool select(const QString& orderId) {
        const auto& list = vm()->cubit()->state().orders;
        for (const Order& o : list)
            if (o.id == orderId && o.incrementId) {
                // The number buttons on tablets, the order tabs on small devices.
                const QString button = layout && layout->isSmallDevice() ? QStringLiteral("mtab_") + orderId
                                                                         : QStringLiteral("orderNo_%1").arg(*o.incrementId);
                if (!tap(button)) return false;
                return ui->waitFor([&] { return selected() && selected()->id == orderId && !vm()->orderLoading(); });
            }
        return false;
    }
    // An open sheet or dialog of the screen, by name.
    QObject* popup(const char* name) {
        for (const char* view : {"tableOrderScreen", "splitOrderScreen"}) {
            QQuickItem* page = ui->find(QString::fromLatin1(view));
            if (!page) continue;
            for (QObject* o : page->findChildren<QObject*>(QString::fromLatin1(name)))
                if (o->property("opened").toBool()) return o;
        }
        return nullptr;
    }
    // Taps a button of the one open dialog and waits for it to close.
    bool answerPopup(const char* button) {
        if (!ui->waitFor([&] { return popup("tableConfirmDialog") || popup("mergeOrderConfirmDialog"); })) return false;
        if (!tap(QString::fromLatin1(button))) return false;
        return ui->waitFor([&] { return !popup("tableConfirmDialog") && !popup("mergeOrderConfirmDialog"); });
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(TapThrottle::kWindowMs + 20);
        return ui->click(name);
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    int calls(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path) ++n;
        return n;
    }
    nlohmann::json lastBody(const std::string& path) {
        nlohmann::json found;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path) found = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
        return found;
    }
    bool answerDialog(bool confirm) {
        if (!ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 4000)) return false;
        DialogEntry* d = DialogCenter::instance().top();
        if (confirm)
            d->confirm();
        else
            d->back();
        return true;
    }
    bool approve() { return approveWithPin(); }
    // The closing value of the screen, once it left the stack.
    std::optional<bool> closedWith() {
        if (!result || !result->isDone()) return std::nullopt;
        return result->result().toBool();
    }
    SplitOrderScreenViewModel* splitVm() {
        QQuickItem* page = ui->find(QStringLiteral("splitOrderScreen"));
        return page ? qvariant_cast<SplitOrderScreenViewModel*>(page->property("model")) : nullptr;
    }
    void openSplit(const Canvas& c, const QString& orderId) {
        openScreenHost(c.small);
        const auto loaded = await(orders->getOrderById(orderId));
        ASSERT_TRUE(loaded.data);
        SplitOrderArgs args;
        args.order = QVariant::fromValue(*loaded.data);
        probe.insert(QStringLiteral("order"), args.order);
        ui->setContextObject("RouteProbe", &probe);
        root->navigator()->push(QStringLiteral("/table"));
        result = root->navigator()->push(QStringLiteral("/splitOrder"), args);
        ASSERT_TRUE(result);
        ASSERT_TRUE(ui->loadString(QStringLiteral("import Pos.Features.TableOrder\nSplitOrderScreen { order: RouteProbe.order }"),
                                   c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return splitVm() && splitVm()->splitOrders().size() == 2; }, 4000));
    }
    QVariantMap part(int i) { return splitVm()->splitOrders()[i].toMap(); }
    // Selects the units of the first split order at these positions, then drops them on `target`.
    bool moveUnits(std::vector<int> positions, int target) {
        const QVariantList units = part(0).value("units").toList();
        for (int p : positions)
            if (!tap(QStringLiteral("unit_") + units[p].toMap().value("splitId").toString())) return false;
        const QString zone = QStringLiteral("dropZone_") + part(target).value("title").toString();
        if (!ui->waitFor([&] { return ui->findVisible(zone) != nullptr; })) return false;
        return tap(zone);
    }
    // The quantities {name: [qty, delivered]} of each open order on the table, by order.
    std::map<QString, std::vector<std::pair<qint64, qint64>>> linesAt(const char* tableId) {
        std::map<QString, std::vector<std::pair<qint64, qint64>>> out;
        const auto reply = await(orders->getOrderByTable(QString::fromLatin1(tableId)));
        for (const Order& o : reply.data.value_or(std::vector<Order>{}))
            for (const OrderItem& i : o.orderItems)
                if (!i.deletedAt) out[o.id.value_or(QString())].push_back({i.qty.value_or(0), i.deliveryQty.value_or(0)});
        return out;
    }
    // Each picture also checks that the screen's buttons in sight take a finger.
    QString shot(const QString& what, const Canvas& c, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(300);
        EXPECT_EQ(fingerFaultsAmong(ui->window(), {"viewMore", "mergeTable", "clearTable", "addSplit", "saveSplit",
                                                   "solvedButton", "printAll", "addNew", "editOrder"}),
                  "")
            << what.toStdString() << " " << c.name << " " << lang;
        return ui->screenshot(
            QStringLiteral("table_order_%1_%2_%3").arg(what, QString::fromLatin1(c.name), QString::fromLatin1(lang)));
    }
    void loadPrinters(std::vector<POSPrinterDevice> list) {
        store->printers = std::move(list);
        bool done = false;
        printer->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { done = true; }});
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<TableCubit> tables;
    std::shared_ptr<test::PrinterStore> store = std::make_shared<test::PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printer;
    std::shared_ptr<DiscountBloc> discounts;
    std::shared_ptr<CartBloc> cart;
    std::shared_ptr<OrderBloc> editor;
    QQmlPropertyMap probe;
    RouteResult result;
};

TEST_F(TableOrderScreens, SeveralOrdersSwitchAndEachOrderEnablesItsOwnActions) {
    signIn(true);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    auto* model = vm();
    ASSERT_EQ(model->orders().size(), 3);
    EXPECT_TRUE(model->orders()[0].toMap().value("selected").toBool()) << "the first is selected after loading";
    EXPECT_TRUE(model->showPrintAll());
    ASSERT_EQ(selected()->id, QStringLiteral("tbl-hcm-3-dine"));

    // The dine-in order: two units left of Phở (one refunded), two of Trà đá, a voided flan.
    EXPECT_TRUE(model->canMoveOrder());
    EXPECT_TRUE(model->canMergeOrder());
    EXPECT_TRUE(model->canSplitOrder());
    EXPECT_TRUE(model->canPay());
    EXPECT_TRUE(model->canPrint());
    EXPECT_FALSE(model->canCancel()) << "an order being served with plain lines cannot be cancelled";
    ASSERT_EQ(model->lines().size(), 3);
    EXPECT_TRUE(model->lines()[2].toMap().value("voided").toBool());
    EXPECT_EQ(model->pillText(), S::current().payOf(formatCurrency(selected()->grandTotal)));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("screen"), kDesktopCanvas, lang);
    }
    S::load(QStringLiteral("en_US"));

    // The paid order locks the order actions; the table's own stay.
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-paid")));
    EXPECT_FALSE(model->canMoveOrder());
    EXPECT_FALSE(model->canMergeOrder());
    EXPECT_FALSE(model->canSplitOrder());
    EXPECT_FALSE(model->canCancel());
    EXPECT_NE(ui->findVisible("mergeTable"), nullptr);
    EXPECT_TRUE(model->canClearTable());

    // The gift-card sale: locked too, but it can be cancelled.
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-gift")));
    EXPECT_FALSE(model->canMoveOrder());
    EXPECT_TRUE(model->canCancel());
    EXPECT_EQ(model->infoRows().last().toMap().value("value").toString(),
              S::current().averageSpendValue(formatCurrency(selected()->grandTotal / 2)));
}

TEST_F(TableOrderScreens, TheProvisionalBillPrintsAtOnceAndAReprintOnlyAfterItsConfirmation) {
    signIn(true);
    FakeNetworkPrinter counter;
    loadPrinters({counterPrinterAt(counter)});
    seed("tbl-hcm-3");
    seed("tbl-hcm-2", 1);

    open(kDesktopCanvas, "tbl-hcm-3");
    EXPECT_EQ(vm()->printText(), S::current().printProvisionalBill());
    ASSERT_TRUE(tap("printBill"));
    ASSERT_TRUE(counter.waitForClosed(1, 20000)) << "never printed before: no question";
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
    EXPECT_FALSE(counter.allBytes().isEmpty());
    EXPECT_TRUE(vm()->cubit()->state().isUpdated) << "a print counts as a change";
    ASSERT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));

    // Printed once before: the count shows, and nothing prints before Confirm.
    open(kDesktopCanvas, "tbl-hcm-2");
    EXPECT_EQ(vm()->printText(), S::current().printProvisionalBill() + QStringLiteral(" (1)"));
    const int before = counter.closedConnections();
    ASSERT_TRUE(tap("printBill"));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().reprintConfirm(1));
    ASSERT_TRUE(answerDialog(false));
    QTest::qWait(500);
    EXPECT_EQ(counter.closedConnections(), before) << "Back prints nothing";
    ASSERT_TRUE(tap("printBill"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(counter.waitForClosed(before + 1, 20000));
}

// Ombrix, on both canvases: the provisional bill first asks how it goes to the customer; nothing
// prints before the choice. An e-mail goes through the back office and closes the choice; the
// printed bill reaches the counter's printer, closes the choice and counts the print.
TEST_F(TableOrderScreens, OmbrixAsksHowTheProvisionalBillGoesBeforePrintingIt) {
    struct OmbrixBrand {
        OmbrixBrand() { Project::overrideForTests(QStringLiteral("ombrix")); }
        ~OmbrixBrand() { Project::resetOverride(); }
    } brand;
    signIn(true);
    FakeNetworkPrinter counter;
    loadPrinters({counterPrinterAt(counter)});
    auto sentReceipts = [&] {
        const auto reply =
            nlohmann::json::parse(demo->call("GET", QStringLiteral("/__control/sent-receipts")).second.toStdString());
        return reply.value("data", nlohmann::json::array());
    };
    struct Case {
        const Canvas* canvas;
        const char* table;
    };
    for (const Case& k : {Case{&kDesktopCanvas, "tbl-hcm-3"}, Case{&kSmallCanvas, "tbl-hcm-2"}}) {
        SCOPED_TRACE(k.canvas->name);
        seed(k.table);
        open(*k.canvas, k.table);
        const QString orderId = selected()->id.value_or(QString());
        ReceiptChoiceViewModel* receipt = vm()->receipt();
        auto openChoice = [&] {
            if (k.canvas->small) {
                if (!tap("viewMore")) return false;
                if (!ui->waitFor([&] { return popup("tableOrderActionsSheet") != nullptr; })) return false;
            }
            return tap("printBill") && ui->waitFor([&] { return popup("receiptSheet") != nullptr; });
        };
        const int printed = counter.closedConnections();
        const size_t sentBefore = sentReceipts().size();
        ASSERT_TRUE(openChoice());
        EXPECT_TRUE(receipt->isOpen());
        EXPECT_FALSE(receipt->hasTotal()) << "a provisional bill has no payment to show";
        QTest::qWait(300);
        EXPECT_EQ(counter.closedConnections(), printed) << "nothing is printed before the choice";
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("receipt_choice"), *k.canvas, lang);
        }
        S::load(QStringLiteral("en_US"));

        ASSERT_TRUE(tap("receiptTile_email"));
        ASSERT_TRUE(ui->waitFor([&] { return popup("receiptValueSheet") != nullptr; }));
        ASSERT_TRUE(tap("receiptEmail"));
        ui->type(QStringLiteral("lan@example.com"));
        ASSERT_TRUE(ui->waitFor([&] { return receipt->valid(); })) << receipt->value().toStdString();
        ASSERT_TRUE(tap("receiptSubmit"));
        ASSERT_TRUE(ui->waitFor([&] { return !receipt->isOpen() && popup("receiptSheet") == nullptr; }, 8000));
        const nlohmann::json sent = sentReceipts();
        ASSERT_EQ(sent.size(), sentBefore + 1) << sent.dump();
        EXPECT_EQ(sent.back().value("orderId", ""), orderId.toStdString());
        EXPECT_EQ(sent.back().value("displayType", ""), "email");
        EXPECT_EQ(sent.back().value("email", ""), "lan@example.com");
        EXPECT_EQ(counter.closedConnections(), printed) << "an e-mail prints nothing";

        // On paper: the counter's printer, then the choice closes and the count shows.
        if (k.canvas->small && !popup("tableOrderActionsSheet")) {
            ASSERT_TRUE(tap("viewMore"));
        }
        ASSERT_TRUE(tap("printBill"));
        ASSERT_TRUE(ui->waitFor([&] { return popup("receiptSheet") != nullptr; }));
        ASSERT_TRUE(tap("receiptTile_print"));
        ASSERT_TRUE(counter.waitForClosed(printed + 1, 20000));
        ASSERT_TRUE(ui->waitFor([&] { return !receipt->isOpen() && popup("receiptSheet") == nullptr; }, 8000));
        EXPECT_TRUE(counter.allBytes().contains(demo->renderedDocument(QStringLiteral("/api/v2/receipts/customer/") + orderId)));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->printed() == 1; }, 8000)) << vm()->printed();
        EXPECT_EQ(vm()->printText(), S::current().printProvisionalBill() + QStringLiteral(" (1)"));
        ASSERT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        closeScreenHost();
    }
}

TEST_F(TableOrderScreens, PrintAllAsksFirstAndPrintsEveryOrderOfTheTable) {
    signIn(true);
    FakeNetworkPrinter counter;
    loadPrinters({counterPrinterAt(counter)});
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    ASSERT_TRUE(tap("printAll"));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().printAllConfirm());
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().printerConnecting()); }));
    ASSERT_TRUE(counter.waitForClosed(1, 20000));
}

TEST_F(TableOrderScreens, PayingGoesThroughThePaymentScreenAndComesBackClosed) {
    signIn(true);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    Navigator* nav = root->navigator();
    ASSERT_TRUE(tap("payOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/payment"); }));
    // A second tap while the payment is open pushes nothing more.
    vm()->pay();
    EXPECT_EQ(nav->currentName(), QStringLiteral("/payment"));
    const int depth = nav->depth();
    EXPECT_EQ(nav->names().count(QStringLiteral("/payment")), 1);
    nav->pop(true);
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }));
    EXPECT_TRUE(*closedWith());
    EXPECT_EQ(nav->depth(), depth - 2);
}

TEST_F(TableOrderScreens, ACancelSendsTheApproverOfItsOwnCheck) {
    signIn(false);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-gift")));
    ASSERT_TRUE(vm()->canCancel());

    // Closing the manager check cancels nothing.
    ASSERT_TRUE(tap("cancelOrder"));
    ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
    VerificationCenter::instance().current()->cancel();
    QTest::qWait(300);
    EXPECT_EQ(popup("reasonSheet"), nullptr);

    // Approved: the reason sheet; an empty reason keeps it.
    ASSERT_TRUE(tap("cancelOrder"));
    ASSERT_TRUE(approve());
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") != nullptr; }));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("reason"), kDesktopCanvas, lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().reasonRequired()); }));
    EXPECT_NE(popup("reasonSheet"), nullptr);
    EXPECT_EQ(calls("PUT", "/api/v1/kiosk/order/cancel"), 0);

    // A refused cancel shows the code's message and sends the approval of this very check.
    demo->fault({{"path", "/api/v1/kiosk/order/cancel"},
                 {"status", 400},
                 {"times", 1},
                 {"body", {{"code", 400}, {"error", "order_has_been_paid"}, {"message", "refused"}}}});
    ASSERT_TRUE(vm()->submitReason(QStringLiteral("  ")));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(message(TableOrderErrorType::order_has_been_paid)); }));
    EXPECT_EQ(lastBody("/api/v1/kiosk/order/cancel").value("approvedById", nlohmann::json()), "user-manager");
    EXPECT_EQ(lastBody("/api/v1/kiosk/order/cancel").value("reason", std::string()), "  ") << "sent as typed";
    EXPECT_FALSE(closedWith().has_value());

    // The next cancel asks again: nothing of the first approval is kept.
    if (QObject* sheet = popup("reasonSheet")) QMetaObject::invokeMethod(sheet, "close");
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") == nullptr; }));
    ASSERT_TRUE(tap("cancelOrder"));
    ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; })) << "asked again";
    ASSERT_TRUE(approve());
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") != nullptr; }));
    ASSERT_TRUE(vm()->submitReason(QStringLiteral("guest left")));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }));
    EXPECT_TRUE(*closedWith());
    EXPECT_TRUE(toastSays(S::current().cancelOrderSuccess()));
    EXPECT_EQ(await(orders->getOrderById(QStringLiteral("tbl-hcm-3-gift"))).data->status, OrderStatusEnum::canceled);
}

TEST_F(TableOrderScreens, AUserWhoMaySkipTheCheckCancelsWithoutAnApprover) {
    signIn(true);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-gift")));
    ASSERT_TRUE(tap("cancelOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") != nullptr; }));
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr);
    ASSERT_TRUE(vm()->submitReason(QStringLiteral("guest left")));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }));
    EXPECT_TRUE(lastBody("/api/v1/kiosk/order/cancel").value("approvedById", nlohmann::json("x")).is_null());
}

TEST_F(TableOrderScreens, SolvingAndClearingTheTable) {
    signIn(true);
    seed("tbl-hcm-3");
    demo->call("POST", "/__control/tables/mark", R"({"tableId": "tbl-hcm-3", "isHelp": true})");
    await(tables->getTableGroups(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(waitUntil([&] { return tableOf("tbl-hcm-3").isHelp; }, 4000));
    open(kDesktopCanvas, "tbl-hcm-3");
    ASSERT_NE(ui->findVisible("solvedButton"), nullptr);
    EXPECT_TRUE(vm()->backValue()) << "still asking for help";
    ASSERT_TRUE(tap("solvedButton"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().tableSolved()); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("solvedButton") == nullptr; }));

    // A refused clear keeps the screen with the fallback text; a clear closes it with true.
    // (The seeded table holds unpaid orders: each clear is asked first.)
    demo->fault({{"path", "/api/v1/kiosk/management/clear/tbl-hcm-3"}, {"status", 500}, {"times", 1}});
    ASSERT_TRUE(tap("clearTable"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }));
    EXPECT_FALSE(closedWith().has_value());
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    ASSERT_TRUE(tap("clearTable"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }));
    EXPECT_TRUE(*closedWith());
}

// "Clear table" on a table whose orders are not all paid asks first, naming the unpaid orders and
// what they still owe, and saying that they stay open; Back sends nothing, the clear after the
// question goes through and the orders are still open on the back office. A table whose orders
// are all paid clears at once. (A table with orders is cleared on tablets only: the small
// device's table screen offers "Clear table" on an empty table alone.)
TEST_F(TableOrderScreens, ClearingATableWithAnUnpaidOrderAsksFirstAndSaysItStaysOpen) {
    signIn(true);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3", false, true);
    // The dine-in and the gift-card orders owe money; the paid one does not.
    QStringList numbers;
    double owed = 0;
    for (const Order& o : vm()->cubit()->state().orders)
        if (OrderExt::unpaidAmount(o) > 0) {
            numbers << QStringLiteral("#%1").arg(*o.incrementId);
            owed += OrderExt::unpaidAmount(o);
        }
    ASSERT_EQ(numbers.size(), 2);
    const std::string clear = "/api/v1/kiosk/management/clear/tbl-hcm-3";
    ASSERT_TRUE(tap("clearTable"));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }, 4000));
    EXPECT_EQ(DialogCenter::instance().top()->message(),
              S::current().clearTableUnpaidConfirm(numbers.join(QStringLiteral(", ")), formatCurrency(owed)));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("clear_unpaid_question"), kDesktopCanvas, lang);
    }
    S::load(QStringLiteral("en_US"));
    // The question as drawn, answered by a tap on its own buttons.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("dialogMessage") != nullptr; }));
    EXPECT_EQ(ui->findVisible("dialogMessage")->property("text").toString(), DialogCenter::instance().top()->message());
    ASSERT_TRUE(tap("groupCancel"));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() == nullptr; }));
    QTest::qWait(200);
    EXPECT_EQ(calls("PUT", clear), 0) << "Back clears nothing";
    EXPECT_FALSE(closedWith().has_value());
    ASSERT_TRUE(tap("clearTable"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("dialogMessage") != nullptr; }));
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }, 6000));
    EXPECT_EQ(calls("PUT", clear), 1);
    EXPECT_EQ(await(orders->getOrderById(QStringLiteral("tbl-hcm-3-dine"))).data->status, OrderStatusEnum::processing)
        << "the order stays open, as the question said";
    closeScreenHost();

    // A table left marked done with no order open: cleared at once, nothing asked.
    demo->call("POST", "/__control/tables/mark", R"({"tableId": "tbl-hcm-6", "status": "done"})");
    await(tables->getTableGroups(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(waitUntil([&] { return tableOf("tbl-hcm-6").status == TableStatusEnum::done; }, 4000));
    open(kDesktopCanvas, "tbl-hcm-6", false, true);
    ASSERT_TRUE(tap("clearTable"));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }, 6000));
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
}

// A dine-in order of T1 placed at the counter goes to the kitchen. Its tiramisu is split off on
// the split screen by taps, and the new order is moved to T4 on the table screen by taps: the
// kitchen's list then holds every line once, under its own order and table, and the moved
// order names T4 wherever it is read back (its record, the table of T4).
TEST_F(TableOrderScreens, ASplitOffDishAndAMovedOrderAreInTheKitchenOnceUnderTheirNewOrderAndTable) {
    signIn(true);
    PlaceOrderRequest r;
    r.shopId = QStringLiteral("shop-hcm");
    r.toGo = false;
    r.tableId = QStringLiteral("tbl-hcm-1");
    r.tableName = QStringLiteral("T1");
    r.orderItems = {OrderItemRequest{.productId = "open-c", .productName = "Bánh croissant bơ", .qty = 2, .price = dong(35'000)},
                    OrderItemRequest{.productId = "open-b", .productName = "Bánh mì", .qty = 2, .price = dong(25'000)},
                    OrderItemRequest{.productId = "open-t", .productName = "Tiramisu", .qty = 1, .price = dong(45'000)}};
    const QString first = await(orders->placeOrder(r)).data->orderId.value_or(QString());
    ASSERT_FALSE(first.isEmpty());
    await(tables->getTableGroups(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(waitUntil([&] { return tableOf("tbl-hcm-1").status == TableStatusEnum::occupied; }, 4000));
    // The kitchen's list: {order id: [table, lines "name xqty"]}.
    const auto kitchen = [&] {
        net::HttpRequest q;
        q.path = QStringLiteral("/api/v1/kds/management/orders");
        const net::HttpResponse reply = await(client->send(q));
        std::map<std::string, std::pair<std::string, std::vector<std::string>>> out;
        const nlohmann::json data = reply.body ? (*reply.body)["data"] : nlohmann::json::array();
        for (const auto& o : data) {
            auto& entry = out[o.value("id", std::string())];
            entry.first = o.value("tableName", nlohmann::json()).is_string() ? o["tableName"].get<std::string>() : std::string();
            for (const auto& i : o["orderItems"])
                entry.second.push_back(i.value("productName", std::string()) + " x" + std::to_string(i.value("qty", 0)));
        }
        return out;
    };
    ASSERT_EQ(kitchen()[first.toStdString()].second.size(), 3u);

    // The split screen: the tiramisu's unit tapped, dropped on the second order, saved.
    openSplit(kDesktopCanvas, first);
    QString tiramisuUnit;
    for (const QVariant& u : part(0).value("units").toList())
        if (u.toMap().value("name").toString() == QStringLiteral("Tiramisu")) tiramisuUnit = u.toMap().value("splitId").toString();
    ASSERT_FALSE(tiramisuUnit.isEmpty());
    ASSERT_TRUE(tap(QStringLiteral("unit_") + tiramisuUnit));
    ASSERT_TRUE(tap("dropZone_" + part(1).value("title").toString()));
    ASSERT_TRUE(ui->waitFor([&] { return splitVm()->canSave(); }));
    ASSERT_TRUE(tap("saveSplit"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }, 6000));
    closeScreenHost();
    QString second;
    const auto atOne = await(orders->getOrderByTable(QStringLiteral("tbl-hcm-1")));
    ASSERT_TRUE(atOne.data);
    for (const Order& o : *atOne.data)
        if (o.id != first) second = o.id.value_or(QString());
    ASSERT_FALSE(second.isEmpty());
    {
        auto k = kitchen();
        EXPECT_EQ(k[first.toStdString()], (std::pair<std::string, std::vector<std::string>>{
                                              "T1", {"Bánh croissant bơ x2", "Bánh mì x2"}}));
        EXPECT_EQ(k[second.toStdString()], (std::pair<std::string, std::vector<std::string>>{"T1", {"Tiramisu x1"}}))
            << "the split-off dish reaches the kitchen";
    }

    // The table screen: the new order selected, moved to T4 through the chooser.
    await(tables->getTableGroups(QStringLiteral("shop-hcm")));
    open(kDesktopCanvas, "tbl-hcm-1");
    ASSERT_TRUE(select(second));
    ASSERT_TRUE(tap("moveOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("chooseTableSheet") != nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("tile_T4") || ui->findVisible("table_T4"); }, 6000));
    ASSERT_TRUE(tap(ui->findVisible("tile_T4") ? QStringLiteral("tile_T4") : QStringLiteral("table_T4")));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableConfirmDialog") != nullptr; }));
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().moveOrderSuccess()); }, 6000));
    {
        auto k = kitchen();
        EXPECT_EQ(k[first.toStdString()].first, "T1");
        EXPECT_EQ(k[second.toStdString()], (std::pair<std::string, std::vector<std::string>>{"T4", {"Tiramisu x1"}}));
        int tiramisu = 0;
        for (const auto& [id, entry] : k)
            tiramisu += int(std::count(entry.second.begin(), entry.second.end(), std::string("Tiramisu x1")));
        EXPECT_EQ(tiramisu, 1) << "once";
    }
    EXPECT_EQ(await(orders->getOrderById(second)).data->tableName, QStringLiteral("T4"))
        << "the history reads the table the order sits at";
    const auto atFour = await(orders->getOrderByTable(QStringLiteral("tbl-hcm-4")));
    ASSERT_EQ(atFour.data->size(), 1u);
    EXPECT_EQ(atFour.data->front().tableName, QStringLiteral("T4"));
}

TEST_F(TableOrderScreens, MergingATableAndMovingAnOrderConfirmFirstAndShowTheirErrors) {
    signIn(true);
    seed("tbl-hcm-3");
    seed("tbl-hcm-2");
    open(kDesktopCanvas, "tbl-hcm-3");
    auto* model = vm();

    // Merge table 2 in: the chooser, the confirmation naming both tables.
    ASSERT_TRUE(tap("mergeTable"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("chooseTableSheet") != nullptr; }));
    model->tableChosen(QStringLiteral("tbl-hcm-2"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableConfirmDialog") != nullptr; }));
    const QString t2 = tableOf("tbl-hcm-2").name.value_or(QString()), t3 = tableOf("tbl-hcm-3").name.value_or(QString());
    EXPECT_EQ(ui->findVisible("confirmHighlight")->property("text").toString(), t3 + QStringLiteral(" + ") + t2);
    ASSERT_TRUE(answerPopup("groupCancel"));
    EXPECT_NE(popup("chooseTableSheet"), nullptr) << "Cancel leaves the chooser open";
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        model->tableChosen(QStringLiteral("tbl-hcm-2"));  // a fresh confirmation in this language
        ASSERT_TRUE(ui->waitFor([&] { return popup("tableConfirmDialog") != nullptr; }));
        shot(QStringLiteral("merge_confirm"), kDesktopCanvas, lang);
        ASSERT_TRUE(answerPopup("groupCancel"));
    }
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(calls("PUT", "/api/v1/kiosk/merge-table"), 0) << "nothing is sent before Confirm";

    // A refused merge keeps the chooser with the code's message; then the merge goes through.
    demo->fault({{"path", "/api/v1/kiosk/merge-table"},
                 {"status", 400},
                 {"times", 1},
                 {"body", {{"code", 400}, {"error", "new_table_not_found"}, {"message", "refused"}}}});
    model->tableChosen(QStringLiteral("tbl-hcm-2"));
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(message(TableOrderErrorType::new_table_not_found)); }));
    EXPECT_NE(popup("chooseTableSheet"), nullptr);
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    model->tableChosen(QStringLiteral("tbl-hcm-2"));
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().mergeTableSuccess()); }));
    ASSERT_TRUE(ui->waitFor([&] { return model->orders().size() == 6 && !model->orderLoading(); }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return popup("chooseTableSheet") == nullptr; }));

    // Move the selected order to table 4.
    const QString moved = *selected()->id;
    ASSERT_TRUE(tap("moveOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("chooseTableSheet") != nullptr; }));
    model->tableChosen(QStringLiteral("tbl-hcm-4"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableConfirmDialog") != nullptr; }));
    EXPECT_EQ(ui->findVisible("confirmHighlight")->property("text").toString(),
              S::current().titleConfirmMove(QVariant(*selected()->incrementId), tableOf("tbl-hcm-4").name.value_or(QString())));
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().moveOrderSuccess()); }));
    ASSERT_TRUE(ui->waitFor([&] { return model->orders().size() == 5; }, 6000));
    const auto atFour = await(orders->getOrderByTable(QStringLiteral("tbl-hcm-4")));
    ASSERT_EQ(atFour.data->size(), 1u);
    EXPECT_EQ(atFour.data->front().id, moved);
    EXPECT_TRUE(model->backValue());
}

TEST_F(TableOrderScreens, MergingAnOrderListsWhatIsKeptAndDropped) {
    signIn(true);
    seed("tbl-hcm-3");
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    auto* model = vm();
    ASSERT_EQ(model->orders().size(), 6);
    ASSERT_TRUE(model->canMergeOrder());
    ASSERT_TRUE(tap("mergeOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("mergeOrderScreen") != nullptr; }));
    EXPECT_EQ(model->candidates().size(), 5);
    const QString other = model->candidates()[2].toMap().value("id").toString();
    qint64 otherNo = 0;
    for (const Order& o : model->cubit()->state().orders)
        if (o.id == other) otherNo = *o.incrementId;
    const qint64 targetNo = *selected()->incrementId;
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("merge_orders"), kDesktopCanvas, lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap(QStringLiteral("selectCandidate_") + other));
    ASSERT_TRUE(ui->waitFor([&] { return popup("mergeOrderConfirmDialog") != nullptr; }));
    EXPECT_EQ(ui->findVisible("mergeHighlight")->property("text").toString(),
              S::current().mergeOrderNo(QString::number(otherNo), QString::number(targetNo)));
    EXPECT_EQ(ui->findVisible("mergeKept")->property("heading").toString(), S::current().orderApply(QString::number(targetNo)));
    EXPECT_EQ(ui->findVisible("mergeDropped")->property("heading").toString(),
              S::current().orderNotApply(QString::number(otherNo)));
    shot(QStringLiteral("merge_order_confirm"), kDesktopCanvas, "en_US");

    // A refused merge keeps the screen; a merge closes it and reloads the table.
    demo->fault({{"path", "/api/v1/kiosk/merge-order"},
                 {"status", 400},
                 {"times", 1},
                 {"body", {{"code", 400}, {"error", "from_or_to_orders"}, {"message", "refused"}}}});
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(message(TableOrderErrorType::from_or_to_orders)); }));
    EXPECT_NE(ui->findVisible("mergeOrderScreen"), nullptr);
    ASSERT_TRUE(tap(QStringLiteral("selectCandidate_") + other));
    ASSERT_TRUE(answerPopup("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().mergeOrderSuccess()); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("mergeOrderScreen") == nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return model->orders().size() == 5; }, 6000));
}

TEST_F(TableOrderScreens, AnOrderIsSplitInTwoBySelectingUnitsAndDroppingThem) {
    signIn(true);
    seed("tbl-hcm-3");
    for (const Canvas& c : kCanvases) {
        openSplit(c, QStringLiteral("tbl-hcm-3-dine"));
        auto* model = splitVm();
        // Four units: two of Phở (one of three refunded), two of Trà đá; the voided flan none.
        EXPECT_EQ(part(0).value("units").toList().size(), 4) << c.name;
        EXPECT_TRUE(part(1).value("units").toList().isEmpty());
        EXPECT_EQ(model->countText(), S::current().totalSplitOrdersCount(2));
        EXPECT_FALSE(model->canSave());
        EXPECT_EQ(ui->findVisible("dropZone_" + part(1).value("title").toString()), nullptr) << "no selection, no drop zone";
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("split"), c, lang);
        }
        S::load(QStringLiteral("en_US"));
        // Three of four may be selected: the last one left is drawn faded and refuses.
        const QVariantList units = part(0).value("units").toList();
        for (int p : {0, 1, 2}) ASSERT_TRUE(tap(QStringLiteral("unit_") + units[p].toMap().value("splitId").toString()));
        EXPECT_FALSE(part(0).value("units").toList()[3].toMap().value("enabled").toBool());
        ASSERT_NE(ui->findVisible("dropZone_" + part(1).value("title").toString()), nullptr);
        shot(QStringLiteral("split_selected"), c, "en_US");
        for (int p : {1, 2}) ASSERT_TRUE(tap(QStringLiteral("unit_") + units[p].toMap().value("splitId").toString()));
        ASSERT_TRUE(tap("dropZone_" + part(1).value("title").toString()));
        ASSERT_TRUE(ui->waitFor([&] { return model->canSave(); }));
        EXPECT_EQ(part(1).value("units").toList().size(), 1);

        // Leaving without saving sends nothing; Cancel in the question neither.
        ASSERT_TRUE(tap("saveSplit"));
        ASSERT_TRUE(answerDialog(false));
        QTest::qWait(300);
        EXPECT_EQ(calls("PUT", "/api/v1/kiosk/split-order"), 0);
        if (c.small) {
            ASSERT_TRUE(tap("saveSplit"));
            ASSERT_TRUE(answerDialog(true));
            ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }, 6000));
            EXPECT_TRUE(*closedWith());
            const nlohmann::json sent = lastBody("/api/v1/kiosk/split-order");
            EXPECT_EQ(sent["orderId"], "tbl-hcm-3-dine");
            ASSERT_EQ(sent["splitOrders"].size(), 1u);
            EXPECT_EQ(sent["splitOrders"][0]["items"][0]["qty"], 1);
            // The new order reads back from the demo with its line; the order keeps the rest.
            const auto lines = linesAt("tbl-hcm-3");
            EXPECT_EQ(lines.size(), 4u) << "three seeded orders and the new one";
        }
    }
}

TEST_F(TableOrderScreens, AnOrderIsSplitInThreeWithTheDeliveredQuantitiesSharedOut) {
    signIn(true);
    seed("tbl-hcm-3");
    openSplit(kDesktopCanvas, QStringLiteral("tbl-hcm-3-dine"));
    auto* model = splitVm();
    ASSERT_TRUE(tap("addSplit"));
    ASSERT_TRUE(ui->waitFor([&] { return model->splitOrders().size() == 3; }));
    EXPECT_TRUE(part(2).value("canDelete").toBool()) << "an empty third one can go";
    EXPECT_FALSE(part(1).value("canDelete").toBool() && model->splitOrders().size() < 3);
    // The units are sorted by name: Phở, Phở, Trà đá, Trà đá. One Phở to each new order.
    ASSERT_TRUE(moveUnits({0}, 1));
    ASSERT_TRUE(moveUnits({0}, 2));
    EXPECT_FALSE(part(2).value("canDelete").toBool()) << "one holding units stays";
    ASSERT_TRUE(tap("saveSplit"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return closedWith().has_value(); }, 6000));
    const nlohmann::json sent = lastBody("/api/v1/kiosk/split-order");
    ASSERT_EQ(sent["splitOrders"].size(), 2u);
    // Phở had 2 served of 3 (one refunded): both new orders take one unit, one served each.
    for (const auto& p : sent["splitOrders"]) {
        ASSERT_EQ(p["items"].size(), 1u);
        EXPECT_EQ(p["items"][0]["qty"], 1);
        EXPECT_EQ(p["items"][0]["deliveryQty"], 1);
    }
    const auto lines = linesAt("tbl-hcm-3");
    EXPECT_EQ(lines.size(), 5u);
    int newOrders = 0;
    for (const auto& [id, list] : lines)
        if (id.startsWith(QStringLiteral("ord-"))) {
            ++newOrders;
            EXPECT_EQ(list, (std::vector<std::pair<qint64, qint64>>{{1, 1}})) << id.toStdString();
        }
    EXPECT_EQ(newOrders, 2);
}

TEST_F(TableOrderScreens, AFailedSplitKeepsTheScreenWithItsLayout) {
    signIn(true);
    seed("tbl-hcm-3");
    openSplit(kDesktopCanvas, QStringLiteral("tbl-hcm-3-dine"));
    ASSERT_TRUE(moveUnits({0}, 1));
    // A 5xx before the back office split it: the order read back shows it was not split.
    demo->fault({{"path", "/api/v1/kiosk/split-order"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("saveSplit"));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().tableChangeNotSaved()); }));
    EXPECT_FALSE(closedWith().has_value());
    EXPECT_EQ(part(1).value("units").toList().size(), 1);
    EXPECT_TRUE(splitVm()->canSave()) << "it can be tried again";
}

// Leaving the split screen without a split it saw done reads the table again, so that a later
// split starts from the order as the back office holds it and never splits it twice.
TEST_F(TableOrderScreens, LeavingTheSplitScreenWithoutASplitReadsTheTableAgain) {
    signIn(true);
    seed("tbl-hcm-3");
    open(kDesktopCanvas, "tbl-hcm-3");
    Navigator* nav = root->navigator();
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-dine")));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->canSplitOrder(); }));
    const std::string list = "/api/v1/kiosk/orders-table/tbl-hcm-3";
    const int reads = calls("GET", list);
    ASSERT_TRUE(tap("splitOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/splitOrder"); }));
    EXPECT_EQ(calls("GET", list), reads) << "nothing is read while it is open";
    nav->pop();
    ASSERT_TRUE(ui->waitFor([&] { return calls("GET", list) == reads + 1; }));
    EXPECT_FALSE(closedWith().has_value()) << "the table screen stays";
}

TEST_F(TableOrderScreens, TheSmallDeviceScreenPrintsPaysCancelsAndEdits) {
    signIn(true);
    FakeNetworkPrinter counter;
    loadPrinters({counterPrinterAt(counter)});
    seed("tbl-hcm-3");
    open(kSmallCanvas, "tbl-hcm-3");
    auto* model = vm();
    ASSERT_NE(ui->findVisible("orderTabs"), nullptr);
    ASSERT_NE(ui->findVisible("orderInfoCard"), nullptr);
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("screen"), kSmallCanvas, lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap("viewMore"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableOrderActionsSheet") != nullptr; }));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("actions"), kSmallCanvas, lang);
        // Every action of the sheet stands whole on the screen with its label whole.
        QQuickItem* top = ui->window()->contentItem();
        while (top->parentItem()) top = top->parentItem();
        for (const char* action : {"moveOrder", "mergeOrder", "splitOrder", "mergeTable"}) {
            const QList<QQuickItem*> found = visibleNamed(top, QString::fromLatin1(action));
            ASSERT_EQ(found.size(), 1) << action;
            const QRectF drawn = sceneRect(found.front());
            EXPECT_TRUE(drawn.left() >= -0.5 && drawn.right() <= kSmallCanvas.size.width() + 0.5) << action << " " << lang;
            EXPECT_EQ(fingerFault(found.front()), "") << lang;
            for (const QQuickItem* text : visibleTexts(found.front())) EXPECT_EQ(textFault(text), "") << action << " " << lang;
        }
    }
    S::load(QStringLiteral("en_US"));

    // Print from the sheet: at once for a bill never printed; the screen is not marked changed.
    ASSERT_TRUE(tap("printBill"));
    ASSERT_TRUE(counter.waitForClosed(1, 20000));
    EXPECT_FALSE(model->cubit()->state().isUpdated);

    // Pay: the sheet closes as the payment opens (it would lie over the payment's dialogs);
    // back with true reloads the orders and keeps the screen.
    Navigator* nav = root->navigator();
    ASSERT_TRUE(tap("payOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/payment"); }));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableOrderActionsSheet") == nullptr; })) << "no sheet over the payment";
    nav->pop(true);
    EXPECT_FALSE(closedWith().has_value());
    EXPECT_TRUE(model->backValue()) << "a payment counts as a change";

    // Cancel the gift-card sale: the reason sheet and the action sheet close, the screen stays.
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-gift")));
    ASSERT_TRUE(tap("viewMore"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("tableOrderActionsSheet") != nullptr; }));
    ASSERT_TRUE(tap("cancelOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") != nullptr; }));
    ASSERT_TRUE(vm()->submitReason(QStringLiteral("guest left")));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().cancelOrderSuccess()); }));
    ASSERT_TRUE(ui->waitFor([&] { return popup("reasonSheet") == nullptr && popup("tableOrderActionsSheet") == nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return model->orders().size() == 2; }, 6000));
    EXPECT_FALSE(closedWith().has_value());

    // Edit opens the order editor's route on small devices.
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-dine")));
    EXPECT_EQ(model->canEdit(), OrderExt::canEdit(*selected()) && UserExt::canVoidOrder(*user->state().user));
}

// "Add new" gives the table to the cart. On tablets the order open in the order editor is dropped
// and the home screen takes over, where the cart holds the table and its guests; on small devices
// the cart starts again as an empty dine-in cart for the table, the product choice opens over the
// table's screen, and leaving that screen afterwards reports a change.
TEST_F(TableOrderScreens, AddNewGivesTheTableToTheCartOnBothLayouts) {
    signIn(true);
    sellingHolders();
    seed("tbl-hcm-3");
    const TableInfo table = tableOf("tbl-hcm-3");
    const qint64 pax = table.pax.value_or(1);

    // Tablet: an order of the table is open in the editor.
    std::optional<std::optional<QString>> answered;
    const auto placed = await(orders->getOrderById(QStringLiteral("tbl-hcm-3-dine")));
    ASSERT_TRUE(placed.data);
    editor->add(AddOrderEvent{*placed.data, [&](std::optional<QString> e) { answered = e; }});
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); }, 8000));
    settleSelling();
    ASSERT_TRUE(editor->state().order) << (answered->value_or(QStringLiteral("no error"))).toStdString();
    cart->add(EditNumOfPeopleEvent{pax + 5});
    settleSelling();

    open(kDesktopCanvas, "tbl-hcm-3", true);
    ASSERT_NE(ui->findVisible("addNew"), nullptr) << "dine-in is among the cart's types";
    Navigator* nav = root->navigator();
    ASSERT_TRUE(tap("addNew"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/home"); }));
    settleSelling();
    EXPECT_FALSE(editor->state().order) << "the editor's order is dropped";
    ASSERT_TRUE(activeCart().selectedTable);
    EXPECT_EQ(activeCart().selectedTable->id, table.id);
    EXPECT_EQ(activeCart().type, CartType::dineIn);
    EXPECT_EQ(activeCart().numOfPeople, pax) << "the guests start from the table's";
    EXPECT_EQ(nav->depth(), 1) << "the table screens are left";

    // Small device: what the cart held before is cleared.
    cart->add(UpdateNoteEvent{QStringLiteral("left from the last guest")});
    cart->add(EditNumOfPeopleEvent{pax + 5});
    settleSelling();
    open(kSmallCanvas, "tbl-hcm-3", true);
    nav = root->navigator();
    EXPECT_FALSE(vm()->backValue());
    ASSERT_TRUE(tap("addNew"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/chooseProduct"); }));
    settleSelling();
    EXPECT_TRUE(activeCart().note.isEmpty());
    EXPECT_TRUE(activeCart().items.empty());
    EXPECT_EQ(activeCart().type, CartType::dineIn);
    ASSERT_TRUE(activeCart().selectedTable);
    EXPECT_EQ(activeCart().selectedTable->id, table.id);
    EXPECT_EQ(activeCart().numOfPeople, pax);
    EXPECT_EQ(nav->names().count(QStringLiteral("/tableOrder")), 1) << "the table's screen stays under the products";
    nav->pop(true);
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/tableOrder"); }));
    EXPECT_TRUE(vm()->backValue()) << "an order may have been added";
}

// Edit on small devices: the order goes into the order editor and "/editOrder" opens over the
// table's screen. Back without a change reloads nothing; back with true selects the order again,
// reloads the table's orders, and leaving the screen then reports a change although the state
// holder saw none.
TEST_F(TableOrderScreens, EditOnASmallDeviceOpensTheEditorAndComesBackToTheReloadedTable) {
    signIn(true);
    sellingHolders();
    seed("tbl-hcm-3");
    open(kSmallCanvas, "tbl-hcm-3");
    auto* model = vm();
    ASSERT_TRUE(select(QStringLiteral("tbl-hcm-3-dine")));
    ASSERT_TRUE(model->canEdit());
    EXPECT_FALSE(model->backValue());
    Navigator* nav = root->navigator();
    const std::string tableReads = "/api/v1/kiosk/orders-table/tbl-hcm-3";
    const std::string orderReads = "/api/v1/kiosk/orders/tbl-hcm-3-dine";

    ASSERT_TRUE(tap("editOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }, 8000));
    ASSERT_TRUE(editor->state().order);
    EXPECT_EQ(editor->state().order->id, QStringLiteral("tbl-hcm-3-dine"));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    EXPECT_EQ(nav->names().count(QStringLiteral("/editOrder")), 1);

    int tables = calls("GET", tableReads);
    int ordersRead = calls("GET", orderReads);
    nav->pop(false);
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/tableOrder"); }));
    QTest::qWait(300);
    EXPECT_EQ(calls("GET", tableReads), tables) << "nothing changed: nothing reloads";
    EXPECT_FALSE(model->backValue());

    ASSERT_TRUE(tap("editOrder"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }, 8000));
    tables = calls("GET", tableReads);
    ordersRead = calls("GET", orderReads);
    nav->pop(true);
    ASSERT_TRUE(ui->waitFor([&] { return calls("GET", tableReads) > tables && calls("GET", orderReads) > ordersRead; }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return !model->orderLoading() && selected(); }));
    EXPECT_EQ(selected()->id, QStringLiteral("tbl-hcm-3-dine"));
    EXPECT_FALSE(model->cubit()->state().isUpdated);
    EXPECT_TRUE(model->backValue()) << "an edit saved is a change";
    EXPECT_FALSE(closedWith().has_value()) << "the table's screen stays";
}

}  // namespace

namespace {

// An instant as the Quận 1 shop's clock reads it (Vietnam keeps UTC+7 the year round), written by
// hand in a language's order.
QString quan1Time(const DateTime& at, bool vietnamese) {
    const QDateTime shop = QDateTime::fromMSecsSinceEpoch(at.msecsSinceEpoch(), Qt::UTC).addSecs(7 * 3600);
    const QString day = vietnamese ? shop.toString(QStringLiteral("dd/MM/yyyy")) : shop.toString(QStringLiteral("MM/dd/yyyy"));
    const QString time = shop.toString(QStringLiteral("HH:mm"));
    return vietnamese ? time + QStringLiteral(", ") + day : day + QStringLiteral(", ") + time;
}

}  // namespace

// The order's place time on the table sheet is the shop's clock (the terminal runs on UTC here),
// its day first on a Vietnamese screen and its month first on an English one, on both canvases.
TEST_F(TableOrderScreens, TheOrderTimeReadsTheShopsClockInTheLanguagesOrder) {
    signIn(true);
    seed("tbl-hcm-3");
    for (const Canvas& c : kCanvases) {
        for (const char* lang : {"vi_VN", "en_US"}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            open(c, "tbl-hcm-3");
            ASSERT_TRUE(selected() && selected()->createdAt);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("info_placeTime")) != nullptr; }));
            const QQuickItem* row = ui->findVisible(QStringLiteral("info_placeTime"));
            EXPECT_EQ(row->property("valueText").toString(),
                      quan1Time(*selected()->createdAt, QString::fromLatin1(lang).startsWith(QStringLiteral("vi"))));
            shot(QStringLiteral("order_time"), c, lang);
            closeScreenHost();
        }
    }
    S::load(QStringLiteral("en_US"));
}
