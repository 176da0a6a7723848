#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace pos {

// The filters of one page of the order history.
struct PosOrderQuery {
    std::optional<QString> date{};  // ISO-8601 of the chosen day (already in UTC)
    std::optional<QString> type{};  // the service filter; nothing for "all"
    std::optional<QString> orderStatus{};
    std::optional<QString> shopId{};
    qint64 pageIndex = 1;
    std::optional<QString> filter{};
    std::optional<bool> isGetOrderItem{};
    std::optional<bool> isMyOrder{};
};

}  // namespace pos
