#pragma once
// What a person sees of a screen's items: where an item stands in the window, the visible items
// of a name, whether a text shows whole where it stands, and whether a target takes a finger.
#include <QList>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <string>

class QQuickItem;
class QQuickWindow;

namespace pos::test {

// The item's rectangle in the window.
QRectF sceneRect(const QQuickItem* item);
// The part of the item the window shows: its rectangle cut by every clipping item above it.
QRectF shownRect(const QQuickItem* item);
// The visible items of that objectName under the item, as the window draws them.
void visibleNamed(QQuickItem* under, const QString& name, QList<QQuickItem*>& found);
QList<QQuickItem*> visibleNamed(QQuickItem* under, const QString& name);
// Every visible item under the item, as the window draws them.
QList<QQuickItem*> visibleItems(QQuickItem* under);
// The visible texts under the item (Text items with something to show).
QList<QQuickItem*> visibleTexts(QQuickItem* under);
// Why a text does not show whole where it stands (empty when it does): cut by an ellipsis,
// drawn wider than its box, cut by a clipping container, or run into a text beside it. Told as
// plain text, so that a failing check reads it.
std::string textFault(const QQuickItem* text);
// Why a target does not take a finger (empty when it does): smaller than 44 × 44 px, or less
// of it shown than that.
std::string fingerFault(const QQuickItem* target);
// The finger faults of every shown item of those names in the window, its popups and sheets
// included, one a line (empty when each takes a finger).
std::string fingerFaultsAmong(QQuickWindow* window, std::initializer_list<const char*> names);

}  // namespace pos::test
