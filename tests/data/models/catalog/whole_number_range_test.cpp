// Whole numbers that do not fit their field fail the read, in the catalogue records and in the
// streaming catalogue reader alike.
#include "common/core/json.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/linked_product.h"
#include "data/models/catalog/product.h"

#include <gtest/gtest.h>

#include <functional>

namespace pos {
namespace {

struct RangeCase {
    const char* label;
    std::function<void(const json::Json&)> read;
    const char* key;
};

class CatalogWholeNumbers : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CatalogWholeNumbers, outOfRangeFailsAndAFractionStillReads) {
    const auto& c = GetParam();
    for (const char* bad : {"1e300", "-1e300", "18446744073709551616", "9.3e18"}) {
        const std::string text = std::string("{\"") + c.key + "\":" + bad + "}";
        EXPECT_THROW(c.read(json::parse(std::string_view(text))), json::ReadError) << c.label << " " << text;
    }
    const std::string fine = std::string("{\"") + c.key + "\":2.75}";
    EXPECT_NO_THROW(c.read(json::parse(std::string_view(fine)))) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Records, CatalogWholeNumbers,
    ::testing::Values(RangeCase{"product seat", [](const json::Json& j) { Product::fromJson(j); }, "seat"},
                      RangeCase{"product quantity", [](const json::Json& j) { Product::fromJson(j); }, "quantity"},
                      RangeCase{"group maxTopping", [](const json::Json& j) { LinkedProductGroup::fromJson(j); }, "maxTopping"},
                      RangeCase{"linked qty", [](const json::Json& j) { LinkedProduct::fromJson(j); }, "qty"},
                      RangeCase{"category priority", [](const json::Json& j) { CategoryPriority::fromJson(j); }, "priority"}));

TEST(CatalogWholeNumbers, FractionDropsTowardZero) {
    EXPECT_EQ(Product::fromJson(json::parse(std::string_view(R"({"seat":-3.9})"))).seat, -3);
    EXPECT_EQ(Product::fromJson(json::parse(std::string_view(R"({"quantity":9007199254740993})"))).quantity, 9007199254740993LL);
}

}  // namespace
}  // namespace pos
