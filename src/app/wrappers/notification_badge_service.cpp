#include "app/wrappers/notification_badge_service.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

namespace pos {

namespace {
void setWindowOverlay(const QString& path) {
    static const QIcon original = QGuiApplication::windowIcon();
    const QIcon icon = path.isEmpty() ? original : QIcon(QLatin1Char(':') + path);
    for (QWindow* w : QGuiApplication::topLevelWindows()) w->setIcon(icon);
}
}  // namespace

NotificationBadgeWindowServiceImpl::NotificationBadgeWindowServiceImpl(OverlaySetter setter)
    : setter_(setter ? std::move(setter) : OverlaySetter(setWindowOverlay)) {}

QString NotificationBadgeWindowServiceImpl::iconFor(int count) {
    if (count < 1) return {};
    if (count > 9) return QStringLiteral("assets/icos/circle_9_plus.ico");
    return QStringLiteral("assets/icos/circle_%1.ico").arg(count);
}

void NotificationBadgeWindowServiceImpl::apply(const QString& path) {
    try {
        setter_(path);
        current_ = path;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationBadgeService: cannot set the taskbar overlay"), std::current_exception());
    }
}

QCoro::Task<> NotificationBadgeWindowServiceImpl::showOnlineOrderCount(int count) {
    if (count != 0) {
        const QString path = iconFor(count);
        if (!path.isEmpty()) apply(path);
    }
    co_return;
}

QCoro::Task<> NotificationBadgeWindowServiceImpl::hideOnlineOrderCount() {
    apply(QString());
    co_return;
}

}  // namespace pos
