#include "presentation/features/kds/kds_config_cubit.h"

#include "common/log/logger.h"
#include "data/repositories/kds_repository.h"
#include "generated/s.h"

#include <map>

namespace pos {

int fontSize(KdsShopAppearanceSettingEnum size) {
    using E = KdsShopAppearanceSettingEnum;
    switch (size) {
    case E::extra_small: return 12;
    case E::small: return 14;
    case E::medium: break;
    case E::large: return 18;
    case E::extra_large: return 20;
    }
    return 16;
}

int optionFontSize(KdsShopAppearanceSettingEnum size) { return fontSize(size) - 2; }

QString nameString(KdsShopItemSummaryPositionEnum position) {
    const S s;
    return position == KdsShopItemSummaryPositionEnum::right ? s.kdsSettingSummaryRight() : s.kdsSettingSummaryLeft();
}

KdsConfigState withSetting(KdsConfigState state, const KdsShopSetting& setting) {
    using K = KdsShopSettingKeyEnum;
    switch (setting.settingKey.value_or(K::unknown)) {
    case K::appearance:
        if (auto v = setting.getTypeValue<KdsAppearanceSetting>()) state.appearance = *v;
        break;
    case K::item_summary:
        if (auto v = setting.getTypeValue<KdsItemSummarySetting>()) state.itemSummary = *v;
        break;
    case K::filtering:
        if (auto v = setting.getTypeValue<KdsFilteringSetting>()) state.filtering = *v;
        break;
    case K::transition_times:
        if (auto v = setting.getTypeValue<KdsTransitionTimeSetting>()) state.transitionTimes = *v;
        break;
    case K::display_mode:
        if (auto v = setting.getTypeValue<KdsDisplayModeSetting>()) state.displayMode = *v;
        break;
    case K::unknown: break;
    }
    return state;
}

KdsConfigCubit::KdsConfigCubit(std::shared_ptr<KdsRepository> repository)
    : Cubit(KdsConfigState{}, QStringLiteral("KdsConfigCubit")), repository_(std::move(repository)) {}

QCoro::Task<> KdsConfigCubit::getShopSetting() {
    const auto keep = weak_from_this().lock();
    auto [reply, failure] = co_await attempt(repository_->getShopSetting());
    if (failure || isClosed()) co_return;
    // The last row of each key decides, also when its value cannot be read.
    std::map<KdsShopSettingKeyEnum, const KdsShopSetting*> last;
    const std::vector<KdsShopSetting> rows = reply->data.value_or(std::vector<KdsShopSetting>{});
    for (const auto& row : rows)
        if (row.settingKey && *row.settingKey != KdsShopSettingKeyEnum::unknown) last[*row.settingKey] = &row;
    KdsConfigState next = state();
    for (const auto& [key, row] : last) next = withSetting(std::move(next), *row);
    emitState(std::move(next));
}

void KdsConfigCubit::syncSetting(const KdsShopSetting& setting) {
    if (isClosed()) return;
    emitState(withSetting(state(), setting));
}

QCoro::Task<bool> KdsConfigCubit::save(KdsUpdateShopSettingRequest request) {
    const auto keep = weak_from_this().lock();
    const KdsShopSettingKeyEnum key = *request.settingKey;
    auto [reply, failure] = co_await attempt(repository_->updateShopSetting(request));
    if (failure) {
        logger().w(QStringLiteral("KDS: saving a kitchen setting failed"));
        co_return false;
    }
    if (!reply->isSuccess || !reply->data || isClosed()) co_return false;
    // What the back end stored, under the key that was saved.
    KdsShopSetting stored = *reply->data;
    stored.settingKey = key;
    emitState(withSetting(state(), stored));
    co_return true;
}

QCoro::Task<bool> KdsConfigCubit::updateAppearance(KdsAppearanceSetting value) {
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::appearance;
    r.appearance = value;
    return save(std::move(r));
}

QCoro::Task<bool> KdsConfigCubit::updateItemSummary(KdsItemSummarySetting value) {
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::item_summary;
    r.itemSummary = value;
    return save(std::move(r));
}

QCoro::Task<bool> KdsConfigCubit::updateFiltering(KdsFilteringSetting value) {
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::filtering;
    r.filtering = std::move(value);
    return save(std::move(r));
}

QCoro::Task<bool> KdsConfigCubit::updateTransitionTime(bool isToGo, TransitionTimeValue value) {
    KdsTransitionTimeSetting times = state().transitionTimes;
    (isToGo ? times.toGo : times.dineIn) = value;
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::transition_times;
    r.transitionTimes = times;
    return save(std::move(r));
}

void KdsConfigCubit::toggleShowKdsHome() {
    auto s = state();
    s.viewType = KdsViewType::defaultView;
    emitState(std::move(s));
}

void KdsConfigCubit::toggleShowSummary() {
    auto s = state();
    s.showSummary = !s.showSummary;
    emitState(std::move(s));
}

void KdsConfigCubit::toggleShowHistoryCompleted() {
    auto s = state();
    s.viewType = s.viewType == KdsViewType::historyCompletedView ? KdsViewType::defaultView : KdsViewType::historyCompletedView;
    emitState(std::move(s));
}

void KdsConfigCubit::toggleShowHoldOrder() {
    auto s = state();
    s.viewType = s.viewType == KdsViewType::holdOrderView ? KdsViewType::defaultView : KdsViewType::holdOrderView;
    emitState(std::move(s));
}

}  // namespace pos
