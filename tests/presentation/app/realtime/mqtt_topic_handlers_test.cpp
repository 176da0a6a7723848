#include "presentation/app/realtime/mqtt_topic_handlers.h"

#include "data/remote/mqtt_events.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pos {
namespace {

struct Recorded {
    std::vector<PublishOrderEvent> orders;
    std::vector<PublishPaymentEvent> payments;
};

MqttTopicHandlers makeHandlers(Recorded& r) {
    MqttTopicHandlers h;
    h.on<PublishOrderEvent>(mqttkind::orderShop, [&r](const PublishOrderEvent& e) { r.orders.push_back(e); })
        .on<PublishPaymentEvent>(
            mqttkind::paygate, [&r](const PublishPaymentEvent& e) { r.payments.push_back(e); }, TopicMatch::containing);
    return h;
}

const QByteArray kPaid = R"({"provider":"momo","orderId":"o","orderIncrementId":"5","status":"paid","paidAmount":700})";

TEST(MqttTopicHandlers, KindsAndTopicsKeepTheOrderTheyWereAdded) {
    Recorded r;
    const auto h = makeHandlers(r);
    EXPECT_EQ(h.kinds(), QStringList({"order_shop", "paygate"}));
    EXPECT_EQ(h.topics("s9"), QStringList({"order_shop_s9", "paygate_s9"}));
    EXPECT_TRUE(MqttTopicHandlers().topics("s9").isEmpty());
}

TEST(MqttTopicHandlers, EachMessageReachesItsKindsHandlerAlreadyRead) {
    struct Case {
        const char* name;
        QString topic;
        bool matched;
        size_t orders, payments;
    };
    const std::vector<Case> cases = {
        {"exact order topic", "order_shop_s1", true, 1, 0},
        {"order topic of another shop", "order_shop_s2", false, 0, 0},
        {"order topic with more after it", "order_shop_s1/x", false, 0, 0},
        {"payment topic", "paygate_s1", true, 0, 1},
        {"payment topic with more around it", "pos/paygate_s1/momo", true, 0, 1},
        {"unknown kind", "table_shop_s1", false, 0, 0},
    };
    for (const auto& c : cases) {
        Recorded r;
        const auto h = makeHandlers(r);
        const QByteArray payload =
            c.topic.contains("paygate") ? kPaid : QByteArray(R"({"event":"waiting","data":{"orderId":"o1","count":2}})");
        EXPECT_EQ(h.dispatch({c.topic, payload}, "s1"), c.matched) << c.name;
        EXPECT_EQ(r.orders.size(), c.orders) << c.name;
        EXPECT_EQ(r.payments.size(), c.payments) << c.name;
        if (c.orders) {
            EXPECT_EQ(r.orders[0].data->orderId, QString("o1")) << c.name;
        }
        if (c.payments) {
            EXPECT_EQ(r.payments[0].paidAmount, 700) << c.name;
        }
    }
}

TEST(MqttTopicHandlers, UnreadablePayloadsAndFailingHandlersAreDroppedWithTheKindOnly) {
    Recorded r;
    MqttTopicHandlers h = makeHandlers(r);
    h.on<HelpTableEvent>(mqttkind::tableShop, [](const HelpTableEvent&) { throw std::runtime_error("holder closed"); });
    test::LogCapture log;
    EXPECT_TRUE(h.dispatch({"order_shop_s1", R"({"data":{"count":"secret-3"}})"}, "s1"));
    EXPECT_TRUE(h.dispatch({"order_shop_s1", "not json"}, "s1"));
    EXPECT_TRUE(h.dispatch({"table_shop_s1", R"({"data":{"tableId":"t1"}})"}, "s1"));
    EXPECT_TRUE(r.orders.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_TRUE(log.contains("MQTT order_shop event dropped"));
    EXPECT_TRUE(log.contains("MQTT table_shop event dropped"));
    EXPECT_FALSE(log.contains("secret-3")) << "payload text stays out of the log";
    // The next message is handled as usual.
    EXPECT_TRUE(h.dispatch({"order_shop_s1", R"({"event":"count_online_order","data":{"count":1}})"}, "s1"));
    EXPECT_EQ(r.orders.size(), 1u);
}

}  // namespace
}  // namespace pos
