#pragma once
// Layout settings of the selling home: the product tile size (the number of grid columns, kept
// in the preferences), whether the home sells ordinary items or gift cards, and whether the
// second-generation home is in use.
#include "common/core/state_holder.h"

#include <functional>
#include <memory>
#include <optional>

namespace pos {

class DataManager;

// Each member's number is the grid's column count and its stored form.
enum class HomeGridCount { small = 4, large = 3, larger = 2 };
inline int gridColumns(HomeGridCount c) { return static_cast<int>(c); }
// The member whose number is `n`, looking at small, large, larger in this order.
std::optional<HomeGridCount> homeGridCountFromNumber(int n);

enum class HomeScreenMode { cart, gift_card };

struct HomeConfigState {
    HomeGridCount gridCount = HomeGridCount::large;
    HomeScreenMode mode = HomeScreenMode::cart;
    bool isV2 = false;

    struct Patch {
        std::optional<HomeGridCount> gridCount{};
        std::optional<bool> isV2{};
        std::optional<HomeScreenMode> mode{};
    };
    HomeConfigState copyWith(const Patch& p) const;
    bool operator==(const HomeConfigState&) const = default;
};

struct HomeConfigOptions {
    std::function<bool()> isSmallDevice;  // false when absent
    std::function<bool()> isHomeV2;       // the configuration's home version; false when absent
};

class HomeConfigCubit : public Cubit<HomeConfigState> {
public:
    HomeConfigCubit(std::shared_ptr<DataManager> dataManager, HomeConfigOptions options = {});

    // The stored tile size (an unknown number gives small on desktop, large elsewhere, and stays
    // stored as it is) and the home version; the mode stays.
    void getFromCached();
    void setGridCount(HomeGridCount count);
    void setMode(HomeScreenMode mode);

private:
    std::shared_ptr<DataManager> dataManager_;
    HomeConfigOptions options_;
};

}  // namespace pos
