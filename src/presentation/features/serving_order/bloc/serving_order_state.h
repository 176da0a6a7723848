#pragma once
// What the serving screen shows: one list per tab with its load state, the shop of the last
// finished load and the tab that finished loading last (the one on screen); with the derived
// counts and sorted lists the screen reads.
#include "data/models/history/table/tables.h"  // ServingOrderTab
#include "data/remote/serving/serving_records.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class ServingOrderStatus { initial, loading, success, failure };
// The two counters of the header, in this order.
enum class OrderServingType { unserved, delayed };

// The label of a tab or counter in the current language.
QString toName(ServingOrderTab tab);
QString toName(OrderServingType type);

struct ServingOrderState {
    ServingOrderStatus status = ServingOrderStatus::initial;  // the by-orders tab
    ServingOrderStatus byTableStatus = ServingOrderStatus::initial;
    ServingOrderStatus byItemStatus = ServingOrderStatus::initial;
    std::vector<ServingOrder> servingOrders;
    std::vector<ServingTable> servingOrdersByTable;
    std::vector<ServingItemProduct> servingOrderItems;
    QString shopId;
    ServingOrderTab currentTab = ServingOrderTab::orders;

    struct Patch {
        std::optional<ServingOrderStatus> status{};
        std::optional<ServingOrderStatus> byTableStatus{};
        std::optional<ServingOrderStatus> byItemStatus{};
        std::optional<std::vector<ServingOrder>> servingOrders{};
        std::optional<std::vector<ServingTable>> servingOrdersByTable{};
        std::optional<std::vector<ServingItemProduct>> servingOrderItems{};
        std::optional<QString> shopId{};
        std::optional<ServingOrderTab> currentTab{};
    };
    ServingOrderState copyWith(const Patch& p) const;
    bool operator==(const ServingOrderState&) const = default;
};

namespace ServingOrderStateExt {
// The units still to serve in the tab on screen.
qint64 unservedItems(const ServingOrderState& s);
qint64 unservedItemsByOrder(const ServingOrderState& s);
qint64 unservedItemsByTable(const ServingOrderState& s);
qint64 unservedItemsByItem(const ServingOrderState& s);
// The orders by increment id (absent counts 0) when there are more than two; two or fewer keep
// their order. Stable, so equal ids keep the back end's order.
std::vector<ServingOrder> sortServingOrders(const ServingOrderState& s);
// Each product with its entries sorted the same way (an absent list becomes empty).
std::vector<ServingItemProduct> sortServingOrderItems(const ServingOrderState& s);
}  // namespace ServingOrderStateExt

}  // namespace pos
