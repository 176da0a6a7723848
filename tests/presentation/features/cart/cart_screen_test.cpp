// The cart views against the demo back office: several carts in tabs, seats and the guest
// count of a dine-in cart, a to-go order that asks for a free ticket and opens the payment, the
// customer search with its pages and the customer form; a line opened in the product sheet, its
// price edited after a manager's approval and the billed time of a time-billed line; the table
// chooser opened from the cart; the shared summary panel and small-device bar; and the cart panel,
// the cart screen, the line editor, the sheets and the panels saved as pictures on both canvases.
#include "presentation/features/cart/cart_view_model.h"
#include "presentation/features/cart/customer_form_view_model.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/widgets/table/choose_table_view_model.h"

#include "common/core/clock.h"
#include "common/core/rounding.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "fakes/forwarding_cart_interactor.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/catalog/catalog_module.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/table/table_holders.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/order_sheets/billable_time.h"
#include "presentation/widgets/order_sheets/create_discount_view_model.h"
#include "presentation/widgets/order_sheets/discount_item_view_model.h"
#include "presentation/widgets/order_sheets/discount_sheet_view_model.h"
#include "presentation/widgets/order_sheets/extra_fee_sheet_view_model.h"
#include "presentation/widgets/order_sheets/order_sheet_rules.h"
#include "presentation/widgets/verification/pin_entry.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QQmlContext>
#include <QTest>
#include <set>

using namespace pos;
using namespace pos::test;

namespace {

// The real cart calls over a shop whose seating numbers are switched on.
class SeatedShop final : public test::ForwardingCartInteractor {
public:
    using ForwardingCartInteractor::ForwardingCartInteractor;
    std::optional<Shop> getShop() override {
        auto shop = ForwardingCartInteractor::getShop();
        if (shop) shop->setting.isSeatingNumber = true;
        return shop;
    }
};

// The selling holders over the demo back office, with the cashier of the Quận 1 shop signed in
// and the customer-relations interface for customers.
struct CartStack {
    explicit CartStack(const QString& baseUrl) {
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 2"), QStringLiteral("dev-cart")});
        client = demoClient(baseUrl, data.dm.get());
        auto corvask = std::shared_ptr<CorvaskApi>();
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        l.registerSingleton<ProductRepository>(
            std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm));
        l.registerSingleton<CategoryRepository>(std::make_shared<CategoryRepositoryImpl>(std::make_shared<CategoryApi>(client)));
        customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
        l.registerSingleton<CustomerRepository>(customers);
        l.registerSingleton<GiftCardRepository>(std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client)));
        auto orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), corvask);
        l.registerSingleton<OrderRepository>(orders);
        auto discounts = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        l.registerSingleton<DiscountRepository>(discounts);
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), corvask);
        l.registerSingleton<AppRepository>(app);
        l.registerSingleton<TableRepository>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        registerCatalogHolders(l);
        registerTableHolders(l);
        auto interactor = std::make_shared<SeatedShop>(std::make_shared<CartInteractorImpl>(orders, discounts, app, data.dm));
        auto discountBloc = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discounts));
        l.registerSingleton<DiscountBloc>(discountBloc);
        CartBlocOptions options;
        options.isOmbrix = [] { return true; };
        carts = std::make_shared<CartBloc>(interactor, discountBloc, options);
        l.registerSingleton<CartBloc>(carts);
    }
    ~CartStack() {
        DialogCenter::instance().dismissAll();
        getIt().reset();
    }

    // The cashier of the Quận 1 shop, unless another account and shop are named.
    bool signIn(const QString& phone = QStringLiteral("0900000002"), const QString& pin = QStringLiteral("5678"),
                const QString& shopId = QStringLiteral("shop-hcm")) {
        if (!signInAtShop(*user, settings.get(), shopId, phone, pin)) return false;
        products()->add(InitProductEvent{shopId});
        carts->add(InitCartEvent{});
        return waitUntil([this] { return products()->state().status == ProductStatus::success; }, 8000);
    }
    std::shared_ptr<ProductBloc> products() { return getIt().get<ProductBloc>(); }

    // Adds the n-th catalogue product sold without sizes to the active cart.
    bool addLine(int n) {
        int seen = 0;
        for (const Product& p : products()->state().products) {
            if (!p.productSizes.empty() || p.type == ProductType::billable) continue;
            if (seen++ != n) continue;
            const size_t before = CartExt::itemQuantity(carts->activeCart());
            // Priced as the product sheet prices a product without choices.
            const bool includesTax = data.dm->getPriceIncludedTax();
            const Product priced = p.copyWith({.note = QString(),
                                               .priceWithoutDiscount = p.price,
                                               .taxAmount = ProductExt::taxAmountValue(p, includesTax),
                                               .totalPrice = ProductExt::basePrice(p)});
            carts->add(AddItemEvent{priced, false, {}});
            return waitUntil([&] { return size_t(CartExt::itemQuantity(carts->activeCart())) > before; }, 4000);
        }
        return false;
    }
    // Adds one of the catalogue product `id` (sold without sizes) to the active cart.
    bool addProduct(const QString& id) {
        for (const Product& p : products()->state().products) {
            if (p.id != id) continue;
            const qint64 before = CartExt::itemQuantity(carts->activeCart());
            carts->add(AddItemEvent{Pricing::quickLine(p, data.dm->getPriceIncludedTax()), false, {}});
            return waitUntil([&] { return CartExt::itemQuantity(carts->activeCart()) > before; }, 4000);
        }
        return false;
    }
    // A line charged by the time spent, started an hour ago and still running.
    QString addBillableLine() {
        std::optional<Product> first;
        for (const Product& p : products()->state().products) {
            first = p;
            break;
        }
        if (!first) return {};
        Product p = *first;
        p.type = ProductType::billable;
        p.productSizes.clear();
        p.uuid = QStringLiteral("billed-line");
        p.quantity = 1;
        BillableProductMetadata meta;
        meta.startTime = DateOnlyCompare::withoutSecond(appClock().now().addSecs(-3600)).toUtc();
        p.metaData = meta;
        carts->add(AddItemEvent{p, false, {}});
        const bool added = waitUntil(
            [&] {
                for (const Product& l : carts->activeCart().items)
                    if (l.type == ProductType::billable) return true;
                return false;
            },
            4000);
        if (!added) return {};
        for (const Product& l : carts->activeCart().items)
            if (l.type == ProductType::billable) return l.uuid.value_or(QString());
        return {};
    }
    // The shop with changed settings, as if the back office had sent them.
    void setShop(const std::function<void(ShopSetting&)>& change) {
        Shop shop = *user->state().currentShop;
        change(shop.setting);
        user->replaceCurrentShop(shop);
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AuthRepository> auth;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
    std::shared_ptr<CustomerRepository> customers;
    std::shared_ptr<CartBloc> carts;
};

// The panel as it stands beside the catalogue: at the right edge, at most 440 wide.
const char* const kPanelHost = R"(
import QtQuick
import Pos.Features.Cart
Rectangle {
    color: "#F4F5F5"
    CartPanel { anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 16 }
                width: Math.min(parent.width - 32, 440) }
}
)";

class CartScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        AppConfig config;
        config.featureConfig.crm = true;  // the "Create" button of the customer list
        Config::setForTests(config);
        stack = std::make_unique<CartStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn());
    }
    void TearDown() override {
        closeScreenHost();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        stack.reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }
    void openPanel(const Canvas& c) {
        prepare(c);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPanelHost), c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartPanel") != nullptr; })) << ui->errors().toStdString();
    }
    void openScreen(const Canvas& c) {
        prepare(c);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Cart/CartScreen.qml"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreen") != nullptr; })) << ui->errors().toStdString();
    }
    void prepare(const Canvas& c) { openScreenHost(c.small); }
    CartViewModel* vm() {
        QQuickItem* view = ui->findVisible("cartPanel");
        if (!view) view = ui->findVisible("cartScreen");
        return view ? qvariant_cast<CartViewModel*>(view->property("model")) : nullptr;
    }
    // A sheet (a popup, not an item of the view) by its objectName.
    QObject* sheetNamed(const QString& name) {
        for (const char* view : {"cartPanel", "cartScreen"}) {
            QQuickItem* root = ui->find(QString::fromLatin1(view));
            if (!root) continue;
            for (QObject* o : root->findChildren<QObject*>(name))
                if (o->property("opened").toBool()) return o;
        }
        return nullptr;
    }
    void closeSheet(const QString& name) {
        if (QObject* s = sheetNamed(name)) QMetaObject::invokeMethod(s, "close");
        ASSERT_TRUE(ui->waitFor([&] { return sheetNamed(name) == nullptr; }));
    }
    template <class T>
    T* sheetModel(const QString& name) {
        QObject* s = sheetNamed(name);
        return s ? qvariant_cast<T*>(s->property("model")) : nullptr;
    }
    // A kit button: it shares a tap throttle with the one tapped before.
    bool press(const QString& name) {
        QTest::qWait(320);
        return tap(name);
    }
    // Manager approvals are checked by the back office, with the PINs of its accounts.
    void useBackOfficePins() {
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(stack->auth, stack->user));
        VerificationCenter::instance().setUsesLoadingOverlay(false);
    }
    bool approve(const QString& pin) { return approveWithPin(pin); }
    nlohmann::json lastBody(const std::string& method, const std::string& path) {
        nlohmann::json last;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path)
                last = nlohmann::json::parse(r.value("body", "{}"));
        return last;
    }
    int couponLookups() {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("path", "").rfind("/api/v1/kiosk/management/discount-coupon/", 0) == 0) ++n;
        return n;
    }
    void keys(const QString& typed) {
        for (const QChar c : typed) ASSERT_TRUE(tap(QStringLiteral("key_") + c));
    }
    const Product& line(int i) { return stack->carts->activeCart().items.at(size_t(i)); }
    CustomerFormViewModel* form() {
        QObject* sheet = sheetNamed(QStringLiteral("customerFormSheet"));
        return sheet ? qvariant_cast<CustomerFormViewModel*>(sheet->property("model")) : nullptr;
    }
    void language(const char* locale) {
        S::load(QString::fromLatin1(locale));
        lang_ = QString::fromLatin1(locale).left(2);
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return ui->click(name);
    }
    bool tapIn(const QString& container, const QString& name) {
        QQuickItem* outer = ui->findVisible(container);
        if (!outer) return false;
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
    int requestsTo(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path) ++n;
        return n;
    }
    // Types at the end of the field's text.
    void typeInto(const QString& field, const QString& text) {
        ASSERT_TRUE(tap(field));
        QTest::keyClick(ui->window(), Qt::Key_End);
        ui->type(text);
    }
    // Each picture also checks that the sheets' buttons in sight take a finger.
    QString shot(const QString& what, const Canvas& c) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);  // the sheets' and cards' animations
        EXPECT_EQ(fingerFaultsAmong(ui->window(), {"customerSearch", "customerCreate"}), "")
            << what.toStdString() << " " << c.name;
        return ui->screenshot(QStringLiteral("cart_%1_%2_%3").arg(what, QString::fromLatin1(c.name), lang_));
    }

    std::unique_ptr<CartStack> stack;
    QString lang_ = QStringLiteral("en");
};

TEST_F(CartScreens, SeveralCartsInTabsWithSeatsAndTheGuestCount) {
    openPanel(kDesktopCanvas);
    auto* view = vm();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    EXPECT_EQ(ui->findVisible("cartTab_0") != nullptr, true);
    EXPECT_EQ(ui->findVisible("cartTabClose"), nullptr) << "the only cart has no close mark";

    // A second cart: it becomes the active one and both tabs can be closed.
    ASSERT_TRUE(tap("cartTabAdd"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->state().carts.size() == 2; }));
    const QString first = stack->carts->state().carts.front().first;
    const QString second = stack->carts->state().carts.back().first;
    EXPECT_EQ(stack->carts->activeCartId(), second);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartTab_1") != nullptr; }));
    EXPECT_TRUE(stack->carts->activeCart().items.empty());
    ASSERT_TRUE(stack->addLine(1));
    ASSERT_TRUE(stack->addLine(2));
    EXPECT_EQ(view->linesNewestFirst().size(), 2);

    // The newest line stands first.
    const QString newest = stack->carts->activeCart().items.back().name.value_or(QString());
    EXPECT_EQ(view->linesNewestFirst().front().toMap().value("name").toString(), newest);

    // Back to the first cart, then close the second: it holds lines, so the cashier is asked.
    ASSERT_TRUE(tap("cartTab_0"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCartId() == first; }));
    view->removeCart(second);
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().removeCartConfirm());
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_EQ(stack->carts->state().carts.size(), 2u) << "kept after Back";
    view->removeCart(second);
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->state().carts.size() == 1; }));
    EXPECT_EQ(stack->carts->activeCartId(), first);
    view->removeCart(first);  // the last ordinary cart stays
    QTest::qWait(100);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
    EXPECT_EQ(stack->carts->activeCartId(), first);

    // Dine in: the seat row, whose "−" stops at 0; a new line takes the current seat.
    ASSERT_TRUE(tap("cartType_dineIn"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartSeatRow") != nullptr; }));
    ASSERT_TRUE(tap("seatPlus"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().seat == 2; }));
    ASSERT_TRUE(stack->addLine(3));
    EXPECT_EQ(stack->carts->activeCart().items.back().seat, 2);
    EXPECT_EQ(view->linesNewestFirst().front().toMap().value("seatText").toString(), QStringLiteral("Seat #2 "));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tap("seatMinus"));
        QTest::qWait(30);
    }
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().seat == 0; }));

    // The table, then the number of guests (the shop asks for it).
    stack->setShop([](ShopSetting& s) { s.isCountGuest = true; });
    ASSERT_TRUE(tap("cartTableButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !view->tables().isEmpty(); }, 6000));
    const QVariantMap table = view->tables().front().toMap();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("table_" + table.value("name").toString()) != nullptr; }));
    shot(QStringLiteral("tables"), kDesktopCanvas);
    ASSERT_TRUE(tap("table_" + table.value("name").toString()));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("guestConfirm") != nullptr; }));
    EXPECT_EQ(stack->carts->crrTable()->id, table.value("id").toString());
    const QString startText = table.value("pax").toString().isEmpty() ? QStringLiteral("1") : table.value("pax").toString();
    ASSERT_TRUE(ui->waitFor([&] {
        return ui->findVisible("guestField") && ui->findVisible("guestField")->property("text").toString() == startText;
    }));
    // Everything deleted: refused with its message, nothing stored.
    for (int i = 0; i < startText.size(); ++i) ASSERT_TRUE(tap("guestKey_remove"));
    ASSERT_TRUE(tap("guestConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().paxSheetInvalid()); }));
    EXPECT_EQ(stack->carts->activeCart().numOfPeople, 1);
    ASSERT_TRUE(tap("guestSuggest_2"));
    ASSERT_TRUE(tap("guestKey_00"));  // appends: 200
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("guestField")->property("text").toString() == "200"; }));
    ASSERT_TRUE(tap("guestSuggest_4"));
    ASSERT_TRUE(tap("guestKey_2"));
    shot(QStringLiteral("guests"), kDesktopCanvas);  // also outlasts the confirm button's throttle
    ASSERT_TRUE(tap("guestConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().numOfPeople == 42; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("guestConfirm") == nullptr; }));

    // Placing the dine-in cart: this shop pays at once, so the payment opens with the new order.
    ASSERT_TRUE(ui->waitFor([&] { return view->canPlace(); }));
    const int before = requestsTo("POST", "/api/v1/kiosk/orders/place-order");
    view->placeOrder();
    view->placeOrder();  // a second tap while placing is dropped
    ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }, 8000));
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/orders/place-order"), before + 1);
    EXPECT_TRUE(toastSays(S::current().orderSuccess()));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty(); })) << "the placed cart closes";
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
}

TEST_F(CartScreens, AToGoOrderAsksForAFreeTicketThenOpensThePayment) {
    // An earlier order holds ticket 7.
    stack->carts->add(UpdateCartTypeEvent{CartType::toGo});
    ASSERT_TRUE(stack->addLine(0));
    std::optional<QString> ticketError = QStringLiteral("pending");
    stack->carts->add(CheckUniqueTicketEvent{7, [&](std::optional<QString> e) { ticketError = e; }});
    ASSERT_TRUE(waitUntil([&] { return ticketError != QStringLiteral("pending"); }, 4000));
    ASSERT_FALSE(ticketError);
    stack->carts->add(PlaceOrderEvent{});
    ASSERT_TRUE(waitUntil([&] { return stack->carts->state().status == CartStatus::success; }, 6000));
    stack->carts->add(ClearCartEvent{});
    ASSERT_TRUE(waitUntil([&] { return stack->carts->activeCart().items.empty(); }));

    for (const char* lang : {"en_US", "vi_VN"}) {
        language(lang);
        for (const Canvas& c : {kSmallCanvas, kDesktopCanvas}) {
            openScreen(c);
            auto* view = vm();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(view->isToGo());
            ASSERT_TRUE(stack->addLine(1));
            ASSERT_TRUE(stack->addLine(2));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreenLine_0") != nullptr; }));
            EXPECT_EQ(ui->findVisible("cartScreenLine_1"), nullptr) << "one line until More";
            ASSERT_TRUE(tap("cartShowMore"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreenLine_1") != nullptr; }));
            shot(QStringLiteral("screen"), c);
            stack->carts->add(ClearCartEvent{});
            ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty(); }));
        }
    }
    language("en_US");
    openScreen(kSmallCanvas);
    auto* view = vm();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(stack->addLine(1));

    // The customer typed into the cart: a name and Enter, then the phone.
    typeInto("cartCustomerName", QStringLiteral("Hoa"));
    QTest::keyClick(ui->window(), Qt::Key_Return);
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->customer() && stack->carts->customer()->fullName == "Hoa"; }));
    ui->type(QStringLiteral("0987654321"));
    QTest::keyClick(ui->window(), Qt::Key_Return);
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->customer()->phoneNumber == "0987654321"; }));
    EXPECT_EQ(ui->findVisible("cartCustomerPhone")->property("text").toString(), QStringLiteral("(098)-765-4321"));
    EXPECT_FALSE(stack->carts->customer()->id.has_value());

    // Placing without a ticket opens the ticket sheet; the taken number is refused.
    ASSERT_TRUE(tap("barMain"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("ticketConfirm") != nullptr; }));
    ASSERT_TRUE(tap("key_7"));
    shot(QStringLiteral("ticket"), kSmallCanvas);
    ASSERT_TRUE(tap("ticketConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().ticketNumberExist()); }, 6000));
    EXPECT_NE(ui->findVisible("ticketConfirm"), nullptr) << "the sheet stays open";
    EXPECT_FALSE(stack->carts->activeCart().ticketNumber.has_value());
    EXPECT_EQ(root->navigator()->currentName() == QStringLiteral("/payment"), false);

    // A free number closes the sheet and places the order without another tap.
    ASSERT_TRUE(tap("key_remove"));
    ASSERT_TRUE(tap("key_8"));
    QTest::qWait(350);  // the confirm button's throttle
    ASSERT_TRUE(tap("ticketConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }, 8000));
    const auto body = [&] {
        nlohmann::json last;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v1/kiosk/orders/place-order") last = nlohmann::json::parse(r.value("body", "{}"));
        return last;
    }();
    EXPECT_EQ(body.value("ticketNumber", nlohmann::json()), 8);
    EXPECT_EQ(body.value("customerName", nlohmann::json()), "Hoa");
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty(); }));
    EXPECT_EQ(ui->findVisible("ticketConfirm"), nullptr);
}

TEST_F(CartScreens, CustomerSearchPagesAndTheForm) {
    // Enough customers for two pages.
    for (int i = 0; i < 24; ++i) {
        Customer c;
        c.firstName = QStringLiteral("Khách %1").arg(i, 2, 10, QLatin1Char('0'));
        c.lastName = QStringLiteral("Demo");
        c.phoneNumber = QStringLiteral("09880000%1").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(await(stack->customers->createCustomer(c)).data);
    }
    openPanel(kDesktopCanvas);
    auto* view = vm();
    ASSERT_NE(view, nullptr);
    CustomerListViewModel* list = view->customers();
    ASSERT_TRUE(tap("chipCustomer"));
    ASSERT_TRUE(ui->waitFor([&] { return !list->groups().isEmpty() && !list->loading(); }, 6000));
    const auto held = [&] {
        int n = 0;
        for (const QVariant& g : list->groups()) n += g.toMap().value("customers").toList().size();
        return n;
    };
    EXPECT_EQ(held(), 20);
    list->loadMore();
    ASSERT_TRUE(ui->waitFor([&] { return held() == 26; }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return list->loadMoreState() != QStringLiteral("idle"); }, 4000));
    list->loadMore();
    ASSERT_TRUE(ui->waitFor([&] { return list->loadMoreState() == QStringLiteral("noMore"); }, 4000));
    const int pages = requestsTo("GET", "/api/v1/kiosk/customers");
    list->loadMore();  // nothing more is asked
    QTest::qWait(700);
    EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/customers"), pages);
    EXPECT_NE(ui->findVisible("customerCreate"), nullptr);

    // Typing searches once, 500 ms after the last key; page 1 makes loading more possible again.
    typeInto("customerSearch", QStringLiteral("Lan"));
    ASSERT_TRUE(ui->waitFor([&] { return held() == 1; }, 4000));
    EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/customers"), pages + 1);
    EXPECT_EQ(list->loadMoreState(), QStringLiteral("idle"));
    // The one row leaves the list's end on screen, which asks for the next page once; it brings
    // nobody, and nothing more is asked (counted before the sheet is reopened below).
    ASSERT_TRUE(ui->waitFor([&] { return list->loadMoreState() == QStringLiteral("noMore"); }, 4000));
    EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/customers"), pages + 2);
    shot(QStringLiteral("customers"), kDesktopCanvas);

    // Picking a customer attaches it and closes the list.
    ASSERT_TRUE(tap("customerRow_cus-1"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->customer() && stack->carts->customer()->id == "cus-1"; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("customerSearch") == nullptr; }));
    EXPECT_EQ(view->customerText(), QStringLiteral("Nguyễn Lan"));

    // Reopening keeps the search and loads nothing; the attached customer is marked.
    const int asked = requestsTo("GET", "/api/v1/kiosk/customers");
    ASSERT_TRUE(tap("chipCustomer"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("customerRow_cus-1") != nullptr; }));
    EXPECT_TRUE(list->groups().front().toMap().value("customers").toList().front().toMap().value("selected").toBool());
    EXPECT_EQ(ui->findVisible("customerSearch")->property("text").toString(), QStringLiteral("Lan"));
    QTest::qWait(600);
    EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/customers"), asked);

    // The detail of a customer: read-only for a cashier, Confirm off.
    ASSERT_TRUE(tapIn("customerRow_cus-1", "customerEdit"));
    ASSERT_TRUE(ui->waitFor([&] { return form() != nullptr; }));
    EXPECT_TRUE(form()->editMode());
    EXPECT_FALSE(form()->enableForm());
    EXPECT_FALSE(form()->phoneEnabled());
    EXPECT_EQ(form()->phone(), QStringLiteral("(090)-123-4567"));
    EXPECT_FALSE(form()->confirm());
    shot(QStringLiteral("customer_detail"), kDesktopCanvas);
    closeSheet(QStringLiteral("customerFormSheet"));
}

TEST_F(CartScreens, ANewCustomerKeepsWhatWasTypedWhenSavingFails) {
    for (const char* lang : {"en_US", "vi_VN"}) {
        language(lang);
        for (const Canvas& c : {kDesktopCanvas, kSmallCanvas}) {
            openPanel(c);
            auto* view = vm();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(stack->addLine(0));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
            shot(QStringLiteral("panel"), c);
            ASSERT_TRUE(tap("chipCustomer"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("customerRow_cus-2") != nullptr; }, 6000));
            shot(QStringLiteral("customers"), c);
            ASSERT_TRUE(tap("customerCreate"));
            ASSERT_TRUE(ui->waitFor([&] { return form() != nullptr; }));
            // Confirm on an empty form: every required field says why, nothing is sent.
            const int posts = requestsTo("POST", "/api/v1/kiosk/customers");
            EXPECT_FALSE(form()->confirm());
            EXPECT_EQ(form()->errors().value("email").toString(), S::current().fieldNotEmpty());
            EXPECT_EQ(form()->errors().value("firstName").toString(), S::current().fieldNotEmpty());
            shot(QStringLiteral("customer_form"), c);
            EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/customers"), posts);
            closeSheet(QStringLiteral("customerFormSheet"));
            closeSheet(QStringLiteral("customerSheet"));
            stack->carts->add(ClearCartEvent{});
            DialogCenter::instance().dismissAll();
        }
    }
    language("en_US");
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(tap("chipCustomer"));
    ASSERT_TRUE(tap("customerCreate"));
    ASSERT_TRUE(ui->waitFor([&] { return form() != nullptr; }));
    CustomerFormViewModel* f = form();
    typeInto("formEmail", QStringLiteral("hoa@example.com"));
    typeInto("formPhone", QStringLiteral("090123456"));  // nine digits
    typeInto("formFirstName", QStringLiteral("Hoa"));
    typeInto("formLastName", QStringLiteral("Lê"));
    // The gender is picked from its drop-down through the window: shown in the field, held by the form.
    ASSERT_TRUE(tap("formGender"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("dropdownChoice_1") != nullptr; }, 4000)) << "the menu opened";
    ASSERT_TRUE(tap("dropdownChoice_1"));
    ASSERT_TRUE(ui->waitFor([&] { return f->gender().toInt() == 1; }, 4000));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("dropdownChoice_1") == nullptr; })) << "the menu closed";
    {
        bool shown = false;
        for (QQuickItem* t : ui->findVisible("formGender")->findChildren<QQuickItem*>())
            if (t->isVisible() && t->inherits("QQuickText") && t->property("text").toString() == S::current().female()) shown = true;
        EXPECT_TRUE(shown) << "the field shows the gender picked";
    }
    EXPECT_EQ(f->errors().value("phoneNumber").toString(), S::current().validPhone());
    EXPECT_FALSE(f->confirm());
    // The tenth digit gives the number of a customer who exists already: refused by the back
    // office, the typed values stay.
    typeInto("formPhone", QStringLiteral("7"));
    EXPECT_EQ(f->phone(), QStringLiteral("(090)-123-4567"));
    EXPECT_EQ(f->errors().value("phoneNumber").toString(), QString());
    ASSERT_TRUE(f->confirm());
    ASSERT_TRUE(ui->waitFor([&] { return !f->busy(); }, 6000));
    EXPECT_TRUE(toastSays(S::current().duplicatedPhoneNumber()));
    EXPECT_EQ(f->email(), QStringLiteral("hoa@example.com"));
    EXPECT_EQ(f->firstName(), QStringLiteral("Hoa"));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    ASSERT_NE(form(), nullptr) << "the sheet stays open";

    // Another number: created, the sheet closes and the list holds the new customer.
    ASSERT_TRUE(tap("formPhone"));
    QTest::keyClick(ui->window(), Qt::Key_End);
    QTest::keyClick(ui->window(), Qt::Key_Backspace);
    ui->type(QStringLiteral("9"));
    EXPECT_EQ(f->phone(), QStringLiteral("(090)-123-4569"));
    ASSERT_TRUE(f->confirm());
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().customerCreateSuccess()); }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return form() == nullptr; }));
    const auto sent = demo->requests();
    nlohmann::json created;
    for (const auto& r : sent)
        if (r.value("method", "") == "POST" && r.value("path", "") == "/api/v1/kiosk/customers")
            created = nlohmann::json::parse(r.value("body", "{}"));
    EXPECT_EQ(created.value("phoneNumber", nlohmann::json()), "0901234569");
    EXPECT_EQ(created.value("lastName", nlohmann::json()), "Lê");
    CustomerListViewModel* list = vm()->customers();
    ASSERT_TRUE(ui->waitFor([&] { return list->customer(QStringLiteral("cus-3")).has_value(); }, 6000));
    EXPECT_FALSE(stack->carts->customer().has_value()) << "a new customer is not attached";
}

TEST_F(CartScreens, TheSaleALineAndACouponAreDiscountedFromTheCart) {
    useBackOfficePins();
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    const double price = line(0).price;
    ASSERT_GT(price, 0);

    // A manual discount on the sale: the cashier needs a manager, whose PIN approves this one
    // action; the sheet carries the id the back office answered.
    ASSERT_TRUE(tap("summaryDiscount"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountSheetViewModel>("discountSheet") != nullptr; }));
    ASSERT_TRUE(press("discountCreate"));
    ASSERT_TRUE(approve(QStringLiteral("1234")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<CreateDiscountViewModel>("createDiscountSheet") != nullptr; }));
    CreateDiscountViewModel* create = sheetModel<CreateDiscountViewModel>("createDiscountSheet");
    EXPECT_EQ(create->managerId(), QStringLiteral("user-manager"));
    ASSERT_TRUE(press("createDiscountConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().discountInvalid()); }));
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/management/discounts"), 0) << "an empty value is not sent";
    // A quick percentage chooses the percent type; the currency segment empties the value.
    ASSERT_TRUE(tap("quickPercent_2"));
    EXPECT_EQ(create->valueText(), QStringLiteral("50"));
    ASSERT_TRUE(tap("typeAmount"));
    EXPECT_FALSE(create->percent());
    EXPECT_EQ(create->valueText(), QString());
    EXPECT_EQ(create->currencySymbol(), QStringLiteral("đ"));
    EXPECT_EQ(create->functionKey(), 1) << "the \"000\" key of a dong shop";
    ASSERT_TRUE(tap("typePercent"));
    keys(QStringLiteral("10"));
    ASSERT_TRUE(tap("discountReason"));
    ui->type(QStringLiteral("Regular"));
    ASSERT_TRUE(press("createDiscountConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("createDiscountSheet") == nullptr; }, 6000));
    EXPECT_TRUE(toastSays(S::current().createDiscountSuccess()));
    const nlohmann::json made = lastBody("POST", "/api/v1/kiosk/management/discounts");
    EXPECT_EQ(made.value("value", 0.0), 10.0) << made.dump();
    EXPECT_EQ(made.value("discountAction", ""), "fixed_percent");
    EXPECT_EQ(made.value("approvedById", ""), "user-manager");
    EXPECT_EQ(made.value("reason", ""), "Regular");
    EXPECT_EQ(made.value("shopId", ""), "shop-hcm");
    EXPECT_EQ(made.value("name", "").rfind("Manual_Discount_", 0), 0u);
    ASSERT_TRUE(ui->waitFor(
        [&] { return stack->carts->activeCart().discountsSelected.size() == 1 && stack->carts->discountAmount() > 0; }, 6000));
    EXPECT_EQ(stack->carts->activeCart().discountsSelected.front().discountType, DiscountType::kiosk);
    const double manualOnly = stack->carts->discountAmount();

    // A coupon by its code: an empty field asks nothing; the card follows the cart's coupon.
    ASSERT_TRUE(tap("discountTab_1"));
    ASSERT_TRUE(press("couponApply"));
    QTest::qWait(100);
    EXPECT_EQ(couponLookups(), 0);
    ASSERT_TRUE(tap("couponField"));
    ui->type(QStringLiteral("WELCOME"));
    ASSERT_TRUE(press("couponApply"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().coupon.has_value(); }, 6000));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("couponCard") != nullptr; }));
    EXPECT_EQ(ui->findVisible("couponName")->property("text").toString(), QStringLiteral("Welcome"));
    ASSERT_TRUE(tap("couponRemove"));
    ASSERT_TRUE(ui->waitFor([&] { return !stack->carts->activeCart().coupon && ui->findVisible("couponCard") == nullptr; }));
    ASSERT_TRUE(press("couponApply"));
    ASSERT_TRUE(
        ui->waitFor([&] { return stack->carts->activeCart().coupon && stack->carts->discountAmount() > manualOnly; }, 6000));
    closeSheet(QStringLiteral("discountSheet"));

    // The information sheet shows the figures of the moment it opened.
    ASSERT_TRUE(tap("chipInfo"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("orderInfoSheet") != nullptr; }));
    QObject* info = sheetNamed(QStringLiteral("orderInfoSheet"));
    EXPECT_EQ(info->property("discountText").toString(), vm()->discountText());
    EXPECT_EQ(info->property("totalText").toString(), vm()->totalText());
    EXPECT_EQ(info->property("customerName").toString(), QString()) << "no customer: an empty value";
    ASSERT_TRUE(press("orderInfoConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("orderInfoSheet") == nullptr; }));

    // The line's own price: a new approval for this action; 33.33 % comes off with the shared
    // rounding and the back office gets the amount per unit.
    const int verified = requestsTo("POST", "/api/v1/auth/kiosk/verify-manager");
    ASSERT_TRUE(tapIn("cartLine_0", "linePrice"));
    ASSERT_TRUE(approve(QStringLiteral("1234")));
    EXPECT_EQ(requestsTo("POST", "/api/v1/auth/kiosk/verify-manager"), verified + 1);
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    DiscountItemViewModel* item = sheetModel<DiscountItemViewModel>("discountItemSheet");
    EXPECT_EQ(item->managerId(), QStringLiteral("user-manager"));
    ASSERT_TRUE(tap("itemDiscount"));
    keys(QStringLiteral("33.33"));
    const double off = percentOfRounded(price, 33.33);
    EXPECT_EQ(item->newPriceText(), DiscountItemRules::priceText(price - off));
    ASSERT_TRUE(press("discountItemConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("discountItemSheet") == nullptr; }, 6000));
    const nlohmann::json sent = lastBody("POST", "/api/v1/kiosk/management/discount-item");
    EXPECT_EQ(sent["discount"].value("value", 0.0), off) << sent.dump();
    EXPECT_EQ(sent["discount"].value("discountAction", ""), "fixed_amount");
    EXPECT_EQ(sent.value("approvedById", ""), "user-manager");
    ASSERT_TRUE(ui->waitFor([&] { return line(0).manualDiscount.has_value(); }));
    EXPECT_DOUBLE_EQ(line(0).manualDiscount->price, price - off);
    EXPECT_DOUBLE_EQ(DiscountItemRules::pricesOf(line(0)).current.value_or(0), price - off);

    // Opened again it shows the manual price; both fields emptied take the discount off.
    ASSERT_TRUE(tapIn("cartLine_0", "linePrice"));
    ASSERT_TRUE(approve(QStringLiteral("1234")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    item = sheetModel<DiscountItemViewModel>("discountItemSheet");
    EXPECT_EQ(item->newPriceText(), DiscountItemRules::priceText(price - off));
    EXPECT_FALSE(item->discountText().isEmpty());
    const int created = requestsTo("POST", "/api/v1/kiosk/management/discount-item");
    item->setType(true);
    ASSERT_TRUE(press("discountItemConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("discountItemSheet") == nullptr && !line(0).manualDiscount; }, 6000));
    EXPECT_EQ(requestsTo("POST", "/api/v1/kiosk/management/discount-item"), created);
    EXPECT_DOUBLE_EQ(DiscountItemRules::pricesOf(line(0)).current.value_or(0), price);
}

TEST_F(CartScreens, APhoneLineDraggedOpenTakesFifteenPercentOffItsPrice) {
    useBackOfficePins();
    openScreen(kSmallCanvas);
    ASSERT_TRUE(stack->addProduct(QStringLiteral("p24")));  // Bánh tiramisu, 49,000 (the first line)
    ASSERT_TRUE(stack->addProduct(QStringLiteral("p25")));  // Bánh flan, 20,000
    // Prices hold their tax in Quận 1: the total is the lines' sum, 69,000.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("rowTotalValue") && ui->findVisible("rowTotalValue")->property("text").toString() == formatCurrency(6900000); }))
        << ui->findVisible("rowTotalValue")->property("text").toString().toStdString();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreenLine_0") != nullptr; }));
    QQuickItem* slide = ui->findVisible("cartScreenLine_0");
    ASSERT_TRUE(ui->settle());
    QTest::qWait(450);  // the lines' card grows to its height

    // A finger's drag from the line's end towards its start, through the window.
    const QPointF from = slide->mapToScene(QPointF(slide->width() - 24, slide->height() / 2));
    const QPointF to = from - QPointF(slide->width() * 0.7, 0);
    QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), (from + (to - from) * (i / 12.0)).toPoint(), 16);
    QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
    ASSERT_TRUE(ui->waitFor([&] { return slide->property("isOpen").toBool(); })) << "the drag opens the line's actions";
    EXPECT_NE(root->navigator()->currentName(), QStringLiteral("/product")) << "a drag is no tap: the line's product page stays shut";
    shot(QStringLiteral("line_slid_open"), kSmallCanvas);

    ASSERT_TRUE(tapIn("cartScreenLine_0", "slideEdit"));
    ASSERT_TRUE(approve(QStringLiteral("1234")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    ASSERT_TRUE(tap("itemDiscount"));
    keys(QStringLiteral("15"));
    // 15 % of 49,000 is 7,350: the line comes to 41,650.
    EXPECT_EQ(sheetModel<DiscountItemViewModel>("discountItemSheet")->newPriceText(), DiscountItemRules::priceText(4165000));
    ASSERT_TRUE(press("discountItemConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("discountItemSheet") == nullptr; }, 6000));
    // 41,650 + 20,000 = 61,650.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("rowTotalValue")->property("text").toString() == formatCurrency(6165000); }, 6000))
        << ui->findVisible("rowTotalValue")->property("text").toString().toStdString();
    // The line shown now (its row may have been made anew for the new price) is closed.
    QQuickItem* discounted = ui->findVisible("cartScreenLine_0");
    ASSERT_NE(discounted, nullptr);
    EXPECT_FALSE(discounted->property("isOpen").toBool()) << "the line closes behind its action";
    shot(QStringLiteral("line_discounted"), kSmallCanvas);
}

TEST_F(CartScreens, AThirdOffATenDollarLineComesToSixSixtySeven) {
    // The Brooklyn shop sells in dollars; its manager may skip the PIN.
    stack.reset();
    stack = std::make_unique<CartStack>(demo->baseUrl());
    ASSERT_TRUE(stack->signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-nyc")));
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    Product ten = line(0);
    ten.price = 1000;
    ten.priceWithoutDiscount = 1000;
    ten.totalPrice = 1000;
    stack->carts->add(AddItemEvent{ten, true, {}});
    ASSERT_TRUE(ui->waitFor([&] { return line(0).price == 1000.0; }));
    // The back office answers the price of this line, which its catalogue does not know.
    demo->fault(
        {{"path", "/api/v1/kiosk/management/discount-item"},
         {"method", "POST"},
         {"status", 200},
         {"times", 1},
         {"body", {{"data", {{"price", 667}, {"discountId", "disc-item-ten"}}}, {"errors", nullptr}, {"isSuccess", true}}}});

    vm()->discountLine(ten.uuid.value_or(QString()));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr);
    DiscountItemViewModel* item = sheetModel<DiscountItemViewModel>("discountItemSheet");
    EXPECT_EQ(item->managerId(), QString());
    EXPECT_EQ(item->currencySymbol(), QStringLiteral("$"));
    ASSERT_TRUE(tap("itemDiscount"));
    keys(QStringLiteral("33.33"));
    EXPECT_EQ(item->newPriceText(), QStringLiteral("6.67"));
    ASSERT_TRUE(press("discountItemConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("discountItemSheet") == nullptr; }, 6000));
    const nlohmann::json sent = lastBody("POST", "/api/v1/kiosk/management/discount-item");
    EXPECT_EQ(sent["discount"].value("value", 0.0), 333.0) << sent.dump();
    EXPECT_TRUE(sent.value("approvedById", nlohmann::json()).is_null());
    ASSERT_TRUE(ui->waitFor([&] { return line(0).manualDiscount.has_value(); }));
    EXPECT_DOUBLE_EQ(line(0).manualDiscount->price, 667);

    // A reply without a price is a failure, never a free line.
    demo->fault(
        {{"path", "/api/v1/kiosk/management/discount-item"},
         {"method", "POST"},
         {"status", 200},
         {"times", 1},
         {"body", {{"data", {{"price", nullptr}, {"discountId", "disc-item-free"}}}, {"errors", nullptr}, {"isSuccess", true}}}});
    vm()->discountLine(ten.uuid.value_or(QString()));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    item = sheetModel<DiscountItemViewModel>("discountItemSheet");
    item->setType(false);
    ASSERT_TRUE(tap("itemDiscount"));
    keys(QStringLiteral("500"));  // money keys fill from the right: 5.00
    EXPECT_EQ(item->newPriceText(), QStringLiteral("5.00"));
    ASSERT_TRUE(press("discountItemConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 6000));
    EXPECT_NE(sheetNamed("discountItemSheet"), nullptr) << "the input stays for a retry";
    EXPECT_DOUBLE_EQ(line(0).manualDiscount->price, 667);
}

TEST_F(CartScreens, TheSaleSheetsOnBothCanvasesInThreeLanguages) {
    // The manager skips the PIN, so every sheet opens at once.
    stack.reset();
    stack = std::make_unique<CartStack>(demo->baseUrl());
    ASSERT_TRUE(stack->signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm")));
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_FALSE(stack->addBillableLine().isEmpty());
    ASSERT_TRUE(stack->addLine(1));
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        language(lang);
        for (const Canvas& c : kCanvases) {
            if (c.small)
                openScreen(c);
            else
                openPanel(c);
            CartViewModel* view = vm();
            ASSERT_NE(view, nullptr);
            const QString uuid = line(0).uuid.value_or(QString());
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(c.small ? "cartScreenLine_0" : "cartLine_0") != nullptr; }));
            if (!c.small) {
                // "Clear order" whole in every language ("Borrar pedido" takes two lines).
                QQuickItem* clear = ui->findVisible(QStringLiteral("summarySecondLabel"));
                ASSERT_NE(clear, nullptr);
                EXPECT_EQ(clear->property("text").toString(), S::current().clearOrder());
                EXPECT_FALSE(clear->property("truncated").toBool()) << clear->property("text").toString().toStdString();
                // The total beside "Enviar a la mesa" takes a smaller font rather than an ellipsis.
                QQuickItem* total = ui->findVisible(QStringLiteral("cartTotalValue"));
                ASSERT_NE(total, nullptr);
                EXPECT_FALSE(total->property("truncated").toBool()) << total->property("text").toString().toStdString();
            }
            shot(c.small ? QStringLiteral("screen_lines") : QStringLiteral("panel_lines"), c);
            if (!c.small) {
                // The line editor: the product sheet opened on the line.
                ASSERT_TRUE(tapIn("cartLine_0", "lineName"));
                ASSERT_TRUE(ui->waitFor(
                    [&] {
                        auto* m = sheetModel<ProductDetailViewModel>("productSheet");
                        return m && m->hasProduct();
                    },
                    6000));
                shot(QStringLiteral("line_editor"), c);
                closeSheet(QStringLiteral("productSheet"));
            }
            ASSERT_TRUE(tap(c.small ? "barDiscount" : "summaryDiscount"));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<DiscountSheetViewModel>("discountSheet");
                    return m && !m->loading();
                },
                6000));
            shot(QStringLiteral("discount_sheet"), c);
            ASSERT_TRUE(tap("discountTab_1"));
            shot(QStringLiteral("coupon_page"), c);
            ASSERT_TRUE(tap("discountTab_0"));
            ASSERT_TRUE(press("discountCreate"));
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("createDiscountSheet") != nullptr; }));
            keys(QStringLiteral("15"));
            shot(QStringLiteral("create_discount_sheet"), c);
            closeSheet(QStringLiteral("createDiscountSheet"));
            closeSheet(QStringLiteral("discountSheet"));

            ASSERT_TRUE(tap(c.small ? "barExtraFee" : "summaryExtraFee"));
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    auto* m = sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet");
                    return m && !m->loading() && !m->fees().isEmpty();
                },
                6000));
            shot(QStringLiteral("extra_fee_sheet"), c);
            closeSheet(QStringLiteral("extraFeeSheet"));

            view->discountLine(uuid);
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("discountItemSheet") != nullptr; }));
            ASSERT_TRUE(tap("itemDiscount"));
            keys(QStringLiteral("10"));
            shot(QStringLiteral("discount_item_sheet"), c);
            closeSheet(QStringLiteral("discountItemSheet"));

            view->chooseTicket();
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("ticketSheet") != nullptr; }));
            keys(QStringLiteral("42"));
            shot(QStringLiteral("ticket_sheet"), c);
            closeSheet(QStringLiteral("ticketSheet"));

            ASSERT_TRUE(tap("chipNote"));
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("cartNoteSheet") != nullptr; }));
            shot(QStringLiteral("note_sheet"), c);
            closeSheet(QStringLiteral("cartNoteSheet"));

            ASSERT_TRUE(tap("chipInfo"));
            ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("orderInfoSheet") != nullptr; }));
            shot(QStringLiteral("order_info_sheet"), c);
            closeSheet(QStringLiteral("orderInfoSheet"));
        }
    }
}

TEST_F(CartScreens, ALineOpensInTheProductSheetAndSavingThereReplacesIt) {
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    const QString uuid = line(0).uuid.value_or(QString());
    ASSERT_TRUE(tapIn("cartLine_0", "lineName"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto* m = sheetModel<ProductDetailViewModel>("productSheet");
            return m && m->hasProduct();
        },
        6000));
    ProductDetailViewModel* detail = sheetModel<ProductDetailViewModel>("productSheet");
    EXPECT_TRUE(detail->isEdit());
    EXPECT_EQ(detail->quantity(), 1);
    detail->plus();
    detail->add();
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("productSheet") == nullptr; }, 6000));
    ASSERT_EQ(stack->carts->activeCart().items.size(), 1u) << "the line is replaced, not added";
    EXPECT_EQ(line(0).uuid, uuid);
    EXPECT_EQ(line(0).quantity, 2);
    EXPECT_EQ(requestsTo("POST", "/api/v1/auth/kiosk/verify-manager"), 0) << "opening a line asks no manager";

    // On a small device the line opens the product page with the line.
    openScreen(kSmallCanvas);
    ASSERT_TRUE(tapIn("cartScreenLine_0", "lineName"));
    ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/product"); }));
}

TEST_F(CartScreens, EditPriceAsksTheManagerAndATimeBilledLineHasNoPriceToEdit) {
    useBackOfficePins();
    openScreen(kSmallCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreenLine_0") != nullptr; }));
    // The slide action "Edit price": the manager approves, the line's sheet opens with that id.
    QQuickItem* slide = ui->findVisible("cartScreenLine_0");
    QMetaObject::invokeMethod(slide, "open");
    ASSERT_TRUE(ui->waitFor([&] { return slide->property("isOpen").toBool(); }));
    ASSERT_TRUE(tapIn("cartScreenLine_0", "slideEdit"));
    ASSERT_TRUE(approve(QStringLiteral("1234")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel<DiscountItemViewModel>("discountItemSheet") != nullptr; }));
    EXPECT_EQ(sheetModel<DiscountItemViewModel>("discountItemSheet")->managerId(), QStringLiteral("user-manager"));
    closeSheet(QStringLiteral("discountItemSheet"));

    // A time-billed line: "Edit price" does nothing, no manager is asked.
    const QString billed = stack->addBillableLine();
    ASSERT_FALSE(billed.isEmpty());
    const int verified = requestsTo("POST", "/api/v1/auth/kiosk/verify-manager");
    vm()->editPrice(billed);
    QTest::qWait(150);
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr);
    EXPECT_EQ(sheetNamed("discountItemSheet"), nullptr);
    EXPECT_EQ(requestsTo("POST", "/api/v1/auth/kiosk/verify-manager"), verified);

    // Desktop: the billed line has its time editor and no stepper or edit mark; the cashier may
    // not change the time, so a picked end changes nothing.
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    QQuickItem* billedRow = ui->findVisible("cartLine_0");  // the newest line stands first
    ASSERT_EQ(billedRow->property("billable").toBool(), true);
    const auto visibleIn = [&](QQuickItem* row, const char* name) {
        for (QQuickItem* i : row->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (i->isVisible()) return true;
        return false;
    };
    EXPECT_TRUE(visibleIn(billedRow, "lineTime"));
    EXPECT_FALSE(visibleIn(billedRow, "lineMinus"));
    EXPECT_FALSE(visibleIn(billedRow, "lineEditPrice"));
    EXPECT_TRUE(visibleIn(ui->findVisible("cartLine_1"), "lineEditPrice"));
    EXPECT_FALSE(vm()->canEditTime());
    const auto startOf = [&] {
        for (const Product& l : stack->carts->activeCart().items)
            if (l.uuid == billed) return std::optional<BillableProductMetadata>(l.metaData);
        return std::optional<BillableProductMetadata>();
    };
    const auto before = startOf();
    vm()->setLineTime(billed, true, QDateTime::currentDateTime(), 23, 59);
    QTest::qWait(100);
    EXPECT_EQ(startOf(), before);
}

TEST_F(CartScreens, AManagerChangesTheBilledTimeAndAnEndBeforeTheStartBecomesTheStart) {
    stack.reset();
    stack = std::make_unique<CartStack>(demo->baseUrl());
    ASSERT_TRUE(stack->signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm")));
    openPanel(kDesktopCanvas);
    const QString billed = stack->addBillableLine();
    ASSERT_FALSE(billed.isEmpty());
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("billableEnd") != nullptr; }));
    ASSERT_TRUE(vm()->canEditTime());
    const auto meta = [&] {
        for (const Product& l : stack->carts->activeCart().items)
            if (l.uuid == billed) return l.metaData.value_or(BillableProductMetadata{});
        return BillableProductMetadata{};
    };
    const DateTime start = *meta().startTime;
    EXPECT_EQ(ui->findVisible("billableEnd")->findChild<QQuickItem*>()->property("text").toString(), QStringLiteral("--:--"));

    // The end field: the picker starts at now; confirmed, the line ends at this minute.
    ASSERT_TRUE(tap("billableEnd"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("timeConfirm") != nullptr; }));
    shot(QStringLiteral("billable_time"), kDesktopCanvas);
    ASSERT_TRUE(tap("timeConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return meta().endTime.has_value(); }));
    const DateTime now = DateOnlyCompare::withoutSecond(appClock().now());
    EXPECT_LE(std::abs(meta().endTime->msecsSinceEpoch() - now.msecsSinceEpoch()), 60000);
    EXPECT_EQ(meta().startTime, start) << "the start stays";
    EXPECT_EQ(ui->findVisible("billableEnd")->findChild<QQuickItem*>()->property("text").toString(),
              BillableTime::fieldText(meta().endTime));

    // An end two hours before the start: the line ends when it started, never before.
    const QDateTime early = start.toLocal().toQDateTime().addSecs(-7200);
    vm()->setLineTime(billed, true, early, early.time().hour(), early.time().minute());
    ASSERT_TRUE(ui->waitFor([&] { return meta().endTime && *meta().endTime == start; }));
    EXPECT_EQ(meta().startTime, start);
}

TEST_F(CartScreens, AUserWithoutTheDiscountRightSeesADimEditMarkThatDoesNothing) {
    stack.reset();
    stack = std::make_unique<CartStack>(demo->baseUrl());
    ASSERT_TRUE(stack->signIn(QStringLiteral("0900000003"), QStringLiteral("2468"), QStringLiteral("shop-hcm")));
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    EXPECT_FALSE(vm()->canDiscount());
    QQuickItem* mark = nullptr;
    for (QQuickItem* i : ui->findVisible("cartLine_0")->findChildren<QQuickItem*>(QStringLiteral("lineEditPrice"))) mark = i;
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->opacity(), 0.5);
    ASSERT_TRUE(tapIn("cartLine_0", "linePrice"));
    vm()->editPrice(line(0).uuid.value_or(QString()));
    QTest::qWait(150);
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr);
    EXPECT_EQ(sheetNamed("discountItemSheet"), nullptr);
}

// On the phone, guests seated from the cart screen at a shop that pays at once: placing leaves the
// cart screen for the payment of the new order, and that payment stays open once the placement
// has ended (leaving the cart closes no page above it).
TEST_F(CartScreens, OnThePhoneSeatingGuestsLeavesTheCartForThePaymentWhichStaysOpen) {
    prepare(kSmallCanvas);
    Navigator* nav = root->navigator();
    nav->push(QStringLiteral("/home"));
    nav->push(QStringLiteral("/cart"));
    ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Cart/CartScreen.qml"), kSmallCanvas.size))
        << ui->errors().toStdString();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartScreen") != nullptr; })) << ui->errors().toStdString();
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(tap("cartType_dineIn"));
    ASSERT_TRUE(tap("cartTableButton"));
    const auto chooser = [&] { return sheetModel<ChooseTableViewModel>("chooseTableSheet"); };
    ASSERT_TRUE(ui->waitFor([&] { return chooser() && !chooser()->tables().isEmpty() && !vm()->tables().isEmpty(); }, 6000));
    const QVariantMap table = chooser()->tables().at(0).toMap();
    ASSERT_TRUE(tap("table_" + table.value("name").toString()));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->crrTable() && stack->carts->crrTable()->id == table.value("id").toString(); }));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("chooseTableSheet") == nullptr; }));
    ASSERT_TRUE(tap("barMain"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/payment"); }, 8000));
    // The placement has ended: the placed cart is cleared and the cart holder is idle.
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty() && stack->carts->runningHandlers() == 0 && !vm()->placing(); }));
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(nav->currentName(), QStringLiteral("/payment"));
    EXPECT_FALSE(nav->names().contains(QStringLiteral("/cart"))) << nav->names().join(u' ').toStdString();
    EXPECT_TRUE(nav->names().contains(QStringLiteral("/home"))) << nav->names().join(u' ').toStdString();
}

TEST_F(CartScreens, TheTableChooserFromTheCartMarksItsTableAndDisablesNone) {
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(tap("cartType_dineIn"));
    const auto chooser = [&] { return sheetModel<ChooseTableViewModel>("chooseTableSheet"); };
    const auto marked = [&](const char* key) {
        QStringList ids;
        for (const QVariant& v : chooser()->tables())
            if (v.toMap().value(QString::fromLatin1(key)).toBool()) ids << v.toMap().value("id").toString();
        return ids;
    };
    ASSERT_TRUE(tap("cartTableButton"));
    ASSERT_TRUE(ui->waitFor([&] { return chooser() && chooser()->tables().size() >= 2 && !vm()->tables().isEmpty(); }, 6000));
    EXPECT_TRUE(marked("selected").isEmpty()) << "no table yet";
    EXPECT_TRUE(marked("disabled").isEmpty()) << "the cart excludes no table";
    const QVariantMap first = chooser()->tables().at(0).toMap();
    const QVariantMap second = chooser()->tables().at(1).toMap();
    ASSERT_TRUE(tap("table_" + first.value("name").toString()));
    ASSERT_TRUE(
        ui->waitFor([&] { return stack->carts->crrTable() && stack->carts->crrTable()->id == first.value("id").toString(); }));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("chooseTableSheet") == nullptr; }));
    EXPECT_EQ(vm()->tableId(), first.value("id").toString());

    // Opened again: the cart's table is the selected one, and another table can be chosen.
    ASSERT_TRUE(tap("cartTableButton"));
    ASSERT_TRUE(ui->waitFor([&] { return chooser() && !chooser()->tables().isEmpty(); }, 6000));
    EXPECT_EQ(marked("selected"), QStringList{first.value("id").toString()});
    EXPECT_TRUE(marked("disabled").isEmpty());
    shot(QStringLiteral("chooser_selected"), kDesktopCanvas);
    ASSERT_TRUE(tap("table_" + second.value("name").toString()));
    ASSERT_TRUE(
        ui->waitFor([&] { return stack->carts->crrTable() && stack->carts->crrTable()->id == second.value("id").toString(); }));
}

// The chooser as the cart's table tile opens it on each canvas: the hall on the floor map on
// large screens only, the cart's table drawn as selected and none disabled, a search listing the
// tables of every group in group order, and a table of another group taken from that search.
TEST_F(CartScreens, TheTableChooserFromTheCartSearchesEveryGroupOnEachCanvas) {
    const auto chooser = [&] { return sheetModel<ChooseTableViewModel>("chooseTableSheet"); };
    const auto marked = [&](const char* key) {
        QStringList ids;
        for (const QVariant& v : chooser()->tables())
            if (v.toMap().value(QString::fromLatin1(key)).toBool()) ids << v.toMap().value("id").toString();
        return ids;
    };
    const auto names = [&] {
        QStringList out;
        for (const QVariant& v : chooser()->tables()) out << v.toMap().value("name").toString();
        return out;
    };
    struct Step {
        const Canvas& canvas;
        const char* picked;  // the table taken from the search
        const char* pickedId;
        const char* selected;  // the cart's table when the chooser opens
    };
    const Step steps[] = {{kDesktopCanvas, "T6", "tbl-hcm-6", ""}, {kSmallCanvas, "T5", "tbl-hcm-5", "tbl-hcm-6"}};
    bool first = true;
    for (const Step& s : steps) {
        const Canvas& c = s.canvas;
        if (c.small)
            openScreen(c);
        else
            openPanel(c);
        ASSERT_NE(vm(), nullptr);
        if (first) {
            ASSERT_TRUE(stack->addLine(0));
            ASSERT_TRUE(tap("cartType_dineIn"));
            first = false;
        }
        ASSERT_TRUE(tap("cartTableButton")) << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return chooser() && chooser()->tables().size() >= 3 && !vm()->tables().isEmpty(); }, 6000))
            << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("chooseTableSearch") != nullptr; }));
        if (!c.small) {
            // The app-wide group is still the hall, which is drawn on the map.
            EXPECT_TRUE(chooser()->showMap()) << c.name;
            EXPECT_NE(ui->findVisible("chooseTableMap"), nullptr);
        } else {
            EXPECT_FALSE(chooser()->showMap()) << "small devices always show the grid";
        }
        EXPECT_EQ(marked("selected"), *s.selected ? QStringList{QString::fromLatin1(s.selected)} : QStringList()) << c.name;
        EXPECT_TRUE(marked("disabled").isEmpty()) << c.name << ": the cart excludes no table";

        // A search over every group, in group order, on the grid with no tab selected.
        ASSERT_TRUE(tap("chooseTableSearch"));
        ui->type(QStringLiteral("t"));
        ASSERT_TRUE(ui->waitFor([&] { return chooser()->tables().size() == 7; })) << c.name;
        EXPECT_EQ(names(), (QStringList{"T1", "T2", "T3", "T4", "T5", "T6", "T7"})) << c.name;
        EXPECT_FALSE(chooser()->showMap()) << c.name << ": a search shows the grid";
        for (const QVariant& g : chooser()->groups()) EXPECT_FALSE(g.toMap().value("selected").toBool()) << c.name;
        ASSERT_TRUE(ui->waitFor([&] {
            return ui->findVisible(QStringLiteral("table_") + QString::fromLatin1(s.picked)) != nullptr;
        })) << c.name;
        shot(QStringLiteral("chooser_search"), c);

        // A terrace table from the search becomes the cart's table and the sheet closes.
        ASSERT_TRUE(tap(QStringLiteral("table_") + QString::fromLatin1(s.picked))) << c.name;
        ASSERT_TRUE(ui->waitFor([&] {
            return stack->carts->crrTable() && stack->carts->crrTable()->id == QString::fromLatin1(s.pickedId);
        })) << c.name;
        ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("chooseTableSheet") == nullptr; })) << c.name;
        EXPECT_EQ(vm()->tableId(), QString::fromLatin1(s.pickedId));
        QTest::qWait(320);  // the table tile's tap throttle
    }
}

// A percentage service charge and a bag fee that applies by itself to take-away, as the back
// office lists them.
nlohmann::json scriptedFees() {
    return nlohmann::json::array({{{"id", "fee-service"}, {"name", "Phí phục vụ"}, {"isPercent", true}, {"percent", 5}},
                                  {{"id", "fee-bag"},
                                   {"name", "Túi mang đi"},
                                   {"isPercent", false},
                                   {"cents", 300000},
                                   {"isAutoApplyForTakeAway", true}}});
}

TEST_F(CartScreens, TheExtraFeeTileSwitchesTheShopsFeesOnTheActiveCart) {
    demo->fault({{"path", "/api/v1/kiosk/management/extra-fees"},
                 {"method", "GET"},
                 {"status", 200},
                 {"body", {{"data", scriptedFees()}, {"errors", nullptr}, {"isSuccess", true}}}});
    for (const Canvas& c : kCanvases) {
        if (c.small)
            openScreen(c);
        else
            openPanel(c);
        ASSERT_NE(vm(), nullptr);
        stack->carts->add(UpdateCartTypeEvent{CartType::dineIn});
        ASSERT_TRUE(stack->addLine(0));
        const std::string tile = c.small ? "barExtraFee" : "summaryExtraFee";
        const QString amount = QString::fromStdString(tile + "Amount");

        // The tile opens the sheet on the cart's own service kind; the fees are read at the opening.
        const int reads = requestsTo("GET", "/api/v1/kiosk/management/extra-fees");
        ASSERT_TRUE(tap(QString::fromStdString(tile)));
        ASSERT_TRUE(ui->waitFor([&] { return sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet") != nullptr; }));
        ExtraFeeSheetViewModel* fees = sheetModel<ExtraFeeSheetViewModel>("extraFeeSheet");
        EXPECT_EQ(fees->toGo(), -1) << "the cart opens it without a service kind of its own";
        ASSERT_TRUE(ui->waitFor([&] { return !fees->loading() && fees->fees().size() == 2; }, 6000));
        EXPECT_EQ(requestsTo("GET", "/api/v1/kiosk/management/extra-fees"), reads + 1);
        EXPECT_FALSE(fees->fees().at(1).toMap().value("fixed").toBool()) << "the take-away fee is free to choose when dining in";

        // A tap puts the fee on the cart, and the tile shows what it comes to; a second takes it off.
        ASSERT_TRUE(tap("fee_fee-service"));
        ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().extraFeesSelected.size() == 1; }));
        EXPECT_EQ(stack->carts->activeCart().extraFeesSelected.front().id, QStringLiteral("fee-service"));
        EXPECT_TRUE(fees->fees().at(0).toMap().value("chosen").toBool());
        EXPECT_DOUBLE_EQ(stack->carts->extraFee(), pos::roundHalfAwayFromZero(stack->carts->subTotal() * 0.05));
        ASSERT_GT(stack->carts->extraFee(), 0);
        shot(QStringLiteral("extra_fee_chosen"), c);
        QTest::qWait(320);  // the row shares the kit's tap throttle
        ASSERT_TRUE(tap("fee_fee-service"));
        ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().extraFeesSelected.empty(); }));

        // A to-go cart: the bag fee is on by itself, ticked and not to be switched.
        stack->carts->add(UpdateCartTypeEvent{CartType::toGo});
        ASSERT_TRUE(ui->waitFor([&] { return fees->fees().at(1).toMap().value("fixed").toBool(); }));
        QTest::qWait(320);
        ASSERT_TRUE(tap("fee_fee-bag"));
        QTest::qWait(100);
        EXPECT_TRUE(stack->carts->activeCart().extraFeesSelected.empty()) << "a fixed row takes no tap";
        QTest::qWait(320);
        ASSERT_TRUE(tap("fee_fee-service"));
        ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().extraFeesSelected.size() == 1; }));
        closeSheet(QStringLiteral("extraFeeSheet"));
        ASSERT_TRUE(ui->waitFor([&] {
            return ui->findVisible(amount) &&
                   ui->findVisible(amount)->property("text").toString() == formatCurrency(stack->carts->extraFee());
        }));

        // The chosen fee goes with the placed order, beside the one that applies by itself.
        std::optional<QString> ticketError = QStringLiteral("pending");
        stack->carts->add(CheckUniqueTicketEvent{c.small ? 61 : 62, [&](std::optional<QString> e) { ticketError = e; }});
        ASSERT_TRUE(ui->waitFor([&] { return ticketError != QStringLiteral("pending"); }, 4000));
        ASSERT_FALSE(ticketError);
        stack->carts->add(PlaceOrderEvent{});
        ASSERT_TRUE(ui->waitFor([&] { return stack->carts->state().status == CartStatus::success; }, 6000));
        const nlohmann::json sent =
            lastBody("POST", "/api/v1/kiosk/orders/place-order").value("extraFeeIds", nlohmann::json::array());
        EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()), (std::set<std::string>{"fee-service", "fee-bag"}))
            << sent.dump();
        stack->carts->add(ClearCartEvent{});
        ASSERT_TRUE(ui->waitFor(
            [&] { return stack->carts->activeCart().items.empty() && stack->carts->activeCart().extraFeesSelected.empty(); }));
    }
}

TEST_F(CartScreens, TheSummaryPanelAndTheSmallDeviceBarFollowTheCart) {
    openPanel(kDesktopCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(stack->addLine(1));
    vm()->increase(line(1).uuid.value_or(QString()));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->itemQuantity() == 3; }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("summaryCount") != nullptr; }));
    EXPECT_EQ(ui->findVisible("summaryCount")->property("text").toString(), S::current().countItem(3));
    EXPECT_EQ(ui->findVisible("cartTotalValue")->property("text").toString(), formatCurrency(stack->carts->totalAmount()));
    EXPECT_EQ(ui->findVisible("chipCustomerText")->property("text").toString(), S::current().customer());
    EXPECT_EQ(ui->findVisible("chipCustomerRemove"), nullptr);
    // A customer on the cart: the chip names it and its mark takes it off.
    Customer c;
    c.id = QStringLiteral("cus-1");
    c.firstName = QStringLiteral("Lan");
    c.lastName = QStringLiteral("Phạm");
    stack->carts->add(UpdateCustomerCartEvent{c});
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("chipCustomerRemove") != nullptr; }));
    EXPECT_EQ(ui->findVisible("chipCustomerText")->property("text").toString(), vm()->customerText());
    ASSERT_TRUE(tap("chipCustomerRemove"));
    ASSERT_TRUE(ui->waitFor([&] { return !stack->carts->customer().has_value(); }));
    // "Clear order" closes the cart.
    ASSERT_TRUE(press("summarySecond"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty(); }));
    EXPECT_EQ(ui->findVisible("summaryMain")->property("color").value<QColor>(), QColor("#E9EAEC")) << "off for an empty cart";

    openScreen(kSmallCanvas);
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("barTotal") != nullptr && stack->carts->totalAmount() > 0; }));
    EXPECT_EQ(ui->findVisible("barTotal")->property("text").toString(), formatCurrency(stack->carts->totalAmount()));
    EXPECT_NE(ui->findVisible("chipNote"), nullptr);
    EXPECT_NE(ui->findVisible("chipInfo"), nullptr);
    ASSERT_TRUE(tap("chipCustomer"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("customerSheet") != nullptr; }));
    closeSheet(QStringLiteral("customerSheet"));
}

// Every control of the cart takes a finger (44 × 44 at least) and every label and amount shows
// whole, on both canvases in three languages: the tabs with their "×" and "+", the service kinds,
// the seat row, the lines' marks and steppers, the sums and the totals.
TEST_F(CartScreens, EveryTargetTakesAFingerAndEveryTextShowsWholeOnBothCanvasesInThreeLanguages) {
    ASSERT_TRUE(stack->addLine(0));
    ASSERT_TRUE(stack->addLine(1));
    ASSERT_TRUE(stack->addLine(2));
    stack->carts->add(UpdateCartTypeEvent{CartType::dineIn});
    ASSERT_TRUE(waitUntil([&] { return stack->carts->activeCart().type == CartType::dineIn; }, 4000));
    // A second cart, so that the tabs have their "×".
    const QString first = stack->carts->activeCartId();
    stack->carts->add(CreateNewCartEvent{});
    ASSERT_TRUE(waitUntil([&] { return stack->carts->state().carts.size() == 2; }, 4000));
    stack->carts->add(UpdateActiveCardIdEvent{first});
    ASSERT_TRUE(waitUntil([&] { return stack->carts->activeCartId() == first; }, 4000));
    bool longAmounts = false;

    struct Target {
        const char* name;
        bool small;
    };
    const Target targets[] = {
        {"cartTabClose", false},    {"cartTabAdd", false},    {"seatMinus", false},      {"seatPlus", false},
        {"lineMinus", false},       {"linePlus", false},      {"lineRemove", false},     {"lineEditPrice", false},
        {"cartType_dineIn", false}, {"cartType_toGo", false}, {"cartType_dineIn", true}, {"cartType_toGo", true},
    };
    const char* const texts[] = {"cartTypeTitle",    "cartSubTotalValue",     "cartTaxValue",          "lineAmount",
                                 "lineName",         "summaryExtraFeeAmount", "summaryDiscountAmount", "cartTotalValue",
                                 "rowSubTotalValue", "rowExtraFeeValue",      "rowDiscountValue",      "rowTaxValue",
                                 "rowTotalValue",    "barExtraFeeAmount",     "barDiscountAmount",     "barTotal",
                                 "cartActionText"};
    for (const char* lang : {"vi_VN", "en_US", "es"}) {
        language(lang);
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            if (c.small)
                openScreen(c);
            else
                openPanel(c);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(c.small ? "cartScreenLine_0" : "cartLine_0") != nullptr; }));
            if (!longAmounts) {
                // Amounts long enough to need their room: many of one line.
                const QString uuid = line(0).uuid.value_or(QString());
                for (int i = 0; i < 60; ++i) vm()->increase(uuid);
                ASSERT_TRUE(ui->waitFor([&] { return line(0).quantity >= 61; }));
                longAmounts = true;
            }
            ASSERT_TRUE(ui->settle());
            for (const Target& t : targets) {
                if (t.small != c.small) continue;
                SCOPED_TRACE(t.name);
                QList<QQuickItem*> found;
                visibleNamed(ui->window()->contentItem(), QString::fromLatin1(t.name), found);
                int shown = 0;
                for (const QQuickItem* item : found) {
                    ++shown;
                    EXPECT_GE(item->width(), 44.0);
                    EXPECT_GE(item->height(), 44.0);
                }
                EXPECT_GT(shown, 0);
            }
            for (const char* name : texts) {
                QList<QQuickItem*> found;
                visibleNamed(ui->window()->contentItem(), QString::fromLatin1(name), found);
                for (const QQuickItem* text : found) EXPECT_EQ(textFault(text), "") << name;
            }
            // Nothing lies over the lines and their totals on the small screen: neither the chips
            // nor the bar's buttons, and every total row shows whole above the bar.
            if (c.small) {
                const QQuickItem* card = ui->findVisible(QStringLiteral("cartScreenLines"));
                const QQuickItem* chips = ui->findVisible(QStringLiteral("cartScreenChips"));
                const QQuickItem* bar = ui->findVisible(QStringLiteral("cartBar"));
                ASSERT_TRUE(card && chips && bar);
                const QRectF seen = shownRect(card);
                EXPECT_FALSE(seen.intersects(sceneRect(chips)));
                for (const char* button : {"barSecond", "barMain"})
                    EXPECT_FALSE(seen.intersects(sceneRect(ui->findVisible(QString::fromLatin1(button))))) << button;
                for (const char* row : {"rowSubTotal", "rowTotal"}) {
                    const QQuickItem* shown = ui->findVisible(QString::fromLatin1(row));
                    ASSERT_NE(shown, nullptr) << row;
                    const QRectF drawn = shownRect(shown);
                    EXPECT_NEAR(drawn.height(), shown->height(), 0.5) << row << " shows whole";
                    EXPECT_LE(drawn.bottom(), sceneRect(bar).top() + 0.5) << row << " stands above the bar";
                }
            }
            shot(QStringLiteral("fit"), c);
        }
    }
}

}  // namespace

namespace {

// A sale with an order discount (and a fee where the shop has one), worked out by hand.
struct DiscountedSale {
    const char* name;
    const char* phone;
    const char* pin;
    const char* shopId;
    const char* discountId;
    const char* feeId;  // none: the shop has no fee
    bool included;      // the shop's prices hold the tax
    // Cents: the lines' sum, the fee, the discount, the tax and the total.
    double lines, fee, discount, tax, total;
};

// Two croissants and a bánh mì.
// Quận 1 (VAT 8 % in the prices): 2 × 35 000 + 30 000 = 100 000 đ; 10 % off = 10 000; the VAT
// after the discount is 8/108 of 100 000 × 90 % = 6 666.67; the 5 % fee is on the net less the
// discount: 5 % × (100 000 − 6 666.67 − 10 000) = 4 166.67; total 100 000 + 4 166.67 − 10 000.
// Brooklyn (8.875 % on top): 2 × $3.50 + $3.00 = $10.00; 20 % off = $2.00; tax 8.875 % × $8.00
// = $0.71; total $10.00 − $2.00 + $0.71 = $8.71.
const DiscountedSale kDiscountedSales[] = {
    {"quan1", "0900000002", "5678", "shop-hcm", "disc-10", "fee-service", true, 10000000, 416667, 1000000, 666667, 9416667},
    {"brooklyn", "0900000001", "1234", "shop-nyc", "disc-happy", nullptr, false, 1000, 0, 200, 71, 871},
};

}  // namespace

// The cart of a discounted sale reads so that a person can add it up: the subtotal is the lines'
// sum as the lines show it, the discount and the fee come off and on, the tax is added on top or
// named as held in the prices, and the total is what they come to. Both shops, both canvases,
// Vietnamese and English.
TEST_F(CartScreens, ADiscountedSaleReadsSoThatItsFiguresAddUp) {
    for (const DiscountedSale& sale : kDiscountedSales) {
        SCOPED_TRACE(sale.name);
        stack.reset();
        stack = std::make_unique<CartStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn(QString::fromLatin1(sale.phone), QString::fromLatin1(sale.pin), QString::fromLatin1(sale.shopId)));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(c.name);
            language("vi_VN");
            if (c.small)
                openScreen(c);
            else
                openPanel(c);
            ASSERT_NE(vm(), nullptr);
            stack->carts->add(UpdateCartTypeEvent{CartType::dineIn});
            for (const char* id : {"p23", "p23", "p22"}) ASSERT_TRUE(stack->addProduct(QString::fromLatin1(id)));
            ASSERT_TRUE(ui->waitFor([&] { return stack->carts->itemQuantity() == 3; }));

            // The order discount and the fee are chosen through their sheets.
            ASSERT_TRUE(tap(QString::fromLatin1(c.small ? "barDiscount" : "summaryDiscount")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("discount_") + sale.discountId) != nullptr; }, 6000));
            QTest::qWait(320);
            ASSERT_TRUE(tap(QStringLiteral("discount_") + sale.discountId));
            ASSERT_TRUE(ui->waitFor([&] { return stack->carts->discountAmount() > 0; }, 6000));
            closeSheet(QStringLiteral("discountSheet"));
            if (sale.feeId) {
                QTest::qWait(320);
                ASSERT_TRUE(tap(QString::fromLatin1(c.small ? "barExtraFee" : "summaryExtraFee")));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("fee_") + sale.feeId) != nullptr; }, 6000));
                QTest::qWait(320);
                ASSERT_TRUE(tap(QStringLiteral("fee_") + sale.feeId));
                ASSERT_TRUE(ui->waitFor([&] { return stack->carts->extraFee() > 0; }, 6000));
                closeSheet(QStringLiteral("extraFeeSheet"));
            }
            ASSERT_TRUE(ui->settle());

            for (const char* lang : {"vi_VN", "en_US"}) {
                SCOPED_TRACE(lang);
                language(lang);
                ASSERT_TRUE(ui->settle());
                const auto text = [&](const char* name) {
                    QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
                    EXPECT_NE(item, nullptr) << name;
                    return item ? item->property("text").toString() : QString();
                };
                const auto label = [&](const char* name) {
                    QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
                    EXPECT_NE(item, nullptr) << name;
                    return item ? item->property("label").toString() : QString();
                };
                const QString taxLabel = sale.included ? S::current().taxIncludedAmount() : S::current().taxAmount();
                if (c.small) {
                    EXPECT_EQ(text("rowSubTotalValue"), formatCurrency(sale.lines));
                    EXPECT_EQ(text("rowExtraFeeValue"), formatCurrency(sale.fee));
                    EXPECT_EQ(text("rowDiscountValue"), QStringLiteral("-") + formatCurrency(sale.discount));
                    EXPECT_EQ(text("rowTaxValue"), formatCurrency(sale.tax));
                    EXPECT_EQ(label("rowTax"), taxLabel);
                    EXPECT_EQ(text("rowTotalValue"), formatCurrency(sale.total));
                    EXPECT_EQ(text("barTotal"), formatCurrency(sale.total));
                } else {
                    EXPECT_EQ(text("cartSubTotalValue"), formatCurrency(sale.lines));
                    EXPECT_EQ(text("cartTaxValue"), formatCurrency(sale.tax));
                    EXPECT_EQ(label("cartTax"), taxLabel);
                    bool wholeLabel = false;  // "(included)" is what tells the tax is not added
                    if (QQuickItem* cell = ui->findVisible("cartTax"))
                        for (QQuickItem* t : cell->findChildren<QQuickItem*>())
                            if (t->inherits("QQuickText") && t->property("text").toString() == taxLabel)
                                wholeLabel = !t->property("truncated").toBool();
                    EXPECT_TRUE(wholeLabel) << "the tax's label reads to its end";
                    EXPECT_EQ(text("summaryExtraFeeAmount"), formatCurrency(sale.fee));
                    EXPECT_EQ(text("summaryDiscountAmount"), QStringLiteral("-") + formatCurrency(sale.discount));
                    EXPECT_EQ(text("cartTotalValue"), formatCurrency(sale.total));
                }
                // The information sheet reads the same figures.
                QTest::qWait(320);
                ASSERT_TRUE(tap(QStringLiteral("chipInfo")));
                ASSERT_TRUE(ui->waitFor([&] { return sheetNamed("orderInfoSheet") != nullptr; }));
                QObject* info = sheetNamed(QStringLiteral("orderInfoSheet"));
                EXPECT_EQ(info->property("subTotalText").toString(), formatCurrency(sale.lines));
                EXPECT_EQ(info->property("taxLabel").toString(), taxLabel);
                EXPECT_EQ(info->property("totalText").toString(), formatCurrency(sale.total));
                shot(QStringLiteral("discounted_%1_info").arg(QString::fromLatin1(sale.name)), c);
                closeSheet(QStringLiteral("orderInfoSheet"));
                shot(QStringLiteral("discounted_%1").arg(QString::fromLatin1(sale.name)), c);
            }
            stack->carts->add(ClearCartEvent{});
            ASSERT_TRUE(ui->waitFor([&] { return stack->carts->activeCart().items.empty(); }));
        }
    }
}
