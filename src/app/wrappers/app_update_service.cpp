#include "app/wrappers/app_update_service.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <stdexcept>

namespace pos {

QCoro::Task<> DesktopAutoUpdater::setFeedUrl(QString url) {
    feedUrl_ = url;
    logger(lcApp()).i(QStringLiteral("auto-updater feed: %1").arg(url));
    co_return;
}

QCoro::Task<> DesktopAutoUpdater::setScheduledCheckInterval(int seconds) {
    interval_ = seconds;
    co_return;
}

QCoro::Task<update::AppUpdateStatus> AppUpdateService::checkForUpdate(UpdateCheckSources sources) {
    if (sources.skipRemote) co_return update::AppUpdateStatus{};
    try {
        if (!sources.remoteConfig) throw std::logic_error("no remote configuration");
        auto remote = sources.remoteConfig();
        if (!remote) throw std::logic_error("no remote configuration");
        const update::AppVersionConfig minimum = co_await remote->getMinimumVersion();
        const QStringList parts = minimum.version.split(QLatin1Char('.'));
        if (parts.size() != 3) co_return update::AppUpdateStatus{};
        for (const QString& p : parts) {
            bool ok = false;
            p.toLongLong(&ok);
            if (!ok) co_return update::AppUpdateStatus{};
        }
        const QString current = sources.appVersion ? sources.appVersion() : QString();
        const bool older = update::compareToPreferred({current, 0}, {minimum.version, 0});
        co_return update::AppUpdateStatus{older, minimum.updateUrl};
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("AppUpdateService.checkForUpdate failed"), std::current_exception());
    }
    co_return update::AppUpdateStatus{};
}

QCoro::Task<> AppUpdateService::addWindowAutoUpdaterConfig(AutoUpdater& updater, QString resourceUrl) {
    try {
        co_await updater.setFeedUrl(feedUrlFor(resourceUrl));
        co_await updater.checkForUpdatesInBackground();
        co_await updater.setScheduledCheckInterval(kScheduledCheckSeconds);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("AppUpdateService.addWindowAutoUpdaterConfig failed"), std::current_exception());
    }
}

bool openUpdateAddress(const QString& address, const std::function<bool(const QString&)>& opener) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        logger(lcApp()).w(QStringLiteral("update address refused: not an https address"));
        return false;
    }
    try {
        return opener ? opener(url.toString()) : QDesktopServices::openUrl(url);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("cannot open the update address"), std::current_exception());
        return false;
    }
}

}  // namespace pos
