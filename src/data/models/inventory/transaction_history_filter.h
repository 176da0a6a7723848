#pragma once
// The in-and-out history's filter, as the history screens hold it.
#include "common/core/date_time.h"

#include <QString>
#include <optional>

namespace pos::inventory {

// What the history's filter holds: each part when it is set.
struct TransactionHistoryFilter {
    std::optional<QString> transactionType{};
    std::optional<QString> ingredientName{};
    std::optional<QString> transactionCode{};
    std::optional<QString> fromId{};
    std::optional<QString> toId{};
    std::optional<DateTime> fromDate{};
    std::optional<DateTime> toDate{};
};

}  // namespace pos::inventory
