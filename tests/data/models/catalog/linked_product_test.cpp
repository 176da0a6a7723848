#include "data/models/catalog/linked_product.h"
#include "catalog_test_support.h"
#include "data/models/catalog/product_option.h"

#include <gtest/gtest.h>

namespace pos::test {
namespace {

using json::Json;

LinkedProduct entry(const char* name, qint64 qty) {
    LinkedProduct p;
    p.name = QString::fromLatin1(name);
    p.qty = qty;
    return p;
}

LinkedProductGroup group(std::vector<qint64> qtys, std::optional<qint64> maxTopping, qint64 minTopping = 0,
                         LinkedProductType type = LinkedProductType::addons, bool required = false) {
    LinkedProductGroup g;
    g.maxTopping = maxTopping;
    g.minTopping = minTopping;
    g.type = type;
    g.required = required;
    char name[] = "a";
    for (auto q : qtys) {
        g.linkedProducts.push_back(entry(name, q));
        ++name[0];
    }
    return g;
}

struct GroupCase {
    const char* label;
    LinkedProductGroup g;
    bool validate, validateCombo, maxToppingSelection, maxToppingComboSelection;
};

class LinkedGroupRules : public ::testing::TestWithParam<GroupCase> {};

TEST_P(LinkedGroupRules, selectionRules) {
    const auto& c = GetParam();
    EXPECT_EQ(LinkedGroupExt::validate(c.g), c.validate) << c.label;
    EXPECT_EQ(LinkedGroupExt::validateCombo(c.g), c.validateCombo) << c.label;
    EXPECT_EQ(LinkedGroupExt::maxToppingSelection(c.g), c.maxToppingSelection) << c.label;
    EXPECT_EQ(LinkedGroupExt::maxToppingComboSelection(c.g), c.maxToppingComboSelection) << c.label;
}

using LT = LinkedProductType;
INSTANTIATE_TEST_SUITE_P(
    Groups, LinkedGroupRules,
    ::testing::Values(
        GroupCase{"required modifiers with nothing chosen", group({0, 0}, 1, 0, LT::modifiers, true), true, true, false, false},
        GroupCase{"required add-ons, nothing chosen", group({0, 0}, {}, 0, LT::addons, true), false, false, false, false},
        GroupCase{"required add-ons, one chosen", group({2, 0}, {}, 0, LT::addons, true), true, false, false, false},
        GroupCase{"two entries chosen reach max 2", group({1, 3, 0}, 2), true, false, true, true},
        GroupCase{"one entry chosen with qty 3", group({3, 0, 0}, 2), true, false, false, true},
        GroupCase{"max 0 reached with nothing chosen", group({0, 0}, 0), true, true, true, true},
        GroupCase{"combo 2+1 of 3, cap 2", group({2, 1}, 3, 2), true, true, false, true},
        GroupCase{"combo 3+0 above the per-entry cap", group({3, 0}, 3, 2), true, false, false, true},
        GroupCase{"combo 1+1 short of 3", group({1, 1}, 3, 2), true, false, false, false},
        GroupCase{"combo without maxTopping", group({2, 1}, {}, 2), true, false, false, false},
        GroupCase{"combo without per-entry cap", group({3, 0}, 3, 0), true, true, false, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LinkedGroup, comboChecksOptionsOfChosenEntriesOnly) {
    auto g = group({2, 0}, 2, 2);
    ProductOptionType single;
    single.productOptions = std::vector<ProductOption>{ProductOption{}, ProductOption{}};
    g.linkedProducts[1].productOptionTypes = {single};  // "b", not chosen
    EXPECT_TRUE(LinkedGroupExt::validateCombo(g));
    g.linkedProducts[0].productOptionTypes = {single};  // "a", chosen, nothing selected
    EXPECT_FALSE(LinkedGroupExt::validateCombo(g));
    (*g.linkedProducts[0].productOptionTypes[0].productOptions)[0].isSelected = true;
    EXPECT_TRUE(LinkedGroupExt::validateCombo(g));
}

TEST(LinkedGroup, comboQuantityChangeRespectsEveryGroup) {
    std::vector<LinkedProductGroup> groups{group({1, 0}, 2, 1), group({0, 0}, 1, 0, LT::modifiers)};
    EXPECT_TRUE(LinkedGroupExt::canChangeComboQuantity(groups, 0, 1, 1));
    EXPECT_FALSE(LinkedGroupExt::canChangeComboQuantity(groups, 0, 0, 2));  // per-entry cap 1
    EXPECT_FALSE(LinkedGroupExt::canChangeComboQuantity(groups, 0, 1, 2));  // total 3 above 2
    EXPECT_TRUE(LinkedGroupExt::canChangeComboQuantity(groups, 1, 0, 5));   // modifiers are exempt
    groups.push_back(group({0}, {}, 0));
    EXPECT_FALSE(LinkedGroupExt::canChangeComboQuantity(groups, 0, 1, 1));  // a group without a limit
    EXPECT_FALSE(LinkedGroupExt::canChangeComboQuantity(groups, 7, 0, 1));
}

TEST(LinkedGroup, modifiersShowNoLimitAndAvailableKeepsOrder) {
    auto m = group({0}, 4, 0, LT::modifiers, true);
    EXPECT_FALSE(LinkedGroupExt::shouldShowRequired(m));
    EXPECT_EQ(LinkedGroupExt::displayMaxTopping(m), std::nullopt);
    auto g = group({0, 0, 0}, 4, 0, LT::addons, true);
    g.linkedProducts[1].visibility = ItemVisibilityEnum::hidden;
    g.linkedProducts[2].visibility = ItemVisibilityEnum::unavailable;
    EXPECT_TRUE(LinkedGroupExt::shouldShowRequired(g));
    EXPECT_EQ(LinkedGroupExt::displayMaxTopping(g), 4);
    const auto shown = LinkedGroupExt::availableLinkedProducts(g);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, QStringLiteral("a"));
    EXPECT_EQ(shown[1].name, QStringLiteral("c"));
}

TEST(LinkedGroup, entriesSortedOnEveryConstruction) {
    const Json j = Json::parse(R"({"linkedProducts":[{"name":"3"},{"name":"1"},{"name":"2"}]})");
    auto g = LinkedProductGroup::fromJson(j);
    ASSERT_EQ(g.linkedProducts.size(), 3u);
    EXPECT_EQ(g.linkedProducts[0].name, QStringLiteral("1"));
    EXPECT_EQ(g.linkedProducts[2].name, QStringLiteral("3"));
    auto again = g.copyWith({entry("10", 0), entry("9", 0), entry("0x2", 0)});
    EXPECT_EQ(again.linkedProducts[0].name, QStringLiteral("0x2"));
    EXPECT_EQ(again.linkedProducts[1].name, QStringLiteral("9"));
    EXPECT_EQ(again.linkedProducts[2].name, QStringLiteral("10"));
}

TEST(LinkedGroup, copyWithoutMetadataEmptiesEveryEntry) {
    auto g = group({1, 2}, 3);
    g.linkedProducts[0].metaData = LinkedProductMetadata{500};
    const auto fresh = g.copyWithoutMetadata();
    for (const auto& p : fresh.linkedProducts) {
        ASSERT_TRUE(p.metaData.has_value());
        EXPECT_EQ(p.metaData->discountedPrice, std::nullopt);
    }
}

TEST(LinkedProductJson, visibilityAndKindRules) {
    EXPECT_EQ(LinkedProduct::fromJson(Json::parse("{}")).visibility, ItemVisibilityEnum::visible);
    EXPECT_EQ(LinkedProduct::fromJson(Json::parse(R"({"visibility":"gone"})")).visibility, ItemVisibilityEnum::hidden);
    EXPECT_EQ(LinkedProductGroup::fromJson(Json::parse("{}")).type, LinkedProductType::addons);
    EXPECT_EQ(LinkedProductGroup::fromJson(Json::parse(R"({"type":"modifiers"})")).type, LinkedProductType::modifiers);
    EXPECT_THROW(LinkedProductGroup::fromJson(Json::parse(R"({"type":"extras"})")), json::ReadError);
    EXPECT_THROW(LinkedProduct::fromJson(Json::parse(R"({"price":"10"})")), json::ReadError);
    EXPECT_THROW(LinkedProductGroup::fromJson(Json::parse(R"({"linkedProducts":[1]})")), json::ReadError);
    EXPECT_EQ(LinkedProduct::fromJson(Json::parse(R"({"qty":2.9})")).qty, 2);
}

TEST(LinkedProductJson, roundTripAndEqualityIgnoresVisibility) {
    const Json j = Json::parse(R"({"id":"l1","productId":"p","productSizeId":"s","linkedProductId":"lp",
        "linkedProductSizeId":"ls","name":"Cheese","price":250,"tax":10,"discount":{"id":"d","price":200},
        "visibility":"unavailable","qty":2,"isInventoryTracking":true,"discounts":[],"metaData":{"discountedPrice":180},
        "productOptionTypes":[{"id":"o","productOptions":[{"id":"x","name":"B"},{"id":"y","name":"A"}]}]})");
    const auto p = LinkedProduct::fromJson(j);
    EXPECT_EQ(LinkedProduct::fromJson(json::toUnordered(p.toJson())), p);
    auto q = p;
    q.visibility = ItemVisibilityEnum::visible;
    EXPECT_EQ(p, q);
    q.qty = 3;
    EXPECT_NE(p, q);
    const auto keys = p.toJson();
    std::vector<std::string> order;
    for (auto it = keys.begin(); it != keys.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order.front(), "id");
    EXPECT_EQ(order.back(), "productOptionTypes");
    EXPECT_EQ(order.size(), 15u);
}

TEST(LinkedProductPrice, discountAndTax) {
    ScopedShop shop(kSaigon);
    LinkedProduct p;
    p.price = 1000;
    EXPECT_FALSE(LinkedProductExt::isDiscount(p));
    p.discount = DiscountModel{.id = QStringLiteral("d"), .price = 800};
    EXPECT_TRUE(LinkedProductExt::isDiscount(p));
    EXPECT_DOUBLE_EQ(LinkedProductExt::basePrice(p), 800);
    p.discount.reset();
    p.price = 1100;
    p.tax = 10;
    EXPECT_DOUBLE_EQ(LinkedProductExt::taxAmount(p, true), 100);
    EXPECT_DOUBLE_EQ(LinkedProductExt::taxAmount(p, false), 110);
    p.tax.reset();
    EXPECT_DOUBLE_EQ(LinkedProductExt::taxAmount(p, false), 0);
}

struct OptionCase {
    const char* label;
    bool multi;
    std::optional<qint64> maximum;
    int options;
    int selected;
    bool valid, maxChoice;
};

class OptionRules : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionRules, validateAndMaxChoice) {
    const auto& c = GetParam();
    ProductOptionType g;
    g.isMultiChoice = c.multi;
    g.maximum = c.maximum;
    if (c.options >= 0) {
        std::vector<ProductOption> opts(c.options);
        for (int i = 0; i < c.selected; ++i) opts[i].isSelected = true;
        g.productOptions = opts;
    }
    EXPECT_EQ(ProductOptionExt::validate(g), c.valid) << c.label;
    EXPECT_EQ(ProductOptionExt::maxChoice(g), c.maxChoice) << c.label;
    EXPECT_EQ(ProductOptionExt::hasSelected(g), c.selected > 0) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Options, OptionRules,
                         ::testing::Values(OptionCase{"absent list", false, {}, -1, 0, true, false},
                                           OptionCase{"single, none", false, {}, 2, 0, false, false},
                                           OptionCase{"single, one", false, {}, 2, 1, true, false},
                                           OptionCase{"single, two", false, {}, 2, 2, false, false},
                                           OptionCase{"multi max 2, three", true, 2, 3, 3, false, true},
                                           OptionCase{"multi max 2, two", true, 2, 3, 2, true, true},
                                           OptionCase{"multi max 2, one", true, 2, 3, 1, true, false},
                                           OptionCase{"multi no max, none", true, {}, 3, 0, true, false},
                                           OptionCase{"multi no max, all", true, {}, 3, 3, true, false},
                                           OptionCase{"multi max 0", true, 0, 3, 0, true, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(OptionJson, sortingAbsenceAndHiddenFields) {
    auto sortedNames = [](const char* text) {
        QStringList names;
        const auto g = ProductOptionType::fromJson(Json::parse(text));
        for (const auto& o : *g.productOptions) names << o.name.value_or(QString());
        return names.join(QLatin1Char(','));
    };
    EXPECT_EQ(sortedNames(R"({"productOptions":[{"name":"10"},{"name":"2"},{"name":"1"}]})"), QStringLiteral("1,2,10"));
    EXPECT_EQ(sortedNames(R"({"productOptions":[{"name":"10"},{"name":"2"},{"name":"Large"}]})"), QStringLiteral("10,2,Large"));
    EXPECT_EQ(sortedNames(R"({"productOptions":[{"name":"2"},{},{"name":"1"}]})"), QStringLiteral(",1,2"));

    const auto absent = ProductOptionType::fromJson(Json::parse(R"({"maximum":2.9})"));
    EXPECT_FALSE(absent.productOptions.has_value());
    EXPECT_EQ(absent.maximum, 2);
    EXPECT_TRUE(absent.toJson()["productOptions"].is_null());

    ProductOption o;
    o.id = QStringLiteral("x");
    const auto chosen = o.copyWith(true, ItemVisibilityEnum::unavailable);
    EXPECT_TRUE(chosen.isSelected);
    EXPECT_EQ(chosen.visibility, ItemVisibilityEnum::unavailable);
    EXPECT_EQ(chosen.copyWith(false).visibility, ItemVisibilityEnum::unavailable);
    EXPECT_EQ(chosen.toJson().size(), 4u);
    const auto back = ProductOption::fromJson(json::toUnordered(chosen.toJson()));
    EXPECT_FALSE(back.isSelected);
    EXPECT_EQ(back.visibility, ItemVisibilityEnum::visible);
    EXPECT_THROW(ProductOptionType::fromJson(Json::parse(R"({"isMultiChoice":"yes"})")), json::ReadError);
}

}  // namespace
}  // namespace pos::test
