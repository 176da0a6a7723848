// The language holder and the connectivity holder.
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/language/language_cubit.h"

#include "fakes/fake_platform_services.h"
#include "fakes/fake_shared_state.h"
#include "fakes/log_capture.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QTcpServer>

using namespace pos;
using namespace pos::test;

namespace {

// ---- language ------------------------------------------------------------------------------------

class FailingLanguageInteractor final : public LanguageInteractor {
public:
    QString getCurrentLanguage() override { throw std::runtime_error("preferences unreadable"); }
    QCoro::Task<> changeLanguage(QString) override { co_return; }
};

TEST(LanguageCubitTest, StartsWithTheStoredOrDefaultLanguage) {
    TempDataManager data(QStringLiteral("vi"));
    auto voice = std::make_shared<FakeNotificationVoiceService>();
    auto interactor = std::make_shared<LanguageInteractorImpl>(data.dm, voice);
    LanguageCubit fresh(interactor, data.dm->getLanguage());
    EXPECT_EQ(fresh.state(), (LanguageState{LanguageKind::initial, QStringLiteral("vi")}));
    data.dm->saveLanguage(QStringLiteral("es"));
    LanguageCubit stored(interactor, data.dm->getLanguage());
    EXPECT_EQ(stored.state().selectedLanguage, QStringLiteral("es"));
}

struct LanguageStep {
    QString code;
    std::vector<LanguageState> states;  // emitted by this step
};

TEST(LanguageCubitTest, SwitchesEmitLoadingWithTheStoredCodeThenSuccess) {
    TempDataManager data;
    auto voice = std::make_shared<FakeNotificationVoiceService>();
    LanguageCubit cubit(std::make_shared<LanguageInteractorImpl>(data.dm, voice), data.dm->getLanguage());
    std::vector<LanguageState> seen;
    auto sub = cubit.listen([&](const LanguageState& s) { seen.push_back(s); });
    const std::vector<LanguageStep> steps{
        {"vi", {{LanguageKind::loading, "en"}, {LanguageKind::success, "vi"}}},
        {"vi", {{LanguageKind::loading, "vi"}, {LanguageKind::success, "vi"}}},  // same code: still both
        {"es", {{LanguageKind::loading, "vi"}, {LanguageKind::success, "es"}}},
    };
    for (const auto& step : steps) {
        seen.clear();
        bool called = false;
        await(cubit.updateLanguage(step.code, [&](std::optional<QString> e) {
            called = true;
            EXPECT_FALSE(e);
        }));
        EXPECT_TRUE(called) << step.code.toStdString();
        EXPECT_EQ(seen, step.states) << step.code.toStdString();
        EXPECT_EQ(data.dm->getLanguage(), step.code);
        EXPECT_EQ(voice->language, step.code);
    }
}

TEST(LanguageCubitTest, FailureFallsBackToTheStartUpLanguage) {
    LanguageCubit cubit(std::make_shared<FailingLanguageInteractor>(), QStringLiteral("en"));
    std::optional<QString> error;
    await(cubit.updateLanguage(QStringLiteral("vi"), [&](std::optional<QString> e) { error = e; }));
    EXPECT_EQ(cubit.state(), (LanguageState{LanguageKind::error, QStringLiteral("en")}));
    EXPECT_EQ(error, QStringLiteral("preferences unreadable"));
}

// ---- connectivity -------------------------------------------------------------------------------

class ConnectivityTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeReachabilityProbe> probe = std::make_shared<FakeReachabilityProbe>();
    std::shared_ptr<FakeConnectivityChanges> changes = std::make_shared<FakeConnectivityChanges>();
    std::shared_ptr<AppConnectivityCubit> make(AppConnectivityOptions o = {}) {
        return std::make_shared<AppConnectivityCubit>(probe, changes, o);
    }
};

struct ProbeCase {
    const char* name;
    ProbeResult result;
    bool online;
    bool warns;
};

class ProbeTable : public ConnectivityTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTable, OneCheckOneState) {
    auto cubit = make();
    EXPECT_TRUE(cubit->isOnline());  // until the first check
    probe->immediate = GetParam().result;
    LogCapture logs;
    await(cubit->init());
    EXPECT_EQ(cubit->isOnline(), GetParam().online);
    EXPECT_EQ(logs.contains(QStringLiteral("No internet connection")), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbeTable,
                         ::testing::Values(ProbeCase{"reachable", ProbeResult::reachable, true, false},
                                           ProbeCase{"no_address", ProbeResult::noAddress, false, true},
                                           ProbeCase{"socket_error", ProbeResult::socketError, false, false},
                                           ProbeCase{"timed_out", ProbeResult::timedOut, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityTest, FlapsCallBackOnlyAfterChangesNotTheFirstCheck) {
    AppConnectivityOptions o;
    o.callbackOnlyOnFlip = false;
    auto cubit = make(o);
    std::vector<bool> states;
    auto sub = cubit->listen([&](const AppConnectivityState& s) { states.push_back(s.online); });
    int callbacks = 0;
    probe->immediate = ProbeResult::reachable;
    await(cubit->init([&](QStringList r) {
        ++callbacks;
        EXPECT_EQ(r, QStringList{"wifi"});
    }));
    EXPECT_EQ(callbacks, 0);
    const std::vector<std::pair<ProbeResult, bool>> flaps{{ProbeResult::socketError, false},
                                                          {ProbeResult::reachable, true},
                                                          {ProbeResult::timedOut, false},
                                                          {ProbeResult::reachable, true}};
    for (const auto& [result, online] : flaps) {
        probe->immediate = result;
        changes->change({"wifi"});
        ASSERT_TRUE(waitUntil([&] { return cubit->isOnline() == online; }));
    }
    ASSERT_TRUE(waitUntil([&] { return callbacks == 4; }));
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(ConnectivityTest, PolledTicksCallBackOnlyWhenTheFlagFlips) {
    auto cubit = make();
    probe->immediate = ProbeResult::reachable;
    int callbacks = 0;
    await(cubit->init([&](QStringList) { ++callbacks; }));
    for (int i = 0; i < 3; ++i) changes->change({"poll"});
    await(delay(std::chrono::milliseconds(20)));
    EXPECT_EQ(callbacks, 0);
    probe->immediate = ProbeResult::noAddress;
    changes->change({"poll"});
    ASSERT_TRUE(waitUntil([&] { return callbacks == 1; }));
    EXPECT_FALSE(cubit->isOnline());
}

TEST_F(ConnectivityTest, OnlyTheLatestCheckIsEmitted) {
    auto cubit = make();
    std::vector<bool> states;
    auto sub = cubit->listen([&](const AppConnectivityState& s) { states.push_back(s.online); });
    auto first = cubit->checkNetworkStatus();
    auto second = cubit->checkNetworkStatus();
    ASSERT_EQ(probe->pending.size(), 2u);
    probe->answer(1, ProbeResult::socketError);  // the newer check answers first
    probe->answer(0, ProbeResult::reachable);    // the older one is stale
    EXPECT_FALSE(await(std::move(first)).has_value());
    EXPECT_EQ(await(std::move(second)), std::optional<bool>(false));
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_EQ(cubit->checksStarted(), 2u);
}

TEST_F(ConnectivityTest, ACheckThatNeverAnswersTimesOutAsOffline) {
    AppConnectivityOptions o;
    o.checkTimeout = std::chrono::milliseconds(30);
    auto cubit = make(o);
    LogCapture logs;
    EXPECT_EQ(await(cubit->checkNetworkStatus()), std::optional<bool>(false));
    EXPECT_TRUE(logs.contains(QStringLiteral("timed out")));
    probe->answer(0, ProbeResult::reachable);  // too late: changes nothing
    EXPECT_FALSE(cubit->isOnline());
}

TEST_F(ConnectivityTest, BackOfficeProbeSeesAListeningAndAClosedPort) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    BackOfficeReachability open(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    EXPECT_EQ(await(open.probe(std::chrono::milliseconds(2000))), ProbeResult::reachable);
    const quint16 port = server.serverPort();
    server.close();
    BackOfficeReachability closed(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    EXPECT_EQ(await(closed.probe(std::chrono::milliseconds(2000))), ProbeResult::socketError);
}

TEST_F(ConnectivityTest, CloseEndsTheSubscription) {
    auto cubit = make();
    probe->immediate = ProbeResult::reachable;
    await(cubit->init());
    EXPECT_EQ(changes->stream.listenerCount(), 1u);
    cubit->close();
    EXPECT_EQ(changes->stream.listenerCount(), 0u);
}

}  // namespace
