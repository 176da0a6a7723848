#include "app/terminal_start.h"

#include "app/di/feature_modules.h"
#include "app/di/injection.h"
#include "app/start_window.h"
#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/error_hooks.h"
#include "common/core/off_thread.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/network_utils.h"
#include "presentation/kit/app_fonts.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/repositories/app_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/app/realtime/mqtt_realtime_connection.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/idle_detector/idle_detector_cubit.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/shared_shell_session.h"
#include "presentation/common/shell_session.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/verification/verification_center.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "printer_link/usb_printer_channel.h"
#include "shell/config/config.h"
#include "shell/env/env.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/shell_switches.h"
#include "shell/window/app_handler.h"
#include "shell/wrappers/media/media_module_api.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"
#include "shell/wrappers/remote_services.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QRunnable>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <utility>
#include <vector>

namespace pos {

namespace {

// The allowed-address check of the root view: the terminal's public address as the back office
// sees it must be in the shop's list.
QCoro::Task<bool> publicAddressAllowed(QStringList allowed) {
    std::vector<std::optional<QString>> list(allowed.begin(), allowed.end());
    NetworkUtils::PublicIpLookup lookup = []() -> QCoro::Task<QString> {
        const std::optional<QString> ip = co_await getIt().get<AppRepository>()->getPublicIP();
        co_return ip.value_or(QString());
    };
    co_return co_await NetworkUtils::isIPInWhiteList(std::move(list), std::move(lookup));
}

QString dataDirectory() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

// What the first frame does not need: remote configuration, the notification sound (the media
// back end, GStreamer) and voice (the speech engine), and the relative-time texts. They start
// once the first screen after the splash is on screen, so the splash and that screen come at
// once (nothing plays or speaks before sign-in; a sound asked for earlier is logged and skipped).
QCoro::Task<> startDeferred() {
    try {
        co_await getIt().get<FirebaseService>()->init();
        // The media module (the media and speech libraries it brings) is mapped and linked on a
        // worker; the sound and voice then find it loaded.
        auto loadMedia = [] { mediaModule(); };
        co_await offThread(std::move(loadMedia));
        co_await getIt().get<NotificationSoundService>()->init();
        co_await getIt().get<NotificationVoiceService>()->init();
        logger(lcApp()).i(QStringLiteral("Start: platform services ready"));
        // 13. Relative-time texts and the time-zone database.
        DateTimeUtils::init();
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("Start: the deferred services could not start"), std::current_exception());
    }
}

// The terminal's faces as the screens ask for them: Inter in the weights they use and the icons.
std::vector<QFont> appFaces() {
    std::vector<QFont> faces;
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold,
                                       QFont::Black, QFont::Light}) {
        QFont face(QStringLiteral("Inter"));
        face.setWeight(weight);
        faces.push_back(face);
    }
    faces.emplace_back(QStringLiteral("Material Icons"));
    return faces;
}

// Opens the face behind a font on the calling thread (its font engine, kept in that thread's
// font cache).
void openFace(const QFont& face) { (void)QFontMetricsF(face).height(); }

void openAppFaces() {
    for (const QFont& face : appFaces()) openFace(face);
}

QCoro::Task<> openAppFacesOnThisThread() {
    const std::vector<QFont> faces = appFaces();
    for (const QFont& face : faces) {
        openFace(face);
        co_await delay(std::chrono::milliseconds(0));
    }
}

// Tells once, when the splash gives way to the first screen (the screen is made by then).
class FirstScreenObserver final : public RouteObserver {
public:
    explicit FirstScreenObserver(std::function<void()> fn) : fn_(std::move(fn)) {}
    void didReplace(const std::optional<RouteInfo>&, const std::optional<RouteInfo>&) override {
        if (auto run = std::exchange(fn_, nullptr)) run();
    }

private:
    std::function<void()> fn_;
};

// Lets the window draw and take input between two steps of the start-up that each hold the UI
// thread for a while (the faces, the configuration, the registry, the box store), so that they
// do not add up to one long freeze.
QCoro::Task<> betweenSteps() { co_await delay(std::chrono::milliseconds(0)); }

}  // namespace

TerminalStart::TerminalStart(QQmlApplicationEngine& engine) : engine_(engine) {}
TerminalStart::~TerminalStart() = default;

void TerminalStart::showStartWindow() { startWindow_ = std::make_unique<StartWindow>(engine_); }

// Hands the shared holders to the root view: sign-in hooks, idle lock, connectivity, badge.
void TerminalStart::attachSharedHolders() {
    AppRoot* root = root_.get();
    auto user = getIt().get<UserCubit>();
    user->setDelegate(std::make_shared<AppRootUserDelegate>(root->sharedHooks()));

    idle_ = std::make_unique<IdleDetectorController>(getIt().get<IdleDetectorCubit>(), user, []() {
        return VerificationCenter::instance().switchAccount(false);  // the controller pauses the timer itself
    });
    if (root->window()) idle_->install(root->window());

    auto connectivity = getIt().get<AppConnectivityCubit>();
    subscriptions_.push_back(
        connectivity->listen([root](const AppConnectivityState& state) { root->onConnectivityChanged(state.online); }));
    spawn(connectivity->init(), QStringLiteral("connectivity"));

    // The texts follow the language holder (the language screens change it).
    subscriptions_.push_back(getIt().get<LanguageCubit>()->listen([](const LanguageState& state) {
        const QString code = state.selectedLanguage;
        if (code.isEmpty()) return;
        if (S::isLoaded() && messages::languagePart(S::localeName()) == messages::languagePart(code)) return;
        S::load(code);
    }));

    auto notifications = getIt().get<NotificationCubit>();
    subscriptions_.push_back(
        notifications->listen([root](const NotificationState& state) { root->onOnlineOrderCount(int(state.countOnlineOrder)); }));
}

QCoro::Task<bool> TerminalStart::start(TerminalStartOptions options) {
    // The terminal's faces, before the first window with text.
    loadAppFonts();
    // Each thread that lays out text opens the face files for itself: the render thread (when
    // it makes a text's nodes, while the UI thread waits for it) opens them now, while it has
    // nothing to draw, and the UI thread one face a turn while the start waits on the box store.
    if (QQuickWindow* window = startWindow_ ? startWindow_->window() : nullptr)
        window->scheduleRenderJob(QRunnable::create([] { openAppFaces(); }), QQuickWindow::NoStage);
    spawn(openAppFacesOnThisThread(), QStringLiteral("faces"));
    co_await betweenSteps();
    // 3. Both error hooks: on this desktop build every error is logged, none is reported.
    if (options.installErrorHooks) installErrorHooks({Platform::isDesktop(), [] { return false; }, {}});
    logger(lcApp()).i(QStringLiteral("Start: error hooks installed"));
    // USB receipt printers: the kernel's printer devices, through udev.
    printer::installUsbPrinterChannel();
    co_await betweenSteps();

    // 4. Configuration (the remote copy, the cache, the asset, then defaults), read before
    // anything else.
    // The preference file is read, and its backup refreshed (a write synced to disk), on a worker:
    // a busy disk holds a sync for hundreds of milliseconds, and the splash keeps moving meanwhile.
    const QString dir = options.dataDirectory.isEmpty() ? dataDirectory() : options.dataDirectory;
    auto openPreferences = [dir] { return std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir)); };
    std::shared_ptr<PreferenceStore> prefs = co_await offThread(std::move(openPreferences));
    ConfigSources sources;
    sources.readPreference = [prefs](const QString& key) { return prefs->getString(key); };
    // What the configuration keeps (the remote copy's cache entry, new at each start) is written
    // once it is loaded, on a worker, while nothing else holds the store yet.
    auto kept = std::make_shared<std::vector<std::pair<QString, QString>>>();
    sources.writePreference = [kept](const QString& key, const QString& value) {
        kept->emplace_back(key, value);
        return true;
    };
    if (options.environment) {
        sources.compiledEnv = options.environment;
        sources.developmentBuild = false;
    }
    co_await Config::ensureInitialized(sources);
    if (!kept->empty()) {
        auto keep = [prefs, writes = std::move(*kept)] {
            bool all = true;
            for (const auto& [key, value] : writes) all = prefs->setString(key, value) && all;
            return all;
        };
        const bool keptAll = co_await offThread(std::move(keep));
        if (!keptAll) logger(lcApp()).e(QStringLiteral("Start: the configuration's cache could not be kept"));
    }
    // The shell's routes read the loaded switches (the kitchen navigation, the home layout) and
    // the environment's resource address.
    setShellSwitches(ShellSwitches{[] { return Config::isInitialized() && Config::kdsEnabled(); },
                                   [] { return Config::isInitialized() ? Config::home().version : ConfigHome{}.version; },
                                   [] { return Config::env().resourceUrl; }});
    logger(lcApp()).i(QStringLiteral("Start: configuration loaded (%1)").arg(Env::environment()));

    // 5. The registry.
    try {
        InjectionOptions injection{dir, prefs};
        injection.credentialService = options.credentialService;
        co_await Injection::inject(injection);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("Start: the service registry could not be filled"), std::current_exception());
        co_return false;
    }
    registerFeatureModules();
    co_await betweenSteps();
    logger(lcApp()).i(QStringLiteral("Start: registry filled"));

    // 6. Window handling (the window itself is prepared when the root view makes it).
    auto handler = getIt().get<AppHandler>();
    co_await handler->bootstrap();
    // 7. Local storage: the box store.
    co_await getIt().get<DataManager>()->init();
    co_await betweenSteps();
    logger(lcApp()).i(QStringLiteral("Start: box store opened"));
    // 8–10. Remote configuration, notification sound and voice start after the first screen
    // after the splash is drawn (afterFirstFrame below).
    // 11. Layout class (desktop layouts on this platform).
    co_await handler->handleAppSizeChanged();

    // 12. The root view, in the saved language.
    S::load(getIt().get<DataManager>()->getLanguage());
    AppRootOptions rootOptions;
    rootOptions.appHandler = handler;
    rootOptions.session = getIt().get<ShellSession>();
    rootOptions.isIPInWhiteList = publicAddressAllowed;
    // The app-wide realtime connection of the signed-in shop (made after each sign-in).
    rootOptions.makeConnection = makeAppMqttConnectionFactory(root_);
    root_ = std::make_unique<AppRoot>(rootOptions);
    // In the start window when there is one: one window and one graphics context for the whole
    // start, the view made in the window's frames while the logo stays on screen.
    QQuickWindow* startWindow = startWindow_ ? startWindow_->window() : nullptr;
    bool made = false;
    if (startWindow)
        made = co_await root_->loadInto(engine_, startWindow);
    else
        made = root_->load(engine_);
    if (!made) {
        logger(lcApp()).e(QStringLiteral("Start: the main window could not be made"));
        co_return false;
    }
    attachSharedHolders();
    logger(lcApp()).i(QStringLiteral("Start: root view running"));
    const bool deferred = options.deferredServices;
    afterFirstFrame(root_->window(), [this, deferred] {
        logger(lcApp()).i(QStringLiteral("Start: main window drawn"));
        if (startWindow_) startWindow_->handOver();
        if (!deferred) return;
        // The deferred services wait for the first screen after the splash (the sign-in form or
        // the home) to be on screen: their libraries, the sound server and the speech engine
        // start while that screen already takes the cashier's taps and keys.
        Navigator* navigator = Navigator::root();
        if (!navigator) {
            spawn(startDeferred(), QStringLiteral("deferred start-up"));
            return;
        }
        QPointer<QQuickWindow> window = root_->window();
        const auto afterScreenDrawn = [window] {
            // The frame swapped next may have been synced before the screen was made: the one
            // after it shows the screen.
            afterFirstFrame(window, [window] {
                afterFirstFrame(window, [] { spawn(startDeferred(), QStringLiteral("deferred start-up")); });
            });
        };
        // The splash ("init") may already have made way on a slow first frame.
        if (navigator->currentName() != QLatin1String("init")) {
            afterScreenDrawn();
            return;
        }
        navigator->addObserver(std::make_shared<FirstScreenObserver>(afterScreenDrawn));
    });
    co_return true;
}

}  // namespace pos
