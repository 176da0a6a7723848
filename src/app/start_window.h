#pragma once
// The start window and the wait for a window's first frame. The start window is made right after
// the application object, before the fonts, the registry, the box store and the root view, so the
// cashier sees the splash's logo at once; the root view is then made inside it (AppRoot::loadInto),
// and the window stays as the main window.
#include <QPointer>
#include <functional>

class QQmlEngine;
class QQuickWindow;

namespace pos {

// Runs fn once on the GUI thread, after the window's first frame is on screen (at once when there
// is no window).
void afterFirstFrame(QQuickWindow* window, std::function<void()> fn);

class StartWindow {
public:
    // Made from "qrc:/start/StartWindow.qml" in the engine (not one of its root objects), sized and
    // placed as the main window, and shown. It is kept (and deleted) by this object.
    explicit StartWindow(QQmlEngine& engine);
    ~StartWindow();
    StartWindow(const StartWindow&) = delete;
    StartWindow& operator=(const StartWindow&) = delete;

    QQuickWindow* window() const { return window_; }
    // The root view made in the window has drawn its first frame, over the logo: the logo goes,
    // the window stays on screen.
    void handOver();

private:
    QPointer<QQuickWindow> window_;
};

}  // namespace pos
