#include "data/remote/mqtt_events.h"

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

Json parseEventObject(const QString& text) {
    Json j;
    try {
        j = json::parse(text.toUtf8());
    } catch (const json::ReadError&) {
        // The parser's own message quotes the text around the fault: keep the payload out of it.
        throw json::ReadError("the message is not valid JSON");
    }
    if (!j.is_object()) throw json::ReadError("an event message must be a JSON object");
    return j;
}

// ---- table help ----

HelpTable HelpTable::fromJson(const Json& j) {
    json::requireObject(j, "HelpTable");
    return {json::optString(j, "shopId"), json::optString(j, "tableId"), json::optString(j, "tableName")};
}
OJson HelpTable::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    return o;
}

HelpTableEvent HelpTableEvent::fromJson(const Json& j) {
    json::requireObject(j, "HelpTableEvent");
    return {json::optString(j, "event"), json::optRecord<HelpTable>(j, "data")};
}
OJson HelpTableEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::str(event);
    o["data"] = json::record(data);
    return o;
}

// ---- orders ----

WaitingOrderGateway WaitingOrderGateway::fromJson(const Json& j) {
    json::requireObject(j, "WaitingOrderGateway");
    WaitingOrderGateway g;
    g.orderId = json::optString(j, "orderId");
    g.incrementId = json::optInt(j, "incrementId");
    g.shopId = json::optString(j, "shopId");
    g.count = json::optInt(j, "count").value_or(0);
    return g;
}
OJson WaitingOrderGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["incrementId"] = json::opt(incrementId);
    o["shopId"] = json::str(shopId);
    o["count"] = count;
    return o;
}

PublishOrderEvent PublishOrderEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishOrderEvent");
    return {json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings), json::optRecord<WaitingOrderGateway>(j, "data")};
}
OJson PublishOrderEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(EnumInfo<OrderEventEnum>::strings, event);
    o["data"] = json::record(data);
    return o;
}

KdsOrderChangeGateway KdsOrderChangeGateway::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderChangeGateway");
    KdsOrderChangeGateway g;
    g.orderId = json::optString(j, "orderId");
    g.shopId = json::optString(j, "shopId");
    g.orderIds = json::list(j, "orderIds", json::stringElement<Json>);
    g.isNew = json::optBool(j, "isNew").value_or(false);
    g.employeeId = json::optString(j, "employeeId");
    g.settingKey = json::optEnum(j, "settingKey", kKdsShopSettingKeyNames);
    g.settingValue = json::optValue(j, "settingValue");
    return g;
}
OJson KdsOrderChangeGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["shopId"] = json::str(shopId);
    o["orderIds"] = json::stringList(orderIds);
    o["isNew"] = isNew;
    o["employeeId"] = json::str(employeeId);
    o["settingKey"] = json::enumValue(kKdsShopSettingKeyNames, settingKey);
    o["settingValue"] = settingValue ? json::toOrdered(*settingValue) : OJson(nullptr);
    return o;
}

KdsPublishOrderChangeEvent KdsPublishOrderChangeEvent::fromJson(const Json& j) {
    json::requireObject(j, "KdsPublishOrderChangeEvent");
    return {json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings), json::optRecord<KdsOrderChangeGateway>(j, "data")};
}
OJson KdsPublishOrderChangeEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(EnumInfo<OrderEventEnum>::strings, event);
    o["data"] = json::record(data);
    return o;
}

// ---- catalogue ----

PublishProductData PublishProductData::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductData");
    PublishProductData d;
    d.channels = json::list(j, "channels", [](const Json& e) {
        if (!e.is_string()) json::wrongKind("channels", "a list of texts");
        auto c = enumFromString(kChannelNames, std::string_view(e.get_ref<const std::string&>()));
        if (!c) throw json::ReadError("'channels' holds a text that names no channel");
        return *c;
    });
    d.categoryId = json::optString(j, "categoryId");
    d.action = json::optEnum(j, "action", kCatalogActionNames);
    d.products = json::recordList<Product>(j, "products");
    d.visibility = json::optEnum(j, "visibility", kItemVisibilityNames);
    d.name = json::optString(j, "name");
    d.priority = json::optInt(j, "priority");
    d.productIds = json::list(j, "productIds", json::stringElement<Json>);
    d.jsonPriority = json::recordList<CategoryPriority>(j, "jsonPriority");
    return d;
}
OJson PublishProductData::toJson() const {
    OJson o = OJson::object();
    o["channels"] = json::listOf(channels, [](ChannelEnum c) { return json::enumValue(kChannelNames, c); });
    o["categoryId"] = json::str(categoryId);
    o["action"] = json::enumValue(kCatalogActionNames, action);
    o["products"] = json::records(products);
    o["visibility"] = json::enumValue(kItemVisibilityNames, visibility);
    o["name"] = json::str(name);
    o["priority"] = json::opt(priority);
    o["productIds"] = json::stringList(productIds);
    o["jsonPriority"] = json::records(jsonPriority);
    return o;
}

PublishProductRes PublishProductRes::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductRes");
    return {json::optEnum(j, "catalogType", kCatalogTypeNames), json::optRecord<PublishProductData>(j, "data")};
}
OJson PublishProductRes::toJson() const {
    OJson o = OJson::object();
    o["catalogType"] = json::enumValue(kCatalogTypeNames, catalogType);
    o["data"] = json::record(data);
    return o;
}

PublishProductEvent PublishProductEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductEvent");
    return {json::optEnum(j, "event", kProductEventNames), json::optRecord<PublishProductRes>(j, "result")};
}
OJson PublishProductEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(kProductEventNames, event);
    o["result"] = json::record(result);
    return o;
}

// ---- address list ----

PublishIPWhiteListResult PublishIPWhiteListResult::fromJson(const Json& j) {
    json::requireObject(j, "PublishIPWhiteListResult");
    if (!json::find(j, "ipWhitelist")) throw json::ReadError("'ipWhitelist' is required");
    auto flag = json::optBool(j, "isCheckIpWhitelist");
    if (!flag) throw json::ReadError("'isCheckIpWhitelist' is required");
    return {json::list(j, "ipWhitelist", json::stringElement<Json>), *flag};
}
OJson PublishIPWhiteListResult::toJson() const {
    OJson o = OJson::object();
    o["ipWhitelist"] = json::stringList(ipWhitelist);
    o["isCheckIpWhitelist"] = isCheckIpWhitelist;
    return o;
}

PublishIPWhiteListEvent PublishIPWhiteListEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishIPWhiteListEvent");
    return {json::optEnum(j, "event", kIPWhiteListEventNames), json::optRecord<PublishIPWhiteListResult>(j, "result")};
}
OJson PublishIPWhiteListEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(kIPWhiteListEventNames, event);
    o["result"] = json::record(result);
    return o;
}

// ---- payments ----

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
