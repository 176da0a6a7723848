// The preference store, its backup and recovery, the typed preferences and the token store.
#include "data/local/prefs/preference_store.h"
#include "data/local/manager/app_preferences.h"
#include "data/local/secure/token_store.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pos;

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray preferenceStoreReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("shared_preferences.json")); }
    QString backup() const { return dir.filePath(QStringLiteral("shared_preferences_backup.json")); }
    int damagedCopies() const { return int(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).size()); }
};

TEST_F(PreferenceStoreTest, WritesAreVisibleAtOnceAndSurviveReopening) {
    {
        auto store = safeSharedPreferences(dir.path());
        store->setString(QStringLiteral("language"), QStringLiteral("vi"));
        store->setBool(QStringLiteral("firstOpen"), false);
        store->setInt(QStringLiteral("homeGridCount"), 6);
        EXPECT_EQ(store->getString(QStringLiteral("language")), QStringLiteral("vi"));
    }
    auto again = safeSharedPreferences(dir.path());
    EXPECT_EQ(again->getString(QStringLiteral("language")), QStringLiteral("vi"));
    EXPECT_EQ(again->getBool(QStringLiteral("firstOpen")), false);
    EXPECT_EQ(again->getInt(QStringLiteral("homeGridCount")), 6);
    // After a successful opening the backup is an exact copy of the file.
    EXPECT_EQ(preferenceStoreReadFile(backup()), preferenceStoreReadFile(file()));
    // No temporary files are left behind by the atomic writes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(PreferenceStoreTest, DamagedFileRecovers) {
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<QByteArray> backup;
        std::optional<QString> expectedLanguage;
        bool movedAside;
    };
    const Case cases[] = {
        {"truncated file, good backup", "{\"language\": \"e", QByteArray("{\"language\": \"es\"}"), QStringLiteral("es"), false},
        {"file not an object, good backup", "[1, 2]", QByteArray("{\"language\": \"en\"}"), QStringLiteral("en"), false},
        {"empty backup object restores empty", "garbage", QByteArray("{}"), std::nullopt, false},
        {"backup not JSON: both aside", "garbage", QByteArray("\"language\" vi"), std::nullopt, true},
        {"backup a list: both aside", "garbage", QByteArray("[\"a\"]"), std::nullopt, true},
        {"no backup", "garbage", std::nullopt, std::nullopt, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("shared_preferences.json"));
        const QString b = d.filePath(QStringLiteral("shared_preferences_backup.json"));
        writeFile(f, tc.file);
        if (tc.backup) writeFile(b, *tc.backup);
        test::LogCapture log;
        std::unique_ptr<PreferenceStore> store;
        ASSERT_NO_THROW(store = safeSharedPreferences(d.path()));
        EXPECT_EQ(store->getString(QStringLiteral("language")), tc.expectedLanguage);
        EXPECT_GE(log.count(LogLevel::Error), 1);  // never silent
        const auto aside = QDir(d.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
        EXPECT_FALSE(aside.isEmpty());  // the damaged file is kept for inspection
        if (tc.movedAside && tc.backup) {
            EXPECT_EQ(aside.size(), 2);
        }
        // The store works afterwards and writes a sound file.
        EXPECT_TRUE(store->setString(QStringLiteral("k"), QStringLiteral("v")));
        EXPECT_NO_THROW(PreferenceStore::load(d.path()));
    }
}

TEST_F(PreferenceStoreTest, TypedDefaultsOnEmptyStore) {
    AppPreferencesImpl prefs(safeSharedPreferences(dir.path()), [] { return QStringLiteral("en"); });
    EXPECT_EQ(prefs.getCurrency(), Currency::usd);
    EXPECT_FALSE(prefs.getPriceIncludedTax());
    EXPECT_EQ(prefs.getPrinterName(), QStringLiteral("Printer"));
    EXPECT_EQ(prefs.getHomeGridCount(), 4);
    EXPECT_TRUE(prefs.isFirstOpenApp());
    EXPECT_TRUE(prefs.getNotificationConfig().enableSound);
    EXPECT_FALSE(prefs.getNotificationConfig().enableVoice);
    EXPECT_EQ(prefs.getDeviceInfo(), DeviceInformation{});
    EXPECT_EQ(prefs.getLanguage(), QStringLiteral("en"));
    EXPECT_FALSE(prefs.getShop());
    EXPECT_FALSE(prefs.getUserCache());
    EXPECT_FALSE(prefs.getTerminal());
    prefs.saveFirstOpenApp();
    EXPECT_FALSE(prefs.isFirstOpenApp());
    prefs.store().setString(QStringLiteral("currency"), QStringLiteral("eur"));
    EXPECT_EQ(prefs.getCurrency(), Currency::usd);
    prefs.saveCurrency(Currency::vnd);
    EXPECT_EQ(prefs.getCurrency(), Currency::vnd);
}

TEST_F(PreferenceStoreTest, DamagedStoredValueReadsAbsentIsLoggedAndRemoved) {
    AppPreferencesImpl prefs(safeSharedPreferences(dir.path()));
    struct Case {
        const char* name;
        QString text;
        bool logged;
    };
    const Case cases[] = {
        {"blank", QStringLiteral("   "), false},
        {"a list", QStringLiteral("[1]"), true},
        {"not JSON", QStringLiteral("{\"shopId\": "), true},
        {"wrong field type", QStringLiteral("{\"shopId\": 5}"), true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        prefs.store().setString(QStringLiteral("shop"), tc.text);
        test::LogCapture log;
        EXPECT_FALSE(prefs.getShop());
        EXPECT_EQ(log.count(LogLevel::Warning) > 0, tc.logged);
        EXPECT_EQ(prefs.store().contains(QStringLiteral("shop")), !tc.logged);
    }
    Shop shop;
    shop.shopId = QStringLiteral("shop-hcm");
    shop.timeZone = QStringLiteral("Asia/Ho_Chi_Minh");
    prefs.saveShop(shop);
    EXPECT_EQ(prefs.getShop(), shop);
    prefs.saveDeviceInfo({QStringLiteral("Quầy 1"), QStringLiteral("dev-1")});
    EXPECT_EQ(prefs.getDeviceInfo().uuid, QStringLiteral("dev-1"));
    prefs.savePriceIncludedTax(true);
    const ShopContext c = prefs.shopContext();
    EXPECT_EQ(c.timeZone, QStringLiteral("Asia/Ho_Chi_Minh"));
    EXPECT_TRUE(c.priceIncludedTax);
    // The zone is read from the record once, and follows every record stored after it.
    EXPECT_EQ(prefs.shopContext().timeZone, QStringLiteral("Asia/Ho_Chi_Minh"));
    shop.timeZone = QStringLiteral("Asia/Tokyo");
    prefs.saveShop(shop);
    EXPECT_EQ(prefs.shopContext().timeZone, QStringLiteral("Asia/Tokyo"));
    shop.timeZone.reset();
    prefs.saveShop(shop);
    EXPECT_EQ(prefs.shopContext().timeZone, std::nullopt);
    shop.timeZone = QStringLiteral("Asia/Ho_Chi_Minh");
    prefs.saveShop(shop);
    EXPECT_EQ(prefs.shopContext().timeZone, QStringLiteral("Asia/Ho_Chi_Minh"));
    prefs.removeShop();
    EXPECT_EQ(prefs.shopContext().timeZone, std::nullopt);
    prefs.store().setString(QStringLiteral("shop"), QStringLiteral("{\"shopId\": "));
    EXPECT_EQ(prefs.shopContext().timeZone, std::nullopt);
}

class TokenStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefs{safeSharedPreferences(dir.path())};
    std::shared_ptr<MemoryCredentialBackend> backend = std::make_shared<MemoryCredentialBackend>();
    WebLocalImpl tokens{backend, prefs.get()};
};

TEST_F(TokenStoreTest, WriteReadDelete) {
    EXPECT_FALSE(test::await(tokens.readAccessToken()));
    test::await(tokens.writeAccessToken(QStringLiteral("tok-1")));
    EXPECT_EQ(test::await(tokens.readAccessToken()), QStringLiteral("tok-1"));
    test::await(tokens.deleteRefreshToken());
    EXPECT_EQ(test::await(tokens.readAccessToken()), QStringLiteral("tok-1"));
    test::await(tokens.deleteAccessToken());
    EXPECT_FALSE(test::await(tokens.readAccessToken()));
    test::await(tokens.writeAccessToken(QString()));
    EXPECT_EQ(test::await(tokens.readAccessToken()), QString());  // an empty token is a token
    // The token never reaches the preference file.
    test::await(tokens.writeAccessToken(QStringLiteral("secret-token")));
    EXPECT_FALSE(preferenceStoreReadFile(prefs->filePath()).contains("secret-token"));
}

TEST_F(TokenStoreTest, PlainTokenOfEarlierInstallationMovesToCredentialStore) {
    prefs->setString(QStringLiteral("access_token"), QStringLiteral("old-plain"));
    EXPECT_EQ(test::await(tokens.readAccessToken()), QStringLiteral("old-plain"));
    EXPECT_FALSE(prefs->contains(QStringLiteral("access_token")));
    EXPECT_TRUE(backend->has(QStringLiteral("access_token")));
    EXPECT_FALSE(preferenceStoreReadFile(prefs->filePath()).contains("old-plain"));
}

TEST_F(TokenStoreTest, ClearAllEmptiesEverything) {
    test::await(tokens.writeAccessToken(QStringLiteral("t")));
    prefs->setBool(QStringLiteral("firstOpen"), false);
    prefs->setString(QStringLiteral("remote_app_config_cache"), QStringLiteral("{}"));
    test::await(tokens.clearAll());
    EXPECT_FALSE(test::await(tokens.readAccessToken()));
    EXPECT_TRUE(prefs->keys().isEmpty());
    AppPreferencesImpl typed(prefs);
    EXPECT_TRUE(typed.isFirstOpenApp());
}

// Without a keyring (as on a headless machine) the token lasts for the process and the log says
// so once.
TEST(KeychainBackendTest, FallsBackToMemoryWithoutKeyring) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    KeychainCredentialBackend backend(QStringLiteral("pos-terminal-test"));
    test::LogCapture log;
    test::await(backend.write(QStringLiteral("access_token"), QStringLiteral("t")));
    if (!backend.usingFallback()) GTEST_SKIP() << "a credential store is available here";
    EXPECT_EQ(test::await(backend.read(QStringLiteral("access_token"))), QStringLiteral("t"));
    test::await(backend.remove(QStringLiteral("access_token")));
    EXPECT_FALSE(test::await(backend.read(QStringLiteral("access_token"))));
    int notices = 0;
    for (const auto& e : log.entries()) notices += e.message.contains(QStringLiteral("no credential store"));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(log.all().contains(QStringLiteral("\"t\"")));
}

}  // namespace
