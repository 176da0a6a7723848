// The catalogue holder: loading from the cache and the back office, choosing, searching,
// sorting, the category lists and the quick line.
#include "presentation/common/catalog/product_bloc.h"

#include "catalog_test_support.h"

#include <gtest/gtest.h>
#include <QThread>

#include <atomic>

namespace pos {
namespace {

using test::CatalogFixture;
using test::makeCategory;
using test::makeProduct;

struct SearchCase {
    const char* filter;
    QStringList expected;  // in name order
};

class ProductSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ProductSearchTest, MatchesCleanedNamesOrElseLowerCasedSkus) {
    CatalogFixture f;
    Product hidden = makeProduct("hidden", "Cafe hidden");
    hidden.visibility = ItemVisibilityEnum::hidden;
    Product topping = makeProduct("topping", "Cafe topping");
    topping.isTopping = true;
    f.hold({makeProduct("vn", QString::fromUtf8("Cà phê Café")), makeProduct("spaced", "C A F E"),
            makeProduct("tea", "Tea", "CAF-01"), makeProduct("milk", "Milk", "ca fe"),
            makeProduct("duc", QString::fromUtf8("Bánh Đức")), hidden, topping});
    f.bloc->add(SetFilterEvent{QString::fromUtf8(GetParam().filter)});
    f.settle();
    EXPECT_EQ(f.shown(), GetParam().expected) << GetParam().filter;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProductSearchTest,
    ::testing::Values(SearchCase{"cafe", {"spaced", "vn"}},        // accents, case and blanks ignored
                      SearchCase{"CÀ PHÊ", {"vn"}},                // the typed text is cleaned the same way
                      SearchCase{"caf", {"spaced", "vn", "tea"}},  // the SKU "CAF-01", lower-cased, contains it
                      SearchCase{"caf-0", {"tea"}},                // only the SKU
                      SearchCase{"ca fe", {"spaced", "vn"}},       // blanks leave the key; the SKU "ca fe" keeps its blank
                      SearchCase{"duc", {"duc"}},                  // đ reads as d
                      SearchCase{"", {"duc", "spaced", "vn", "milk", "tea"}},  // no key: every sellable product
                      SearchCase{"xyz", {}}));

TEST(ProductBlocTest, ChoosingAndSearchingFollowTheirRules) {
    CatalogFixture f;
    const Category drinks = makeCategory("drinks", "Drinks", {"a"});
    const Category food = makeCategory("food", "Food", {"b"});
    f.hold({makeProduct("a", "Americano"), makeProduct("b", "Bun")});

    struct Step {
        std::function<void()> act;
        std::optional<QString> category;
        QString filter;
        QStringList shown;
    };
    const std::vector<Step> steps{
        {[&] { f.bloc->add(SetFilterEvent{"b"}); }, std::nullopt, "b", {"b"}},
        {[&] { f.bloc->add(SetProductCategoryEvent{drinks}); }, "drinks", "", {"a"}},  // another category clears the search
        {[&] { f.bloc->add(SetProductCategoryEvent{drinks}); }, std::nullopt, "", {"a", "b"}},  // the same one clears the choice
        {[&] { f.bloc->add(SetProductCategoryEvent{food}); }, "food", "", {"b"}},
        {[&] { f.bloc->add(SetFilterEvent{"am"}); }, std::nullopt, "am", {"a"}},  // a search clears the category
        {[&] { f.bloc->add(SetProductCategoryEvent{std::nullopt}); },
         std::nullopt,
         "am",
         {"a"}},  // nothing chosen: the search stays
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        f.settle();
        const ProductState& s = f.bloc->state();
        EXPECT_EQ(s.category ? s.category->id : std::nullopt, steps[i].category) << "step " << i;
        EXPECT_EQ(s.filter, steps[i].filter) << "step " << i;
        EXPECT_EQ(f.shown(), steps[i].shown) << "step " << i;
    }
}

TEST(ProductBlocTest, WithinACategoryPrioritiesComeFirstAndDescReversesTheWholeOrder) {
    test::ShopIdScope shop("s1");
    CatalogFixture f;
    auto ranked = [](const QString& id, const QString& name, qint64 priority, const QString& shopId = "s1") {
        Product p = makeProduct(id, name);
        p.priority = {ProductPriority{shopId, ChannelEnum::web, 0, "c"},  // other channel: ignored
                      ProductPriority{shopId, ChannelEnum::pos, priority, "c"}};
        return p;
    };
    f.hold({makeProduct("x", "Zeta"), ranked("p2", "Beta", 2), makeProduct("y", "alpha"), ranked("p1", "Omega", 1),
            ranked("other", "Delta", 0, "s2")});
    f.bloc->add(SetProductCategoryEvent{makeCategory("c", "C", {"x", "p2", "y", "p1", "other"})});
    f.settle();
    EXPECT_EQ(f.shown(), QStringList({"p1", "p2", "y", "other", "x"}));
    f.bloc->add(SetProductSortEvent{Sort::desc});
    f.settle();
    EXPECT_EQ(f.shown(), QStringList({"x", "other", "y", "p2", "p1"}));
}

TEST(ProductBlocTest, MenusAreShownOnlyWithMoreThanOneVisible) {
    auto menu = [](const QString& id, qint64 priority, ItemVisibilityEnum v) {
        HomeMenu m;
        m.id = id;
        m.priority = priority;
        m.visibility = v;
        return m;
    };
    using V = ItemVisibilityEnum;
    struct Case {
        std::vector<HomeMenu> menus;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {{menu("a", 1, V::visible), menu("b", 2, V::unavailable), menu("c", 3, V::unavailable)}, {}},
        {{menu("a", 3, V::visible), menu("b", 1, V::unavailable), menu("c", 2, V::visible), menu("h", 0, V::hidden)},
         {"b", "c", "a"}},
    };
    for (const auto& c : cases) {
        CatalogFixture f(ProductBlocOptions{.isHomeV2 = [] { return true; }});
        f.interactor->menus = c.menus;
        f.interactor->categories = {makeCategory("k", "K"), makeCategory("gone", "Gone", {}, V::hidden)};
        f.bloc->add(InitProductEvent{"s1"});
        ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; }));
        f.settle();
        QStringList ids;
        for (const auto& m : f.bloc->state().menus) ids << *m.id;
        EXPECT_EQ(ids, c.expected);
        EXPECT_TRUE(f.bloc->state().isV2);
        EXPECT_EQ(test::idsOf(f.bloc->state().categories), QStringList({"k"}));
        EXPECT_EQ(f.interactor->calls, QStringList({"menus s1", "categories s1", "products force", "stored"}));
    }
}

TEST(ProductBlocTest, InitReadsCategoriesKeepingTheChosenOneAndLoadsTheCatalogueForced) {
    CatalogFixture f;
    f.interactor->categories = {makeCategory("a", "A"), makeCategory("b", "B", {"p"}),
                                makeCategory("h", "H", {}, ItemVisibilityEnum::hidden),
                                makeCategory("u", "U", {}, ItemVisibilityEnum::unavailable)};
    f.interactor->backOffice = std::vector<Product>{makeProduct("p", "P")};
    f.bloc->add(SetProductCategoryEvent{makeCategory("b", "B old")});
    f.bloc->add(InitProductEvent{"s1"});
    ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; }));
    f.settle();
    const ProductState& s = f.bloc->state();
    EXPECT_FALSE(s.isV2);
    EXPECT_EQ(test::idsOf(s.categories), QStringList({"a", "b", "u"}));
    ASSERT_TRUE(s.category);
    EXPECT_EQ(s.category->name, QString("B")) << "the chosen category is the newly read record";
    EXPECT_EQ(f.interactor->calls, QStringList({"categories s1", "products force", "stored"}));
    EXPECT_EQ(s.products.size(), 1u);
}

// The start draws the stored catalogue while the back office is asked, and the back office's
// answer replaces it with no state between them that holds no products; an answer that comes
// first is never replaced by the stored copy, and nor is a clear.
TEST(ProductBlocTest, InitDrawsTheStoredCatalogueUntilTheBackOfficeAnswers) {
    enum class First { stored, backOffice, clear };
    struct Case {
        const char* what;
        First first;
        QStringList shownAfterFirst;
        QStringList shownAtEnd;
    };
    const std::vector<Case> cases{
        {"stored copy first", First::stored, {"kept", "old"}, {"kept", "new"}},
        {"back office first", First::backOffice, {"kept", "new"}, {"kept", "new"}},
        {"cleared before the stored copy is read", First::clear, {}, {}},
    };
    for (const Case& c : cases) {
        CatalogFixture f;
        f.data->products = {makeProduct("old", "Old"), makeProduct("kept", "Kept")};
        f.interactor->backOffice = std::vector<Product>{makeProduct("kept", "Kept"), makeProduct("new", "New")};
        f.interactor->holdBackOffice = true;
        f.interactor->holdStored = true;
        f.bloc->add(InitProductEvent{"s1"});
        ASSERT_TRUE(test::waitUntil([&] {
            return f.interactor->calls.contains("products force") && f.interactor->calls.contains("stored");
        })) << c.what << ": both asked at once";
        switch (c.first) {
        case First::stored: f.interactor->holdStored = false; break;
        case First::backOffice: f.interactor->holdBackOffice = false; break;
        case First::clear: f.bloc->add(ClearProductEvent{}); break;
        }
        if (c.first == First::clear) {
            f.interactor->holdStored = false;
            f.settle();
        } else {
            ASSERT_TRUE(test::waitUntil([&] { return !f.bloc->state().products.empty(); })) << c.what;
        }
        EXPECT_EQ(f.shown(), c.shownAfterFirst) << c.what;
        if (c.first == First::stored) {
            EXPECT_EQ(f.bloc->state().status, ProductStatus::loading) << c.what;
        }
        f.interactor->holdBackOffice = false;
        f.interactor->holdStored = false;
        f.settle();
        if (c.first != First::clear) {
            ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; })) << c.what;
            f.settle();
        }
        EXPECT_EQ(f.shown(), c.shownAtEnd) << c.what;
        bool drawn = false;
        for (const ProductState& s : f.states) {
            if (!s.products.empty()) drawn = true;
            if (c.first != First::clear) {
                EXPECT_FALSE(drawn && s.products.empty()) << c.what << ": an empty grid between";
            }
        }
    }
}

// A large stored copy is first drawn by its first products by name, read ahead of the whole
// copy, which replaces them with no empty grid between (as the back office's answer does); a
// search meanwhile shows nothing until the copy is held. First products that do not read leave
// the whole copy to be read, and those of a copy that does not read whole do not stay.
TEST(ProductBlocTest, ALargeStoredCopyIsFirstDrawnByItsFirstProducts) {
    enum class End { whole, wholeUnreadable, headUnreadable, backOfficeFirst };
    struct Case {
        const char* what;
        End end;
    };
    const std::vector<Case> cases{
        {"the whole copy read", End::whole},
        {"the whole copy unreadable", End::wholeUnreadable},
        {"the first products unreadable", End::headUnreadable},
        {"the back office answers first", End::backOfficeFirst},
    };
    std::vector<Product> stored;
    for (int i = 0; i < 300; ++i)
        stored.push_back(
            makeProduct(QStringLiteral("p%1").arg(i), QStringLiteral("Tea %1").arg(299 - i, 3, 10, QLatin1Char('0'))));
    ProductState whole;
    whole.products = ProductList(stored);
    const QStringList grid = ProductStateExt::filterProducts(whole).ids();
    for (const Case& c : cases) {
        CatalogFixture f;
        f.data->products = stored;
        f.interactor->backOffice = std::vector<Product>{makeProduct("new", "New")};
        f.interactor->storedHeads = true;
        f.interactor->failStoredHead = c.end == End::headUnreadable;
        f.interactor->failStored = c.end == End::wholeUnreadable;
        f.interactor->holdStored = true;
        f.interactor->holdBackOffice = true;
        f.bloc->add(InitProductEvent{"s1"});
        ASSERT_TRUE(test::waitUntil([&] { return f.interactor->calls.contains("stored"); })) << c.what;
        EXPECT_TRUE(f.interactor->calls.contains("stored head")) << c.what;
        EXPECT_TRUE(f.bloc->state().products.empty()) << c.what;
        if (c.end == End::headUnreadable) {
            EXPECT_TRUE(f.bloc->state().storedHead.empty()) << c.what;
        } else {
            const QStringList first = f.shown();
            EXPECT_GE(first.size(), qsizetype(ProductBloc::kStoredHeadOffered)) << c.what;
            EXPECT_LT(f.bloc->state().storedHead.size(), stored.size()) << c.what;
            EXPECT_EQ(first, grid.mid(0, first.size())) << c.what;
            f.bloc->add(SetFilterEvent{"tea 1"});
            ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().filter == "tea 1"; })) << c.what;
            EXPECT_TRUE(f.shown().isEmpty()) << c.what << ": a search among the first products alone";
            f.bloc->add(SetFilterEvent{""});
            ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().filter.isEmpty(); })) << c.what;
            EXPECT_EQ(f.shown(), first) << c.what;
        }
        switch (c.end) {
        case End::whole:
        case End::headUnreadable:
            f.interactor->holdStored = false;
            ASSERT_TRUE(test::waitUntil([&] { return !f.bloc->state().products.empty(); })) << c.what;
            EXPECT_EQ(f.shown(), grid) << c.what;
            EXPECT_TRUE(f.bloc->state().storedHead.empty()) << c.what;
            f.interactor->holdBackOffice = false;
            break;
        case End::wholeUnreadable:
            f.interactor->holdStored = false;
            ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().storedHead.empty(); })) << c.what;
            EXPECT_TRUE(f.shown().isEmpty()) << c.what;
            f.interactor->holdBackOffice = false;
            break;
        case End::backOfficeFirst:
            f.interactor->holdBackOffice = false;
            ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; })) << c.what;
            EXPECT_TRUE(f.bloc->state().storedHead.empty()) << c.what;
            f.interactor->holdStored = false;
            break;
        }
        ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; })) << c.what;
        f.settle();
        EXPECT_EQ(f.shown(), QStringList({"new"})) << c.what;
        EXPECT_TRUE(f.bloc->state().storedHead.empty()) << c.what;
        if (c.end == End::wholeUnreadable) continue;
        bool drawn = false;
        for (const ProductState& s : f.states) {
            if (!s.filter.isEmpty()) continue;
            const bool shows = !ProductStateExt::filterProducts(s).empty();
            EXPECT_FALSE(drawn && !shows) << c.what << ": an empty grid between";
            drawn = drawn || shows;
        }
    }
}

// A stored copy that cannot be read leaves the home to the back office's answer.
TEST(ProductBlocTest, AnUnreadableStoredCopyWaitsForTheBackOffice) {
    CatalogFixture f;
    f.interactor->failStored = true;
    f.interactor->backOffice = std::vector<Product>{makeProduct("new", "New")};
    f.bloc->add(InitProductEvent{"s1"});
    ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().status == ProductStatus::success; }));
    f.settle();
    EXPECT_EQ(f.shown(), QStringList({"new"}));
}

TEST(ProductBlocTest, AFailedLoadNeverEmptiesTheCatalogue) {
    struct Case {
        const char* what;
        bool holdFirst;
        std::optional<std::vector<Product>> backOffice;
        bool success;
        std::size_t productsAfter;
        bool errorReported;
    };
    const std::vector<Case> cases{
        {"empty cache, back office down", false, std::nullopt, true, 0, true},
        {"held catalogue, back office down", true, std::nullopt, true, 2, true},
        {"held catalogue, unsuccessful reply", true, std::vector<Product>{}, false, 2, true},
        {"held catalogue, new catalogue", true, std::vector<Product>{makeProduct("n", "New")}, true, 1, false},
    };
    for (const auto& c : cases) {
        CatalogFixture f;
        if (c.holdFirst) f.hold({makeProduct("a", "A"), makeProduct("b", "B")});
        f.interactor->backOffice = c.backOffice;
        f.interactor->backOfficeSuccess = c.success;
        std::optional<std::optional<QString>> answer;
        f.bloc->add(GetProductsEvent{.callback = [&](std::optional<QString> e) { answer = e; }, .force = true});
        ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); })) << c.what;
        f.settle();
        EXPECT_EQ(f.bloc->state().products.size(), c.productsAfter) << c.what;
        EXPECT_EQ(f.bloc->state().status, c.errorReported ? ProductStatus::failure : ProductStatus::success) << c.what;
        EXPECT_EQ(answer->has_value(), c.errorReported) << c.what;
    }
}

TEST(ProductBlocTest, ProductLoadsPassAtMostOncePerWindowAndTheLatestPassesWhenItCloses) {
    CatalogFixture f;
    f.data->products = {makeProduct("a", "A")};
    QStringList answers;
    const auto answerAs = [&](QString name) {
        return [&answers, name](std::optional<QString> e) { answers << name + (e ? " failed" : " done"); };
    };
    QElapsedTimer clock;
    clock.start();
    f.bloc->add(GetProductsEvent{.callback = answerAs("first")});
    f.bloc->add(GetProductsEvent{.callback = answerAs("second")});
    f.bloc->add(GetProductsEvent{.callback = answerAs("third")});
    ASSERT_TRUE(test::waitUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(f.interactor->calls.size(), 1) << "the first passes at once";
    ASSERT_TRUE(test::waitUntil([&] { return answers.size() == 3; }, 3000));
    EXPECT_GE(clock.elapsed(), 450) << "the held one waits for the window to close";
    EXPECT_EQ(f.interactor->calls.size(), 2) << "two loads for three events";
    EXPECT_EQ(answers, QStringList({"first done", "second done", "third done"}))
        << "the event the latest replaced still hears the end of the load that served it";
}

TEST(ProductBlocTest, ALaterLoadSilencesTheOneStillRunning) {
    CatalogFixture f(ProductBlocOptions{.productThrottle = std::chrono::milliseconds(10)});
    f.interactor->waitMs = 150;
    f.interactor->backOffice = std::vector<Product>{makeProduct("old", "Old")};
    f.bloc->add(GetProductsEvent{.force = true});
    test::spin(40);
    f.interactor->backOffice = std::vector<Product>{makeProduct("new", "New")};
    f.interactor->waitMs = 10;
    f.bloc->add(GetProductsEvent{.force = true});
    test::spin(300);
    f.settle();
    ASSERT_EQ(f.bloc->state().products.size(), 1u);
    EXPECT_EQ(f.bloc->state().products[0].id, QString("new")) << "the first load's late answer is dropped";
}

// Once a catalogue is held, what the heaps keep freed is handed back once: for a large catalogue
// (read and indexed on workers) on a worker, after the catalogue it replaced is let go; for a
// small one in place.
TEST(ProductBlocTest, OnceACatalogueIsHeldFreedMemoryIsHandedBackOnceOnAWorkerWhenItIsLarge) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large catalogue" : "small catalogue");
        std::atomic<int> releases{0};
        std::atomic<QThread*> releasedOn{nullptr};
        CatalogFixture f(ProductBlocOptions{.releaseFreedMemory = [&] {
            releasedOn = QThread::currentThread();
            ++releases;
        }});
        std::vector<Product> products;
        for (std::size_t i = 0; i < (large ? ProductList::kIndexOffThreadCount : 3); ++i)
            products.push_back(makeProduct(QString::number(i), QStringLiteral("P%1").arg(i)));
        f.hold(products);
        ASSERT_TRUE(test::waitUntil([&] { return releases.load() == 1; }));
        EXPECT_EQ(releasedOn.load() != QThread::currentThread(), large);

        // A second catalogue of the same size replaces the first: handed back once more.
        f.interactor->backOffice = products;
        f.bloc->add(GetProductsEvent{.force = true});
        ASSERT_TRUE(test::waitUntil([&] { return releases.load() == 2; }));
        test::spin(100);
        f.settle();
        EXPECT_EQ(releases.load(), 2);
        EXPECT_EQ(releasedOn.load() != QThread::currentThread(), large);
    }
}

TEST(ProductBlocTest, CategoryLetterGroups) {
    CatalogFixture f;
    const std::vector<Category> all{makeCategory("1", "  apple"), makeCategory("2", QString::fromUtf8("Ápple")),
                                    makeCategory("3", "1st"),     makeCategory("4", "(x)"),
                                    makeCategory("5", ""),        makeCategory("6", "avocado")};
    struct Case {
        QString filter;
        std::vector<std::pair<QString, QStringList>> groups;
    };
    const std::vector<Case> cases{
        {"", {{"#", {"4", "5"}}, {"1", {"3"}}, {"A", {"1", "6"}}, {QString::fromUtf8("Á"), {"2"}}}},
        {"APP", {{"A", {"1"}}, {QString::fromUtf8("Á"), {"2"}}}},
    };
    for (const auto& c : cases) {
        f.bloc->emitState(f.bloc->state().copyWith({.categories = all, .categoryFilter = c.filter}));
        std::vector<std::pair<QString, QStringList>> got;
        for (const auto& [letter, list] : ProductStateExt::mapCategories(f.bloc->state()))
            got.emplace_back(letter, test::idsOf(list));
        EXPECT_EQ(got, c.groups) << c.filter.toStdString();
    }
}

TEST(ProductBlocTest, CategoriesByMenuFollowTheMenuPriorityThenName) {
    test::ShopIdScope shop("s1");
    CatalogFixture f;
    Category b = makeCategory("b", "beta");
    b.jsonPriority = {CategoryPriority{"s1", ChannelEnum::pos, 1}};
    const std::vector<Category> all{makeCategory("c", "Gamma"), b, makeCategory("a", "alpha"), makeCategory("z", "Zed")};
    HomeMenu menu;
    menu.categoryIds = {"a", "b", "c"};
    f.bloc->emitState(f.bloc->state().copyWith({.categories = all}));
    EXPECT_EQ(test::idsOf(ProductStateExt::categoriesByMenu(f.bloc->state())), QStringList({"c", "b", "a", "z"}));
    EXPECT_EQ(test::idsOf(ProductStateExt::sortedCategories(f.bloc->state())), QStringList({"b", "a", "c", "z"}));
    f.bloc->add(SetMenuEvent{menu});
    f.settle();
    EXPECT_EQ(test::idsOf(ProductStateExt::categoriesByMenu(f.bloc->state())), QStringList({"b", "a", "c"}));
}

TEST(ProductBlocTest, QuickProductIsAReadyLineOnlyForProductsWithoutChoices) {
    CatalogFixture f;
    Product quick = makeProduct("q", "Quick");
    quick.isCreateQuickly = true;
    quick.price = 1000;
    quick.tax = 10;
    Product detailed = makeProduct("d", "Detailed");
    detailed.isDetail = true;
    detailed.productSizes = {ProductSize{}};
    f.hold({quick, detailed});
    const auto line = f.bloc->quickProduct("q");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->note, QString(""));
    EXPECT_DOUBLE_EQ(line->totalPrice, 1000);
    EXPECT_DOUBLE_EQ(line->priceWithoutDiscount, 1000);
    EXPECT_DOUBLE_EQ(line->taxAmount, ProductExt::taxAmountValue(quick, false));
    EXPECT_FALSE(f.bloc->quickProduct("d")) << "sizes need the detail view";
    EXPECT_FALSE(f.bloc->quickProduct("missing"));
}

TEST(ProductBlocTest, QuickSaleCreationAnswersTheLineOrTheError) {
    struct Case {
        std::optional<Product> created;
        bool fail;
        std::optional<QString> error;
    };
    Product made = makeProduct("n", "Noodles");
    made.price = 5000;
    const std::vector<Case> cases{
        {made, false, std::nullopt}, {std::nullopt, false, "error"}, {std::nullopt, true, "create refused"}};
    for (const auto& c : cases) {
        CatalogFixture f;
        f.interactor->created = c.created;
        f.interactor->failCreate = c.fail;
        bool answered = false;
        std::optional<Product> line;
        std::optional<QString> error;
        f.bloc->add(
            CreateProductEvent{CreateProductRequest{"Noodles", 5000}, 8, [&](std::optional<Product> p, std::optional<QString> e) {
                                   answered = true;
                                   line = p;
                                   error = e;
                               }});
        ASSERT_TRUE(test::waitUntil([&] { return answered; }));
        EXPECT_EQ(line.has_value(), c.created.has_value());
        if (c.error) {
            ASSERT_TRUE(error);
            EXPECT_TRUE(error->contains(*c.error)) << error->toStdString();
        }
        if (line) {
            EXPECT_EQ(line->tax, 8.0);
            EXPECT_DOUBLE_EQ(line->totalPrice, 5000);
            EXPECT_DOUBLE_EQ(line->taxAmount, 400);
        }
        EXPECT_TRUE(f.bloc->state().products.empty()) << "the created product enters only with a later load";
    }
}

TEST(ProductBlocTest, ClearGoesBackToTheInitialState) {
    CatalogFixture f;
    f.hold({makeProduct("a", "A")});
    f.bloc->add(SetFilterEvent{"a"});
    f.bloc->add(SetProductSortEvent{Sort::desc});
    f.bloc->add(ClearProductEvent{});
    f.settle();
    const ProductState& s = f.bloc->state();
    EXPECT_TRUE(s.products.empty());
    EXPECT_EQ(s.status, ProductStatus::initial);
    EXPECT_EQ(s.filter, QString());
    EXPECT_EQ(s.sort, Sort::asc);
}

}  // namespace
}  // namespace pos
