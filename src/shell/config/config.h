#pragma once
// Loads the feature configuration once at start-up from the first source that gives one: the
// remote copy at the environment's configuration address (production builds, when the address is
// set; a good reply is also kept in the preference store), the cached copy in the preference store
// (valid 30 days, same app version), the asset shipped with the application, then built-in
// defaults. Development builds may override it through the preference "pos_app_config";
// production builds never read that entry.
#include "shell/config/feature_config.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace pos {

struct ConfigSources {
    // Reads a text preference (absent when missing).
    std::function<std::optional<QString>(const QString& key)> readPreference;
    // Writes a text preference, answering whether the store took it (none: the remote copy is
    // used but not kept).
    std::function<bool(const QString& key, const QString& value)> writePreference;
    // Path of the configuration asset.
    QString assetPath = QStringLiteral(":/assets/jsons/app_configs.json");
    // Development build? (default: the compiled environment)
    std::optional<bool> developmentBuild;
    // The application's semantic version (default: the compiled one).
    std::optional<QString> appVersion;
    // The compiled environment (default: EnvModel::compiled()).
    std::optional<EnvModel> compiledEnv;
    // The whole fetch of the remote copy, from connecting to its last byte, ends within this.
    std::chrono::milliseconds remoteTimeLimit{10000};
    // A longer reply is refused unread (a configuration is a few hundred bytes).
    qint64 remoteMaxBytes = 64 * 1024;
};

class Config {
public:
    static constexpr const char* kCacheKey = "remote_app_config_cache";
    static constexpr const char* kDevOverrideKey = "pos_app_config";
    static constexpr qint64 kCacheLifetimeMs = 2592000000LL;  // 30 days

    // Never raises. Awaited once by the start-up sequence before anything reads the configuration.
    static QCoro::Task<> ensureInitialized(ConfigSources sources);

    static bool isInitialized();
    static const AppConfig& appConfig();  // throws std::logic_error before ensureInitialized
    // The environment in force: the loaded configuration's, else the compiled one.
    static EnvModel env();

    static const FeatureConfig& feature() { return appConfig().featureConfig; }
    static const ConfigShift& shift() { return feature().shift; }
    static const ConfigHome& home() { return feature().home; }
    static bool crmEnabled() { return feature().crm; }
    static bool kdsEnabled() { return feature().kds; }
    static bool isHomeV2();

    // The development override, or nothing when missing, blank or unreadable.
    static std::optional<AppConfig> getLocalAppConfig(const ConfigSources& sources);

    // Tests only.
    static void resetForTests();
    static void setForTests(AppConfig config);

private:
    static std::optional<AppConfig> loadFromLocalCache(const ConfigSources& sources);
    static AppConfig loadFromJsonConfig(const ConfigSources& sources);
    // The remote copy, or nothing when the address is empty or the fetch fails in any way (each
    // failure logged); a good copy is saved to the cache before it is answered.
    static QCoro::Task<std::optional<AppConfig>> loadFromCDN(ConfigSources sources);
    static void saveRemoteConfigToCache(const ConfigSources& sources, const AppConfig& config);
    static QString buildCDNUrl(const ConfigSources& sources);
};

}  // namespace pos
