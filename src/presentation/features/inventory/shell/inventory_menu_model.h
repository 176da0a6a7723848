#pragma once
// The inventory menu: its sections (reports, management, general settings) with their entries,
// and what a tap does. On a desktop (in the sidebar) the entry of the current route is marked
// and a tap replaces the whole nested stack; on a small device (the home menu) nothing is
// marked and a tap pushes the page over the menu. The current route starts on "/dashboard" for
// every new menu and changes only through the menu's own taps.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace pos::inventory {

// One entry of the menu (typed for QML, see common/core/gadget_rows.h).
struct InventoryMenuEntryRow {
    Q_GADGET
    QML_VALUE_TYPE(inventoryMenuEntry)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString route MEMBER route FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled FINAL)
    Q_PROPERTY(bool active MEMBER active FINAL)
public:
    QString key;
    QString title;
    QString icon;
    QString route;
    bool enabled = false;
    bool active = false;
    bool operator==(const InventoryMenuEntryRow&) const = default;
};

// One section of the menu; `entries` holds InventoryMenuEntryRow rows.
struct InventoryMenuSection {
    Q_GADGET
    QML_VALUE_TYPE(inventoryMenuSection)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QVariantList entries MEMBER entries FINAL)
public:
    QString title;
    QVariantList entries;
    bool operator==(const InventoryMenuSection&) const = default;
};

class InventoryMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY changed FINAL)
    // inventoryMenuSection rows
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed FINAL)
public:
    explicit InventoryMenuModel(QObject* parent = nullptr);

    bool small() const { return small_; }
    void setSmall(bool small);
    QString currentRoute() const { return currentRoute_; }
    QVariantList sections() const;

    // True when the route's entry is marked: never on small devices nor for an entry without a
    // route; otherwise when the current route begins with it ("/audit/modify" keeps "/audit").
    Q_INVOKABLE bool isRouteActive(const QString& route) const;
    // A tap on the entry of this key; an entry without a route does nothing.
    Q_INVOKABLE void tap(const QString& key);
    // The row of one entry, as `sections` gives it, even of an entry no section shows ("file").
    Q_INVOKABLE pos::inventory::InventoryMenuEntryRow entry(const QString& key) const;

Q_SIGNALS:
    void changed();

private:
    void onNavigationComplete(const QString& route);

    bool small_ = false;
    QString currentRoute_;
};

}  // namespace pos::inventory
