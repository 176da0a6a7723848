// Pushed catalogue changes applied to the categories and the product cache, and the minute
// schedule that emits the catalogue again.
#include "presentation/common/catalog/catalog_change.h"
#include "presentation/common/catalog/minute_schedule.h"

#include "catalog_test_support.h"
#include "fakes/fake_clock.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::CatalogFixture;
using test::makeCategory;
using test::makeProduct;

PublishProductRes readChange(const char* json) { return PublishProductRes::fromJson(json::parse(QByteArray(json))); }

QStringList cachedIds(const test::MemoryDataManager& data) {
    QStringList out;
    for (const auto& p : data.products) out << p.id.value_or(QString());
    return out;
}

struct SyncCase {
    const char* what;
    const char* message;
    QStringList cacheAfter;
    QStringList categoriesAfter;
    QStringList drinksItemsAfter;  // the items of category "drinks" after the change
    std::optional<QString> chosenAfter;
};

class CatalogSyncTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(CatalogSyncTest, AppliesTheChangeToCategoriesAndCacheThenReloads) {
    const SyncCase& c = GetParam();
    CatalogFixture f;
    f.hold({makeProduct("a", "A"), makeProduct("b", "B")});
    f.bloc->emitState(f.bloc->state().copyWith({.categories = std::vector<Category>{makeCategory("drinks", "Drinks", {"a", "b"}),
                                                                                    makeCategory("food", "Food", {"b"})}}));
    f.bloc->add(SetProductCategoryEvent{makeCategory("drinks", "Drinks", {"a", "b"})});
    f.settle();
    const int loadsBefore = int(f.interactor->calls.size());

    f.bloc->add(SyncProductEvent{readChange(c.message)});
    ASSERT_TRUE(test::waitUntil([&] { return int(f.interactor->calls.size()) > loadsBefore; })) << "reloads from the cache";
    f.settle();
    const ProductState& s = f.bloc->state();
    EXPECT_EQ(cachedIds(*f.data), c.cacheAfter) << c.what;
    EXPECT_EQ(test::idsOf(s.categories), c.categoriesAfter) << c.what;
    const auto drinks =
        std::find_if(s.categories.begin(), s.categories.end(), [](const Category& k) { return k.id == "drinks"; });
    if (drinks != s.categories.end()) {
        QStringList items;
        for (const auto& id : drinks->itemIds) items << id;
        EXPECT_EQ(items, c.drinksItemsAfter) << c.what;
    }
    EXPECT_EQ(s.category ? s.category->id : std::nullopt, c.chosenAfter) << c.what;
    EXPECT_EQ(f.interactor->calls.back(), QString("products")) << "from the cache just written";
    QStringList held;
    for (const auto& p : s.products) held << p.id.value_or(QString());
    EXPECT_EQ(held, c.cacheAfter) << "the catalogue held is the cache as written";
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CatalogSyncTest,
    ::testing::Values(
        SyncCase{"a new product joins its category and the cache",
                 R"({"catalogType":"product","data":{"channels":["pos"],"categoryId":"drinks","action":"create",
                     "products":[{"id":"c","name":"Q2Fmw6k="},{"id":"a","name":"QQ=="}]}})",
                 {"a", "b", "c"},
                 {"drinks", "food"},
                 {"a", "b", "c"},
                 QString("drinks")},
        SyncCase{"a hidden product leaves the cache; its id still joins the category",
                 R"({"data":{"channels":["pos"],"categoryId":"drinks","action":"update",
                     "products":[{"id":"h","visibility":"hidden"},{"id":"b","visibility":"hidden"},{"id":"d"}]}})",
                 {"a", "d"},
                 {"drinks", "food"},
                 {"a", "b", "h", "d"},
                 QString("drinks")},
        SyncCase{"off the pos channel: removed from the cache and from every category",
                 R"({"data":{"channels":["web"],"categoryId":"food","action":"update","products":[{"id":"b"}]}})",
                 {"a"},
                 {"drinks", "food"},
                 {"a"},
                 QString("drinks")},
        SyncCase{"a deletion by ids",
                 R"({"data":{"channels":["pos"],"action":"delete","productIds":["a"]}})",
                 {"b"},
                 {"drinks", "food"},
                 {"b"},
                 QString("drinks")},
        SyncCase{"hiding the chosen category removes it and clears the choice",
                 R"({"catalogType":"category","data":{"channels":["pos"],"categoryId":"drinks","visibility":"hidden"}})",
                 {"a", "b"},
                 {"food"},
                 {},
                 std::nullopt},
        SyncCase{"an unavailable chosen category stays listed but is no longer chosen",
                 R"({"catalogType":"category","data":{"channels":["pos"],"categoryId":"drinks","visibility":"unavailable",
                     "name":"RHJpbmtz","products":[{"id":"a"}]}})",
                 {"a", "b"},
                 {"drinks", "food"},
                 {"a"},
                 std::nullopt},
        SyncCase{"an unknown category is appended",
                 R"({"catalogType":"category","data":{"channels":["pos"],"categoryId":"cakes","visibility":"visible",
                     "name":"Q2FrZXM=","products":[{"id":"k"}]}})",
                 {"a", "b", "k"},
                 {"drinks", "food", "cakes"},
                 {"a", "b"},
                 QString("drinks")}));

TEST(CatalogChangeTest, NamesAreDecodedFromBase64OnlyWhenTheyAreBase64OfUtf8) {
    struct Case {
        std::optional<QString> text;
        QString decoded;
    };
    const std::vector<Case> cases{
        {QString("Q2Fmw6k="), QString::fromUtf8("Café")},
        {QString::fromUtf8("Café"), QString::fromUtf8("Café")},  // not Base64: as it came
        {QString("Cake"), QString("Cake")},                      // Base64 letters, but not UTF-8 once decoded
        {std::nullopt, QString("")},
    };
    for (const auto& c : cases) EXPECT_EQ(CatalogChange::decodeText(c.text), c.decoded) << c.decoded.toStdString();

    const auto res = readChange(R"({"data":{"channels":["pos"],"products":[{"id":"p","name":"Q2Fmw6k="}]}})");
    const auto change = CatalogChange::transform(*res.data);
    ASSERT_EQ(change.productsToWrite.size(), 1u);
    EXPECT_EQ(change.productsToWrite[0].name, QString::fromUtf8("Café"));
    EXPECT_EQ(change.productsToWrite[0].description, QString("")) << "a product without description gets an empty one";
}

TEST(CatalogSyncFailureTest, AChangeLostToAnApplyErrorReloadsTheWholeCatalogue) {
    CatalogFixture f;
    f.hold({makeProduct("a", "A")});
    f.interactor->backOffice = std::vector<Product>{makeProduct("a", "A"), makeProduct("n", "N")};
    f.data->failNextWrite = [] { throw std::runtime_error("disk full"); };
    test::LogCapture log;
    f.bloc->add(SyncProductEvent{readChange(R"({"data":{"channels":["pos"],"products":[{"id":"n"}]}})")});
    ASSERT_TRUE(test::waitUntil([&] { return f.interactor->calls.contains("products force"); }));
    ASSERT_TRUE(test::waitUntil([&] { return f.bloc->state().products.size() == 2u; }));
    EXPECT_EQ(f.bloc->state().status, ProductStatus::success);
    EXPECT_GE(log.count(LogLevel::Error), 1);
}

TEST(CatalogSyncFailureTest, ChangesAreAppliedOneAtATimeInArrivalOrder) {
    CatalogFixture f;
    f.hold({makeProduct("a", "A")});
    f.bloc->add(SyncProductEvent{readChange(R"({"data":{"channels":["pos"],"products":[{"id":"x","name":"MQ=="}]}})")});
    f.bloc->add(SyncProductEvent{readChange(R"({"data":{"channels":["pos"],"products":[{"id":"x","name":"Mg=="}]}})")});
    f.bloc->add(SyncProductEvent{readChange(R"({"data":{"channels":["pos"],"action":"delete","productIds":["a"]}})")});
    f.settle();
    ASSERT_TRUE(test::waitUntil(
        [&] { return f.bloc->state().products.size() == 1u && f.bloc->state().products[0].id == QString("x"); }, 3000));
    EXPECT_EQ(f.bloc->state().products[0].name, QString("2"));
}

// The state is emitted again at the minutes of the schedule, and only then.
TEST(ProductScheduleTest, EmitsTheStateAgainAtTheScheduledMinutesOnly) {
    test::ScopedFakeClock clock(DateTime::local(2024, 3, 1, 10, 14, 0));
    CatalogFixture f;
    f.hold({makeProduct("a", "A")});
    struct Case {
        int minute;
        int second;
        bool emits;
    };
    const std::vector<Case> cases{{15, 0, true}, {16, 0, true},  {17, 0, false}, {30, 0, true}, {45, 0, true},
                                  {46, 0, true}, {47, 0, false}, {0, 0, true},   {1, 0, true},  {2, 0, false}};
    int hour = 10;
    for (const auto& c : cases) {
        if (c.minute == 0) ++hour;
        clock->set(DateTime::local(2024, 3, 1, hour, c.minute, c.second));
        const std::size_t before = f.states.size();
        f.bloc->schedule().checkNow();
        f.settle();
        EXPECT_EQ(f.states.size() - before, c.emits ? 1u : 0u) << hour << ":" << c.minute;
        if (c.emits) {
            EXPECT_EQ(f.states.back().products.size(), 1u) << "the same catalogue, nothing fetched";
        }
    }
    const int loads = int(f.interactor->calls.size());
    EXPECT_EQ(loads, 1) << "the schedule fetches nothing";
    clock->set(DateTime::local(2024, 3, 1, 11, 1, 0, 300));
    const std::size_t before = f.states.size();
    f.bloc->schedule().checkNow();
    EXPECT_EQ(f.states.size(), before) << "a minute fires once";
}

TEST(MinuteScheduleTest, TheTimerLandsOnTheNextWholeMinute) {
    EXPECT_EQ(MinuteSchedule::msToNextMinute(DateTime::local(2024, 3, 1, 10, 14, 59, 900)), 100);
    EXPECT_EQ(MinuteSchedule::msToNextMinute(DateTime::local(2024, 3, 1, 10, 15, 0)), 60000);
    // Just before 10:15 on a clock that the test moves when the timer is due.
    test::ScopedFakeClock clock(DateTime::local(2024, 3, 1, 10, 14, 59, 950));
    int fired = 0;
    MinuteSchedule schedule({15}, [&] { ++fired; });
    schedule.start();
    EXPECT_TRUE(schedule.isRunning());
    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }, 2000));
    test::spin(100);
    EXPECT_EQ(fired, 1) << "a clock still at 10:15 does not fire again";
}

}  // namespace
}  // namespace pos
