// The registration of the shared holders: order and kinds, and the seams they install.
#include "presentation/common/shared_state_module.h"

#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"

#include "common/network/session_hooks.h"
#include "data/models/order/order_session.h"
#include "data/models/order/payment_method.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "fakes/fake_catalog.h"
#include "fakes/fake_platform_services.h"
#include "fakes/fake_realtime_holders.h"
#include "fakes/fake_session_repositories.h"
#include "fakes/fake_shared_state.h"
#include "payment/fake_payment_interactor.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/fake_cart_interactor.h"
#include "presentation/common/catalog/catalog_test_support.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/idle_detector/idle_detector_cubit.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/payment/payment_terminal_cubit.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shell_session.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_interactor.h"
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
        registerBeforeHolders();
        registerSharedStateHolders(locator);
    }
    virtual void registerBeforeHolders() {}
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
    EXPECT_EQ(recorder->created, (QStringList{"LanguageCubit", "AppConnectivityCubit", "IdleDetectorCubit", "UserCubit",
                                              "SettingCubit", "NotificationCubit"}));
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

// The selling holders as the root view drives them through the session: a shop load fills the
// catalogue and the carts; a sign-out or an account switch leaves nothing of the last cashier's.
class SharedStateLoadsTest : public SharedStateModuleTest {
protected:
    void registerBeforeHolders() override {
        products->backOffice = std::vector<Product>{makeProduct("p1", "Latte"), makeProduct("p2", "Mocha")};
        locator.registerSingleton<ProductInteractor>(products);
        locator.registerSingleton<CartInteractor>(std::make_shared<FakeCartInteractor>());
        locator.registerSingleton<NotificationInteractor>(std::make_shared<IdleNotificationInteractor>());
        locator.registerSingleton<ProductRepository>(std::shared_ptr<ProductRepository>());
        locator.registerSingleton<CategoryRepository>(std::shared_ptr<CategoryRepository>());
        locator.registerSingleton<DiscountRepository>(std::shared_ptr<DiscountRepository>());
        locator.registerSingleton<AppRepository>(std::shared_ptr<AppRepository>());
    }
    ShellSession& session() { return *locator.get<ShellSession>(); }
    std::shared_ptr<ProductBloc> catalogue() { return locator.get<ProductBloc>(); }
    std::shared_ptr<CartBloc> carts() { return locator.get<CartBloc>(); }

    // A loaded shop with a cart note and an order being edited by the signed-in cashier.
    void loadShopAndStartSelling() {
        session().startShopLoads(QStringLiteral("shop-1"));
        ASSERT_TRUE(waitUntil([&] { return catalogue()->state().products.size() == 2; }));
        ASSERT_TRUE(waitUntil([&] { return !carts()->state().carts.empty(); }));
        carts()->add(UpdateNoteEvent{QStringLiteral("no sugar")});
        ASSERT_TRUE(waitUntil([&] { return carts()->note() == QStringLiteral("no sugar"); }));
        locator.get<OrderBloc>()->add(UpdateApprovedEvent{QStringLiteral("u1")});
        ASSERT_TRUE(waitUntil([&] { return locator.get<OrderBloc>()->state().approvedById.has_value(); }));
    }

    std::shared_ptr<MemoryDataManager> cache = std::make_shared<MemoryDataManager>();
    std::shared_ptr<FakeProductInteractor> products = std::make_shared<FakeProductInteractor>(cache);
};

TEST_F(SharedStateLoadsTest, ShopLoadFillsTheCatalogueForThatShopAndOpensACart) {
    EXPECT_FALSE(locator.isMade<ProductBloc>());  // nothing selling is made before a shop is chosen
    loadShopAndStartSelling();
    EXPECT_TRUE(products->calls.contains(QStringLiteral("categories shop-1")));
    EXPECT_TRUE(products->calls.contains(QStringLiteral("products force")));
}

TEST_F(SharedStateLoadsTest, SignOutDropsTheCatalogueTheCartsAndTheEditedOrder) {
    loadShopAndStartSelling();
    session().clearOnLogout();
    EXPECT_TRUE(waitUntil([&] {
        return catalogue()->state().products.empty() && carts()->note().isEmpty() &&
               !locator.get<OrderBloc>()->state().approvedById.has_value();
    }));
    EXPECT_EQ(catalogue()->state().status, ProductStatus::initial);
}

TEST_F(SharedStateLoadsTest, AccountSwitchClearsThenReloadsTheNewShop) {
    loadShopAndStartSelling();
    products->calls.clear();
    session().reloadForAccount(QStringLiteral("shop-2"));
    EXPECT_TRUE(waitUntil([&] {
        return products->calls.contains(QStringLiteral("categories shop-2")) && catalogue()->state().products.size() == 2;
    }));
    EXPECT_TRUE(carts()->note().isEmpty());
    EXPECT_FALSE(locator.get<OrderBloc>()->state().approvedById.has_value());
}

// The shop's tables as the root view drives them: loaded on sign-in and splash, emptied on
// sign-out, loaded for the new shop on an account switch; the scheduled refresh asks for the
// shop the user holder has signed in.
class RecordingTableInteractor final : public TableInteractor {
public:
    std::vector<QString> groupCalls;
    std::vector<QString> tableShops;
    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(QString shopId) override {
        groupCalls.push_back(shopId);
        BaseResponse<std::vector<TableGroupJson>> r;
        r.isSuccess = true;
        r.data = std::vector<TableGroupJson>{json::Json{{"id", "g1"}, {"name", "Hall"}}};
        co_return r;
    }
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(QString shopId, std::optional<QString>, std::optional<QString>,
                                                              std::optional<bool>) override {
        tableShops.push_back(shopId);
        co_return BaseResponse<KioskTableManagement>{};
    }
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override {
        co_return BaseResponse<KioskCountTableByStatus>{};
    }
    QCoro::Task<BaseResponse<bool>> clearAllTable() override { co_return BaseResponse<bool>{}; }
};

class SharedStateTableLoadsTest : public SharedStateLoadsTest {
protected:
    void registerBeforeHolders() override {
        SharedStateLoadsTest::registerBeforeHolders();
        locator.registerSingleton<TableInteractor>(tableApi);
    }
    std::shared_ptr<TableCubit> tables() { return locator.get<TableCubit>(); }
    std::shared_ptr<RecordingTableInteractor> tableApi = std::make_shared<RecordingTableInteractor>();
};

TEST_F(SharedStateTableLoadsTest, SignInSwitchAndSignOutDriveTheOneTableHolder) {
    EXPECT_FALSE(locator.isMade<TableCubit>());
    session().startShopLoads(QStringLiteral("shop-1"));
    ASSERT_TRUE(waitUntil([&] { return tables()->state().tableGroupMap.size() == 1; }));
    EXPECT_EQ(tableApi->groupCalls, std::vector<QString>{"shop-1"});
    EXPECT_EQ(tables(), locator.get<TableCubit>());

    session().clearOnLogout();
    EXPECT_EQ(tables()->state(), TableState{});

    session().reloadForAccount(QStringLiteral("shop-2"));
    ASSERT_TRUE(waitUntil([&] { return tables()->state().status == TableGroupStatus::success; }));
    EXPECT_EQ(tableApi->groupCalls.back(), "shop-2");

    tableApi->tableShops.clear();
    tables()->refreshOnSchedule();  // nobody signed in on the user holder
    EXPECT_TRUE(tableApi->tableShops.empty());
    Shop shop;
    shop.shopId = QStringLiteral("shop-2");
    auto user = locator.get<UserCubit>();
    user->emitState(user->state().copyWith({.currentShop = shop}));
    tables()->refreshOnSchedule();
    ASSERT_TRUE(waitUntil([&] { return !tableApi->tableShops.empty(); }));
    EXPECT_EQ(tableApi->tableShops, std::vector<QString>{"shop-2"});
}

// The stored printers and the shop's payment terminals as the root view drives them: read on a
// shop load; at sign-out the terminal list and choice leave the holder while the kept choice
// stays on the device for the next sign-in.
class SharedStateDeviceLoadsTest : public SharedStateLoadsTest {
protected:
    void registerBeforeHolders() override {
        SharedStateLoadsTest::registerBeforeHolders();
        locator.registerSingleton<PaymentInteractor>(payments);
    }
    std::shared_ptr<FakePaymentInteractor> payments = std::make_shared<FakePaymentInteractor>();
};

TEST_F(SharedStateDeviceLoadsTest, ShopLoadReadsThePrintersAndTerminalsAndSignOutEmptiesTheTerminalHolder) {
    POSPrinterDevice kitchen;
    kitchen.id = QStringLiteral("prn-kitchen");
    kitchen.name = QStringLiteral("Kitchen");
    await(data.dm->init());  // the printers are kept in its boxes
    data.dm->savePrinters({kitchen});
    PaymentTerminalDevice reader;
    reader.name = QStringLiteral("Counter reader");
    reader.serialNumber = QStringLiteral("FX-1001");
    payments->terminals = {reader};

    session().startShopLoads(QStringLiteral("shop-1"));
    auto printers = locator.get<PrinterDeviceBloc>();
    auto terminals = locator.get<PaymentTerminalCubit>();
    ASSERT_TRUE(waitUntil([&] { return printers->state().devices.size() == 1u; }));
    EXPECT_EQ(printers->state().devices[0].id, kitchen.id);
    ASSERT_TRUE(waitUntil([&] { return terminals->state().list.size() == 1u; }));
    EXPECT_EQ(terminals->state().selectedTerminalId, reader.serialNumber) << "the only terminal is taken";
    EXPECT_EQ(terminals, locator.get<PaymentTerminalCubit>()) << "one holder for the process";

    session().clearOnLogout();
    EXPECT_EQ(terminals->state(), PaymentTerminalState{});
    EXPECT_EQ(payments->terminal, reader.serialNumber) << "the kept choice stays on the device";
}

}  // namespace
