// The product detail holder: sizes, options, configurable variants, linked groups and combos,
// validation, the unit prices and the finished line.
#include "presentation/common/catalog/product_detail_bloc.h"

#include "catalog_test_support.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::makeProduct;

ProductOption option(const QString& id, const QString& group) {
    ProductOption o;
    o.id = id;
    o.optionId = id;
    o.productOptionTypeId = group;
    o.name = id;
    return o;
}

ProductOptionType optionGroup(const QString& id, std::vector<QString> options, bool multi = false,
                              std::optional<qint64> maximum = std::nullopt) {
    ProductOptionType g;
    g.id = id;
    g.isMultiChoice = multi;
    g.maximum = maximum;
    std::vector<ProductOption> list;
    for (const auto& o : options) list.push_back(option(o, id));
    g.productOptions = list;
    return g;
}

ProductSize detailSize(const QString& id, double price, std::optional<QString> description = std::nullopt,
                       ItemVisibilityEnum visibility = ItemVisibilityEnum::visible) {
    ProductSize s;
    s.id = id;
    s.price = price;
    s.sizeDescription = std::move(description);
    s.visibility = visibility;
    return s;
}

LinkedProduct entry(const QString& id, double price = 0, qint64 qty = 0) {
    LinkedProduct p;
    p.id = id;
    p.price = price;
    p.qty = qty;
    return p;
}

LinkedProductGroup linkedGroup(const QString& id, std::vector<LinkedProduct> entries, std::optional<qint64> maxTopping = 2,
                               qint64 minTopping = 0, LinkedProductType type = LinkedProductType::addons) {
    LinkedProductGroup g;
    g.id = id;
    g.linkedProducts = std::move(entries);
    g.maxTopping = maxTopping;
    g.minTopping = minTopping;
    g.type = type;
    return g;
}

struct DetailFixture {
    std::shared_ptr<test::MemoryDataManager> data = std::make_shared<test::MemoryDataManager>();
    std::shared_ptr<test::FakeProductInteractor> interactor = std::make_shared<test::FakeProductInteractor>(data);
    std::shared_ptr<ProductDetailBloc> bloc = std::make_shared<ProductDetailBloc>(data, interactor);

    ~DetailFixture() { bloc->close(); }
    void open(const Product& p) {
        interactor->detail = p;
        bloc->add(GetProductByIdEvent{p.id.value_or(QString()), "s1"});
        ASSERT_TRUE(test::waitUntil([this] { return bloc->state().status != ProductStatus::loading; }));
    }
    template <class E>
    void send(E e) {
        bloc->add(std::move(e));
        test::waitUntil([this] { return bloc->runningHandlers() == 0; });
        test::spin(1);
    }
    // "id" of every selected option, group by group, and "id:hidden" / "id:unavailable" marks.
    QStringList options() const {
        QStringList out;
        for (const auto& g : bloc->state().productOptionTypes)
            for (const auto& o : ProductOptionExt::options(g)) {
                QString t = *o.id + (o.isSelected ? "*" : "");
                if (o.visibility != ItemVisibilityEnum::visible) t += ":" + toString(o.visibility);
                out << t;
            }
        return out;
    }
    std::optional<QString> sizeId() const {
        const auto& s = bloc->state().sizeSelected;
        return s ? s->id : std::nullopt;
    }
    std::vector<qint64> quantities() const {
        std::vector<qint64> out;
        for (const auto& g : bloc->state().linkedProductGroups)
            for (const auto& p : g.linkedProducts) out.push_back(p.qty);
        return out;
    }
};

Product configurable() {
    Product p = makeProduct("cfg", "Shirt");
    p.type = ProductType::configurable;
    p.productOptionTypes = {optionGroup("colour", {"r", "b"}), optionGroup("fit", {"s", "l"})};
    p.productSizes = {detailSize("rs", 100, "r_s", ItemVisibilityEnum::hidden), detailSize("rl", 200, "l_r"),
                      detailSize("bs", 300, "b_s", ItemVisibilityEnum::unavailable)};
    return p;
}

TEST(ProductDetailBlocTest, ConfigurableVariantsFollowTheChosenOptions) {
    DetailFixture f;
    f.open(configurable());
    EXPECT_EQ(f.sizeId(), QString("rl")) << "the first visible variant";
    EXPECT_EQ(f.options(), QStringList({"b", "r*", "l*", "s:hidden"})) << "options in display order";

    struct Step {
        QString optionId, group;
        bool value;
        std::optional<QString> size;
        QStringList options;
        bool valid;
    };
    const std::vector<Step> steps{
        // b + l is no variant: the size is cleared, the marks stay as they were
        {"b", "colour", true, std::nullopt, {"b*", "r", "l*", "s:hidden"}, false},
        // b + s is unavailable: chosen, but no option stays selected
        {"s", "fit", true, QString("bs"), {"b", "r:hidden", "l", "s"}, false},
        {"r", "colour", false, QString("bs"), {"b", "r:hidden", "l", "s"}, false},  // deselecting changes nothing
        {"r", "colour", true, std::nullopt, {"b", "r*:hidden", "l", "s"}, false},
        {"l", "fit", true, QString("rl"), {"b", "r*", "l*", "s:hidden"}, true},  // back to a visible variant
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        f.send(ReduceOptionTypeEvent{option(s.optionId, s.group), s.value});
        EXPECT_EQ(f.sizeId(), s.size) << "step " << i;
        EXPECT_EQ(f.options(), s.options) << "step " << i;
        EXPECT_EQ(f.bloc->validate(), s.valid) << "step " << i;
    }
}

TEST(ProductDetailBlocTest, ConfigurableWithoutAVisibleVariantOpensWithItsOwnOptions) {
    DetailFixture f;
    Product p = configurable();
    p.productSizes = {detailSize("rs", 100, "r_s", ItemVisibilityEnum::hidden)};
    f.open(p);
    EXPECT_FALSE(f.sizeId());
    EXPECT_EQ(f.options(), QStringList({"r", "b", "s", "l"})) << "the product's own groups as they came";
    EXPECT_FALSE(f.bloc->validate()) << "sizes without a chosen one";
}

TEST(ProductDetailBlocTest, SingleChoiceGroupsKeepOneOptionAndMultiChoiceGroupsKeepAll) {
    DetailFixture f;
    Product p = makeProduct("tea", "Tea");
    p.productOptionTypes = {optionGroup("sugar", {"s0", "s1"}), optionGroup("top", {"t1", "t2", "t3"}, true, 2)};
    f.open(p);
    EXPECT_FALSE(f.bloc->validate()) << "a single-choice group needs one option";
    const std::vector<std::tuple<QString, QString, bool, QStringList, bool>> steps{
        {"s0", "sugar", true, {"s0*", "s1", "t1", "t2", "t3"}, true},
        {"s1", "sugar", true, {"s0", "s1*", "t1", "t2", "t3"}, true},
        {"t1", "top", true, {"s0", "s1*", "t1*", "t2", "t3"}, true},
        {"t2", "top", true, {"s0", "s1*", "t1*", "t2*", "t3"}, true},
        {"t3", "top", true, {"s0", "s1*", "t1*", "t2*", "t3*"}, false},  // above the maximum of 2
        {"t1", "top", false, {"s0", "s1*", "t1", "t2*", "t3*"}, true},
    };
    for (const auto& [id, group, value, expected, valid] : steps) {
        f.send(ReduceOptionTypeEvent{option(id, group), value});
        EXPECT_EQ(f.options(), expected) << id.toStdString();
        EXPECT_EQ(f.bloc->validate(), valid) << id.toStdString();
    }
}

TEST(ProductDetailBlocTest, ComboQuantitiesStayWithinTheGroupLimits) {
    struct Case {
        const char* what;
        std::optional<qint64> maxTopping;
        qint64 perEntryCap;
        std::vector<std::pair<QString, qint64>> changes;  // entry, new quantity
        std::vector<qint64> quantities;                   // x, y, then the modifier m
        bool valid;
    };
    const std::vector<Case> cases{
        {"within the total", 2, 0, {{"x", 1}, {"y", 1}}, {1, 1, 0}, true},
        {"above the total is refused", 2, 0, {{"x", 1}, {"y", 1}, {"x", 2}}, {1, 1, 0}, true},
        {"no per-entry cap when it is 0", 2, 0, {{"x", 2}}, {2, 0, 0}, true},
        {"the per-entry cap", 2, 1, {{"x", 2}, {"x", 1}, {"y", 1}}, {1, 1, 0}, true},
        {"below the total is not yet valid", 3, 0, {{"x", 1}}, {1, 0, 0}, false},
        {"a group without a total refuses every change", std::nullopt, 0, {{"x", 1}}, {0, 0, 0}, false},
        {"a negative quantity is stored as 0", 2, 0, {{"x", 1}, {"x", -3}}, {0, 0, 0}, false},
        {"modifiers take any quantity", 2, 0, {{"m", 5}}, {0, 0, 5}, false},
    };
    for (const auto& c : cases) {
        DetailFixture f;
        Product combo = makeProduct("combo", "Combo");
        combo.type = ProductType::bundle;
        combo.linkedProductGroups = {linkedGroup("main", {entry("x"), entry("y")}, c.maxTopping, c.perEntryCap),
                                     linkedGroup("mods", {entry("m")}, std::nullopt, 0, LinkedProductType::modifiers)};
        f.open(combo);
        ASSERT_TRUE(f.bloc->isCombo());
        for (const auto& [id, qty] : c.changes) {
            const auto& groups = f.bloc->state().linkedProductGroups;
            const LinkedProductGroup& g = id == "m" ? groups[1] : groups[0];
            f.send(ReduceLinkedProductEvent{entry(id), g, qty});
        }
        EXPECT_EQ(f.quantities(), c.quantities) << c.what;
        EXPECT_EQ(f.bloc->validate(), c.valid) << c.what;
    }
}

TEST(ProductDetailBlocTest, SwitchingSizesKeepsModifierQuantitiesAndResetsAddOns) {
    DetailFixture f;
    Product p = makeProduct("pho", "Pho");
    p.applyToppingBySize = true;
    ProductSize small = detailSize("small", 100);
    small.linkedProductGroups = std::vector<LinkedProductGroup>{
        linkedGroup("add", {entry("egg", 50, 0)}),
        linkedGroup("mod", {entry("herbs"), entry("chili")}, std::nullopt, 0, LinkedProductType::modifiers)};
    ProductSize large = detailSize("large", 200);
    large.linkedProductGroups = std::vector<LinkedProductGroup>{
        linkedGroup("add", {entry("egg", 60, 0)}),
        linkedGroup("mod", {entry("herbs"), entry("chili", 0, 1)}, std::nullopt, 0, LinkedProductType::modifiers)};
    p.productSizes = {small, large};
    f.open(p);
    EXPECT_EQ(f.sizeId(), QString("small"));
    auto groups = f.bloc->state().linkedProductGroups;
    f.send(ReduceLinkedProductEvent{entry("egg"), groups[0], 2});
    f.send(ReduceLinkedProductEvent{entry("herbs"), groups[1], 3});
    EXPECT_EQ(f.quantities(), (std::vector<qint64>{2, 3, 0}));
    f.send(SetProductSizeEvent{large});
    EXPECT_EQ(f.sizeId(), QString("large"));
    EXPECT_EQ(f.quantities(), (std::vector<qint64>{0, 3, 1})) << "add-ons from the new size, modifiers carried over";
    f.send(ResetSelectedSize{});
    EXPECT_FALSE(f.sizeId());
    EXPECT_TRUE(f.bloc->state().linkedProductGroups.empty());
}

TEST(ProductDetailBlocTest, UnitPricesAndTheFinishedLine) {
    DetailFixture f;
    Product p = makeProduct("bun", "Bun");
    p.price = 1000;
    p.tax = 10;
    p.productSizes = {detailSize("m", 1200), detailSize("l", 1500)};
    LinkedProduct egg = entry("egg", 250);
    egg.tax = 10;
    p.linkedProductGroups = {linkedGroup("add", {egg})};
    f.open(p);
    f.send(SetProductSizeEvent{p.productSizes[1]});
    f.send(ReduceLinkedProductEvent{egg, f.bloc->state().linkedProductGroups[0], 2});
    f.send(EditNoteEvent{"no onion"});
    f.send(ReduceProductEvent{3});

    EXPECT_DOUBLE_EQ(f.bloc->subTotalPrice(), 2000);
    EXPECT_DOUBLE_EQ(f.bloc->priceWithoutDiscount(), 2000);
    EXPECT_DOUBLE_EQ(f.bloc->taxAmount(), 200);
    EXPECT_DOUBLE_EQ(f.bloc->finalPrice(), 6000);
    const auto line = f.bloc->reduceProductToCart();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->quantity, 3);
    EXPECT_EQ(line->note, QString("no onion"));
    EXPECT_DOUBLE_EQ(line->totalPrice, 2000);
    ASSERT_EQ(line->productSizes.size(), 2u);
    EXPECT_FALSE(line->productSizes[0].isSelected);
    EXPECT_TRUE(line->productSizes[1].isSelected);
    EXPECT_EQ(line->linkedProductGroups[0].linkedProducts[0].qty, 2);

    f.send(ReduceProductEvent{0});
    EXPECT_DOUBLE_EQ(f.bloc->finalPrice(), 0);
    f.send(ReduceProductEvent{-1});
    EXPECT_EQ(f.bloc->state().product->quantity, 0) << "a negative quantity is refused";
}

TEST(ProductDetailBlocTest, ABillableProductIsSoldOneAtATime) {
    DetailFixture f;
    Product p = makeProduct("room", "Room");
    p.type = ProductType::billable;
    f.open(p);
    f.send(ReduceProductEvent{2});
    EXPECT_EQ(f.bloc->state().product->quantity, 1);
    f.send(ReduceProductEvent{0});
    EXPECT_EQ(f.bloc->state().product->quantity, 0);
}

TEST(ProductDetailBlocTest, EditingACartLineStartsFromItsChoices) {
    DetailFixture f;
    Product line = makeProduct("bun", "Bun");
    line.productSizes = {detailSize("m", 1200), detailSize("l", 1500).copyWith({.isSelected = true})};
    line.note = "extra";
    std::optional<std::optional<QString>> answer;
    f.send(EditProductCartEvent{line, [&](std::optional<QString> e) { answer = e; }});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(f.sizeId(), QString("l"));
    EXPECT_EQ(f.bloc->state().note, QString("extra"));
    EXPECT_EQ(f.bloc->state().status, ProductStatus::success);
}

TEST(ProductDetailBlocTest, FailedLoadsLeaveTheFailureState) {
    DetailFixture f;
    f.interactor->failDetail = true;
    f.open(makeProduct("x", "X"));
    EXPECT_EQ(f.bloc->state().status, ProductStatus::failure);
    EXPECT_FALSE(f.bloc->state().product);

    f.interactor->failDetail = false;
    f.open(makeProduct("x", "X"));
    f.interactor->recipes = std::nullopt;
    f.send(GetProductRecipesEvent{"x"});
    EXPECT_EQ(f.bloc->state().statusRecipes, ProductStatus::failure);
    EXPECT_TRUE(f.bloc->state().product) << "the choices stay";
    Recipe r;
    r.id = "r1";
    f.interactor->recipes = std::vector<Recipe>{r};
    f.send(GetProductRecipesEvent{"x"});
    EXPECT_EQ(f.bloc->state().statusRecipes, ProductStatus::success);
    EXPECT_EQ(f.bloc->state().productRecipes.size(), 1u);
}

}  // namespace
}  // namespace pos
