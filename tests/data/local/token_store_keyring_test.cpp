// The token store on a real credential store: a GNOME keyring on a private session bus. The
// token lives there across a restart of the terminal and never in a file in the clear.
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "fakes/log_capture.h"
#include "keyring_session.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

using namespace pos;

namespace {

const QString kService = QStringLiteral("pos-terminal-test");

class KeyringTokenStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        keyring_ = new test::KeyringSession;
        startError_ = new QString(keyring_->start());
    }
    static void TearDownTestSuite() {
        delete keyring_;
        keyring_ = nullptr;
        delete startError_;
        startError_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(startError_->isEmpty()) << startError_->toStdString();
        // Each test starts signed out, whatever an earlier one in this process left.
        KeychainCredentialBackend reset(kService);
        test::await(reset.remove(QStringLiteral("access_token")));
        test::await(reset.remove(QStringLiteral("refresh_token")));
        ASSERT_FALSE(reset.usingFallback()) << "the keyring does not answer";
    }

    // A terminal process as it starts: its own backend and token store on the same preferences.
    std::unique_ptr<WebLocalImpl> startTerminal() {
        backend = std::make_shared<KeychainCredentialBackend>(kService);
        return std::make_unique<WebLocalImpl>(backend, prefs.get());
    }

    // Files of the preferences and of the keyring that hold `secret` as plain bytes.
    QStringList filesHolding(const QByteArray& secret) const {
        QStringList out;
        for (const QString& root : {prefsDir.path(), keyring_->home()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains(secret)) out << f.fileName();
            }
        }
        return out;
    }

    static test::KeyringSession* keyring_;
    static QString* startError_;
    QTemporaryDir prefsDir;
    std::shared_ptr<PreferenceStore> prefs{safeSharedPreferences(prefsDir.path())};
    std::shared_ptr<KeychainCredentialBackend> backend;
};

test::KeyringSession* KeyringTokenStoreTest::keyring_ = nullptr;
QString* KeyringTokenStoreTest::startError_ = nullptr;

TEST_F(KeyringTokenStoreTest, TheSignInSurvivesARestartAndSignOutEndsIt) {
    const QString token = QStringLiteral("eyJhbGciOi.restart-token.9f3b");
    {
        auto tokens = startTerminal();
        test::LogCapture log;
        test::await(tokens->writeAccessToken(token));
        EXPECT_FALSE(backend->usingFallback()) << log.all().toStdString();
        EXPECT_EQ(test::await(tokens->readAccessToken()), token);
    }
    // The next run reads it back from the keyring.
    auto tokens = startTerminal();
    EXPECT_EQ(test::await(tokens->readAccessToken()), token);
    EXPECT_FALSE(backend->usingFallback());
    EXPECT_TRUE(filesHolding(token.toUtf8()).isEmpty()) << filesHolding(token.toUtf8()).join(u' ').toStdString();

    // Sign-out: the refresh token goes without touching the access token, then the access token.
    test::await(tokens->deleteRefreshToken());
    EXPECT_EQ(test::await(tokens->readAccessToken()), token);
    test::await(tokens->deleteAccessToken());
    EXPECT_FALSE(test::await(tokens->readAccessToken()));
    auto afterSignOut = startTerminal();
    EXPECT_FALSE(test::await(afterSignOut->readAccessToken()));
    EXPECT_FALSE(backend->usingFallback());
}

TEST_F(KeyringTokenStoreTest, WritesReplaceAndAnEmptyTokenIsATokenInTheKeyring) {
    auto tokens = startTerminal();
    test::await(tokens->writeAccessToken(QStringLiteral("first")));
    test::await(tokens->writeAccessToken(QStringLiteral("second")));
    EXPECT_EQ(test::await(startTerminal()->readAccessToken()), QStringLiteral("second"));
    test::await(tokens->writeAccessToken(QString()));
    EXPECT_EQ(test::await(startTerminal()->readAccessToken()), QString());
    EXPECT_FALSE(backend->usingFallback());
}

TEST_F(KeyringTokenStoreTest, APlainTokenOfAnEarlierInstallationMovesIntoTheKeyring) {
    prefs->setString(QStringLiteral("access_token"), QStringLiteral("old-plain-token"));
    auto tokens = startTerminal();
    EXPECT_EQ(test::await(tokens->readAccessToken()), QStringLiteral("old-plain-token"));
    EXPECT_FALSE(prefs->contains(QStringLiteral("access_token")));
    // It is now in the keyring itself: a fresh backend finds it with the preference key gone.
    KeychainCredentialBackend fresh(kService);
    EXPECT_EQ(test::await(fresh.read(QStringLiteral("access_token"))), QStringLiteral("old-plain-token"));
    EXPECT_FALSE(fresh.usingFallback());
    EXPECT_TRUE(filesHolding("old-plain-token").isEmpty()) << filesHolding("old-plain-token").join(u' ').toStdString();
}

TEST_F(KeyringTokenStoreTest, ClearAllRemovesTheTokensFromTheKeyringAndEmptiesThePreferences) {
    auto tokens = startTerminal();
    test::await(tokens->writeAccessToken(QStringLiteral("t-clear")));
    prefs->setBool(QStringLiteral("firstOpen"), false);
    test::await(tokens->clearAll());
    EXPECT_TRUE(prefs->keys().isEmpty());
    EXPECT_FALSE(test::await(startTerminal()->readAccessToken()));
    EXPECT_FALSE(backend->usingFallback());
}

// A keyring that answers only after the wait gave up (busy, or waiting for the user to unlock
// it): the backend has gone on with its memory, and the late answer reaches a request that is
// still alive and changes nothing.
TEST_F(KeyringTokenStoreTest, AnAnswerAfterTheWaitGaveUpChangesNothing) {
    const QString key = QStringLiteral("access_token");
    KeychainCredentialBackend writer(kService);
    ASSERT_TRUE(test::await(writer.write(key, QStringLiteral("in-the-keyring"))));  // the late answer carries it

    KeychainCredentialBackend slow(kService, std::chrono::milliseconds(50));
    test::LogCapture log;
    ASSERT_TRUE(keyring_->pause());
    // The daemon cannot answer while it is stopped: the read gives up and the backend goes on
    // with its memory.
    EXPECT_FALSE(test::await(slow.read(key)));
    EXPECT_TRUE(slow.usingFallback());
    EXPECT_TRUE(log.contains(QStringLiteral("no credential store available (no answer)"))) << log.all().toStdString();
    EXPECT_TRUE(test::await(slow.write(key, QStringLiteral("in-memory"))));
    ASSERT_TRUE(keyring_->resume());

    // Keychain requests of one process run one after another and the bus delivers the daemon's
    // replies in order: once another backend's read has its answer, the late one has arrived too.
    KeychainCredentialBackend after(kService);
    EXPECT_EQ(test::await(after.read(key)), QStringLiteral("in-the-keyring"));
    EXPECT_FALSE(after.usingFallback());
    EXPECT_EQ(test::await(slow.read(key)), QStringLiteral("in-memory"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the late request deletes itself
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.all().toStdString();
}

}  // namespace
