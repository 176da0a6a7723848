// The small-device and second-generation homes against the demo back office. On the phone
// canvas a cashier searches, opens a product on its page, picks its size, options and add-on,
// adds it, finds its line in the items-added sheet, changes or removes it there, and goes to the
// cart through the floating summary. The second-generation home walks menus, categories and
// products on both canvases. Each home, page and sheet is saved as a picture in English,
// Vietnamese and Spanish.
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/items_added_view_model.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/features/home/product_grid_model.h"

#include "common/utils/money_format.h"
#include "generated/s.h"
#include "home_test_stack.h"
#include "presentation/app/app_root.h"
#include "presentation/support/screen_fit.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;
using namespace pos::test;

namespace {

// One layout for the whole test, registered once, switched between the canvases.
class SwitchableLayout : public LayoutSwitch {
public:
    SwitchableLayout() : LayoutSwitch(false) {}
    using AppHandler::setSmallDevice;
};

class SmallHomeRoad : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
    }
    void TearDown() override {
        ui.reset();
        root.reset();
        stack.reset();
        layout.reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }
    // Signs the cashier in with the home of the given generation.
    void signIn(const QString& homeVersion) {
        AppConfig config;
        config.featureConfig.home.version = homeVersion;
        Config::setForTests(config);
        stack = std::make_unique<SellingStack>(demo->baseUrl());
        // The holders read the layout from the registry, as at start-up.
        layout = std::make_unique<SwitchableLayout>();
        getIt().registerSingleton<AppHandler>(std::shared_ptr<AppHandler>(layout.get(), [](AppHandler*) {}));
        ASSERT_TRUE(stack->signIn());
    }
    void open(bool small, QSize size) {
        ui.reset();
        root.reset();
        layout->setSmallDevice(small);
        AppRootOptions o;
        o.prepareWindow = false;
        root = std::make_unique<AppRoot>(o);
        ui = std::make_unique<QuickFixture>();
        root->installInto(ui->engine().rootContext());
        ui->setContextObject("AppHandler", layout.get());
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Home/HomeScreen.qml"), size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return home() && (home()->grid()->total() > 0 || home()->panel() != "nothing"); }));
    }
    HomeViewModel* home() {
        QQuickItem* screen = ui->find("homeScreen");
        if (!screen) return nullptr;
        for (QObject* o : screen->children())
            if (auto* vm = qobject_cast<HomeViewModel*>(o)) return vm;
        return nullptr;
    }
    ProductDetailViewModel* page() {
        QQuickItem* screen = ui->find("homeScreen");
        auto* open = screen ? qvariant_cast<QObject*>(screen->property("openSheet")) : nullptr;
        return open ? qvariant_cast<ProductDetailViewModel*>(open->property("model")) : nullptr;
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
    // Scrolls the page so the named item is in view, as a person's swipe would.
    bool scrollIntoView(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        // The previous tap's choice redraws the page's groups: their new rows are placed when
        // the next frame is laid out, and a tap before that would aim at where a row is not.
        if (!ui->waitForFrame()) return false;
        QQuickItem* flick = ui->findVisible("productSheetContent");
        QQuickItem* item = ui->findVisible(name);
        if (flick && item) {
            const qreal y = item->mapToItem(flick, QPointF(0, 0)).y();
            if (y < 0 || y + item->height() > flick->height()) {
                flick->setProperty("contentY", std::max(0.0, flick->property("contentY").toDouble() + y - 80));
                if (!ui->waitForFrame()) return false;
            }
        }
        return true;
    }
    // Scrolls the page so the named item is in view, then taps it.
    bool tapOnPage(const QString& name, const QString& inner = QString()) {
        if (!scrollIntoView(name)) return false;
        return inner.isEmpty() ? ui->click(name) : tapIn(name, inner);
    }
    QString textOf(const QString& name) {
        QQuickItem* i = ui->findVisible(name);
        return i ? i->property("text").toString() : QString();
    }
    const std::vector<Product>& lines() { return stack->carts()->activeCart().items; }
    // A picture in each language (Spanish runs longest).
    void shoot(const QString& name) {
        settleAnimations(*ui);
        ui->screenshot(name + "_en");
        for (const char* lang : {"vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            settleAnimations(*ui);
            ui->screenshot(name + "_" + QString::fromLatin1(lang).left(2));
        }
        S::load(QStringLiteral("en_US"));
        ASSERT_TRUE(ui->waitForFrame());
    }
    // The colour of the page at a point of the window, as drawn.
    QColor pageColourAt(QPoint p) { return ui->window()->grabWindow().pixelColor(p); }
    // The coffee with a size, less sugar, no ice and one pearl, on the page already open.
    void configureCoffee() {
        ProductDetailViewModel* detail = page();
        ASSERT_TRUE(detail);
        ASSERT_TRUE(ui->waitFor([&] { return detail->hasProduct(); }, 8000));
        const QString medium = detail->sizes().at(1).toMap()["id"].toString();
        ASSERT_TRUE(tapOnPage("sizeChip_" + medium));
        ASSERT_TRUE(tapOnPage("optionChip_o-s50"));
        ASSERT_TRUE(tapOnPage("optionChip_o-i0"));
        ASSERT_TRUE(ui->waitFor([&] { return detail->canAdd(); }));
        const QString before = detail->priceText();
        ASSERT_TRUE(tapOnPage("linkedItem_lp-p03-tp-tranchau", "stepPlus"));
        ASSERT_TRUE(ui->waitFor([&] { return detail->priceText() != before; }));
    }

    std::unique_ptr<SellingStack> stack;
    std::unique_ptr<SwitchableLayout> layout;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<QuickFixture> ui;
};

TEST_F(SmallHomeRoad, PhoneSellsFromSearchThroughThePageAndTheSheetToTheCart) {
    signIn(QStringLiteral("1"));
    open(true, {375, 900});
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") != nullptr; }));
    EXPECT_EQ(ui->findVisible("floatingCartBar"), nullptr);  // an empty cart shows no summary
    settleAnimations(*ui);
    EXPECT_EQ(pageColourAt({4, 450}), QColor(Qt::white));  // a white page, not the desktop's grey
    shoot("small_home");

    // Search, then the product's page (it has sizes, so a tap opens it).
    ASSERT_TRUE(ui->click("productSearch"));
    ui->type(QStringLiteral("bac xiu"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct(); }, 8000)) << ui->errors().toStdString();
    ProductDetailViewModel* detail = page();
    EXPECT_FALSE(detail->canAdd());  // no size yet: the button is off
    EXPECT_EQ(textOf("addToCartLabel"), S::current().addItem());
    shoot("small_product_page");
    configureCoffee();
    ASSERT_TRUE(tapIn("productQuantity", "stepPlus"));
    ASSERT_TRUE(ui->waitFor([&] { return detail->quantity() == 2; }));
    const QString lineTotal = detail->priceText();
    shoot("small_product_pickers");

    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lines().size() == 1 && page() == nullptr; }));
    EXPECT_EQ(lines().front().quantity, 2);
    EXPECT_EQ(formatCurrency(ProductExt::totalPriceAndBillable(lines().front()) * 2), lineTotal);

    // The row counts the product in the cart, and the summary appears with the cart's figures.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("floatingCartBar") != nullptr; }));
    EXPECT_EQ(textOf("cartBarCount"), "2 items");
    EXPECT_EQ(textOf("cartBarTotal"), formatCurrency(stack->carts()->totalAmount()));
    EXPECT_EQ(vm->grid()->data(vm->grid()->index(0), ProductGridModel::InCartTextRole).toString(), "2 items");
    shoot("small_home_cart");

    // Now in the cart, a tap opens the sheet of its lines.
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
    EXPECT_EQ(textOf("addedLineAmount"), lineTotal);
    shoot("small_items_added");
    // "Choose again" opens a new line's page; closing it leaves the cart as it was.
    ASSERT_TRUE(tap("chooseAgainButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct() && !page()->isEdit(); }, 8000));
    ASSERT_TRUE(tap("productSheetClose"));
    ASSERT_TRUE(ui->waitFor([&] { return page() == nullptr; }));
    EXPECT_EQ(lines().size(), 1u);

    // A row opens its line: the page starts from it and updates it in place.
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(tap("addedLine_0"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->isEdit() && page()->quantity() == 2; }, 8000));
    EXPECT_EQ(textOf("addToCartLabel"), S::current().editItem());
    ASSERT_TRUE(tapIn("productQuantity", "stepPlus"));
    ASSERT_TRUE(ui->waitFor([&] { return page()->quantity() == 3; }));
    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() == nullptr; }));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front().quantity, 3);

    // Down to 0 on the page: the line leaves the cart and the page closes.
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(tap("addedLine_0"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->isEdit() && page()->quantity() == 3; }, 8000));
    for (int q = 2; q >= 0; --q) {
        ASSERT_TRUE(tapIn("productQuantity", "stepMinus"));
        ASSERT_TRUE(ui->waitFor([&] { return page()->quantity() == q; }));
    }
    EXPECT_EQ(page()->priceText(), formatCurrency(0));
    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() == nullptr && lines().empty(); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("floatingCartBar") == nullptr; }));

    // The summary leads to the cart screen.
    vm->setFilter(QString());
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct(); }, 8000));
    configureCoffee();
    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lines().size() == 1 && page() == nullptr; }));
    ASSERT_TRUE(tap("floatingCartBar"));
    EXPECT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == "/cart"; }));
}

// The search's hint shows whole beside the category box, and the add-on and quantity steppers of
// the product sheet take a finger (44 × 44: the stepper and its − and +), on both canvases in
// the three languages.
TEST_F(SmallHomeRoad, TheSearchHintShowsWholeAndEverySteppersKeyTakesAFinger) {
    signIn(QStringLiteral("1"));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            open(c.small, c.size);
            HomeViewModel* vm = home();
            ASSERT_TRUE(vm);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productSearch") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            settleAnimations(*ui);
            int hints = 0;
            for (const QQuickItem* text : visibleTexts(ui->findVisible("productSearch"))) {
                ++hints;
                EXPECT_EQ(textFault(text), "");
            }
            EXPECT_EQ(hints, 1) << "the hint alone shows in the empty search";
            ui->screenshot(
                QStringLiteral("home_search_hint_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang).left(2)));
            vm->setFilter(QStringLiteral("bac xiu"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
            ASSERT_TRUE(tap("productTile_p03"));
            ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct(); }, 8000)) << ui->errors().toStdString();
            const QString medium = page()->sizes().at(1).toMap()["id"].toString();
            ASSERT_TRUE(tapOnPage("sizeChip_" + medium));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("linkedItem_lp-p03-tp-tranchau") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            for (const char* holder : {"linkedItem_lp-p03-tp-tranchau", "productQuantity"}) {
                ASSERT_TRUE(scrollIntoView(QString::fromLatin1(holder))) << holder;
                ASSERT_TRUE(ui->settle());
                QQuickItem* outer = ui->findVisible(QString::fromLatin1(holder));
                ASSERT_NE(outer, nullptr) << holder;
                int keys = 0;
                for (const QQuickItem* key : outer->findChildren<QQuickItem*>()) {
                    if (!key->isVisible() || (key->objectName() != "stepMinus" && key->objectName() != "stepPlus")) continue;
                    ++keys;
                    EXPECT_EQ(fingerFault(key), "") << holder;
                    const QQuickItem* stepper = key->parentItem();
                    EXPECT_GE(stepper->height(), 44.0) << holder << ": the stepper's face holds its keys";
                }
                EXPECT_EQ(keys, 2) << holder;
            }
            settleAnimations(*ui);
            ui->screenshot(
                QStringLiteral("product_steppers_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang).left(2)));
            vm->setFilter(QString());  // the catalogue keeps its search for the next home
        }
    }
}

TEST_F(SmallHomeRoad, AnEditedLineRemovedMeanwhileGoesBackInInsteadOfAPhantomUpdate) {
    signIn(QStringLiteral("1"));
    open(true, {375, 900});
    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct(); }, 8000));
    configureCoffee();
    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lines().size() == 1 && page() == nullptr; }));
    const QString firstUuid = lines().front().uuid.value_or(QString());

    ASSERT_TRUE(tap("productTile_p03"));
    ASSERT_TRUE(tap("addedLine_0"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->isEdit(); }, 8000));
    stack->carts()->add(RemoveItemCartEvent{lines().front()});  // another view takes it out
    ASSERT_TRUE(ui->waitFor([&] { return lines().empty(); }));
    ASSERT_TRUE(tap("addToCartButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() == nullptr && lines().size() == 1; }));
    EXPECT_NE(lines().front().uuid, firstUuid);
    EXPECT_EQ(ProductExt::crrSize(lines().front()).isEmpty(), false);
}

TEST_F(SmallHomeRoad, SecondGenerationWalksMenusCategoriesAndProductsOnBothCanvases) {
    signIn(QStringLiteral("2"));
    struct Canvas {
        const char* name;
        bool small;
        QSize size;
    };
    for (const Canvas& c : {Canvas{"desktop", false, {1280, 900}}, Canvas{"small", true, {375, 900}}}) {
        SCOPED_TRACE(c.name);
        const QString suffix = QString::fromLatin1(c.name);
        stack->products()->add(SetMenuEvent{std::nullopt});
        open(c.small, c.size);
        HomeViewModel* vm = home();
        ASSERT_TRUE(vm);
        ASSERT_TRUE(vm->isV2());
        ASSERT_TRUE(ui->waitFor([&] { return vm->panel() == "menus"; }, 8000)) << vm->panel().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("menuTile_menu-morning") != nullptr; }));
        settleAnimations(*ui);
        // The phone's page is white; the desktop sets its white panel on grey.
        EXPECT_EQ(pageColourAt({4, 450}), c.small ? QColor(Qt::white) : QColor(0xF1, 0xF2, 0xF3));
        shoot("v2_home_menus_" + suffix);

        ASSERT_TRUE(tap("menuTile_menu-morning"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->panel() == "menuCategories"; }));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("categoryTile_cat-banh") != nullptr; }));
        EXPECT_EQ(ui->findVisible("categoryTile_cat-tra"), nullptr);  // not on the morning menu
        shoot("v2_home_categories_" + suffix);

        ASSERT_TRUE(tap("categoryTile_cat-cf"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->panel() == "products" && vm->grid()->total() > 0; }));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productTile_p03") != nullptr; }));
        if (c.small) {
            EXPECT_EQ(textOf("breadcrumb"), vm->breadcrumb());
        }
        shoot("v2_home_products_" + suffix);

        // A product with choices opens its sheet or page; the line reaches the cart. On the phone
        // the coffee is in the cart already (from the desktop), so its lines come first.
        ASSERT_TRUE(tap("productTile_p03"));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("addedLine_0") != nullptr; }));
            shoot("v2_items_added_small");
            ASSERT_TRUE(tap("chooseAgainButton"));
        }
        ASSERT_TRUE(ui->waitFor([&] { return page() && page()->hasProduct(); }, 8000));
        const QString medium = page()->sizes().at(1).toMap()["id"].toString();
        page()->selectSize(medium);
        page()->toggleOption("p03-sugar", "o-s50");
        page()->toggleOption("p03-ice", "o-i0");
        ASSERT_TRUE(ui->waitFor([&] { return page()->canAdd(); })) << page()->optionGroups().size();
        shoot("v2_product_" + suffix);
        // An equal line merges with the one in the cart, so the count of items is what grows.
        const qint64 before = stack->carts()->itemQuantity();
        ASSERT_TRUE(tap("addToCartButton"));
        ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->itemQuantity() == before + 1 && page() == nullptr; }));
        if (c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("floatingCartBar") != nullptr; }));
        }
        shoot("v2_home_cart_" + suffix);

        // The chosen category chip again goes back to the menu's categories, the chosen menu chip
        // to the menus.
        ASSERT_TRUE(tap("categoryChip_cat-cf"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->panel() == "menuCategories"; }));
        ASSERT_TRUE(tap("menuChip_menu-morning"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->panel() == "menus"; }));
    }
}

}  // namespace

namespace {

// A search that finds nothing shows the empty picture and says why, on the small home of both
// generations, in Vietnamese and English.
TEST_F(SmallHomeRoad, ASearchThatFindsNothingShowsTheEmptyPictureAndSaysSo) {
    for (const char* generation : {"1", "2"}) {
        SCOPED_TRACE(std::string("home ") + generation);
        signIn(QString::fromLatin1(generation));
        for (const char* lang : {"vi_VN", "en_US"}) {
            SCOPED_TRACE(lang);
            S::load(QString::fromLatin1(lang));
            open(true, kSmallCanvas.size);
            HomeViewModel* vm = home();
            ASSERT_TRUE(vm);
            ASSERT_TRUE(tap(QStringLiteral("productSearch")));
            ui->type(QStringLiteral("zzqx"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->showsEmpty(); }, 6000));
            const char* words = generation == std::string("1") ? "emptyProductsText" : "emptyProductsV2Text";
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QString::fromLatin1(words)) != nullptr; }));
            EXPECT_EQ(textOf(QString::fromLatin1(words)), S::current().productSearchEmpty());
            EXPECT_NE(ui->findVisible(generation == std::string("1") ? "emptyProductsSmall" : "emptyProductsV2"), nullptr)
                << "the empty picture";
            EXPECT_EQ(textFault(ui->findVisible(QString::fromLatin1(words))), "");
            settleAnimations(*ui);
            ui->screenshot(QStringLiteral("small_search_nothing_v%1_%2").arg(QString::fromLatin1(generation), QString::fromLatin1(lang).left(2)));
            vm->setFilter(QString());  // the catalogue keeps its search for the next home
            ASSERT_TRUE(ui->waitFor([&] { return !vm->showsEmpty(); }, 6000));
        }
        ui.reset();
        root.reset();
        stack.reset();
        layout.reset();
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
