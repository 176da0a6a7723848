#include "data/remote/discount_api.h"
#include "data/repositories/discount_repository.h"
#include "fakes/log_capture.h"
#include "order_api_support.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;
using test::run;
Json written(const json::OJson& j) { return json::toUnordered(j); }

TEST(DiscountRecords, TypedValuesGoThroughTheOneRounding) {
    const auto percent = ManualDiscountValue::percent(10);
    EXPECT_EQ(percent.value, 10);
    EXPECT_EQ(percent.discountAction, "fixed_percent");
    struct Case {
        double typed;
        double cents;
    };
    for (const Case c : {Case{2.5, 250}, Case{0.29, 29}, Case{19.99, 1999}, Case{4.35, 435}}) {
        const auto v = ManualDiscountValue::amount(c.typed);
        EXPECT_EQ(v.value, c.cents) << c.typed;
        EXPECT_EQ(v.discountAction, "fixed_amount");
    }
    EXPECT_FALSE(ManualDiscountValue::percent(0).isValid());
    EXPECT_FALSE(ManualDiscountValue::percent(100.5).isValid());
    EXPECT_TRUE(ManualDiscountValue::percent(100).isValid());
    EXPECT_TRUE(ManualDiscountValue::amount(500).isValid());

    const auto create =
        CreateDiscountRequest::make("shop-hcm", ManualDiscountValue::amount(2.5), "regular", std::nullopt, 1709290800123);
    const Json j = written(create.toJson());
    EXPECT_EQ(j["name"], "Manual_Discount_1709290800123");
    EXPECT_EQ(j["value"], 250);
    EXPECT_TRUE(j["approvedById"].is_null());
    EXPECT_EQ(json::dump(DiscountRequest::priceChange(1200, 900).toJson()), R"({"value":300.0,"discountAction":"fixed_amount"})");
    EXPECT_FALSE(DiscountItemRes::fromJson(json::parse("{}")).price);
}

class DiscountApiTest : public test::DemoApiTest {
protected:
    void SetUp() override {
        test::DemoApiTest::SetUp();
        repo = std::make_unique<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    }
    std::unique_ptr<DiscountRepository> repo;
};

TEST_F(DiscountApiTest, ListQueryCouponsAndPayloadKinds) {
    EXPECT_EQ(run(repo->getDiscounts("shop-hcm")).data->size(), 2u);
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/management/discounts?shopId=shop-hcm");
    const auto some = run(repo->getDiscounts("shop-hcm", std::nullopt, std::vector<QString>{"disc-10", "disc-5k"}));
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/management/discounts?shopId=shop-hcm&ids%5B%5D=disc-10&ids%5B%5D=disc-5k");
    EXPECT_EQ(some.data->size(), 2u);
    EXPECT_EQ(run(repo->getDiscounts("shop-hcm", QString("10%"))).data->size(), 1u);
    envelopeOnce("GET", "/api/v1/kiosk/management/discounts", {{"data", Json::object()}, {"isSuccess", true}});
    EXPECT_TRUE(run(repo->getDiscounts("shop-hcm")).data->empty());

    const auto coupon = run(repo->getCoupon("WELCOME"));
    ASSERT_TRUE(coupon.data);
    EXPECT_EQ(coupon.data->discountId, "disc-10");
    EXPECT_FALSE(run(repo->getCoupon("NOPE")).data) << "no coupon with that code";
}

TEST_F(DiscountApiTest, ItemDiscountWithoutPriceIsAnError) {
    // The catalogue's black coffee: 29 000 đ, 3 000 đ off.
    CreateDiscountItemRequest known{
        .productId = "p01", .shopId = "shop-hcm", .discount = DiscountRequest::priceChange(2900000, 2600000)};
    const auto reply = run(repo->createDiscountItem(known));
    EXPECT_EQ(reply.data->price, 2600000);
    EXPECT_EQ(lastBody()["discount"], json::parse(R"({"value":300000.0,"discountAction":"fixed_amount"})"));
    EXPECT_TRUE(lastBody()["productSizeId"].is_null());

    CreateDiscountItemRequest unknown = known;
    unknown.productId = "p-unknown";
    EXPECT_EQ(test::errorCodeOf(repo->createDiscountItem(unknown)), "error") << "not a free item";
    envelopeOnce("POST", "/api/v1/kiosk/management/discount-item", {{"data", nullptr}, {"isSuccess", true}});
    EXPECT_EQ(test::errorCodeOf(repo->createDiscountItem(known)), "error");
}

TEST_F(DiscountApiTest, ManualOrderDiscountsAndLoggedDeletes) {
    const auto made = run(repo->createDiscount(
        CreateDiscountRequest::make("shop-hcm", ManualDiscountValue::percent(10), "birthday", QString("user-manager"), 1)));
    ASSERT_TRUE(made.data);
    const QString id = *made.data->id;
    EXPECT_EQ(test::errorCodeOf(
                  repo->createDiscount(CreateDiscountRequest::make("shop-hcm", ManualDiscountValue::percent(120), "x", {}, 2))),
              "discount_value_invalid");
    const auto changed = run(repo->updateDiscount({.id = id, .value = 250, .reason = "x", .discountAction = "fixed_amount"}));
    EXPECT_EQ(changed.data->discountAction, DiscountAction::fixed_amount);
    EXPECT_EQ(run(repo->deleteDiscount(id)).data, true);
    EXPECT_EQ(last()["method"], "DELETE");

    test::LogCapture logs;
    EXPECT_EQ(test::errorCodeOf(repo->deleteDiscount(id)), "discount_not_found");
    EXPECT_TRUE(logs.contains(QStringLiteral("deleting manual discount ") + id + QStringLiteral(" failed")));
    envelopeOnce("DELETE", ("/api/v1/kiosk/management/discounts/" + id.toStdString()).c_str(),
                 {{"data", false}, {"isSuccess", true}});
    EXPECT_EQ(run(repo->deleteDiscount(id)).data, false);
    EXPECT_TRUE(logs.contains(QStringLiteral("manual discount ") + id + QStringLiteral(" was not deleted")));
}

}  // namespace
}  // namespace pos
