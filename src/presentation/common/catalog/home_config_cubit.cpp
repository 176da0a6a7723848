#include "presentation/common/catalog/home_config_cubit.h"

#include "data/local/manager/data_manager.h"

namespace pos {

std::optional<HomeGridCount> homeGridCountFromNumber(int n) {
    for (const HomeGridCount c : {HomeGridCount::small, HomeGridCount::large, HomeGridCount::larger})
        if (gridColumns(c) == n) return c;
    return std::nullopt;
}

HomeConfigState HomeConfigState::copyWith(const Patch& p) const {
    HomeConfigState s = *this;
    if (p.gridCount) s.gridCount = *p.gridCount;
    if (p.isV2) s.isV2 = *p.isV2;
    if (p.mode) s.mode = *p.mode;
    return s;
}

HomeConfigCubit::HomeConfigCubit(std::shared_ptr<DataManager> dataManager, HomeConfigOptions options)
    : Cubit(HomeConfigState{}, QStringLiteral("HomeConfigCubit")),
      dataManager_(std::move(dataManager)),
      options_(std::move(options)) {}

void HomeConfigCubit::getFromCached() {
    const bool small = options_.isSmallDevice && options_.isSmallDevice();
    const int stored = dataManager_ ? dataManager_->getHomeGridCount() : gridColumns(HomeGridCount::small);
    const HomeGridCount count = homeGridCountFromNumber(stored).value_or(small ? HomeGridCount::large : HomeGridCount::small);
    const bool v2 = options_.isHomeV2 && options_.isHomeV2();
    emitState(state().copyWith({.gridCount = count, .isV2 = v2}));
}

void HomeConfigCubit::setGridCount(HomeGridCount count) {
    if (dataManager_) dataManager_->saveHomeGridCount(gridColumns(count));
    emitState(state().copyWith({.gridCount = count}));
}

void HomeConfigCubit::setMode(HomeScreenMode mode) { emitState(state().copyWith({.mode = mode})); }

}  // namespace pos
