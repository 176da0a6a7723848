#pragma once
// The side menu of the tablet settings screens: its entries and the selected one.
#include "ui_core/widgets/kit_rows.h"

#include <QObject>
#include <QVariantList>

namespace pos {

class TabletMenuController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<pos::KitMenuEntry> entries READ entries NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QList<KitMenuEntry> entries() const { return entries_; }
    QString selectedId() const { return selectedId_; }

    // Appends entries {icon, title, id} numbered from 0 and selects the first; an empty list
    // changes nothing.
    Q_INVOKABLE void addAll(const QVariantList& entries);
    Q_INVOKABLE void updateMenuSelected(const QString& id);
    // The selected entry; empty when none has the selected id.
    Q_INVOKABLE QVariantMap selectedMenu() const;

Q_SIGNALS:
    void changed();

private:
    QList<KitMenuEntry> entries_;
    QString selectedId_;
};

}  // namespace pos
