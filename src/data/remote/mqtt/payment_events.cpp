#include "data/remote/mqtt/payment_events.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

namespace {

QString requiredString(const Json& j, std::string_view key) {
    auto v = json::optString(j, key);
    if (!v) throw json::ReadError("'" + std::string(key) + "' is required");
    return *v;
}

}  // namespace

PublishPaymentEvent PublishPaymentEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishPaymentEvent");
    PublishPaymentEvent e;
    e.provider = requiredString(j, "provider");
    e.orderId = requiredString(j, "orderId");
    e.orderIncrementId = requiredString(j, "orderIncrementId");
    e.status = requiredString(j, "status");
    e.totalAmount = json::optDouble(j, "totalAmount");
    e.paidAmount = json::optDouble(j, "paidAmount");
    return e;
}
OJson PublishPaymentEvent::toJson() const {
    OJson o = OJson::object();
    o["provider"] = json::str(provider);
    o["orderId"] = json::str(orderId);
    o["orderIncrementId"] = json::str(orderIncrementId);
    o["status"] = json::str(status);
    o["totalAmount"] = json::opt(totalAmount);
    o["paidAmount"] = json::opt(paidAmount);
    return o;
}

PaymentGateway PaymentGateway::fromJson(const Json& j) {
    json::requireObject(j, "PaymentGateway");
    PaymentGateway g;
    g.orderId = json::optString(j, "orderId");
    g.status = json::optEnum(j, "status", EnumInfo<OrderTransactionStatus>::strings);
    g.incrementId = json::optInt(j, "incrementId");
    g.tableName = json::optString(j, "tableName");
    g.toGo = json::optBool(j, "toGo");
    g.shopId = json::optString(j, "shopId");
    g.orderTransactionId = json::optString(j, "orderTransactionId");
    g.failureMessage = json::optString(j, "failureMessage");
    g.amount = json::optDouble(j, "amount");
    g.cardLastFourNumber = json::optString(j, "cardLastFourNumber");
    g.authorizationId = json::optString(j, "authorizationId");
    return g;
}
OJson PaymentGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["status"] = json::enumValue(EnumInfo<OrderTransactionStatus>::strings, status);
    o["incrementId"] = json::opt(incrementId);
    o["tableName"] = json::str(tableName);
    o["toGo"] = json::opt(toGo);
    o["shopId"] = json::str(shopId);
    o["orderTransactionId"] = json::str(orderTransactionId);
    o["failureMessage"] = json::str(failureMessage);
    o["amount"] = json::opt(amount);
    o["cardLastFourNumber"] = json::str(cardLastFourNumber);
    o["authorizationId"] = json::str(authorizationId);
    return o;
}
bool PaymentGateway::operator==(const PaymentGateway& o) const {
    return orderId == o.orderId && status == o.status && incrementId == o.incrementId && tableName == o.tableName &&
           toGo == o.toGo && shopId == o.shopId && orderTransactionId == o.orderTransactionId &&
           failureMessage == o.failureMessage && cardLastFourNumber == o.cardLastFourNumber &&
           authorizationId == o.authorizationId;
}

}  // namespace pos
