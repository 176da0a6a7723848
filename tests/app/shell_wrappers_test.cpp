// Platform wrappers: badge icons, the voice queue, the notification sound, the update check and
// the update address; and the fakes the other tests rely on.
#include "fakes/fake_platform_services.h"
#include "fakes/log_capture.h"
#include "shell/wrappers/app_update_service.h"
#include "shell/wrappers/media/media_module_api.h"
#include "shell/wrappers/notification_badge_service.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"
#include "shell/wrappers/remote_services.h"
#include "support/async_test.h"
#include "support/speech_dispatcher.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>

using namespace pos;
using pos::test::await;

TEST(ShellBadge, IconForEachCount) {
    const std::vector<std::pair<int, QString>> cases = {{-1, ""},
                                                        {0, ""},
                                                        {1, "assets/icos/circle_1.ico"},
                                                        {3, "assets/icos/circle_3.ico"},
                                                        {9, "assets/icos/circle_9.ico"},
                                                        {10, "assets/icos/circle_9_plus.ico"},
                                                        {12, "assets/icos/circle_9_plus.ico"}};
    for (const auto& [count, icon] : cases) EXPECT_EQ(NotificationBadgeWindowServiceImpl::iconFor(count), icon) << count;
}

TEST(ShellBadge, EveryIconIsShipped) {
    for (int count : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + NotificationBadgeWindowServiceImpl::iconFor(count))) << count;
}

TEST(ShellBadge, ShowKeepsIconOnZeroAndHideClears) {
    QStringList applied;
    NotificationBadgeWindowServiceImpl badge([&](const QString& p) { applied << p; });
    await(badge.showOnlineOrderCount(12));
    EXPECT_EQ(badge.currentOverlay(), "assets/icos/circle_9_plus.ico");
    await(badge.showOnlineOrderCount(3));
    EXPECT_EQ(badge.currentOverlay(), "assets/icos/circle_3.ico");
    await(badge.showOnlineOrderCount(0));  // the current icon stays
    EXPECT_EQ(badge.currentOverlay(), "assets/icos/circle_3.ico");
    await(badge.hideOnlineOrderCount());
    EXPECT_EQ(badge.currentOverlay(), "");
    EXPECT_EQ(applied, QStringList({"assets/icos/circle_9_plus.ico", "assets/icos/circle_3.ico", ""}));
}

TEST(ShellBadge, PlatformFailureIsLoggedNotRaised) {
    test::LogCapture log;
    NotificationBadgeWindowServiceImpl badge([](const QString&) { throw std::runtime_error("no taskbar"); });
    EXPECT_NO_THROW(await(badge.showOnlineOrderCount(2)));
    EXPECT_NO_THROW(await(badge.hideOnlineOrderCount()));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST(ShellBadge, DefaultSetterRunsWithoutWindows) {
    NotificationBadgeWindowServiceImpl badge;
    EXPECT_NO_THROW(await(badge.showOnlineOrderCount(5)));
    EXPECT_EQ(badge.currentOverlay(), "assets/icos/circle_5.ico");
}

class ShellVoice : public ::testing::Test {
protected:
    test::FakeSpeechEngine* engine = nullptr;
    bool engineStartsLater = false;
    std::unique_ptr<NotificationVoiceServiceImpl> makeService(QString lang) {
        return std::make_unique<NotificationVoiceServiceImpl>([lang]() { return lang; },
                                                              [this]() {
                                                                  auto e = std::make_unique<test::FakeSpeechEngine>();
                                                                  e->startsLater = engineStartsLater;
                                                                  engine = e.get();
                                                                  return e;
                                                              });
    }
};

// The engine starts off the UI thread and may take seconds: a notice given before it is ready,
// even before it is asked to start, is spoken once it is, in order; a notice the ready engine
// has no voice for is dropped, as any later one is.
TEST_F(ShellVoice, NoticesGivenBeforeTheEngineIsReadyAreSpokenOnceItIs) {
    struct Case {
        QString language;
        QStringList spoken;
    };
    const std::vector<Case> cases = {{"en", {"one"}}, {"vi", {}}};
    for (const Case& c : cases) {
        engineStartsLater = true;
        auto voice = makeService(c.language);
        await(voice->play("one"));  // before the engine is even asked to start
        await(voice->init());
        await(voice->play("two"));
        ASSERT_NE(engine, nullptr);
        EXPECT_FALSE(voice->isReady());
        EXPECT_FALSE(voice->isSupportedLocale());
        EXPECT_TRUE(engine->spoken.isEmpty());
        EXPECT_EQ(voice->queue(), QStringList({"one", "two"})) << c.language.toStdString();
        engine->becomeReady();
        EXPECT_TRUE(voice->isReady());
        EXPECT_EQ(engine->spoken, c.spoken) << c.language.toStdString();
        if (c.spoken.isEmpty()) {
            EXPECT_TRUE(voice->queue().isEmpty());
            await(voice->play("three"));
            EXPECT_TRUE(voice->queue().isEmpty());
            continue;
        }
        EXPECT_EQ(engine->language, c.language);
        engine->complete();
        EXPECT_EQ(engine->spoken, QStringList({"one", "two"}));
        engine->complete();
        EXPECT_TRUE(voice->queue().isEmpty());
        EXPECT_FALSE(voice->isSpeaking());
    }
}

// A language chosen while the engine starts is the one it speaks once ready.
TEST_F(ShellVoice, ALanguageChosenWhileTheEngineStartsIsAppliedWhenItIsReady) {
    engineStartsLater = true;
    auto voice = makeService("vi");
    await(voice->init());
    await(voice->setLanguage("en"));
    EXPECT_TRUE(engine->language.isEmpty());
    engine->becomeReady();
    EXPECT_EQ(engine->language, "en");
    EXPECT_TRUE(voice->isSupportedLocale());
}

TEST_F(ShellVoice, TextsAreSpokenInOrderEachAfterThePrevious) {
    auto voice = makeService("en");
    await(voice->init());
    ASSERT_TRUE(test::waitUntil([&]() { return voice->isSupportedLocale(); }));
    EXPECT_EQ(engine->language, "en");
    await(voice->play("one"));
    await(voice->play("two"));
    await(voice->play("three"));
    EXPECT_EQ(engine->spoken, QStringList({"one"}));  // none interrupted by a later one
    EXPECT_EQ(voice->queue().size(), 3);
    engine->complete();
    EXPECT_EQ(engine->spoken, QStringList({"one", "two"}));
    engine->complete();
    engine->complete();
    EXPECT_EQ(engine->spoken, QStringList({"one", "two", "three"}));
    EXPECT_TRUE(voice->queue().isEmpty());
    EXPECT_FALSE(voice->isSpeaking());
}

TEST_F(ShellVoice, UnsupportedLanguageDropsTextsSilently) {
    auto voice = makeService("vi");
    await(voice->init());
    test::spin(10);
    EXPECT_FALSE(voice->isSupportedLocale());
    test::LogCapture log;
    await(voice->play("xin chao"));
    EXPECT_TRUE(engine->spoken.isEmpty());
    EXPECT_TRUE(voice->queue().isEmpty());
    EXPECT_EQ(log.entries().size(), 0u);
    // A language the engine speaks switches it on.
    await(voice->setLanguage("en"));
    EXPECT_TRUE(voice->isSupportedLocale());
}

TEST_F(ShellVoice, SetLanguageBeforeInitIsSafe) {
    auto voice = makeService("en");
    EXPECT_NO_THROW(await(voice->setLanguage("en")));
    EXPECT_FALSE(voice->isSupportedLocale());
}

TEST(ShellVoiceDesktopSilent, NeverSpeaks) {
    NotificationVoiceServiceWinImpl voice;
    await(voice.init());
    await(voice.play("hello"));
    EXPECT_FALSE(voice.isSupportedLocale());
}

TEST_F(ShellVoice, ALanguageWithoutAVoiceIsSaidOnceInTheLog) {
    test::LogCapture log;
    auto voice = makeService("vi");
    await(voice->init());
    ASSERT_TRUE(test::waitUntil([&]() { return !voice->language().isEmpty(); }));
    await(voice->setLanguage("vi"));
    await(voice->play("xin chao"));
    await(voice->setLanguage("en"));
    await(voice->setLanguage("vi"));
    EXPECT_TRUE(engine->spoken.isEmpty());
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.all().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("no speech voice speaks \"vi\": voice notices stay silent")))
        << log.all().toStdString();
}

// The shop's languages have voices in the machine's speech-dispatcher (espeak-ng), found within
// a time limit, and a Vietnamese notice is spoken to its end.
TEST(ShellVoiceSpeechDispatcher, VietnameseSpanishAndEnglishHaveVoices) {
    test::SpeechDispatcher dispatcher;
    ASSERT_TRUE(dispatcher.start());
    const std::unique_ptr<SpeechEngine> engine = makeQtSpeechEngine();
    std::optional<QStringList> languages;
    engine->start([&](QStringList spoken) { languages = std::move(spoken); });
    // The dispatcher is asked on the engine's own thread: the caller goes on before it answers.
    EXPECT_FALSE(languages.has_value());
    ASSERT_TRUE(test::waitUntil([&]() { return languages.has_value(); }, 20000)) << dispatcher.log().toStdString();
    for (const char* code : {"vi", "es", "en"})
        EXPECT_TRUE(languages->contains(QLatin1String(code))) << code << dispatcher.log().toStdString();

    NotificationVoiceServiceImpl voice([]() { return QStringLiteral("vi"); });
    await(voice.init());
    ASSERT_TRUE(test::waitUntil([&]() { return voice.isSupportedLocale(); }, 20000)) << dispatcher.log().toStdString();
    await(voice.play(QStringLiteral("Có đơn hàng mới")));
    EXPECT_TRUE(voice.isSpeaking());
    EXPECT_TRUE(test::waitUntil([&]() { return !voice.isSpeaking() && voice.queue().isEmpty(); }, 20000));
}

TEST(ShellVoiceSpeechDispatcher, WithoutADispatcherTheVoiceStaysSilentAndSaysSoOnce) {
    test::LogCapture log;
    NotificationVoiceServiceImpl voice([]() { return QStringLiteral("vi"); });
    await(voice.init());
    ASSERT_TRUE(test::waitUntil([&]() { return log.contains(QStringLiteral("no speech voice speaks")); }, 10000))
        << log.all().toStdString();
    await(voice.setLanguage(QStringLiteral("vi")));
    await(voice.play(QStringLiteral("Có đơn hàng mới")));
    EXPECT_FALSE(voice.isSupportedLocale());
    EXPECT_FALSE(voice.isSpeaking());
    EXPECT_TRUE(voice.queue().isEmpty());
    int said = 0;
    for (const auto& e : log.entries()) said += e.message.contains(QStringLiteral("no speech voice speaks \"vi\""));
    EXPECT_EQ(said, 1);
}

TEST(ShellSound, PlayBeforeInitLogsAnError) {
    test::LogCapture log;
    NotificationSoundServiceImpl sound;
    EXPECT_NO_THROW(await(sound.playNotiSound()));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("playNotiSound"));
}

TEST(ShellSound, InitLoadsTheShippedSoundAndPlays) {
    ASSERT_TRUE(QFile::exists(":/assets/sounds/notification.wav"));
    NotificationSoundServiceImpl sound;
    EXPECT_NO_THROW(await(sound.init()));
    EXPECT_TRUE(sound.hasPlayer());
    EXPECT_NO_THROW(await(sound.playNotiSound()));
    EXPECT_NO_THROW(await(sound.playNotiSound()));  // a second request restarts it
}

TEST(ShellSound, MissingSourceIsLoggedAndThePlayerStays) {
    test::LogCapture log;
    NotificationSoundServiceImpl sound(QStringLiteral("qrc:/assets/sounds/missing.wav"));
    EXPECT_NO_THROW(await(sound.init()));
    EXPECT_TRUE(sound.hasPlayer());
    EXPECT_FALSE(sound.hasSource());
    EXPECT_GE(log.count(LogLevel::Error), 1);
}

namespace {
bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
}  // namespace

// ctest runs each test in a process of its own, so this one sees a process in which nothing
// has played or spoken yet.
TEST(ShellMediaLoading, TheMediaLibrariesLoadOnlyWhenTheSoundAndVoiceStart) {
    test::SpeechDispatcher dispatcher;
    ASSERT_TRUE(dispatcher.start());
    NotificationSoundServiceImpl sound;
    NotificationVoiceServiceImpl voice([]() { return QStringLiteral("en"); });
    EXPECT_FALSE(mediaModuleLoaded());
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(mapped("libQt6TextToSpeech"));
    await(sound.init());
    EXPECT_TRUE(mediaModuleLoaded());
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_TRUE(sound.hasSource());
    await(voice.init());
    EXPECT_TRUE(mapped("libQt6TextToSpeech"));
    // The installed engine speaks English.
    EXPECT_TRUE(test::waitUntil([&]() { return voice.isSupportedLocale(); }, 20000));
}

TEST(ShellVoiceEngine, AnEngineThatIsNotInstalledSpeaksNoLanguageAndNeverHoldsUpAText) {
    test::LogCapture log;
    const std::unique_ptr<SpeechEngine> engine = makeQtSpeechEngine(QStringLiteral("no-such-engine"));
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("speech engine no-such-engine is not available"))) << log.all().toStdString();
    std::optional<QStringList> languages;
    engine->start([&](QStringList spoken) { languages = std::move(spoken); });
    ASSERT_TRUE(test::waitUntil([&]() { return languages.has_value(); }));
    EXPECT_TRUE(languages->isEmpty());
    bool finished = false;
    engine->setCompletionHandler([&]() { finished = true; });
    engine->speak(QStringLiteral("New order"));
    EXPECT_TRUE(test::waitUntil([&]() { return finished; }));
}

TEST(ShellUpdate, CompareToPreferred) {
    struct Case {
        const char* current;
        const char* other;
        bool older;
    };
    const Case cases[] = {{"1.9.9", "2.0.0", true},   {"1.9.9", "1.9.9", false}, {"2.0.0", "1.9.9", false},
                          {"1.10.0", "1.9.0", false}, {"1.2", "1.3.0", false},   {"1.2.x", "1.2.1", true},
                          {"", "1.0.0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(update::compareToPreferred({c.current, 0}, {c.other, 0}), c.older) << c.current << " " << c.other;
}

TEST(ShellUpdate, MinimumVersionRecordReadsStrictly) {
    EXPECT_EQ(update::appVersionConfigFromJsonText(R"({"version":"2.0.0","updateUrl":"https://x"})"),
              (update::AppVersionConfig{"2.0.0", "https://x"}));
    EXPECT_EQ(update::appVersionConfigFromJsonText(R"({"version":null})"), update::AppVersionConfig{});
    EXPECT_THROW(update::appVersionConfigFromJsonText(R"({"version":2})"), std::runtime_error);
    EXPECT_THROW(update::appVersionConfigFromJsonText(""), std::runtime_error);
    EXPECT_THROW(update::appVersionConfigFromJsonText("[1]"), std::runtime_error);
}

TEST(ShellUpdate, CheckForUpdateAgainstTheRemoteMinimum) {
    struct Case {
        QString minimum;
        QString current;
        bool required;
    };
    const Case cases[] = {{"2.0.0", "1.9.9", true},
                          {"1.9.9", "1.9.9", false},
                          {"2.0", "1.9.9", false},
                          {"2.0.x", "1.9.9", false},
                          {"", "1.9.9", false}};
    for (const auto& c : cases) {
        auto remote = std::make_shared<test::FakeRemoteConfig>();
        remote->minimum = {c.minimum, "https://example.com/app"};
        UpdateCheckSources s{[remote]() { return remote; }, [c]() { return c.current; }, false};
        const auto status = await(AppUpdateService::checkForUpdate(s));
        EXPECT_EQ(status.isRequiredUpdate, c.required) << c.minimum.toStdString();
        if (c.required) {
            EXPECT_EQ(status.updateUrl, "https://example.com/app");
        }
        if (!c.required && c.minimum.count('.') != 2) {
            EXPECT_EQ(status, update::AppUpdateStatus{});
        }
    }
}

TEST(ShellUpdate, MissingRemoteValueGivesNeutralAndOneErrorLog) {
    test::LogCapture log;
    auto remote = std::make_shared<test::FakeRemoteConfig>();
    remote->fail = true;
    UpdateCheckSources s{[remote]() { return remote; }, []() { return QStringLiteral("1.0.0"); }, false};
    EXPECT_EQ(await(AppUpdateService::checkForUpdate(s)), update::AppUpdateStatus{});
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST(ShellUpdate, DesktopAnswersNeutralWithoutRemoteCall) {
    auto remote = std::make_shared<test::FakeRemoteConfig>();
    remote->minimum = {"9.0.0", "https://x"};
    UpdateCheckSources s{[remote]() { return remote; }, []() { return QStringLiteral("1.0.0"); }, true};
    EXPECT_EQ(await(AppUpdateService::checkForUpdate(s)), update::AppUpdateStatus{});
    EXPECT_EQ(remote->reads, 0);
}

TEST(ShellUpdate, AutoUpdaterConfiguredWithTheFeedOnly) {
    EXPECT_EQ(AppUpdateService::feedUrlFor("https://res.example.com"), "https://res.example.com/releases/appcast.xml");
    test::FakeAutoUpdater fake;
    await(AppUpdateService::addWindowAutoUpdaterConfig(fake, "https://res.example.com"));
    EXPECT_EQ(fake.calls, QStringList({"feed https://res.example.com/releases/appcast.xml", "check", "interval 43200"}));

    DesktopAutoUpdater desktop;
    await(AppUpdateService::addWindowAutoUpdaterConfig(desktop, "https://res.example.com"));
    EXPECT_EQ(desktop.feedUrl(), "https://res.example.com/releases/appcast.xml");
    EXPECT_EQ(desktop.intervalSeconds(), 43200);
}

TEST(ShellUpdate, UpdaterFailureIsLogged) {
    test::LogCapture log;
    test::FakeAutoUpdater fake;
    fake.failCheck = true;
    EXPECT_NO_THROW(await(AppUpdateService::addWindowAutoUpdaterConfig(fake, "https://r")));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST(ShellUpdate, OnlyHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {{"https://example.com/download", true},
                          {"  https://example.com/x  ", true},
                          {"http://example.com/download", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"", false},
                          {"https://", false}};
    for (const auto& c : cases) {
        QStringList opened;
        const bool r = openUpdateAddress(c.address, [&](const QString& u) {
            opened << u;
            return true;
        });
        EXPECT_EQ(r, c.opened) << c.address;
        EXPECT_EQ(opened.size(), c.opened ? 1 : 0) << c.address;
    }
}

TEST(ShellRemoteServices, DesktopImplementationsAreNeutral) {
    FirebaseRemoteConfigWindowsImpl remote;
    await(remote.init());
    EXPECT_EQ(await(remote.getMinimumVersion()), update::AppVersionConfig{});
    FirebaseServiceWindowsImpl firebase;
    await(firebase.init());
    EXPECT_FALSE(firebase.isCollectionEnabled());
    firebase.recordError("boom", true);
    SentryTrackingServiceImpl tracking;
    EXPECT_NO_THROW(await(tracking.captureException("x")));
}

TEST(ShellFakes, RecordWhatTheyAreAsked) {
    test::FakeNotificationSoundService sound;
    await(sound.init());
    await(sound.playNotiSound());
    EXPECT_EQ(sound.plays, 1);
    test::FakeNotificationVoiceService voice;
    await(voice.play("a"));
    voice.supported = false;
    await(voice.play("b"));
    EXPECT_EQ(voice.spoken, QStringList({"a"}));
    test::FakeNotificationBadgeService badge;
    await(badge.showOnlineOrderCount(2));
    await(badge.hideOnlineOrderCount());
    EXPECT_EQ(badge.calls, QStringList({"show 2", "hide"}));
    test::FakeFirebaseService firebase;
    firebase.recordError("e", true);
    EXPECT_EQ(firebase.recorded, QStringList({"fatal: e"}));
}
