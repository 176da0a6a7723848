// JSON forms of the order, line, transaction, discount, customer, gift-card and payment records:
// defaults, key order, strict reading, enumeration fallbacks, copies and equality.
#include "data/models/order/billable_metadata.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/models/order/order.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "order_test_support.h"

#include <functional>

using namespace pos;
using pos::test::keysOf;
using pos::test::parseJson;

namespace {

// Reads a JSON text and writes it back; the written form is compared as text after parsing
// both, so number spelling (12 vs 12.0) does not matter but key order does.
template <class T>
json::OJson roundTrip(const char* text) {
    return T::fromJson(parseJson(text)).toJson();
}

const std::vector<std::string> kOrderKeys = {"id",
                                             "quoteId",
                                             "customerId",
                                             "customerName",
                                             "customerPhone",
                                             "customerEmail",
                                             "isGuest",
                                             "note",
                                             "subTotal",
                                             "grandTotal",
                                             "itemCount",
                                             "itemQuantity",
                                             "discountAmount",
                                             "taxAmount",
                                             "status",
                                             "shopId",
                                             "toGo",
                                             "orderItems",
                                             "createdAt",
                                             "updatedAt",
                                             "incrementId",
                                             "extraFee",
                                             "tableId",
                                             "tableName",
                                             "orderTransactions",
                                             "extraFeeIds",
                                             "pax",
                                             "discountIds",
                                             "reason",
                                             "ticketNumber",
                                             "deliveryTime",
                                             "deletedAt",
                                             "giftCardGroups",
                                             "orderItemType",
                                             "giftCardAmount",
                                             "guestEmail",
                                             "isNeedCompleteItem",
                                             "coupon",
                                             "tenantId",
                                             "externalData",
                                             "numberOfPrinted",
                                             "createdBy"};

const std::vector<std::string> kOrderItemKeys = {"id",
                                                 "orderId",
                                                 "productId",
                                                 "productName",
                                                 "productSizeId",
                                                 "productSizeName",
                                                 "qty",
                                                 "price",
                                                 "discountAmount",
                                                 "total",
                                                 "taxPercent",
                                                 "taxAmount",
                                                 "optionTypes",
                                                 "linkedProductGroups",
                                                 "deliveryQty",
                                                 "note",
                                                 "deletedAt",
                                                 "reason",
                                                 "discounts",
                                                 "qtyRefunded",
                                                 "isInventoryTracking",
                                                 "productType",
                                                 "createdAt",
                                                 "metaData",
                                                 "originPrice",
                                                 "settingPrices",
                                                 "seat"};

const std::vector<std::string> kTransactionKeys = {"id",
                                                   "status",
                                                   "amount",
                                                   "refund",
                                                   "paymentMethod",
                                                   "tip",
                                                   "transactionId",
                                                   "isRetailTransaction",
                                                   "isBatchClosed",
                                                   "incrementId",
                                                   "data",
                                                   "updatedAt",
                                                   "createdAt",
                                                   "batchNum",
                                                   "deviceSerialNumber",
                                                   "token",
                                                   "payment",
                                                   "transactionType",
                                                   "paymentType",
                                                   "proceeds",
                                                   "cardLastFourNumber"};

}  // namespace

TEST(OrderJson, EmptyObjectGivesDefaultsAndAllKeys) {
    const Order o = Order::fromJson(parseJson("{}"));
    EXPECT_EQ(o.grandTotal, 0);
    EXPECT_EQ(o.pax, 1);
    EXPECT_FALSE(o.isNeedCompleteItem);
    EXPECT_EQ(o.numberOfPrinted, 0);
    EXPECT_TRUE(o.orderItems.empty() && o.orderTransactions.empty() && o.extraFeeIds.empty() && o.discountIds.empty() &&
                o.giftCardGroups.empty());
    EXPECT_FALSE(o.id || o.status || o.coupon || o.createdBy);
    const json::OJson out = o.toJson();
    EXPECT_EQ(keysOf(out), kOrderKeys);
    EXPECT_TRUE(out["id"].is_null());
    EXPECT_EQ(out["pax"], 1);
    EXPECT_TRUE(out["pax"].is_number_integer());
    EXPECT_EQ(out["grandTotal"].get<double>(), 0.0);
    EXPECT_TRUE(out["orderItems"].is_array());
}

TEST(OrderJson, FullOrderRoundTripsInFieldOrder) {
    const char* text = R"({"id":"o1","quoteId":"q","customerId":"c","customerName":"Ann","customerPhone":"555",
      "customerEmail":"a@b.c","isGuest":false,"note":"n","subTotal":1000.5,"grandTotal":1100,"itemCount":1,
      "itemQuantity":2,"discountAmount":0,"taxAmount":100,"status":"recalled","shopId":"s","toGo":true,
      "orderItems":[{"id":"i1","qty":2,"price":500,"productType":"billable","linkedProductGroups":[{"id":"g","name":"Add","linkedProducts":[{"id":"l","price":50,"qty":1}]}]}],
      "createdAt":"2024-03-01T08:30:00.000Z","updatedAt":"2024-03-01T08:31:00.123456Z","incrementId":7,
      "extraFee":0,"tableId":"t","tableName":"T1","orderTransactions":[{"id":"tr","status":"succeeded","amount":1100}],
      "extraFeeIds":["f1"],"pax":3,"discountIds":["d1","d2"],"reason":null,"ticketNumber":12,
      "deliveryTime":null,"deletedAt":null,"giftCardGroups":[{"balance":200,"giftCardCodeId":"g1"}],
      "orderItemType":"product","giftCardAmount":null,"guestEmail":null,"isNeedCompleteItem":true,
      "coupon":{"id":"cp","couponCode":"SAVE"},"tenantId":"ten",
      "externalData":{"ipPC":"10.0.0.2","pcName":"pc","username":"u","tenantId":"ten"},"numberOfPrinted":2,
      "createdBy":"emp1"})";
    const Order o = Order::fromJson(parseJson(text));
    EXPECT_EQ(o.status, OrderStatusEnum::recalled);
    EXPECT_EQ(o.orderItems.at(0).productType, ProductType::billable);
    EXPECT_EQ(o.updatedAt->microsecond(), 456);
    EXPECT_TRUE(o.updatedAt->isUtc());
    const json::OJson out = o.toJson();
    EXPECT_EQ(keysOf(out), kOrderKeys);
    EXPECT_EQ(out["updatedAt"], "2024-03-01T08:31:00.123456Z");
    EXPECT_EQ(out["createdAt"], "2024-03-01T08:30:00.000Z");
    EXPECT_EQ(out["status"], "recalled");
    EXPECT_EQ(keysOf(out["orderItems"][0]), kOrderItemKeys);
    EXPECT_EQ(keysOf(out["orderTransactions"][0]), kTransactionKeys);
    // What was written reads back as the same order.
    EXPECT_EQ(Order::fromJson(json::toUnordered(out)), o);
}

TEST(OrderJson, NumbersAndEnumerationsFollowTheReadingRules) {
    const Order o = Order::fromJson(parseJson(R"({"pax":2.9,"grandTotal":12,"status":"archived","orderItemType":5})"));
    EXPECT_EQ(o.pax, 2);
    EXPECT_DOUBLE_EQ(o.grandTotal, 12.0);
    EXPECT_FALSE(o.status);
    EXPECT_FALSE(o.orderItemType);
    EXPECT_TRUE(o.toJson()["status"].is_null());
}

TEST(OrderJson, WrongKindsFailTheWholeRead) {
    const char* cases[] = {
        R"({"itemCount":"3"})",
        R"({"id":5})",
        R"({"isGuest":"yes"})",
        R"({"grandTotal":"12"})",
        R"({"orderItems":{}})",
        R"({"orderItems":[3]})",
        R"({"discountIds":[1]})",
        R"({"createdAt":"yesterday"})",
        R"({"coupon":"SAVE"})",
        R"({"orderTransactions":[{"amount":"5"}]})",
        R"({"orderItems":[{"metaData":{"startTime":"not a date"}}]})",
        R"([])",
    };
    for (const char* text : cases) EXPECT_THROW(Order::fromJson(parseJson(text)), json::ReadError) << text;
}

TEST(OrderJson, EqualityCoversEveryFieldAndListOrder) {
    const Order a = Order::fromJson(parseJson(R"({"discountIds":["a","b"],"numberOfPrinted":1})"));
    Order b = a;
    EXPECT_EQ(a, b);
    b.numberOfPrinted = 2;
    EXPECT_NE(a, b);
    const Order c = Order::fromJson(parseJson(R"({"discountIds":["b","a"],"numberOfPrinted":1})"));
    EXPECT_NE(a, c);
}

TEST(OrderJson, CopyWithReplacesOnlyGivenFields) {
    const Order a = Order::fromJson(parseJson(R"({"id":"o","status":"confirm","orderItems":[{"id":"1"}]})"));
    const Order same = a.copyWith({});
    EXPECT_EQ(same, a);
    Order::Patch p;
    p.status = OrderStatusEnum::completed;
    const Order done = a.copyWith(p);
    EXPECT_EQ(done.status, OrderStatusEnum::completed);
    EXPECT_EQ(done.orderItems, a.orderItems);
    EXPECT_EQ(done.id, a.id);
}

TEST(OrderJson, EnumerationTextsAndLabels) {
    pos::test::OrderEnvironment env;
    EXPECT_EQ(enumName(CartType::dineIn), QStringLiteral("CartType.dineIn"));
    EXPECT_EQ(enumName(OrderTransactionStatus::refund_failed), QStringLiteral("OrderTransactionStatus.refund_failed"));
    EXPECT_EQ(enumName(DiscountAction::fixed_price), QStringLiteral("DiscountAction.fixed_price"));
    EXPECT_EQ(orderEventFromString(QStringLiteral("kds_item_change")), OrderEventEnum::kds_item_change);
    EXPECT_FALSE(orderEventFromString(QStringLiteral("nope")));
    EXPECT_EQ(toString(OrderStatusEnum::processing), QStringLiteral("processing"));
}

TEST(OrderItemJson, LocalFieldsStayOutOfJsonButCountInEquality) {
    const OrderItem item = OrderItem::fromJson(parseJson(R"({"id":"i","qty":3,"productType":"teapot"})"));
    EXPECT_FALSE(item.productType);
    EXPECT_FALSE(item.linkedProductGroups);
    EXPECT_FALSE(item.optionTypes);
    EXPECT_EQ(item.qtyRefunded, 0);
    EXPECT_EQ(item.qtyRefundIngredient, 0);
    EXPECT_FALSE(item.isUpdateMetadata);
    const json::OJson written = item.toJson();
    EXPECT_EQ(keysOf(written), kOrderItemKeys);
    EXPECT_TRUE(written["linkedProductGroups"].is_null());
    EXPECT_EQ(written["qtyRefunded"], 0);

    OrderItem::Patch p;
    p.deleteQty = 1;
    const OrderItem marked = item.copyWith(p);
    EXPECT_NE(marked, item);
    EXPECT_EQ(marked.toJson().dump(), written.dump());
}

TEST(OrderItemJson, CopyWithKeepsWhatIsNotGiven) {
    OrderItem item = OrderItem::fromJson(parseJson(R"({"qty":2,"metaData":{"price":3000}})"));
    OrderItem::Patch p;
    p.qty = 5;
    const OrderItem copy = item.copyWith(p);
    EXPECT_EQ(copy.qty, 5);
    ASSERT_TRUE(copy.metaData);
    EXPECT_EQ(copy.metaData->price, 3000);
}

TEST(OrderItemJson, LinkedProductsAndOptions) {
    const auto group = OrderLinkedProductGroup::fromJson(parseJson(R"({"id":"g"})"));
    EXPECT_TRUE(group.linkedProducts.empty());
    const json::OJson lp = roundTrip<OrderLinkProduct>(
        R"({"id":"l","qtyRefundIngredient":2.7,"optionTypes":[{"id":"o","options":[{"id":"x","name":"Ice"}]}]})");
    EXPECT_EQ(keysOf(lp), (std::vector<std::string>{"id", "price", "productId", "productName", "qty", "name", "linkedProductId",
                                                    "linkedProductSizeId", "taxAmount", "productSizeId", "productSizeName",
                                                    "isInventoryTracking", "qtyRefundIngredient", "metaData", "optionTypes"}));
    EXPECT_EQ(lp["qtyRefundIngredient"], 2);
    EXPECT_EQ(lp["optionTypes"][0]["options"][0]["name"], "Ice");
}

TEST(BillableMetadataJson, LogListsAndCopyWithoutLog) {
    const auto log = BillableMetadataLog::fromJson(parseJson(R"({"note":"n"})"));
    EXPECT_TRUE(log.productSettingPrices.empty() && log.setting.empty());
    const json::OJson out = log.toJson();
    EXPECT_TRUE(out["productSettingPrices"].is_array() && out["productSettingPrices"].empty());
    EXPECT_TRUE(out["setting"].is_array());

    const auto meta = BillableProductMetadata::fromJson(parseJson(
        R"({"startTime":"2024-03-01T08:00:00Z","price":3000,"log":{"productSettingPrices":[{"id":"r","fromHour":"08:00","toHour":"09:00","price":5000}]},"discountedPrice":10})"));
    EXPECT_EQ(meta.log->productSettingPrices.at(0).price, 5000);
    BillableProductMetadata plain;
    plain.startTime = meta.startTime;
    plain.price = meta.price;
    EXPECT_EQ(meta.copyWithoutLog(), plain);
    EXPECT_EQ(keysOf(meta.toJson()),
              (std::vector<std::string>{"startTime", "endTime", "price", "log", "discountedPrice", "priceApplyManualDiscount"}));
    EXPECT_THROW(BillableProductMetadata::fromJson(parseJson(R"({"startTime":"08:00"})")), json::ReadError);
    EXPECT_EQ(LinkedProductMetadata::fromJson(parseJson(R"({"discountedPrice":5})")).discountedPrice, 5);
}

TEST(TransactionJson, EmptyObjectAndNestedRecords) {
    const OrderTransaction t = OrderTransaction::fromJson(parseJson("{}"));
    EXPECT_FALSE(t.isRetailTransaction);
    EXPECT_FALSE(t.isBatchClosed);
    EXPECT_FALSE(t.data || t.refund || t.payment);
    const json::OJson out = t.toJson();
    EXPECT_EQ(keysOf(out), kTransactionKeys);
    int nulls = 0;
    for (const auto& v : out) nulls += v.is_null() ? 1 : 0;
    EXPECT_EQ(nulls, 19);

    const OrderTransaction full = OrderTransaction::fromJson(parseJson(
        R"({"amount":1200,"incrementId":12.7,"status":"pending","paymentMethod":"bitcoin","transactionType":"tip",
            "refund":{"id":"r","type":"amount"},"data":{"cardBrand":"VISA"},"payment":{"method":"finix","service":"SPACE"}})"));
    EXPECT_DOUBLE_EQ(*full.amount, 1200.0);
    EXPECT_EQ(full.incrementId, 12);
    EXPECT_FALSE(full.status);
    EXPECT_FALSE(full.paymentMethod);
    EXPECT_EQ(full.transactionType, TransactionTypeEnum::tip);
    EXPECT_EQ(full.refund->amount, 0);
    EXPECT_EQ(full.refund->type, RefundTypeEnum::amount);
    EXPECT_EQ(full.data->cardNumber, QString());
    EXPECT_FALSE(full.payment->service);
    EXPECT_EQ(keysOf(full.toJson()["refund"]),
              (std::vector<std::string>{"id", "amount", "reason", "employeeId", "time", "type", "parentId"}));
    EXPECT_EQ(full.toJson()["data"]["batchId"], "");

    const char* bad[] = {R"({"tip":"1"})", R"({"data":[]})", R"({"isBatchClosed":1})", R"({"updatedAt":"soon"})",
                         R"({"data":{"authorize":"x"}})"};
    for (const char* text : bad) EXPECT_THROW(OrderTransaction::fromJson(parseJson(text)), json::ReadError) << text;
}

TEST(DiscountJson, CouponDiscountAndConditions) {
    const Coupon c = Coupon::fromJson(parseJson(R"({"timesQuantity":2.9,"discountAction":"half_off"})"));
    EXPECT_EQ(c.timesQuantity, 2);
    EXPECT_FALSE(c.discountAction);
    EXPECT_EQ(c.discountValue, 0);
    const json::OJson co = c.toJson();
    EXPECT_TRUE(co["discountValue"].is_number_float());
    EXPECT_EQ(keysOf(co), (std::vector<std::string>{"id", "createdAt", "updatedAt", "deletedAt", "discountId", "couponCode",
                                                    "timesQuantity", "timesUsed", "name", "endAt", "startAt", "discountAction",
                                                    "discountValue", "discountActionSetting"}));

    const auto cond = ApplyDiscountCondition::fromJson(parseJson("{}"));
    EXPECT_TRUE(cond.appliedProductIds.empty() && cond.appliedCategoryIds.empty());
    EXPECT_TRUE(cond.toJson()["appliedProductIds"].is_array());
    EXPECT_THROW(ApplyDiscountCondition::fromJson(parseJson(R"({"appliedProductIds":[1]})")), json::ReadError);

    const Discount d = Discount::fromJson(parseJson(
        R"({"id":"d","priority":1,"discountType":"kiosk","discountAction":"fixed_percent","discountActionSetting":{"discountValue":10}})"));
    EXPECT_EQ(d.discountType, DiscountType::kiosk);
    EXPECT_EQ(keysOf(d.toJson()), (std::vector<std::string>{"id", "priority", "name", "reason", "description", "discountType",
                                                            "applyDiscountCondition", "discountAction", "discountActionSetting",
                                                            "startAt", "endAt"}));
    EXPECT_EQ(OrderItemDiscount::fromJson(
                  json::toUnordered(OrderItemDiscount::fromJson(parseJson(R"({"id":"x","discountType":"coupon"})")).toJson()))
                  .discountType,
              DiscountType::coupon);
}

TEST(ExtraFeeJson, OptionalListsStayAbsent) {
    const ExtraFee fee = ExtraFee::fromJson(parseJson(R"({"id":"f","cents":150})"));
    EXPECT_FALSE(fee.shopIds);
    EXPECT_FALSE(fee.shops);
    EXPECT_TRUE(fee.toJson()["shopIds"].is_null());
    EXPECT_TRUE(fee.toJson()["shops"].is_null());
    const ExtraFee withShops = ExtraFee::fromJson(parseJson(R"({"shopIds":[],"shops":[{"id":"s","name":"Main"}]})"));
    EXPECT_TRUE(withShops.shopIds && withShops.shopIds->empty());
    EXPECT_EQ(withShops.shops->at(0).name, QStringLiteral("Main"));
    const OrderExtraFee of = OrderExtraFee::fromJson(parseJson(R"({"cent":50})"));
    EXPECT_EQ(of.amount, 0);
    EXPECT_EQ(keysOf(of.toJson()), (std::vector<std::string>{"id", "name", "amount", "percent", "cent"}));
}

TEST(CustomerJson, GenderNumbersAndGiftCardLocalFields) {
    EXPECT_EQ(Customer::fromJson(parseJson(R"({"gender":1})")).gender, Gender::female);
    EXPECT_FALSE(Customer::fromJson(parseJson(R"({"gender":3})")).gender);
    EXPECT_EQ(Customer::fromJson(parseJson(R"({"gender":2})")).toJson()["gender"], 2);

    const GiftCard card = GiftCard::fromJson(parseJson(R"({"id":"g","balance":1000,"periodTimeType":"weeks"})"));
    EXPECT_EQ(card.quantity, 1);
    EXPECT_FALSE(card.uuid);
    EXPECT_FALSE(card.periodTimeType);
    const json::OJson out = card.toJson();
    EXPECT_FALSE(out.contains("quantity"));
    EXPECT_FALSE(out.contains("uuid"));
    GiftCard::Patch p;
    p.quantity = 3;
    p.uuid = QStringLiteral("u-1");
    const GiftCard inCart = card.copyWith(p);
    EXPECT_NE(inCart, card);
    EXPECT_EQ(inCart.copyWithoutQuantity(), card);

    const GiftCardCode code = GiftCardCode::fromJson(parseJson(R"({"id":"c","remainingBalance":500,"giftCard":{"id":"g"}})"));
    EXPECT_EQ(code.appliedAmount, 0);
    EXPECT_FALSE(code.toJson().contains("appliedAmount"));
    const GiftCardCode applied = code.copyWith({.appliedAmount = 200});
    EXPECT_EQ(applied.appliedAmount, 200);
    EXPECT_NE(applied, code);
}

TEST(PaymentJson, MethodDefaultsAndSettings) {
    const PaymentMethodModel m = PaymentMethodModel::fromJson(parseJson(R"({"type":"deduct"})"));
    EXPECT_EQ(m.port, 18099);
    EXPECT_FALSE(m.isActive);
    EXPECT_EQ(keysOf(m.toJson()), (std::vector<std::string>{"type", "isActive", "name", "provider", "isTipDistribution",
                                                            "isESignature", "minimumAmount", "key", "ip", "port"}));
    const PaymentSetting s =
        PaymentSetting::fromJson(parseJson(R"({"tipOptions":[10.5,15],"methods":[{"type":"cash","isActive":true}]})"));
    EXPECT_EQ(s.tipOptions, (std::vector<qint64>{10, 15}));
    const PaymentSetting cleared = s.copyWith({.methods = std::vector<PaymentMethodModel>{}});
    EXPECT_TRUE(cleared.methods.empty());
    EXPECT_EQ(cleared.tipOptions, s.tipOptions);
    EXPECT_FALSE(s.methods.at(0).copyWith({.isActive = false}).isActive);

    const PaymentProvider p = PaymentProvider::fromJson(parseJson(R"({"method":"gpay","bkProvider":{"a":[1,2]}})"));
    EXPECT_EQ(p.toJson()["bkProvider"]["a"][1], 2);
    const UserPayout payout = UserPayout::fromJson(parseJson(R"({"paymentInstruments":[{"instrumentType":"PAYMENT_CARD"}]})"));
    EXPECT_FALSE(payout.paymentInstruments.at(0).enabled);
    EXPECT_TRUE(PaymentInstrumentExt::isCard(payout.paymentInstruments.at(0)));
    const CorvaskInfo info = CorvaskInfo::fromJson(parseJson(R"({"rd":"x","ver":3})"));
    EXPECT_EQ(info.toJson()["ver"], 3);
    EXPECT_THROW(PaymentMethodModel::fromJson(parseJson(R"({"port":"80"})")), json::ReadError);
    EXPECT_THROW(PaymentTerminalDevice::fromJson(parseJson(R"({"serialNumber":1})")), json::ReadError);
}
