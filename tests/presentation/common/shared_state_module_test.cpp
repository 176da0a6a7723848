// The registration of the shared holders: order and kinds, and the seams they install.
#include "presentation/common/shared_state_module.h"

#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/portal_address/portal_address_holder.h"

#include "app/wrappers/notification_sound_service.h"
#include "app/wrappers/notification_voice_service.h"
#include "common/network/session_hooks.h"
#include "data/models/order/order_session.h"
#include "data/models/order/payment_method.h"
#include "data/repositories/order_repository.h"
#include "data/repositories/payment_repository.h"
#include "presentation/common/shift/shift_interactor.h"
#include "fakes/fake_platform_services.h"
#include "fakes/fake_session_repositories.h"
#include "fakes/fake_shared_state.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/idle_detector/idle_detector_cubit.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class CreationRecorder final : public StateHolderObserver {
public:
    QStringList created;
    void onCreate(const StateHolderBase& h) override { created << h.holderName(); }
};

class SharedStateModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = std::make_shared<CreationRecorder>();
        setStateHolderObserver(recorder);
        data.dm->saveLanguage(QStringLiteral("vi"));
        locator.registerSingleton<DataManager>(data.dm);
        locator.registerSingleton<NotificationVoiceService>(std::make_shared<FakeNotificationVoiceService>());
        locator.registerSingleton<NotificationSoundService>(std::make_shared<FakeNotificationSoundService>());
        locator.registerSingleton<AuthRepository>(auth);
        locator.registerSingleton<ShiftRepository>(std::make_shared<FakeShiftRepository>());
        locator.registerSingleton<OrderRepository>(std::shared_ptr<OrderRepository>());
        locator.registerSingleton<PaymentRepository>(std::shared_ptr<PaymentRepository>());
        locator.registerSingleton<AppInteractor>(interactor);
        locator.registerSingleton<ReachabilityProbe>(std::make_shared<FakeReachabilityProbe>());
        locator.registerSingleton<ConnectivityChanges>(std::make_shared<FakeConnectivityChanges>());
        registerSharedStateHolders(locator);
    }
    void TearDown() override {
        resetSharedStateSeams();
        setStateHolderObserver(nullptr);
    }

    TempDataManager data;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<FakeAppInteractor> interactor = std::make_shared<FakeAppInteractor>();
    std::shared_ptr<CreationRecorder> recorder;
    ServiceLocator locator;
};

TEST_F(SharedStateModuleTest, SingletonsAreMadeAtOnceInStartUpOrder) {
    EXPECT_EQ(recorder->created,
              (QStringList{"LanguageCubit", "AppConnectivityCubit", "IdleDetectorCubit", "UserCubit", "SettingCubit",
                           "NotificationCubit"}));
    EXPECT_EQ(locator.get<LanguageCubit>()->state().selectedLanguage, QStringLiteral("vi"));
    EXPECT_TRUE(locator.get<AppConnectivityCubit>()->isOnline());
    EXPECT_EQ(locator.get<UserCubit>(), locator.get<UserCubit>());
    EXPECT_EQ(locator.get<SettingCubit>(), locator.get<SettingCubit>());
    EXPECT_TRUE(locator.isRegistered<ShellSession>());
    EXPECT_TRUE(locator.isRegistered<ShiftInteractor>());
    // The user holder's neighbours, one each.
    EXPECT_EQ(locator.get<PortalAddressHolder>(), locator.get<PortalAddressHolder>());
    EXPECT_EQ(locator.get<AddressListHolder>(), locator.get<AddressListHolder>());
}

TEST_F(SharedStateModuleTest, SoundHoldersAreNewPerLookupAndReadTheStoredSwitches) {
    auto first = locator.get<NotificationSoundCubit>();
    EXPECT_EQ(first->state(), (NotificationSoundState{false, true}));  // nothing stored: sound on, voice off
    first->updateVoice(true);
    auto second = locator.get<NotificationSoundCubit>();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->state().enableVoice);
}

TEST_F(SharedStateModuleTest, OrderSessionFollowsTheSignedInUserAndShop) {
    EXPECT_FALSE(orderSession().user);
    auto user = locator.get<UserCubit>();
    auth->loginReply.data = std::vector<Shop>{makeShop("shop-1")};
    await(user->login("demo", "0900", "1"));
    auth->selectShopReply.data = LoginRes{QStringLiteral("t"), makeUser("u1")};
    await(user->selectShop(makeShop("shop-1")));
    ASSERT_TRUE(orderSession().user);
    EXPECT_EQ(orderSession().user->id, QStringLiteral("u1"));
    EXPECT_EQ(orderSession().currentShop->shopId, QStringLiteral("shop-1"));
}

TEST_F(SharedStateModuleTest, PaymentMethodNamesComeFromTheLoadedSetting) {
    PaymentMethodModel named;
    named.type = PaymentMethodTypeEnum::custom;
    named.name = QStringLiteral("Voucher");
    PaymentSetting ps;
    ps.methods = {named};
    interactor->payment.data = ps;
    PaymentMethodModel unnamed;
    unnamed.type = PaymentMethodTypeEnum::custom;
    EXPECT_FALSE(PaymentMethodSettingEx::settingName(unnamed));
    await(locator.get<SettingCubit>()->getPaymentSetting());
    EXPECT_EQ(PaymentMethodSettingEx::settingName(unnamed), QStringLiteral("Voucher"));
}

TEST_F(SharedStateModuleTest, HttpClientSignOutReachesTheUserHolder) {
    ASSERT_TRUE(net::sessionHooks());
    auth->token = QStringLiteral("t");
    net::requestSignOut(net::sessionGate().signOutEpoch());
    ASSERT_TRUE(waitUntil([&] { return !auth->token.has_value(); }));
    EXPECT_TRUE(auth->calls.contains("logout"));
}

}  // namespace
