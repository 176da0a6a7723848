#include "app/start_window.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/window/app_handler.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <memory>
#include <utility>

namespace pos {

namespace {

// A painted drawing of the warm-up: the screens' vector icons are painted items, each drawn from a
// texture of its own (not the shared atlas the images use), which the software renderer meets as
// another kind of drawing. Made here, as QML of the splash knows no painted item of its own.
class WarmUpPainting : public QQuickPaintedItem {
public:
    WarmUpPainting(QQuickItem* parent, qreal side, qreal opacity) : QQuickPaintedItem(parent) {
        setSize(QSizeF(side, side));
        setOpacity(opacity);
        // Under the warm-up's white cover, the item's last child.
        setZ(-1);
    }
    // Any few pixels in the painter's own pen: the drawing is never seen.
    void paint(QPainter* painter) override { painter->drawLine(QPointF(0, 0), QPointF(width(), height())); }
};

void addPaintings(QQuickWindow* window) {
    auto* warmUp = window->findChild<QQuickItem*>(QStringLiteral("startWarmUp"));
    auto* clip = window->findChild<QQuickItem*>(QStringLiteral("startWarmUpClip"));
    if (!warmUp || !clip) return;
    // A square of a power-of-two side and one of another side, as the icons' and the pictures'
    // textures are, whole and translucent, and one in a clip.
    for (const qreal side : {16.0, 15.0}) {
        new WarmUpPainting(warmUp, side, 1.0);
        new WarmUpPainting(warmUp, side, 0.5);
    }
    new WarmUpPainting(clip, 15, 1.0);
}

}  // namespace

void afterFirstFrame(QQuickWindow* window, std::function<void()> fn) {
    if (!window) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
        return;
    }
    // Queued: frameSwapped comes from the render thread, and fn runs on the GUI thread. Two frames
    // can be swapped before the first call is delivered (a window shown on X11 is drawn again
    // when it is exposed), so the call that comes first takes fn and the later ones find none.
    struct Pending {
        QMetaObject::Connection connection;
        std::function<void()> fn;
    };
    auto pending = std::make_shared<Pending>();
    pending->fn = std::move(fn);
    pending->connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [pending] {
            QObject::disconnect(pending->connection);
            if (auto run = std::exchange(pending->fn, nullptr)) run();
        },
        Qt::QueuedConnection);
}

StartWindow::StartWindow(QQmlEngine& engine) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/start/StartWindow.qml")));
    window_ = qobject_cast<QQuickWindow*>(component.create());
    if (!window_) {
        // Nothing is lost: the main window still opens, only later.
        logger(lcUi()).w(QStringLiteral("the start window could not be made: %1").arg(component.errorString()));
        return;
    }
    AppHandler::prepareWindow(window_, AppHandler::smallCanvasRequested());
    addPaintings(window_);
}

StartWindow::~StartWindow() { delete window_.data(); }

void StartWindow::handOver() {
    if (!window_) return;
    if (auto* logo = window_->findChild<QQuickItem*>(QStringLiteral("startLogo"))) logo->deleteLater();
    if (auto* warmUp = window_->findChild<QQuickItem*>(QStringLiteral("startWarmUp"))) warmUp->deleteLater();
}

}  // namespace pos
