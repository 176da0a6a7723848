#include "shell/window/app_handler.h"

#include "common/core/service_locator.h"
#include "shell/services/qml_instance.h"

#include <QCoreApplication>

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

bool AppHandler::smallCanvasRequested() { return qEnvironmentVariable(kSmallCanvasVariable).trimmed() == QLatin1String("1"); }

QCoro::Task<> AppHandler::handleAppSizeChanged() {
    if (Platform::isDesktop()) {
        if (smallCanvasRequested()) {
            smallDevice_ = true;
            axes_ = {Axis::vertical};
            logger().i(QStringLiteral("AppHandler: small-device canvas (canvas switch)"));
        }
        co_return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) co_return;
    const QSize px = screen->size() * screen->devicePixelRatio();
    const double longest = std::max(px.width(), px.height()) / screen->devicePixelRatio();
    smallDevice_ = isSmallForLongestSide(longest);
    axes_ = smallDevice_ ? std::vector<Axis>{Axis::vertical} : std::vector<Axis>{Axis::horizontal};
    co_return;
}

void AppHandler::prepareWindow(QWindow* window) { prepareWindow(window, false); }

void AppHandler::prepareWindow(QWindow* window, bool smallDevice) {
    if (!window) return;
    try {
        const int width = smallDevice ? kSmallWindowWidth : kWindowWidth;
        window->setWindowStates(Qt::WindowNoState);
        window->setMinimumSize(QSize(width, kWindowHeight));
        window->resize(width, kWindowHeight);
        if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window->setPosition(area.x() + (area.width() - width) / 2, area.y() + (area.height() - kWindowHeight) / 2);
        }
        window->show();
        window->raise();
        window->requestActivate();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("AppHandler: cannot prepare the window"), std::current_exception());
    }
}

AppHandler* AppHandler::create(QQmlEngine* engine, QJSEngine*) {
    // Without a root view, the registry's handler (the one start-up sized), else a desktop one.
    static AppHandler* fallback = new AppHandler(QCoreApplication::instance());
    AppHandler* app = getIt().isRegistered<AppHandler>() ? getIt().get<AppHandler>().get() : fallback;
    return qml::singleton<AppHandler>(engine, "AppHandler", app);
}

}  // namespace pos
