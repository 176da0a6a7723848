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

class InventoryMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY changed FINAL)
    // [{title, entries: [{key, title, icon, route, enabled, active}]}]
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
    Q_INVOKABLE QVariantMap entry(const QString& key) const;

Q_SIGNALS:
    void changed();

private:
    void onNavigationComplete(const QString& route);

    bool small_ = false;
    QString currentRoute_;
};

}  // namespace pos::inventory
