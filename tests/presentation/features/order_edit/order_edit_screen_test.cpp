// The order-edit views against the demo back office: a placed order is loaded, lines are added,
// duplicated, removed (with the manager's approval) and restored, a discount, a coupon and an
// extra fee are chosen, and the edit is saved as a void; a failed save keeps the edits; a paid
// order is recalled; leaving with changes asks first. The panel, the small-device screen and
// each sheet are saved as pictures on both canvases in English and Vietnamese.
#include "presentation/features/order_edit/order_add_item_view_model.h"
#include "presentation/features/order_edit/order_edit_view_model.h"
#include "presentation/features/order_edit/remove_item_view_model.h"
#include "presentation/widgets/order_sheets/create_discount_view_model.h"
#include "presentation/widgets/order_sheets/discount_sheet_view_model.h"
#include "presentation/widgets/order_sheets/extra_fee_sheet_view_model.h"
#include "presentation/widgets/table/choose_table_view_model.h"

#include "common/core/project.h"
#include "fakes/accepting_manager_pin.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/utils/money_format.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/catalog/catalog_module.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_module.h"
#include "presentation/common/order_edit/order_edit_opener.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/table/table_holders.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_entry.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace pos;
using namespace pos::test;

namespace {

// The selling and order-edit holders over the demo back office, with the cashier of the Quận 1
// shop signed in.
struct EditStack {
    explicit EditStack(const QString& baseUrl) {
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 3"), QStringLiteral("dev-edit")});
        client = demoClient(baseUrl, data.dm.get());
        auto corvask = std::shared_ptr<CorvaskApi>();
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        l.registerSingleton<ProductRepository>(
            std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm));
        l.registerSingleton<CategoryRepository>(std::make_shared<CategoryRepositoryImpl>(std::make_shared<CategoryApi>(client)));
        l.registerSingleton<CustomerRepository>(std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client)));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), corvask);
        l.registerSingleton<OrderRepository>(orders);
        auto discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        l.registerSingleton<DiscountRepository>(discountRepo);
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), corvask);
        l.registerSingleton<AppRepository>(app);
        l.registerSingleton<TableRepository>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
        auto auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        l.registerSingleton<AuthRepository>(auth);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        registerCatalogHolders(l);
        registerTableHolders(l);
        discounts = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discountRepo));
        l.registerSingleton<DiscountBloc>(discounts);
        CartBlocOptions options;
        options.isOmbrix = [] { return false; };
        carts = std::make_shared<CartBloc>(std::make_shared<CartInteractorImpl>(orders, discountRepo, app, data.dm), discounts,
                                           options);
        l.registerSingleton<CartBloc>(carts);
        registerOrderEditHolders(l);
        payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
    }
    ~EditStack() {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        getIt().reset();
    }
    std::shared_ptr<OrderBloc> order() { return getIt().get<OrderBloc>(); }
    std::shared_ptr<ProductBloc> products() { return getIt().get<ProductBloc>(); }

    // The cashier, unless another account is named.
    bool signIn(const QString& phone = QStringLiteral("0900000002"), const QString& pin = QStringLiteral("5678")) {
        if (!signInAtShop(*user, settings.get(), QStringLiteral("shop-hcm"), phone, pin)) return false;
        products()->add(InitProductEvent{QStringLiteral("shop-hcm")});
        carts->add(InitCartEvent{});
        return waitUntil([this] { return products()->state().status == ProductStatus::success; }, 8000);
    }
    // The n-th catalogue product sold without sizes, priced as the product sheet prices it.
    std::optional<Product> product(int n) {
        int seen = 0;
        for (const Product& p : products()->state().products) {
            if (!p.productSizes.empty() || p.type == ProductType::billable || !p.linkedProductGroups.empty()) continue;
            if (seen++ != n) continue;
            const bool includesTax = data.dm->getPriceIncludedTax();
            return p.copyWith({.note = QString(),
                               .priceWithoutDiscount = p.price,
                               .taxAmount = ProductExt::taxAmountValue(p, includesTax),
                               .totalPrice = ProductExt::basePrice(p)});
        }
        return std::nullopt;
    }
    bool sell(int n, qint64 quantity = 1) {
        auto p = product(n);
        if (!p) return false;
        p->quantity = quantity;
        const qint64 before = CartExt::itemQuantity(carts->activeCart());
        carts->add(AddItemEvent{*p, false, {}});
        return waitUntil([&] { return CartExt::itemQuantity(carts->activeCart()) >= before + quantity; }, 4000);
    }
    // A dine-in order at table T1: two of the first product, one of the second.
    QString place() {
        carts->add(UpdateCartTypeEvent{CartType::dineIn});
        TableInfo table;
        table.id = QStringLiteral("t-1");
        table.name = QStringLiteral("T1");
        carts->add(UpdateTableEvent{table});
        if (!sell(0, 2) || !sell(1)) return {};
        carts->add(PlaceOrderEvent{});
        if (!waitUntil([&] { return carts->state().status == CartStatus::success; }, 6000)) return {};
        const QString id = carts->state().order ? carts->state().order->orderId.value_or(QString()) : QString();
        carts->add(ClearCartEvent{});
        waitUntil([&] { return carts->activeCart().items.empty(); });
        return id;
    }
    // Loads the order for editing, as the order history or the payment screen does.
    bool load(const QString& id) {
        std::optional<QString> error = QStringLiteral("pending");
        order()->add(AddOrderWithIdEvent{id, [&](std::optional<QString> e) { error = e; }});
        if (!waitUntil([&] { return error != QStringLiteral("pending"); }, 8000) || error) {
            ADD_FAILURE() << "loading failed: " << error.value_or(QString()).toStdString();
            return false;
        }
        return waitUntil(
            [&] { return order()->isEditOrder() && !order()->state().products.empty() && carts->activeCart().isEdit; }, 4000);
    }
    // Paid by card, as the provider reports it: a completed order that may be recalled.
    std::optional<Order> payByCard(const QString& id) {
        PaymentRequest r;
        r.orderId = id;
        r.paymentMethod = QStringLiteral("credit");
        if (!await(payments->paymentOrder(r)).data) return std::nullopt;
        Order o = *await(orders->getOrderById(id)).data;
        if (o.orderTransactions.empty()) return std::nullopt;
        o.orderTransactions.at(0).paymentType = QStringLiteral("finix");
        return o;
    }
    // Loads the order itself, as the table screens do.
    bool loadOrder(const Order& o) {
        std::optional<QString> error = QStringLiteral("pending");
        order()->add(AddOrderEvent{o, [&](std::optional<QString> e) { error = e; }});
        if (!waitUntil([&] { return error != QStringLiteral("pending"); }, 8000) || error) return false;
        return waitUntil([&] { return order()->isEditOrder() && carts->activeCart().isEdit; }, 4000);
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<DiscountBloc> discounts;
    std::shared_ptr<CartBloc> carts;
    std::shared_ptr<PaymentRepositoryImpl> payments;
};

// The panel as it stands beside the catalogue: at the right edge, 440 wide.
const char* const kPanelHost = R"(
import QtQuick
import Pos.Features.OrderEdit
Rectangle {
    color: "#F4F5F5"
    OrderEditPanel { anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 16 }
                     width: Math.min(parent.width - 32, 440) }
}
)";

// A discount of the shop that is running now, and a percentage fee, as the back office lists them.
nlohmann::json runningDiscount() {
    return {{"id", "disc-5k"},
            {"shopId", "shop-hcm"},
            {"name", "Giảm 5.000đ"},
            {"description", "Every day"},
            {"discountType", "cart"},
            {"discountAction", "fixed_amount"},
            {"discountValue", 500},
            {"startAt", "2020-01-01T00:00:00.000Z"},
            {"endAt", "2099-01-01T00:00:00.000Z"},
            {"discountActionSetting", {{"discountValue", 500}}}};
}
nlohmann::json shopFees() {
    return nlohmann::json::array({{{"id", "fee-service"}, {"name", "Phí phục vụ"}, {"isPercent", true}, {"percent", 5}},
                                  {{"id", "fee-bag"},
                                   {"name", "Túi mang đi"},
                                   {"isPercent", false},
                                   {"cents", 300000},
                                   {"isAutoApplyForTakeAway", true}}});
}

// The root page stack, for the tests that move between routes.
const char* const kStackHost = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

class OrderEditScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<EditStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn());
        demo->fault({{"path", "/api/v1/kiosk/management/discounts"},
                     {"method", "GET"},
                     {"status", 200},
                     {"body", {{"data", nlohmann::json::array({runningDiscount()})}, {"errors", nullptr}, {"isSuccess", true}}}});
        demo->fault({{"path", "/api/v1/kiosk/management/extra-fees"},
                     {"method", "GET"},
                     {"status", 200},
                     {"body", {{"data", shopFees()}, {"errors", nullptr}, {"isSuccess", true}}}});
    }
    void TearDown() override {
        closeScreenHost();
        VerificationCenter::instance().setVerifier(nullptr);
        Project::resetOverride();
        stack.reset();
        S::load(QStringLiteral("en_US"));
    }
    // `routed`: the window shows the root page stack (the routes pushed) instead of one view.
    void open(const Canvas& c, bool routed = false) {
        openScreenHost(c.small);
        VerificationCenter::instance().setVerifier(pins);
        VerificationCenter::instance().setUsesLoadingOverlay(false);
        if (routed) {
            ASSERT_TRUE(ui->loadString(QString::fromLatin1(kStackHost), c.size)) << ui->errors().toStdString();
            return;
        }
        if (c.small) {
            ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/OrderEdit/OrderEditScreen.qml"), c.size))
                << ui->errors().toStdString();
        } else {
            ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPanelHost), c.size)) << ui->errors().toStdString();
        }
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; })) << ui->errors().toStdString();
    }
    OrderEditViewModel* vm() {
        QQuickItem* view = ui->findVisible("orderEditPanel");
        if (!view) view = ui->findVisible("orderEditScreen");
        return view ? qvariant_cast<OrderEditViewModel*>(view->property("model")) : nullptr;
    }
    // A sheet (a popup, not an item of the view) by its objectName.
    QObject* sheetNamed(const QString& name) {
        for (const char* view : {"orderEditPanel", "orderEditScreen"}) {
            QQuickItem* r = ui->find(QString::fromLatin1(view));
            if (!r) continue;
            for (QObject* o : r->findChildren<QObject*>(name))
                if (o->property("opened").toBool()) return o;
        }
        return nullptr;
    }
    template <class T>
    T* sheetModel(const QString& name) {
        QObject* s = sheetNamed(name);
        return s ? qvariant_cast<T*>(s->property("model")) : nullptr;
    }
    void closeSheet(const QString& name) {
        if (QObject* s = sheetNamed(name)) QMetaObject::invokeMethod(s, "close");
        ASSERT_TRUE(ui->waitFor([&] { return sheetNamed(name) == nullptr; }));
    }
    void language(const char* locale) {
        S::load(QString::fromLatin1(locale));
        lang_ = QString::fromLatin1(locale).left(2);
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's buttons share a tap throttle
        return ui->click(name);
    }
    // A part of the shared summary bar: the tablet panel's, else the small-device bar's.
    bool tapBar(const QString& part) {
        const QString desktop = QStringLiteral("summary") + part;
        const QString small = QStringLiteral("bar") + part;
        if (!ui->waitFor([&] { return ui->findVisible(desktop) || ui->findVisible(small); })) return false;
        return tap(ui->findVisible(desktop) ? desktop : small);
    }
    bool tapIn(const QString& container, const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(container) != nullptr; })) return false;
        QQuickItem* outer = ui->findVisible(container);
        for (QQuickItem* i : outer->findChildren<QQuickItem*>()) {
            if (i->objectName() != name || !i->isVisible()) continue;
            ui->clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
            return true;
        }
        return false;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    nlohmann::json lastBody(const std::string& path) {
        nlohmann::json last;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path) last = nlohmann::json::parse(r.value("body", "{}"));
        return last;
    }
    int requestsTo(const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path) ++n;
        return n;
    }
    // Answers the manager PIN entry the removal asked for.
    bool approve() { return approveWithPin(); }
    QString shot(const QString& what, const Canvas& c) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);  // the sheets' and cards' animations
        return ui->screenshot(QStringLiteral("order_edit_%1_%2_%3").arg(what, QString::fromLatin1(c.name), lang_));
    }
    const OrderState& state() { return stack->order()->state(); }
    // A popup of the view (time picker, calendar) by its objectName, when open.
    QObject* popupNamed(const QString& name) {
        for (QObject* o : ui->window()->contentItem()->findChildren<QObject*>(name))
            if (o->property("opened").toBool()) return o;
        // The popup of an item that a list made (a line's time picker) is no QObject child of the
        // window; its content, which is, stands in the window's overlay while it is open.
        const std::function<QObject*(QQuickItem*)> under = [&](QQuickItem* item) -> QObject* {
            for (QQuickItem* child : item->childItems()) {
                QObject* owner = child->parent();
                if (owner && owner->objectName() == name && owner->inherits("QQuickPopup") && owner->property("opened").toBool())
                    return owner;
                if (QObject* found = under(child)) return found;
            }
            return nullptr;
        };
        return under(ui->window()->contentItem());
    }
    // The placed order with its first line billed by time (10:00 to 11:00, local) and its second a
    // stock-tracked bundle of a tracked and an untracked linked product.
    std::optional<Order> timedAndBundled(const QString& id) {
        auto got = await(stack->orders->getOrderById(id)).data;
        if (!got || got->orderItems.size() < 2) return std::nullopt;
        Order o = *got;
        OrderItem& timed = o.orderItems[0];
        timed.productType = ProductType::billable;
        BillableProductMetadata m;
        m.startTime = DateTime::local(2024, 3, 1, 10, 0);
        m.endTime = DateTime::local(2024, 3, 1, 11, 0);
        m.price = 6000000;
        timed.metaData = m;
        OrderItem& bundle = o.orderItems[1];
        bundle.productType = ProductType::bundle;
        bundle.isInventoryTracking = true;
        OrderLinkProduct cheese;
        cheese.id = QStringLiteral("lp-cheese");
        cheese.productName = QStringLiteral("Cheese");
        cheese.qty = 2;
        cheese.isInventoryTracking = true;
        OrderLinkProduct sauce;
        sauce.id = QStringLiteral("lp-sauce");
        sauce.productName = QStringLiteral("Sauce");
        sauce.qty = 1;
        OrderLinkedProductGroup toppings;
        toppings.id = QStringLiteral("grp-top");
        toppings.name = QStringLiteral("Toppings");
        toppings.linkedProducts = {cheese, sauce};
        bundle.linkedProductGroups = std::vector<OrderLinkedProductGroup>{toppings};
        return o;
    }
    // The end (or start) field of the first time editor picks the typed time of its own day.
    bool pickTime(const char* field, const QString& hour, const QString& minute) {
        const auto failed = [&](const char* step) {
            ADD_FAILURE() << field << ": " << step;
            return false;
        };
        if (!tapIn("activeLine_0", QString::fromLatin1(field))) return failed("no such field");
        if (!ui->waitFor([&] { return popupNamed(QStringLiteral("billableTimePicker")) != nullptr; }))
            return failed("the picker did not open");
        ui->type(hour);
        ui->type(minute);
        if (!tap(QStringLiteral("timeConfirm"))) return failed("no Confirm");
        if (!ui->waitFor([&] { return popupNamed(QStringLiteral("billableTimePicker")) == nullptr; }))
            return failed("the picker stayed open");
        return true;
    }
    const OrderItem& lineNamed(const QString& id) {
        const auto& lines = state().order->orderItems;
        return *std::find_if(lines.begin(), lines.end(), [&](const OrderItem& l) { return l.id == id; });
    }
    void keys(const QString& typed) {
        for (const QChar c : typed) ASSERT_TRUE(tap(QStringLiteral("key_") + c));
    }

    std::unique_ptr<EditStack> stack;
    std::shared_ptr<AcceptingManagerPin> pins = std::make_shared<AcceptingManagerPin>(QStringLiteral("mgr-7"));  // every PIN is the manager "mgr-7"
    QString lang_ = QStringLiteral("en");
};

TEST_F(OrderEditScreens, APlacedOrderIsEditedAndSavedInOneVoidRequest) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kDesktopCanvas);
    ASSERT_TRUE(stack->load(id));
    OrderEditViewModel* view = vm();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("activeLine_1") != nullptr; }));
    EXPECT_EQ(view->activeLines().size(), 2);
    EXPECT_EQ(view->itemCountText(), S::current().countItem(3));
    EXPECT_EQ(view->mainLabel(), S::current().payment());
    const QString first = view->activeLines().front().toMap().value("id").toString();

    // Adding from the catalogue sells into the edit cart; the panel lists it first.
    ASSERT_TRUE(stack->sell(2));
    ASSERT_TRUE(ui->waitFor([&] { return state().addOrderItems.size() == 1; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
    // Duplicating a loaded line adds a copy of it, not more of the line itself.
    ASSERT_TRUE(tapIn("activeLine_1", "lineDuplicate"));
    ASSERT_TRUE(ui->waitFor([&] { return state().addOrderItems.size() == 2; }, 6000));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());

    // Removing asks a manager once; the sheet refuses more than the line holds.
    ASSERT_TRUE(tapIn("activeLine_0", "lineVoid"));
    ASSERT_TRUE(approve());
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") != nullptr; }));
    EXPECT_EQ(state().approvedById, QStringLiteral("mgr-7"));
    RemoveItemViewModel* removal = sheetModel<RemoveItemViewModel>("removeItemSheet");
    ASSERT_NE(removal, nullptr);
    shot(QStringLiteral("remove_sheet"), kDesktopCanvas);
    removal->changeQuantity(3);
    EXPECT_EQ(removal->quantity(), 1) << "the line holds 2";
    ASSERT_TRUE(tap("removeQtyPlus"));
    EXPECT_EQ(removal->quantity(), 2);
    ASSERT_TRUE(tap("removeQtyMinus"));
    // "Other" without a text is refused and nothing is marked.
    ASSERT_TRUE(tap("reason_other"));
    ASSERT_TRUE(tap("removeConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().errorCancelReasonRequired()); }));
    EXPECT_EQ(OrderItemEditExt::deleteQty(state().order->orderItems.at(0)), 0);
    ASSERT_TRUE(tap("reason_customer_require_to_cancel"));
    ASSERT_TRUE(tap("removeConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") == nullptr; }));
    EXPECT_EQ(OrderItemEditExt::deleteQty(state().order->orderItems.at(0)), 1);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("removedLine_0") != nullptr; }));
    EXPECT_EQ(view->removedLines().front().toMap().value("reason").toString(), S::current().reasonCustomerRequireToCancel());

    // The second line is removed without asking again, then restored.
    ASSERT_TRUE(tapIn("activeLine_1", "lineVoid"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") != nullptr; }));
    EXPECT_EQ(pins->asked, 1);
    ASSERT_TRUE(tap("removeConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return view->removedLines().size() == 2; }));
    EXPECT_EQ(view->activeLines().size(), 1) << "the second line was removed in full";
    ASSERT_TRUE(tapIn("removedLine_1", "lineUndo"));
    ASSERT_TRUE(ui->waitFor([&] { return view->removedLines().size() == 1 && view->activeLines().size() == 2; }));

    // A discount from the sheet; the card of a running discount is usable once there are lines.
    ASSERT_TRUE(tapBar("Discount"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountSheetViewModel>("discountSheet") != nullptr; }));
    DiscountSheetViewModel* sheet = sheetModel<DiscountSheetViewModel>("discountSheet");
    EXPECT_TRUE(sheet->orderEdit());
    ASSERT_TRUE(ui->waitFor([&] { return !sheet->loading() && sheet->discounts().size() == 1; }, 6000));
    EXPECT_FALSE(sheet->discounts().front().toMap().value("disabled").toBool());
    ASSERT_TRUE(tap("discount_disc-5k"));
    ASSERT_TRUE(ui->waitFor([&] { return state().discountsSelected.size() == 1 && state().discountAmount > 0; }, 6000));
    shot(QStringLiteral("discount_sheet"), kDesktopCanvas);

    // A coupon by its code: an unknown code says so; the coupon's code goes as one path segment.
    ASSERT_TRUE(tap("discountTab_1"));
    sheet->applyCoupon(QStringLiteral("NO/SUCH CODE"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().couponCodeNotFound()); }, 6000));
    bool encoded = false;
    for (const auto& r : demo->requests())
        encoded = encoded || r.value("target", "").find("/discount-coupon/NO%2FSUCH%20CODE") != std::string::npos;
    EXPECT_TRUE(encoded) << demo->requests().dump();
    sheet->applyCoupon(QStringLiteral("WELCOME"));
    ASSERT_TRUE(ui->waitFor([&] { return state().coupon && sheet->hasCoupon(); }, 6000));
    shot(QStringLiteral("coupon_sheet"), kDesktopCanvas);
    closeSheet(QStringLiteral("discountSheet"));

    // An extra fee: the take-away fee is not fixed for this dine-in edit.
    ASSERT_TRUE(tapBar("ExtraFee"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet") != nullptr; }));
    ExtraFeeSheetViewModel* fees = sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet");
    EXPECT_EQ(fees->toGo(), 0);
    ASSERT_TRUE(ui->waitFor([&] { return !fees->loading() && fees->fees().size() == 2; }, 6000));
    EXPECT_FALSE(fees->fees().at(1).toMap().value("fixed").toBool());
    ASSERT_TRUE(tap("fee_fee-service"));
    ASSERT_TRUE(ui->waitFor([&] { return state().extraFeesSelected.size() == 1; }));
    shot(QStringLiteral("extra_fee_sheet"), kDesktopCanvas);
    closeSheet(QStringLiteral("extraFeeSheet"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->order()->extraFee() > 0; }));
    shot(QStringLiteral("panel_edited"), kDesktopCanvas);

    // A failed save keeps every edit on screen and says why (the back office refused it: the
    // order read back shows it was not saved).
    demo->fault({{"path", "/api/v2/kiosk/orders/void-order"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tapBar("Second"));
    ASSERT_TRUE(ui->waitFor([&] { return requestsTo("/api/v2/kiosk/orders/void-order") == 1 && !view->busy(); }, 8000));
    EXPECT_TRUE(stack->order()->isEditOrder());
    EXPECT_EQ(state().addOrderItems.size(), 2u);
    EXPECT_EQ(view->removedLines().size(), 1);
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    ASSERT_TRUE(ui->waitFor([&] { return root->toasts()->toasts().size() > 0 && !toastSays(S::current().voidOrderSuccess()); }));

    // Saved: one request with the removal, its reason and approver, the added lines, the fee,
    // the discount and the coupon; the edit is then dropped.
    ASSERT_TRUE(tapBar("Second"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().voidOrderSuccess()); }, 8000));
    ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    const nlohmann::json body = lastBody("/api/v2/kiosk/orders/void-order");
    ASSERT_EQ(body.value("deleteOrderItems", nlohmann::json::array()).size(), 1u) << body.dump();
    EXPECT_EQ(body["deleteOrderItems"][0].value("id", ""), first.toStdString());
    EXPECT_EQ(body["deleteOrderItems"][0].value("qty", 0), 1);
    EXPECT_EQ(body["deleteOrderItems"][0].value("reason", ""), S::current().reasonCustomerRequireToCancel().toStdString());
    EXPECT_EQ(body.value("approvedById", ""), "mgr-7");
    EXPECT_EQ(body.value("orderItems", nlohmann::json::array()).size(), 2u);
    EXPECT_EQ(body.value("extraFeeIds", nlohmann::json::array()), nlohmann::json::array({"fee-service"}));
    EXPECT_EQ(body.value("discountIds", nlohmann::json::array()), nlohmann::json::array({"disc-5k"}));
    EXPECT_EQ(body["coupon"].value("couponCode", ""), "WELCOME");

    const Order saved = *await(stack->orders->getOrderById(id)).data;
    ASSERT_GE(saved.orderItems.size(), 3u) << "the new line is on the order";
    const auto removedLine =
        std::find_if(saved.orderItems.begin(), saved.orderItems.end(), [&](const OrderItem& l) { return l.id == first; });
    ASSERT_NE(removedLine, saved.orderItems.end());
    EXPECT_EQ(removedLine->reason, S::current().reasonCustomerRequireToCancel());
}

TEST_F(OrderEditScreens, APaidOrderIsRecalledAndLeavingWithChangesAsksFirst) {
    // Completed orders are recalled in the brand that offers it.
    Project::overrideForTests(QStringLiteral("vantorel"));
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    const std::optional<Order> paid = stack->payByCard(id);
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->status, OrderStatusEnum::completed);
    open(kSmallCanvas);
    ASSERT_TRUE(stack->loadOrder(*paid));
    OrderEditViewModel* view = vm();
    ASSERT_TRUE(ui->waitFor([&] { return view->completed(); }));
    EXPECT_EQ(view->mainLabel(), S::current().edit());
    EXPECT_EQ(view->secondLabel(), S::current().cancel());
    EXPECT_TRUE(view->mainEnabled());

    // Collapsed, one line shows; "More" shows both.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("activeLine_0") != nullptr; }));
    EXPECT_EQ(ui->findVisible("activeLine_1"), nullptr);
    ASSERT_TRUE(tap("editShowMore"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("activeLine_1") != nullptr; }));

    // "Cancel" with nothing changed drops the edit without asking.
    view->secondAction();
    ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);

    // With a change, leaving asks; "Back" keeps the edit.
    ASSERT_TRUE(stack->loadOrder(*paid));
    ASSERT_TRUE(stack->sell(2));
    ASSERT_TRUE(ui->waitFor([&] { return state().addOrderItems.size() == 1; }));
    view->leave();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().orderEditLeaveConfirm());
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_TRUE(stack->order()->isEditOrder());
    EXPECT_EQ(state().addOrderItems.size(), 1u);

    // "Edit" of a completed order recalls it (never a void) with the added line.
    ASSERT_TRUE(tapBar("Main"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().voidOrderSuccess()); }, 8000));
    EXPECT_EQ(requestsTo("/api/v2/kiosk/orders/void-order"), 0);
    EXPECT_EQ(lastBody("/api/v2/kiosk/orders/recall").value("orderItems", nlohmann::json::array()).size(), 1u);
    ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    EXPECT_NE(await(stack->orders->getOrderById(id)).data->status, OrderStatusEnum::completed) << "reopened for payment";
}

TEST_F(OrderEditScreens, AToGoEditAsksForItsTicketAndCustomerBeforeSaving) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    stack->user->replaceCurrentShop([&] {
        Shop shop = *stack->user->state().currentShop;
        shop.setting.hasTicketNumber = true;
        return shop;
    }());
    open(kSmallCanvas);
    ASSERT_TRUE(stack->load(id));
    OrderEditViewModel* view = vm();
    ASSERT_TRUE(ui->waitFor([&] { return view->hasOrder(); }));
    ASSERT_TRUE(tap("editType_toGo"));
    ASSERT_TRUE(ui->waitFor([&] { return view->isToGo(); }));

    // Saving a to-go edit without a ticket opens the ticket sheet; a free number resumes the save,
    // which then asks for the customer; the customer completes it.
    ASSERT_TRUE(tapBar("Second"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("editTicketConfirm") != nullptr; }));
    ASSERT_TRUE(tap("editTicketConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().ticketNumberRequired()); }));
    ASSERT_TRUE(tap("key_9"));
    ASSERT_TRUE(tap("key_1"));
    shot(QStringLiteral("ticket_sheet"), kSmallCanvas);
    ASSERT_TRUE(tap("editTicketConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("editCustomerConfirm") != nullptr; }, 6000));
    EXPECT_EQ(stack->order()->metadata().ticketNumber, 91);
    EXPECT_EQ(requestsTo("/api/v2/kiosk/orders/void-order"), 0);
    ASSERT_TRUE(tap("editCustomerName"));
    ui->type(QStringLiteral("Hoa"));
    shot(QStringLiteral("customer_sheet"), kSmallCanvas);
    ASSERT_TRUE(tap("editCustomerConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().voidOrderSuccess()); }, 8000));
    const nlohmann::json body = lastBody("/api/v2/kiosk/orders/void-order");
    EXPECT_EQ(body.value("toGo", false), true);
    EXPECT_EQ(body.value("ticketNumber", 0), 91);
    EXPECT_EQ(body.value("customerName", ""), "Hoa");
}

TEST_F(OrderEditScreens, ThePaymentScreenHandsItsOrderToTheEdit) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kSmallCanvas);
    Navigator* nav = root->navigator();
    nav->push(QStringLiteral("/home"));
    nav->push(QStringLiteral("/payment"), PaymentArgs{id, false});
    ASSERT_EQ(nav->currentName(), QStringLiteral("/payment"));

    // Small devices: the edit opens above the payment; its saved result reaches the payment.
    OrderEditOpener opener;
    opener.setSmallDevice(true);
    opener.setToasts(root->toasts());
    QSignalSpy saved(&opener, &OrderEditOpener::saved);
    opener.open(id);
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }, 8000));
    EXPECT_TRUE(stack->order()->isEditOrder());
    EXPECT_EQ(nav->topPage()->properties.value("fromPayment").toBool(), true);
    nav->pop(QVariant(true));
    ASSERT_TRUE(ui->waitFor([&] { return saved.count() == 1; }));
    EXPECT_EQ(nav->currentName(), QStringLiteral("/payment"));

    // An order that cannot be read shows the order-edit message.
    opener.open(QStringLiteral("no-such-order"));
    ASSERT_TRUE(ui->waitFor([&] { return !opener.opening(); }, 8000));
    EXPECT_EQ(nav->currentName(), QStringLiteral("/payment"));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());

    // Tablets and desktops: the payment is left, and the home shows the loaded order.
    stack->order()->add(ResetOrderEvent{});
    ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    OrderEditOpener wide;
    wide.setSmallDevice(false);
    wide.setToasts(root->toasts());
    wide.open(id);
    ASSERT_TRUE(ui->waitFor([&] { return !wide.opening(); }, 8000));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() != QStringLiteral("/payment"); }, 8000))
        << root->toasts()->toasts().size() << " "
        << (root->toasts()->toasts().isEmpty()
                ? std::string()
                : root->toasts()->toasts().last().toMap().value("message").toString().toStdString());
    EXPECT_TRUE(stack->order()->isEditOrder());
}

TEST_F(OrderEditScreens, TheViewsAndSheetsOnBothCanvases) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        language(lang);
        for (const Canvas& c : {kSmallCanvas, kDesktopCanvas}) {
            open(c);
            ASSERT_TRUE(stack->load(id));
            OrderEditViewModel* view = vm();
            ASSERT_TRUE(stack->sell(2));
            ASSERT_TRUE(ui->waitFor([&] { return state().addOrderItems.size() == 1; }));
            // One line partly removed: it shows as active and as removed.
            const QString first = view->activeLines().front().toMap().value("id").toString();
            std::optional<QString> marked = QStringLiteral("pending");
            stack->order()->add(OrderRemoveOrderItemEvent{
                first, S::current().reasonItemIsOutOfStock(), 1, 0, {}, [&](std::optional<QString> e) { marked = e; }});
            ASSERT_TRUE(ui->waitFor([&] { return marked != QStringLiteral("pending"); }));
            ASSERT_FALSE(marked);
            if (c.small) {
                ASSERT_TRUE(tap("editShowMore"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
            }
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("removedLine_0") != nullptr; }));
            shot(c.small ? QStringLiteral("screen") : QStringLiteral("panel"), c);

            stack->order()->add(UpdateApprovedEvent{QStringLiteral("mgr-7")});
            ASSERT_TRUE(ui->waitFor([&] { return state().approvedById.has_value(); }));
            view->voidLine(view->activeLines().at(1).toMap().value("id").toString());
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") != nullptr; }));
            ASSERT_TRUE(tap("reason_other"));
            shot(QStringLiteral("remove_sheet"), c);
            closeSheet(QStringLiteral("removeItemSheet"));

            ASSERT_TRUE(tapBar("Discount"));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<DiscountSheetViewModel>("discountSheet");
                    return m && !m->loading() && !m->discounts().isEmpty();
                },
                6000));
            shot(QStringLiteral("discount_sheet"), c);
            ASSERT_TRUE(tap("discountTab_1"));
            shot(QStringLiteral("coupon_sheet"), c);
            closeSheet(QStringLiteral("discountSheet"));

            ASSERT_TRUE(tapBar("ExtraFee"));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet");
                    return m && !m->loading() && !m->fees().isEmpty();
                },
                6000));
            shot(QStringLiteral("extra_fee_sheet"), c);
            closeSheet(QStringLiteral("extraFeeSheet"));

            view->chooseTable();
            ASSERT_TRUE(ui->waitFor([&] { return !view->tables().isEmpty(); }, 6000));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<ChooseTableViewModel>("editTableSheet");
                    return m && !m->tables().isEmpty();
                },
                6000));
            shot(QStringLiteral("table_sheet"), c);
            closeSheet(QStringLiteral("editTableSheet"));
            stack->order()->add(ResetOrderEvent{});
            ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
        }
    }
}

TEST_F(OrderEditScreens, TheEditedOrderTakesAManualDiscountApprovedForThatAction) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kDesktopCanvas);
    // The back office checks the PIN; an approval held from an earlier action does not count.
    VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(getIt().get<AuthRepository>(), stack->user));
    ASSERT_TRUE(stack->load(id));
    stack->order()->add(UpdateApprovedEvent{QStringLiteral("mgr-7")});
    ASSERT_TRUE(ui->waitFor([&] { return state().approvedById.has_value(); }));

    ASSERT_TRUE(tapBar("Discount"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountSheetViewModel>("discountSheet") != nullptr; }));
    ASSERT_TRUE(tap("discountCreate"));
    ASSERT_TRUE(approve());
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<CreateDiscountViewModel>("createDiscountSheet") != nullptr; }));
    CreateDiscountViewModel* create = sheetModel<CreateDiscountViewModel>("createDiscountSheet");
    EXPECT_EQ(create->managerId(), QStringLiteral("user-manager"));
    ASSERT_TRUE(tap("typeAmount"));
    keys(QStringLiteral("5000"));
    ASSERT_TRUE(tap("createDiscountConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("createDiscountSheet") == nullptr; }, 6000));
    nlohmann::json made;
    for (const auto& r : demo->requests())
        if (r.value("method", "") == "POST" && r.value("path", "") == "/api/v1/kiosk/management/discounts")
            made = nlohmann::json::parse(r.value("body", "{}"));
    EXPECT_EQ(made.value("value", 0.0), 500000.0) << made.dump();
    EXPECT_EQ(made.value("discountAction", ""), "fixed_amount");
    EXPECT_EQ(made.value("approvedById", ""), "user-manager");
    // Chosen for the edited order, not for the cart.
    ASSERT_TRUE(ui->waitFor([&] { return state().discountsSelected.size() == 1 && state().discountAmount == 500000; }, 6000));
    const QString manualId = state().discountsSelected.front().id.value_or(QString());
    EXPECT_EQ(state().discountsSelected.front().discountType, DiscountType::kiosk);
    closeSheet(QStringLiteral("discountSheet"));

    // Saved, the order carries it.
    ASSERT_TRUE(tapBar("Second"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().voidOrderSuccess()); }, 8000));
    EXPECT_EQ(lastBody("/api/v2/kiosk/orders/void-order").value("discountIds", nlohmann::json::array()),
              nlohmann::json::array({manualId.toStdString()}));
}

TEST_F(OrderEditScreens, TheCustomerSheetReportsNoCustomerForEmptyFieldsAndRefusesAPartialPhone) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kSmallCanvas);
    ASSERT_TRUE(stack->load(id));
    OrderEditViewModel* view = vm();
    Q_EMIT view->openCustomerSheet();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("editCustomerConfirm") != nullptr; }));
    ASSERT_TRUE(tap("editCustomerPhone"));
    ui->type(QStringLiteral("12345"));
    ASSERT_TRUE(tap("editCustomerConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("editCustomerPhoneError") != nullptr; }));
    EXPECT_EQ(ui->findVisible("editCustomerPhoneError")->property("text").toString(), S::current().validPhone());
    EXPECT_NE(sheetNamed("editCustomerSheet"), nullptr);
    for (int i = 0; i < 10; ++i) QTest::keyClick(ui->window(), Qt::Key_Backspace);
    ASSERT_TRUE(tap("editCustomerConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editCustomerSheet") == nullptr; }));
    EXPECT_FALSE(stack->order()->metadata().customer.has_value());
}

TEST_F(OrderEditScreens, TheSaleSheetsOnBothCanvasesInThreeLanguages) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        language(lang);
        for (const Canvas& c : kCanvases) {
            open(c);
            ASSERT_TRUE(stack->load(id));
            OrderEditViewModel* view = vm();
            ASSERT_TRUE(ui->waitFor([&] { return view->hasOrder(); }));
            ASSERT_TRUE(tapBar("Discount"));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<DiscountSheetViewModel>("discountSheet");
                    return m && !m->loading();
                },
                6000));
            shot(QStringLiteral("sale_discount_sheet"), c);
            ASSERT_TRUE(tap("discountTab_1"));
            sheetModel<DiscountSheetViewModel>("discountSheet")->applyCoupon(QStringLiteral("WELCOME"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("couponCard") != nullptr; }, 6000));
            shot(QStringLiteral("coupon_page"), c);
            ASSERT_TRUE(tap("discountTab_0"));
            ASSERT_TRUE(tap("discountCreate"));
            ASSERT_TRUE(approve());
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("createDiscountSheet") != nullptr; }));
            ASSERT_TRUE(tap("typeAmount"));
            keys(QStringLiteral("2000"));
            shot(QStringLiteral("create_discount_sheet"), c);
            closeSheet(QStringLiteral("createDiscountSheet"));
            closeSheet(QStringLiteral("discountSheet"));

            view->chooseTicket();
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editTicketSheet") != nullptr; }));
            keys(QStringLiteral("17"));
            shot(QStringLiteral("ticket_input_sheet"), c);
            closeSheet(QStringLiteral("editTicketSheet"));

            Q_EMIT view->openCustomerSheet();
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editCustomerSheet") != nullptr; }));
            ASSERT_TRUE(tap("editCustomerName"));
            ui->type(QStringLiteral("Hoa"));
            ASSERT_TRUE(tap("editCustomerPhone"));
            ui->type(QStringLiteral("090"));
            ASSERT_TRUE(tap("editCustomerConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("editCustomerPhoneError") != nullptr; }));
            shot(QStringLiteral("customer_info_sheet"), c);
            closeSheet(QStringLiteral("editCustomerSheet"));
            stack->order()->add(ResetOrderEvent{});
            ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
        }
    }
}

TEST_F(OrderEditScreens, TheTableChooserSetsTheTableOfTheEdit) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kDesktopCanvas);
    ASSERT_TRUE(stack->load(id));
    OrderEditViewModel* view = vm();
    EXPECT_EQ(view->tableId(), QStringLiteral("t-1"));
    view->chooseTable();
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto* m = sheetModel<ChooseTableViewModel>("editTableSheet");
            return m && !m->tables().isEmpty();
        },
        6000));
    EXPECT_EQ(sheetModel<ChooseTableViewModel>("editTableSheet")->selectedId(), QStringLiteral("t-1"));
    ASSERT_TRUE(ui->waitFor([&] { return !view->tables().isEmpty(); }, 6000));
    // The chooser draws the hall on its floor map, whose cells are named by table.
    ASSERT_TRUE(tap(QStringLiteral("table_T2")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editTableSheet") == nullptr; }));
    EXPECT_EQ(stack->order()->metadata().tableName, QStringLiteral("T2"));
    EXPECT_EQ(view->tableText(), QStringLiteral("T2"));
    EXPECT_NE(view->tableId(), QStringLiteral("t-1"));
}

TEST_F(OrderEditScreens, ItemsAreAddedFromTheirOwnCatalogueOnSmallDevices) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kSmallCanvas, true);
    Navigator* nav = root->navigator();
    nav->push(QStringLiteral("/home"));
    // The order is opened from the home once it shows, as the cashier does.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeScreen") != nullptr; }, 8000)) << ui->errors().toStdString();
    ASSERT_TRUE(stack->load(id));
    nav->push(QStringLiteral("/editOrder"), OrderEditArgs{false});
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }));
    ASSERT_TRUE(tap(QStringLiteral("editAddNewItem")));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/addNewOrderItem"); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("orderAddItemScreen") != nullptr; }));
    auto* adds = qvariant_cast<OrderAddItemViewModel*>(ui->findVisible("orderAddItemScreen")->property("model"));
    ASSERT_NE(adds, nullptr);
    ASSERT_FALSE(adds->products().isEmpty());
    EXPECT_FALSE(adds->hasAdded());
    EXPECT_EQ(adds->bottomGap(), 48);
    EXPECT_EQ(ui->findVisible("addItemFloatingBar"), nullptr);

    // Beside the search, the category choice: "All" at first; a category chosen in its sheet
    // narrows the list to its products and names itself; its close mark shows all again.
    const int everything = int(adds->products().size());
    EXPECT_EQ(ui->findVisible("addItemCategoryTitle")->property("text").toString(), S::current().all());
    QString categoryId, categoryName;
    for (const QVariant& v : adds->categories())
        if (!v.toMap().value("unavailable").toBool()) {
            categoryId = v.toMap().value("id").toString();
            categoryName = v.toMap().value("name").toString();
            break;
        }
    ASSERT_FALSE(categoryId.isEmpty());
    ASSERT_TRUE(tap(QStringLiteral("addItemCategory")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("sheetCategory_") + categoryId) != nullptr; }));
    shot(QStringLiteral("add_items_categories"), kSmallCanvas);
    ASSERT_TRUE(tap(QStringLiteral("sheetCategory_") + categoryId));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addItemCategoryTitle")->property("text").toString() == categoryName; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("categorySheet") == nullptr; }));
    EXPECT_EQ(stack->products()->state().category->id.value_or(QString()), categoryId);
    EXPECT_EQ(adds->products().size(), qsizetype(ProductStateExt::filterProducts(stack->products()->state()).size()));
    EXPECT_LT(adds->products().size(), everything) << "only the chosen category's products are listed";
    shot(QStringLiteral("add_items_category"), kSmallCanvas);
    ASSERT_TRUE(tap(QStringLiteral("addItemCategoryClear")));
    ASSERT_TRUE(ui->waitFor([&] { return int(adds->products().size()) == everything; }));
    EXPECT_EQ(ui->findVisible("addItemCategoryTitle")->property("text").toString(), S::current().all());

    // A product sold as it is goes straight into the edit; the bar comes in with its count and sum.
    QString base;
    for (const Product& p : stack->products()->state().products)
        if (ProductExt::isBaseProduct(p) && p.visibility != ItemVisibilityEnum::unavailable && adds->products().size() > 0) {
            for (const QVariant& v : adds->products())
                if (v.toMap().value("id").toString() == p.id.value_or(QString())) base = v.toMap().value("id").toString();
            if (!base.isEmpty()) break;
        }
    ASSERT_FALSE(base.isEmpty());
    ASSERT_TRUE(tap(QStringLiteral("addItem_") + base));
    ASSERT_TRUE(ui->waitFor([&] { return state().addOrderItems.size() == 1; }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addItemFloatingBar") != nullptr; }));
    EXPECT_EQ(adds->addedCountText(), S::current().countItem(1));
    EXPECT_EQ(adds->bottomGap(), 200);
    ASSERT_TRUE(tap(QStringLiteral("addItem_") + base));
    ASSERT_TRUE(ui->waitFor([&] { return adds->addedCountText() == S::current().countItem(2); }, 6000));
    EXPECT_EQ(adds->addedAmountText(), formatCurrency(ProductExt::totalPriceAndBillable(state().addOrderItems.front()) * 2));

    // A failed refresh says so and keeps the products shown.
    const int shown = int(adds->products().size());
    demo->fault({{"path", "/api/v1/kiosk/catalog/products"}, {"status", 500}, {"times", 1}});
    adds->refresh();
    ASSERT_TRUE(ui->waitFor([&] { return !adds->refreshing(); }, 8000));
    EXPECT_TRUE(toastSays(S::current().networkFailed()));
    EXPECT_EQ(adds->products().size(), shown);

    // The bar leads back to the edit, which lists what was added.
    ASSERT_TRUE(tap(QStringLiteral("addItemBack")));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/editOrder"); }));
    EXPECT_TRUE(stack->order()->isEditOrder());
    ASSERT_TRUE(tap(QStringLiteral("editShowMore")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
}

TEST_F(OrderEditScreens, TheDesktopHomeHoldsTheEditFromThePaymentUntilItIsSaved) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    open(kDesktopCanvas, true);
    Navigator* nav = root->navigator();
    nav->push(QStringLiteral("/home"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartPanel") != nullptr; }, 8000)) << ui->errors().toStdString();
    nav->push(QStringLiteral("/payment"), PaymentArgs{id, false});
    OrderEditOpener wide;
    wide.setSmallDevice(false);
    wide.setToasts(root->toasts());
    wide.open(id);
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/home"); }, 8000));
    // The home shows the loaded order in the panel in place of the cart.
    ASSERT_TRUE(ui->waitFor(
        [&] {
            QQuickItem* p = ui->findVisible("orderEditPanel");
            return p && vm() && vm()->activeLines().size() == 2;
        },
        8000));
    EXPECT_EQ(ui->findVisible("cartPanel"), nullptr);
    EXPECT_TRUE(stack->order()->isEditOrder());
    // The catalogue beside it sells into the edit.
    ASSERT_TRUE(stack->sell(2));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
    shot(QStringLiteral("home_panel"), kDesktopCanvas);

    // Saved, the cart panel is back.
    ASSERT_TRUE(tapBar(QStringLiteral("Second")));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().voidOrderSuccess()); }, 8000));
    ASSERT_TRUE(
        ui->waitFor([&] { return ui->findVisible("cartPanel") != nullptr && ui->findVisible("orderEditPanel") == nullptr; }));
    EXPECT_EQ(lastBody("/api/v2/kiosk/orders/void-order").value("orderItems", nlohmann::json::array()).size(), 1u);
}

TEST_F(OrderEditScreens, TheTimesOfABilledLineChangeOnlyWithTheRight) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    const std::optional<Order> timed = timedAndBundled(id);
    ASSERT_TRUE(timed);
    const QString line = timed->orderItems.at(0).id.value_or(QString());

    // The cashier sees the times; a tap opens nothing.
    open(kDesktopCanvas);
    ASSERT_TRUE(stack->loadOrder(*timed));
    OrderEditViewModel* view = vm();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("activeLine_0") != nullptr; }));
    EXPECT_FALSE(view->activeLines().front().toMap().value("timeEditable").toBool());
    EXPECT_FALSE(view->activeLines().front().toMap().value("canDuplicate").toBool());
    ASSERT_TRUE(tapIn("activeLine_0", QStringLiteral("timeEnd")));
    QTest::qWait(200);
    EXPECT_EQ(popupNamed(QStringLiteral("billableTimePicker")), nullptr);
    stack->order()->add(ResetOrderEvent{});
    ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));

    // The manager changes the end, then the start; an end before the start is refused.
    ASSERT_TRUE(stack->signIn(QStringLiteral("0900000001"), QStringLiteral("1234")));
    for (const Canvas& c : kCanvases) {
        open(c);
        ASSERT_TRUE(stack->loadOrder(*timed));
        view = vm();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("activeLine_0") != nullptr; }));
        ASSERT_TRUE(view->activeLines().front().toMap().value("timeEditable").toBool());
        ASSERT_TRUE(pickTime("timeEnd", QStringLiteral("12"), QStringLiteral("45")));
        ASSERT_TRUE(ui->waitFor([&] {
            const auto& m = lineNamed(line).metaData;
            return m && m->endTime && m->endTime->msecsSinceEpoch() == DateTime::local(2024, 3, 1, 12, 45).msecsSinceEpoch();
        }));
        EXPECT_EQ(lineNamed(line).metaData->startTime->msecsSinceEpoch(), DateTime::local(2024, 3, 1, 10, 0).msecsSinceEpoch());
        EXPECT_TRUE(lineNamed(line).isUpdateMetadata);
        ASSERT_TRUE(pickTime("timeStart", QStringLiteral("10"), QStringLiteral("30")));
        ASSERT_TRUE(ui->waitFor([&] {
            return lineNamed(line).metaData->startTime->msecsSinceEpoch() ==
                   DateTime::local(2024, 3, 1, 10, 30).msecsSinceEpoch();
        }));
        EXPECT_EQ(lineNamed(line).metaData->endTime->msecsSinceEpoch(), DateTime::local(2024, 3, 1, 12, 45).msecsSinceEpoch());
        ASSERT_TRUE(pickTime("timeEnd", QStringLiteral("09"), QStringLiteral("00")));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().timeInvalid()); }));
        EXPECT_EQ(lineNamed(line).metaData->endTime->msecsSinceEpoch(), DateTime::local(2024, 3, 1, 12, 45).msecsSinceEpoch());
        stack->order()->add(ResetOrderEvent{});
        ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    }
}

TEST_F(OrderEditScreens, ATrackedBundleGivesItsStockBackPerLinkedProduct) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    const std::optional<Order> bundled = timedAndBundled(id);
    ASSERT_TRUE(bundled);
    const OrderItem& bundle = bundled->orderItems.at(1);
    const QString line = bundle.id.value_or(QString());
    open(kDesktopCanvas);
    ASSERT_TRUE(stack->loadOrder(*bundled));
    OrderEditViewModel* view = vm();
    stack->order()->add(UpdateApprovedEvent{QStringLiteral("mgr-7")});
    ASSERT_TRUE(ui->waitFor([&] { return state().approvedById.has_value(); }));
    view->voidLine(line);
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") != nullptr; }));
    RemoveItemViewModel* removal = sheetModel<RemoveItemViewModel>("removeItemSheet");
    ASSERT_NE(removal, nullptr);
    EXPECT_FALSE(removal->offersStock()) << "a bundle has no stepper of its own";
    ASSERT_EQ(removal->linkedStock().size(), 1) << "only the tracked linked product";
    EXPECT_EQ(removal->linkedStock().front().toMap().value("name").toString(), QStringLiteral("Cheese"));
    // One bundle holds two of it: a third is not taken.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap(QStringLiteral("linkedStock_0_0Plus")));
    EXPECT_EQ(removal->linkedStock().front().toMap().value("value").toInt(), 2);
    ASSERT_TRUE(tap(QStringLiteral("removeConfirm")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") == nullptr; }));
    const OrderItem& marked = lineNamed(line);
    EXPECT_EQ(OrderItemEditExt::deleteQty(marked), 1);
    ASSERT_FALSE(marked.linkedProductGroups.value_or(std::vector<OrderLinkedProductGroup>{}).empty());
    const auto& products = marked.linkedProductGroups->front().linkedProducts;
    EXPECT_EQ(products.at(0).qtyRefundIngredient, 2);
    EXPECT_EQ(products.at(1).qtyRefundIngredient, 0);
}

TEST_F(OrderEditScreens, TheInformationSheetShowsTheFiguresOfTheEdit) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    for (const Canvas& c : kCanvases) {
        open(c);
        ASSERT_TRUE(stack->load(id));
        OrderEditViewModel* view = vm();
        ASSERT_TRUE(ui->waitFor([&] { return view->hasOrder(); }));
        ASSERT_TRUE(tap(QStringLiteral("chipInfo")));
        ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editInfoSheet") != nullptr; }));
        QObject* info = sheetNamed("editInfoSheet");
        EXPECT_EQ(info->property("totalText").toString(), view->totalText());
        EXPECT_EQ(info->property("subTotalText").toString(), view->subTotalText());
        EXPECT_EQ(info->property("taxText").toString(), view->taxText());
        EXPECT_EQ(info->property("customerName").toString(), view->customerName());
        ASSERT_TRUE(tap(QStringLiteral("orderInfoConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editInfoSheet") == nullptr; }));
        stack->order()->add(ResetOrderEvent{});
        ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
    }
}

TEST_F(OrderEditScreens, TheNewViewsAndSheetsOnBothCanvasesInThreeLanguages) {
    const QString id = stack->place();
    ASSERT_FALSE(id.isEmpty());
    const std::optional<Order> shaped = timedAndBundled(id);
    ASSERT_TRUE(shaped);
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        language(lang);
        for (const Canvas& c : kCanvases) {
            open(c);
            ASSERT_TRUE(stack->loadOrder(*shaped));
            OrderEditViewModel* view = vm();
            ASSERT_TRUE(ui->waitFor(
                [&] { return ui->findVisible("activeLine_1") != nullptr || ui->findVisible("editShowMore") != nullptr; }));
            if (c.small) {
                ASSERT_TRUE(tap(QStringLiteral("editShowMore")));
            }
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("lineTimes") != nullptr; }));
            shot(QStringLiteral("billable_and_bundle"), c);

            ASSERT_TRUE(tap(QStringLiteral("chipInfo")));
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("editInfoSheet") != nullptr; }));
            shot(QStringLiteral("info_sheet"), c);
            closeSheet(QStringLiteral("editInfoSheet"));

            stack->order()->add(UpdateApprovedEvent{QStringLiteral("mgr-7")});
            ASSERT_TRUE(ui->waitFor([&] { return state().approvedById.has_value(); }));
            view->voidLine(shaped->orderItems.at(1).id.value_or(QString()));
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("removeItemSheet") != nullptr; }));
            ASSERT_TRUE(tap(QStringLiteral("linkedStock_0_0Plus")));
            shot(QStringLiteral("bundle_remove_sheet"), c);
            closeSheet(QStringLiteral("removeItemSheet"));

            view->chooseTable();
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<ChooseTableViewModel>("editTableSheet");
                    return m && !m->tables().isEmpty();
                },
                6000));
            shot(QStringLiteral("table_chooser"), c);
            closeSheet(QStringLiteral("editTableSheet"));

            // The add-items catalogue with one item added. On small devices it stands above the
            // edit screen; shown here alone, it replaces that screen, and leaving the small-device
            // edit drops the edit, so the order is loaded again under it.
            ui.reset();
            ui = std::make_unique<QuickFixture>();
            root->installInto(ui->engine().rootContext());
            ui->setContextObject("AppHandler", layout.get());
            if (c.small) {
                ASSERT_TRUE(waitUntil([&] { return !stack->order()->isEditOrder(); }));
                ASSERT_TRUE(stack->loadOrder(*shaped));
            }
            ASSERT_TRUE(stack->sell(0));
            ASSERT_TRUE(waitUntil([&] { return !state().addOrderItems.empty(); }));
            ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/OrderEdit/OrderAddItemScreen.qml"), c.size))
                << ui->errors().toStdString();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addItemFloatingBar") != nullptr; }))
                << state().addOrderItems.size() << " added; " << ui->errors().toStdString();
            shot(QStringLiteral("add_items"), c);
            stack->order()->add(ResetOrderEvent{});
            ASSERT_TRUE(ui->waitFor([&] { return !stack->order()->isEditOrder(); }));
        }
    }
}

}  // namespace
