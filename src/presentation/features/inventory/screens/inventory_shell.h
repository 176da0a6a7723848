#pragma once
// What the pages of the inventory section reach of the root screen that shows them: the
// sidebar's visibility (desktop only: none on small devices, where `hasSidebar` is false) and
// the moves on the section's navigator. One object for the application; it follows the root
// screen being shown.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace pos::inventory {

class InventoryCubit;
class InventoryRootViewModel;

class InventoryShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasSidebar READ hasSidebar NOTIFY changed FINAL)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY changed FINAL)
public:
    static InventoryShell* create(QQmlEngine*, QJSEngine*);
    static InventoryShell& instance();

    bool hasSidebar() const;
    bool sidebarVisible() const;

    Q_INVOKABLE void toggleSidebar();
    // The phone's menu button: back to the home menu "/" with every other route removed.
    Q_INVOKABLE void showHomeMenu();
    Q_INVOKABLE void navigateTo(const QString& route);
    Q_INVOKABLE void pushNamedAndRemoveUntil(const QString& route);
    Q_INVOKABLE void pop();
    // The sidebar's "Go back" (leaves the section) and "Back to Home" (the home screen alone).
    Q_INVOKABLE void leaveSection();
    Q_INVOKABLE void backToHome();

    // The shared InventoryCubit as the root screen shown hands it out (its lists load at the
    // visit's first read); none outside the section.
    std::shared_ptr<InventoryCubit> inventoryCubit();

    void follow(InventoryRootViewModel* root);
    void forget(InventoryRootViewModel* root);

Q_SIGNALS:
    void changed();

private:
    explicit InventoryShell(QObject* parent = nullptr);
    QPointer<InventoryRootViewModel> root_;
    QMetaObject::Connection sidebarConnection_;
};

}  // namespace pos::inventory
