// The settings pages' rules: the filter's edits, the order of the lists, the transition pair's
// check and what the wheels can show.
#include "presentation/features/kds/kds_setting_rules.h"

#include <gtest/gtest.h>

using namespace pos;
namespace R = pos::KdsSettingRules;

namespace {

KdsFilteringSetting filter(bool all, std::vector<QString> cats, std::vector<QString> prods) {
    KdsFilteringSetting f;
    f.showAll = all;
    f.categories = std::move(cats);
    f.products = std::move(prods);
    return f;
}

TEST(KdsSettingRules, FilterEditsKeepOneKindOfChoice) {
    const KdsFilteringSetting all = filter(true, {}, {});
    const KdsFilteringSetting off = R::withShowAll(all, false);
    EXPECT_FALSE(KdsFilteringSettingX::validated(off)) << "nothing chosen yet";
    const KdsFilteringSetting oneCat = R::withCategory(off, "c1", true);
    EXPECT_EQ(oneCat, filter(false, {"c1"}, {}));
    EXPECT_TRUE(KdsFilteringSettingX::validated(oneCat));
    EXPECT_EQ(R::withCategory(oneCat, "c1", false), all) << "the last choice removed is Show all again";
    const KdsFilteringSetting twoCats = R::withCategory(oneCat, "c2", true);
    EXPECT_EQ(R::withProduct(twoCats, "p1", true), filter(false, {}, {"p1"})) << "a product drops the categories";
    EXPECT_EQ(R::withCategory(filter(false, {}, {"p1"}), "c3", true), filter(false, {"c3"}, {}));
    EXPECT_EQ(R::withShowAll(twoCats, true), all);
    EXPECT_EQ(R::withCategory(twoCats, "c2", true), twoCats) << "switching on what is on changes nothing";
}

TEST(KdsSettingRules, NamesSortWithoutCaseOrDiacriticsThenByCharacterCode) {
    std::vector<QString> names = {"Đá xay", "bánh mì", "Bánh Mì", "", "Cà phê", "Zebra", "apple"};
    std::stable_sort(names.begin(), names.end(), R::nameBefore);
    EXPECT_EQ(names, (std::vector<QString>{"", "apple", "Bánh Mì", "bánh mì", "Cà phê", "Đá xay", "Zebra"}));
}

TEST(KdsSettingRules, ATransitionPairIsStoredOnlyWhenChangedAndRedComesAfterYellow) {
    const TransitionTimeValue saved{60, 120};
    struct Case {
        TransitionTimeValue edited;
        TransitionTimeValue opened;
        bool valid;
    } cases[] = {
        {{0, 300}, saved, true}, {{300, 0}, saved, false}, {{300, 300}, saved, false}, {{0, 0}, saved, true},
        {{0, 0}, {0, 0}, false}, {saved, saved, false},    {{300, 600}, saved, true},  {{600, 300}, saved, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::transitionValid(c.edited, c.opened), c.valid) << c.edited.turnYellowAfter << "/" << c.edited.turnRedAfter;
}

TEST(KdsSettingRules, TheWheelsShowAtMostADayLessOneSecond) {
    EXPECT_EQ(R::onWheels(0), 0);
    EXPECT_EQ(R::onWheels(3723), 3723);
    EXPECT_EQ(R::onWheels(86399), 86399);
    EXPECT_EQ(R::onWheels(86400), 86399);
    EXPECT_EQ(R::onWheels(200000), 86399);
}

}  // namespace
