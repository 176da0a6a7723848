#include "data/models/history/tables.h"

#include "data/models/history/history_json.h"

#include <QUuid>

namespace pos {

using hjson::Json;
using hjson::OJson;

namespace {
QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
}  // namespace

QString enumName(TableStatusEnum v) { return QStringLiteral("TableStatusEnum.") + hjson::enumText(kTableStatusStrings, v); }
QString enumName(TableShapeEnum v) { return QStringLiteral("TableShapeEnum.") + hjson::enumText(kTableShapeStrings, v); }
QString enumName(ServingOrderTab v) {
    switch (v) {
    case ServingOrderTab::orders: return QStringLiteral("ServingOrderTab.orders");
    case ServingOrderTab::tables: return QStringLiteral("ServingOrderTab.tables");
    case ServingOrderTab::items: return QStringLiteral("ServingOrderTab.items");
    }
    return {};
}

TableInfo TableInfo::copyWith(bool newIsHelp) const {
    TableInfo c = *this;
    c.isHelp = newIsHelp;
    return c;
}

TableInfo TableInfo::fromJson(const Json& j) {
    json::requireObject(j);
    TableInfo t;
    t.id = json::optString(j, "id");
    t.name = json::optString(j, "name");
    t.pax = json::optInt(j, "pax");
    t.status = hjson::lenientEnum(j, "status", kTableStatusStrings);
    t.isHelp = json::optBool(j, "isHelp").value_or(false);
    t.ratioX = json::optDouble(j, "ratioX").value_or(0);
    t.ratioY = json::optDouble(j, "ratioY").value_or(0);
    t.ratioWidth = json::optDouble(j, "ratioWidth").value_or(0);
    t.ratioHeight = json::optDouble(j, "ratioHeight").value_or(0);
    t.rotation = json::optDouble(j, "rotation").value_or(0);
    t.isVisualize = json::optBool(j, "isVisualize").value_or(false);
    t.shape = hjson::lenientEnum(j, "shape", kTableShapeStrings);
    t.seatTime = json::optDateTime(j, "seatTime");
    t.isPrinted = json::optBool(j, "isPrinted").value_or(false);
    return t;
}

OJson TableInfo::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["pax"] = json::opt(pax);
    o["status"] = hjson::enumJson(kTableStatusStrings, status);
    o["isHelp"] = isHelp;
    o["ratioX"] = ratioX;
    o["ratioY"] = ratioY;
    o["ratioWidth"] = ratioWidth;
    o["ratioHeight"] = ratioHeight;
    o["rotation"] = rotation;
    o["isVisualize"] = isVisualize;
    o["shape"] = hjson::enumJson(kTableShapeStrings, shape);
    o["seatTime"] = json::dateTime(seatTime);
    o["isPrinted"] = isPrinted;
    return o;
}

TableGroup TableGroup::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "id"), json::optString(j, "name"), json::optBool(j, "isVisualize").value_or(false)};
}
OJson TableGroup::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["isVisualize"] = isVisualize;
    return o;
}

SplitOrder SplitOrder::create(std::vector<OrderItem> items) { return {newUuid(), std::move(items)}; }
SplitOrder SplitOrder::copyWith(std::vector<OrderItem> newItems) const { return {id, std::move(newItems)}; }
OJson SplitOrder::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["orderItems"] = hjson::recordsJson(orderItems);
    return o;
}

SplitPayment SplitPayment::create() {
    SplitPayment p;
    p.id = newUuid();
    return p;
}
SplitPayment SplitPayment::copyWith(const Patch& p) const {
    SplitPayment c = *this;
    hjson::patch(c.amount, p.amount);
    hjson::patch(c.cashAdvance, p.cashAdvance);
    hjson::patch(c.isPaid, p.isPaid);
    hjson::patch(c.paymentMethod, p.paymentMethod);
    hjson::patch(c.transactionId, p.transactionId);
    hjson::patch(c.urlPayment, p.urlPayment);
    return c;
}
OJson SplitPayment::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["amount"] = amount;
    o["paymentMethod"] = hjson::recordJson(paymentMethod);
    o["cashAdvance"] = cashAdvance;
    return o;
}

EditOrderMetadata EditOrderMetadata::copyWith(const Patch& p) const {
    EditOrderMetadata c = *this;
    hjson::patch(c.customer, p.customer);
    hjson::patch(c.tableId, p.tableId);
    hjson::patch(c.tableName, p.tableName);
    hjson::patch(c.ticketNumber, p.ticketNumber);
    hjson::patch(c.toGo, p.toGo);
    return c;
}
EditOrderMetadata EditOrderMetadata::copyWithNullable(const std::function<std::optional<qint64>()>& newTicket) const {
    EditOrderMetadata c = *this;
    if (newTicket) c.ticketNumber = newTicket();
    return c;
}
OJson EditOrderMetadata::toJson() const {
    OJson o = OJson::object();
    o["toGo"] = json::opt(toGo);
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    o["ticketNumber"] = json::opt(ticketNumber);
    o["customer"] = hjson::recordJson(customer);
    return o;
}

OJson ItemToCalPrice::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["qty"] = qty;
    o["price"] = price;
    o["taxAmount"] = taxAmount;
    o["type"] = hjson::enumJson(kProductTypeNames, type);
    return o;
}

OrderChangeGateway OrderChangeGateway::fromJson(const Json& j) {
    json::requireObject(j);
    OrderChangeGateway g;
    g.orderId = json::optString(j, "orderId");
    g.incrementId = json::optInt(j, "incrementId");
    g.shopId = json::optString(j, "shopId");
    g.orderIds = json::list(j, "orderIds", json::stringElement<Json>);
    g.isNew = json::optBool(j, "isNew").value_or(false);
    return g;
}
OJson OrderChangeGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["incrementId"] = json::opt(incrementId);
    o["shopId"] = json::str(shopId);
    o["orderIds"] = json::stringList(orderIds);
    o["isNew"] = isNew;
    return o;
}

}  // namespace pos
