#include "presentation/features/inventory/shell/inventory_menu_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/inventory/shell/inventory_menu.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"

#include <QVariantMap>

namespace pos::inventory {

InventoryMenuModel::InventoryMenuModel(QObject* parent) : QObject(parent), currentRoute_(InventoryRoutes::kDashboard) {}

void InventoryMenuModel::setSmall(bool small) {
    if (small_ == small) return;
    small_ = small;
    Q_EMIT changed();
}

bool InventoryMenuModel::isRouteActive(const QString& route) const {
    if (small_ || route.isEmpty() || currentRoute_.isEmpty()) return false;
    return currentRoute_.startsWith(route);
}

namespace {
InventoryMenuEntryRow inventoryMenuEntryOf(InventoryMenu entry, bool active) {
    const QString route = InventoryMenuExt::route(entry).value_or(QString());
    return InventoryMenuEntryRow{InventoryMenuExt::key(entry), InventoryMenuExt::title(entry), InventoryMenuExt::icon(entry),
                            route, !route.isEmpty(), active};
}
}  // namespace

InventoryMenuEntryRow InventoryMenuModel::entry(const QString& key) const {
    for (InventoryMenu e : InventoryMenuExt::all())
        if (InventoryMenuExt::key(e) == key) return inventoryMenuEntryOf(e, isRouteActive(InventoryMenuExt::route(e).value_or(QString())));
    return {};
}

QVariantList InventoryMenuModel::sections() const {
    QVariantList out;
    for (const auto& [type, entries] : inventoryMenuGroups()) {
        QVariantList rows;
        for (InventoryMenu entry : entries)
            rows.append(rowValue(inventoryMenuEntryOf(entry, isRouteActive(InventoryMenuExt::route(entry).value_or(QString())))));
        out.append(rowValue(InventoryMenuSection{InventoryMenuTypeExt::title(type), rows}));
    }
    return out;
}

void InventoryMenuModel::tap(const QString& key) {
    for (InventoryMenu entry : InventoryMenuExt::all()) {
        if (InventoryMenuExt::key(entry) != key) continue;
        const auto route = InventoryMenuExt::route(entry);
        if (!route) return;
        if (small_) {
            InventoryNavigate::navigateTo(*route);
        } else {
            InventoryNavigate::pushNamedAndRemoveUntil(*route);
            onNavigationComplete(*route);
        }
        return;
    }
}

void InventoryMenuModel::onNavigationComplete(const QString& route) {
    if (route == currentRoute_) return;
    currentRoute_ = route;
    Q_EMIT changed();
}

}  // namespace pos::inventory
