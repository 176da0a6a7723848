#pragma once
// The rules of the kitchen display's settings pages: the filter's edits, the
// order of the category and product lists, and the check of a transition pair.
#include "data/remote/kds/kds_setting.h"

#include <QString>
#include <vector>

namespace pos::KdsSettingRules {

// "Show all" on empties both lists; off keeps them (and the copy is invalid until a choice).
KdsFilteringSetting withShowAll(const KdsFilteringSetting& f, bool on);
// A category (or product) switch: the other list is dropped, and an empty choice is "Show all".
KdsFilteringSetting withCategory(const KdsFilteringSetting& f, const QString& id, bool on);
KdsFilteringSetting withProduct(const KdsFilteringSetting& f, const QString& id, bool on);

// Lower case without diacritics, then plain character codes; an absent name is the empty text.
bool nameBefore(const QString& a, const QString& b);

// The wheels reach 23:59:59: a longer saved time is shown (and then saved) as that.
inline constexpr qint64 kMaxWheelSecs = 23 * 3600 + 59 * 60 + 59;
qint64 onWheels(qint64 secs);
// Changed from the pair the sheet opened with, and either both off or red after yellow.
bool transitionValid(const TransitionTimeValue& edited, const TransitionTimeValue& opened);

}  // namespace pos::KdsSettingRules
