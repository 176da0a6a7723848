// The root view's pushed events across a broker restart, with the demo back office and a broker
// of the test's own: what changes on the back office while the broker is down (and just after it
// is back, before the terminal has reconnected) is never pushed to the terminal, so after the
// reconnection the root view reloads it: the waiting online orders, a table asking for help, the
// catalogue and the shop's address list.
#include "../../common/shared_state_test_support.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/network/http_client.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "fakes/fake_catalog.h"
#include "presentation/app/realtime/mqtt_realtime_connection.h"
#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/product_interactor.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/support/demo_session.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::waitUntil;

class RootCatchUp : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker.start()) << broker.log().toStdString();
        demo = std::make_unique<test::DemoBackoffice>(broker.tcpUri());
        ASSERT_TRUE(demo->running());
        test::await(data.dm->init());
        client = test::demoClient(demo->baseUrl(), data.dm.get());
        auto orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        auto auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        ASSERT_TRUE(test::signInAtShop(*user, nullptr));
        notifications = std::make_shared<NotificationCubit>(std::make_shared<NotificationInteractorImpl>(orders));
        catalogueInteractor = std::make_shared<ProductInteractorImpl>(
            std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), catalogueData),
            std::make_shared<CategoryRepositoryImpl>(std::make_shared<CategoryApi>(client)));
        catalogue = std::make_shared<ProductBloc>(catalogueData, catalogueInteractor);
        catalogue->add(InitProductEvent{QStringLiteral("shop-hcm")});
        ASSERT_TRUE(waitUntil([this] { return catalogue->state().status == ProductStatus::success; }, 8000));
        holders.registerSingleton<NotificationCubit>(notifications);
        holders.registerSingleton<TableRepository>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
        holders.registerSingleton<ProductBloc>(catalogue);
        holders.registerSingleton<AddressListHolder>(std::make_shared<AddressListHolder>(user, auth));
    }
    void TearDown() override {
        if (catalogue) catalogue->close();
    }

    MqttConnectionDeps deps() {
        MqttConnectionDeps d;
        d.brokerUri = MqttSettings::brokerUri(broker.wsUri());
        d.shopId = [] { return QStringLiteral("shop-hcm"); };
        d.holders = &holders;
        d.host.isMounted = [] { return true; };
        d.host.hasNavigatorContext = [] { return true; };
        d.host.showErrorToast = [this](const QString&, const QString& message) { toasts << message; };
        d.host.checkIPWhiteList = [this] { ++addressChecks; };
        return d;
    }
    static MQTTClientManager* managerOf(const std::shared_ptr<RealtimeConnection>& c) {
        return dynamic_cast<MqttRealtimeConnection&>(*c).events().manager();
    }
    void control(const char* path, const nlohmann::json& body) {
        const auto [status, reply] = demo->call("POST", QString::fromLatin1(path), QByteArray::fromStdString(body.dump()));
        ASSERT_EQ(status, 200) << path << ": " << reply.toStdString();
    }
    bool catalogueHolds(const QString& name) const {
        for (const Product& p : catalogue->state().products.vector())
            if (p.name == name) return true;
        return false;
    }

    test::MosquittoBroker broker;
    std::unique_ptr<test::DemoBackoffice> demo;
    test::TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<NotificationCubit> notifications;
    std::shared_ptr<test::MemoryDataManager> catalogueData = std::make_shared<test::MemoryDataManager>();
    std::shared_ptr<ProductInteractorImpl> catalogueInteractor;
    std::shared_ptr<ProductBloc> catalogue;
    ServiceLocator holders;
    QStringList toasts;
    int addressChecks = 0;
};

TEST_F(RootCatchUp, WhatChangedWhileTheBrokerWasDownIsReloadedAfterTheReconnection) {
    control("/__control/orders/history", {{"utcOffsetMinutes", 420}});
    const std::shared_ptr<RealtimeConnection> connection = makeMqttConnectionFactory(deps())();
    ASSERT_TRUE(waitUntil([&] { return managerOf(connection) && managerOf(connection)->topics().size() == 5; }, 10000))
        << broker.log().toStdString();
    EXPECT_EQ(notifications->state().countOnlineOrder, 0);
    // The terminal holds an address list the back office no longer has.
    Shop stale = *user->state().currentShop;
    stale.setting.ipWhitelist = {QStringLiteral("10.9.9.9")};
    stale.setting.isCheckIpWhitelist = true;
    user->replaceCurrentShop(stale);

    broker.stop();
    ASSERT_TRUE(waitUntil([&] { return !managerOf(connection)->isConnected(); }, 10000));
    // While the broker is down: an online order starts waiting, a table asks for help, a product
    // is added to the catalogue. Nothing of it can be pushed.
    control("/__control/orders/patch", {{"orderId", "hist-1"}, {"set", {{"status", "waiting"}}}});
    control("/__control/tables/mark", {{"tableId", "tbl-hcm-2"}, {"isHelp", true}});
    CreateProductRequest added;
    added.name = QStringLiteral("Bánh mì chảo");
    added.price = 4500;
    ASSERT_TRUE(test::await(catalogueInteractor->createProduct(added)).data);
    ASSERT_FALSE(catalogueHolds(added.name));

    ASSERT_TRUE(broker.start()) << broker.log().toStdString();
    // Just after the broker is back, before the terminal has reconnected: a second order waits,
    // and its notice goes out to nobody.
    ASSERT_TRUE(demo->waitUntilPublishing(10000));
    control("/__control/orders/patch", {{"orderId", "hist-2"}, {"set", {{"status", "waiting"}}}});
    control("/__control/publish",
            {{"topic", "order_shop_shop-hcm"},
             {"payload", {{"event", "count_online_order"}, {"data", {{"shopId", "shop-hcm"}, {"count", 2}}}}}});

    ASSERT_TRUE(waitUntil([&] { return managerOf(connection)->connectionCount() >= 2; }, 30000)) << broker.log().toStdString();
    EXPECT_TRUE(waitUntil([&] { return notifications->state().countOnlineOrder == 2; }, 10000))
        << "online orders waiting: " << notifications->state().countOnlineOrder;
    EXPECT_TRUE(waitUntil([&] { return notifications->state().needHelp; }, 10000));
    ASSERT_TRUE(notifications->state().table);
    EXPECT_EQ(notifications->state().table->tableId, QStringLiteral("tbl-hcm-2"));
    EXPECT_FALSE(toasts.isEmpty()) << "the help request is told as a pushed one is";
    EXPECT_TRUE(waitUntil([&] { return catalogueHolds(added.name); }, 10000)) << "the catalogue is reloaded";
    EXPECT_TRUE(waitUntil([&] { return user->state().currentShop->setting.ipWhitelist.empty(); }, 10000))
        << "the address list is read again";
    EXPECT_FALSE(user->state().currentShop->setting.isCheckIpWhitelist);
    EXPECT_GE(addressChecks, 1) << "and checked against";

    // Live again: a push after the reconnection arrives as usual.
    control("/__control/publish",
            {{"topic", "order_shop_shop-hcm"},
             {"payload", {{"event", "count_online_order"}, {"data", {{"shopId", "shop-hcm"}, {"count", 7}}}}}});
    EXPECT_TRUE(waitUntil([&] { return notifications->state().countOnlineOrder == 7; }, 10000));
    EXPECT_TRUE(test::disconnectAndWait(*connection));
}

}  // namespace
}  // namespace pos
