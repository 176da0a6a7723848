#pragma once
// The entries and groups of the inventory menu, with their titles, icons and routes. The entry
// `file` has no route and belongs to no group, so the menu never shows it.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos {
class S;
}

namespace pos::inventory {

enum class InventoryMenuType { report, management, generalSetting };

enum class InventoryMenu {
    dashboard,
    ingredientStock,
    warningStock,
    requestInbound,
    audit,
    lostGoods,
    inOutTransactions,
    file,
    vendors,
    warehouses,
    units,
    materials,
};

namespace InventoryMenuExt {
const std::vector<InventoryMenu>& all();
QString localizedTitle(InventoryMenu entry, const S& s);
QString title(InventoryMenu entry);  // in the current language
QString icon(InventoryMenu entry);   // the Material icon's name in the kit's font
std::optional<QString> route(InventoryMenu entry);
std::optional<InventoryMenuType> group(InventoryMenu entry);
// The menu entry a name such as "units" gives (the QML side names entries so).
QString key(InventoryMenu entry);
}  // namespace InventoryMenuExt

namespace InventoryMenuTypeExt {
QString localizedTitle(InventoryMenuType type, const S& s);
QString title(InventoryMenuType type);
}  // namespace InventoryMenuTypeExt

// The menu's sections in order: reports, management, general settings, each with its entries.
const std::vector<std::pair<InventoryMenuType, std::vector<InventoryMenu>>>& inventoryMenuGroups();

}  // namespace pos::inventory
