// A list held in its read form: looked at, it decodes once and keeps the list; changed, it lets
// the read form go; copies share an undecoded form and copy a decoded list.
#include "common/core/lazy_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace pos {
namespace {

struct Counted final : LazyList<std::string>::Source {
    explicit Counted(std::vector<std::string> items) : Source(items.size()), items_(std::move(items)) {}
    std::vector<std::string> decode() const override {
        ++decodes;
        return items_;
    }
    mutable std::atomic<int> decodes{0};
    std::vector<std::string> items_;
};

TEST(LazyList, AnswersItsSizeUndecodedAndDecodesOnceOnTheFirstLook) {
    auto source = std::make_shared<Counted>(std::vector<std::string>{"a", "b", "c"});
    const LazyList<std::string> list = LazyList<std::string>::deferred(source);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(list.empty());
    EXPECT_FALSE(list.isDecoded());
    EXPECT_EQ(source->decodes, 0);

    EXPECT_EQ(list[1], "b");
    EXPECT_EQ(list.back(), "c");
    std::string all;
    for (const auto& s : list) all += s;
    EXPECT_EQ(all, "abc");
    EXPECT_TRUE(list.isDecoded());
    EXPECT_EQ(source->decodes, 1);
    EXPECT_EQ(list.source(), source.get());  // looking changes nothing: the read form stays
}

TEST(LazyList, AViewOrAComparisonDoesNotKeepADecodedCopy) {
    auto source = std::make_shared<Counted>(std::vector<std::string>{"x", "y"});
    const LazyList<std::string> list = LazyList<std::string>::deferred(source);
    EXPECT_EQ(*list.view(), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(list == (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(list == (std::vector<std::string>{"x", "z"}));
    EXPECT_FALSE(list.isDecoded());

    // Two lists of one unchanged read form are equal without decoding; one with the same items
    // built otherwise is equal too.
    const LazyList<std::string> copy = list;
    const int before = source->decodes;
    EXPECT_EQ(copy, list);
    EXPECT_EQ(source->decodes, before);
    EXPECT_EQ(LazyList<std::string>(std::vector<std::string>{"x", "y"}), list);
    EXPECT_NE(LazyList<std::string>(std::vector<std::string>{"x"}), list);
}

TEST(LazyList, AChangeLetsTheReadFormGoAndCopiesStayApart) {
    auto source = std::make_shared<Counted>(std::vector<std::string>{"a", "b"});
    LazyList<std::string> list = LazyList<std::string>::deferred(source);
    LazyList<std::string> untouched = list;  // shares the undecoded form

    list.push_back("c");
    EXPECT_EQ(list.source(), nullptr);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(untouched.size(), 2u);
    EXPECT_EQ(untouched.source(), source.get());
    EXPECT_NE(list, untouched);

    LazyList<std::string> decodedCopy = list;  // a decoded list is copied, not shared
    decodedCopy[0] = "z";
    EXPECT_EQ(list[0], "a");

    list = std::vector<std::string>{};
    EXPECT_TRUE(list.empty());
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(LazyList<std::string>::deferred(std::make_shared<Counted>(std::vector<std::string>{})).source(), nullptr);
}

TEST(LazyList, ThreadsLookingAtOnceSeeOneList) {
    auto source = std::make_shared<Counted>(std::vector<std::string>(50, "item"));
    const LazyList<std::string> list = LazyList<std::string>::deferred(source);
    std::vector<const std::vector<std::string>*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &list.get(); });
    for (auto& t : threads) t.join();
    for (const auto* s : seen) {
        EXPECT_EQ(s, &list.get());
        EXPECT_EQ(s->size(), 50u);
    }
}

}  // namespace
}  // namespace pos
