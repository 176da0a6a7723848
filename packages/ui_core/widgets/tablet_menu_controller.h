#pragma once
// The side menu of the tablet settings screens: its entries and the selected one.
#include <QObject>
#include <QVariantList>

namespace pos {

class TabletMenuController : public QObject {
    Q_OBJECT
    // Entries {icon, title, id, index}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QVariantList entries() const { return entries_; }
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
    QVariantList entries_;
    QString selectedId_;
};

}  // namespace pos
