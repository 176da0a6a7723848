#include "presentation/features/inventory/shell/inventory_root_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/service_locator.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "presentation/features/inventory/shell/inventory_shell.h"

namespace pos::inventory {

InventoryRootViewModel::InventoryRootViewModel(QObject* parent)
    : QObject(parent), navigator_([this] { return small_; }) {}

InventoryRootViewModel::~InventoryRootViewModel() { InventoryShell::instance().forget(this); }

void InventoryRootViewModel::setSmall(bool small) {
    if (small_ == small) return;
    small_ = small;
    Q_EMIT smallChanged();
}

void InventoryRootViewModel::setSidebarVisible(bool visible) {
    if (sidebarVisible_ == visible) return;
    sidebarVisible_ = visible;
    Q_EMIT sidebarVisibleChanged();
}

QString InventoryRootViewModel::initialRoute() const { return small_ ? InventoryRoutes::kHome : InventoryRoutes::kDashboard; }

void InventoryRootViewModel::start() {
    if (started_) return;
    started_ = true;
    // A registration that fails leaves the screen waiting; the failure goes to the error hook.
    const auto registered = [this] { onRegistered(); };
    startBound(this, InventoryDI::instance().provides(), registered, QStringLiteral("inventory registration"));
}

std::shared_ptr<InventoryCubit> InventoryRootViewModel::inventoryCubit() {
    if (!getIt().isRegistered<InventoryCubit>()) return nullptr;
    const auto cubit = getIt().get<InventoryCubit>();
    if (!inventoryInitStarted_) {
        inventoryInitStarted_ = true;
        spawn(cubit->init(), QStringLiteral("inventory lists"));
    }
    return cubit;
}

void InventoryRootViewModel::onRegistered() {
    // Every opening of the section loads the shared units, warehouses and vendors once, before
    // its first page asks for them: the pages take the holder from the registry and only listen.
    inventoryCubit();
    navigator_.makeCurrent();
    navigator_.start(initialRoute());
    loaded_ = true;
    Q_EMIT loadedChanged();
    InventoryShell::instance().follow(this);
}

}  // namespace pos::inventory
