// The serving screen's reading of an "order_shop" message.
#include "data/remote/mqtt/mqtt_topic.h"
#include "data/remote/mqtt/order_events.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;

Json orderChangeEventObj(const char* text) { return json::parse(std::string_view(text)); }

TEST(PublishOrderChangeEvent, ReadsTheChangedOrdersOfTheMessage) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<OrderEventEnum> event;
        std::optional<OrderChangeGateway> data;
    };
    OrderChangeGateway full;
    full.orderId = QStringLiteral("o1");
    full.incrementId = 12;
    full.shopId = QStringLiteral("s1");
    full.orderIds = {QStringLiteral("o1"), QStringLiteral("o2")};
    full.isNew = true;
    OrderChangeGateway bare;
    const Case cases[] = {
        {"every field, keys of the other readers ignored",
         R"({"event":"item_change","data":{"orderId":"o1","incrementId":12.7,"shopId":"s1","orderIds":["o1","o2"],
             "isNew":true,"count":3,"settingKey":"appearance"},"extra":1})",
         OrderEventEnum::item_change, full},
        {"missing list and flag read as empty and false", R"({"event":"served_all","data":{}})", OrderEventEnum::served_all,
         bare},
        {"null list and flag as well", R"({"event":"served_all","data":{"orderIds":null,"isNew":null}})",
         OrderEventEnum::served_all, bare},
        {"unknown event reads as absent", R"({"event":"brand_new","data":{}})", std::nullopt, bare},
        {"no data", R"({"event":"waiting"})", OrderEventEnum::waiting, std::nullopt},
        {"null data", R"({"event":"waiting","data":null})", OrderEventEnum::waiting, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto e = PublishOrderChangeEvent::fromJson(parseEventObject(QString::fromUtf8(c.text)));
        EXPECT_EQ(e.event, c.event) << c.name;
        EXPECT_EQ(e.data, c.data) << c.name;
    }
}

TEST(PublishOrderChangeEvent, WrongKindsFailTheWholeMessage) {
    const char* cases[] = {
        R"({"event":"waiting","data":{"orderIds":[1]}})",
        R"({"event":"waiting","data":{"orderIds":"o1"}})",
        R"({"event":"waiting","data":{"incrementId":"12"}})",
        R"({"event":"waiting","data":{"isNew":"yes"}})",
        R"({"event":"waiting","data":[]})",
        R"({"event":1})",
    };
    for (const char* text : cases)
        EXPECT_THROW(PublishOrderChangeEvent::fromJson(orderChangeEventObj(text)), json::ReadError) << text;
}

TEST(PublishOrderChangeEvent, WritesEveryKeyAndReadsBack) {
    PublishOrderChangeEvent e;
    e.event = OrderEventEnum::hold;
    OrderChangeGateway g;
    g.orderId = QStringLiteral("o9");
    g.orderIds = {QStringLiteral("o9")};
    e.data = g;
    EXPECT_EQ(json::dump(e.toJson()),
              R"({"event":"hold","data":{"orderId":"o9","incrementId":null,"shopId":null,"orderIds":["o9"],"isNew":false}})");
    EXPECT_EQ(PublishOrderChangeEvent::fromJson(json::toUnordered(e.toJson())), e);
    EXPECT_EQ(json::dump(PublishOrderChangeEvent{}.toJson()), R"({"event":null,"data":null})");
}

}  // namespace
}  // namespace pos

namespace pos {
namespace {

// A kitchen push whose "settingValue" nests 100,000 levels deep is refused as a message that is
// not JSON; nothing reads or copies it. Within the limit the value is kept as sent.
TEST(KdsPublishOrderChangeEvent, DeeplyNestedSettingValuesAreRefused) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string pushed = R"({"event":"setting","data":{"settingKey":"appearance","settingValue":)" + deep + "}}";
    EXPECT_THROW(parseEventObject(QString::fromStdString(pushed)), json::ReadError);
    const std::string keyed =
        R"({"event":"setting","data":{"settingValue":{"a":)" + std::string(300, '[') + std::string(300, ']') + "}}}";
    EXPECT_THROW(parseEventObject(QString::fromStdString(keyed)), json::ReadError);
    // Brackets inside text do not count.
    const std::string text = R"({"event":"setting","data":{"settingValue":")" + std::string(100000, '[') + "\"}}";
    const auto e = KdsPublishOrderChangeEvent::fromJson(parseEventObject(QString::fromStdString(text)));
    ASSERT_TRUE(e.data && e.data->settingValue);
    EXPECT_EQ(e.data->settingValue->get<std::string>().size(), 100000u);
    const std::string fine =
        R"({"event":"setting","data":{"settingValue":)" + std::string(250, '[') + std::string(250, ']') + "}}";
    const auto kept = KdsPublishOrderChangeEvent::fromJson(parseEventObject(QString::fromStdString(fine)));
    ASSERT_TRUE(kept.data && kept.data->settingValue);
    EXPECT_TRUE(kept.data->settingValue->is_array());
}

}  // namespace
}  // namespace pos
