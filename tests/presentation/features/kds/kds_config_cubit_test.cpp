// The kitchen display's configuration: loads with duplicate, unreadable and unknown keys, pushed
// settings, saves (what the back end stored wins) and the view toggles.
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/fake_kds_repository.h"
#include "support/async_test.h"

#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

KdsShopSetting row(const char* key, const char* value) {
    return KdsShopSetting::fromJson(
        json::parse(QByteArray(R"({"shopId":"s1","settingKey":")") + key + R"(","settingValue":)" + value + "}"));
}

struct KdsConfigCubitFixture {
    std::shared_ptr<FakeKdsRepository> repo = std::make_shared<FakeKdsRepository>();
    std::shared_ptr<KdsConfigCubit> cubit = std::make_shared<KdsConfigCubit>(repo);
    const KdsConfigState& state() const { return cubit->state(); }
    void load(std::vector<KdsShopSetting> rows) {
        repo->settings.reply(okReply(std::move(rows)));
        await(cubit->getShopSetting());
    }
};

TEST(KdsConfigCubitTest, LoadingTheShopsSettings) {
    using A = KdsShopAppearanceSettingEnum;
    struct Case {
        const char* name;
        std::vector<KdsShopSetting> rows;
        A fontSize;
        KdsShopItemSummaryPositionEnum position;
        KdsTransitionTimeSetting times;
    } cases[] = {
        {"no settings keep what was there", {}, A::large, KdsShopItemSummaryPositionEnum::left, {}},
        {"the later of two rows of a key wins",
         {row("appearance", R"({"fontSize":"small"})"), row("appearance", R"({"fontSize":"extra_large"})")},
         A::extra_large,
         KdsShopItemSummaryPositionEnum::left,
         {}},
        {"a later unreadable row keeps the value from before the load",
         {row("appearance", R"({"fontSize":"small"})"), row("appearance", R"("big")")},
         A::large,
         KdsShopItemSummaryPositionEnum::left,
         {}},
        {"an unknown font size reads as medium",
         {row("appearance", R"({"fontSize":"huge"})")},
         A::medium,
         KdsShopItemSummaryPositionEnum::left,
         {}},
        {"unknown keys are ignored, the others applied",
         {row("sound", R"({"fontSize":"small"})"), row("item_summary", R"({"itemSummaryPosition":"right"})"),
          row("transition_times", R"({"toGo":{"turnYellowAfter":60},"dineIn":{"turnYellowAfter":120,"turnRedAfter":300}})")},
         A::large,
         KdsShopItemSummaryPositionEnum::right,
         {{60, 0}, {120, 300}}},
        {"a summary value without position reads as left",
         {row("item_summary", "{}")},
         A::large,
         KdsShopItemSummaryPositionEnum::left,
         {}},
        {"a value of the wrong kind inside is unreadable",
         {row("transition_times", R"({"toGo":{"turnRedAfter":"soon"}})")},
         A::large,
         KdsShopItemSummaryPositionEnum::left,
         {}},
    };
    for (const auto& c : cases) {
        KdsConfigCubitFixture f;
        f.cubit->syncSetting(row("appearance", R"({"fontSize":"large"})"));
        f.cubit->toggleShowHoldOrder();
        f.load(c.rows);
        EXPECT_EQ(f.state().appearance.fontSize, c.fontSize) << c.name;
        EXPECT_EQ(f.state().itemSummary.itemSummaryPosition, c.position) << c.name;
        EXPECT_EQ(f.state().transitionTimes, c.times) << c.name;
        EXPECT_EQ(f.state().viewType, KdsViewType::holdOrderView) << c.name << ": the view toggles stay";
    }
}

TEST(KdsConfigCubitTest, AFailedLoadChangesNothing) {
    KdsConfigCubitFixture f;
    f.repo->settings.then([]() -> BaseResponse<std::vector<KdsShopSetting>> { timeOut(); });
    await(f.cubit->getShopSetting());
    EXPECT_EQ(f.state(), KdsConfigState{});
}

TEST(KdsConfigCubitTest, PushedSettings) {
    KdsConfigCubitFixture f;
    f.cubit->syncSetting(row("filtering", R"({"showAll":false,"categories":["c1"]})"));
    EXPECT_FALSE(f.state().filtering.showAll);
    EXPECT_EQ(f.state().filtering.categories, std::vector<QString>{"c1"});
    const KdsConfigState before = f.state();
    for (const auto& r : {row("filtering", "[]"), row("filtering", "null"), row("unknown", R"({"showAll":true})"),
                          row("what", R"({"showAll":true})")}) {
        f.cubit->syncSetting(r);
        EXPECT_EQ(f.state(), before);
    }
    f.cubit->syncSetting(row("display_mode", R"({"displayMode":"other"})"));
    EXPECT_EQ(f.state().displayMode.displayMode, KdsShopDisplayModeEnum::normal);
}

TEST(KdsConfigCubitTest, SavingTakesWhatTheBackEndStored) {
    KdsConfigCubitFixture f;
    KdsShopSetting stored = row("appearance", R"({"fontSize":"extra_small"})");
    f.repo->saveSetting.reply(okReply(stored));
    EXPECT_TRUE(await(f.cubit->updateAppearance({KdsShopAppearanceSettingEnum::small})));
    ASSERT_EQ(f.repo->settingSaves.size(), 1u);
    const std::string body = json::dump(f.repo->settingSaves[0].toJson()).toStdString();
    EXPECT_EQ(body, R"({"settingKey":"appearance","appearance":{"fontSize":"small"},"itemSummary":null,)"
                    R"("filtering":null,"transitionTimes":null,"displayMode":null})");
    EXPECT_EQ(f.state().appearance.fontSize, KdsShopAppearanceSettingEnum::extra_small);

    // A stored value that cannot be read keeps the field.
    f.repo->saveSetting.reply(okReply(row("item_summary", "[1]")));
    EXPECT_TRUE(await(f.cubit->updateItemSummary({KdsShopItemSummaryPositionEnum::right})));
    EXPECT_EQ(f.state().itemSummary.itemSummaryPosition, KdsShopItemSummaryPositionEnum::left);
}

TEST(KdsConfigCubitTest, SavesThatDoNotCount) {
    struct Case {
        const char* name;
        std::function<BaseResponse<KdsShopSetting>()> reply;
    } cases[] = {
        {"not a success",
         [] {
             BaseResponse<KdsShopSetting> r;
             r.data = row("filtering", R"({"showAll":false,"products":["p1"]})");
             r.isSuccess = false;
             return r;
         }},
        {"no data",
         [] {
             BaseResponse<KdsShopSetting> r;
             r.isSuccess = true;
             return r;
         }},
        {"failure", []() -> BaseResponse<KdsShopSetting> { refuse("invalid_setting_key"); }},
    };
    for (const auto& c : cases) {
        KdsConfigCubitFixture f;
        f.repo->saveSetting.then(c.reply);
        EXPECT_FALSE(await(f.cubit->updateFiltering({false, {}, {QStringLiteral("p1")}}))) << c.name;
        EXPECT_EQ(f.state(), KdsConfigState{}) << c.name;
    }
}

TEST(KdsConfigCubitTest, TransitionTimesSaveBothKindsOfOrder) {
    KdsConfigCubitFixture f;
    f.cubit->syncSetting(
        row("transition_times",
            R"({"toGo":{"turnYellowAfter":10,"turnRedAfter":20},"dineIn":{"turnYellowAfter":30,"turnRedAfter":40}})"));
    f.repo->saveSetting.reply(
        okReply(row("transition_times",
                    R"({"toGo":{"turnYellowAfter":300,"turnRedAfter":600},"dineIn":{"turnYellowAfter":30,"turnRedAfter":40}})")));
    EXPECT_TRUE(await(f.cubit->updateTransitionTime(true, {300, 600})));
    f.repo->saveSetting.reply(BaseResponse<KdsShopSetting>{});
    EXPECT_FALSE(await(f.cubit->updateTransitionTime(false, {1, 2})));
    ASSERT_EQ(f.repo->settingSaves.size(), 2u);
    const KdsTransitionTimeSetting sent[] = {*f.repo->settingSaves[0].transitionTimes, *f.repo->settingSaves[1].transitionTimes};
    EXPECT_EQ(sent[0], (KdsTransitionTimeSetting{{300, 600}, {30, 40}}));
    EXPECT_EQ(sent[1], (KdsTransitionTimeSetting{{300, 600}, {1, 2}}));
    EXPECT_EQ(f.state().transitionTimes, (KdsTransitionTimeSetting{{300, 600}, {30, 40}}));
}

TEST(KdsConfigCubitTest, ViewToggles) {
    using V = KdsViewType;
    struct Step {
        void (KdsConfigCubit::*toggle)();
        V view;
        bool summary;
    } steps[] = {
        {&KdsConfigCubit::toggleShowHoldOrder, V::holdOrderView, true},
        {&KdsConfigCubit::toggleShowHistoryCompleted, V::historyCompletedView, true},
        {&KdsConfigCubit::toggleShowHistoryCompleted, V::defaultView, true},
        {&KdsConfigCubit::toggleShowHistoryCompleted, V::historyCompletedView, true},
        {&KdsConfigCubit::toggleShowHoldOrder, V::holdOrderView, true},
        {&KdsConfigCubit::toggleShowHoldOrder, V::defaultView, true},
        {&KdsConfigCubit::toggleShowSummary, V::defaultView, false},
        {&KdsConfigCubit::toggleShowHoldOrder, V::holdOrderView, false},
        {&KdsConfigCubit::toggleShowKdsHome, V::defaultView, false},
        {&KdsConfigCubit::toggleShowSummary, V::defaultView, true},
    };
    KdsConfigCubitFixture f;
    int i = 0;
    for (const auto& s : steps) {
        (f.cubit.get()->*s.toggle)();
        EXPECT_EQ(f.state().viewType, s.view) << "step " << i;
        EXPECT_EQ(f.state().showSummary, s.summary) << "step " << i;
        ++i;
    }
    EXPECT_TRUE(f.repo->calls.isEmpty());
}

TEST(KdsConfigCubitTest, FontSizesAndSummarySideNames) {
    using A = KdsShopAppearanceSettingEnum;
    const std::tuple<A, int, int> sizes[] = {
        {A::extra_small, 12, 10}, {A::small, 14, 12}, {A::medium, 16, 14}, {A::large, 18, 16}, {A::extra_large, 20, 18}};
    for (const auto& [size, item, option] : sizes) {
        EXPECT_EQ(fontSize(size), item);
        EXPECT_EQ(optionFontSize(size), option);
    }
    const S s;
    EXPECT_EQ(nameString(KdsShopItemSummaryPositionEnum::left), s.kdsSettingSummaryLeft());
    EXPECT_EQ(nameString(KdsShopItemSummaryPositionEnum::right), s.kdsSettingSummaryRight());
}

}  // namespace
