#pragma once
// Window handling and the one layout switch of the terminal: `isSmallDevice` chooses the phone
// layouts everywhere. Decided once at start-up; desktops always use the desktop layouts.
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QSize>
#include <vector>

class QWindow;

class QJSEngine;
class QQmlEngine;

namespace pos {

class AppHandler : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppHandler)
    QML_SINGLETON
    Q_PROPERTY(bool isSmallDevice READ isSmallDevice CONSTANT FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static AppHandler* create(QQmlEngine* engine, QJSEngine*);
    enum class Axis { vertical, horizontal };
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 900;
    static constexpr int kSmallWindowWidth = 375;
    // Set to 1, the desktop window starts with the small-device layouts on their 375 × 900
    // canvas, so those screens can be seen outside the tests (the demo's small canvas).
    static constexpr const char* kSmallCanvasVariable = "POS_SMALL_DEVICE";

    // Not default-constructible: QML must take the one instance through create().
    explicit AppHandler(QObject* parent) : QObject(parent) {}
    bool isSmallDevice() const { return smallDevice_; }
    const std::vector<Axis>& allowedAxes() const { return axes_; }

    // Never fails. On desktop the window is prepared when the root view creates it.
    QCoro::Task<> bootstrap();
    // Handheld only: small when the logical longest side is below 1024.
    QCoro::Task<> handleAppSizeChanged();
    static bool isSmallForLongestSide(double logicalLongestSide);
    // Whether the switch above asks for the small canvas.
    static bool smallCanvasRequested();

    // Sizes the window to 1280 × 900 (also its minimum), centres it on its screen, shows it and
    // gives it focus.
    static void prepareWindow(QWindow* window);
    // The same on the small-device canvas (375 × 900) when `smallDevice`.
    static void prepareWindow(QWindow* window, bool smallDevice);

protected:
    // For stand-ins that fix the layout (screen tests).
    void setSmallDevice(bool small) { smallDevice_ = small; }

private:
    bool smallDevice_ = false;
    std::vector<Axis> axes_{Axis::vertical, Axis::horizontal};
};

}  // namespace pos
