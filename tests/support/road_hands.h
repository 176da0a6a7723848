#pragma once
// The waiter's road's hands on the terminal's window: the road walk's eyes (what shows, where it
// is, the route) with taps that wait for what lies over an item to go, taps on a text or at a
// point, and the texts read off an item. Every failure names the step the road is in and leaves
// a picture of the window as it stands.
//
//   test::RoadHands hands(app.ui, [&] { return app.route(); }, "waiter_desktop");
//   hands.step = "seat_guests";
//   ASSERT_TRUE(hands.tap("tile_T1"));
#include "support/quick_fixture.h"
#include "support/road_walk.h"
#include "support/screen_check.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <functional>
#include <string>

namespace pos::test {

class RoadHands : public RoadWalk {
public:
    RoadHands(QuickFixture& ui, std::function<QString()> route, QString run)
        : RoadWalk(ui, std::move(route), std::move(run)), ui(ui) {}

    // The item of that name drawn on top at its centre, or null when something covers each.
    QQuickItem* uncovered(const QString& name) {
        for (QQuickItem* i : allShown(name)) {
            // A touch area draws nothing itself: the control it lies on is what shows.
            const bool drawsNothing = !(i->flags() & QQuickItem::ItemHasContents) && i->childItems().isEmpty();
            QQuickItem* face = drawsNothing && i->parentItem() ? i->parentItem() : i;
            QQuickItem* top = drawnTopmostAt(ui.window(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
            for (QQuickItem* up = top; up; up = up->parentItem())
                if (up == face) return i;
        }
        return nullptr;
    }
    // Whether a toast is what lies over the item's centre.
    bool coveredByToast(const QString& name) {
        QQuickItem* i = shown(name);
        if (!i) return false;
        for (QQuickItem* up = drawnTopmostAt(ui.window(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2))); up; up = up->parentItem())
            if (up->objectName() == QLatin1String("toastOverlay")) return true;
        return false;
    }
    // A tap at the item's centre once it shows, takes taps and has come to rest.
    bool tap(const QString& name, int timeoutMs = 10000) {
        if (!shows(name, timeoutMs)) {
            ADD_FAILURE() << step << ": nothing named " << name.toStdString() << " shows on " << route().toStdString()
                          << "; visible: " << visibleNames().toStdString() << " " << stuckPicture().toStdString();
            return false;
        }
        // The loading overlay takes every tap, as it would a person's.
        if (!ui.waitFor([&] { return !ui.loading(); }, timeoutMs)) ADD_FAILURE() << step << ": the screen never stops loading";
        const auto ready = [&] {
            QQuickItem* item = shown(name);
            return item && item->isEnabled() && !item->property("disabled").toBool() && !item->property("loading").toBool();
        };
        if (!ui.waitFor(ready, timeoutMs)) {
            ADD_FAILURE() << step << ": " << name.toStdString() << " stays disabled " << stuckPicture().toStdString();
            return false;
        }
        if (!comeToRest([&] { return shown(name); })) return false;
        // What lies over it for a while (a dialog fading out) goes first, as a person waits for
        // it; a notice that stays over it is tapped away, as a person does.
        if (!ui.waitFor([&] { return uncovered(name) != nullptr; }, 4000) && coveredByToast(name)) {
            QQuickItem* i = shown(name);
            if (i) tapItem(i);
            ui.waitFor([&] { return uncovered(name) != nullptr; }, 4000);
        }
        QQuickItem* item = reachable(name);
        if (!item) return false;
        return tapItem(item);
    }
    // A tap on the control named `child` inside the item named `parent` (a card's own button).
    bool tapIn(const QString& parent, const QString& child) {
        if (!shows(parent)) {
            ADD_FAILURE() << step << ": nothing named " << parent.toStdString() << " shows " << stuckPicture().toStdString();
            return false;
        }
        const auto inner = [&]() -> QQuickItem* { return childNamed(shown(parent), child); };
        if (!ui.waitFor([&] { return inner() != nullptr; })) {
            ADD_FAILURE() << step << ": " << parent.toStdString() << " has no " << child.toStdString();
            return false;
        }
        if (!comeToRest(inner)) return false;
        QQuickItem* i = inner();
        return i && tapItem(i);
    }
    // A tap on the row or button that reads `text` (a list whose rows carry no name), once it
    // shows uncovered.
    bool tapText(const QString& text, int timeoutMs = 10000) {
        const auto find = [&]() -> QQuickItem* {
            const QRectF window(QPointF(0, 0), QSizeF(ui.window()->size()));
            QQuickItem* found = nullptr;
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
                if (found || !i || !i->isVisible() || i->opacity() <= 0) return;
                if (i->metaObject()->indexOfProperty("font") >= 0 && i->property("text").toString() == text &&
                    window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)))) {
                    QQuickItem* top = drawnTopmostAt(ui.window(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
                    for (QQuickItem* up = top; up; up = up->parentItem())
                        if (up == i || up == i->parentItem()) found = i;
                    if (found) return;
                }
                for (QQuickItem* c : i->childItems()) walk(c);
            };
            walk(ui.window()->contentItem());
            return found;
        };
        if (!ui.waitFor([&] { return find() != nullptr; }, timeoutMs)) {
            ADD_FAILURE() << step << ": nothing reading " << text.toStdString() << " shows on " << route().toStdString() << " "
                          << stuckPicture().toStdString();
            return false;
        }
        if (!comeToRest(find)) return false;
        QQuickItem* item = find();
        return item && tapItem(item);
    }
    // A tap at a point of the window (beside a dialog, on an empty part of the screen).
    void tapAt(QPointF windowPos) {
        ui.settle();
        TapThrottle::resetForTests();
        ui.clickAt(windowPos);
    }
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QQuickItem* item = shown(field);
        if (!item) return false;
        // What the field held goes first, from its end (the tap put the cursor where it landed).
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(ui.window(), &end);
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
        return true;
    }
    // Every text drawn inside the item of that name, in the order of the item tree.
    QStringList textsIn(const QString& name) {
        QStringList out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i || !i->isVisible()) return;
            const QVariant t = i->property("text");
            if (t.isValid() && !t.toString().isEmpty() && i->metaObject()->indexOfProperty("font") >= 0) out << t.toString();
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(shown(name));
        return out;
    }
    static QQuickItem* childNamed(QQuickItem* root, const QString& name) { return within(root, name); }
    QuickFixture& ui;

private:
    bool comeToRest(const std::function<QQuickItem*()>& item) {
        restingPlace(item);
        return item() != nullptr;
    }
    bool tapItem(QQuickItem* item) {
        clickMiddle(item);
        return true;
    }
};

}  // namespace pos::test
