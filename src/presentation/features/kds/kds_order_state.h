#pragma once
// What the kitchen display shows: the active orders, the held ones, the item summary and the
// order whose action drawer is open; with the enumerations of the kitchen display and the error
// codes its actions report.
#include "data/remote/kds/kds_order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class KdsOrderStatus { initial, loading, success, failure };
enum class KdsOrderSummaryStatus { initial, loading, success, failure };

// Codes an action's callback may carry; any other text is shown as `error`.
enum class KdsOrderErrorType { order_item_is_served, error };
std::optional<KdsOrderErrorType> kdsOrderErrorTypeFromString(const QString& code);
QString toString(KdsOrderErrorType type);
// The message of a code in the current language.
QString msg(KdsOrderErrorType type);
// The message of a callback's error text: its member's message, else that of `error`.
QString kdsOrderErrorMessage(const QString& code);

// The units of one part of a card's priority count-up.
enum class TimeType { day, hour, minute, second };

struct KdsOrderState {
    std::vector<KdsOrder> orders;  // active, in display order
    KdsOrderStatus status = KdsOrderStatus::initial;
    qint64 hiddenItems = 0;
    std::vector<KdsSummaryItem> summaryItems;
    KdsOrderSummaryStatus summaryStatus = KdsOrderSummaryStatus::initial;
    std::optional<KdsOrder> selectedOrder;
    std::vector<KdsOrder> holdOrders;  // in the order received or held

    struct Patch {
        std::optional<std::vector<KdsOrder>> orders{};
        std::optional<KdsOrderStatus> status{};
        std::optional<qint64> hiddenItems{};
        std::optional<std::vector<KdsSummaryItem>> summaryItems{};
        std::optional<KdsOrderSummaryStatus> summaryStatus{};
        std::optional<KdsOrder> selectedOrder{};
        std::optional<std::vector<KdsOrder>> holdOrders{};
    };
    // A field not given keeps its value; the selection is emptied only by clearSelectedOrder().
    KdsOrderState copyWith(const Patch& p) const;
    KdsOrderState clearSelectedOrder() const;
    bool operator==(const KdsOrderState&) const = default;
};

namespace KdsOrderStateX {
// The selected order may move forward: it is listed (found by value), not prioritised, and not
// the first of the orders that are not prioritised.
bool canForwardOrder(const KdsOrderState& state);
// The selected order may move backward: it is listed, not prioritised, and not the last order.
bool canBackwardOrder(const KdsOrderState& state);
}  // namespace KdsOrderStateX

}  // namespace pos
