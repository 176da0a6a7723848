#pragma once
// The kitchen display's configuration, one holder for the whole process: the shop's kitchen
// settings (kept on the back end one record per key) and the home screen's view toggles (never
// stored). Loads and pushed settings never fail: the last good settings stay in force. A save
// answers whether the back end stored it, and the state takes what the back end stored.
#include "common/core/state_holder.h"
#include "data/remote/kds/kds_setting.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class KdsRepository;

enum class KdsViewType { defaultView, holdOrderView, historyCompletedView };

// Text sizes of the card's item lines and option lines, in the kit's scaled units.
int fontSize(KdsShopAppearanceSettingEnum size);
int optionFontSize(KdsShopAppearanceSettingEnum size);
// "Left" or "Right" in the current language.
QString nameString(KdsShopItemSummaryPositionEnum position);

struct KdsConfigState {
    KdsViewType viewType = KdsViewType::defaultView;
    bool showSummary = true;
    KdsAppearanceSetting appearance;
    KdsItemSummarySetting itemSummary;
    KdsFilteringSetting filtering;
    KdsTransitionTimeSetting transitionTimes;
    KdsDisplayModeSetting displayMode;
    bool operator==(const KdsConfigState&) const = default;
};

class KdsConfigCubit final : public Cubit<KdsConfigState> {
public:
    explicit KdsConfigCubit(std::shared_ptr<KdsRepository> repository);

    QCoro::Task<> getShopSetting();
    // A setting changed elsewhere; one that cannot be read changes nothing.
    void syncSetting(const KdsShopSetting& setting);

    QCoro::Task<bool> updateAppearance(KdsAppearanceSetting value);
    QCoro::Task<bool> updateItemSummary(KdsItemSummarySetting value);
    QCoro::Task<bool> updateFiltering(KdsFilteringSetting value);
    // Saves both kinds of order: the given one replaced, the other as it stands.
    QCoro::Task<bool> updateTransitionTime(bool isToGo, TransitionTimeValue value);

    void toggleShowKdsHome();
    void toggleShowSummary();
    void toggleShowHistoryCompleted();
    void toggleShowHoldOrder();

private:
    QCoro::Task<bool> save(KdsUpdateShopSettingRequest request);

    std::shared_ptr<KdsRepository> repository_;
};

// The state with the setting's field replaced by its value, read as the record of its key;
// unchanged for an unknown key or a value that cannot be read.
KdsConfigState withSetting(KdsConfigState state, const KdsShopSetting& setting);

}  // namespace pos
