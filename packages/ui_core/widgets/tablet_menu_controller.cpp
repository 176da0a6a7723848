#include "ui_core/widgets/tablet_menu_controller.h"

namespace pos {

void TabletMenuController::addAll(const QVariantList& entries) {
    if (entries.isEmpty()) return;
    int index = 0;
    for (const QVariant& v : entries) {
        QVariantMap m = v.toMap();
        m.insert(QStringLiteral("index"), index++);
        entries_.append(m);
    }
    selectedId_ = entries.constFirst().toMap().value(QStringLiteral("id")).toString();
    Q_EMIT changed();
}

void TabletMenuController::updateMenuSelected(const QString& id) {
    if (id == selectedId_) return;
    selectedId_ = id;
    Q_EMIT changed();
}

QVariantMap TabletMenuController::selectedMenu() const {
    for (const QVariant& v : entries_) {
        const QVariantMap m = v.toMap();
        if (m.value(QStringLiteral("id")).toString() == selectedId_) return m;
    }
    return {};
}

}  // namespace pos
