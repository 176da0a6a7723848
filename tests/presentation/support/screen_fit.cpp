#include "presentation/support/screen_fit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace pos::test {

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QRectF shownRect(const QQuickItem* item) {
    QRectF seen = sceneRect(item);
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) seen = seen.intersected(sceneRect(up));
    return seen;
}

void visibleNamed(QQuickItem* under, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found << child;
        visibleNamed(child, name, found);
    }
}

QList<QQuickItem*> visibleNamed(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> found;
    visibleNamed(under, name, found);
    return found;
}

namespace {
void collectVisibleItems(QQuickItem* under, QList<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        found << child;
        collectVisibleItems(child, found);
    }
}

void collectVisibleTexts(QQuickItem* under, QList<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0) continue;
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty()) found << child;
        collectVisibleTexts(child, found);
    }
}
}  // namespace

QList<QQuickItem*> visibleItems(QQuickItem* under) {
    QList<QQuickItem*> found;
    collectVisibleItems(under, found);
    return found;
}

QList<QQuickItem*> visibleTexts(QQuickItem* under) {
    QList<QQuickItem*> found;
    collectVisibleTexts(under, found);
    return found;
}

namespace {
QString whyTextIsCut(const QQuickItem* text) {
    const QString shown = text->property("text").toString();
    if (text->property("truncated").toBool()) return shown + QStringLiteral(": cut by an ellipsis");
    const qreal painted = text->property("contentWidth").toReal();
    const Qt::Alignment align = Qt::Alignment(text->property("horizontalAlignment").toInt());
    qreal left = 0;
    if (align & Qt::AlignRight)
        left = text->width() - painted;
    else if (align & Qt::AlignHCenter)
        left = (text->width() - painted) / 2;
    if (left < -0.5) return shown + QStringLiteral(": wider than its box");
    const QRectF drawn = text->mapRectToScene(QRectF(left, 0, painted, text->height()));
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
        if (!up->clip()) continue;
        const QRectF box = sceneRect(up);
        if (drawn.left() < box.left() - 0.5 || drawn.right() > box.right() + 0.5)
            return shown + QStringLiteral(": cut by ") + up->objectName();
    }
    if (const QQuickItem* parent = text->parentItem())
        for (const QQuickItem* other : parent->childItems()) {
            if (other == text || !other->isVisible() || !other->inherits("QQuickText")) continue;
            const QString otherText = other->property("text").toString();
            if (otherText.isEmpty()) continue;
            const qreal otherPainted = other->property("contentWidth").toReal();
            const QRectF otherDrawn =
                other->mapRectToScene(QRectF(0, 0, std::min(otherPainted, other->width()), other->height()));
            if (drawn.intersects(otherDrawn) && drawn.intersected(otherDrawn).width() > 0.5)
                return shown + QStringLiteral(" runs into ") + otherText;
        }
    return {};
}
}  // namespace

std::string textFault(const QQuickItem* text) { return whyTextIsCut(text).toStdString(); }

std::string fingerFault(const QQuickItem* target) {
    const QRectF own = sceneRect(target);
    if (own.width() < 44 - 0.01 || own.height() < 44 - 0.01)
        return QStringLiteral("%1 is %2 × %3 px").arg(target->objectName()).arg(own.width()).arg(own.height()).toStdString();
    const QRectF seen = shownRect(target);
    if (seen.width() < 44 - 0.01 || seen.height() < 44 - 0.01)
        return QStringLiteral("%1 shows %2 × %3 px").arg(target->objectName()).arg(seen.width()).arg(seen.height()).toStdString();
    return {};
}

std::string fingerFaultsAmong(QQuickWindow* window, std::initializer_list<const char*> names) {
    // The window's root item holds the content and the overlay of popups and sheets.
    QQuickItem* top = window->contentItem();
    while (top->parentItem()) top = top->parentItem();
    std::string faults;
    for (const QQuickItem* item : visibleItems(top)) {
        bool named = false;
        for (const char* name : names) named = named || item->objectName() == QLatin1String(name);
        if (!named || shownRect(item).isEmpty()) continue;
        if (const std::string fault = fingerFault(item); !fault.empty()) faults += fault + "\n";
    }
    return faults;
}

}  // namespace pos::test
