#include "presentation/features/kds/kds_setting_rules.h"

#include "common/utils/string_utils.h"

#include <algorithm>

namespace pos::KdsSettingRules {

KdsFilteringSetting withShowAll(const KdsFilteringSetting& f, bool on) {
    KdsFilteringSetting out = f;
    out.showAll = on;
    if (on) {
        out.categories.clear();
        out.products.clear();
    }
    return out;
}

namespace {
std::vector<QString> switched(std::vector<QString> list, const QString& id, bool on) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (on && it == list.end()) list.push_back(id);
    if (!on && it != list.end()) list.erase(it);
    return list;
}
}  // namespace

KdsFilteringSetting withCategory(const KdsFilteringSetting& f, const QString& id, bool on) {
    KdsFilteringSetting out;
    out.categories = switched(f.categories, id, on);
    out.showAll = out.categories.empty();
    return out;
}

KdsFilteringSetting withProduct(const KdsFilteringSetting& f, const QString& id, bool on) {
    KdsFilteringSetting out;
    out.products = switched(f.products, id, on);
    out.showAll = out.products.empty();
    return out;
}

bool nameBefore(const QString& a, const QString& b) {
    const QString ka = removeDiacritics(a.toLower()), kb = removeDiacritics(b.toLower());
    if (ka != kb) return ka < kb;  // QString's < compares UTF-16 code units, no collation
    return a < b;
}

qint64 onWheels(qint64 secs) { return std::clamp<qint64>(secs, 0, kMaxWheelSecs); }

bool transitionValid(const TransitionTimeValue& edited, const TransitionTimeValue& opened) {
    if (edited == opened) return false;
    if (edited.turnYellowAfter == 0 && edited.turnRedAfter == 0) return true;
    return edited.turnRedAfter > edited.turnYellowAfter;
}

}  // namespace pos::KdsSettingRules
