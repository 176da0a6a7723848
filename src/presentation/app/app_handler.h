#pragma once
// Window handling and the one layout switch of the terminal: `isSmallDevice` chooses the phone
// layouts everywhere. Decided once at start-up; desktops always use the desktop layouts.
#include <QCoroTask>
#include <QObject>
#include <QSize>
#include <vector>

class QWindow;

namespace pos {

class AppHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSmallDevice READ isSmallDevice CONSTANT)
public:
    enum class Axis { vertical, horizontal };
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 900;

    using QObject::QObject;
    bool isSmallDevice() const { return smallDevice_; }
    const std::vector<Axis>& allowedAxes() const { return axes_; }

    // Never fails. On desktop the window is prepared when the root view creates it.
    QCoro::Task<> bootstrap();
    // Handheld only: small when the logical longest side is below 1024.
    QCoro::Task<> handleAppSizeChanged();
    static bool isSmallForLongestSide(double logicalLongestSide);

    // Sizes the window to 1280 × 900 (also its minimum), centres it on its screen, shows it and
    // gives it focus.
    static void prepareWindow(QWindow* window);

private:
    bool smallDevice_ = false;
    std::vector<Axis> axes_{Axis::vertical, Axis::horizontal};
};

}  // namespace pos
