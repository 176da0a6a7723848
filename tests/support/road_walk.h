#pragma once
// A person's hands and eyes on the terminal's window for a road test: what shows (an item shown,
// in the window and drawn on top at its place), taps at an item's place once it has come to rest
// and takes taps, typing with key events, the texts an item draws, and a picture of each step.
// Failures name the step that made them and leave a picture of the window as it stood.
//
//   test::RoadWalk walk(app.ui, [&] { return app.route(); }, "manager_desktop");
//   walk.step = "history";
//   ASSERT_TRUE(walk.tap("headerEntry_posOrders"));
//   ASSERT_TRUE(walk.at("/posOrder"));
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <functional>
#include <string>

namespace pos::test {

class RoadWalk {
public:
    RoadWalk(QuickFixture& ui, std::function<QString()> route, QString run)
        : ui_(ui), route_(std::move(route)), run_(std::move(run)) {}

    // The step the next failures and pictures are named after.
    std::string step = "start";

    QString route() const { return route_(); }
    QString run() const { return run_; }

    // A picture of the window under <build>/screenshots/<prefix>_<run>_NN_<what>; a blank one fails.
    void shot(const QString& what) {
        ui_.screenshot(QStringLiteral("%1_%2_%3_%4").arg(prefix, run_).arg(++shots_, 2, 10, QChar(u'0')).arg(what));
    }
    QString stuckPicture() { return ui_.screenshotAsItIs(QStringLiteral("%1_%2_stuck_%3").arg(prefix, run_).arg(++stuck_)); }

    bool at(const QString& name, int timeoutMs = 15000) {
        if (ui_.waitFor([&] { return route() == name; }, timeoutMs)) return true;
        ADD_FAILURE() << step << ": still on " << route().toStdString() << " instead of " << name.toStdString() << ": "
                      << stuckPicture().toStdString();
        return false;
    }

    // The items of that name a person sees: shown, and with their middle in the window (a list
    // keeps delegates beyond its fold, a closed drawer lies beside the window).
    QList<QQuickItem*> allShown(const QString& name) {
        const QRectF window(QPointF(0, 0), QSizeF(ui_.window()->size()));
        const auto inWindow = [&](QQuickItem* i) { return window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2))); };
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i || !i->isVisible() || i->opacity() <= 0) return;
            if (i->objectName() == name && inWindow(i)) found << i;
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(ui_.window()->contentItem());
        // Popups and the pages of a stack are reached by the fixture's own search.
        if (found.isEmpty())
            if (QQuickItem* i = ui_.findVisible(name); i && inWindow(i)) found << i;
        return found;
    }
    QQuickItem* shown(const QString& name) {
        const QList<QQuickItem*> found = allShown(name);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Of several of that name the one a person reaches: the one drawn on top at its place.
    QQuickItem* reachable(const QString& name) {
        const QList<QQuickItem*> found = allShown(name);
        for (QQuickItem* i : found) {
            QQuickItem* top = drawnTopmostAt(ui_.window(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
            for (QQuickItem* up = top; up; up = up->parentItem())
                if (up == i) return i;
        }
        return found.isEmpty() ? nullptr : found.back();
    }
    // The item of that name a person's eye finds: shown and drawn on top at its middle (a
    // delegate a list keeps beneath another, or one under a sheet, is not seen).
    QQuickItem* seen(const QString& name) {
        for (QQuickItem* i : allShown(name)) {
            QQuickItem* top = drawnTopmostAt(ui_.window(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
            for (QQuickItem* up = top; up; up = up->parentItem())
                if (up == i) return i;
        }
        return nullptr;
    }
    bool shows(const QString& name, int timeoutMs = 10000) {
        return ui_.waitFor([&] { return shown(name) != nullptr; }, timeoutMs);
    }
    // The first of the names that shows (a control the two canvases name differently).
    QString firstShown(const QStringList& names, int timeoutMs = 10000) {
        QString found;
        ui_.waitFor(
            [&] {
                for (const QString& n : names)
                    if (shown(n)) {
                        found = n;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return found;
    }

    // A tap at the item's place, once it shows, takes taps and has come to rest; `whileLoading`
    // taps through a loading overlay's wait (a control that shows beside its spinner).
    bool tap(const QString& name, int timeoutMs = 10000, bool whileLoading = false) {
        if (!shows(name, timeoutMs)) {
            ADD_FAILURE() << step << ": nothing named " << name.toStdString() << " shows on " << route().toStdString()
                          << "; visible: " << visibleNames().toStdString() << " " << stuckPicture().toStdString();
            return false;
        }
        if (!whileLoading && !ui_.waitFor([&] { return !ui_.loading(); }, timeoutMs))
            ADD_FAILURE() << step << ": the screen never stops loading";
        const auto ready = [&] {
            QQuickItem* item = shown(name);
            return item && item->isEnabled() && !item->property("disabled").toBool() && !item->property("loading").toBool();
        };
        if (!ui_.waitFor(ready, timeoutMs)) {
            ADD_FAILURE() << step << ": " << name.toStdString() << " stays disabled " << stuckPicture().toStdString();
            return false;
        }
        restingPlace([&] { return shown(name); });
        QQuickItem* item = reachable(name);
        if (!item) return false;
        waitForToastsOff(item);
        clickMiddle(item);
        return true;
    }
    // A tap that a person repeats when the screen did not answer it (a layer that was still
    // closing took it): at most three, until `answered` holds.
    bool tapUntil(const QString& name, const std::function<bool()>& answered) {
        for (int i = 0; i < 3; ++i) {
            if (!tap(name)) return false;
            if (ui_.waitFor(answered, 2000)) return true;
        }
        ADD_FAILURE() << step << ": three taps on " << name.toStdString() << " changed nothing";
        return false;
    }
    // Waits until the item of that name stops moving on screen (a cart's card grows to its lines).
    void comeToRest(const QString& name) {
        restingPlace([&] { return shown(name); });
    }
    // While notices show, their layer takes the taps over its whole place, the gaps between the
    // notices too (a phone's header lies under it): a person waits until they have gone.
    void waitForToastsOff(QQuickItem* item) {
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        ui_.waitFor(
            [&] {
                if (shownStartingWith(QStringLiteral("toast_")).isEmpty()) return true;
                QQuickItem* layer = ui_.find(QStringLiteral("toastOverlay"));
                QQuickItem* frame = layer && layer->parentItem() ? layer->parentItem() : layer;
                return !frame || !frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height())).contains(middle);
            },
            10000);
    }
    // A tap on the control named `child` inside the item named `parent` (a card's own button).
    bool tapIn(const QString& parent, const QString& child, int timeoutMs = 10000) {
        if (!shows(parent, timeoutMs)) {
            ADD_FAILURE() << step << ": nothing named " << parent.toStdString() << " shows; visible: " << visibleNames().toStdString()
                          << " " << stuckPicture().toStdString();
            return false;
        }
        const auto inner = [&]() -> QQuickItem* { return within(shown(parent), child); };
        if (!ui_.waitFor([&] { return inner() != nullptr; }, timeoutMs)) {
            ADD_FAILURE() << step << ": " << parent.toStdString() << " has no " << child.toStdString() << " "
                          << stuckPicture().toStdString();
            return false;
        }
        restingPlace(inner);
        QQuickItem* i = inner();
        if (!i) return false;
        waitForToastsOff(i);
        clickMiddle(i);
        return true;
    }
    // A tap at an item already found (a list's live delegate), once it has come to rest.
    void tapItem(QQuickItem* item) {
        restingPlace([&] { return item; });
        waitForToastsOff(item);
        clickMiddle(item);
    }
    // The delegates a list view lays out now, in the order of its rows: a delegate it keeps in
    // its pool for reuse keeps its name and place but is not drawn, and is not among them.
    static QList<QQuickItem*> liveDelegates(QQuickItem* list) {
        QList<QQuickItem*> out;
        if (!list) return out;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            if (QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i)) && item) out << item;
        }
        return out;
    }
    // The first visible item named `name` under `root`.
    static QQuickItem* within(QQuickItem* root, const QString& name) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (found || !i || !i->isVisible()) return;
            if (i != root && i->objectName() == name) {
                found = i;
                return;
            }
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(root);
        return found;
    }
    // Taps the field and types the text with key events, deleting what it held first: from its
    // end, as a long press and delete would (the tap put the cursor where it landed).
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QQuickItem* item = shown(field);
        if (!item) return false;
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(ui_.window(), &end);
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui_.window(), &back);
        }
        ui_.type(text);
        return true;
    }
    QString textOf(const QString& name) {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }
    // The texts an item draws, its own and its visible children's, in order.
    static QStringList textsOf(QQuickItem* item) {
        QStringList out;
        if (!item || !item->isVisible()) return out;
        const QVariant text = item->property("text");
        if (text.isValid() && text.canConvert<QString>() && !text.toString().isEmpty()) out << text.toString();
        for (QQuickItem* child : item->childItems()) out << textsOf(child);
        return out;
    }
    QStringList textsOf(const QString& name) { return textsOf(shown(name)); }
    // The names of what shows, for a failure's message.
    QString visibleNames() {
        QStringList names;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i || !i->isVisible()) return;
            if (!i->objectName().isEmpty()) names << i->objectName();
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(ui_.window()->contentItem());
        names.removeDuplicates();
        return names.join(u' ');
    }
    // Every shown item whose name starts with `prefix`, in the order drawn.
    QList<QQuickItem*> shownStartingWith(const QString& start) {
        const QRectF window(QPointF(0, 0), QSizeF(ui_.window()->size()));
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i || !i->isVisible() || i->opacity() <= 0) return;
            if (i->objectName().startsWith(start) && window.intersects(i->mapRectToScene(QRectF(0, 0, i->width(), i->height()))))
                found << i;
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(ui_.window()->contentItem());
        return found;
    }

    // A finger's drag over an item by `dy` (a list scrolls on: a drag up brings what lies below
    // into sight), slow enough to leave no fling behind.
    void drag(QQuickItem* over, qreal dy) {
        QWindow* w = ui_.window();
        const QPointF from = over->mapToScene(QPointF(over->width() / 2, over->height() / 2 - dy / 2));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) QTest::mouseMove(w, (from + QPointF(0, dy * i / kSteps)).toPoint(), 20);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, (from + QPointF(0, dy)).toPoint(), 200);
        ui_.settle();
    }

    QString prefix = QStringLiteral("road");
    // Taps as a finger makes them: down, a moment, up (a tap handler takes a press and release in
    // the same instant as no tap at all).
    bool fingerTaps = false;

protected:
    // Waits until the item no longer moves (a sheet slides in, a popup grows as it opens).
    void restingPlace(const std::function<QQuickItem*()>& item) {
        QRectF last;
        ui_.waitFor(
            [&] {
                QQuickItem* i = item();
                const QRectF r = i ? i->mapRectToScene(QRectF(0, 0, i->width(), i->height())) : QRectF();
                const bool still = r == last;
                last = r;
                return still;
            },
            2000);
        ui_.settle();
    }
    void clickMiddle(QQuickItem* item) {
        // A person's taps are further apart than the buttons' double-tap throttle.
        TapThrottle::resetForTests();
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (!fingerTaps) {
            ui_.clickAt(at);
            return;
        }
        QTest::mouseMove(ui_.window(), at);
        QTest::mousePress(ui_.window(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(60);
        QTest::mouseRelease(ui_.window(), Qt::LeftButton, Qt::NoModifier, at);
    }

private:

    QuickFixture& ui_;
    std::function<QString()> route_;
    QString run_;
    int shots_ = 0;
    int stuck_ = 0;
};

}  // namespace pos::test
