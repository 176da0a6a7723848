#include "data/models/history/table/tables.h"

#include "common/core/codec/json_reader.h"
#include "data/models/history/history_json.h"

#include <QUuid>

#include "common/core/codec/json_reader.h"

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

template <>
struct codec::Fields<TableInfo> {
    static constexpr std::string_view name = "TableInfo";
    static constexpr auto list = std::tuple{field(&TableInfo::id, "id"),
                                            field(&TableInfo::name, "name"),
                                            field(&TableInfo::pax, "pax"),
                                            field(&TableInfo::status, "status"),
                                            field(&TableInfo::isHelp, "isHelp"),
                                            field(&TableInfo::ratioX, "ratioX"),
                                            field(&TableInfo::ratioY, "ratioY"),
                                            field(&TableInfo::ratioWidth, "ratioWidth"),
                                            field(&TableInfo::ratioHeight, "ratioHeight"),
                                            field(&TableInfo::rotation, "rotation"),
                                            field(&TableInfo::isVisualize, "isVisualize"),
                                            field(&TableInfo::shape, "shape"),
                                            field(&TableInfo::seatTime, "seatTime"),
                                            field(&TableInfo::isPrinted, "isPrinted")};
};

POS_JSON_RECORD(TableInfo)

template <>
struct codec::Fields<TableGroup> {
    static constexpr std::string_view name = "TableGroup";
    static constexpr auto list = std::tuple{field(&TableGroup::id, "id"), field(&TableGroup::name, "name"),
                                            field(&TableGroup::isVisualize, "isVisualize")};
};

POS_JSON_RECORD(TableGroup)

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

template <>
struct codec::Fields<OrderChangeGateway> {
    static constexpr std::string_view name = "OrderChangeGateway";
    static constexpr auto list =
        std::tuple{field(&OrderChangeGateway::orderId, "orderId"), field(&OrderChangeGateway::incrementId, "incrementId"),
                   field(&OrderChangeGateway::shopId, "shopId"), field(&OrderChangeGateway::orderIds, "orderIds"),
                   field(&OrderChangeGateway::isNew, "isNew")};
};

POS_JSON_RECORD(OrderChangeGateway)

}  // namespace pos
