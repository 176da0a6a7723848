#include "support/screen_check.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace pos::test {

namespace {
// A picture is blank when one colour covers this share of it or more: the widest empty state
// still draws its words and picture over more than a two-hundredth of the window.
constexpr double kBlankShare = 0.995;
// A layer shows nothing when one colour covers all of its part of the picture but a thousandth: a
// sheet's title row alone draws more.
constexpr double kEmptyLayerShare = 0.999;

// The share of the region's pixels that have its most frequent colour: a majority vote finds the
// one colour that may cover nearly all of it, a second pass counts it.
double dominantColourShare(const QImage& picture, const QRect& region) {
    const QRect area = region.intersected(picture.rect());
    if (area.isEmpty()) return 1.0;
    QRgb candidate = 0;
    qint64 votes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = line[x] | 0xff000000u;
            if (votes == 0) {
                candidate = pixel;
                votes = 1;
            } else {
                votes += pixel == candidate ? 1 : -1;
            }
        }
    }
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) count += (line[x] | 0xff000000u) == candidate ? 1 : 0;
    }
    return double(count) / double(qint64(area.width()) * area.height());
}

QQuickItem* topItemOf(QQuickWindow* window) {
    QQuickItem* top = window->contentItem();
    while (top->parentItem()) top = top->parentItem();
    return top;
}

QString describeItem(const QQuickItem* item) {
    const QString name = item->objectName().isEmpty() ? QStringLiteral("(no name)") : item->objectName();
    return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + name;
}

// Whether an item with content shows something over its area: a rectangle of a transparent colour
// only outlines it at most.
bool paintsItsArea(const QQuickItem* item) {
    if (!(item->flags() & QQuickItem::ItemHasContents)) return false;
    if (item->inherits("QQuickRectangle")) return item->property("color").value<QColor>().alpha() > 0;
    if (item->inherits("QQuickText")) return !item->property("text").toString().isEmpty();
    return true;
}

QQuickItem* topmostUnder(QQuickItem* item, QPointF scenePos) {
    if (!item->isVisible() || item->opacity() <= 0) return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    const bool inside = QRectF(0, 0, item->width(), item->height()).contains(local);
    if (item->clip() && !inside) return nullptr;
    // Children paint in the order of their z, those of equal z in the order of the tree; those
    // below zero paint under their parent.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend() && (*it)->z() >= 0; ++it)
        if (QQuickItem* hit = topmostUnder(*it, scenePos)) return hit;
    if (inside && paintsItsArea(item)) return item;
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if ((*it)->z() < 0)
            if (QQuickItem* hit = topmostUnder(*it, scenePos)) return hit;
    return nullptr;
}

bool isAncestorOf(const QQuickItem* up, const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i == up) return true;
    return false;
}
}  // namespace

std::string blankPictureFault(const QImage& picture, const QList<QRect>& layers, bool dimmed) {
    if (picture.isNull()) return "no picture";
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const double share = dominantColourShare(rgb, rgb.rect());
    if (share >= kBlankShare)
        return QStringLiteral("blank: one colour over %1 % of the picture").arg(share * 100, 0, 'f', 1).toStdString();
    if (!dimmed || layers.isEmpty()) return {};
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect& layer : layers) {
        const QRect inPicture(QPoint(qRound(layer.x() * ratio), qRound(layer.y() * ratio)),
                              QSize(qRound(layer.width() * ratio), qRound(layer.height() * ratio)));
        if (!inPicture.intersected(rgb.rect()).isEmpty() && dominantColourShare(rgb, inPicture) < kEmptyLayerShare) return {};
    }
    QString where;
    for (const QRect& layer : layers)
        where += QStringLiteral(" [%1,%2 %3x%4]").arg(layer.x()).arg(layer.y()).arg(layer.width()).arg(layer.height());
    return ("blank: nothing but the scrim; the open layers show nothing in the picture:" + where).toStdString();
}

QList<QRect> openLayers(QQuickWindow* window, bool* dimmed) {
    QList<QRect> layers;
    bool scrim = false;
    for (QQuickItem* overlay : window->contentItem()->childItems()) {
        if (!overlay->inherits("QQuickOverlay") || !overlay->isVisible()) continue;
        for (QQuickItem* child : overlay->childItems()) {
            if (!child->isVisible() || child->opacity() <= 0) continue;
            if (child->inherits("QQuickPopupItem"))
                layers << child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).toAlignedRect();
            // A modal popup's dimmer fills the overlay; a bar of keys placed in it (a field's
            // accessory) is no scrim.
            else if (child->width() >= overlay->width() && child->height() >= overlay->height())
                scrim = true;
        }
    }
    if (dimmed) *dimmed = scrim;
    return layers;
}

std::string blankPictureFault(QQuickWindow* window, const QImage& picture) {
    bool dimmed = false;
    const QList<QRect> layers = openLayers(window, &dimmed);
    return blankPictureFault(picture, layers, dimmed);
}

QQuickItem* drawnTopmostAt(QQuickWindow* window, QPointF windowPos) { return topmostUnder(topItemOf(window), windowPos); }

std::string placeFault(QQuickWindow* window, const QQuickItem* control) {
    if (!control) return "no such control";
    const QString name = describeItem(control);
    for (const QQuickItem* i = control; i; i = i->parentItem()) {
        if (!i->isVisible()) return (name + QStringLiteral(" is hidden")).toStdString();
        if (i->opacity() <= 0) return (name + QStringLiteral(" is transparent (") + describeItem(i) + QLatin1Char(')')).toStdString();
    }
    const QRectF bounds = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(window->size())).adjusted(-0.5, -0.5, 0.5, 0.5);
    const auto rectText = [](const QRectF& r) {
        return QStringLiteral("x %1–%2, y %3–%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
    };
    if (bounds.isEmpty()) return (name + QStringLiteral(" has no size")).toStdString();
    if (!inside.contains(bounds))
        return (name + QStringLiteral(" spans %1 in a window of %2 × %3").arg(rectText(bounds)).arg(window->width()).arg(window->height()))
            .toStdString();
    for (const QQuickItem* up = control->parentItem(); up; up = up->parentItem()) {
        if (!up->clip()) continue;
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (!box.contains(bounds))
            return (name + QStringLiteral(" spans %1, cut by %2 at %3").arg(rectText(bounds), describeItem(up), rectText(box))).toStdString();
    }
    // What the control's own widget draws over it (its icon or label beside a touch area) is
    // its face; anything else at its centre covers it.
    const QQuickItem* top = drawnTopmostAt(window, bounds.center());
    const QQuickItem* parent = control->parentItem();
    const QQuickItem* own = parent && parent != window->contentItem() ? parent : control;
    if (top && !isAncestorOf(own, top) && !isAncestorOf(top, control))
        return (name + QStringLiteral(" is covered at its centre by ") + describeItem(top)).toStdString();
    return {};
}

}  // namespace pos::test
