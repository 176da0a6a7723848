// A pushed "product_shop" change reaches the registry's catalogue holder through the root
// view's event handlers.
#include "presentation/app/realtime/root_mqtt_events.h"

#include "catalog_test_support.h"
#include "common/core/service_locator.h"
#include "data/remote/mqtt/mqtt_topic.h"
#include "fakes/fake_realtime_holders.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

TEST(CatalogRealtimeTest, ChangeProductMessagesBecomeSyncEventsOfTheCatalogue) {
    test::CatalogFixture catalogue;
    catalogue.hold({test::makeProduct("a", "A")});
    ServiceLocator locator;
    locator.registerSingleton<ProductBloc>(catalogue.bloc);
    auto host = std::make_shared<test::FakeMqttHost>();
    RootMqttEvents events(
        host, [] { return QStringLiteral("s1"); },
        [] { return std::make_unique<MQTTClientManager>(MqttSettings{"tcp://127.0.0.1:1"}); }, &locator);
    QCoro::waitFor(events.connect());

    const auto send = [&](const QByteArray& payload) { events.dispatch({mqttTopic(mqttkind::productShop, "s1"), payload}); };
    send(R"({"event":"delete_product","result":{"data":{"channels":["pos"],"productIds":["a"]}}})");
    send(R"({"event":"change_product"})");
    send(R"({"event":"change_product","result":{"data":{"channels":["pos"],"products":[{"id":"b","name":"Qg=="}]}}})");
    ASSERT_TRUE(test::waitUntil([&] { return catalogue.bloc->state().products.size() == 2u; }));
    EXPECT_EQ(catalogue.data->products.size(), 2u) << "only change_product with a result is applied";
    EXPECT_EQ(catalogue.data->products[1].name, QString("B"));
    host->mounted = false;
    send(R"({"event":"change_product","result":{"data":{"channels":["pos"],"products":[{"id":"c"}]}}})");
    test::spin(50);
    EXPECT_EQ(catalogue.data->products.size(), 2u) << "nothing is handled while the root view is not mounted";
    QCoro::waitFor(events.disconnect());
}

}  // namespace
}  // namespace pos
