#pragma once
// The side menu of the selling home: which entries an employee is offered (by rights, device
// class, brand and switches), which one is selected by the home mode, and what each one opens.
#include "data/models/catalog/user_info.h"
#include "presentation/common/catalog/home_config_cubit.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct DrawerContext {
    std::optional<UserInfo> user;
    bool smallDevice = false;
    bool vantorel = false;
    bool employeePayout = false;
    std::optional<HomeScreenMode> mode;  // absent when no home layout is reachable
};

struct DrawerEntry {
    QString key;  // "management", "home", "kitchen", "shift", "giftCard", "report", "inventory",
                  // "invoice", "system", "setting", "payout"
    QString title;
    QString icon;  // Material icon name; empty for a section title
    bool section = false;
    bool selected = false;
    bool operator==(const DrawerEntry&) const = default;
};

namespace HomeDrawer {
std::vector<DrawerEntry> entries(const DrawerContext& c);
// The route an entry pushes, or empty for the entries that only switch the home mode (and on
// small devices push their own screen: see modeRoute).
QString routeOf(const QString& key, bool newShift);
// The mode an entry switches the home to, when it is one of the two mode entries.
std::optional<HomeScreenMode> modeOf(const QString& key);
// On small devices the mode entries also open their screen.
QString modeRoute(const QString& key);
}  // namespace HomeDrawer

}  // namespace pos
