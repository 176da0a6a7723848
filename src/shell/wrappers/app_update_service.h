#pragma once
// Keeping the terminal up to date. Desktop builds point an auto-updater at the appcast feed
// under the environment's resource address; handheld builds compare their version with the
// remote minimum. On this platform the auto-updater only records its feed: no outside updater
// is bundled, so nothing is downloaded or run.
#include "shell/wrappers/remote_services.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

namespace pos {

class AutoUpdater {
public:
    virtual ~AutoUpdater() = default;
    virtual QCoro::Task<> setFeedUrl(QString url) = 0;
    virtual QCoro::Task<> checkForUpdatesInBackground() = 0;
    virtual QCoro::Task<> setScheduledCheckInterval(int seconds) = 0;
};

class DesktopAutoUpdater final : public AutoUpdater {
public:
    QCoro::Task<> setFeedUrl(QString url) override;
    QCoro::Task<> checkForUpdatesInBackground() override { co_return; }
    QCoro::Task<> setScheduledCheckInterval(int seconds) override;
    const QString& feedUrl() const { return feedUrl_; }
    int intervalSeconds() const { return interval_; }

private:
    QString feedUrl_;
    int interval_ = 0;
};

struct UpdateCheckSources {
    std::function<std::shared_ptr<FirebaseRemoteConfigInteractor>()> remoteConfig;
    std::function<QString()> appVersion;  // the application's version text ("1.4.2")
    bool skipRemote = false;              // desktop and web: the neutral status at once
};

class AppUpdateService {
public:
    static constexpr int kScheduledCheckSeconds = 43200;  // 12 hours
    static QString feedUrlFor(const QString& resourceUrl) { return resourceUrl + QStringLiteral("/releases/appcast.xml"); }

    // Never raises; any failure gives the neutral status (no update needed).
    static QCoro::Task<update::AppUpdateStatus> checkForUpdate(UpdateCheckSources sources);
    // Never raises; failures are logged.
    static QCoro::Task<> addWindowAutoUpdaterConfig(AutoUpdater& updater, QString resourceUrl);
};

// Opens an update address with the platform's handler, only when it is an https address.
// Answers whether it was handed on.
bool openUpdateAddress(const QString& address, const std::function<bool(const QString&)>& opener = {});

}  // namespace pos
