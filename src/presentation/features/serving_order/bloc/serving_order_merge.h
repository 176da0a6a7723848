#pragma once
// How the serving screen folds a refetched order or a serve into the list of a tab without
// reloading it. Plain functions over the lists, so each rule can be checked (and timed) alone.
#include "data/models/order/order.h"
#include "data/remote/serving/serving_records.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::ServingOrderMerge {

// An order fetched by id still belongs on the serving screen: it has a kitchen line with a unit
// not refunded, it was not rejected, cancelled, failed, refunded, recalled or deleted, and such a
// line is unserved.
bool isStillServing(const Order& order);

// The order as each tab holds it (kitchen lines only, in line order), counted as the kitchen makes
// them: without their refunded units, a line refunded whole left out, the served count never above
// what is left to serve and the order's quantity the sum of what is left.
ServingOrderItem mapItem(const OrderItem& item);
ServingOrder toServingOrder(const Order& order);
ServingTableOrder toServingTableOrder(const Order& order);
std::vector<ServingOrderByItems> toServingOrderByItems(const Order& order);

// A refetched order merged into each tab's list: replaced in place or appended while it is
// still serving, removed otherwise (from every table and product it was in).
std::vector<ServingOrder> syncServingOrder(const std::vector<ServingOrder>& list, const Order& order);
std::vector<ServingTable> syncServingTable(const std::vector<ServingTable>& list, const Order& order);
std::vector<ServingItemProduct> syncServingItem(const std::vector<ServingItemProduct>& list, const Order& order);

// The served count of an item once one more unit of it was served: the larger of its count now
// and its count before the request plus one (the count may have moved meanwhile, through a live
// event or another serve), never above the ordered quantity when that is known.
qint64 oneMoreServed(const std::optional<qint64>& now, const std::optional<qint64>& before, const std::optional<qint64>& qty);

// The served count of item `itemId` in a tab's list, if it is there.
std::optional<qint64> deliveredInOrders(const std::vector<ServingOrder>& list, const QString& itemId);
std::optional<qint64> deliveredInTables(const std::vector<ServingTable>& list, const QString& itemId);
std::optional<qint64> deliveredInItems(const std::vector<ServingItemProduct>& list, const QString& itemId);

// The order holding item `itemId` in a tab's list (empty text when none).
QString orderOfItemInOrders(const std::vector<ServingOrder>& list, const QString& itemId);
QString orderOfItemInTables(const std::vector<ServingTable>& list, const QString& itemId);
QString orderOfItemInItems(const std::vector<ServingItemProduct>& list, const QString& itemId);
// The orders of a table (by its table id).
std::vector<QString> ordersOfTable(const std::vector<ServingTable>& list, const QString& tableId);

// One unit of `itemId` served on the by-orders tab; orders with nothing left leave.
std::vector<ServingOrder> servedItemByOrder(const std::vector<ServingOrder>& list, const QString& itemId,
                                            const std::optional<qint64>& before);

struct TableServe {
    std::vector<ServingTable> list;
    bool isDone = false;  // the item's table had an id and has left the list
};
// One unit of `itemId` served on the by-tables tab; orders with nothing left leave their table
// and empty tables leave the list (the tables' item quantities stay as the back end gave them).
TableServe servedItemByTable(const std::vector<ServingTable>& list, const QString& itemId, const std::optional<qint64>& before);

struct ItemServe {
    std::vector<ServingItemProduct> list;
    bool found = false;  // some entry held the item
};
// One unit of `itemId` served on the by-items tab. When its order has no unserved entry left,
// every entry of that order leaves and products with nothing unserved leave; otherwise nothing
// leaves (served entries of an order still being served stay).
ItemServe servedItemByItem(const std::vector<ServingItemProduct>& list, const QString& itemId,
                           const std::optional<qint64>& before);

// Every item of the order served; the order leaves.
std::vector<ServingOrder> servedAllOrder(const std::vector<ServingOrder>& list, const QString& orderId);
// Every item of every order of the table served; the table leaves.
std::vector<ServingTable> servedAllTable(const std::vector<ServingTable>& list, const QString& tableId);

}  // namespace pos::ServingOrderMerge
