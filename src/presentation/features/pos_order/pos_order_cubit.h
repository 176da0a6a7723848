#pragma once
// The order-history list: loads the shop's orders page by page under the filters the screen
// sets, keeps them grouped by local day, refreshes one order in place and takes in a new online
// order. Only the newest load counts: a reload or filter change numbers its load, and replies
// of older loads (of any page) are dropped; a next-page request while a load runs is dropped.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/features/pos_order/pos_order_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class PosOrderInteractor;

// What one load of the order history asks. Every value not given takes the state's: pageIndex
// the next page, the filters in force.
struct PosOrderLoadArgs {
    std::function<void(std::optional<QString> error)> callback{};
    std::optional<QString> date{};  // an empty text clears the date filter
    std::optional<QString> filter{};
    std::optional<bool> isMyOrder{};
    std::optional<PosOrderStatusEnum> orderStatus{};
    std::optional<qint64> pageIndex{};
    std::optional<PosOrderTypeEnum> type{};
};

class PosOrderCubit : public Cubit<PosOrderState> {
public:
    using Callback = std::function<void(std::optional<QString> error)>;
    using LoadArgs = PosOrderLoadArgs;

    // isGetOrderItem: whether the list asks for the order lines (the Drevik edition does).
    PosOrderCubit(std::shared_ptr<PosOrderInteractor> interactor, bool isGetOrderItem);

    QCoro::Task<> onGetPosOrders(QString shopId, LoadArgs args = {});
    QCoro::Task<> onRefreshOrder(QString orderId);
    QCoro::Task<> onNewWaitingOrder(QString orderId);
    qint64 total() const { return state().total; }

private:
    void emitNewState(PosOrderState next);
    void addOrdersToMap(const std::vector<PosOrder>& orders);

    std::shared_ptr<PosOrderInteractor> interactor_;
    LatestOnly loadNumber_;    // of the newest page-1 load
    bool loadRunning_ = false;  // a load of that number is waiting for its reply
};

}  // namespace pos
