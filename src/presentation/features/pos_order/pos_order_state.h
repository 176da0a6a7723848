#pragma once
// The state of the order-history list: the filters in force, the paging and the loaded orders
// grouped by day.
#include "data/repositories/order/pos_order.h"
#include "presentation/features/pos_order/order_groups.h"

#include <QString>
#include <optional>

namespace pos {

enum class PosOrderStatus { initial, loading, success, failure };

struct PosOrderState {
    PosOrderStatus status = PosOrderStatus::initial;
    qint64 page = 0;       // the last page loaded; pages count from 1
    qint64 pageSize = 10;  // fixed
    bool hasReachMax = false;
    PosOrderTypeEnum currentType = PosOrderTypeEnum::all;
    PosOrderStatusEnum currentStatus = PosOrderStatusEnum::all;
    std::optional<QString> currentDate;
    qint64 total = 0;  // orders received under the current filters (not the server's total)
    OrderGroups mapOrders;
    bool hasNewOrder = false;
    QString filter;
    bool isMyOrder = true;
    bool isGetOrderItem = false;  // fixed when the holder is made

    struct Patch {
        std::optional<PosOrderStatus> status{};
        std::optional<qint64> page{};
        std::optional<bool> hasReachMax{};
        std::optional<PosOrderTypeEnum> currentType{};
        std::optional<PosOrderStatusEnum> currentStatus{};
        std::optional<std::optional<QString>> currentDate{};
        std::optional<qint64> total{};
        std::optional<OrderGroups> mapOrders{};
        std::optional<bool> hasNewOrder{};
        std::optional<QString> filter{};
        std::optional<bool> isMyOrder{};
    };
    PosOrderState copyWith(const Patch& p) const;
    bool operator==(const PosOrderState&) const = default;
};

}  // namespace pos
