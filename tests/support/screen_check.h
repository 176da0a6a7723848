#pragma once
// What a screen test checks of what is drawn: whether a picture of the window shows anything,
// and whether a control is drawn where a person would touch it. Each answers why not as plain
// text (empty when all is well), so that a failing check reads it.
#include <QList>
#include <QPointF>
#include <QRect>
#include <string>

class QImage;
class QQuickItem;
class QQuickWindow;

namespace pos::test {

// Why a picture of a window is blank: one colour over nearly all of it, or, while a modal layer
// dims the window, none of the open layers (popups, sheets, drawers at `layers`, window
// coordinates) showing anything inside the picture: nothing but the scrim.
std::string blankPictureFault(const QImage& picture, const QList<QRect>& layers, bool dimmed);
// The same for the window's picture as grabbed now, with its open layers read from the overlay.
std::string blankPictureFault(QQuickWindow* window, const QImage& picture);

// The rectangles of the open layers of the window's overlay, and whether a scrim dims the window.
QList<QRect> openLayers(QQuickWindow* window, bool* dimmed = nullptr);

// The item the window draws topmost at a point of the window: the last painted item with
// something to show (a transparent rectangle shows nothing) whose area holds the point.
QQuickItem* drawnTopmostAt(QQuickWindow* window, QPointF windowPos);

// Why a control of a sheet or a dialog is not drawn at its place: hidden (itself or a layer above
// it), its bounds not inside the window, or another layer drawn over its centre (what the
// control's own widget draws there, its icon or label, is its face, not a cover).
std::string placeFault(QQuickWindow* window, const QQuickItem* control);

}  // namespace pos::test
