#include "shell/config/config.h"

#include "common/core/clock.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/env/env.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>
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
    return EnvModel{pick(over.baseUrl, compiled.baseUrl),
                    pick(over.inventoryBaseUrl, compiled.inventoryBaseUrl),
                    pick(over.defaultLang, compiled.defaultLang),
                    pick(over.resourceUrl, compiled.resourceUrl),
                    pick(over.mqttHost, compiled.mqttHost),
                    pick(over.sentryDSN, compiled.sentryDSN),
                    pick(over.environment, compiled.environment),
                    pick(over.projectName, compiled.projectName),
                    pick(over.portalWebUrl, compiled.portalWebUrl),
                    pick(over.portalUrl, compiled.portalUrl),
                    pick(over.crmUrl, compiled.crmUrl),
                    pick(over.configUrl, compiled.configUrl),
                    pick(over.invoiceUrl, compiled.invoiceUrl)};
}

// What one fetch of the remote copy came to: the status and bytes of a whole reply, or why there
// is none.
struct RemoteConfigReply {
    int status = 0;
    QByteArray body;
    QString failure;  // empty: a whole reply came
};

// A plain GET on a client of its own: no back-office token, no redirects followed, the whole
// exchange within `limit`, and a reply longer than `maxBytes` dropped as soon as it shows (by its
// announced length, else by what has arrived).
QCoro::Task<RemoteConfigReply> fetchRemoteConfigReply(QUrl url, std::chrono::milliseconds limit, qint64 maxBytes) {
    RemoteConfigReply out;
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        out.failure = QStringLiteral("not an http(s) address");
        co_return out;
    }
    // The client and its reply are freed from the event loop, never from inside one of their own
    // calls: the reply's end (an abort among them) resumes this task, which then ends.
    const auto later = [](QObject* o) { o->deleteLater(); };
    std::unique_ptr<QNetworkAccessManager, decltype(later)> nam(new QNetworkAccessManager, later);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    std::unique_ptr<QNetworkReply, decltype(later)> reply(nam->get(request), later);
    QNetworkReply* raw = reply.get();

    // The abort waits for the event loop: aborting inside one of the reply's own signals would
    // finish the reply, and so resume this task and free the reply, while that signal still runs.
    QString refused;
    const auto refuse = [&](const QString& why) {
        if (!refused.isEmpty()) return;
        refused = why;
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto tooLong = [&](qint64 size) {
        if (size > maxBytes) refuse(QStringLiteral("the reply is longer than %1 bytes").arg(maxBytes));
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, raw,
                     [&]() { refuse(QStringLiteral("no whole reply within %1 ms").arg(limit.count())); });
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [&]() {
        const QVariant announced = raw->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid()) tooLong(announced.toLongLong());
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [&](qint64 received, qint64) { tooLong(received); });
    deadline.start(limit);
    if (!raw->isFinished()) co_await raw;
    deadline.stop();
    // The handlers above refer to this frame, which ends before the reply is freed.
    raw->disconnect();

    if (!refused.isEmpty()) {
        out.failure = refused;
        co_return out;
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are the transport's (refused, dropped mid-reply): what came is not whole.
    if (!status.isValid() || (raw->error() != QNetworkReply::NoError && int(raw->error()) < 200)) {
        out.failure = raw->errorString();
        co_return out;
    }
    out.status = status.toInt();
    out.body = raw->readAll();
    if (out.body.size() > maxBytes) out.failure = QStringLiteral("the reply is longer than %1 bytes").arg(maxBytes);
    co_return out;
}

}  // namespace

QString Config::buildCDNUrl(const ConfigSources& s) {
    const QString base = compiledEnvOf(s).configUrl.trimmed();
    if (base.isEmpty()) return {};
    return base + QLatin1Char('?') + versionOf(s);
}

void Config::saveRemoteConfigToCache(const ConfigSources& s, const AppConfig& config) {
    try {
        if (!s.writePreference) throw std::runtime_error("no preference store to keep it in");
        json::OJson entry;
        entry["config"] = config.toJson();
        entry["timestamp"] = appClock().nowMs();
        entry["version"] = versionOf(s).toStdString();
        if (!s.writePreference(QString::fromLatin1(kCacheKey), QString::fromStdString(entry.dump())))
            throw std::runtime_error("the preference store did not take the entry");
        logger(lcApp()).d(QStringLiteral("Remote config cached successfully"));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("Failed to cache remote config: ") + QString::fromUtf8(e.what()));
    }
}

// Only a whole reply of status 200 whose body reads as a configuration is used; anything else
// leaves the cache as it was.
QCoro::Task<std::optional<AppConfig>> Config::loadFromCDN(ConfigSources s) {
    const QString address = buildCDNUrl(s);
    if (address.isEmpty()) co_return std::nullopt;
    logger(lcApp()).d(QStringLiteral("Loading config from CDN: ") + address);
    const QUrl url(address);
    const RemoteConfigReply reply = co_await fetchRemoteConfigReply(url, s.remoteTimeLimit, s.remoteMaxBytes);
    try {
        if (!reply.failure.isEmpty()) throw std::runtime_error(reply.failure.toStdString());
        if (reply.status != 200) throw std::runtime_error("the server answered " + std::to_string(reply.status));
        if (reply.body.trimmed().isEmpty()) throw std::runtime_error("the reply has no body");
        const json::Json body = json::parse(reply.body);
        json::requireObject(body, "remote config");
        AppConfig config = AppConfig::fromJson(body);
        saveRemoteConfigToCache(s, config);
        logger(lcApp()).d(QStringLiteral("Successfully loaded config from CDN"));
        co_return config;
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("Failed to load config from CDN: ") + QString::fromUtf8(e.what()), e);
        co_return std::nullopt;
    }
}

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

QCoro::Task<> Config::ensureInitialized(ConfigSources s) {
    const EnvModel compiled = compiledEnvOf(s);
    const bool dev = s.developmentBuild.value_or(isDev());
    try {
        if (!dev) {
            logger(lcApp()).d(QStringLiteral("Production environment: Attempting CDN config loading"));
            // The remote copy when the build names one and it answers, else the copy it left in
            // the cache at an earlier start, else the asset.
            std::optional<AppConfig> loaded = co_await loadFromCDN(s);
            if (!loaded) loaded = loadFromLocalCache(s);
            AppConfig c = loaded ? *loaded : loadFromJsonConfig(s);
            c.env = compiled;
            configSlot() = c;
        } else {
            logger(lcApp()).d(QStringLiteral("DEV environment: Loading config from assets with dev override"));
            AppConfig base = loadFromJsonConfig(s);
            base.env = compiled;
            const auto over = getLocalAppConfig(s);
            if (!over)
                configSlot() = base;
            else if (!over->env)
                configSlot() = *over;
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
