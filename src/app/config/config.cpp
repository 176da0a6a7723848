#include "app/config/config.h"

#include "app/env/env.h"
#include "common/core/clock.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QFile>
#include <stdexcept>

namespace pos {

namespace {
std::optional<AppConfig>& configSlot() {
    static std::optional<AppConfig> config;
    return config;
}

EnvModel compiledEnvOf(const ConfigSources& s) { return s.compiledEnv.value_or(EnvModel::compiled()); }
QString versionOf(const ConfigSources& s) { return s.appVersion.value_or(semanticVersion()); }

std::optional<QString> preference(const ConfigSources& s, const char* key) {
    if (!s.readPreference) return std::nullopt;
    auto v = s.readPreference(QString::fromLatin1(key));
    if (!v || v->trimmed().isEmpty()) return std::nullopt;
    return v;
}

// The override's environment laid over the compiled one: non-empty fields replace.
EnvModel overlay(const EnvModel& compiled, const EnvModel& over) {
    auto pick = [](const QString& o, const QString& c) { return o.isEmpty() ? c : o; };
    return EnvModel{pick(over.baseUrl, compiled.baseUrl),         pick(over.inventoryBaseUrl, compiled.inventoryBaseUrl),
                    pick(over.defaultLang, compiled.defaultLang), pick(over.resourceUrl, compiled.resourceUrl),
                    pick(over.mqttHost, compiled.mqttHost),       pick(over.sentryDSN, compiled.sentryDSN),
                    pick(over.environment, compiled.environment), pick(over.projectName, compiled.projectName),
                    pick(over.portalWebUrl, compiled.portalWebUrl), pick(over.portalUrl, compiled.portalUrl),
                    pick(over.crmUrl, compiled.crmUrl),           pick(over.configUrl, compiled.configUrl),
                    pick(over.invoiceUrl, compiled.invoiceUrl)};
}
}  // namespace

std::optional<AppConfig> Config::loadFromLocalCache(const ConfigSources& s) {
    try {
        const auto text = preference(s, kCacheKey);
        if (!text) return std::nullopt;
        const json::Json entry = json::parse(text->toUtf8());
        json::requireObject(entry, "cache entry");
        const auto* ts = json::find(entry, "timestamp");
        if (!ts || !ts->is_number_integer()) throw json::ReadError("'timestamp' must be an integer");
        const qint64 timestamp = ts->get<qint64>();
        const auto version = json::optString(entry, "version");
        if (appClock().nowMs() - timestamp > kCacheLifetimeMs) {
            logger(lcApp()).d(QStringLiteral("Remote config cache expired"));
            return std::nullopt;
        }
        if (version && *version == versionOf(s)) {
            const json::Json* config = json::find(entry, "config");
            if (!config || !config->is_object()) throw json::ReadError("'config' must be an object");
            AppConfig c = AppConfig::fromJson(*config);
            logger(lcApp()).d(QStringLiteral("Loaded config from cache"));
            return c;
        }
        logger(lcApp()).d(QStringLiteral("App version changed, invalidating cache"));
        return std::nullopt;
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("Failed to load config from cache: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

AppConfig Config::loadFromJsonConfig(const ConfigSources& s) {
    try {
        QFile file(s.assetPath);
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + s.assetPath.toStdString());
        return AppConfig::fromJson(json::parse(file.readAll()));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QString::fromUtf8(e.what()));
        return AppConfig{};
    }
}

std::optional<AppConfig> Config::getLocalAppConfig(const ConfigSources& s) {
    try {
        const auto text = preference(s, kDevOverrideKey);
        if (!text) return std::nullopt;
        return AppConfig::fromJson(json::parse(text->toUtf8()));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("Unreadable pos_app_config: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void Config::ensureInitialized(ConfigSources s) {
    const EnvModel compiled = compiledEnvOf(s);
    const bool dev = s.developmentBuild.value_or(isDev());
    try {
        if (!dev) {
            logger(lcApp()).d(QStringLiteral("Production environment: Attempting CDN config loading"));
            // No remote copy is fetched: the compiled configuration address is empty and the
            // deployment ships its switches in the asset.
            AppConfig c = loadFromLocalCache(s).value_or(loadFromJsonConfig(s));
            c.env = compiled;
            configSlot() = c;
        } else {
            logger(lcApp()).d(QStringLiteral("DEV environment: Loading config from assets with dev override"));
            AppConfig base = loadFromJsonConfig(s);
            base.env = compiled;
            const auto over = getLocalAppConfig(s);
            if (!over) configSlot() = base;
            else if (!over->env) configSlot() = *over;
            else {
                AppConfig c = *over;
                c.env = overlay(compiled, *over->env);
                configSlot() = c;
            }
        }
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("Error initializing config: ") + QString::fromUtf8(e.what()));
        AppConfig c = loadFromJsonConfig(s);
        c.env = compiled;
        configSlot() = c;
    }
}

bool Config::isInitialized() { return configSlot().has_value(); }

const AppConfig& Config::appConfig() {
    if (!configSlot()) throw std::logic_error("Config read before Config::ensureInitialized");
    return *configSlot();
}

EnvModel Config::env() {
    if (configSlot() && configSlot()->env) return *configSlot()->env;
    return EnvModel::compiled();
}

bool Config::isHomeV2() {
    bool ok = false;
    const int v = home().version.toInt(&ok);
    return (ok ? v : 1) == 2;
}

void Config::resetForTests() { configSlot().reset(); }
void Config::setForTests(AppConfig config) { configSlot() = std::move(config); }

}  // namespace pos
