// The home's decisions without a screen: the side menu by rights and device, the scanner's
// match, the cart's refusal texts, the combo hints, the recipe blocks, the growing grid over a
// large catalogue, the link from the catalogue to the carts, and the quick-sale checks.
#include "presentation/features/home/home_drawer.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/features/home/product_grid_model.h"
#include "presentation/features/home/quick_sale_view_model.h"
#include "presentation/features/home/recipe_sections.h"

#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/cart/cart_module.h"
#include "presentation/common/catalog/catalog_test_support.h"
#include "presentation/common/shared_state_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class HomeDecisions : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
};

QStringList keysOf(const std::vector<DrawerEntry>& entries) {
    QStringList out;
    for (const auto& e : entries) out << e.key;
    return out;
}

TEST_F(HomeDecisions, DrawerOffersTheEntriesOfTheRightsDeviceAndBrand) {
    using P = UserPermissionEnum;
    struct Case {
        const char* name;
        std::vector<P> rights;
        bool small, vantorel, payout;
        QStringList keys;
    };
    const std::vector<Case> cases{
        {"cashier",
         {P::kiosk_create_order},
         false,
         false,
         false,
         {"management", "home", "shift", "giftCard", "system", "setting"}},
        {"kitchen only", {P::kiosk_kitchen}, false, false, true, {"system", "setting", "payout"}},
        {"kitchen and hardware only", {P::kiosk_kitchen, P::kiosk_hardware_setting}, false, false, false, {"system", "setting"}},
        {"kitchen manager on a small device",
         {P::kiosk_kitchen, P::kiosk_create_order},
         true,
         false,
         false,
         {"management", "home", "shift", "giftCard", "system", "setting"}},
        {"kitchen manager on a desktop",
         {P::kiosk_kitchen, P::kiosk_create_order},
         false,
         false,
         false,
         {"management", "home", "kitchen", "shift", "giftCard", "system", "setting"}},
        {"inventory rights in another brand",
         {P::kiosk_create_order, P::inventory_list, P::paygate_list},
         false,
         false,
         false,
         {"management", "home", "shift", "giftCard", "system", "setting"}},
        {"inventory rights in the brand",
         {P::kiosk_create_order, P::inventory_list, P::paygate_list},
         false,
         true,
         false,
         {"management", "home", "shift", "giftCard", "inventory", "invoice", "system", "setting"}},
        {"no order right",
         {P::pos_report_list},
         false,
         false,
         false,
         {"management", "home", "giftCard", "report", "system", "setting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerContext ctx;
        ctx.user = makeUser(QStringLiteral("u"), c.rights);
        ctx.smallDevice = c.small;
        ctx.vantorel = c.vantorel;
        ctx.employeePayout = c.payout;
        ctx.mode = HomeScreenMode::cart;
        EXPECT_EQ(keysOf(HomeDrawer::entries(ctx)), c.keys);
    }
}

TEST_F(HomeDecisions, TheModeSelectsItsEntryAndNoModeSelectsNone) {
    DrawerContext ctx;
    ctx.user = makeUser(QStringLiteral("u"), {UserPermissionEnum::kiosk_create_order});
    const auto selected = [&] {
        QStringList out;
        for (const auto& e : HomeDrawer::entries(ctx))
            if (e.selected) out << e.key;
        return out;
    };
    ctx.mode = HomeScreenMode::gift_card;
    EXPECT_EQ(selected(), QStringList{"giftCard"});
    ctx.mode = HomeScreenMode::cart;
    EXPECT_EQ(selected(), QStringList{"home"});
    ctx.mode.reset();
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(HomeDrawer::routeOf("shift", false), "/shift");
    EXPECT_EQ(HomeDrawer::routeOf("shift", true), "/shift-management");
    EXPECT_EQ(HomeDrawer::modeOf("giftCard"), HomeScreenMode::gift_card);
    EXPECT_TRUE(HomeDrawer::routeOf("home", false).isEmpty());
}

TEST_F(HomeDecisions, ScannerMatchesTheWholeCodeIgnoringCase) {
    const ProductList products(std::vector<Product>{makeProduct("a", "Tea", QStringLiteral("SKU-10")),
                                                    makeProduct("b", "Cake", QStringLiteral("sku-100")),
                                                    makeProduct("c", "Plain")});
    struct Case {
        QString code;
        const char* id;  // nullptr: no product
    };
    const std::vector<Case> cases{{"sku-10", "a"}, {"SKU-100", "b"}, {"SKU-1", nullptr}, {"", nullptr}, {"Plain", nullptr}};
    for (const Case& c : cases) {
        const Product* p = HomeRules::scannedProduct(products, c.code);
        if (!c.id) {
            EXPECT_EQ(p, nullptr) << c.code.toStdString();
        } else {
            ASSERT_NE(p, nullptr) << c.code.toStdString();
            EXPECT_EQ(p->id, QString::fromLatin1(c.id));
        }
    }
}

TEST_F(HomeDecisions, CartRefusalShowsItsMessageOrTheCodeItself) {
    const CartErrorType known = CartErrorType::size_required;
    EXPECT_EQ(HomeRules::cartErrorText(toString(known)), message(known));
    EXPECT_EQ(HomeRules::cartErrorText("weird_code"), "weird_code");
}

TEST_F(HomeDecisions, ComboHeadersNameTheTotalAndThePerItemLimit) {
    struct Case {
        qint64 min;
        std::optional<qint64> max;
        const char* text;
    };
    const std::vector<Case> cases{
        {0, 3, "(Select 3 items)"}, {1, 1, "(Select 1 item - Max quantity per item 1)"}, {0, std::nullopt, "(Select 0 items)"}};
    for (const Case& c : cases) {
        LinkedProductGroup g;
        g.minTopping = c.min;
        g.maxTopping = c.max;
        EXPECT_EQ(ProductDetailTexts::comboRange(g), QString::fromLatin1(c.text));
    }
}

Recipe recipe(QString id, std::optional<QString> size, std::optional<QString> linked, QString ingredient) {
    Recipe r;
    r.id = id;
    r.name = id;
    r.productSizeId = std::move(size);
    r.linkedProductId = std::move(linked);
    RecipeIngredient i;
    i.ingredientName = ingredient;
    i.qty = QStringLiteral("2");
    i.measureUnitCodeName = QStringLiteral("g");
    r.recipeIngredients = std::vector<RecipeIngredient>{i};
    return r;
}

Product sizedProduct() {
    Product p = makeProduct("p", "Tea");
    LinkedProduct pearl;
    pearl.linkedProductId = QStringLiteral("pearl");
    pearl.productSizeId = QStringLiteral("L");
    LinkedProductGroup g;
    g.linkedProducts = {pearl};
    ProductSize small;
    small.id = QStringLiteral("S");
    small.size = QStringLiteral("Small");
    small.price = 100;
    ProductSize large;
    large.id = QStringLiteral("L");
    large.size = QStringLiteral("Large");
    large.price = 300;
    large.linkedProductGroups = std::vector<LinkedProductGroup>{g};
    p.productSizes = {large, small};
    return p;
}

TEST_F(HomeDecisions, RecipesGoUnderTheirSizesCheapestFirstWithTheirAddOns) {
    const Product p = sizedProduct();
    // Only size-bound add-on recipes: they show under their size, no closing block.
    const RecipeSections bound =
        RecipeText::forProduct(p, {recipe("large", "L", std::nullopt, "leaf"), recipe("small", "S", std::nullopt, "leaf"),
                                   recipe("pearlL", "L", "pearl", "tapioca")});
    ASSERT_EQ(bound.blocks.size(), 2u);
    EXPECT_EQ(bound.blocks[0].sizeName, "Small");
    EXPECT_EQ(bound.blocks[0].ingredients, QStringList{"leaf (2 g)"});
    EXPECT_TRUE(bound.blocks[0].addOns.isEmpty());
    EXPECT_EQ(bound.blocks[1].sizeName, "Large");
    EXPECT_EQ(bound.blocks[1].addOns, QStringList{"pearlL: tapioca (2 g)"});
    EXPECT_TRUE(bound.looseAddOns.isEmpty());
    // One loose add-on recipe: the closing block lists every add-on recipe.
    const RecipeSections loose =
        RecipeText::forProduct(p, {recipe("plain", std::nullopt, std::nullopt, "leaf"), recipe("pearlL", "L", "pearl", "tapioca"),
                                   recipe("ice", std::nullopt, "ice", "water")});
    ASSERT_EQ(loose.blocks.size(), 1u);
    EXPECT_TRUE(loose.blocks[0].sizeName.isEmpty());
    EXPECT_EQ(loose.looseAddOns, (QStringList{"pearlL: tapioca (2 g)", "ice: water (2 g)"}));
}

TEST_F(HomeDecisions, ComboRecipesFollowTheirItemsAndSizes) {
    Product combo = makeProduct("c", "Combo");
    combo.type = ProductType::bundle;
    LinkedProduct tea;
    tea.linkedProductId = QStringLiteral("tea");
    tea.name = QStringLiteral("Iced tea");
    tea.linkedProductSizeId = QStringLiteral("teaL");
    LinkedProduct cake;
    cake.linkedProductId = QStringLiteral("cake");
    cake.name = QStringLiteral("Cake");
    LinkedProductGroup drinks;
    drinks.name = QStringLiteral("Drinks");
    drinks.linkedProducts = {tea};
    LinkedProductGroup empty;
    empty.name = QStringLiteral("Nothing");
    empty.linkedProducts = {};
    LinkedProductGroup food;
    food.name = QStringLiteral("Food");
    food.linkedProducts = {cake};
    combo.linkedProductGroups = {drinks, empty, food};
    const auto groups = RecipeText::forCombo(combo, {recipe("r1", "teaS", "tea", "leaf"), recipe("r2", "teaL", "tea", "leaf"),
                                                     recipe("r3", std::nullopt, "cake", "flour")});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "Drinks");
    EXPECT_EQ(groups[0].lines, QStringList{"Iced tea: leaf (2 g)"});  // the other size's recipe is left out
    EXPECT_EQ(groups[1].lines, QStringList{"Cake: flour (2 g)"});
}

TEST_F(HomeDecisions, GridGrowsInBatchesOverALargeCatalogue) {
    std::vector<Product> many;
    many.reserve(20000);
    for (int i = 0; i < 20000; ++i)
        many.push_back(makeProduct(QString::number(i), QStringLiteral("Item %1").arg(i, 5, 10, QChar('0'))));
    ProductState s;
    s.products = ProductList(std::move(many));
    s.status = ProductStatus::success;
    ProductGridModel model;
    model.setSelection(ProductStateExt::filterProducts(s));
    EXPECT_EQ(model.total(), 20000);
    EXPECT_EQ(model.rowCount(), ProductGridModel::kBatch);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2 * ProductGridModel::kBatch);
    EXPECT_EQ(model.data(model.index(0), ProductGridModel::NameRole).toString(), "Item 00000");
    EXPECT_EQ(model.productAt(model.rowCount()), nullptr);  // rows not fetched are not there

    // The same selection again (the minute schedule) keeps the fetched rows; a search resets.
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    model.setSelection(ProductStateExt::filterProducts(s));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(model.rowCount(), 2 * ProductGridModel::kBatch);
    model.setSelection(ProductStateExt::filterProducts(s.copyWith({.filter = QStringLiteral("Item 1999")})));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.total(), 10);  // 19990 … 19999
    EXPECT_FALSE(model.canFetchMore({}));
}

// A new list whose first rows are the products on show (the stored catalogue read whole after its
// first products, the back office's after it) keeps the rows made and reads the new list's
// values; a list whose first rows differ, or that is shorter, starts the grid over.
TEST_F(HomeDecisions, GridKeepsItsRowsForAnotherListOfTheSameFirstProducts) {
    const auto listOf = [](int count, double price, const char* prefix) {
        std::vector<Product> out;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("Item %1").arg(i, 5, 10, QChar('0'));
            Product p = makeProduct(QString::fromLatin1(prefix) + QString::number(i), name);
            p.price = price;
            out.push_back(std::move(p));
        }
        ProductState s;
        s.products = ProductList(std::move(out));
        s.status = ProductStatus::success;
        return s;
    };
    ProductGridModel model;
    model.setSelection(ProductStateExt::filterProducts(listOf(100, 10, "p")));
    int resets = 0, changes = 0, totals = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    QObject::connect(&model, &ProductGridModel::totalChanged, [&] { ++totals; });
    const QString before = model.data(model.index(0), ProductGridModel::PriceTextRole).toString();

    model.setSelection(ProductStateExt::filterProducts(listOf(3000, 20, "p")));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(model.total(), 3000);
    EXPECT_EQ(model.rowCount(), ProductGridModel::kBatch);
    EXPECT_NE(model.data(model.index(0), ProductGridModel::PriceTextRole).toString(), before) << "the new list's price";
    EXPECT_EQ(model.productAt(0)->price, 20.0);

    struct Case {
        int count;
        const char* prefix;
    };
    for (const Case c : {Case{3000, "q"}, Case{10, "p"}}) {
        SCOPED_TRACE(std::string(c.prefix) + std::to_string(c.count));
        model.setSelection(ProductStateExt::filterProducts(listOf(3000, 20, "p")));
        resets = 0;
        model.setSelection(ProductStateExt::filterProducts(listOf(c.count, 20, c.prefix)));
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(model.total(), c.count);
    }
}

TEST_F(HomeDecisions, CartsHearNewListsAndReEmitsButNotKeystrokes) {
    CatalogFixture catalog;
    std::vector<CatalogueSnapshot> seen;
    Subscription feed = followCatalogue(*catalog.bloc, [&](CatalogueSnapshot s) { seen.push_back(std::move(s)); });
    ASSERT_EQ(seen.size(), 1u);  // the state of the moment
    EXPECT_FALSE(seen.back().loaded);

    catalog.hold({makeProduct("a", "Tea"), makeProduct("b", "Cake")});
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen.back().loaded);
    EXPECT_EQ(seen.back().products.size(), 2u);
    EXPECT_TRUE(seen.back().products.sameList(catalog.bloc->state().products));  // shared, not copied

    const std::size_t before = seen.size();
    for (const char* text : {"t", "te", "tea"}) catalog.bloc->add(SetFilterEvent{QString::fromLatin1(text)});
    catalog.bloc->add(SetProductSortEvent{Sort::desc});
    catalog.settle();
    EXPECT_EQ(seen.size(), before);

    catalog.bloc->add(TriggerEmitProductEvent{});  // the minute schedule
    catalog.settle();
    EXPECT_EQ(seen.size(), before + 1);
}

TEST_F(HomeDecisions, QuickSaleNeedsANameAndAPriceAboveZero) {
    struct Case {
        const char* name;
        QString itemName;
        QString typed;  // the price field's text after typing
        bool dong;
        QString shown;
        double cents;
        bool nameError, priceError;
    };
    const std::vector<Case> cases{
        {"nothing typed", "", "0.00", false, "0.00", 0, true, true},
        {"price left at zero", "Bag", "0.00", false, "0.00", 0, false, true},
        {"dollars from the right", "Bag", "0.00125", false, "1.25", 125, false, false},
        {"dong from the right", "Bag", "012345", true, "12.345", 1234500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickSaleViewModel vm(nullptr, nullptr, nullptr, c.dong);
        vm.setName(c.itemName);
        vm.setPriceText(c.typed);
        EXPECT_EQ(vm.priceText(), c.shown);
        EXPECT_DOUBLE_EQ(vm.priceCents(), c.cents);
        vm.confirm();
        EXPECT_EQ(!vm.nameError().isEmpty(), c.nameError);
        EXPECT_EQ(!vm.priceError().isEmpty(), c.priceError);
        EXPECT_FALSE(vm.busy());  // no holder: nothing was sent
    }
}

}  // namespace
