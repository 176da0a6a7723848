#include "presentation/app/app_handler.h"

#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace pos {

QCoro::Task<> AppHandler::bootstrap() {
    try {
        // Desktop: the window options are applied by prepareWindow once the window exists.
        // Handheld keep-awake and system overlay style have no counterpart on this build.
        if (Platform::isHandheld()) logger(lcUi()).i(QStringLiteral("AppHandler: handheld bootstrap"));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("AppHandler.bootstrap failed"), std::current_exception());
    }
    co_return;
}

bool AppHandler::isSmallForLongestSide(double side) { return !std::isnan(side) && side < 1024.0; }

QCoro::Task<> AppHandler::handleAppSizeChanged() {
    if (Platform::isDesktop()) co_return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) co_return;
    const QSize px = screen->size() * screen->devicePixelRatio();
    const double longest = std::max(px.width(), px.height()) / screen->devicePixelRatio();
    smallDevice_ = isSmallForLongestSide(longest);
    axes_ = smallDevice_ ? std::vector<Axis>{Axis::vertical} : std::vector<Axis>{Axis::horizontal};
    co_return;
}

void AppHandler::prepareWindow(QWindow* window) {
    if (!window) return;
    try {
        window->setWindowStates(Qt::WindowNoState);
        window->setMinimumSize(QSize(kWindowWidth, kWindowHeight));
        window->resize(kWindowWidth, kWindowHeight);
        if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window->setPosition(area.x() + (area.width() - kWindowWidth) / 2, area.y() + (area.height() - kWindowHeight) / 2);
        }
        window->show();
        window->raise();
        window->requestActivate();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("AppHandler: cannot prepare the window"), std::current_exception());
    }
}

}  // namespace pos
