#pragma once
// Small builders of orders and serving rows for the serving tests.
#include "data/models/order/order.h"
#include "data/remote/serving/serving_records.h"

#include <QStringList>
#include <vector>

namespace pos::test::serving {

inline OrderItem line(const char* id, const char* product, qint64 qty, qint64 delivered = 0) {
    OrderItem i;
    i.id = QString::fromLatin1(id);
    i.productId = QString::fromLatin1(product);
    i.productName = QStringLiteral("Name of ") + QString::fromLatin1(product);
    i.qty = qty;
    i.deliveryQty = delivered;
    return i;
}
inline OrderItem refunded(OrderItem i, qint64 units) {
    i.qtyRefunded = units;
    return i;
}
inline OrderItem voided(OrderItem i) {
    i.deletedAt = DateTime::utcOf(2024, 3, 1, 10);
    return i;
}
inline OrderItem billable(OrderItem i) {
    i.productType = ProductType::billable;
    return i;
}

inline Order order(const char* id, std::vector<OrderItem> items, const char* table = nullptr, qint64 number = 1) {
    Order o;
    o.id = QString::fromLatin1(id);
    o.incrementId = number;
    o.status = OrderStatusEnum::processing;
    if (table) {
        o.tableId = QString::fromLatin1(table);
        o.tableName = QStringLiteral("T-") + QString::fromLatin1(table);
    }
    o.createdAt = DateTime::utcOf(2024, 3, 1, 9);
    o.orderItems = std::move(items);
    return o;
}

inline ServingOrderItem row(const char* id, const char* product, std::optional<qint64> qty, std::optional<qint64> delivered = 0) {
    ServingOrderItem i;
    i.id = QString::fromLatin1(id);
    i.productId = QString::fromLatin1(product);
    i.qty = qty;
    i.deliveryQty = delivered;
    return i;
}

inline ServingOrder sOrder(const char* id, std::vector<ServingOrderItem> items, std::optional<qint64> number = std::nullopt) {
    ServingOrder o;
    o.id = QString::fromLatin1(id);
    o.incrementId = number;
    o.orderItems = std::move(items);
    return o;
}

inline ServingTableOrder tOrder(const char* id, std::vector<ServingOrderItem> items) {
    ServingTableOrder o;
    o.id = QString::fromLatin1(id);
    o.items = std::move(items);
    return o;
}

inline ServingTable table(const char* id, std::vector<ServingTableOrder> orders, qint64 quantity = 0) {
    ServingTable t;
    t.tableId = QString::fromLatin1(id);
    t.tableName = QStringLiteral("T-") + QString::fromLatin1(id);
    t.itemQuantity = quantity;
    t.orders = std::move(orders);
    return t;
}

inline ServingOrderByItems entry(const char* order, const char* item, const char* product, std::optional<qint64> qty,
                                 std::optional<qint64> delivered = 0, std::optional<qint64> number = std::nullopt) {
    ServingOrderByItems e;
    e.id = QString::fromLatin1(order);
    e.incrementId = number;
    ServingOrderItemByItems i;
    i.id = QString::fromLatin1(item);
    i.productId = QString::fromLatin1(product);
    i.qty = qty;
    i.deliveryQty = delivered;
    e.item = i;
    return e;
}

inline ServingItemProduct product(const char* id, std::vector<ServingOrderByItems> entries) {
    ServingItemProduct p;
    p.productId = QString::fromLatin1(id);
    p.productName = QStringLiteral("Name of ") + QString::fromLatin1(id);
    p.orders = std::move(entries);
    return p;
}

// "o1" per order; "t1[o1,o2]" per table; "p1[o1:i1 o2:i2]" per product.
inline QStringList ids(const std::vector<ServingOrder>& list) {
    QStringList out;
    for (const auto& o : list) out << o.id.value_or(QStringLiteral("?"));
    return out;
}
inline QStringList ids(const std::vector<ServingTable>& list) {
    QStringList out;
    for (const auto& t : list) {
        QStringList orders;
        for (const auto& o : t.orders.value_or(std::vector<ServingTableOrder>{})) orders << o.id.value_or(QStringLiteral("?"));
        out << t.tableId.value_or(QStringLiteral("?")) + QLatin1Char('[') + orders.join(',') + QLatin1Char(']');
    }
    return out;
}
inline QStringList ids(const std::vector<ServingItemProduct>& list) {
    QStringList out;
    for (const auto& p : list) {
        QStringList entries;
        for (const auto& e : p.orders.value_or(std::vector<ServingOrderByItems>{}))
            entries << e.id.value_or(QStringLiteral("?")) + QLatin1Char(':') +
                           (e.item ? e.item->id.value_or(QStringLiteral("?")) : QStringLiteral("-"));
        out << p.productId.value_or(QStringLiteral("?")) + QLatin1Char('[') + entries.join(' ') + QLatin1Char(']');
    }
    return out;
}

}  // namespace pos::test::serving
