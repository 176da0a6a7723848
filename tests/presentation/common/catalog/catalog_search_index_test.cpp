// The search index's substring scan: whichever letter of the key it anchors on, a product matches
// exactly when its cleaned name (or else its SKU) holds the key, and never across two products.
#include "presentation/common/catalog/catalog_search_index.h"

#include "catalog_test_support.h"
#include "data/models/catalog/product.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

struct ScanCase {
    const char* what;
    std::vector<const char*> names;
    const char* typed;
    std::vector<int> matched;  // product positions
};

class CatalogSearchScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(CatalogSearchScanTest, FindsTheKeyInEachProductOnce) {
    const ScanCase& c = GetParam();
    std::vector<Product> products;
    for (std::size_t i = 0; i < c.names.size(); ++i)
        products.push_back(
            test::makeProduct(QStringLiteral("p%1").arg(i), QString::fromUtf8(c.names[i]), QStringLiteral("sku-%1").arg(i)));
    const CatalogSearchIndex index(products);
    const auto hits = index.matches(CatalogSearchIndex::searchKey(QString::fromUtf8(c.typed)));
    std::vector<int> got;
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (hits[i]) got.push_back(int(i));
    EXPECT_EQ(got, c.matched) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CatalogSearchScanTest,
    ::testing::Values(
        ScanCase{"one letter, the last of the last name", {"Mocha", "Tea", "Latte"}, "e", {1, 2}},
        ScanCase{"anchored on a rare later letter", {"aaab", "aaaa", "ab"}, "ab", {0, 2}},
        ScanCase{"a repeat of the anchor before the real place", {"bab", "xbx"}, "ab", {0}},
        ScanCase{"never across two names", {"xa", "by"}, "ab", {}},
        ScanCase{"a key longer than every name", {"a", "b"}, "abc", {}},
        ScanCase{"a letter no product has", {"Trà", "Phở"}, "q", {}},
        ScanCase{"overlapping places in one name count once", {"aaaa"}, "aa", {0}},
        ScanCase{"accents and case are cleaned first", {"Cà phê", "Café", "Capuchino"}, "CAPH", {0}},
        ScanCase{"only the SKU holds it", {"Tea", "Milk"}, "sku-1", {1}},
        ScanCase{"a long key goes through the same scan", {"Bánh mì thịt nướng đặc biệt", "Bánh mì"}, "banhmithitnuong", {0}}));

}  // namespace
}  // namespace pos
