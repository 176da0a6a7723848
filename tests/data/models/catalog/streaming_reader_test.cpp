// The streaming reader walks the catalogue's own field lists: the same products and the same
// errors as the tree reader, straight from the bytes.
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"
#include "data/models/catalog/product_fields.h"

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

INSTANTIATE_TEST_SUITE_P(
    Table, StreamingCatalogueErrors,
    ::testing::Values(R"({"visibility":"gone"})", R"({"price":"12"})", R"({"productSizes":{}})", R"({"openingHours":[1]})",
                      R"({"productSizes":[{"visibility":"gone"}]})", R"({"settingPrices":[{"startAt":"tomorrow"}]})",
                      R"({"applyToppingBySize":"true"})", R"([1,2])", R"({"seat":1e300})",
                      R"({"linkedProductGroups":[{"type":"extras"}]})", R"({"linkedProductGroups":[{"linkedProducts":[1]}]})",
                      R"({"productOptionTypes":[{"isMultiChoice":"yes"}]})",
                      R"({"linkedProductGroups":[{"linkedProducts":[{"metaData":[]}]}]})",
                      R"({"linkedProductGroups":[{"linkedProducts":[{"visibility":3}]}]})"));

}  // namespace
}  // namespace pos
