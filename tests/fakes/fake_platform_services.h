#pragma once
// Test fakes of the platform wrappers: they record what they were asked and answer what the test
// set, and like the real wrappers they never raise.
#include "shell/wrappers/app_update_service.h"
#include "shell/wrappers/notification_badge_service.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"
#include "shell/wrappers/remote_services.h"

#include <QStringList>
#include <functional>
#include <stdexcept>
#include <utility>

namespace pos::test {

class FakeNotificationSoundService final : public NotificationSoundService {
public:
    int inits = 0, plays = 0;
    QCoro::Task<> init() override {
        ++inits;
        co_return;
    }
    QCoro::Task<> playNotiSound() override {
        ++plays;
        co_return;
    }
};

class FakeNotificationVoiceService final : public NotificationVoiceService {
public:
    bool supported = true;
    QString language;
    QStringList spoken;
    QCoro::Task<> init() override { co_return; }
    QCoro::Task<> setLanguage(QString code) override {
        language = code;
        co_return;
    }
    QCoro::Task<> play(QString text) override {
        if (supported) spoken << text;
        co_return;
    }
    bool isSupportedLocale() const override { return supported; }
};

class FakeNotificationBadgeService final : public NotificationBadgeService {
public:
    QStringList calls;  // "show N" / "hide"
    QCoro::Task<> showOnlineOrderCount(int count) override {
        calls << QStringLiteral("show %1").arg(count);
        co_return;
    }
    QCoro::Task<> hideOnlineOrderCount() override {
        calls << QStringLiteral("hide");
        co_return;
    }
};

class FakeRemoteConfig final : public FirebaseRemoteConfigInteractor {
public:
    update::AppVersionConfig minimum;
    bool fail = false;
    int reads = 0;
    QCoro::Task<> init() override { co_return; }
    QCoro::Task<update::AppVersionConfig> getMinimumVersion() override {
        ++reads;
        if (fail) throw std::runtime_error("no value under min_app_version_");
        co_return std::as_const(minimum);
    }
};

class FakeFirebaseService final : public FirebaseService {
public:
    bool collection = true;
    QStringList recorded;
    QCoro::Task<> init() override { co_return; }
    bool isCollectionEnabled() const override { return collection; }
    QCoro::Task<> setCollectionEnabled(bool on) override {
        collection = on;
        co_return;
    }
    void recordError(const QString& text, bool fatal) override { recorded << (fatal ? "fatal: " : "") + text; }
};

class FakeAutoUpdater final : public AutoUpdater {
public:
    QStringList calls;
    bool failCheck = false;
    QCoro::Task<> setFeedUrl(QString url) override {
        calls << QStringLiteral("feed ") + url;
        co_return;
    }
    QCoro::Task<> checkForUpdatesInBackground() override {
        calls << QStringLiteral("check");
        if (failCheck) throw std::runtime_error("feed unreachable");
        co_return;
    }
    QCoro::Task<> setScheduledCheckInterval(int s) override {
        calls << QStringLiteral("interval %1").arg(s);
        co_return;
    }
};

// A speech engine that finishes a text only when the test says so. It is ready as soon as it
// is started, or, with `startsLater`, when the test calls becomeReady().
class FakeSpeechEngine final : public SpeechEngine {
public:
    QStringList languages{QStringLiteral("en")};
    bool startsLater = false;
    QStringList spoken;
    QString language;
    std::function<void()> complete;
    std::function<void(QStringList)> ready;
    void start(std::function<void(QStringList)> r) override {
        ready = std::move(r);
        if (!startsLater) becomeReady();
    }
    void becomeReady() {
        if (auto r = std::exchange(ready, {})) r(languages);
    }
    void setLanguage(const QString& code) override { language = code; }
    void speak(const QString& text) override { spoken << text; }
    void setCompletionHandler(std::function<void()> h) override { complete = std::move(h); }
};

}  // namespace pos::test
