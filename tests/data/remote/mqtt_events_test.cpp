#include "data/remote/mqtt_events.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;

Json mqttEventsObj(const char* text) { return json::parse(std::string_view(text)); }

// ---- payload records ----

TEST(MqttEventRecords, ReadTheirKeysAndDefaults) {
    const auto waiting = PublishOrderEvent::fromJson(
        mqttEventsObj(R"({"event":"waiting","data":{"orderId":"o1","incrementId":12.9,"shopId":"s1"},"extra":1})"));
    ASSERT_TRUE(waiting.data);
    EXPECT_EQ(waiting.event, OrderEventEnum::waiting);
    EXPECT_EQ(waiting.data->incrementId, 12);
    EXPECT_EQ(waiting.data->count, 0) << "a missing count reads as 0";
    EXPECT_EQ(PublishOrderEvent::fromJson(mqttEventsObj(R"({"event":"brand_new"})")).event, std::nullopt);

    const auto kds = KdsPublishOrderChangeEvent::fromJson(
        mqttEventsObj(R"({"event":"setting","data":{"orderIds":["a","b"],"settingKey":"nope","settingValue":{"x":1}}})"));
    ASSERT_TRUE(kds.data);
    EXPECT_EQ(kds.data->orderIds, (std::vector<QString>{"a", "b"}));
    EXPECT_FALSE(kds.data->isNew);
    EXPECT_EQ(kds.data->settingKey, std::nullopt) << "unmatched key reads as absent here";
    EXPECT_EQ(kds.data->settingValue, mqttEventsObj(R"({"x":1})"));

    const auto pay = PaymentGateway::fromJson(mqttEventsObj(R"({"orderId":"o","status":"succeeded","amount":1200,"toGo":true})"));
    EXPECT_EQ(pay.status, OrderTransactionStatus::succeeded);
    auto other = pay;
    other.amount = 5;
    EXPECT_EQ(pay, other) << "amount is left out of the comparison";
    other.toGo = false;
    EXPECT_NE(pay, other);
    EXPECT_EQ(PaymentGateway::fromJson(mqttEventsObj(R"({"status":"weird"})")).status, std::nullopt);
}

TEST(MqttEventRecords, MalformedPayloadsFailAsAWhole) {
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const std::vector<Case> cases = {
        {"text where a number is expected", [] { PublishOrderEvent::fromJson(mqttEventsObj(R"({"data":{"count":"3"}})")); }},
        {"non-text order id in the list", [] { KdsOrderChangeGateway::fromJson(mqttEventsObj(R"({"orderIds":[1]})")); }},
        {"unknown channel", [] { PublishProductData::fromJson(mqttEventsObj(R"({"channels":["pos","fax"]})")); }},
        {"product that is not an object", [] { PublishProductData::fromJson(mqttEventsObj(R"({"products":[1]})")); }},
        {"address list missing", [] { PublishIPWhiteListResult::fromJson(mqttEventsObj(R"({"isCheckIpWhitelist":true})")); }},
        {"address flag missing", [] { PublishIPWhiteListResult::fromJson(mqttEventsObj(R"({"ipWhitelist":[]})")); }},
        {"provider missing",
         [] { PublishPaymentEvent::fromJson(mqttEventsObj(R"({"orderId":"o","orderIncrementId":"1","status":"paid"})")); }},
        {"not JSON", [] { parseEventObject("{nope"); }},
        {"not an object", [] { parseEventObject("[1,2]"); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.read(), json::ReadError) << c.name;
}

TEST(MqttEventRecords, WritersWriteEveryKeyInOrder) {
    KdsOrderChangeGateway g;
    g.orderId = "o1";
    EXPECT_EQ(
        json::dump(g.toJson()),
        R"({"orderId":"o1","shopId":null,"orderIds":[],"isNew":false,"employeeId":null,"settingKey":null,"settingValue":null})");
    PublishProductData d;
    d.channels = {ChannelEnum::pos};
    d.action = CatalogActionEnum::delete_;
    const auto back = PublishProductData::fromJson(json::toUnordered(d.toJson()));
    EXPECT_EQ(back, d);
    EXPECT_EQ(d.toJson()["action"], "delete");
}

}  // namespace
}  // namespace pos
