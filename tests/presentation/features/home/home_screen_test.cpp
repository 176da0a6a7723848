// The selling home against the demo back office: a cashier signs in, searches the catalogue,
// opens a product with sizes, options and add-ons, adds it and sees the cart total; a combo is
// configured the same way; and the home, the product sheet and the combo picker are saved as
// pictures on the desktop and small-device canvases in English and Vietnamese.
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/features/home/product_grid_model.h"
#include "presentation/features/home/quick_sale_view_model.h"

#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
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
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "generated/s.h"
#include "home_test_stack.h"
#include "presentation/app/app_root.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_module.h"
#include "presentation/common/catalog/catalog_module.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class HomeScreenRoad : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<SellingStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn());
    }
    void TearDown() override {
        closeScreenHost();
        stack.reset();
        S::load(QStringLiteral("en_US"));
    }
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Home/HomeScreen.qml"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") != nullptr; })) << ui->errors().toStdString();
    }
    HomeViewModel* home() {
        for (QObject* o : ui->find("homeScreen")->children())
            if (auto* vm = qobject_cast<HomeViewModel*>(o)) return vm;
        return nullptr;
    }
    ProductDetailViewModel* sheet() {
        QQuickItem* screen = ui->find("homeScreen");
        auto* open = screen ? qvariant_cast<QObject*>(screen->property("openSheet")) : nullptr;
        return open ? qvariant_cast<ProductDetailViewModel*>(open->property("model")) : nullptr;
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return ui->click(name);
    }
    const Product& fixtureProduct(const QString& id) {
        for (const Product& p : stack->products()->state().products)
            if (p.id == id) return p;
        ADD_FAILURE() << "no product " << id.toStdString();
        static const Product none;
        return none;
    }
    // Taps the named item inside the named container (steppers share their inner names).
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
    void search(const QString& text) {
        ASSERT_TRUE(ui->click("productSearch"));
        ui->type(text);
    }

    std::unique_ptr<SellingStack> stack;
};

TEST_F(HomeScreenRoad, SearchProductSizeOptionsAddOnAndTheCartTotal) {
    open(kCanvases[0]);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    settleAnimations(*ui);
    ui->screenshot("home_desktop_en");

    // The search ignores accents and letter case: "bac xiu" finds "Bạc xỉu".
    search(QStringLiteral("bac xiu"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; })) << vm->grid()->total();
    EXPECT_EQ(vm->grid()->data(vm->grid()->index(0), ProductGridModel::ProductIdRole).toString(), "p03");
    QQuickItem* searchField = ui->window()->activeFocusItem();
    ASSERT_NE(searchField, nullptr);
    EXPECT_EQ(ui->shownText(), QStringLiteral("bac xiu")) << "the search shows what was typed";
    ASSERT_TRUE(tap("productTile_p03"));
    // The tap on the product took the keyboard from the search: a scanned code goes to the cart.
    EXPECT_FALSE(searchField->hasActiveFocus());

    // A product with sizes opens its sheet; nothing is added until it is configured.
    ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->hasProduct(); }, 8000))
        << (sheet() ? sheet()->status().toStdString() : std::string("no sheet")) << " " << ui->errors().toStdString();
    ProductDetailViewModel* detail = sheet();
    EXPECT_EQ(detail->name(), QString::fromUtf8("Bạc xỉu"));
    EXPECT_FALSE(detail->canAdd());  // no size yet
    EXPECT_TRUE(stack->carts()->activeCart().items.empty());

    const Product& p03 = fixtureProduct("p03");
    const ProductSize& medium = p03.productSizes.at(1);
    ASSERT_TRUE(tap("sizeChip_" + *medium.id));
    ASSERT_TRUE(ui->waitFor([&] { return detail->sizes().at(1).toMap()["selected"].toBool(); }));
    // Sugar and ice are single choices: each needs one before the line can be added.
    ASSERT_TRUE(tap("optionChip_o-s50"));  // less sugar
    EXPECT_FALSE(detail->canAdd());
    ASSERT_TRUE(tap("optionChip_o-i0"));  // no ice
    ASSERT_TRUE(ui->waitFor([&] { return detail->canAdd(); }));
    // One pearl add-on.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("linkedItem_lp-p03-tp-tranchau") != nullptr; }));
    ASSERT_TRUE(tapIn("linkedItem_lp-p03-tp-tranchau", "stepPlus"));
    double pearlPrice = 0;
    // Add-ons go by size here: the pearl's price is the medium size's.
    for (const auto& g : medium.linkedProductGroups.value_or(std::vector<LinkedProductGroup>{}))
        for (const auto& lp : g.linkedProducts)
            if (lp.linkedProductId == QStringLiteral("tp-tranchau")) pearlPrice = lp.price;
    const double unit = medium.price + pearlPrice;
    ASSERT_TRUE(ui->waitFor([&] { return detail->priceText() == formatCurrency(unit); })) << detail->priceText().toStdString();
    ASSERT_TRUE(tapIn("productQuantity", "stepPlus"));  // two of them

    ASSERT_TRUE(ui->waitFor([&] { return detail->quantity() == 2; }));
    EXPECT_EQ(ui->findVisible("linePrice")->property("text").toString(), formatCurrency(unit * 2));
    settleAnimations(*ui);
    ui->screenshot("product_sheet_desktop_en");

    // The coffee's stock is tracked: its recipes by size, cheapest first, with the pearl's.
    ASSERT_TRUE(tap("recipeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("recipeBlock_2") != nullptr; }, 8000));
    ASSERT_TRUE(ui->settle());
    settleAnimations(*ui);
    ui->screenshot("recipe_sheet_desktop_en");
    ASSERT_TRUE(tapIn("recipeSheetBody", "sheetClose") || ui->click("sheetClose"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("recipeList") == nullptr; }));

    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !stack->carts()->activeCart().items.empty(); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productSheetName") == nullptr; }));  // the sheet closed
    const Product& line = stack->carts()->activeCart().items.front();
    EXPECT_EQ(line.quantity, 2);
    EXPECT_EQ(ProductExt::crrSize(line), medium.size.value_or(QString()));
    EXPECT_DOUBLE_EQ(line.totalPrice, unit);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("cartLine_0") != nullptr; }));
    EXPECT_EQ(ui->findVisible("cartTotalValue")->property("text").toString(), formatCurrency(stack->carts()->totalAmount()));
    // The shop's prices hold its VAT: the cart asks what the sheet showed; the kept sub-total is
    // that without the tax inside it, the one shown is the lines' sum.
    EXPECT_DOUBLE_EQ(stack->carts()->totalAmount(), unit * 2);
    EXPECT_GT(stack->carts()->totalTaxAmount(), 0);
    EXPECT_DOUBLE_EQ(stack->carts()->subTotal() + stack->carts()->totalTaxAmount(), unit * 2);
    EXPECT_EQ(ui->findVisible("cartSubTotalValue")->property("text").toString(), formatCurrency(unit * 2));

    // A catalogue product without choices still opens its sheet (the list does not say whether
    // the full product has any); it is added as it is, and a second one merges into its line.
    search(QString());
    vm->setFilter(QStringLiteral("flan"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tap("productTile_p25"));
        ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->canAdd(); }, 8000));
        EXPECT_TRUE(sheet()->sizes().isEmpty());
        ASSERT_TRUE(tap("addToCartButton"));
        ASSERT_TRUE(ui->waitFor([&] { return sheet() == nullptr; }));
    }
    ASSERT_EQ(stack->carts()->activeCart().items.size(), 2u);
    EXPECT_EQ(stack->carts()->activeCart().items.back().quantity, 2);
    EXPECT_EQ(ui->findVisible("productSheetName"), nullptr);
    EXPECT_DOUBLE_EQ(stack->carts()->totalAmount(), unit * 2 + fixtureProduct("p25").price * 2);
    EXPECT_DOUBLE_EQ(stack->carts()->subTotal() + stack->carts()->totalTaxAmount(), stack->carts()->totalAmount());
    vm->setFilter(QString());
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() > 20; }));
    settleAnimations(*ui);
    ui->screenshot("home_cart_desktop_en");
}

TEST_F(HomeScreenRoad, QuickSaleCreatesTheItemAndPutsItInTheCart) {
    open(kCanvases[0]);
    ASSERT_TRUE(tap("quickSaleButton"));
    ASSERT_TRUE(tap("quickSaleName"));
    ui->type(QStringLiteral("Gift wrap"));
    ASSERT_TRUE(tap("quickSaleConfirm"));  // the price is still 0
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("quickSalePriceError") != nullptr; }));
    EXPECT_TRUE(stack->carts()->activeCart().items.empty());
    ASSERT_TRUE(tap("quickSalePrice"));
    ui->type(QStringLiteral("15000"));  // dong: 15.000
    EXPECT_EQ(ui->findVisible("quickSalePrice")->property("text").toString(), "15.000");
    settleAnimations(*ui);
    ui->screenshot("quick_sale_desktop_en");
    QTest::qWait(QuickSaleViewModel::kThrottleMs);  // the refused tap's throttle
    ASSERT_TRUE(tap("quickSaleConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->activeCart().items.size() == 1; }, 8000));
    const Product& line = stack->carts()->activeCart().items.front();
    EXPECT_EQ(line.name, QStringLiteral("Gift wrap"));
    EXPECT_TRUE(line.isCreateQuickly);
    EXPECT_DOUBLE_EQ(line.price, 1500000);
    ASSERT_TRUE(
        ui->waitFor([&] { return ui->findVisible("quickSaleSheet") == nullptr && ui->findVisible("quickSaleName") == nullptr; }));
    // The created item is sold, not listed: the catalogue grid does not show it.
    const QVariantMap body = [&] {
        QVariantMap found;
        for (const auto& r : demo->requests())
            if (r.value("method", std::string()) == "POST" && r.value("path", std::string()) == "/api/v1/kiosk/catalog/products")
                found = QJsonDocument::fromJson(QByteArray::fromStdString(r.value("body", std::string("{}"))))
                            .object()
                            .toVariantMap();
        return found;
    }();
    EXPECT_EQ(body.value("price").toDouble(), 1500000);
    for (const Product& p : stack->products()->state().products) EXPECT_NE(p.name, QStringLiteral("Gift wrap"));
}

TEST_F(HomeScreenRoad, ComboNeedsEveryGroupFilledAndItsItemsOptions) {
    open(kCanvases[0]);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    vm->selectCategory(QStringLiteral("cat-combo"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 2; }));
    ASSERT_TRUE(tap("productTile_c01"));
    ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->hasProduct(); }, 8000));
    ProductDetailViewModel* detail = sheet();
    ASSERT_TRUE(detail->isCombo());
    EXPECT_FALSE(detail->canAdd());
    // The drink group asks for one drink; a chosen coffee brings its sugar choice, which the
    // combo needs before it can be added.
    detail->stepLinked(QStringLiteral("lg-c01-drink"), QStringLiteral("lp-c01-drink-p02"), 1);
    detail->stepLinked(QStringLiteral("lg-c01-food"), QStringLiteral("lp-c01-food-p22"), 1);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("optionChip_c01-p02-s50") != nullptr; }));
    EXPECT_FALSE(detail->canAdd());
    // The group is full: another drink is dimmed and its plus does nothing.
    detail->stepLinked(QStringLiteral("lg-c01-drink"), QStringLiteral("lp-c01-drink-p16"), 1);
    ASSERT_TRUE(tap("optionChip_c01-p02-s50"));
    ASSERT_TRUE(ui->waitFor([&] { return detail->canAdd(); }));
    const QVariantList groups = detail->linkedGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].toMap()["hint"].toString(), "(Select 1 item - Max quantity per item 1)");
    qint64 drinks = 0;
    for (const QVariant& item : groups[0].toMap()["items"].toList()) drinks += item.toMap()["qty"].toLongLong();
    EXPECT_EQ(drinks, 1);
    settleAnimations(*ui);
    ui->screenshot("combo_picker_desktop_en");
    S::load(QStringLiteral("vi_VN"));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(detail->linkedGroups()[0].toMap()["hint"].toString(), S::current().rangeTopping(1, S::current().itemValue(1)));
    settleAnimations(*ui);
    ui->screenshot("combo_picker_desktop_vi");
    S::load(QStringLiteral("en_US"));

    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->activeCart().items.size() == 1; }));
    EXPECT_EQ(stack->carts()->activeCart().items.front().id, QStringLiteral("c01"));
    EXPECT_DOUBLE_EQ(stack->carts()->totalAmount(), fixtureProduct("c01").price) << "the combo's price, its VAT inside";
}

TEST_F(HomeScreenRoad, ScreensOnBothCanvasesInEnglishAndVietnamese) {
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            open(c);
            HomeViewModel* vm = home();
            ASSERT_TRUE(vm);
            const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(c.name), lang.left(2));
            ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() > 0; }));
            settleAnimations(*ui);
            ui->screenshot("home_" + suffix);
            // The product sheet of a coffee with a size chosen.
            vm->longPressProduct(0);
            ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->hasProduct(); }, 8000));
            const QVariantList sizes = sheet()->sizes();
            if (!sizes.isEmpty()) sheet()->selectSize(sizes.front().toMap()["id"].toString());
            ASSERT_TRUE(ui->waitForFrame());
            settleAnimations(*ui);
            ui->screenshot("product_sheet_" + suffix);
            ASSERT_TRUE(ui->click("productSheetClose"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productSheetName") == nullptr; }));
            // The combo picker.
            vm->selectCategory(QStringLiteral("cat-combo"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 2; }));
            vm->tapProduct(1);
            ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->isCombo(); }, 8000));
            settleAnimations(*ui);
            ui->screenshot("combo_picker_" + suffix);
            ASSERT_TRUE(ui->click("productSheetClose"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productSheetName") == nullptr; }));
            vm->selectCategory(QStringLiteral("cat-combo"));  // the second tap shows every category
            // Every category by its first letter; a chip chooses and closes the sheet.
            ASSERT_TRUE(tap("categoryViewAll"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetCategory_cat-tra") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            settleAnimations(*ui);
            ui->screenshot("category_sheet_" + suffix);
            ASSERT_TRUE(tap("sheetCategory_cat-tra"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("sheetCategory_cat-tra") == nullptr; }));
            EXPECT_TRUE(ui->waitFor([&] {
                const auto& chosen = stack->products()->state().category;
                return chosen && chosen->id == QStringLiteral("cat-tra");
            }));
            vm->selectCategory(QStringLiteral("cat-tra"));
            // The side menu and the sign-out popup.
            ASSERT_TRUE(tap("drawerButton"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->find("homeScreen")->property("drawerPosition").toDouble() >= 1.0; }));
            ASSERT_TRUE(ui->findVisible("drawerEntry_home"));
            settleAnimations(*ui);
            ui->screenshot("home_drawer_" + suffix);
            ASSERT_TRUE(tap("drawerLogout"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("logoutLunchBreak") != nullptr; }));
            ASSERT_TRUE(ui->waitFor([&] { return ui->find("homeScreen")->property("drawerPosition").toDouble() <= 0.0; }));
            settleAnimations(*ui);
            ui->screenshot("logout_popup_" + suffix);
        }
    }
}

TEST_F(HomeScreenRoad, LeavingWithCartLinesAsksFirstAndAFailedShiftCloseKeepsTheCashierIn) {
    open(kCanvases[0]);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    vm->setFilter(QStringLiteral("flan"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
    vm->tapProduct(0);
    ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->canAdd(); }, 8000));
    sheet()->add();
    ASSERT_TRUE(ui->waitFor([&] { return !stack->carts()->activeCart().items.empty() && sheet() == nullptr; }));

    // Lunch break with a line in the cart: the question comes first; Back keeps everything.
    vm->lunchBreak();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().cartsClearedOnLeaving());
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_TRUE(stack->user->state().user.has_value());

    // End shift whose close fails: the error shows and the cashier stays signed in.
    demo->fault({{"path", "/api/v1/kiosk/management/shift/check-out"}, {"status", 500}});
    demo->fault({{"path", "/api/v2/kiosk/management/shift/check-out"}, {"status", 500}});
    vm->endShift();
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    bool shown = false;
    ASSERT_TRUE(ui->waitFor(
        [&] {
            for (const QVariant& t : root->toasts()->toasts())
                if (t.toMap().value("message").toString() == S::current().shiftCloseFailed()) shown = true;
            return shown && !vm->busy();
        },
        8000));
    EXPECT_TRUE(stack->user->state().user.has_value());
    EXPECT_TRUE(await(stack->user->isLoggedIn()));
}

}  // namespace
