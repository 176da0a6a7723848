#include "shell/config/config.h"
#include "shell/env/env.h"

#include "fakes/fake_clock.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

using namespace pos;

namespace {

// The version shown to the cashier: the semantic version and the build's number, whole.
TEST(VersionName, TheSemanticVersionFollowedByTheBuildNumber) {
    const QString name = test::await(getVersionName());
    EXPECT_TRUE(name.startsWith(semanticVersion() + QLatin1Char('.'))) << name.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(name).hasMatch()) << name.toStdString();
}

class ConfigChain : public ::testing::Test {
protected:
    void SetUp() override { Config::resetForTests(); }
    void TearDown() override { Config::resetForTests(); }

    ConfigSources sources(bool dev = false) {
        ConfigSources s;
        s.readPreference = [this](const QString& key) -> std::optional<QString> {
            auto it = prefs.find(key);
            if (it == prefs.end()) return std::nullopt;
            return it->second;
        };
        s.assetPath = dir.filePath("app_configs.json");
        s.developmentBuild = dev;
        s.appVersion = QStringLiteral("1.4.2");
        s.compiledEnv = compiled;
        return s;
    }
    void writeAsset(const QByteArray& text) {
        QFile f(dir.filePath("app_configs.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void cacheEntry(const QString& config, qint64 timestamp, const QString& version) {
        prefs[Config::kCacheKey] =
            QStringLiteral(R"({"config": %1, "timestamp": %2, "version": "%3"})").arg(config).arg(timestamp).arg(version);
    }

    QTemporaryDir dir;
    std::map<QString, QString> prefs;
    EnvModel compiled = EnvModel::fromJson(json::parse(R"({"baseUrl": "https://api.example", "defaultLang": "vi"})"));
    test::ScopedFakeClock clock{DateTime::fromMSecsSinceEpoch(1'700'000'000'000)};
};

constexpr const char* kKdsOn = R"({"featureConfig": {"kds": true}})";

}  // namespace

TEST_F(ConfigChain, EmptyAssetGivesDefaultsAndTheCompiledEnvironment) {
    writeAsset("{}");
    test::await(Config::ensureInitialized(sources()));
    EXPECT_EQ(Config::feature(), FeatureConfig{});
    EXPECT_FALSE(Config::isHomeV2());
    EXPECT_EQ(Config::env(), compiled);
    EXPECT_EQ(Config::feature().toJson().dump(),
              R"({"order":{"externalData":false,"itemInOrderList":false,"orderSource":false},)"
              R"("printer":{"creditReceipt":false,"multipleReceiptType":false},"product":{"detailByTab":false},)"
              R"("shift":{"cashCount":false,"newShift":false},"home":{"version":"1"},"ai-agent":false,"crm":false,"kds":false})");
}

TEST_F(ConfigChain, CacheBoundaryAtThirtyDaysAndVersionCheck) {
    writeAsset(R"({"featureConfig": {"crm": true}})");
    const qint64 now = clock->nowMs();
    struct Case {
        qint64 age;
        const char* version;
        bool fromCache;
    };
    const Case cases[] = {
        {Config::kCacheLifetimeMs, "1.4.2", true},       // exactly 30 days: still valid
        {Config::kCacheLifetimeMs + 1, "1.4.2", false},  // one millisecond more: expired
        {0, "1.4.1", false},                             // another app version
    };
    for (const auto& c : cases) {
        cacheEntry(kKdsOn, now - c.age, c.version);
        test::await(Config::ensureInitialized(sources()));
        EXPECT_EQ(Config::kdsEnabled(), c.fromCache) << c.age << " " << c.version;
        EXPECT_EQ(Config::crmEnabled(), !c.fromCache);
        EXPECT_TRUE(prefs.count(Config::kCacheKey)) << "the entry stays in the store";
    }
}

TEST_F(ConfigChain, BrokenCacheOrAssetFallsBackToTheNextSource) {
    test::LogCapture log;
    writeAsset(R"({"featureConfig": {"crm": true}})");
    prefs[Config::kCacheKey] = R"({"config": {}, "timestamp": "yesterday", "version": "1.4.2"})";
    test::await(Config::ensureInitialized(sources()));
    EXPECT_TRUE(Config::crmEnabled());
    EXPECT_TRUE(log.contains("Failed to load config from cache"));

    writeAsset(R"({"featureConfig": {"crm": "yes"}})");  // a wrong kind spoils the whole asset
    prefs.clear();
    test::await(Config::ensureInitialized(sources()));
    EXPECT_EQ(Config::feature(), FeatureConfig{});
    EXPECT_EQ(Config::env(), compiled);
}

TEST_F(ConfigChain, ProductionIgnoresEnvironmentOverridesAndTheDevEntry) {
    writeAsset(R"({"env": {"baseUrl": "https://evil.example"}})");
    prefs[Config::kDevOverrideKey] = R"({"featureConfig": {"kds": true}, "env": {"baseUrl": "https://dev.example"}})";
    test::await(Config::ensureInitialized(sources(/*dev=*/false)));
    EXPECT_EQ(Config::env().baseUrl, "https://api.example");
    EXPECT_FALSE(Config::kdsEnabled());
}

TEST_F(ConfigChain, DevelopmentOverrideLaysNonEmptyFieldsOverTheCompiledEnvironment) {
    writeAsset("{}");
    prefs[Config::kDevOverrideKey] = R"({"featureConfig": {"kds": true}, "env": {"baseUrl": "https://dev.example"}})";
    test::await(Config::ensureInitialized(sources(/*dev=*/true)));
    EXPECT_TRUE(Config::kdsEnabled());
    EXPECT_EQ(Config::env().baseUrl, "https://dev.example");
    EXPECT_EQ(Config::env().defaultLang, "vi");
}

TEST_F(ConfigChain, HomeVersionTwoOnlyWhenItIsTheWholeNumberTwo) {
    const std::pair<const char*, bool> cases[] = {{"2", true}, {"1", false}, {"3", false}, {"two", false}, {"2.5", false}};
    for (const auto& [version, v2] : cases) {
        writeAsset(QStringLiteral(R"({"featureConfig": {"home": {"version": "%1"}}})").arg(version).toUtf8());
        test::await(Config::ensureInitialized(sources()));
        EXPECT_EQ(Config::isHomeV2(), v2) << version;
    }
}

TEST(EnvModelRecord, EmptyObjectGivesThirteenEmptyTextsAndEqualityCoversEveryField) {
    const EnvModel empty = EnvModel::fromJson(json::parse("{}"));
    EXPECT_EQ(empty.toJson().size(), 13u);
    EXPECT_EQ(empty.toJson().begin().key(), "baseUrl");
    EXPECT_EQ(empty, EnvModel{});
    EXPECT_NE(empty, empty.copyWith({.configUrl = QStringLiteral("x")}));
    EXPECT_THROW(EnvModel::fromJson(json::parse(R"({"baseUrl": 1})")), json::ReadError);
}

TEST(EnvModelRecord, CompiledBuildIsProductionVantorel) {
    EXPECT_TRUE(isProd());
    EXPECT_FALSE(isDev());
    EXPECT_EQ(EnvModel::compiled().projectName, Env::projectName());
}

TEST(DeviceInfo, AFailingIdentityReaderGivesEmptyFields) {
    setDeviceIdentityReader([]() -> QCoro::Task<std::pair<QString, QString>> {
        throw std::runtime_error("no channel");
        co_return {};
    });
    const DeviceInformation info = QCoro::waitFor(getDeviceInfo());
    EXPECT_EQ(info, DeviceInformation{});
    setDeviceIdentityReader({});
}
