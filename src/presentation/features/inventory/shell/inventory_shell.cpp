#include "presentation/features/inventory/shell/inventory_shell.h"

#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_root_view_model.h"

#include "shell/routes/app_navigate.h"

#include <QQmlEngine>

namespace pos::inventory {

InventoryShell::InventoryShell(QObject* parent) : QObject(parent) {}

InventoryShell& InventoryShell::instance() {
    static InventoryShell* shell = new InventoryShell();
    return *shell;
}

InventoryShell* InventoryShell::create(QQmlEngine*, QJSEngine*) {
    InventoryShell* shell = &instance();
    QQmlEngine::setObjectOwnership(shell, QQmlEngine::CppOwnership);
    return shell;
}

bool InventoryShell::hasSidebar() const { return root_ && root_->loaded() && !root_->small(); }
bool InventoryShell::sidebarVisible() const { return hasSidebar() && root_->sidebarVisible(); }

void InventoryShell::toggleSidebar() {
    if (hasSidebar()) root_->toggleSidebar();
}

void InventoryShell::showHomeMenu() { InventoryNavigate::pushNamedAndRemoveUntil(InventoryRoutes::kHome); }
void InventoryShell::navigateTo(const QString& route) { InventoryNavigate::navigateTo(route); }
void InventoryShell::pushNamedAndRemoveUntil(const QString& route) { InventoryNavigate::pushNamedAndRemoveUntil(route); }

void InventoryShell::pop() {
    if (InventoryNavigator* n = InventoryNavigator::current()) n->pop();
}

void InventoryShell::leaveSection() {
    if (Navigator* root = Navigator::root(); root && root->canPop()) root->pop();
}

void InventoryShell::backToHome() {
    if (Navigator::root()) AppNavigate::popHome();
}

std::shared_ptr<InventoryCubit> InventoryShell::inventoryCubit() { return root_ ? root_->inventoryCubit() : nullptr; }

void InventoryShell::follow(InventoryRootViewModel* root) {
    if (root_ == root) return;
    QObject::disconnect(sidebarConnection_);
    root_ = root;
    if (root)
        sidebarConnection_ = connect(root, &InventoryRootViewModel::sidebarVisibleChanged, this, &InventoryShell::changed);
    Q_EMIT changed();
}

void InventoryShell::forget(InventoryRootViewModel* root) {
    if (root_ != root) return;
    QObject::disconnect(sidebarConnection_);
    root_ = nullptr;
    Q_EMIT changed();
}

}  // namespace pos::inventory
