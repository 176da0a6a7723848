#include "presentation/kit/auto_hide_keyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace pos::qml {

AutoHideKeyboard::AutoHideKeyboard(QQuickItem* parent) : QQuickItem(parent) {}

AutoHideKeyboard::~AutoHideKeyboard() {
    if (window_) window_->removeEventFilter(this);
}

void AutoHideKeyboard::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) watch(value.window);
    QQuickItem::itemChange(change, value);
}

void AutoHideKeyboard::watch(QQuickWindow* window) {
    if (window_ == window) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool AutoHideKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // The end of a tap: a press elsewhere has given the focus to whatever it pressed already.
        if (event->type() == QEvent::MouseButtonRelease) {
            tappedAt(static_cast<QMouseEvent*>(event)->scenePosition());
        } else if (event->type() == QEvent::TouchEnd) {
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (!touch->points().isEmpty()) tappedAt(touch->points().constFirst().scenePosition());
        }
    }
    return false;  // the tap goes on to the controls
}

void AutoHideKeyboard::tappedAt(QPointF scenePos) {
    if (!window_ || !isVisible()) return;
    if (!contains(mapFromScene(scenePos))) return;
    QQuickItem* focused = window_->activeFocusItem();
    // Only a text field holds the keyboard; a focused list or screen keeps its keys.
    if (!focused || !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"))) return;
    // Only the screen's own fields: a sheet's or a dialog's field keeps its keyboard (its keypad
    // types into it).
    if (!parentItem() || !parentItem()->isAncestorOf(focused)) return;
    if (focused->contains(focused->mapFromScene(scenePos))) return;
    if (keepOnOverlay_) {
        // Something shown on the window's overlay, above the screen, at the tap.
        const auto children = window_->contentItem()->childItems();
        for (QQuickItem* layer : children) {
            if (!layer->inherits("QQuickOverlay")) continue;
            const auto shown = layer->childItems();
            for (QQuickItem* item : shown)
                if (item->isVisible() && item->contains(item->mapFromScene(scenePos))) return;
        }
    }
    focused->setFocus(false);
    if (QInputMethod* input = QGuiApplication::inputMethod()) input->hide();
}

}  // namespace pos::qml
