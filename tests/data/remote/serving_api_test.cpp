#include "data/remote/serving_order_api.h"
#include "remote_area_fixture.h"

namespace pos {
namespace {

using json::Json;
Json obj(const char* text) { return json::parse(std::string_view(text)); }

TEST(ServingRecords, ServingFlagsAndDefaults) {
    struct Case {
        const char* item;
        bool serving;
    };
    const std::vector<Case> cases = {{R"({"qty":2,"deliveryQty":1})", true},
                                     {R"({"qty":2})", true},
                                     {R"({"qty":2,"deliveryQty":2})", false},
                                     {R"({"qty":2.9,"deliveryQty":2})", false}};
    for (const auto& c : cases) {
        const std::string item = c.item;
        EXPECT_EQ(ServingOrderExt::isServing(ServingOrder::fromJson(json::parse("{\"orderItems\":[" + item + "]}"))), c.serving)
            << item;
        EXPECT_EQ(ServingTableOrderExt::isServing(ServingTableOrder::fromJson(json::parse("{\"items\":[" + item + "]}"))),
                  c.serving);
        EXPECT_EQ(
            ServingItemProductExt::isServing(ServingItemProduct::fromJson(json::parse("{\"orders\":[{\"item\":" + item + "}]}"))),
            c.serving);
    }
    const auto bare = ServingOrder::fromJson(obj(R"({"id":"o"})"));
    EXPECT_FALSE(bare.orderItems) << "a missing list stays absent";
    EXPECT_FALSE(ServingOrderExt::isServing(bare));
    EXPECT_FALSE(ServingTableExt::isValid(ServingTable::fromJson(obj(R"({"orders":[]})"))));
    EXPECT_FALSE(ServingTableExt::isValid(ServingTable::fromJson(obj("{}"))));
    EXPECT_TRUE(ServingOrderLinkedProduct::fromJson(obj(R"({"name":"x"})")).optionTypes.empty());
    EXPECT_THROW(ServingOrderItemOptionType::fromJson(obj(R"({"options":[1]})")), json::ReadError);
    EXPECT_THROW(ServingOrder::fromJson(obj(R"({"orderItems":[1]})")), json::ReadError);
    ServingOrderItemByItems byItem;
    byItem.productId = "p";
    EXPECT_FALSE(byItem.toJson().contains("productId")) << "filled by the holder, never sent";
    EXPECT_EQ(byItem.copyWith(3).productId, "p");
}

class ServingApiTest : public test::RemoteAreaTest {
protected:
    void SetUp() override {
        test::RemoteAreaTest::SetUp();
        repo = std::make_unique<ServingOrderRepositoryImpl>(std::make_shared<ServingOrderApiImpl>(client));
    }
    std::unique_ptr<ServingOrderRepository> repo;
};

TEST_F(ServingApiTest, ReadsTheThreeViews) {
    answer("/api/v1/kiosk/serving/by-orders/shop-hcm",
           ok({{"unservedItems", 3}, {"data", Json::array({{{"id", "o1"}, {"orderItems", Json::array({{{"qty", 2}}})}}})}}));
    const auto byOrders = test::run(repo->getOrder("shop-hcm"));
    ASSERT_TRUE(byOrders.data && byOrders.data->data);
    EXPECT_EQ(byOrders.data->unservedItems, 3);
    EXPECT_TRUE(ServingOrderExt::isServing(byOrders.data->data->front()));
    EXPECT_EQ(last()["method"], "GET");
    answer("/api/v1/kiosk/serving/by-tables/shop-hcm", ok({{"data", nullptr}}));
    const auto byTables = test::run(repo->getOrderByTable("shop-hcm"));
    ASSERT_TRUE(byTables.data);
    EXPECT_FALSE(byTables.data->data);
}

TEST_F(ServingApiTest, MarkServedCalls) {
    answer("/api/v1/kiosk/serving/served-item", ok({{"orderId", "o1"}}));
    const auto served = test::run(repo->servedItem({"a", "b"}));
    EXPECT_EQ(last()["method"], "PUT");
    const QString target = QString::fromStdString(last()["target"].get<std::string>());
    EXPECT_EQ(target.count("orderItemIds"), 2) << target.toStdString();
    EXPECT_TRUE(target.contains("=a&") && target.endsWith("=b")) << target.toStdString();
    EXPECT_EQ(last()["body"], "");
    ASSERT_TRUE(served.data);

    answer("/api/v1/kiosk/serving/served-all-by-table/t1", ok(nullptr));
    EXPECT_FALSE(test::run(repo->servedAllByTable("t1")).data);
    answer("/api/v1/kiosk/serving/served-all-by-table/t1", ok(Json::object()));
    const auto empty = test::run(repo->servedAllByTable("t1"));
    ASSERT_TRUE(empty.data);
    EXPECT_TRUE(empty.data->empty());

    answer("/api/v1/kiosk/serving/shop-orders", ok("done"));
    EXPECT_THROW(test::run(repo->servedAll()), json::ReadError);
    answer("/api/v1/kiosk/serving/served-all-by-order/o1", ok({{"orderId", "o1"}}));
    test::run(repo->servedAllByOrder("o1"));
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/serving/served-all-by-order/o1");
}

}  // namespace
}  // namespace pos
