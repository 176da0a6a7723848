// The remote copy of the feature configuration, fetched from the demo back office's copy at
// start-up: a switch changed there reaches the next start and is kept in the cache; a reply that
// fails, is not a configuration, is too long or comes too late leaves the former configuration
// and the cache as they were.
#include "shell/config/config.h"

#include "fakes/fake_clock.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTemporaryDir>
#include <map>

using namespace pos;
using Json = nlohmann::json;

namespace {

class RemoteConfig : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        test::DemoBackofficeTest::SetUp();
        Config::resetForTests();
        // The shipped asset differs from the demo's copy, so each test sees which one is in force.
        QFile asset(dir.filePath("app_configs.json"));
        ASSERT_TRUE(asset.open(QIODevice::WriteOnly));
        asset.write(R"({"featureConfig": {"crm": true}})");
    }
    void TearDown() override {
        Config::resetForTests();
        demo->call("DELETE", QStringLiteral("/__control/app-config"));
    }

    ConfigSources sources(const QString& configUrl) {
        ConfigSources s;
        s.readPreference = [this](const QString& key) -> std::optional<QString> {
            auto it = prefs.find(key);
            if (it == prefs.end()) return std::nullopt;
            return it->second;
        };
        s.writePreference = [this](const QString& key, const QString& value) {
            prefs[key] = value;
            return true;
        };
        s.assetPath = dir.filePath("app_configs.json");
        s.developmentBuild = false;
        s.appVersion = QStringLiteral("1.4.2");
        EnvModel env;
        env.baseUrl = QStringLiteral("https://api.example");
        env.configUrl = configUrl;
        s.compiledEnv = env;
        s.remoteTimeLimit = std::chrono::milliseconds(400);
        return s;
    }
    QString demoConfigUrl() const { return demo->baseUrl() + QStringLiteral("/config/app_configs.json"); }
    void start(const QString& configUrl) { test::await(Config::ensureInitialized(sources(configUrl))); }
    void setDemoSwitches(const char* patch) {
        const auto [status, body] = demo->call("POST", QStringLiteral("/__control/app-config"), patch);
        ASSERT_EQ(status, 200) << body.toStdString();
    }
    std::optional<QString> cached() const {
        auto it = prefs.find(Config::kCacheKey);
        return it == prefs.end() ? std::nullopt : std::optional<QString>(it->second);
    }

    QTemporaryDir dir;
    std::map<QString, QString> prefs;
    test::ScopedFakeClock clock{DateTime::fromMSecsSinceEpoch(1'700'000'000'000)};
};

}  // namespace

TEST_F(RemoteConfig, ASwitchChangedInTheDemoReachesTheNextStartAndIsCached) {
    test::LogCapture log;
    start(demoConfigUrl());
    // The demo's copy replaces the asset: its new shift area on, the kitchen display off, and
    // the asset's customer-relations switch gone.
    EXPECT_TRUE(Config::shift().newShift);
    EXPECT_FALSE(Config::kdsEnabled());
    EXPECT_FALSE(Config::crmEnabled());
    EXPECT_EQ(Config::env().baseUrl, "https://api.example");

    setDemoSwitches(R"({"kds": true})");
    EXPECT_FALSE(Config::kdsEnabled()) << "a loaded configuration holds until the next start";
    start(demoConfigUrl());
    EXPECT_TRUE(Config::kdsEnabled());
    EXPECT_TRUE(Config::shift().newShift);
    EXPECT_TRUE(log.contains(QStringLiteral("Successfully loaded config from CDN"))) << log.all().toStdString();

    // The address carries the app's version; the request carries no token.
    const Json last = demo->lastRequest();
    EXPECT_EQ(last.value("path", std::string()), "/config/app_configs.json");
    EXPECT_EQ(last.value("target", std::string()), "/config/app_configs.json?1.4.2");
    EXPECT_FALSE(last["headers"].contains("authorization")) << last.dump();

    // The cache holds what was fetched, stamped now and with the app's version.
    ASSERT_TRUE(cached());
    const Json entry = Json::parse(cached()->toStdString());
    EXPECT_EQ(entry["config"]["featureConfig"]["kds"], true);
    EXPECT_EQ(entry["timestamp"], clock->nowMs());
    EXPECT_EQ(entry["version"], "1.4.2");

    // With the demo gone quiet the next start reads that cached copy.
    demo->fault({{"path", "/config/app_configs.json"}, {"status", 503}, {"times", 1}});
    start(demoConfigUrl());
    EXPECT_TRUE(Config::kdsEnabled());
}

TEST_F(RemoteConfig, AFailedMalformedOversizedOrSlowReplyKeepsTheFormerConfig) {
    // The former configuration: the kitchen display on, fetched once and cached. The demo's copy
    // then turns it off again, so a start that took any of the replies below would show it off.
    setDemoSwitches(R"({"kds": true})");
    start(demoConfigUrl());
    ASSERT_TRUE(Config::kdsEnabled());
    const std::optional<QString> former = cached();
    ASSERT_TRUE(former);
    setDemoSwitches(R"({"kds": false})");

    Json big = Json::object();
    big["featureConfig"] = {{"kds", false}};
    big["padding"] = std::string(100 * 1024, 'x');
    const struct {
        const char* what;
        Json fault;
    } cases[] = {
        {"server error", {{"status", 500}}},
        {"not found", {{"status", 404}}},
        {"connection dropped", {{"drop", true}}},
        {"half a reply", {{"truncated", true}}},
        {"not JSON", {{"malformed", true}}},
        {"empty body", {{"rawBody", ""}}},
        {"JSON but not an object", {{"rawBody", "[{\"kds\": false}]"}}},
        {"a switch of the wrong kind", {{"body", {{"featureConfig", {{"kds", "no"}}}}}}},
        {"longer than a configuration can be", {{"body", big}}},
        {"slower than the time limit", {{"delayMs", 5000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        Json fault = c.fault;
        // Every request while the case lasts (the network stack asks once more after a
        // connection dropped before any reply).
        fault["path"] = "/config/app_configs.json";
        demo->fault(fault);
        start(demoConfigUrl());
        EXPECT_TRUE(Config::kdsEnabled());
        EXPECT_EQ(cached(), former) << "the cached copy stays as it was";
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to load config from CDN: "))) << log.all().toStdString();
        demo->clearFaults();
    }

    // Nothing listening at the address: the same.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/config/app_configs.json").arg(closed.serverPort());
    closed.close();
    start(nowhere);
    EXPECT_TRUE(Config::kdsEnabled());
    EXPECT_EQ(cached(), former);
}

TEST_F(RemoteConfig, WithoutAnAddressOrACacheTheAssetHolds) {
    const struct {
        const char* what;
        QString url;
        Json fault;
    } cases[] = {
        {"no address: nothing is fetched", QString(), Json()},
        {"a failed fetch and no cached copy", demoConfigUrl(), Json{{"status", 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        demo->reset();
        prefs.clear();
        if (!c.fault.is_null()) {
            Json fault = c.fault;
            fault["path"] = "/config/app_configs.json";
            demo->fault(fault);
        }
        start(c.url);
        EXPECT_TRUE(Config::crmEnabled()) << "the asset's switches";
        EXPECT_FALSE(Config::shift().newShift);
        EXPECT_FALSE(cached());
        if (c.url.isEmpty()) {
            EXPECT_TRUE(demo->requests().empty()) << demo->requests().dump();
        }
    }
}
