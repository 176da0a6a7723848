#pragma once
// The start window and the wait for a window's first frame. The start window is made right after
// the application object, before the fonts, the registry, the box store and the root view, so the
// cashier sees the splash's logo at once; the root view's main window replaces it.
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
    // placed as the main window will be, and shown.
    explicit StartWindow(QQmlEngine& engine);
    ~StartWindow();
    StartWindow(const StartWindow&) = delete;
    StartWindow& operator=(const StartWindow&) = delete;

    QQuickWindow* window() const { return window_; }
    // Hidden and let go (the main window is on screen by then); hiding, unlike closing, never
    // counts as the last window closed.
    void dismiss();

private:
    QPointer<QQuickWindow> window_;
};

}  // namespace pos
