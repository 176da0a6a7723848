// The catalogue line in the order-line form: only what was chosen, in list order.
#include "data/models/order/catalog_to_order.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

ProductOption option(const char* id, const char* name, bool selected) {
    ProductOption o;
    o.id = QString::fromLatin1(id);
    o.name = QString::fromLatin1(name);
    o.optionId = QStringLiteral("catalogue-") + QString::fromLatin1(id);
    o.isSelected = selected;
    return o;
}

LinkedProduct entry(const char* id, const char* name, qint64 qty) {
    LinkedProduct p;
    p.id = QString::fromLatin1(id);
    p.productId = QStringLiteral("host");
    p.linkedProductId = QStringLiteral("linked-") + QString::fromLatin1(id);
    p.linkedProductSizeId = QStringLiteral("size");
    p.productSizeId = QStringLiteral("host-size");
    p.name = QString::fromLatin1(name);
    p.price = 150;
    p.qty = qty;
    p.isInventoryTracking = true;
    p.metaData = LinkedProductMetadata{120.0};
    p.productOptionTypes = {ProductOptionType{}};
    return p;
}

TEST(CatalogToOrder, OptionGroupKeepsItsIdAndOnlyTheSelectedOptions) {
    ProductOptionType g;
    g.id = QStringLiteral("group");
    g.optionTypeId = QStringLiteral("catalogue-group");
    g.name = QStringLiteral("Sugar");
    g.productOptions =
        std::vector<ProductOption>{option("a", "Less", true), option("b", "None", false), option("c", "More", true)};

    const OrderOptionType r = ProductOptionExt::orderOptionType(g);
    EXPECT_EQ(r.id, QStringLiteral("group"));
    EXPECT_EQ(r.name, QStringLiteral("Sugar"));
    EXPECT_EQ(r.options, (std::vector<OrderOption>{{QStringLiteral("a"), QStringLiteral("Less")},
                                                   {QStringLiteral("c"), QStringLiteral("More")}}));

    g.productOptions.reset();
    EXPECT_TRUE(ProductOptionExt::orderOptionType(g).options.empty());
}

TEST(CatalogToOrder, LinkedGroupTakesTheChosenEntriesWithNameAsProductName) {
    LinkedProductGroup g;
    g.id = QStringLiteral("g");
    g.name = QStringLiteral("Toppings");
    g.linkedProducts = {entry("x", "Pearl", 0), entry("y", "Jelly", 2), entry("z", "Cream", 1)};

    const OrderLinkedProductGroup r = LinkedGroupExt::orderLinkedProductGroup(g);
    EXPECT_EQ(r.id, QStringLiteral("g"));
    EXPECT_EQ(r.name, QStringLiteral("Toppings"));
    ASSERT_EQ(r.linkedProducts.size(), 2u);
    const OrderLinkProduct& first = r.linkedProducts[0];
    EXPECT_EQ(first.id, QStringLiteral("y"));
    EXPECT_EQ(first.qty, 2);
    EXPECT_EQ(first.price, 150.0);
    EXPECT_EQ(first.productId, QStringLiteral("host"));
    EXPECT_EQ(first.linkedProductId, QStringLiteral("linked-y"));
    EXPECT_EQ(first.name, QStringLiteral("Jelly"));
    EXPECT_EQ(first.productName, first.name);
    // Not carried over: tracking, sizes, metadata and the entry's own option groups.
    EXPECT_FALSE(first.isInventoryTracking);
    EXPECT_EQ(first.qtyRefundIngredient, 0);
    EXPECT_TRUE(first.optionTypes.empty());
    EXPECT_FALSE(first.linkedProductSizeId || first.productSizeId || first.productSizeName || first.taxAmount || first.metaData);
    EXPECT_EQ(r.linkedProducts[1].id, QStringLiteral("z"));
}

TEST(CatalogToOrder, ProductConvertsEveryGroupInOrder) {
    Product p;
    ProductOptionType a, b;
    a.id = QStringLiteral("a");
    b.id = QStringLiteral("b");
    b.productOptions = std::vector<ProductOption>{option("o", "One", true)};
    p.productOptionTypes = {a, b};
    LinkedProductGroup g1, g2;
    g1.id = QStringLiteral("g1");
    g2.id = QStringLiteral("g2");
    g2.linkedProducts = {entry("e", "E", 1)};
    p.linkedProductGroups = {g1, g2};

    const auto options = ProductExt::orderOptionTypes(p);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].id, QStringLiteral("a"));
    EXPECT_TRUE(options[0].options.empty());
    EXPECT_EQ(options[1].options.size(), 1u);
    const auto groups = ProductExt::orderLinkedProductGroups(p);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].linkedProducts.empty());
    EXPECT_EQ(groups[1].linkedProducts.size(), 1u);
}

}  // namespace
}  // namespace pos
