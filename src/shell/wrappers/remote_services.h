#pragma once
// Outside services around the terminal: remote configuration (the minimum application version),
// crash reporting and error tracking. Each is an interface; the desktop implementations are
// neutral (no remote values, nothing collected). None raises: failures are logged and give the
// neutral answer.
#include <QCoroTask>
#include <QString>

namespace pos {
namespace update {

// The minimum-version record of the remote configuration ("version" "1.4.2", "updateUrl").
struct AppVersionConfig {
    QString version;
    QString updateUrl;
    bool operator==(const AppVersionConfig&) const = default;
};
// Reads {"version", "updateUrl"}; missing or null give the empty text; another kind throws.
AppVersionConfig appVersionConfigFromJsonText(const QString& jsonText);

struct AppVersion {
    QString version;
    qint64 buildNumber = 0;
};
// True exactly when `current` is older than `other`: both split on "." into exactly three
// parts (else false), compared left to right as whole numbers (a non-number part counts as 0).
bool compareToPreferred(const AppVersion& current, const AppVersion& other);

struct AppUpdateStatus {
    bool isRequiredUpdate = false;
    QString updateUrl;
    bool operator==(const AppUpdateStatus&) const = default;
};

}  // namespace update

class FirebaseRemoteConfigInteractor {
public:
    static constexpr const char* kMinVersionKeyPrefix = "min_app_version_";
    virtual ~FirebaseRemoteConfigInteractor() = default;
    virtual QCoro::Task<> init() = 0;
    virtual QCoro::Task<update::AppVersionConfig> getMinimumVersion() = 0;
};

// Desktop: no remote configuration; the minimum version is empty.
class FirebaseRemoteConfigWindowsImpl final : public FirebaseRemoteConfigInteractor {
public:
    QCoro::Task<> init() override { co_return; }
    QCoro::Task<update::AppVersionConfig> getMinimumVersion() override { co_return update::AppVersionConfig{}; }
};

// The crash-reporting client: a collection switch and the recording of errors.
class FirebaseService {
public:
    virtual ~FirebaseService() = default;
    virtual QCoro::Task<> init() = 0;
    virtual bool isCollectionEnabled() const = 0;
    virtual QCoro::Task<> setCollectionEnabled(bool on) = 0;
    virtual void recordError(const QString& text, bool fatal) = 0;
};

// Desktop: the outside client is never started and nothing is reported.
class FirebaseServiceWindowsImpl final : public FirebaseService {
public:
    QCoro::Task<> init() override { co_return; }
    bool isCollectionEnabled() const override { return false; }
    QCoro::Task<> setCollectionEnabled(bool) override { co_return; }
    void recordError(const QString&, bool) override {}
};

// Error tracking: every operation completes at once and does nothing.
class TrackingService {
public:
    virtual ~TrackingService() = default;
    virtual QCoro::Task<> captureException(QString description) = 0;
    virtual QCoro::Task<> captureMessage(QString message) = 0;
};

class SentryTrackingServiceImpl final : public TrackingService {
public:
    QCoro::Task<> captureException(QString) override { co_return; }
    QCoro::Task<> captureMessage(QString) override { co_return; }
};

}  // namespace pos
