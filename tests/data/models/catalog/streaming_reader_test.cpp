// The streaming reader walks the catalogue's own field lists: the same products and the same
// errors as the tree reader, straight from the bytes.
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"
#include "data/models/catalog/product_fields.h"

#include "support/same_text.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

const char* kRichProduct = R"({
  "id":"p1","name":"Milk tea","price":1200.5,"photo":null,"visibility":"visible","tax":8,"type":"billable",
  "isPriceIncludedTax":true,"seat":2.9,"unknown":{"a":[1,2,{"b":null}]},
  "productSizes":[{"id":"s0","productId":"p1","size":"M","price":1000,"visibility":"hidden","sizeDescription":"a_b",
                   "linkedProductGroups":[{"id":"g","type":"modifiers","linkedProducts":[]}],
                   "discount":{"id":"d","price":900,"priority":1,"discountAction":"fixed_price"},"discounts":[]}],
  "productOptionTypes":[{"id":"ot","name":"Sugar","isMultiChoice":true,"maximum":2,
                         "productOptions":[{"id":"o2","name":"10"},{"id":"o1","name":"2"}]}],
  "linkedProductGroups":[{"id":"lg","name":"Toppings","maxTopping":2,"type":"addons",
                          "linkedProducts":[{"id":"l2","name":"B","price":150,"visibility":"strange","qty":1,
                                             "metaData":{"discountedPrice":120}},
                                            {"id":"l1","name":"A","price":100,"visibility":"visible"}]}],
  "openingHours":[{"type":99,"name":"All","timeRanges":[{"id":"r","fromHour":"08:00","toHour":"22:00","price":900,
                   "sizePrices":[{"sizeId":"s0","price":800}]}]}],
  "settingPrices":[{"id":"sp","startAt":"2024-01-01T00:00:00Z","endAt":null,"jsonOpeningHourPrices":[]}],
  "priority":[{"shopId":"shop","channel":"pos","priority":3,"categoryId":"c1"},{"channel":"kiosk"}],
  "discounts":[{"id":"d2","price":1000,"discountAction":"nothing"}],
  "skuCode":"SKU1","backgroundColor":"#fff","fixedPrice":5
})";

TEST(StreamingCatalogue, ReadsTheSameProductAsTheTreeReader) {
    const Product tree = Product::fromJson(json::parse(std::string_view(kRichProduct)));
    const Product stream = codec::readOnDemand<Product>(kRichProduct);
    EXPECT_EQ(stream, tree);
    // What the rules derive, checked on the streamed record.
    EXPECT_EQ(stream.seat, 2);
    EXPECT_EQ(stream.type, ProductType::billable);
    ASSERT_EQ(stream.linkedProductGroups.size(), 1u);
    EXPECT_EQ(stream.linkedProductGroups[0].linkedProducts[0].name, QStringLiteral("A"));  // sorted by name
    EXPECT_EQ(stream.linkedProductGroups[0].linkedProducts[1].visibility, ItemVisibilityEnum::hidden);
    EXPECT_EQ(stream.linkedProductGroups[0].linkedProducts[1].metaData->discountedPrice, 120.0);
    EXPECT_EQ((*stream.productOptionTypes[0].productOptions)[0].name, QStringLiteral("2"));
    EXPECT_FALSE(stream.priority[1].channel.has_value());
    EXPECT_FALSE(stream.discounts[0].discountAction.has_value());
    EXPECT_EQ(stream.toJson().dump(), tree.toJson().dump());
}

// A reference to the product's own size, many identifiers after it, is the size's identifier; the
// shop and the category repeat in every product and are shared; identifiers that differ in one
// byte keep their own values.
TEST(StreamingCatalogue, SharesTheTextsAProductNamesAgain) {
    std::string text = "[";
    for (int p = 0; p < 2; ++p) {
        const std::string id = "p" + std::to_string(p);
        text += R"({"id":")" + id + R"(","name":"Tea","productSizes":[)";
        for (int s = 0; s < 20; ++s) text += R"({"id":")" + id + "s" + std::to_string(s) + R"(","productId":")" + id + R"("},)";
        text.back() = ']';
        text += R"(,"openingHours":[{"timeRanges":[{"id":"r","sizePrices":[{"sizeId":")" + id + R"(s3"},{"sizeId":")" + id +
                R"(s4"},{"sizeId":"elsewhere"}]}]}],"priority":[{"shopId":"shop","categoryId":"c1"}]},)";
    }
    text.back() = ']';
    codec::OnDemandDocument doc;
    std::vector<Product> products;
    doc.read(text, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readStreamedRecord(e, products.emplace_back(), "Product"); });
    });
    ASSERT_EQ(products.size(), 2u);
    for (const Product& p : products) {
        SCOPED_TRACE(p.id->toStdString());
        ASSERT_EQ(p.productSizes.size(), 20u);
        for (int s = 0; s < 20; ++s) {
            EXPECT_EQ(*p.productSizes[std::size_t(s)].id, *p.id + QStringLiteral("s%1").arg(s));
            EXPECT_TRUE(test::sameText(*p.productSizes[std::size_t(s)].productId, *p.id));
        }
        const auto& prices = p.openingHours.at(0).timeRanges.at(0).sizePrices;
        ASSERT_EQ(prices.size(), 3u);
        EXPECT_EQ(*prices[0].sizeId, *p.id + QStringLiteral("s3"));
        EXPECT_TRUE(test::sameText(*prices[0].sizeId, *p.productSizes[3].id));
        EXPECT_EQ(*prices[1].sizeId, *p.id + QStringLiteral("s4"));
        EXPECT_TRUE(test::sameText(*prices[1].sizeId, *p.productSizes[4].id));
        EXPECT_EQ(*prices[2].sizeId, QStringLiteral("elsewhere"));
        EXPECT_EQ(*p.name, QStringLiteral("Tea"));
    }
    EXPECT_TRUE(test::sameText(*products[1].priority.at(0).shopId, *products[0].priority.at(0).shopId));
    EXPECT_TRUE(test::sameText(*products[1].priority.at(0).categoryId, *products[0].priority.at(0).categoryId));
    EXPECT_EQ(*products[1].priority[0].categoryId, QStringLiteral("c1"));
}

// A catalogue holds the groups only a product's sheet and a cart line open as read: checked by
// the read, built when first looked at, saved and written as they were read.
TEST(StreamingCatalogue, KeepsTheSheetsGroupsAsReadUntilLookedAt) {
    const Product tree = Product::fromJson(json::parse(std::string_view(kRichProduct)));
    const Product stream = codec::readOnDemand<Product>(kRichProduct);
    EXPECT_FALSE(stream.productOptionTypes.isDecoded());
    EXPECT_FALSE(stream.linkedProductGroups.isDecoded());
    EXPECT_EQ(stream.productOptionTypes.size(), 1u);
    EXPECT_EQ(stream.linkedProductGroups.size(), 1u);

    // Written and compared without building them for good.
    EXPECT_EQ(stream.toJson().dump(), tree.toJson().dump());
    EXPECT_EQ(stream, tree);
    EXPECT_FALSE(stream.linkedProductGroups.isDecoded());

    // Built on the first look, in the order every reader gives.
    const LinkedProductGroup& group = stream.linkedProductGroups[0];
    ASSERT_EQ(group.linkedProducts.size(), 2u);
    EXPECT_EQ(*group.linkedProducts[0].id, QStringLiteral("l1"));
    EXPECT_EQ(group.linkedProducts[1].visibility, ItemVisibilityEnum::hidden);
    EXPECT_EQ(*stream.productOptionTypes[0].productOptions->at(0).id, QStringLiteral("o1"));
    EXPECT_TRUE(stream.linkedProductGroups.isDecoded());

    // A line made from it and changed no longer matches the catalogue's product.
    Product line = stream;
    line.linkedProductGroups[0].linkedProducts[0].qty = 2;
    EXPECT_NE(line, stream);
    EXPECT_EQ(stream.linkedProductGroups[0].linkedProducts[0].qty, 0);
}

// Products whose lists differ in length from one to the next (none, a long one, the same again,
// shorter, longer), under a key two kinds of record share ("discounts" of a product and of its
// sizes), read as the tree reader reads them, and each list holds no room past its elements.
TEST(StreamingCatalogue, ReadsListsOfEveryLengthAfterOneAnother) {
    const std::vector<int> lengths{3, 3, 0, 20, 1, 3, 5, 2, 2, 17, 4};
    const auto discounts = [](int n) {
        std::string out = "[";
        for (int d = 0; d < n; ++d) out += R"({"id":"d)" + std::to_string(d) + R"(","price":)" + std::to_string(100 + d) + "},";
        if (n > 0) out.pop_back();
        return out + "]";
    };
    std::string text = "[";
    for (std::size_t p = 0; p < lengths.size(); ++p) {
        const int n = lengths[p];
        text += R"({"id":"p)" + std::to_string(p) + R"(","productSizes":[)";
        for (int s = 0; s < n; ++s)
            text += R"({"id":"s)" + std::to_string(s) + R"(","price":)" + std::to_string(1000 + s) +
                    R"(,"discounts":)" + discounts((s + int(p)) % 4) + "},";
        if (n > 0) text.pop_back();
        text += R"(],"discounts":)" + discounts(lengths[lengths.size() - 1 - p] % 6) + "},";
    }
    text.back() = ']';

    const json::Json tree = json::parse(std::string_view(text));
    std::vector<Product> streamed;
    codec::OnDemandDocument doc;
    doc.read(text, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readStreamedRecord(e, streamed.emplace_back(), "product"); });
    });
    ASSERT_EQ(streamed.size(), lengths.size());
    for (std::size_t p = 0; p < lengths.size(); ++p) {
        SCOPED_TRACE(p);
        const Product& read = streamed[p];
        EXPECT_EQ(read, Product::fromJson(tree[p]));
        ASSERT_EQ(read.productSizes.size(), std::size_t(lengths[p]));
        EXPECT_EQ(read.productSizes.capacity(), read.productSizes.size());
        EXPECT_EQ(read.discounts.capacity(), read.discounts.size());
        for (const ProductSize& size : read.productSizes) EXPECT_EQ(size.discounts.capacity(), size.discounts.size());
    }
}

class StreamingCatalogueErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(StreamingCatalogueErrors, failWithTheTreeReadersMessage) {
    std::string treeError, streamError;
    try {
        Product::fromJson(json::parse(std::string_view(GetParam())));
    } catch (const json::ReadError& e) {
        treeError = e.what();
    }
    try {
        codec::readOnDemand<Product>(GetParam());
    } catch (const json::ReadError& e) {
        streamError = e.what();
    }
    EXPECT_FALSE(treeError.empty()) << GetParam();
    EXPECT_EQ(streamError, treeError) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Table, StreamingCatalogueErrors,
                         ::testing::Values(R"({"visibility":"gone"})", R"({"price":"12"})", R"({"productSizes":{}})",
                                           R"({"openingHours":[1]})", R"({"productSizes":[{"visibility":"gone"}]})",
                                           R"({"settingPrices":[{"startAt":"tomorrow"}]})", R"({"applyToppingBySize":"true"})",
                                           R"([1,2])", R"({"seat":1e300})", R"({"linkedProductGroups":[{"type":"extras"}]})",
                                           R"({"linkedProductGroups":[{"linkedProducts":[1]}]})",
                                           R"({"productOptionTypes":[{"isMultiChoice":"yes"}]})",
                                           R"({"linkedProductGroups":[{"linkedProducts":[{"metaData":[]}]}]})",
                                           R"({"linkedProductGroups":[{"linkedProducts":[{"visibility":3}]}]})"));

}  // namespace
}  // namespace pos
