#include "ui_core/widgets/tablet_menu_controller.h"

namespace pos {

void TabletMenuController::addAll(const QVariantList& entries) {
    if (entries.isEmpty()) return;
    int index = 0;
    for (const QVariant& v : entries) {
        const QVariantMap m = v.toMap();
        entries_.append(KitMenuEntry{m.value(QStringLiteral("id")).toString(), m.value(QStringLiteral("title")).toString(),
                                     m.value(QStringLiteral("icon")).toString(), index++});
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
    for (const KitMenuEntry& e : entries_) {
        if (e.id == selectedId_)
            return {{QStringLiteral("icon"), e.icon}, {QStringLiteral("title"), e.title}, {QStringLiteral("id"), e.id},
                    {QStringLiteral("index"), e.index}};
    }
    return {};
}

}  // namespace pos
