// The signed-in user holder: two-step sign-in, shop choice, account switch, sign-out, the
// remembered phone numbers and the shift operations (the portal pages and the address list:
// address_holders_test.cpp).
#include "presentation/common/user/user_cubit.h"

#include "common/network/session_hooks.h"
#include "fakes/fake_session_repositories.h"
#include "presentation/common/shared_shell_session.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class UserCubitTest : public ::testing::Test {
protected:
    void SetUp() override {
        auth = std::make_shared<FakeAuthRepository>();
        shift = std::make_shared<FakeShiftRepository>();
        UserCubitOptions o;
        o.newShift = [this] { return newShift; };
        o.reloadShiftAfterCheckInMs = 10;
        cubit = std::make_shared<UserCubit>(auth, shift, o);
        delegate = std::make_shared<RecordingDelegate>();
        cubit->setDelegate(delegate);
        sub = cubit->listen([this](const UserState& s) { states.push_back(s); });
    }

    std::vector<UserStatus> statuses() const {
        std::vector<UserStatus> out;
        for (const auto& s : states) out.push_back(s.status);
        return out;
    }

    // Signs in fully with shop-1 (first and second step).
    void signIn(const UserInfo& user = makeUser(QStringLiteral("u1"))) {
        auth->loginReply.data = std::vector<Shop>{makeShop(QStringLiteral("shop-1"), UserRole::manager)};
        await(cubit->login(QStringLiteral("demo"), QStringLiteral("0900"), QStringLiteral("1234")));
        auth->selectShopReply.data = LoginRes{QStringLiteral("tok"), user};
        await(cubit->selectShop(makeShop(QStringLiteral("shop-1"), UserRole::manager)));
    }

    bool newShift = false;
    std::shared_ptr<FakeAuthRepository> auth;
    std::shared_ptr<FakeShiftRepository> shift;
    std::shared_ptr<UserCubit> cubit;
    std::shared_ptr<RecordingDelegate> delegate;
    std::vector<UserState> states;
    Subscription sub;
};

// ---- first step ------------------------------------------------------------------------------

struct LoginCase {
    const char* name;
    std::function<void(FakeAuthRepository&)> script;
    UserStatus status;
    StepAuth step;
    std::optional<QString> callback;  // absent: success
    bool keepsCredentials;
};

class LoginTable : public UserCubitTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTable, EmitsLoadingThenOutcome) {
    const LoginCase& c = GetParam();
    c.script(*auth);
    std::optional<std::optional<QString>> reported;
    await(cubit->login(QStringLiteral("demo"), QStringLiteral("0900"), QStringLiteral("1234"),
                       [&](std::optional<QString> e) { reported = e; }));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].status, UserStatus::loading);
    EXPECT_EQ(states[1].status, c.status);
    EXPECT_EQ(states[1].step, c.step);
    ASSERT_TRUE(reported.has_value()) << "callback not called";
    EXPECT_EQ(*reported, c.callback);
    EXPECT_EQ(cubit->holdsCredentials(), c.keepsCredentials);
    ASSERT_EQ(auth->logins.size(), 1u);
    EXPECT_EQ(auth->logins[0].deviceUUID, QStringLiteral("dev-1"));
    EXPECT_EQ(auth->logins[0].deviceName, QStringLiteral("Counter 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginTable,
    ::testing::Values(
        LoginCase{"shops_offered",
                  [](FakeAuthRepository& a) {
                      a.loginReply.data = std::vector<Shop>{makeShop("s1"), makeShop("s2")};
                  },
                  UserStatus::success, StepAuth::chooseShop, std::nullopt, true},
        LoginCase{"empty_list", [](FakeAuthRepository& a) { a.loginReply.data = std::vector<Shop>{}; }, UserStatus::loginError,
                  StepAuth::login, QStringLiteral("error"), false},
        LoginCase{"no_data", [](FakeAuthRepository&) {}, UserStatus::loginError, StepAuth::login, QStringLiteral("error"), false},
        LoginCase{"server_code", [](FakeAuthRepository& a) { a.loginError = httpFailure(400, QStringLiteral("wrong_password")); },
                  UserStatus::loginError, StepAuth::login, QStringLiteral("wrong_password"), false},
        LoginCase{"body_without_code", [](FakeAuthRepository& a) { a.loginError = httpFailure(500, std::nullopt); },
                  UserStatus::loginError, StepAuth::login, QStringLiteral("error"), false},
        LoginCase{"no_body", [](FakeAuthRepository& a) { a.loginError = httpFailure(0, std::nullopt, false); },
                  UserStatus::loginError, StepAuth::login, QStringLiteral("request failed"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserCubitTest, RemembersNewestFivePhoneNumbersWithoutRepeats) {
    auth->loginReply.data = std::vector<Shop>{makeShop("s1")};
    for (const char* n : {"A", "B", "C", "D", "E", "B"}) await(cubit->login("demo", n, "1"));
    ASSERT_TRUE(auth->cache);
    EXPECT_EQ(auth->cache->phoneNumbers, (std::vector<QString>{"B", "E", "D", "C", "A"}));
    await(cubit->login("demo2", "F", "1"));
    EXPECT_EQ(auth->cache->phoneNumbers, (std::vector<QString>{"F", "B", "E", "D", "C"}));
    EXPECT_EQ(auth->cache->brandCode, QStringLiteral("demo2"));
    EXPECT_EQ(cubit->getUserCache().phoneNumbers.front(), QStringLiteral("F"));
}

// ---- second step -----------------------------------------------------------------------------

TEST_F(UserCubitTest, ShopChoiceSendsTheRememberedCredentialsThenWipesThem) {
    signIn(makeUser("u1", {}, UserRole::unknown));
    ASSERT_EQ(auth->shopChoices.size(), 1u);
    EXPECT_EQ(auth->shopChoices[0], (SelectShopRequest{"demo", "0900", "1234", "shop-1"}));
    EXPECT_FALSE(cubit->holdsCredentials());
    const UserState& s = cubit->state();
    EXPECT_EQ(s.status, UserStatus::success);
    EXPECT_EQ(s.step, StepAuth::done);
    EXPECT_EQ(s.user->id, QStringLiteral("u1"));
    EXPECT_EQ(s.role, UserRole::manager);  // the shop's role
    EXPECT_EQ(s.currentShop->shopId, QStringLiteral("shop-1"));
    EXPECT_EQ(auth->token, QStringLiteral("tok"));
    EXPECT_EQ(delegate->calls, (QStringList{"onLoggedIn shop-1", "connectMqtt"}));
}

struct ShopChoiceFailure {
    const char* name;
    std::function<void(FakeAuthRepository&)> script;
    std::optional<QString> errorCode;
};

class ShopChoiceFailureTable : public UserCubitTest, public ::testing::WithParamInterface<ShopChoiceFailure> {};

TEST_P(ShopChoiceFailureTable, ReturnsToLoginKeepingTheChosenShopStored) {
    auth->loginReply.data = std::vector<Shop>{makeShop("shop-1")};
    await(cubit->login("demo", "0900", "1234"));
    GetParam().script(*auth);
    await(cubit->selectShop(makeShop("shop-1")));
    const UserState& s = cubit->state();
    EXPECT_EQ(s.status, UserStatus::failure);
    EXPECT_EQ(s.step, StepAuth::login);
    EXPECT_TRUE(s.shops.empty());
    EXPECT_FALSE(s.user || s.currentShop || s.currentShift);
    EXPECT_EQ(s.errorCode, GetParam().errorCode);
    ASSERT_TRUE(auth->shop);  // the shop saved before the request stays stored
    EXPECT_EQ(auth->shop->shopId, QStringLiteral("shop-1"));
    EXPECT_FALSE(cubit->holdsCredentials());
    EXPECT_TRUE(delegate->calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopChoiceFailureTable,
    ::testing::Values(
        ShopChoiceFailure{"no_token",
                          [](FakeAuthRepository& a) {
                              a.selectShopReply.data = LoginRes{std::nullopt, makeUser("u")};
                          },
                          std::nullopt},
        ShopChoiceFailure{"no_user",
                          [](FakeAuthRepository& a) {
                              a.selectShopReply.data = LoginRes{QStringLiteral("t"), std::nullopt};
                          },
                          std::nullopt},
        ShopChoiceFailure{"server_code",
                          [](FakeAuthRepository& a) { a.selectShopError = httpFailure(403, QStringLiteral("shop_inactive")); },
                          QStringLiteral("shop_inactive")},
        ShopChoiceFailure{"no_body", [](FakeAuthRepository& a) { a.selectShopError = httpFailure(0, std::nullopt, false); },
                          std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- profile and stored shop ------------------------------------------------------------------

TEST_F(UserCubitTest, ProfileFillsUserRoleAndShopAndStoresTheToken) {
    ProfileDto p;
    p.user = makeUser("u9", {}, UserRole::kitchen);
    p.token = QStringLiteral("t9");
    p.shop = makeShop("shop-9");
    auth->profileReply.data = p;
    const auto user = await(cubit->getUserInfo());
    ASSERT_TRUE(user);
    EXPECT_EQ(cubit->state().role, UserRole::kitchen);
    EXPECT_EQ(cubit->state().currentShop->shopId, QStringLiteral("shop-9"));
    EXPECT_EQ(auth->token, QStringLiteral("t9"));
    EXPECT_EQ(auth->shop->shopId, QStringLiteral("shop-9"));
}

TEST_F(UserCubitTest, ProfileFailureEmitsTheFailureState) {
    auth->profileError = httpFailure(500, std::nullopt);
    EXPECT_FALSE(await(cubit->getUserInfo()));
    EXPECT_EQ(cubit->state(), UserState::failure());
}

TEST_F(UserCubitTest, StoredShopGivesItsRoleWhenTheUserHasNone) {
    auth->shop = makeShop("shop-2", UserRole::host);
    const auto shop = await(cubit->getCurrentShop());
    ASSERT_TRUE(shop);
    EXPECT_EQ(cubit->state().role, UserRole::host);
}

TEST_F(UserCubitTest, NoStoredShopSignsOut) {
    auth->token = QStringLiteral("t");
    EXPECT_FALSE(await(cubit->getCurrentShop()));
    EXPECT_FALSE(auth->token);
    EXPECT_EQ(delegate->calls, QStringList{"onLogout"});
    EXPECT_EQ(cubit->state(), UserState{});
}

// ---- account switch -----------------------------------------------------------------------------

TEST_F(UserCubitTest, AccountSwitchKeepsShopAndShopsReplacesUserAndDropsTheShift) {
    signIn(makeUser("u1"));
    shift->summaryReply.data = makeShift("sh-1");
    await(cubit->getCurrentShift());
    ASSERT_TRUE(cubit->state().currentShift);
    auth->switchReply.data = LoginRes{QStringLiteral("tok2"), makeUser("u2", {}, UserRole::host)};
    std::optional<std::optional<QString>> reported;
    await(cubit->switchAccount("9999", [&](std::optional<QString> e) { reported = e; }));
    ASSERT_TRUE(reported);
    EXPECT_FALSE(*reported);
    const UserState& s = cubit->state();
    EXPECT_EQ(s.user->id, QStringLiteral("u2"));
    EXPECT_EQ(s.role, UserRole::host);
    EXPECT_EQ(s.currentShop->shopId, QStringLiteral("shop-1"));
    EXPECT_EQ(s.shops.size(), 1u);
    EXPECT_FALSE(s.currentShift);
    EXPECT_EQ(auth->token, QStringLiteral("tok2"));
    ASSERT_TRUE(delegate->switchedFrom);
    EXPECT_EQ(delegate->switchedFrom->id, QStringLiteral("u1"));
    EXPECT_EQ(delegate->switchedTo->id, QStringLiteral("u2"));
}

struct SwitchFailure {
    const char* name;
    std::function<void(FakeAuthRepository&)> script;
    QString reported;
};

class SwitchFailureTable : public UserCubitTest, public ::testing::WithParamInterface<SwitchFailure> {};

TEST_P(SwitchFailureTable, ReportsThroughTheCallbackAndKeepsTheState) {
    signIn();
    const UserState before = cubit->state();
    GetParam().script(*auth);
    std::optional<QString> reported;
    await(cubit->switchAccount("0000", [&](std::optional<QString> e) { reported = e; }));
    EXPECT_EQ(reported, GetParam().reported);
    EXPECT_EQ(cubit->state(), before);
    EXPECT_FALSE(delegate->calls.contains("onSwitchAccount"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchFailureTable,
    ::testing::Values(
        SwitchFailure{"no_user", [](FakeAuthRepository&) {}, QStringLiteral("user_not_found")},
        SwitchFailure{"wrong_pin", [](FakeAuthRepository& a) { a.switchError = httpFailure(400, QStringLiteral("invalid_pin")); },
                      QStringLiteral("invalid_pin")},
        SwitchFailure{"no_body", [](FakeAuthRepository& a) { a.switchError = httpFailure(0, std::nullopt, false); },
                      QStringLiteral("request failed")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- verification --------------------------------------------------------------------------------

TEST_F(UserCubitTest, VerifyManagerAnswersTheManagersIdOrAnError) {
    std::optional<QString> error;
    QString id;
    auth->verifyManagerReply.data = VerifyManagerRes{QStringLiteral("mgr-1")};
    await(cubit->verifyManager({"pw"}, [&](std::optional<QString> e, QString u) { error = e, id = u; }));
    EXPECT_FALSE(error);
    EXPECT_EQ(id, QStringLiteral("mgr-1"));
    auth->verifyManagerReply.data = VerifyManagerRes{};
    await(cubit->verifyManager({"pw"}, [&](std::optional<QString> e, QString u) { error = e, id = u; }));
    EXPECT_EQ(error, QStringLiteral("error"));
    auth->verifyManagerError = httpFailure(400, QStringLiteral("not_manager"));
    await(cubit->verifyManager({"pw"}, [&](std::optional<QString> e, QString u) { error = e, id = u; }));
    EXPECT_EQ(error, QStringLiteral("not_manager"));
}

TEST_F(UserCubitTest, VerifyPasswordIsFalseOnFailure) {
    auth->verifyPasswordReply.isSuccess = true;
    EXPECT_TRUE(await(cubit->verifyPassword("pw")));
    auth->verifyPasswordError = httpFailure(401, QStringLiteral("unauthorized"));
    EXPECT_FALSE(await(cubit->verifyPassword("pw")));
}

// ---- sign-out -------------------------------------------------------------------------------------

struct LogoutCase {
    const char* name;
    bool endShift;
    std::function<void(FakeShiftRepository&)> script;
    QStringList shiftCalls;
};

class LogoutTable : public UserCubitTest, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(LogoutTable, AlwaysSignsOut) {
    signIn();
    GetParam().script(*shift);
    await(cubit->logout(GetParam().endShift));
    EXPECT_EQ(shift->calls, GetParam().shiftCalls);
    EXPECT_EQ(cubit->state(), UserState{});
    EXPECT_FALSE(auth->token);
    EXPECT_FALSE(auth->shop);
    EXPECT_EQ(delegate->calls.last(), QStringLiteral("onLogout"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoutTable,
    ::testing::Values(LogoutCase{"plain", false, [](FakeShiftRepository&) {}, {}},
                      LogoutCase{"end_shift", true, [](FakeShiftRepository& s) { s.checkOutReply.data = true; }, {"checkOut"}},
                      LogoutCase{"end_shift_failing",
                                 true,
                                 [](FakeShiftRepository& s) { s.checkOutError = httpFailure(500, std::nullopt); },
                                 {"checkOut"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserCubitTest, SignOutWipesCredentialsOfAnUnfinishedFirstStep) {
    auth->loginReply.data = std::vector<Shop>{makeShop("s1")};
    await(cubit->login("demo", "0900", "1234"));
    ASSERT_TRUE(cubit->holdsCredentials());
    await(cubit->logout());
    EXPECT_FALSE(cubit->holdsCredentials());
}

TEST_F(UserCubitTest, AccountSwitchWipesCredentialsOfAnUnfinishedFirstStep) {
    auth->loginReply.data = std::vector<Shop>{makeShop("s1")};
    await(cubit->login("demo", "0900", "1234"));
    await(cubit->switchAccount("1111"));
    EXPECT_FALSE(cubit->holdsCredentials());
}

TEST_F(UserCubitTest, VisibilityDefaultsWithoutAShop) {
    const UserState s;
    EXPECT_FALSE(UserStateX::showImages(s));
    EXPECT_TRUE(UserStateX::isProductColorEnabled(s));
    EXPECT_TRUE(UserStateX::allowViewResizing(s));
    EXPECT_TRUE(UserStateX::enableSortView(s));
    EXPECT_FALSE(cubit->canByPassVerifyPIN());
}

// ---- shift ----------------------------------------------------------------------------------------

TEST_F(UserCubitTest, CheckInWithoutAnyShopSendsNothing) {
    EXPECT_FALSE(await(cubit->checkInNewShift(std::nullopt, 1234)));
    EXPECT_TRUE(shift->calls.isEmpty());
}

TEST_F(UserCubitTest, CheckInUsesTheCurrentShopAndReloadsTheShiftLater) {
    signIn();
    shift->checkInReply.data = ShortShift{.id = QStringLiteral("sh-7")};
    shift->summaryReply.data = makeShift("sh-7");
    EXPECT_TRUE(await(cubit->checkInNewShift(std::nullopt, 1234)));
    ASSERT_EQ(shift->checkIns.size(), 1u);
    EXPECT_EQ(shift->checkIns[0].shopId, QStringLiteral("shop-1"));
    EXPECT_EQ(shift->checkIns[0].startingCash, 1234.0);
    EXPECT_FALSE(cubit->state().currentShift);  // not yet
    ASSERT_TRUE(waitUntil([&] { return cubit->state().currentShift.has_value(); }));
    EXPECT_EQ(cubit->state().currentShift->id, QStringLiteral("sh-7"));
}

TEST_F(UserCubitTest, CheckInReplyWithoutDataFailsAndDoesNotReload) {
    signIn();
    EXPECT_FALSE(await(cubit->checkInNewShift(QStringLiteral("shop-1"), 100)));
    await(delay(std::chrono::milliseconds(50)));
    EXPECT_EQ(shift->calls, QStringList{"checkIn"});
}

TEST_F(UserCubitTest, SummaryWithoutDataClearsTheShift) {
    signIn();
    shift->summaryReply.data = makeShift("sh-1");
    await(cubit->getCurrentShift());
    ASSERT_TRUE(cubit->state().currentShift);
    shift->summaryReply.data.reset();
    shift->summaryReply.isSuccess = true;
    EXPECT_FALSE(await(cubit->getCurrentShift()));
    EXPECT_FALSE(cubit->state().currentShift);
    EXPECT_TRUE(cubit->state().user);  // only the shift goes
}

TEST_F(UserCubitTest, FailedSummaryKeepsTheShiftAndReadsAsFailed) {
    signIn();
    shift->summaryReply.data = makeShift("sh-1");
    await(cubit->getCurrentShift());
    shift->summaryError = httpFailure(500, QStringLiteral("boom"));
    const ShiftRead read = await(cubit->readCurrentShift());
    EXPECT_EQ(read.kind, ShiftReadKind::failed);
    EXPECT_EQ(read.error, QStringLiteral("boom"));
    EXPECT_EQ(cubit->state().currentShift->id, QStringLiteral("sh-1"));
}

struct CheckOutCase {
    const char* name;
    bool newShift;
    std::function<void(FakeShiftRepository&)> script;
    QString call;
    std::optional<QString> result;
};

class CheckOutTable : public UserCubitTest, public ::testing::WithParamInterface<CheckOutCase> {};

TEST_P(CheckOutTable, CountsOnlyAConfirmedCheckOut) {
    const CheckOutCase& c = GetParam();
    newShift = c.newShift;
    signIn();
    shift->summaryReply.data = makeShift("sh-1");
    await(cubit->getCurrentShift());
    c.script(*shift);
    EXPECT_EQ(await(cubit->checkoutShift()), c.result);
    EXPECT_EQ(shift->calls.last(), c.call);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOutTable,
    ::testing::Values(CheckOutCase{"v1_done", false, [](FakeShiftRepository& s) { s.checkOutReply.data = true; }, "checkOut",
                                   QStringLiteral("sh-1")},
                      CheckOutCase{"v2_done", true, [](FakeShiftRepository& s) { s.checkOutReply.data = true; }, "checkOutV2",
                                   QStringLiteral("sh-1")},
                      CheckOutCase{"data_false", false,
                                   [](FakeShiftRepository& s) {
                                       s.checkOutReply = {false, std::nullopt, true};
                                   },
                                   "checkOut", std::nullopt},
                      CheckOutCase{"no_data", false, [](FakeShiftRepository& s) { s.checkOutReply.isSuccess = true; }, "checkOut",
                                   std::nullopt},
                      CheckOutCase{"failure", true,
                                   [](FakeShiftRepository& s) { s.checkOutError = httpFailure(500, std::nullopt); }, "checkOutV2",
                                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserCubitTest, RenewalGoesToTheRootViewAndSessionHooksReachTheHolder) {
    cubit->renewShift();
    EXPECT_EQ(delegate->calls, QStringList{"onRenewShift"});
    UserSessionHooks hooks(cubit);
    hooks.renewShift();
    EXPECT_EQ(delegate->calls.size(), 2);
    auth->token = QStringLiteral("t");
    hooks.signOut();
    ASSERT_TRUE(waitUntil([&] { return delegate->calls.contains("onLogout"); }));
    EXPECT_FALSE(auth->token);
}

TEST_F(UserCubitTest, HttpClientRenewalRequestReachesTheRootViewOncePerEpoch) {
    auto hooks = std::make_shared<UserSessionHooks>(cubit);
    net::setSessionHooks(hooks);
    const quint64 epoch = net::sessionGate().renewEpoch();
    net::requestShiftRenewal(epoch);
    net::requestShiftRenewal(epoch);  // the same burst
    ASSERT_TRUE(waitUntil([&] { return delegate->calls.contains("onRenewShift"); }));
    await(delay(std::chrono::milliseconds(20)));
    EXPECT_EQ(delegate->calls.count("onRenewShift"), 1);
    // A new shift opens a new epoch: the next failure acts again.
    signIn();
    shift->checkInReply.data = ShortShift{.id = QStringLiteral("sh-2")};
    ASSERT_TRUE(await(cubit->checkInNewShift(std::nullopt, 0)));
    net::requestShiftRenewal(net::sessionGate().renewEpoch());
    ASSERT_TRUE(waitUntil([&] { return delegate->calls.count("onRenewShift") == 2; }));
    // The shift reload that follows a check-in runs a little later: let it finish, so the test
    // leaves no timer in flight.
    await(delay(std::chrono::milliseconds(50)));
    net::setSessionHooks({});
}

}  // namespace
