#include "data/models/history/printing/print_payloads.h"

#include "data/models/history/history_json.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using hjson::Json;
using hjson::OJson;

namespace {
std::vector<QString> texts(const Json& j, std::string_view key) { return json::list(j, key, json::stringElement<Json>); }
std::vector<qint64> ints(const Json& j, std::string_view key) { return json::list(j, key, json::intElement<Json>); }
OJson intList(const std::vector<qint64>& v) {
    return json::listOf(v, [](qint64 x) { return OJson(x); });
}
}  // namespace

OptionTypePrint OptionTypePrint::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "name"), texts(j, "options"), json::optBool(j, "isHideNameOnBill").value_or(false)};
}
OJson OptionTypePrint::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["options"] = json::stringList(options);
    o["isHideNameOnBill"] = isHideNameOnBill;
    return o;
}

LinkedProductPrint LinkedProductPrint::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "name"), json::optInt(j, "qty").value_or(0), json::optDouble(j, "price").value_or(0),
            json::optDouble(j, "taxAmount").value_or(0), hjson::records<OptionTypePrint>(j, "optionTypes")};
}
OJson LinkedProductPrint::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["qty"] = qty;
    o["price"] = price;
    o["taxAmount"] = taxAmount;
    o["optionTypes"] = hjson::recordsJson(optionTypes);
    return o;
}

template <>
struct codec::Fields<LinkedProductGroupPrint> {
    static constexpr std::string_view name = "LinkedProductGroupPrint";
    static constexpr auto list = std::tuple{field(&LinkedProductGroupPrint::name, "name"),
                                            field(&LinkedProductGroupPrint::linkedProducts, "linkedProducts")};
};

POS_JSON_RECORD(LinkedProductGroupPrint)

OrderItemPrint OrderItemPrint::copyWith(qint64 newQty, std::optional<double> newPrice, std::optional<double> newTotal) const {
    OrderItemPrint c = *this;
    c.qty = newQty;
    if (newPrice) c.price = *newPrice;
    if (newTotal) c.total = *newTotal;
    return c;
}

bool OrderItemPrint::operator==(const OrderItemPrint& o) const {
    return id == o.id && productName == o.productName && note == o.note && productSizeName == o.productSizeName && qty == o.qty &&
           total == o.total && price == o.price && taxAmount == o.taxAmount && originPrice == o.originPrice &&
           categoryId == o.categoryId && productId == o.productId && linkedProductGroups == o.linkedProductGroups &&
           optionTypes == o.optionTypes && productType == o.productType && seat == o.seat;
}

OrderItemPrint OrderItemPrint::fromJson(const Json& j) {
    json::requireObject(j);
    OrderItemPrint i;
    i.id = json::optString(j, "id");
    i.productName = json::optString(j, "productName");
    i.note = json::optString(j, "note");
    i.productSizeName = json::optString(j, "productSizeName");
    i.qty = json::optInt(j, "qty").value_or(1);
    i.total = json::optDouble(j, "total").value_or(0);
    i.price = json::optDouble(j, "price").value_or(0);
    i.taxAmount = json::optDouble(j, "taxAmount").value_or(0);
    i.originPrice = json::optDouble(j, "originPrice").value_or(0);
    i.categoryId = json::optString(j, "categoryId");
    i.productId = json::optString(j, "productId");
    i.linkedProductGroups = hjson::records<LinkedProductGroupPrint>(j, "linkedProductGroups");
    i.optionTypes = hjson::records<OptionTypePrint>(j, "optionTypes");
    i.codes = texts(j, "codes");
    i.productType = hjson::lenientEnum(j, "productType", kProductTypeNames);
    i.seat = json::optString(j, "seat");
    return i;
}

OJson OrderItemPrint::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["productName"] = json::str(productName);
    o["note"] = json::str(note);
    o["productSizeName"] = json::str(productSizeName);
    o["qty"] = qty;
    o["total"] = total;
    o["price"] = price;
    o["taxAmount"] = taxAmount;
    o["originPrice"] = originPrice;
    o["categoryId"] = json::str(categoryId);
    o["productId"] = json::str(productId);
    o["linkedProductGroups"] = hjson::recordsJson(linkedProductGroups);
    o["optionTypes"] = hjson::recordsJson(optionTypes);
    o["codes"] = json::stringList(codes);
    o["productType"] = hjson::enumJson(kProductTypeNames, productType);
    o["seat"] = json::str(seat);
    return o;
}

OrderPrint OrderPrint::copyWith(std::vector<OrderItemPrint> newItems) const {
    OrderPrint c = *this;
    c.orderItems = std::move(newItems);
    return c;
}

OrderPrint OrderPrint::fromJson(const Json& j) {
    json::requireObject(j);
    OrderPrint p;
    p.id = json::optString(j, "id");
    p.incrementId = json::optInt(j, "incrementId");
    p.grandTotal = json::optDouble(j, "grandTotal");
    p.taxAmount = json::optDouble(j, "taxAmount");
    p.subTotal = json::optDouble(j, "subTotal");
    p.tipAmount = json::optDouble(j, "tipAmount");
    p.extraFee = json::optDouble(j, "extraFee");
    p.status = hjson::lenientEnum(j, "status", EnumInfo<OrderStatusEnum>::strings);
    p.itemQuantity = json::optInt(j, "itemQuantity");
    p.paymentMethod = hjson::lenientEnum(j, "paymentMethod", EnumInfo<PaymentMethodTypeEnum>::strings);
    p.toGo = json::optBool(j, "toGo");
    p.tableName = json::optString(j, "tableName");
    p.orderItems = hjson::records<OrderItemPrint>(j, "orderItems");
    p.qrCode = json::optString(j, "qrCode");
    p.staticQrLink = json::optString(j, "staticQrLink");
    p.city = json::optString(j, "city").value_or(QString());
    p.country = json::optString(j, "country").value_or(QString());
    p.stateName = json::optString(j, "stateName").value_or(QString());
    p.orderingAddress = json::optString(j, "orderingAddress").value_or(QString());
    p.postalCode = json::optString(j, "postalCode").value_or(QString());
    p.ward = json::optString(j, "ward").value_or(QString());
    p.district = json::optString(j, "district").value_or(QString());
    p.countryCode = hjson::lenientEnum(j, "countryCode", kCountryNames);
    p.totalProceed = json::optDouble(j, "totalProceed");
    p.totalChange = json::optDouble(j, "totalChange").value_or(0);
    p.credit = json::optDouble(j, "credit");
    p.createdAt = json::optDateTime(j, "createdAt");
    p.ticketNumber = json::optInt(j, "ticketNumber");
    p.discountAmount = json::optDouble(j, "discountAmount");
    p.phoneNumber = json::optString(j, "phoneNumber");
    p.customerName = json::optString(j, "customerName");
    p.customerPhone = json::optString(j, "customerPhone");
    p.deliveryTime = json::optDateTime(j, "deliveryTime");
    p.tipOptions = ints(j, "tipOptions");
    p.settled = json::optDateTime(j, "settled");
    p.orderItemType = hjson::lenientEnum(j, "orderItemType", EnumInfo<OrderItemTypeEnum>::strings);
    p.orderTransactions = hjson::records<OrderTransaction>(j, "orderTransactions");
    p.note = json::optString(j, "note");
    p.extraFees = hjson::records<OrderExtraFee>(j, "extraFees");
    p.taxPercent = json::optDouble(j, "taxPercent");
    return p;
}

OJson OrderPrint::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["incrementId"] = json::opt(incrementId);
    o["grandTotal"] = hjson::amount(grandTotal);
    o["taxAmount"] = hjson::amount(taxAmount);
    o["subTotal"] = hjson::amount(subTotal);
    o["tipAmount"] = hjson::amount(tipAmount);
    o["extraFee"] = hjson::amount(extraFee);
    o["status"] = hjson::enumJson(EnumInfo<OrderStatusEnum>::strings, status);
    o["itemQuantity"] = json::opt(itemQuantity);
    o["paymentMethod"] = hjson::enumJson(EnumInfo<PaymentMethodTypeEnum>::strings, paymentMethod);
    o["toGo"] = json::opt(toGo);
    o["tableName"] = json::str(tableName);
    o["orderItems"] = hjson::recordsJson(orderItems);
    o["qrCode"] = json::str(qrCode);
    o["staticQrLink"] = json::str(staticQrLink);
    o["city"] = json::str(city);
    o["country"] = json::str(country);
    o["stateName"] = json::str(stateName);
    o["orderingAddress"] = json::str(orderingAddress);
    o["postalCode"] = json::str(postalCode);
    o["ward"] = json::str(ward);
    o["district"] = json::str(district);
    o["countryCode"] = hjson::enumJson(kCountryNames, countryCode);
    o["totalProceed"] = hjson::amount(totalProceed);
    o["totalChange"] = totalChange;
    o["credit"] = hjson::amount(credit);
    o["createdAt"] = json::dateTime(createdAt);
    o["ticketNumber"] = json::opt(ticketNumber);
    o["discountAmount"] = hjson::amount(discountAmount);
    o["phoneNumber"] = json::str(phoneNumber);
    o["customerName"] = json::str(customerName);
    o["customerPhone"] = json::str(customerPhone);
    o["deliveryTime"] = json::dateTime(deliveryTime);
    o["tipOptions"] = intList(tipOptions);
    o["settled"] = json::dateTime(settled);
    o["orderItemType"] = hjson::enumJson(EnumInfo<OrderItemTypeEnum>::strings, orderItemType);
    o["orderTransactions"] = hjson::recordsJson(orderTransactions);
    o["note"] = json::str(note);
    o["extraFees"] = hjson::recordsJson(extraFees);
    o["taxPercent"] = hjson::amount(taxPercent);
    return o;
}

ServedOrderPrint ServedOrderPrint::copyWith(std::vector<OrderItemPrint> newItems) const {
    ServedOrderPrint c = *this;
    c.orderItems = std::move(newItems);
    return c;
}

ServedOrderPrint ServedOrderPrint::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "id"),
            json::optInt(j, "incrementId"),
            json::optBool(j, "toGo"),
            json::optString(j, "tableName"),
            hjson::records<OrderItemPrint>(j, "orderItems"),
            json::optDateTime(j, "createdAt"),
            json::optInt(j, "ticketNumber")};
}

OJson ServedOrderPrint::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["incrementId"] = json::opt(incrementId);
    o["toGo"] = json::opt(toGo);
    o["tableName"] = json::str(tableName);
    o["orderItems"] = hjson::recordsJson(orderItems);
    o["createdAt"] = json::dateTime(createdAt);
    o["ticketNumber"] = json::opt(ticketNumber);
    return o;
}

OJson OrderItemToPrint::toJson() const {
    OJson o = OJson::object();
    o["incrementId"] = json::opt(incrementId);
    o["createdAt"] = createdAt.toIso().toStdString();
    o["orderItem"] = orderItem.toJson();
    o["index"] = index;
    o["itemQuantity"] = itemQuantity;
    o["toGo"] = toGo;
    o["ticketNumber"] = json::opt(ticketNumber);
    o["tableName"] = json::str(tableName);
    return o;
}

CustomerReceiptImageRes CustomerReceiptImageRes::fromJson(const Json& j) {
    json::requireObject(j);
    return {ints(j, "size80"), ints(j, "size58")};
}
OJson CustomerReceiptImageRes::toJson() const {
    OJson o = OJson::object();
    o["size80"] = intList(size80);
    o["size58"] = intList(size58);
    return o;
}

}  // namespace pos
