#pragma once
// The state of the table-order screens: one table, its open orders, the one selected with its
// full detail, and whether anything changed on the back end (the screen's result).
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"

#include <optional>
#include <vector>

namespace pos {

enum class TableOrderStatus { initial, loading, success, failure };
enum class OrderDetailStatus { initial, loading, success, failure };

struct TableOrderState {
    std::optional<Order> order;
    std::vector<Order> orders;
    std::optional<TableInfo> table;
    TableOrderStatus status = TableOrderStatus::initial;
    bool isUpdated = false;  // only ever turns true
    OrderDetailStatus orderStatus = OrderDetailStatus::initial;

    struct Patch {
        std::optional<bool> isUpdated{};
        std::optional<OrderDetailStatus> orderStatus{};
        std::optional<TableOrderStatus> status{};
        std::optional<TableInfo> table{};
    };
    // Keeps the order and the list.
    TableOrderState copyWith(const Patch& p) const;
    struct ResetPatch {
        std::optional<Order> order{};  // always replaces the selection: none clears it
        std::optional<OrderDetailStatus> orderStatus{};
        std::optional<std::vector<Order>> orders{};
        std::optional<TableOrderStatus> status{};
    };
    // Keeps the table and isUpdated.
    TableOrderState copyWithResetOrder(const ResetPatch& p) const;

    // No value equality: every state handed out is new and reaches the listeners, even when no
    // field changed (a screen waits for the answer of each action, not for a difference).
    bool operator==(const TableOrderState&) const { return false; }
};

}  // namespace pos
