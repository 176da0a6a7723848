// The search index's substring scan: whichever letter of the key it anchors on, a product matches
// exactly when its cleaned name (or else its SKU) holds the key, and never across two products.
// The grid's sale hours: read in the shop's zone, once a minute for the whole catalogue. The head
// of a catalogue known by its names: what it reads, and that it starts the whole grid.
#include "presentation/common/catalog/catalog_search_index.h"

#include "catalog_test_support.h"
#include "data/models/catalog/product.h"
#include "presentation/common/catalog/product_state.h"
#include "presentation/common/pricing/pricing_test_support.h"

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

// What the grid offers as the clock moves, the shop's zone read once for each minute: a product
// without hours always, the others in their hours of the shop's weekday and time of day.
TEST(CatalogSaleHoursTest, TheGridOffersWhatIsInItsHoursInTheShopsZone) {
    // Sale hours on one weekday (Sunday 0 .. Saturday 6, 99 every day), a range of times.
    const auto withHours = [](const char* id, std::optional<qint64> weekday, const char* from = "", const char* to = "") {
        Product p = test::makeProduct(QString::fromLatin1(id), QString::fromLatin1(id));
        if (weekday) {
            OpeningHour hours;
            hours.type = weekday;
            hours.timeRanges = {test::range(from, to, std::nullopt)};
            p.openingHours = {hours};
        }
        return p;
    };
    const QString newYork = QStringLiteral("America/New_York");  // UTC-5 in March before the 10th
    const QString saigon = QStringLiteral("Asia/Ho_Chi_Minh");   // UTC+7
    // E: an unreadable range is passed over for the next one; F: the first entry for the day
    // decides, here the every-day one before Monday's own; G: an entry without a weekday is no
    // day's.
    Product e = withHours("E", 1, "9h", "10h");
    e.openingHours[0].timeRanges.push_back(test::range("09:30", "10:30", std::nullopt));
    Product f = withHours("F", 99, "12:00", "13:00");
    f.openingHours.push_back(withHours("F", 1, "09:00", "11:00").openingHours[0]);
    Product g = withHours("G", 1, "00:00", "23:59");
    g.openingHours[0].type.reset();
    ProductState s;
    s.products =
        ProductList(std::vector<Product>{withHours("A", std::nullopt), withHours("B", 1, "09:00", "11:00"),
                                         withHours("C", 0, "23:00", "23:59"), withHours("D", 99, "08:00", "22:00"), e, f, g});
    s.status = ProductStatus::success;
    struct Case {
        std::optional<QString> zone;
        DateTime nowUtc;  // 2024-03-04 is a Monday
        QStringList offered;
    };
    const std::vector<Case> cases{
        {newYork, DateTime::utcOf(2024, 3, 4, 15, 0), {"A", "B", "D", "E"}},                      // Monday 10:00 there
        {newYork, DateTime::utcOf(2024, 3, 4, 15, 0, 40), {"A", "B", "D", "E"}},                  // the same minute
        {newYork, DateTime::utcOf(2024, 3, 4, 16, 1), {"A", "D"}},                                // Monday 11:01
        {newYork, DateTime::utcOf(2024, 3, 4, 4, 30), {"A", "C"}},                                // still Sunday 23:30
        {saigon, DateTime::utcOf(2024, 3, 4, 4, 31), {"A", "D"}},                                 // Monday 11:31
        {saigon, DateTime::utcOf(2024, 3, 4, 5, 30), {"A", "D", "F"}},                            // Monday 12:30
        {std::nullopt, DateTime::utcOf(2024, 3, 4, 4, 32), {"A", "B", "C", "D", "E", "F", "G"}},  // no zone: always
        {QStringLiteral("Mars/Olympus"), DateTime::utcOf(2024, 3, 4, 4, 33), {"A"}},              // unknown: never
    };
    for (const Case& c : cases) {
        test::ScopedFakeClock clock(c.nowUtc.toLocal());
        test::ScopedShop shop(c.zone);
        EXPECT_EQ(ProductStateExt::filterProducts(s).ids(), c.offered)
            << c.zone.value_or("no zone").toStdString() << " at " << c.nowUtc.toIso().toStdString();
    }
}

// The first products by name of a catalogue known by its names alone: read a batch at a time in
// name order (lower case, equal names in list order, an absent name first), answered in list
// order, and the products of it that sell are the whole grid's first ones, in its order. Only
// a few batches are read for a large catalogue.
TEST(CatalogHeadTest, TheHeadByNameStartsTheWholeGridAndReadsFewProducts) {
    struct Case {
        const char* what;
        int count;
        int everyHidden;  // each product at a multiple of it is hidden (0: none)
        std::size_t offered;
        std::size_t mostRead;
    };
    const std::vector<Case> cases{
        {"a large catalogue, every third hidden", 5000, 3, 96, 144 + 288},
        {"a large catalogue, all offered", 5000, 0, 96, 144},
        {"none offered: all read", 300, 1, 96, 300},
        {"a catalogue shorter than asked", 40, 0, 96, 40},
        {"nothing stored", 0, 0, 96, 0},
    };
    for (const Case& c : cases) {
        std::vector<Product> all;
        std::vector<std::optional<QString>> names;
        for (int i = 0; i < c.count; ++i) {
            // Names out of list order, some equal but for their case, one absent.
            const int k = (i * 7919) % (c.count > 0 ? c.count : 1);
            Product p = test::makeProduct(QStringLiteral("p%1").arg(i),
                                          (k % 2 ? QStringLiteral("tea %1") : QStringLiteral("Tea %1")).arg(k / 2));
            if (i == c.count / 2) p.name.reset();
            if (c.everyHidden > 0 && i % c.everyHidden == 0) p.visibility = ItemVisibilityEnum::hidden;
            names.push_back(p.name);
            all.push_back(std::move(p));
        }
        std::vector<std::uint32_t> asked;
        const CatalogSearchIndex::ProductReader read = [&](const std::vector<std::uint32_t>& positions) {
            std::vector<Product> out;
            for (const std::uint32_t at : positions) {
                asked.push_back(at);
                out.push_back(all.at(at));
            }
            return out;
        };
        const std::vector<Product> head = CatalogSearchIndex::headByName(names, read, c.offered, ProductUtils::ShopTime{});
        EXPECT_LE(asked.size(), c.mostRead) << c.what;
        EXPECT_EQ(head.size(), asked.size()) << c.what;
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << c.what << ": a product read twice";
        for (std::size_t i = 0; i < head.size() && i < asked.size(); ++i)
            EXPECT_EQ(head[i], all[asked[i]]) << c.what << ": not in list order at " << i;

        ProductState whole;
        whole.products = ProductList(all);
        ProductState first;
        first.products = ProductList(head);
        const QStringList grid = ProductStateExt::filterProducts(whole).ids();
        const QStringList shown = ProductStateExt::filterProducts(first).ids();
        EXPECT_GE(std::size_t(shown.size()), std::min(c.offered, std::size_t(grid.size()))) << c.what;
        EXPECT_EQ(shown, grid.mid(0, shown.size())) << c.what;
    }
}

}  // namespace
}  // namespace pos
