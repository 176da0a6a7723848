#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "order_api_support.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;
using test::run;
Json orderApiObj(const char* text) { return json::parse(std::string_view(text)); }
Json orderApiWritten(const json::OJson& j) { return json::toUnordered(j); }

// ---- records ----

TEST(PlaceOrderRecords, GiftCardSaleBody) {
    PlaceOrderRequest r;
    r.subTotal = 700;
    r.grandTotal = 700;
    r.itemCount = 2;
    r.itemQuantity = 3;
    r.shopId = QStringLiteral("shop-hcm");
    r.orderItemType = OrderItemTypeEnum::gift_card;
    r.orderItems = {OrderItemRequest{.productId = "gc-300", .productName = "Card", .qty = 2, .price = 300},
                    OrderItemRequest{.productId = "gc-100", .productName = "Card", .qty = 1, .price = 100}};
    const Json j = orderApiWritten(r.toJson());
    EXPECT_TRUE(j["subTotal"].is_number_float());
    EXPECT_EQ(j["subTotal"], 700.0);
    EXPECT_EQ(json::toOrdered(j["taxAmount"]).dump(), "0.0");
    EXPECT_EQ(j["orderItemType"], "gift_card");
    EXPECT_EQ(j["paymentMethod"], "pay_later");
    EXPECT_EQ(j["pax"], 1);
    for (const char* key : {"quoteId", "stateId", "cityId", "address", "discountAmount", "toGo", "tableId", "coupon"})
        EXPECT_TRUE(j.contains(key) && j[key].is_null()) << key;
    EXPECT_EQ(j["extraFeeIds"], Json::array());
    EXPECT_EQ(j["orderItems"][0]["productSizeId"], nullptr);
    EXPECT_EQ(j["orderItems"][0]["linkedProductGroups"], Json::array());
    EXPECT_EQ(r.toJson().begin().key(), "quoteId") << "keys in field order";
}

TEST(PlaceOrderRecords, ReplyReadingAndWhatCountsAsPlaced) {
    const auto none = PlaceOrderRes::fromJson(orderApiObj(R"({"paymentIntentId":42})"));
    EXPECT_FALSE(none.result);
    EXPECT_EQ(none.paymentIntentId, Json(42));
    const auto placed = none.copyWith({.placedTotal = 1250.0});
    EXPECT_NE(placed, none) << "the placed total takes part in equality";
    EXPECT_FALSE(orderApiWritten(placed.toJson()).contains("placedTotal"));

    struct Case {
        bool isSuccess;
        std::optional<const char*> orderId;
        bool hasData;
        bool placed;
    };
    const Case cases[] = {{true, "ord-1", true, true},
                          {true, std::nullopt, true, false},
                          {true, "  ", true, false},
                          {true, std::nullopt, false, false},
                          {false, "ord-1", true, false}};
    for (const auto& c : cases) {
        BaseResponse<PlaceOrderRes> reply;
        reply.isSuccess = c.isSuccess;
        if (c.hasData) {
            reply.data = PlaceOrderRes{};
            if (c.orderId) reply.data->orderId = QString::fromUtf8(*c.orderId);
        }
        EXPECT_EQ(PlaceOrderResExt::isPlaced(reply), c.placed) << c.isSuccess << " " << c.orderId.value_or("-") << c.hasData;
    }
}

TEST(OrderEditRecords, BodiesAndReplies) {
    VoidOrderRequest v;
    v.deleteOrderItems = {DeleteOrderItemRequest{.id = "item-1", .qty = 2, .reason = "other"}};
    const Json j = orderApiWritten(v.toJson());
    EXPECT_EQ(j["orderId"], "");
    EXPECT_EQ(j["deleteOrderItems"][0]["qty"], 2);
    EXPECT_EQ(j["deleteOrderItems"][0]["linkedProductGroups"], Json::array());
    EXPECT_EQ(orderApiWritten(CheckUniqueTicketRequest{.ticketNumber = 7}.toJson())["orderId"], nullptr);
    EXPECT_TRUE(ApplyDiscountRes::fromJson(orderApiObj(R"({"discountedAmount":150})")).discountErrorIds.empty());
    EXPECT_EQ(ApplyDiscountRes::fromJson(orderApiObj(R"({"discountedAmount":150})")).discountedAmount, 150.0);
    const auto handled = HandleDiscountRes::fromJson(orderApiObj(R"({"order":null,"expiredDiscount":[{"id":"d1"}]})"));
    EXPECT_FALSE(handled.order);
    ASSERT_EQ(handled.expiredDiscount.size(), 1u);
    EXPECT_THROW(HandleDiscountRes::fromJson(orderApiObj(R"({"expiredDiscount":["d1"]})")), json::ReadError);
}

TEST(RefundRecords, BodiesAndReplies) {
    RefundItemsRequest r{
        .orderId = "o", .refundType = RefundTypeEnum::amount, .amount = 500, .refundItem = ListRefundItem::byAmount(500)};
    EXPECT_EQ(json::dump(r.refundItem.toJson()), R"({"orderItems":[],"extraFees":[],"tipAmount":null,"totalAmount":500.0})");
    EXPECT_EQ(orderApiWritten(r.toJson())["orderTransactions"], nullptr) << "a cash refund names no payment";
    const auto toPayments =
        r.copyWith(std::vector<RefundItemModel>{{.id = "txn-1", .amount = 300.0, .isRefundIngredient = false}});
    EXPECT_EQ(orderApiWritten(toPayments.toJson())["orderTransactions"],
              orderApiObj(
                  R"([{"id":"txn-1","amount":300.0,"isRefundIngredient":false,"productType":null,"linkedProductGroups":null}])"));
    EXPECT_EQ(toPayments.reason, r.reason);

    const auto res = RefundRes::fromJson(
        orderApiObj(R"({"result":true,"paid":[{"amount":300,"paymentMethod":"bitcoin"},{"paymentMethod":"cash"}]})"));
    ASSERT_EQ(res.paid.size(), 2u);
    EXPECT_FALSE(res.paid[0].paymentMethod) << "an unknown method reads absent";
    EXPECT_EQ(res.paid[1].paymentMethod, PaymentMethodTypeEnum::cash);
    EXPECT_TRUE(RefundResExt::isComplete(res));
    EXPECT_TRUE(res.paid[0].copyWithRefunded().isRefunded);
    EXPECT_FALSE(orderApiWritten(res.paid[0].toJson()).contains("isRefunded"));
    EXPECT_FALSE(RefundResExt::isComplete(RefundRes::fromJson(orderApiObj(R"({"result":true,"remain":[{"amount":1}]})"))));

    const auto tx = TransactionRefundRes::fromJson(orderApiObj("{}"));
    EXPECT_EQ(tx.remainAmount, 0);
    EXPECT_FALSE(tx.isAcceptCash);
    const auto items = ItemToToRefundRes::fromJson(orderApiObj(R"({"type":"amount","items":[]})"));
    EXPECT_EQ(items.type, RefundTypeEnum::amount);
    EXPECT_FALSE(ItemToToRefundRes::fromJson(orderApiObj(R"({"type":"bits"})")).type);
}

TEST(OrderActionRecords, TipsCountsStatusesAndSplits) {
    const std::pair<double, double> tips[] = {{3.5, 350}, {1.234, 123}, {0.29, 29}, {19.99, 1999}, {1.005, 101}};
    for (const auto& [typed, cents] : tips) {
        const Json j = orderApiWritten(AdjustTipRequest::fromTyped("txn", typed, std::nullopt).toJson());
        EXPECT_EQ(j["newTip"].get<double>(), cents) << typed;
    }
    EXPECT_EQ(ConfirmOrderRes::fromJson(orderApiObj(R"({"orderStatus":"confirm"})")).orderStatus, OrderStatusEnum::confirm);
    EXPECT_FALSE(ConfirmOrderRes::fromJson(orderApiObj(R"({"orderStatus":null})")).orderStatus);
    EXPECT_THROW(ConfirmOrderRes::fromJson(orderApiObj(R"({"orderStatus":"approved"})")), json::ReadError);
    EXPECT_EQ(CountOnlineOrder::fromJson(orderApiObj(R"({"count":3.0})")).count, 3);
    EXPECT_EQ(CountOnlineOrder::fromJson(orderApiObj("{}")).count, 0);
    EXPECT_EQ(RecallPaymentRes::fromJson(orderApiObj(R"({"result":true})")).transactionIds, std::nullopt);

    const auto split = SplitOrderRequest::fromParts("o", {{{"a", 1}}, {{"b", 2}}, {}});
    ASSERT_EQ(split.splitOrders.size(), 1u);
    EXPECT_EQ(orderApiWritten(split.toJson())["splitOrders"][0]["items"][0],
              orderApiObj(R"({"orderItemId":"b","qty":2,"deliveryQty":0})"));
}

// ---- against the demo back office ----

class OrderApiTest : public test::DemoApiTest {
protected:
    void SetUp() override {
        test::DemoApiTest::SetUp();
        orders = std::make_unique<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        payments = std::make_unique<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr);
    }
    static PlaceOrderRequest sale() {
        PlaceOrderRequest r;
        r.shopId = QStringLiteral("shop-hcm");
        r.toGo = false;
        r.tableId = QStringLiteral("t-1");
        r.tableName = QStringLiteral("T1");
        // Open-price lines (products the catalogue does not hold) keep the price they are sent
        // with, so the amounts below are the request's own.
        r.orderItems = {
            OrderItemRequest{.productId = "open-coffee", .productName = "Cà phê sữa", .qty = 2, .price = 1200},
            OrderItemRequest{
                .productId = "open-tea", .productName = "Trà đào", .qty = 1, .price = 4500, .discountIds = {"disc-10"}}};
        r.subTotal = 6900;
        r.grandTotal = 6900;
        r.itemCount = 2;
        r.itemQuantity = 3;
        return r;
    }
    QString place() {
        const auto reply = run(orders->placeOrder(sale()));
        return reply.data->orderId.value_or(QString());
    }
    Order read(const QString& id) { return *run(orders->getOrderById(id)).data; }

    std::unique_ptr<OrderRepository> orders;
    std::unique_ptr<PaymentRepository> payments;
};

TEST_F(OrderApiTest, PlaceReadBackAndEdit) {
    const QString id = place();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/orders/place-order");
    EXPECT_TRUE(lastBody()["quoteId"].is_null());
    Order order = read(id);
    ASSERT_EQ(order.orderItems.size(), 2u);
    EXPECT_EQ(order.grandTotal, 6900);
    EXPECT_EQ(order.status, OrderStatusEnum::processing);
    const QString first = *order.orderItems[0].id;

    VoidOrderRequest edit;
    edit.orderId = id;
    edit.deleteOrderItems = {{.id = first, .qty = 1, .reason = "customer_require_to_cancel"}};
    edit.orderItems = {
        OrderItemRequest{.id = "new-line-1", .productId = "open-bacxiu", .productName = "Bạc xỉu", .qty = 1, .price = 3500}};
    edit.ticketNumber = 12;
    edit.toGo = false;
    edit.tableId = QStringLiteral("t-1");
    edit.tableName = QStringLiteral("T1");
    EXPECT_EQ(run(orders->voidOrder(edit)).data, true);
    order = read(id);
    ASSERT_EQ(order.orderItems.size(), 3u);
    EXPECT_EQ(order.orderItems[0].qty, 1);
    EXPECT_EQ(order.grandTotal, 1200 + 4500 + 3500);
    EXPECT_EQ(order.ticketNumber, 12);
    EXPECT_EQ(run(orders->checkUniqueTicket({.ticketNumber = 12, .shopId = "shop-hcm"})).data, false);
    EXPECT_EQ(run(orders->checkUniqueTicket({.ticketNumber = 12, .shopId = "shop-hcm", .orderId = id})).data, true);

    const auto priced = run(orders->applyDiscount({.orderItems = sale().orderItems, .discountIds = {"disc-10", "gone"}}));
    // A dong shop's discount is whole dong: 10 % of 69 đ is 7 đ.
    EXPECT_EQ(priced.data->discountedAmount, 700);
    EXPECT_EQ(priced.data->discountErrorIds, std::vector<QString>{"gone"});
    const auto handled = run(orders->handleDiscount({.orderId = id, .discountIds = {"disc-10"}}));
    ASSERT_TRUE(handled.data->order);
    EXPECT_EQ(handled.data->order->grandTotal, 9200 - 900) << "10 % of 92 đ is 9 đ";
    EXPECT_EQ(run(orders->updateExtraFees({.orderId = id, .extraFeeIds = {"fee-service"}})).data, true);

    EXPECT_EQ(run(orders->completeTimeBillable(id)).data, true);
    EXPECT_EQ(last()["method"], "PUT");
    EXPECT_EQ(last()["body"], "") << "a PUT without a body";
    EXPECT_EQ(last()["headers"].value("content-type", ""), "");

    const auto byTable = run(orders->getOrderByTable("t-1"));
    ASSERT_EQ(byTable.data->size(), 1u);
    const auto byIds = run(orders->getOrderByIds(std::vector<QString>{id, "missing"}));
    EXPECT_EQ(byIds.data->size(), 1u);
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/orders-by-ids?orderIds%5B%5D=" + id.toStdString() + "&orderIds%5B%5D=missing");
}

// The demo's control call names an order by the number the terminal shows as well as by its id;
// of two orders with one number it takes the one made last.
TEST_F(OrderApiTest, TheOrderPatchFindsAnOrderByItsNumber) {
    const QString first = place();
    const QString second = place();
    const qint64 number = read(second).incrementId.value_or(0);
    ASSERT_GT(number, 0);
    ASSERT_NE(read(first).incrementId, number);
    const auto patch = [this](nlohmann::json body) {
        return demo.call("POST", QStringLiteral("/__control/orders/patch"), QByteArray::fromStdString(body.dump())).first;
    };
    const nlohmann::json waiting{{"status", "waiting"}};

    ASSERT_EQ(patch({{"incrementId", number}, {"set", waiting}}), 200);
    EXPECT_EQ(read(second).status, OrderStatusEnum::waiting);
    EXPECT_EQ(read(first).status, OrderStatusEnum::processing) << "only the order of that number";

    // The first order takes the same number, made earlier and then later than the second.
    struct Case {
        const char* firstMadeAt;
        bool firstChanges;
    };
    for (const Case& c : {Case{"2020-01-01T00:00:00.000Z", false}, Case{"2099-01-01T00:00:00.000Z", true}}) {
        SCOPED_TRACE(c.firstMadeAt);
        const nlohmann::json renumber{{"incrementId", number}, {"createdAt", c.firstMadeAt}, {"note", "first"}};
        ASSERT_EQ(patch({{"orderId", first.toStdString()}, {"set", renumber}}), 200);
        ASSERT_EQ(patch({{"orderId", second.toStdString()}, {"set", {{"note", "second"}}}}), 200);
        ASSERT_EQ(patch({{"incrementId", number}, {"set", {{"note", "patched"}}}}), 200);
        EXPECT_EQ(read(c.firstChanges ? first : second).note, QStringLiteral("patched"));
        EXPECT_NE(read(c.firstChanges ? second : first).note, QStringLiteral("patched"));
    }

    for (const nlohmann::json& unknown : {nlohmann::json{{"incrementId", 987654}},
                                          nlohmann::json{{"incrementId", std::to_string(number)}}, nlohmann::json::object()}) {
        nlohmann::json body = unknown;
        body["set"] = waiting;
        EXPECT_EQ(patch(body), 404) << body.dump();
    }
}

TEST_F(OrderApiTest, HistoryQueryAndActions) {
    const QString id = place();
    const auto page = run(orders->getPosOrders({.orderStatus = "processing", .shopId = "shop-hcm"}));
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/pos/orders?orderStatus=processing&shopId=shop-hcm&pageSize=10&pageIndex=1");
    ASSERT_TRUE(page.data);
    EXPECT_EQ(page.data->total, 1);
    ASSERT_EQ(page.data->data->size(), 1u);
    EXPECT_EQ(page.data->data->front().id, id);
    EXPECT_EQ(run(orders->getPosOrderDetail(id)).data->id, id);

    const auto confirmed = run(orders->confirmOrder(std::nullopt, id));
    EXPECT_EQ(lastBody(), orderApiObj(R"({"approvedById":null})"));
    EXPECT_EQ(confirmed.data->orderStatus, OrderStatusEnum::confirm);
    EXPECT_EQ(run(orders->getCountOnlineOrder()).data->count, 0);
    EXPECT_NE(run(orders->transferOrder({.orderId = id, .employeeId = "user-cashier"})).data, std::nullopt);
    EXPECT_EQ(read(id).createdBy, "user-cashier");
    EXPECT_TRUE(run(orders->rejectOrder(QString("user-manager"), id)).isSuccess);
    EXPECT_EQ(run(orders->cancelOrder({.orderId = id, .reason = "test"})).data, true);
    EXPECT_EQ(read(id).status, OrderStatusEnum::canceled);
}

TEST_F(OrderApiTest, TableActions) {
    const QString a = place();
    const QString b = place();
    EXPECT_TRUE(run(orders->mergeOrder({.fromOrderId = b, .toOrderId = a})).isSuccess);
    EXPECT_EQ(read(a).orderItems.size(), 4u);
    EXPECT_TRUE(run(orders->moveOrder({.orderId = a, .oldTableId = "t-1", .newTableId = "t-2"})).isSuccess);
    EXPECT_EQ(read(a).tableId, "t-2");
    EXPECT_TRUE(run(orders->mergeTable({.oldTableId = "t-2", .newTableId = "t-3"})).isSuccess);
    const auto first = *read(a).orderItems[0].id;
    EXPECT_TRUE(run(orders->splitOrder(SplitOrderRequest::fromParts(a, {{}, {{first, 1}}}))).isSuccess);
    EXPECT_EQ(read(a).orderItems[0].qty, 1);
    EXPECT_EQ(test::errorCodeOf(orders->mergeTable({.oldTableId = "t-3", .newTableId = "t-3"})), "table_duplicate");
}

TEST_F(OrderApiTest, PayCashThenRefundByAmountByItemAndWhole) {
    const QString id = place();
    EXPECT_EQ(test::errorCodeOf(payments->paymentOrder(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::cash, 0, 50))),
              "proceeds_not_enough");
    const auto paid = run(payments->paymentOrder(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::cash, 0, 70)));
    EXPECT_TRUE(paid.data->result);
    EXPECT_EQ(lastBody()["proceeds"], 7000.0);
    EXPECT_TRUE(lastBody()["tip"].is_null());
    const QString txn = *paid.data->orderTransactionId;
    EXPECT_EQ(read(id).status, OrderStatusEnum::completed);
    EXPECT_EQ(test::errorCodeOf(payments->paymentOrder(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::cash, 0, 70))),
              "order_already_paid");

    const auto refundable = run(orders->getTransactionToRefund(id));
    EXPECT_EQ(last()["target"], "/api/v2/kiosk/order-transactions?orderId=" + id.toStdString());
    ASSERT_EQ(refundable.data->data.size(), 1u);
    EXPECT_EQ(refundable.data->remainAmount, 6900);

    // By amount, back to the one payment.
    RefundItemsRequest byAmount{
        .orderId = id, .refundType = RefundTypeEnum::amount, .amount = 500, .refundItem = ListRefundItem::byAmount(500)};
    byAmount = byAmount.copyWith(std::vector<RefundItemModel>{{.id = txn, .amount = 500.0, .isRefundIngredient = false}});
    const auto r1 = run(orders->refundOrderItem(byAmount));
    ASSERT_TRUE(r1.data);
    EXPECT_TRUE(RefundResExt::isComplete(*r1.data));
    ASSERT_EQ(r1.data->paid.size(), 1u);
    EXPECT_EQ(r1.data->paid[0].amount, 500);
    EXPECT_EQ(run(orders->getTransactionToRefund(id)).data->remainAmount, 6400);

    // By item, in cash.
    const auto items = run(orders->getItemToRefund(id));
    ASSERT_FALSE(items.data->items.empty());
    RefundItemsRequest byItem{.orderId = id, .refundType = RefundTypeEnum::item, .amount = 1200, .isAcceptCash = true};
    byItem.refundItem.orderItems = {{.id = *items.data->items[0].id, .amount = 1200.0, .isRefundIngredient = true}};
    byItem.refundItem.tipAmount = 0.0;
    byItem.refundItem.totalAmount = 1200;
    const auto r2 = run(orders->refundItemByCash(byItem));
    EXPECT_EQ(r2.data->paid.at(0).paymentMethod, PaymentMethodTypeEnum::cash);
    EXPECT_EQ(read(id).orderItems[0].qtyRefunded, 1);

    RefundItemsRequest tooMuch{.orderId = id, .amount = 99999, .refundItem = ListRefundItem::byAmount(99999)};
    EXPECT_EQ(test::errorCodeOf(orders->refundItemByCash(tooMuch)), "invalid_refund_amount");

    const auto whole = run(orders->refundOrder({.orderId = id, .reason = "returned_goods", .refundType = RefundTypeEnum::item}));
    EXPECT_TRUE(whole.data->result);
    EXPECT_EQ(read(id).status, OrderStatusEnum::refunded);
}

TEST_F(OrderApiTest, CardWithTipSignatureAndRecall) {
    const QString id = place();
    auto request = PaymentRequest::forMethod(id, PaymentMethodTypeEnum::traditional_terminal, 2.5, 70);
    request = request.copyWith({.terminalId = QStringLiteral("FX-1001")});
    const auto paid = run(payments->paymentOrder(request));
    EXPECT_EQ(lastBody()["tip"], 250.0);
    EXPECT_TRUE(lastBody()["proceeds"].is_null()) << "only cash carries the cash handed over";
    const QString txn = *paid.data->orderTransactionId;
    EXPECT_EQ(run(payments->signTransaction(txn, {.file = "iVBORw0KGgo=", .newTip = 300})).data, true);
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/transactions/sign/" + txn.toStdString());
    const auto state = run(payments->checkFinixAuthorization(txn));
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/orders-transaction/" + txn.toStdString() + "/authorization");
    EXPECT_EQ(state.data->tip, 300);
    EXPECT_EQ(run(orders->adjustTip(AdjustTipRequest::fromTyped(txn, 3.5, std::nullopt))).data, true);
    EXPECT_EQ(read(id).orderTransactions.at(0).tip, 350);

    const auto recalled = run(orders->recallPayment({.orderId = id}));
    EXPECT_EQ(recalled.data->result, true);
    EXPECT_EQ(recalled.data->transactionIds, std::vector<QString>{txn});
    EXPECT_EQ(read(id).status, OrderStatusEnum::processing);
}

TEST_F(OrderApiTest, SplitPaymentSharesNeverAboveWhatIsUnpaid) {
    const QString id = place();
    const auto one = run(payments->splitPayment(SplitPaymentRequest::forShare(id, PaymentMethodTypeEnum::cash, 40, 40)));
    EXPECT_TRUE(SplitPaymentResExt::isPaid(*one.data));
    EXPECT_EQ(lastBody()["price"], 4000.0);
    EXPECT_EQ(
        test::errorCodeOf(payments->splitPayment(SplitPaymentRequest::forShare(id, PaymentMethodTypeEnum::credit, 29.01, 0))),
        "invalid_amount");
    const auto two = run(payments->splitPayment(SplitPaymentRequest::forShare(id, PaymentMethodTypeEnum::credit, 29, 0)));
    EXPECT_TRUE(SplitPaymentResExt::isPaid(*two.data));
    const Order order = read(id);
    EXPECT_EQ(order.status, OrderStatusEnum::completed);
    EXPECT_EQ(order.orderTransactions.size(), 2u);
    EXPECT_EQ(run(payments->cancelPayment({.orderId = id, .orderTransactionId = ""})).data, true);
}

// A refusal in the envelope is a sale not placed; a success without the new order's id cannot be
// read as placed, so its outcome is unknown (the terminal asks the back office before it shows
// anything).
TEST_F(OrderApiTest, AReplyWithoutAnOrderIdIsNotAPlacedSale) {
    envelopeOnce("POST", "/api/v1/kiosk/orders/place-order",
                 orderApiObj(R"({"data":{"result":true,"orderId":"o-9"},"isSuccess":false})"));
    EXPECT_EQ(test::errorCodeOf(orders->placeOrder(sale())), "error");
    const Json unreadable[] = {orderApiObj(R"({"data":null,"isSuccess":true})"),
                               orderApiObj(R"({"data":{"result":true},"isSuccess":true})")};
    for (const Json& body : unreadable) {
        envelopeOnce("POST", "/api/v1/kiosk/orders/place-order", body);
        EXPECT_THROW(run(orders->placeOrder(sale())), json::ReadError) << body.dump();
    }
}

TEST_F(OrderApiTest, AMoneyCallThatTimedOutIsNotSentAgain) {
    const QString id = place();
    faultOnce("PUT", "/api/v1/kiosk/orders/payment", {{"delayMs", 6000}});
    EXPECT_THROW(run(payments->paymentOrder(PaymentRequest::forMethod(id, PaymentMethodTypeEnum::cash, 0, 70))),
                 net::HttpClientFailure);
    EXPECT_EQ(count("PUT", "/api/v1/kiosk/orders/payment"), 1);
    faultOnce("POST", "/api/v1/kiosk/orders/place-order", {{"delayMs", 6000}});
    EXPECT_THROW(run(orders->placeOrder(sale())), net::HttpClientFailure);
    EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 2) << "the first sale and the timed-out one, once";
}

// After a connection dropped before the answer, Qt's network stack would send the same POST/PUT
// again by itself; the client uploads bodies it cannot rewind, so the sale reaches the back
// office once and the cashier sees the failure.
TEST_F(OrderApiTest, MoneyCallsAreNeverResentAfterADroppedConnection) {
    faultOnce("POST", "/api/v1/kiosk/orders/place-order", {{"drop", true}});
    EXPECT_THROW(run(orders->placeOrder(sale())), net::HttpClientFailure);
    EXPECT_EQ(count("POST", "/api/v1/kiosk/orders/place-order"), 1);
    EXPECT_EQ(run(orders->getPosOrders({.shopId = "shop-hcm"})).data->total, 1) << "placed once, never twice";
    const QString id = place();
    faultOnce("PUT", "/api/v2/kiosk/orders/refund", {{"drop", true}});
    EXPECT_THROW(run(orders->refundOrder({.orderId = id})), net::HttpClientFailure);
    EXPECT_EQ(count("PUT", "/api/v2/kiosk/orders/refund"), 1);
}

TEST_F(OrderApiTest, EveryEndpointPassesItsErrorBodyOn) {
    const QString id = place();
    using Call = std::function<QString()>;
    auto code = [](auto task) { return test::errorCodeOf(std::move(task)); };
    const std::vector<std::tuple<const char*, std::string, Call>> calls = {
        {"POST", "/api/v1/kiosk/orders/place-order", [&] { return code(orders->placeOrder(sale())); }},
        {"GET", "/api/v1/kiosk/orders/" + id.toStdString(), [&] { return code(orders->getOrderById(id)); }},
        {"PUT", "/api/v2/kiosk/orders/void-order", [&] { return code(orders->voidOrder({.orderId = id})); }},
        {"PUT", "/api/v2/kiosk/orders/recall", [&] { return code(orders->recallOrder({.orderId = id})); }},
        {"POST", "/api/v1/kiosk/unique-ticket", [&] { return code(orders->checkUniqueTicket({.ticketNumber = 1})); }},
        {"POST", "/api/v1/kiosk/order/apply-discount", [&] { return code(orders->applyDiscount({})); }},
        {"PUT", "/api/v1/kiosk/orders/handle-cart-rule", [&] { return code(orders->handleDiscount({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/extra-fees", [&] { return code(orders->updateExtraFees({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/complete-time-order/" + id.toStdString(), [&] { return code(orders->completeTimeBillable(id)); }},
        {"GET", "/api/v1/kiosk/pos/orders", [&] { return code(orders->getPosOrders({})); }},
        {"GET", "/api/v1/kiosk/pos/order/" + id.toStdString(), [&] { return code(orders->getPosOrderDetail(id)); }},
        {"GET", "/api/v1/kiosk/orders-by-ids", [&] { return code(orders->getOrderByIds(std::vector<QString>{id})); }},
        {"GET", "/api/v1/kiosk/orders-table/t-1", [&] { return code(orders->getOrderByTable("t-1")); }},
        {"GET", "/api/v1/kiosk/count-online-orders", [&] { return code(orders->getCountOnlineOrder()); }},
        {"PUT", "/api/v2/kiosk/orders/confirm-order/" + id.toStdString(), [&] { return code(orders->confirmOrder({}, id)); }},
        {"PUT", "/api/v1/kiosk/orders/reject-order/" + id.toStdString(), [&] { return code(orders->rejectOrder({}, id)); }},
        {"PUT", "/api/v1/kiosk/order/cancel", [&] { return code(orders->cancelOrder({.orderId = id})); }},
        {"PUT", "/api/v2/kiosk/orders/recall-payment", [&] { return code(orders->recallPayment({.orderId = id})); }},
        {"POST", "/api/v1/kiosk/update-tip", [&] { return code(orders->adjustTip({.orderTransactionId = "t"})); }},
        {"PUT", "/api/v1/kiosk/orders/transfer", [&] { return code(orders->transferOrder({.orderId = id})); }},
        {"GET", "/api/v2/kiosk/order-transactions", [&] { return code(orders->getTransactionToRefund(id)); }},
        {"GET", "/api/v2/kiosk/refund-items/" + id.toStdString(), [&] { return code(orders->getItemToRefund(id)); }},
        {"GET", "/api/v1/kiosk/refund-gift-cards/" + id.toStdString(), [&] { return code(orders->getItemGCToRefund(id)); }},
        {"PUT", "/api/v2/kiosk/orders/refund", [&] { return code(orders->refundOrder({.orderId = id})); }},
        {"PUT", "/api/v2/kiosk/orders/refund-items", [&] { return code(orders->refundOrderItem({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/refund-items-by-cash", [&] { return code(orders->refundItemByCash({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/merge-table",
         [&] {
             return code(orders->mergeTable({"a", "b"}));
         }},
        {"PUT", "/api/v1/kiosk/merge-order",
         [&] {
             return code(orders->mergeOrder({"a", "b"}));
         }},
        {"PUT", "/api/v1/kiosk/move-order",
         [&] {
             return code(orders->moveOrder({id, "a", "b"}));
         }},
        {"PUT", "/api/v1/kiosk/split-order", [&] { return code(orders->splitOrder({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/payment", [&] { return code(payments->paymentOrder({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/payment-gift-card", [&] { return code(payments->paymentGiftCard({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/split-payment", [&] { return code(payments->splitPayment({.orderId = id})); }},
        {"PUT", "/api/v1/kiosk/orders/cancel-processing-payment",
         [&] {
             return code(payments->cancelPayment({id, ""}));
         }},
        {"PUT", "/api/v1/kiosk/transactions/sign/t", [&] { return code(payments->signTransaction("t", {})); }},
        {"GET", "/api/v1/kiosk/orders-transaction/t/authorization", [&] { return code(payments->checkFinixAuthorization("t")); }},
        {"GET", "/api/v1/kiosk/management/payment/terminals", [&] { return code(payments->paymentTerminals()); }},
        {"PUT", "/api/v2/kiosk/orders/batch-close", [&] { return code(payments->batchClose({})); }},
    };
    for (const auto& [method, path, call] : calls) {
        demo.fault({{"method", method},
                    {"path", path},
                    {"status", 503},
                    {"body", {{"error", "backend_down"}, {"message", "maintenance"}}},
                    {"times", 1}});
        EXPECT_EQ(call(), "backend_down") << method << " " << path;
        faultOnce(method, path.c_str(), {{"malformed", true}});
        EXPECT_FALSE(call().isEmpty()) << "a reply that is not JSON fails " << path;
    }
    EXPECT_EQ(test::errorCodeOf(orders->getOrderById("nope")), "order_not_found");
}

TEST_F(OrderApiTest, PayloadKinds) {
    envelopeOnce("GET", "/api/v1/kiosk/orders-table/t-9", {{"data", Json::object()}, {"isSuccess", true}});
    const auto asObject = run(orders->getOrderByTable("t-9"));
    ASSERT_TRUE(asObject.data);
    EXPECT_TRUE(asObject.data->empty());
    envelopeOnce("GET", "/api/v1/kiosk/orders-table/t-9", {{"data", nullptr}, {"isSuccess", true}});
    EXPECT_FALSE(run(orders->getOrderByTable("t-9")).data);
    envelopeOnce("PUT", "/api/v1/kiosk/order/cancel", {{"data", false}, {"isSuccess", true}});
    EXPECT_EQ(run(orders->cancelOrder({.orderId = "x"})).data, false);
    envelopeOnce("PUT", "/api/v1/kiosk/order/cancel", {{"data", "yes"}, {"isSuccess", true}});
    EXPECT_THROW(run(orders->cancelOrder({.orderId = "x"})), json::ReadError);
    envelopeOnce("PUT", "/api/v2/kiosk/orders/confirm-order/x", {{"data", {{"orderStatus", "approved"}}}, {"isSuccess", true}});
    EXPECT_THROW(run(orders->confirmOrder({}, "x")), json::ReadError);
    envelopeOnce("GET", "/api/v1/kiosk/management/payment/terminals", {{"data", Json::object()}, {"isSuccess", true}});
    EXPECT_TRUE(run(payments->paymentTerminals()).data->empty());
    EXPECT_EQ(run(payments->paymentTerminals()).data->size(), 2u);
}

}  // namespace
}  // namespace pos
