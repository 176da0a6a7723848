// Sign-in, shop, settings and shift of the shared holders against the demo back office.
#include "common/core/async.h"
#include "common/network/dio_client.h"
#include "common/network/interceptors.h"
#include "common/network/session_hooks.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_shell_session.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/support/demo_session.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class SharedStateBackOfficeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = new DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo->running());
        demo->reset();
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-42")});
        client = demoClient(demo->baseUrl(), data.dm.get());
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        delegate = std::make_shared<RecordingDelegate>();
        user->setDelegate(delegate);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
    }

    static inline DemoBackoffice* demo = nullptr;
    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<RecordingDelegate> delegate;
    std::shared_ptr<SettingCubit> settings;
};

TEST_F(SharedStateBackOfficeTest, SignsInChoosesTheShopAndReadsSettingsAndShift) {
    std::optional<QString> error = QStringLiteral("not called");
    await(user->login(QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234"),
                      [&](std::optional<QString> e) { error = e; }));
    ASSERT_FALSE(error) << error->toStdString();
    ASSERT_EQ(user->state().step, StepAuth::chooseShop);
    ASSERT_EQ(user->state().shops.size(), 2u);
    const Shop hcm = user->state().shops.at(0);
    EXPECT_EQ(hcm.shopId, QStringLiteral("shop-hcm"));

    await(user->selectShop(hcm));
    ASSERT_EQ(user->state().status, UserStatus::success);
    EXPECT_EQ(user->state().user->id, QStringLiteral("user-manager"));
    EXPECT_FALSE(user->holdsCredentials());
    EXPECT_TRUE(await(user->isLoggedIn()));
    EXPECT_EQ(delegate->calls, (QStringList{"onLoggedIn shop-hcm", "connectMqtt"}));
    // The request body of the shop choice is never logged by us; the demo saw the password once.
    const auto shopChoice = demo->lastRequest();
    EXPECT_EQ(shopChoice["path"], "/api/v1/auth/kiosk/select-shop");

    // Start-up path: profile and stored shop.
    ASSERT_TRUE(await(user->getUserInfo()));
    const auto stored = await(user->getCurrentShop());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->shopId, QStringLiteral("shop-hcm"));

    await(settings->getSetting());
    ASSERT_TRUE(settings->state().general);
    EXPECT_EQ(settings->state().general->id, QStringLiteral("gs-shop-hcm"));
    EXPECT_EQ(settings->state().currency, Currency::vnd);
    EXPECT_EQ(data.dm->getCurrency(), Currency::vnd);

    // No shift yet; then the back office reports one.
    demo->fault({{"path", "/api/v1/kiosk/management/shift/summary"},
                 {"status", 200},
                 {"body", {{"data", nullptr}, {"isSuccess", true}}},
                 {"times", 1}});
    EXPECT_EQ(await(user->readCurrentShift()).kind, ShiftReadKind::none);
    demo->fault({{"path", "/api/v1/kiosk/management/shift/summary"},
                 {"status", 200},
                 {"body", {{"data", {{"id", "shift-1"}, {"soldOrders", 3}}}, {"isSuccess", true}}},
                 {"times", 1}});
    const auto shift = await(user->getCurrentShift());
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->id, QStringLiteral("shift-1"));
    EXPECT_EQ(user->state().currentShift->soldOrders, 3);

    await(user->logout());
    EXPECT_FALSE(await(user->isLoggedIn()));
    EXPECT_EQ(user->state(), UserState{});
}

// A sign-out runs once, however it is asked for: by a second tap on "End shift" while the shift
// is being checked out, or by a 401 of what the sign-out itself sends (the emptied cart asking for
// its fees, which looped for good). Nothing reaches the back office without a token once the
// sign-in is gone.
TEST_F(SharedStateBackOfficeTest, ASignOutRunsOnceAndSendsNothingWithoutAToken) {
    net::setSessionHooks(std::make_shared<UserSessionHooks>(user));
    struct Case {
        const char* name;
        bool endShift;
        bool tappedTwice;
    };
    const Case cases[] = {{"end shift", true, false}, {"end shift tapped twice", true, true}, {"lunch break", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        delegate->calls.clear();
        await(user->login(QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234")));
        await(user->selectShop(user->state().shops.at(0)));
        delegate->whenLoggedOut = [this] {
            spawn(
                [](std::shared_ptr<net::HttpClient> c) -> QCoro::Task<> {
                    net::HttpRequest r;
                    r.path = QStringLiteral("/api/v1/kiosk/extra-fees");
                    try {
                        co_await c->sendForObject(r);
                    } catch (...) {}
                }(client),
                QStringLiteral("test"));
        };
        QCoro::Task<> first = user->logout(c.endShift);
        if (c.tappedTwice) {
            ASSERT_TRUE(user->signingOut()) << "the check-out is still on its way";
            QCoro::Task<> second = user->logout(c.endShift);
            await(std::move(second));
        }
        await(std::move(first));
        spin(300);
        EXPECT_EQ(delegate->calls.count(QStringLiteral("onLogout")), 1) << delegate->calls.join(u',').toStdString();
        EXPECT_FALSE(await(user->isLoggedIn()));
        for (const auto& request : demo->requests())
            EXPECT_TRUE(request["headers"].contains("authorization") ||
                        QString::fromStdString(request.value("path", "")).startsWith(u"/api/v1/auth/kiosk/"))
                << request["path"];
        delegate->whenLoggedOut = nullptr;
    }
    net::setSessionHooks(nullptr);
}

TEST_F(SharedStateBackOfficeTest, WrongPasswordIsReportedWithTheServersCode) {
    std::optional<QString> error;
    await(user->login(QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("0000"),
                      [&](std::optional<QString> e) { error = e; }));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->isEmpty());
    EXPECT_EQ(user->state().status, UserStatus::loginError);
    EXPECT_FALSE(user->holdsCredentials());
}

TEST_F(SharedStateBackOfficeTest, AccountSwitchByPinKeepsTheShop) {
    await(user->login(QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234")));
    await(user->selectShop(user->state().shops.at(0)));
    std::optional<QString> error = QStringLiteral("not called");
    await(user->switchAccount(QStringLiteral("5678"), [&](std::optional<QString> e) { error = e; }));
    ASSERT_FALSE(error) << error->toStdString();
    EXPECT_EQ(user->state().user->id, QStringLiteral("user-cashier"));
    EXPECT_EQ(user->state().currentShop->shopId, QStringLiteral("shop-hcm"));
}

TEST_F(SharedStateBackOfficeTest, NotInShiftReplyRenewsTheShiftThroughTheHttpClient) {
    net::setSessionHooks(std::make_shared<UserSessionHooks>(user));
    await(user->login(QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234")));
    await(user->selectShop(user->state().shops.at(0)));
    demo->fault({{"path", "/api/v1/kiosk/management/shift/summary"},
                 {"status", 400},
                 {"body", {{"error", "not_in_shift"}, {"code", 400}}},
                 {"times", 1}});
    const ShiftRead read = await(user->readCurrentShift());
    EXPECT_EQ(read.kind, ShiftReadKind::failed);
    EXPECT_EQ(read.error, QStringLiteral("not_in_shift"));
    EXPECT_TRUE(waitUntil([&] { return delegate->calls.contains("onRenewShift"); }));
    net::setSessionHooks({});
}

}  // namespace
