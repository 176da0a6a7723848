#pragma once
// The inventory root screen "/inventory": it waits for the section's registry module, then
// shows the small-device layout (a nested navigator starting on the home menu "/") or the
// desktop row (the sidebar, hidden at first, beside a nested navigator starting on
// "/dashboard"). Its navigator becomes the section's while the screen lives. Once the
// registrations are done, the shared InventoryCubit's lists are loaded again for the visit.
#include "presentation/features/inventory/routes/inventory_navigator.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

namespace pos::inventory {

class InventoryCubit;

class InventoryRootViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The layout: set by the screen from the window's small-device flag before `start`.
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY smallChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(pos::inventory::InventoryNavigator* navigator READ navigator CONSTANT FINAL)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible WRITE setSidebarVisible NOTIFY sidebarVisibleChanged FINAL)
public:
    explicit InventoryRootViewModel(QObject* parent = nullptr);
    ~InventoryRootViewModel() override;

    bool small() const { return small_; }
    void setSmall(bool small);
    bool loaded() const { return loaded_; }
    InventoryNavigator* navigator() { return &navigator_; }
    bool sidebarVisible() const { return sidebarVisible_; }
    void setSidebarVisible(bool visible);

    // Starts the registration (once per screen); `loaded` follows when it has completed.
    Q_INVOKABLE void start();
    Q_INVOKABLE void toggleSidebar() { setSidebarVisible(!sidebarVisible_); }
    // The initial route of the layout.
    Q_INVOKABLE QString initialRoute() const;

    // The section's shared holder; the first read of a visit (at the latest when the registrations
    // are done) starts loading its units, warehouses and vendors (not awaited). None before the
    // registrations.
    std::shared_ptr<InventoryCubit> inventoryCubit();

Q_SIGNALS:
    void smallChanged();
    void loadedChanged();
    void sidebarVisibleChanged();

private:
    void onRegistered();

    bool small_ = false;
    bool started_ = false;
    bool loaded_ = false;
    bool sidebarVisible_ = false;
    bool inventoryInitStarted_ = false;
    InventoryNavigator navigator_;
};

}  // namespace pos::inventory
