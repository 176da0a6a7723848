// A restart keeps the sign-in: a cashier signs in against the demo back office with a README
// account, the terminal process ends, and the next one starts past the sign-in screen, reading the
// tokens back from a real GNOME keyring (on a private session bus) and the user and shop from the
// preferences. Only the keyring ever holds the token.
#include "../../data/local/keyring_session.h"
#include "common/network/dio_client.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/app/splash_controller.h"
#include "presentation/common/shared_shell_session.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/support/demo_session.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace pos;

namespace {

const QString kService = QStringLiteral("pos-terminal-restart-test");

// One run of the terminal: its own keyring backend, data manager, client and user holder over the
// folder that outlives the process.
struct TerminalRun {
    TerminalRun(const QString& dataDir, const QString& baseUrl) {
        prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dataDir + QStringLiteral("/prefs")));
        backend = std::make_shared<KeychainCredentialBackend>(kService);
        auto tokens = std::make_shared<WebLocalImpl>(backend, prefs.get());
        dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(prefs), tokens,
                                               dataDir + QStringLiteral("/boxes"));
        test::await(dm->init());
        if (dm->getDeviceInfo().uuid.isEmpty()) dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-restart")});
        client = test::demoClient(baseUrl, dm.get());
        user = std::make_shared<UserCubit>(std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), dm),
                                           std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        session = std::make_shared<SharedShellSession>(user, nullptr, nullptr, nullptr, dm);
    }

    // The first screen the splash picks from what this run finds stored.
    QString firstRoute() {
        if (!test::await(session->isLoggedIn())) return SplashController::nextRoute(std::nullopt, std::nullopt, std::nullopt);
        const auto u = test::await(session->getUserInfo());
        const auto shop = test::await(session->getCurrentShop());
        const ShiftRead shift = test::await(session->getCurrentShift());
        return SplashController::nextRoute(u, shop, shift);
    }

    std::shared_ptr<PreferenceStore> prefs;
    std::shared_ptr<KeychainCredentialBackend> backend;
    std::shared_ptr<DataManagerImpl> dm;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SharedShellSession> session;
};

class SignInRestartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The bus first: nothing in this process may have talked to a session bus before it.
        keyring_ = new test::KeyringSession;
        startError_ = new QString(keyring_->start());
        demo_ = new test::DemoBackoffice();
    }
    static void TearDownTestSuite() {
        delete demo_;
        delete keyring_;
        delete startError_;
        demo_ = nullptr;
        keyring_ = nullptr;
        startError_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(startError_->isEmpty()) << startError_->toStdString();
        ASSERT_TRUE(demo_->running());
        demo_->reset();
        KeychainCredentialBackend reset(kService);
        test::await(reset.remove(QStringLiteral("access_token")));
        test::await(reset.remove(QStringLiteral("refresh_token")));
    }

    QStringList filesHolding(const QByteArray& secret) const {
        QStringList out;
        for (const QString& root : {dataDir.path(), keyring_->home()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains(secret)) out << f.fileName();
            }
        }
        return out;
    }

    static inline test::KeyringSession* keyring_ = nullptr;
    static inline QString* startError_ = nullptr;
    static inline test::DemoBackoffice* demo_ = nullptr;
    QTemporaryDir dataDir;
};

TEST_F(SignInRestartTest, TheNextStartSkipsTheSignInUntilSignOut) {
    QString token;
    {
        TerminalRun first(dataDir.path(), demo_->baseUrl());
        EXPECT_EQ(first.firstRoute(), "/onboarding");
        std::optional<QString> error = QStringLiteral("not called");
        test::await(first.user->login(QStringLiteral("demo"), QStringLiteral("0900000002"), QStringLiteral("5678"),
                                      [&](std::optional<QString> e) { error = e; }));
        ASSERT_FALSE(error) << error->toStdString();
        ASSERT_FALSE(first.user->state().shops.empty());
        test::await(first.user->selectShop(first.user->state().shops.front()));
        ASSERT_EQ(first.user->state().status, UserStatus::success);
        token = test::await(first.dm->readAccessToken()).value_or(QString());
        ASSERT_FALSE(token.isEmpty());
        EXPECT_FALSE(first.backend->usingFallback());
    }

    {
        // The process ended; the next one finds the cashier and the shop and goes on past the
        // sign-in: to the shift's opening cash, since no shift is open yet.
        TerminalRun second(dataDir.path(), demo_->baseUrl());
        EXPECT_EQ(second.firstRoute(), "/startShift");
        EXPECT_FALSE(second.backend->usingFallback());
        const auto user = test::await(second.user->getUserInfo());
        ASSERT_TRUE(user.has_value());
        EXPECT_FALSE(user->id.value_or(QString()).isEmpty());
        // The stored token still opens the back office: a shift starts with it.
        ASSERT_TRUE(test::await(second.user->checkInNewShift(std::nullopt, 10000.0)));
    }

    {
        TerminalRun third(dataDir.path(), demo_->baseUrl());
        EXPECT_EQ(third.firstRoute(), "/home");
        EXPECT_TRUE(filesHolding(token.toUtf8()).isEmpty()) << filesHolding(token.toUtf8()).join(u' ').toStdString();
        test::await(third.user->logout());
    }

    TerminalRun afterSignOut(dataDir.path(), demo_->baseUrl());
    EXPECT_EQ(afterSignOut.firstRoute(), "/onboarding");
}

}  // namespace

namespace {

// The accounts the README gives for the demo sign in with the shops it lists.
TEST_F(SignInRestartTest, TheReadmeAccountsSignInToTheirShops) {
    struct Account {
        const char* phone;
        const char* pin;
        std::size_t shops;
    };
    for (const Account a :
         {Account{"0900000001", "1234", 2}, Account{"0900000002", "5678", 1}, Account{"0900000003", "2468", 2}}) {
        QTemporaryDir dir;
        TerminalRun run(dir.path(), demo_->baseUrl());
        std::optional<QString> error = QStringLiteral("not called");
        test::await(run.user->login(QStringLiteral("demo"), QString::fromLatin1(a.phone), QString::fromLatin1(a.pin),
                                    [&](std::optional<QString> e) { error = e; }));
        ASSERT_FALSE(error) << a.phone << ": " << error->toStdString();
        EXPECT_EQ(run.user->state().shops.size(), a.shops) << a.phone;
        test::await(run.user->selectShop(run.user->state().shops.front()));
        EXPECT_EQ(run.user->state().status, UserStatus::success) << a.phone;
        test::await(run.user->logout());
    }
}

}  // namespace
