#include "data/remote/kds/kds_order.h"
#include "data/remote/kds/kds_setting.h"
#include "data/remote/kds_order_api.h"
#include "data/repositories/kds_repository.h"
#include "run_task.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>
#include <QCoroTask>

namespace pos {
namespace {

using json::Json;
Json obj(const char* text) { return json::parse(std::string_view(text)); }

// ---- records ----

TEST(KdsOrderRecords, ReadDefaultsAndStrictOrderType) {
    const auto line = KdsOrderItem::fromJson(obj(R"({"id":"i1","qty":2.7})"));
    EXPECT_EQ(line.qty, 2);
    EXPECT_EQ(line.deliveryQty, 0);
    EXPECT_TRUE(line.isShow);
    const auto order = KdsOrder::fromJson(obj(R"({"id":"o1","orderType":null})"));
    EXPECT_FALSE(order.orderItems);
    EXPECT_FALSE(order.orderType);
    EXPECT_FALSE(KdsOrderX::isServing(order));
    EXPECT_FALSE(KdsOrderX::hasShowOrderItemAndServing(order));
    EXPECT_THROW(KdsOrder::fromJson(obj(R"({"orderType":"service"})")), json::ReadError);
    const auto linked = KdsOrderLinkedProduct::fromJson(obj(R"({"name":"Egg"})"));
    EXPECT_TRUE(linked.optionTypes.empty());
    EXPECT_FALSE(KdsOrderItemOptionType::fromJson(obj(R"({"name":"Size"})")).options);
    const auto summary = KdsSummary::fromJson(obj("{}"));
    EXPECT_TRUE(summary.summaryItems.empty());
    EXPECT_EQ(summary.hiddenItems, 0);
}

TEST(KdsOrderRecords, ServingFlagsAndCopies) {
    auto order = KdsOrder::fromJson(obj(R"({"orderItems":[{"qty":2,"deliveryQty":2},{"qty":1,"isShow":false}],
                                             "holdOrderTime":"2024-03-01T10:00:00Z"})"));
    EXPECT_TRUE(KdsOrderX::isServing(order));
    EXPECT_FALSE(KdsOrderX::hasShowOrderItemAndServing(order)) << "the open line is made elsewhere";
    const auto kept = order.copyWith({});
    EXPECT_EQ(kept.holdOrderTime, order.holdOrderTime);
    EXPECT_FALSE(order.copyWithClearHoldOrderTime().holdOrderTime);
    EXPECT_EQ((*order.orderItems)[1].copyWith(1).deliveryQty, 1);
}

TEST(KdsOrderRecords, CardStyleByAgeAndThresholds) {
    const DateTime now = DateTime::utcOf(2024, 3, 1, 12, 0);
    struct Case {
        bool toGo;
        qint64 yellow, red;
        bool priority;
        KdsOrderTypeStyle expected;
    };
    const std::vector<Case> cases = {
        {false, 60, 120, false, KdsOrderTypeStyle::red},     {false, 60, 0, false, KdsOrderTypeStyle::yellow},
        {false, 0, 0, false, KdsOrderTypeStyle::normal},     {false, 200, 300, false, KdsOrderTypeStyle::normal},
        {false, 60, 120, true, KdsOrderTypeStyle::priority}, {true, 60, 120, false, KdsOrderTypeStyle::normal},
    };
    for (const auto& c : cases) {
        KdsOrder o;
        o.createdAt = now.addSecs(-125);
        o.toGo = c.toGo;
        if (c.priority) o.priorityTime = now;
        KdsTransitionTimeSetting t;
        t.dineIn = {c.yellow, c.red};  // to-go orders keep the zero thresholds
        EXPECT_EQ(KdsOrderX::checkOrderType(o, t, now), c.expected) << c.yellow << "/" << c.red << " toGo " << c.toGo;
    }
    EXPECT_EQ(KdsOrderX::checkOrderType(KdsOrder{}, {}, now), KdsOrderTypeStyle::normal);
}

TEST(KdsSettings, DecodeByKeyWithDefaultsAndNeverThrow) {
    auto setting = [](const char* text) { return KdsShopSetting::fromJson(obj(text)); };
    EXPECT_EQ(setting(R"({"settingKey":"appearance","settingValue":{"fontSize":"huge"}})")
                  .getTypeValue<KdsAppearanceSetting>()
                  ->fontSize,
              KdsShopAppearanceSettingEnum::medium);
    const auto unknown = setting(R"({"settingKey":"colours","settingValue":{}})");
    EXPECT_EQ(unknown.settingKey, KdsShopSettingKeyEnum::unknown);
    EXPECT_FALSE(unknown.getTypeValue<KdsAppearanceSetting>());
    EXPECT_FALSE(setting(R"({"settingKey":"filtering","settingValue":"all"})").getTypeValue<KdsFilteringSetting>());
    EXPECT_FALSE(setting(R"({"settingKey":"filtering","settingValue":{"showAll":"yes"}})").getTypeValue<KdsFilteringSetting>());
    EXPECT_FALSE(setting(R"({"settingKey":"filtering","settingValue":{}})").getTypeValue<KdsAppearanceSetting>())
        << "a record of another type";
    const auto times = setting(R"({"settingKey":"transition_times","settingValue":{"toGo":{"turnYellowAfter":300}}})")
                           .getTypeValue<KdsTransitionTimeSetting>();
    ASSERT_TRUE(times);
    EXPECT_EQ(times->toGo, (TransitionTimeValue{300, 0}));
    EXPECT_EQ(times->dineIn, (TransitionTimeValue{0, 0}));
    const auto mode = setting(R"({"settingKey":"display_mode","settingValue":{"displayMode":"default"}})")
                          .getTypeValue<KdsDisplayModeSetting>();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->toJson()["displayMode"], "default");
    const auto raw = setting(R"({"shopId":"s","settingKey":"appearance","settingValue":{"fontSize":"large","x":[1]}})");
    EXPECT_EQ(json::dump(raw.toJson()),
              R"({"shopId":"s","settingKey":"appearance","settingValue":{"fontSize":"large","x":[1]}})");
}

TEST(KdsSettings, FilterValidation) {
    struct Case {
        bool showAll;
        std::vector<QString> categories, products;
        bool valid;
    };
    const std::vector<Case> cases = {
        {true, {}, {}, true},     {true, {"c"}, {}, false}, {false, {}, {}, false},
        {false, {}, {"p"}, true}, {false, {"c"}, {}, true}, {false, {"c"}, {"p"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KdsFilteringSettingX::validated({c.showAll, c.categories, c.products}), c.valid)
            << c.showAll << c.categories.size() << c.products.size();
}

TEST(KdsSettings, UpdateRequestWritesAllSixKeys) {
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::item_summary;
    r.itemSummary = KdsItemSummarySetting{KdsShopItemSummaryPositionEnum::right};
    EXPECT_EQ(
        json::dump(r.toJson()),
        R"({"settingKey":"item_summary","appearance":null,"itemSummary":{"itemSummaryPosition":"right"},"filtering":null,"transitionTimes":null,"displayMode":null})");
    EXPECT_THROW(KdsUpdateShopSettingRequest{}.toJson(), json::ReadError);
    EXPECT_THROW(KdsPositionOrderRequest{}.toJson(), json::ReadError);
}

// ---- the interface against the demo back office ----

class BearerInterceptor : public net::Interceptor {
public:
    explicit BearerInterceptor(QString token) : token_(std::move(token)) {}
    QCoro::Task<> onRequest(net::HttpRequest& request, net::HttpClient&) override {
        request.setHeader("Authorization", "Bearer " + token_.toUtf8());
        co_return;
    }

private:
    QString token_;
};

class KdsApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.running());
        auto client = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo.baseUrl()});
        client->addInterceptor(std::make_shared<BearerInterceptor>(demo.token()));
        repo = std::make_unique<KdsRepositoryImpl>(std::make_shared<KdsOrderApiImpl>(client));
        demo.reset();
    }
    Json last() { return demo.lastRequest(); }
    Json lastBody() {
        const auto b = last().value("body", std::string());
        return b.empty() ? Json() : Json::parse(b);
    }
    void envelopeOnce(const char* method, const char* path, Json body) {
        demo.fault({{"method", method}, {"path", path}, {"body", std::move(body)}, {"times", 1}});
    }

    test::DemoBackoffice demo;
    std::unique_ptr<KdsRepository> repo;
};

TEST_F(KdsApiTest, ReadsOrdersAndFetchesByIdsWithABodyOnGet) {
    const auto orders = test::run(repo->getOrders());
    ASSERT_TRUE(orders.data);
    // The kitchen's own two fresh, one aged, one prioritised and one held, then the three
    // waiting ones the serving screen shares with it.
    ASSERT_EQ(orders.data->size(), 8u);
    EXPECT_TRUE(KdsOrderX::isServing(orders.data->front()));
    const auto some = test::run(repo->getOrdersByIds({{"kds-o2"}}));
    ASSERT_EQ(some.data->size(), 1u);
    EXPECT_EQ(some.data->front().id, "kds-o2");
    EXPECT_EQ(last()["method"], "GET");
    EXPECT_EQ(last()["path"], "/api/v1/kds/management/orders-by-ids");
    EXPECT_EQ(lastBody(), obj(R"({"orderIds":["kds-o2"]})"));
}

TEST_F(KdsApiTest, ListPayloadsThatAreNotListsReadEmptyAndNullReadsAbsent) {
    for (const Json& data : {Json::object(), Json("text"), Json(5)}) {
        envelopeOnce("GET", "/api/v1/kds/management/recall", {{"data", data}, {"isSuccess", true}});
        const auto r = test::run(repo->getHistoryCompletedOrders());
        ASSERT_TRUE(r.data) << data.dump();
        EXPECT_TRUE(r.data->empty());
    }
    envelopeOnce("GET", "/api/v1/kds/management/orders", {{"data", nullptr}, {"isSuccess", true}});
    EXPECT_FALSE(test::run(repo->getOrders()).data);
    envelopeOnce("PUT", "/api/v1/kds/management/served-all-orders", {{"data", false}, {"isSuccess", true}});
    EXPECT_EQ(test::run(repo->servedAll()).data, false) << "false is an answer, not an error";
    envelopeOnce("PUT", "/api/v1/kds/management/served-all-orders", {{"data", "yes"}, {"isSuccess", true}});
    EXPECT_THROW(test::run(repo->servedAll()), json::ReadError);
}

TEST_F(KdsApiTest, RequestBodiesAndPaths) {
    test::run(repo->servedItem("kds-i1"));
    EXPECT_EQ(last()["method"], "PUT");
    EXPECT_EQ(last()["path"], "/api/v1/kds/management/mark-as-done/kds-i1");
    EXPECT_EQ(last()["body"], "");
    const auto done = test::run(repo->servedAllByOrder("kds-o1"));
    EXPECT_EQ(last()["path"], "/api/v1/kds/management/order-completed/kds-o1");
    ASSERT_TRUE(done.data);
    EXPECT_EQ(done.data->value("orderId", ""), "kds-o1");

    KdsRecallOrderRequest recall{"kds-o1", {{"kds-i1", 1}, {"kds-i2", 1}}};
    EXPECT_EQ(test::run(repo->recallOrder(recall)).data, true);
    EXPECT_EQ(lastBody(),
              obj(R"({"orderId":"kds-o1","orderItems":[{"orderItemId":"kds-i1","qty":1},{"orderItemId":"kds-i2","qty":1}]})"));

    test::run(repo->setOrderPosition({"kds-o2", KdsOrderPositionEnum::to_front, std::nullopt}));
    EXPECT_TRUE(lastBody().contains("swapToOrderId"));
    EXPECT_TRUE(lastBody()["swapToOrderId"].is_null());
    EXPECT_EQ(test::run(repo->getOrders()).data->front().id, "kds-o2");

    test::run(repo->holdOrder({"kds-o2", DateTime::local(2024, 3, 1, 19, 30).toUtc()}));
    const std::string hold = lastBody()["holdDateTime"];
    EXPECT_EQ(hold.back(), 'Z');
    EXPECT_EQ(DateTime::parse(QString::fromStdString(hold))->epochMicros(), DateTime::local(2024, 3, 1, 19, 30).epochMicros());

    const auto prio = test::run(repo->setPriority({true, "kds-o2"}));
    ASSERT_TRUE(prio.data);
    EXPECT_TRUE(prio.data->priorityTime);
}

TEST_F(KdsApiTest, SettingsRoundTrip) {
    KdsUpdateShopSettingRequest r;
    r.settingKey = KdsShopSettingKeyEnum::item_summary;
    r.itemSummary = KdsItemSummarySetting{KdsShopItemSummaryPositionEnum::right};
    const auto stored = test::run(repo->updateShopSetting(r));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->getTypeValue<KdsItemSummarySetting>()->itemSummaryPosition, KdsShopItemSummaryPositionEnum::right);
    const auto all = test::run(repo->getShopSetting());
    ASSERT_EQ(all.data->size(), 1u);
    EXPECT_EQ(all.data->front(), *stored.data);
}

}  // namespace
}  // namespace pos
