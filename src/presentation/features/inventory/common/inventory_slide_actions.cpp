#include "presentation/features/inventory/common/inventory_slide_actions.h"

#include "shell/theme/theme.h"

namespace pos::inventory {

namespace {

const QString kSlideDeleteIcon = QStringLiteral("assets/icons/ic_delete_circle.svg");

SlideAction slideIcon(const char* key, const char* icon, QColor ink, QColor background) {
    return SlideAction{QString::fromLatin1(key), QString::fromLatin1(icon), QString(), ink, background};
}

SlideAction slideDelete(QColor background) {
    return SlideAction{QStringLiteral("delete"), QString(), kSlideDeleteIcon, QColor(), background};
}

}  // namespace

QList<SlideAction> InventorySlideActions::masterData(bool shown) {
    if (!shown) return {};
    return {slideDelete(Theme::card())};
}

QList<SlideAction> InventorySlideActions::ingredient(bool shown, bool hasSku, bool canDelete) {
    QList<SlideAction> out;
    if (!shown) return out;
    if (hasSku) out << slideIcon("print", "print", Theme::warning(), Theme::primarySurface());
    if (canDelete) out << slideDelete(Theme::card());
    return out;
}

QList<SlideAction> InventorySlideActions::audit(bool canModify, bool canBalance, bool canDelete) {
    const auto ink = [](bool allowed, QColor colour) { return allowed ? colour : Theme::inactiveIcon(); };
    return {slideIcon("edit", "edit", ink(canModify, Theme::editAction()), Theme::surfaceMuted()),
            slideIcon("balance", "scale", ink(canBalance, Theme::positive()), Theme::surfaceMuted()),
            slideIcon("delete", "delete", ink(canDelete, Theme::negative()), Theme::surfaceMuted())};
}

QList<SlideAction> InventorySlideActions::lostGoods() {
    return {slideIcon("balance", "balance", Theme::primary(), Theme::surfaceMuted()), slideDelete(Theme::card())};
}

QList<SlideAction> InventorySlideActions::countedRow() { return {slideDelete(Theme::dangerSurface())}; }

QList<SlideAction> InventorySlideActions::requestLine() {
    return {slideIcon("delete", "delete", Theme::card(), Theme::shortage())};
}

}  // namespace pos::inventory
