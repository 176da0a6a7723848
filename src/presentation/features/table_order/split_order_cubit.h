#pragma once
// The holder of the split-order screens, one per opening of the route. The order's remaining
// units (what is left of each line once refunded units are taken off) are laid out one by one
// in split orders; the first stands for the order itself, the others become new orders. The
// user selects units inside one split order and moves them to another; sending folds the units
// back into lines, shares the delivered quantities out and asks the back end to split.
//
// Refunded units are never laid out, so they can never be moved into a new order and billed
// again; whether anything moved compares with that same remaining count.
//
// A split whose reply does not tell (lost, cut, unreadable, a 5xx, a time-out once it may have
// arrived) is read back from the order: the lines it moved out gone from it is done, the lines
// as they were is not done ("change_not_saved"), anything else cannot tell
// ("change_state_unknown"). Until a read tells, no split of the order is sent again: the next
// try reads first, and one the read shows done is answered done without sending it twice.
#include "common/core/state_holder.h"
#include "common/core/unsure_move.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pos {

class TableOrderInteractor;
struct SplitOrderRequest;

// The units selected inside one split order.
struct SplitSelection {
    QString splitOrderId;
    std::vector<QString> splitIds;
    bool operator==(const SplitSelection&) const = default;
};

struct SplitOrderState {
    std::optional<Order> order;  // holding only its remaining lines
    std::vector<SplitOrder> splitOrders;
    std::optional<SplitSelection> selectedOrderItems;

    struct Patch {
        std::optional<std::vector<SplitOrder>> splitOrders{};
        std::optional<SplitSelection> selectedOrderItems{};
    };
    // Keeps the order; never clears the selection.
    SplitOrderState copyWith(const Patch& p) const;
    bool operator==(const SplitOrderState&) const = default;
};

class SplitOrderCubit : public Cubit<SplitOrderState> {
public:
    using Callback = std::function<void(std::optional<QString> error)>;
    using LineCounts = std::vector<std::pair<QString, qint64>>;  // split order id -> qty, in list order

    explicit SplitOrderCubit(std::shared_ptr<TableOrderInteractor> interactor);

    void initSplitOrder(const Order& order);
    void onSelectOrderItem(const QString& splitId, const QString& splitOrderId);
    std::vector<OrderItem> selectedOrderItem() const;
    void onMovedOrderItems(const QString& targetSplitOrderId);
    void addSplitOrder();
    void deleteSplitOrder(const QString& splitOrderId);
    // May this unit of the first split order be tapped.
    bool validateItemSelection(const QString& splitId) const;
    // Has at least one unit left the first split order.
    bool isUpdate() const;
    // The split orders with their units folded into lines and the delivered quantities shared
    // out; the state is not changed.
    std::vector<SplitOrder> mapSplitOrder() const;
    static LineCounts checkItemSplit(const QString& lineId, const std::vector<SplitOrder>& splitOrders);
    static std::vector<OrderItem> mergeOrderItem(const std::vector<OrderItem>& units);
    // What splitOrder sends for the current layout.
    SplitOrderRequest request() const;
    // Calls the callback exactly once: nothing on success, "error" when there is nothing to
    // send or the back end did not split, the refusal's code or text, or the codes above.
    QCoro::Task<> splitOrder(Callback callback);

    // A split of the order: its lines' quantities before it left and what it moved out of each.
    // Every split of one order is the same move: an order shown split once is not split again.
    struct SplitMove {
        QString orderId;
        LineCounts before;  // line id -> qty
        LineCounts moved;   // line id -> qty taken out to new orders
        bool operator==(const SplitMove& other) const { return orderId == other.orderId; }
    };

private:
    std::shared_ptr<TableOrderInteractor> interactor_;
    UnsureMove<SplitMove> unsureSplit_;
};

}  // namespace pos
