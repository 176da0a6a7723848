// The small-device and second-generation homes without a screen: the lines of one product in the
// items-added sheet, the cart count on the product rows, the cart summary's figures, and the menu
// drill-down (levels, strips with the chosen entry first, breadcrumb).
#include "presentation/common/catalog/search_debounce.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/items_added_view_model.h"
#include "presentation/features/home/product_grid_model.h"
#include "presentation/features/payment/gift_card/gift_card_search_view_model.h"

#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/catalog/catalog_test_support.h"
#include "presentation/common/catalog/gift_card_bloc.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class SmallHomeDecisions : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
};

Product smallHomeRulesLine(const QString& id, const QString& uuid, qint64 quantity, double total, double beforeDiscount) {
    Product p = makeProduct(id, "Product " + id);
    p.uuid = uuid;
    p.quantity = quantity;
    p.totalPrice = total;
    p.priceWithoutDiscount = beforeDiscount;
    return p;
}

TEST_F(SmallHomeDecisions, ItemsAddedListsOnlyTheProductsLinesInCartOrder) {
    Cart cart;
    cart.items = {smallHomeRulesLine("p1", "u1", 3, 250, 250), smallHomeRulesLine("p2", "u2", 1, 900, 900),
                  smallHomeRulesLine("p1", "u3", 2, 200, 300), smallHomeRulesLine("p1", "u4", 1, 50, 50)};
    struct Case {
        const char* product;
        QStringList uuids;
    };
    for (const Case& c : std::vector<Case>{{"p1", {"u1", "u3", "u4"}}, {"p2", {"u2"}}, {"p9", {}}, {"", {}}}) {
        SCOPED_TRACE(c.product);
        QStringList uuids;
        for (const QVariant& r : ItemsAddedRules::rows(cart, QString::fromLatin1(c.product)))
            uuids << r.toMap()["uuid"].toString();
        EXPECT_EQ(uuids, c.uuids);
    }
    const QVariantList rows = ItemsAddedRules::rows(cart, "p1");
    ASSERT_EQ(rows.size(), 3);
    // The amount is the line's unit total times its quantity; a discounted line shows the
    // amount before the discount struck through under it.
    EXPECT_EQ(rows[0].toMap()["title"].toString(), "Product p1 (3)");
    EXPECT_EQ(rows[0].toMap()["amountText"].toString(), formatCurrency(750));
    EXPECT_EQ(rows[0].toMap()["beforeDiscountText"].toString(), QString());
    EXPECT_EQ(rows[1].toMap()["amountText"].toString(), formatCurrency(400));
    EXPECT_EQ(rows[1].toMap()["beforeDiscountText"].toString(), formatCurrency(600));
}

TEST_F(SmallHomeDecisions, ItemsAddedRowNamesTheChosenOptionsByGroup) {
    Product p = smallHomeRulesLine("p1", "u1", 1, 100, 100);
    ProductOptionType sugar;
    sugar.name = QStringLiteral("Sugar");
    sugar.isMultiChoice = true;
    ProductOption less, none, extra;
    less.name = QStringLiteral("Less");
    less.isSelected = true;
    none.name = QStringLiteral("None");
    extra.name = QStringLiteral("Extra");
    extra.isSelected = true;
    sugar.productOptions = std::vector<ProductOption>{less, none, extra};
    ProductOptionType ice;  // nothing chosen: no line
    ice.name = QStringLiteral("Ice");
    ice.productOptions = std::vector<ProductOption>{none};
    p.productOptionTypes = {sugar, ice};
    const ItemsAddedRow r = ItemsAddedRules::row(p);
    EXPECT_EQ(r.choiceLines, QStringList({"Sugar: Less, Extra"}));
    EXPECT_EQ(r.sizeText, QString());  // no sizes, no size line
}

TEST_F(SmallHomeDecisions, ProductRowsCountEveryLineOfTheirProductInTheCart) {
    ProductState s;
    s.products = ProductList(std::vector<Product>{makeProduct("a", "Tea"), makeProduct("b", "Cake"), makeProduct("c", "Pie")});
    s.status = ProductStatus::success;
    ProductGridModel model;
    model.setSelection(ProductStateExt::filterProducts(s));
    int redrawn = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++redrawn; });
    model.setCartCounts({{"a", 5}, {"b", 1}});
    EXPECT_EQ(redrawn, 1);
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row), ProductGridModel::ProductIdRole).toString() + "=" +
                     model.data(model.index(row), ProductGridModel::InCartTextRole).toString();
    texts.sort();
    EXPECT_EQ(texts, QStringList({"a=5 items", "b=1 item", "c="}));
    model.setCartCounts({{"a", 5}, {"b", 1}});  // the same counts redraw nothing
    EXPECT_EQ(redrawn, 1);
}

HomeMenu menu(const QString& id, const QString& name, std::vector<QString> categories,
              ItemVisibilityEnum visibility = ItemVisibilityEnum::visible) {
    HomeMenu m;
    m.id = id;
    m.name = name;
    m.categoryIds = std::move(categories);
    m.visibility = visibility;
    return m;
}

QStringList smallHomeRulesIds(const QVariantList& entries) {
    QStringList out;
    for (const QVariant& e : entries) out << e.toMap()["id"].toString() + (e.toMap()["selected"].toBool() ? "*" : "");
    return out;
}

TEST_F(SmallHomeDecisions, DrillDownGoesFromMenusToCategoriesToProductsAndBack) {
    ShopIdScope shop("s1");
    CatalogFixture catalog(ProductBlocOptions{.isHomeV2 = [] { return true; }});
    catalog.interactor->categories = {makeCategory("c1", "Coffee", {"p1"}), makeCategory("c2", "Tea", {"p2"}),
                                      makeCategory("c3", "Cakes", {"p3"})};
    catalog.interactor->menus = {menu("m1", "All day", {"c1", "c2", "c3"}), menu("m2", "Morning", {"c1", "c3"}),
                                 menu("m3", "Closed", {"c2"}, ItemVisibilityEnum::unavailable)};
    catalog.data->products = {makeProduct("p1", "Espresso"), makeProduct("p2", "Green tea"), makeProduct("p3", "Flan")};
    catalog.bloc->add(InitProductEvent{"s1"});
    ASSERT_TRUE(waitUntil([&] { return catalog.bloc->state().menus.size() == 3 && !catalog.bloc->state().categories.empty(); }));
    catalog.settle();

    HomeViewModel vm(catalog.bloc, nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto settle = [&] { catalog.settle(); };
    EXPECT_EQ(vm.panel(), "menus");
    EXPECT_EQ(smallHomeRulesIds(vm.menuTiles()), QStringList({"m1", "m2", "m3"}));

    vm.selectMenu("m3");  // unavailable: nothing happens
    settle();
    EXPECT_EQ(vm.panel(), "menus");

    vm.selectMenu("m2");
    settle();
    EXPECT_EQ(vm.panel(), "menuCategories");
    EXPECT_EQ(smallHomeRulesIds(vm.menuStrip()), QStringList({"m2*", "m1", "m3"}));  // the chosen menu first
    EXPECT_EQ(smallHomeRulesIds(vm.categoryTiles()), QStringList({"c3", "c1"}));     // the menu's categories, by name

    vm.selectCategory("c3");
    settle();
    EXPECT_EQ(vm.panel(), "products");
    EXPECT_EQ(smallHomeRulesIds(vm.categoryStrip()), QStringList({"c3*", "c1"}));
    EXPECT_EQ(vm.breadcrumb(), "Morning / Cakes");

    vm.selectCategory("c3");  // the chosen chip again: back to the menu's categories
    settle();
    EXPECT_EQ(vm.panel(), "menuCategories");
    vm.selectCategory("c1");
    settle();
    vm.selectMenu("m2");  // the chosen menu again: back to the menus, no category left
    settle();
    EXPECT_EQ(vm.panel(), "menus");
    EXPECT_FALSE(vm.hasCategory());

    vm.setFilter("  flan ");
    settle();
    EXPECT_EQ(vm.panel(), "searchResults");
    vm.setFilter(QString());
    settle();
    EXPECT_EQ(vm.panel(), "menus");
}

TEST_F(SmallHomeDecisions, CategoryBoxReadsAllUntilACategoryIsChosenAndItsCloseClearsIt) {
    ShopIdScope shop("s1");
    CatalogFixture catalog;
    catalog.interactor->categories = {makeCategory("c1", "Coffee", {"p1"}), makeCategory("c2", "Tea", {"p2"})};
    catalog.data->products = {makeProduct("p1", "Espresso"), makeProduct("p2", "Green tea")};
    catalog.bloc->add(InitProductEvent{"s1"});
    ASSERT_TRUE(waitUntil([&] { return catalog.bloc->state().categories.size() == 2; }));
    catalog.settle();
    HomeViewModel vm(catalog.bloc, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(vm.categoryTitle(), "All");
    vm.selectCategory("c2");
    catalog.settle();
    EXPECT_EQ(vm.categoryTitle(), "Tea");
    EXPECT_TRUE(vm.hasCategory());
    vm.setFilter("esp");  // a search drops the chosen category
    catalog.settle();
    EXPECT_EQ(vm.categoryTitle(), "All");
    vm.setFilter(QString());
    vm.selectCategory("c1");
    catalog.settle();
    vm.clearCategory();
    catalog.settle();
    EXPECT_FALSE(vm.hasCategory());
    EXPECT_EQ(vm.categoryTitle(), "All");
}

TEST_F(SmallHomeDecisions, SearchSendsOnlyTheLastTrimmedTextOnceTypingPauses) {
    struct Case {
        const char* name;
        QStringList typed;
        QStringList sent;
    };
    const std::vector<Case> cases{
        {"quick typing", {"t", "te", "tea", " tea", " tea "}, {"tea"}},
        {"cleared", {"x", ""}, {""}},
        {"spaces only", {"   "}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        SearchDebounce debounce([&](const QString& t) { sent << t; });
        for (const QString& t : c.typed) debounce.typed(t);
        EXPECT_TRUE(sent.isEmpty());  // nothing before the pause
        ASSERT_TRUE(waitUntil([&] { return !sent.isEmpty(); }, 2000));
        QTest::qWait(SearchDebounce::kDelayMs + 50);
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(SmallHomeDecisions, GiftCardSearchFiltersTheListOnceWithTheTrimmedText) {
    auto cards = std::make_shared<FakeGiftCardInteractor>();
    auto bloc = std::make_shared<GiftCardBloc>(cards, std::chrono::milliseconds(10));
    QStringList filters;
    Subscription sub = bloc->listen([&](const GiftCardState& s) {
        if (filters.isEmpty() || filters.back() != s.filter) filters << s.filter;
    });
    GiftCardSearchViewModel search(bloc);
    for (const char* t : {"g", "gi", "gif", " gift "}) search.typed(QString::fromLatin1(t));
    ASSERT_TRUE(waitUntil([&] { return !filters.isEmpty(); }, 2000));
    QTest::qWait(SearchDebounce::kDelayMs + 50);
    EXPECT_EQ(filters, QStringList({"gift"}));
    sub.cancel();
    bloc->close();
}

}  // namespace
