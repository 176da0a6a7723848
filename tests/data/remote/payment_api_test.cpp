#include "data/repositories/payment/payment_api.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "order_api_support.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;
using test::run;

TEST(PaymentRecords, TypedAmountsAndNulls) {
    EXPECT_EQ(PaymentAmounts::cents(0.29), 29);
    EXPECT_EQ(PaymentAmounts::cents(12.345), 1235);
    EXPECT_FALSE(PaymentAmounts::tipCents(0));
    EXPECT_FALSE(PaymentAmounts::tipCents(0.004)) << "a tip that rounds to 0 cents is no tip";
    const Json card = json::toUnordered(PaymentRequest::forMethod("o", PaymentMethodTypeEnum::credit, 0, 10).toJson());
    EXPECT_TRUE(card["tip"].is_null());
    EXPECT_TRUE(card["proceeds"].is_null());
    EXPECT_TRUE(card["giftCardGroups"].is_null());
    EXPECT_EQ(card["paymentMethod"], "credit");
    const auto share = SplitPaymentRequest::forShare("o", PaymentMethodTypeEnum::cash, 10.1, 0);
    EXPECT_EQ(share.price, 1010);
    EXPECT_EQ(share.proceeds, 0);

    BatchCloseRequest close{.deviceSerialNumber = "FX-1001", .timeCloseBatch = "2024-03-01T10:00:00.000Z"};
    EXPECT_EQ(
        json::dump(close.toJson()),
        R"({"batchNum":null,"deviceSerialNumber":"FX-1001","provider":"finix","timeCloseBatch":"2024-03-01T10:00:00.000Z","tipDistributions":null})");
    close.tipDistributions = std::vector<TipDistributionRequest>{{"emp-1", 1250.0}};
    EXPECT_EQ(json::toUnordered(close.toJson())["tipDistributions"][0], json::parse(R"({"employeeId":"emp-1","tip":1250.0})"));
}

class PaymentApiTest : public test::DemoApiTest {
protected:
    void SetUp() override {
        test::DemoApiTest::SetUp();
        orders = std::make_unique<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        payments = std::make_unique<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr);
    }
    std::unique_ptr<OrderRepository> orders;
    std::unique_ptr<PaymentRepository> payments;
};

TEST_F(PaymentApiTest, GiftCardSaleIsPaidOnItsOwnEndpoint) {
    PlaceOrderRequest sale;
    sale.orderItemType = OrderItemTypeEnum::gift_card;
    sale.orderItems = {OrderItemRequest{.productId = "gc-300", .productName = "Card", .qty = 2, .price = 30000},
                       OrderItemRequest{.productId = "gc-100", .productName = "Card", .qty = 1, .price = 10000}};
    sale.subTotal = sale.grandTotal = 70000;
    sale.itemCount = 2;
    sale.itemQuantity = 3;
    const QString id = *run(orders->placeOrder(sale)).data->orderId;
    EXPECT_EQ(run(orders->getOrderById(id)).data->grandTotal, 70000);

    EXPECT_EQ(test::errorCodeOf(payments->paymentOrder(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::credit, 0, 0))),
              "wrong_payment_endpoint");
    const auto paid = run(payments->paymentGiftCard(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::credit, 0, 0)));
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/orders/payment-gift-card");
    EXPECT_TRUE(lastBody()["giftCardAmount"].is_null());
    EXPECT_TRUE(lastBody()["giftCardGroups"].is_null());
    EXPECT_TRUE(paid.data->result);
    EXPECT_EQ(run(orders->getOrderById(id)).data->status, OrderStatusEnum::completed);
}

TEST_F(PaymentApiTest, BatchCloseOnlyForFinixAndTerminals) {
    EXPECT_EQ(run(payments->batchClose({.deviceSerialNumber = "FX-1001"})).data, true);
    EXPECT_EQ(lastBody()["provider"], "finix");
    EXPECT_TRUE(lastBody()["batchNum"].is_null());
    BatchCloseRequest other;
    other.provider = PaymentProviderMethod::momo;
    EXPECT_EQ(test::errorCodeOf(payments->batchClose(other)), "unsupported_provider");
    const auto terminals = run(payments->paymentTerminals());
    ASSERT_EQ(terminals.data->size(), 2u);
    EXPECT_EQ(terminals.data->front().serialNumber, "FX-1001");
    EXPECT_EQ(test::errorCodeOf(payments->signTransaction("txn-none", {.file = "x"})), "transaction_not_found");
}

}  // namespace
}  // namespace pos
