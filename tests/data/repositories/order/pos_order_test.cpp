#include "data/repositories/order/pos_order.h"
#include "data/models/order/order_session.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json parse(const char* text) { return json::parse(std::string_view(text)); }
PosOrder order(const char* text) { return PosOrder::fromJson(parse(text)); }

class PosOrderTest : public ::testing::Test {
protected:
    void TearDown() override { setOrderSessionProvider({}); }
};

TEST_F(PosOrderTest, MissingKeysReadTheirDefaultsAndAllKeysAreWritten) {
    const auto o = order("{}");
    EXPECT_EQ(o.pax, 1);
    EXPECT_EQ(o.numberOfPrinted, 0);
    EXPECT_TRUE(o.canRefundPartial);
    EXPECT_TRUE(o.canRefundTotal);
    EXPECT_TRUE(o.orderItems.empty() && o.orderTransactions.empty() && o.giftCardGroups.empty());
    const auto j = o.toJson();
    EXPECT_EQ(j.size(), 37u);
    EXPECT_EQ(PosOrder::fromJson(json::toUnordered(j)), o);
    EXPECT_FALSE(order(R"({"status":"nope","paymentMethod":"voucher"})").status.has_value());
    EXPECT_THROW(order(R"({"orderItems":[1]})"), json::ReadError);
    EXPECT_THROW(order(R"({"createdAt":"later"})"), json::ReadError);
    EXPECT_EQ(o.copyWith({.status = OrderStatusEnum::completed}).status, OrderStatusEnum::completed);
}

TEST_F(PosOrderTest, UnpaidAndPaid) {
    struct Case {
        const char* json;
        double unpaid;
        bool paid;
    };
    const std::vector<Case> cases = {
        {R"({"grandTotal":100,"orderTransactions":[{"status":"succeeded","amount":60,"tip":10}]})", 50, true},
        {R"({"grandTotal":100,"orderTransactions":[{"status":"succeeded","amount":60,"tip":10},{"status":"succeeded","amount":70}]})",
         0, true},
        {R"({"grandTotal":100,"orderTransactions":[{"status":"failed","amount":60},{"status":"draft","amount":60},{"status":"succeeded","amount":0}]})",
         100, false},
        {R"({"grandTotal":0,"orderTransactions":[{"status":"succeeded","amount":60}]})", 0, false},
        {R"({})", 0, false},
    };
    for (const auto& c : cases) {
        const auto o = order(c.json);
        EXPECT_EQ(PosOrderExt::unpaidAmount(o), c.unpaid) << c.json;
        EXPECT_EQ(PosOrderExt::isPaid(o), c.paid) << c.json;
    }
}

TEST_F(PosOrderTest, RefundsAndCash) {
    const auto o = order(R"({"grandTotal":100,"status":"completed","orderTransactions":[
        {"status":"refunded","amount":5,"paymentMethod":"cash"},{"status":"refunded","amount":7,"paymentMethod":"cash"},
        {"status":"refunded","amount":3},{"status":"refunded","amount":0,"paymentMethod":"credit"},
        {"status":"succeeded","amount":42,"proceeds":50,"paymentMethod":"cash"}]})");
    const auto refunds = PosOrderExt::refundTransactions(o);
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_EQ(refunds[0].second, 12);
    EXPECT_EQ(PosOrderExt::grandTotalMinusRefunds(o), 85);
    EXPECT_EQ(PosOrderExt::cashPayment(o), (std::pair<double, double>{50, 8}));
    EXPECT_EQ(PosOrderExt::cashPayment(order(
                  R"({"status":"completed","orderTransactions":[{"status":"succeeded","amount":42,"paymentMethod":"cash"}]})")),
              (std::pair<double, double>{42, 0}));
    EXPECT_EQ(PosOrderExt::cashPayment(order(
                  R"({"status":"processing","orderTransactions":[{"status":"succeeded","amount":42,"paymentMethod":"cash"}]})")),
              (std::pair<double, double>{0, 0}));
}

TEST_F(PosOrderTest, Texts) {
    EXPECT_EQ(PosOrderExt::serverName(order(R"({"employeeLastName":"Lee"})")), QStringLiteral("Lee"));
    EXPECT_EQ(PosOrderExt::customerInfo(order(R"({"customerName":"Ann","customerPhone":"555 123 4567"})")),
              QStringLiteral("Ann - (555)-123-4567"));
    EXPECT_EQ(PosOrderExt::customerInfo(order(R"({"customerName":"  ","customerPhone":"5551234567"})")),
              QStringLiteral("  (555)-123-4567"));
    EXPECT_EQ(PosOrderExt::customerInfo(order(R"({"customerName":"Ann"})")), QStringLiteral("Ann"));
    EXPECT_EQ(PosOrderExt::customerInfo(order(R"({"customerName":"Ann","customerPhone":"12345"})")),
              QStringLiteral("Ann - 12345"));
}

TEST_F(PosOrderTest, SplitAndCancel) {
    struct Case {
        const char* json;
        bool split, cancel;
    };
    const std::vector<Case> cases = {
        {R"({"status":"processing","grandTotal":10,"orderItems":[{"qty":2}]})", true, false},
        {R"({"status":"processing","grandTotal":10,"orderItems":[{"qty":1}]})", false, false},
        {R"({"status":"processing","grandTotal":10,"orderItems":[{"qty":1},{"qty":3,"qtyRefunded":3},{"qty":2,"deletedAt":"2024-01-01T00:00:00Z"}]})",
         false, false},
        {R"({"status":"processing","grandTotal":10,"orderItems":[{"qty":1,"productType":"billable"},{"qty":1,"productType":"billable"}]})",
         true, true},
        {R"({"status":"confirm","grandTotal":10,"orderItems":[{"qty":3}]})", true, true},
        {R"({"status":"confirm","grandTotal":10,"orderItems":[{"qty":3}],"orderTransactions":[{"status":"succeeded","amount":1}]})",
         false, false},
        {R"({"orderItems":[]})", false, true},
    };
    for (const auto& c : cases) {
        const auto o = order(c.json);
        EXPECT_EQ(PosOrderExt::canSplit(o), c.split) << c.json;
        EXPECT_EQ(PosOrderExt::canCancel(o), c.cancel) << c.json;
    }
}

TEST_F(PosOrderTest, ActingOnOrdersOfOtherEmployees) {
    Shop shop;
    shop.setting.getOrderByEmployee = true;
    UserInfo user;
    user.id = QStringLiteral("u1");
    setOrderSessionProvider([&] { return OrderSession{user, shop}; });
    EXPECT_TRUE(PosOrderExt::canAction(order(R"({"createdBy":"u1"})")));
    EXPECT_FALSE(PosOrderExt::canAction(order(R"({"createdBy":"u2"})")));
    EXPECT_FALSE(PosOrderExt::canRefund(order(R"({"createdBy":"u2"})")));
    shop.setting.getOrderByEmployee = false;
    EXPECT_TRUE(PosOrderExt::canAction(order(R"({"createdBy":"u2"})")));
    EXPECT_FALSE(PosOrderExt::canRefund(order(R"({"paymentMethod":"deduct"})")));
    EXPECT_FALSE(PosOrderExt::canRefund(order(R"({"canRefundTotal":false})")));
    EXPECT_TRUE(PosOrderExt::canChangeOwner(order(R"({"status":"confirm","createdBy":"u1"})")));
    EXPECT_FALSE(PosOrderExt::canChangeOwner(order(R"({"status":"confirm","createdBy":"u2"})")));
    EXPECT_FALSE(PosOrderExt::canPrint(order(R"({"orderItemType":"gift_card","status":"processing"})")));
    EXPECT_TRUE(PosOrderExt::canPrint(order(R"({"orderItemType":"gift_card","status":"completed"})")));
    EXPECT_TRUE(PosOrderExt::canAdjustTip(order(R"({"status":"completed"})")));
    EXPECT_FALSE(
        PosOrderExt::canAdjustTip(order(R"({"status":"completed","orderTransactions":[{"status":"refunded","tip":1}]})")));
}

}  // namespace
