// The PIN entry and the verification center against a scripted sign-in repository: accepted and
// refused PINs, a dropped connection told apart from a wrong PIN, the field cleared after every
// check, the approval id of each action taken from its own reply, own PIN against manager PIN.
#include "common/core/service_locator.h"
#include "fakes/fake_session_repositories.h"
#include "fakes/log_capture.h"
#include "generated/s.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/verification/verification_center.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <deque>

using namespace pos;

namespace {

// Replies queued per call; every typed PIN is recorded.
class QueuedAuth final : public AuthRepository {
public:
    struct Answer {
        std::optional<QString> managerId;  // verifyManager data
        bool ok = true;                    // verifyPassword isSuccess
        std::exception_ptr error;
    };
    std::deque<Answer> answers;
    QStringList calls;
    QStringList pins;

    Answer next() {
        if (answers.empty())
            return Answer{std::nullopt, false, test::httpFailure(400, QStringLiteral("user_incorrect_password"))};
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(VerifyPasswordRequest r) override {
        calls << QStringLiteral("verifyManager");
        pins << r.password;
        const Answer a = next();
        if (a.error) std::rethrow_exception(a.error);
        BaseResponse<VerifyManagerRes> reply;
        reply.isSuccess = true;
        reply.data = VerifyManagerRes{a.managerId};
        co_return reply;
    }
    QCoro::Task<BaseResponse<bool>> verifyPassword(VerifyPasswordRequest r) override {
        calls << QStringLiteral("verifyPassword");
        pins << r.password;
        const Answer a = next();
        if (a.error) std::rethrow_exception(a.error);
        BaseResponse<bool> reply;
        reply.isSuccess = a.ok;
        reply.data = a.ok;
        co_return reply;
    }
    QCoro::Task<BaseResponse<LoginRes>> switchAccount(SwitchAccountRequest r) override {
        calls << QStringLiteral("switchAccount");
        pins << r.pin;
        const Answer a = next();
        if (a.error) std::rethrow_exception(a.error);
        BaseResponse<LoginRes> reply;
        reply.isSuccess = true;
        UserInfo u;
        u.id = QStringLiteral("emp-2");
        reply.data = LoginRes{QStringLiteral("tok"), u};
        co_return reply;
    }
    QCoro::Task<BaseListResponse<Shop>> login(LoginRequest) override { co_return BaseListResponse<Shop>{}; }
    QCoro::Task<BaseResponse<LoginRes>> selectShop(SelectShopRequest) override { co_return BaseResponse<LoginRes>{}; }
    QCoro::Task<BaseResponse<ProfileDto>> getUserInfo() override { co_return BaseResponse<ProfileDto>{}; }
    QCoro::Task<> saveToken(QString) override { co_return; }
    QCoro::Task<std::optional<QString>> getAccessToken() override { co_return std::nullopt; }
    QCoro::Task<bool> isLoggedIn() override { co_return false; }
    QCoro::Task<> logout() override { co_return; }
    std::optional<Shop> getShop() override { return std::nullopt; }
    void saveShop(const Shop&) override {}
    void saveUserCache(const UserCache&) override {}
    std::optional<UserCache> getUserCache() override { return std::nullopt; }
    DeviceInformation getDeviceInfo() override { return {}; }
};

class Verification : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        auth = std::make_shared<QueuedAuth>();
        user = std::make_shared<UserCubit>(auth, std::make_shared<test::FakeShiftRepository>());
        center = std::make_unique<VerificationCenter>(nullptr);
        center->setVerifier(std::make_shared<UserPinVerifier>(auth, user));
        center->setErrorSink([this](const QString& m) { toasts << m; });
        center->setUsesLoadingOverlay(false);
    }
    void TearDown() override { center.reset(); }

    // Waits until an entry is shown (requests open eagerly; the wait is for queued ones).
    PinEntry* shown() {
        for (int i = 0; i < 50 && !center->current(); ++i) QCoreApplication::processEvents();
        return center->current();
    }
    void typeAndConfirm(const QString& pin) {
        PinEntry* e = shown();
        ASSERT_NE(e, nullptr);
        e->setPin(pin);
        ASSERT_TRUE(test::await(e->runCheck()));
    }
    template <class T>
    T finish(QCoro::Task<T>& task) {
        return test::await(std::move(task));
    }

    std::shared_ptr<QueuedAuth> auth;
    std::shared_ptr<UserCubit> user;
    std::unique_ptr<VerificationCenter> center;
    QStringList toasts;
};

TEST_F(Verification, OwnPinOutcomesTable) {
    struct Case {
        const char* name;
        QueuedAuth::Answer answer;
        bool passes;
        QString toast;
    };
    const std::vector<Case> cases = {
        {"accepted", {std::nullopt, true, nullptr}, true, {}},
        {"refused reply", {std::nullopt, false, nullptr}, false, QStringLiteral("Incorrect PIN!")},
        {"refused by a client error",
         {std::nullopt, false, test::httpFailure(400, QStringLiteral("user_incorrect_password"))},
         false,
         QStringLiteral("Incorrect PIN!")},
        {"no connection",
         {std::nullopt, false, test::httpFailure(0, std::nullopt, false)},
         false,
         QStringLiteral("Something went wrong, please try again!")},
        {"server error",
         {std::nullopt, false, test::httpFailure(503, QStringLiteral("error"))},
         false,
         QStringLiteral("Something went wrong, please try again!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        auth->answers = {c.answer};
        auto task = center->verifyPassword();
        PinEntry* e = shown();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->title(), QStringLiteral("Verification PIN"));
        e->setPin(QStringLiteral("1234"));
        ASSERT_TRUE(test::await(e->runCheck()));
        EXPECT_EQ(auth->pins.last(), QStringLiteral("1234"));
        EXPECT_EQ(auth->calls.last(), QStringLiteral("verifyPassword"));  // own PIN, not the manager check
        if (c.passes) {
            EXPECT_TRUE(finish(task));
            EXPECT_TRUE(toasts.isEmpty());
        } else {
            ASSERT_EQ(toasts.size(), 1);
            EXPECT_EQ(toasts.first(), c.toast);
            // Still open, field cleared, no error text yet, confirm disabled until typing.
            ASSERT_EQ(center->current(), e);
            EXPECT_TRUE(e->pin().isEmpty());
            EXPECT_TRUE(e->valid());
            EXPECT_FALSE(e->canConfirm());
            e->cancel();
            EXPECT_FALSE(finish(task));
        }
    }
}

TEST_F(Verification, ManagerApprovalIdComesFromThatReplyOnly) {
    auth->answers = {{QStringLiteral("mgr-1"), true, nullptr}};
    auto first = center->verifyManagerApproval();
    typeAndConfirm(QStringLiteral("1111"));
    const auto r1 = finish(first);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->managerId, QStringLiteral("mgr-1"));
    EXPECT_EQ(auth->calls.last(), QStringLiteral("verifyManager"));

    // The next action: a refused check, then a reply without an approver: no id from before.
    auth->answers = {{std::nullopt, false, test::httpFailure(400, QStringLiteral("user_not_manager"))},
                     {std::nullopt, true, nullptr},
                     {QStringLiteral("mgr-2"), true, nullptr}};
    auto second = center->verifyManager();
    typeAndConfirm(QStringLiteral("2222"));
    ASSERT_NE(center->current(), nullptr);
    typeAndConfirm(QStringLiteral("3333"));
    ASSERT_NE(center->current(), nullptr);
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_NE(toasts[0], QStringLiteral("Incorrect PIN!"));
    EXPECT_EQ(toasts[1], QStringLiteral("Something went wrong, please try again!"));
    typeAndConfirm(QStringLiteral("4444"));
    EXPECT_EQ(finish(second), QStringLiteral("mgr-2"));
    EXPECT_EQ(auth->pins, (QStringList{"1111", "2222", "3333", "4444"}));
}

TEST_F(Verification, ManagerNetworkFailureSaysSo) {
    auth->answers = {{std::nullopt, false, test::httpFailure(0, std::nullopt, false)}};
    auto task = center->verifyManager();
    typeAndConfirm(QStringLiteral("9999"));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0], QStringLiteral("Something went wrong, please try again!"));
    PinEntry* e = center->current();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->pin().isEmpty());
    e->cancel();
    EXPECT_EQ(finish(task), QString());
}

TEST_F(Verification, PinFieldRules) {
    auto task = center->verifyManagerV2();
    PinEntry* e = shown();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->sheet());
    EXPECT_EQ(e->hint(), QStringLiteral("Input manager PIN"));
    EXPECT_TRUE(e->valid());
    EXPECT_FALSE(e->canConfirm());
    e->setPin(QStringLiteral("1a2-3"));
    EXPECT_EQ(e->pin(), QStringLiteral("123"));
    EXPECT_TRUE(e->canConfirm());
    e->setPin(QString());
    EXPECT_FALSE(e->valid());
    EXPECT_FALSE(e->canConfirm());
    EXPECT_TRUE(e->hidden());
    e->toggleHidden();
    EXPECT_FALSE(e->hidden());
    e->cancel();
    EXPECT_EQ(finish(task), QString());
    EXPECT_TRUE(auth->calls.isEmpty());
}

TEST_F(Verification, SwitchAccountNotDismissibleClosesOnlyOnSuccess) {
    auth->answers = {{std::nullopt, false, test::httpFailure(404, QStringLiteral("employee_not_found"))},
                     {std::nullopt, true, nullptr}};
    auto task = center->switchAccount(false);
    PinEntry* e = shown();
    ASSERT_NE(e, nullptr);
    e->cancel();  // no Cancel offered: ignored
    EXPECT_EQ(center->current(), e);
    typeAndConfirm(QStringLiteral("5555"));
    EXPECT_EQ(center->current(), e);
    typeAndConfirm(QStringLiteral("6666"));
    finish(task);
    EXPECT_EQ(center->current(), nullptr);
    ASSERT_TRUE(user->state().user);
    EXPECT_EQ(user->state().user->id, QStringLiteral("emp-2"));
}

TEST_F(Verification, RequestsWaitTheirTurn) {
    auth->answers = {{QStringLiteral("mgr-a"), true, nullptr}, {QStringLiteral("mgr-b"), true, nullptr}};
    auto a = center->verifyManager();
    auto b = center->verifyManager();
    EXPECT_EQ(center->pendingCount(), 2);
    typeAndConfirm(QStringLiteral("1"));
    EXPECT_EQ(finish(a), QStringLiteral("mgr-a"));
    typeAndConfirm(QStringLiteral("2"));
    EXPECT_EQ(finish(b), QStringLiteral("mgr-b"));
}

TEST_F(Verification, PinsNeverLogged) {
    test::LogCapture logs;
    auth->answers = {{std::nullopt, false, test::httpFailure(0, std::nullopt, false)}, {QStringLiteral("mgr-7"), true, nullptr}};
    auto task = center->verifyManager();
    typeAndConfirm(QStringLiteral("864209"));
    typeAndConfirm(QStringLiteral("753197"));
    EXPECT_EQ(finish(task), QStringLiteral("mgr-7"));
    EXPECT_FALSE(logs.contains(QStringLiteral("864209")));
    EXPECT_FALSE(logs.contains(QStringLiteral("753197")));
    EXPECT_TRUE(logs.contains(QStringLiteral("mgr-7")));
}

}  // namespace
