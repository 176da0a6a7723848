#include "presentation/features/inventory/shell/inventory_menu.h"

#include "generated/s.h"

namespace pos::inventory {

namespace {
struct InventoryMenuRow {
    InventoryMenu entry;
    const char* key;
    const char* icon;
    const char* route;  // nullptr: none
    QString (S::*title)() const;
};

const InventoryMenuRow kInventoryMenuRows[] = {
    {InventoryMenu::dashboard, "dashboard", "bar_chart", "/dashboard", &S::invMenuDashboard},
    {InventoryMenu::ingredientStock, "ingredientStock", "inventory", "/ingredientStock", &S::invMenuInventoryStock},
    {InventoryMenu::warningStock, "warningStock", "warning", "/warningStock", &S::invMenuWarningMaterials},
    {InventoryMenu::requestInbound, "requestInbound", "arrow_downward", "/inbound", &S::invMenuRequestInbound},
    {InventoryMenu::audit, "audit", "assignment", "/audit", &S::invMenuInventoryAudit},
    {InventoryMenu::lostGoods, "lostGoods", "error_outline", "/lostGoods", &S::invMenuLostGoods},
    {InventoryMenu::inOutTransactions, "inOutTransactions", "swap_horiz", "/inOut", &S::invMenuInOutTransactions},
    {InventoryMenu::file, "file", "description", nullptr, &S::invMenuFile},
    {InventoryMenu::vendors, "vendors", "shopping_bag", "/vendors", &S::invMenuVendors},
    {InventoryMenu::warehouses, "warehouses", "store", "/warehouses", &S::invMenuWarehouses},
    {InventoryMenu::units, "units", "grid_view", "/units", &S::invMenuUnits},
    {InventoryMenu::materials, "materials", "menu_book", "/materials", &S::invMenuMaterials},
};

const InventoryMenuRow& inventoryMenuRow(InventoryMenu entry) { return kInventoryMenuRows[static_cast<int>(entry)]; }
}  // namespace

const std::vector<InventoryMenu>& InventoryMenuExt::all() {
    static const std::vector<InventoryMenu> entries = [] {
        std::vector<InventoryMenu> out;
        for (const auto& row : kInventoryMenuRows) out.push_back(row.entry);
        return out;
    }();
    return entries;
}

QString InventoryMenuExt::localizedTitle(InventoryMenu entry, const S& s) { return (s.*inventoryMenuRow(entry).title)(); }
QString InventoryMenuExt::title(InventoryMenu entry) { return localizedTitle(entry, S::current()); }
QString InventoryMenuExt::icon(InventoryMenu entry) { return QString::fromLatin1(inventoryMenuRow(entry).icon); }
QString InventoryMenuExt::key(InventoryMenu entry) { return QString::fromLatin1(inventoryMenuRow(entry).key); }

std::optional<QString> InventoryMenuExt::route(InventoryMenu entry) {
    const char* r = inventoryMenuRow(entry).route;
    if (!r) return std::nullopt;
    return QString::fromLatin1(r);
}

std::optional<InventoryMenuType> InventoryMenuExt::group(InventoryMenu entry) {
    for (const auto& [type, entries] : inventoryMenuGroups())
        for (InventoryMenu e : entries)
            if (e == entry) return type;
    return std::nullopt;
}

QString InventoryMenuTypeExt::localizedTitle(InventoryMenuType type, const S& s) {
    switch (type) {
    case InventoryMenuType::report: return s.invMenuReports();
    case InventoryMenuType::management: return s.invMenuManagement();
    case InventoryMenuType::generalSetting: return s.invMenuGeneralSettings();
    }
    return {};
}

QString InventoryMenuTypeExt::title(InventoryMenuType type) { return localizedTitle(type, S::current()); }

const std::vector<std::pair<InventoryMenuType, std::vector<InventoryMenu>>>& inventoryMenuGroups() {
    using M = InventoryMenu;
    static const std::vector<std::pair<InventoryMenuType, std::vector<InventoryMenu>>> groups = {
        {InventoryMenuType::report, {M::dashboard, M::ingredientStock, M::warningStock}},
        {InventoryMenuType::management, {M::requestInbound, M::audit, M::lostGoods, M::inOutTransactions}},
        {InventoryMenuType::generalSetting, {M::vendors, M::warehouses, M::units, M::materials}},
    };
    return groups;
}

}  // namespace pos::inventory
