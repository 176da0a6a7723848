#include "presentation/features/pos_order/pos_order_cubit.h"

#include "common/log/logger.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/features/pos_order/pos_order_interactor.h"

namespace pos {

PosOrderState PosOrderState::copyWith(const Patch& p) const {
    PosOrderState s = *this;
    if (p.status) s.status = *p.status;
    if (p.page) s.page = *p.page;
    s.pageSize = 10;
    if (p.hasReachMax) s.hasReachMax = *p.hasReachMax;
    if (p.currentType) s.currentType = *p.currentType;
    if (p.currentStatus) s.currentStatus = *p.currentStatus;
    if (p.currentDate) s.currentDate = *p.currentDate;
    if (p.total) s.total = *p.total;
    if (p.mapOrders) s.mapOrders = *p.mapOrders;
    if (p.hasNewOrder) s.hasNewOrder = *p.hasNewOrder;
    if (p.filter) s.filter = *p.filter;
    if (p.isMyOrder) s.isMyOrder = *p.isMyOrder;
    return s;
}

namespace {
PosOrderState initialState(bool isGetOrderItem) {
    PosOrderState s;
    s.isGetOrderItem = isGetOrderItem;
    return s;
}
}  // namespace

PosOrderCubit::PosOrderCubit(std::shared_ptr<PosOrderInteractor> interactor, bool isGetOrderItem)
    : Cubit(initialState(isGetOrderItem), QStringLiteral("PosOrderCubit")), interactor_(std::move(interactor)) {}

void PosOrderCubit::emitNewState(PosOrderState next) {
    if (isClosed()) return;
    emitState(std::move(next));
}

void PosOrderCubit::addOrdersToMap(const std::vector<PosOrder>& orders) {
    emitNewState(state().copyWith({.mapOrders = state().mapOrders.merged(orders)}));
}

QCoro::Task<> PosOrderCubit::onGetPosOrders(QString shopId, LoadArgs args) {
    const auto keep = weak_from_this().lock();  // the reply may come after the screen let go
    const PosOrderState& s = state();
    const qint64 pageIndex = args.pageIndex.value_or(s.page + 1);
    const PosOrderStatusEnum status = args.orderStatus.value_or(s.currentStatus);
    const PosOrderTypeEnum type = args.type.value_or(s.currentType);
    const std::optional<QString> date = args.date ? args.date : s.currentDate;
    const QString filter = args.filter.value_or(s.filter);
    const bool isMyOrder = args.isMyOrder.value_or(s.isMyOrder);

    if (pageIndex == 1) {
        loadNumber_.drop();
    } else if (loadRunning_) {
        // A further page while a load is out would ask for a page twice or mix two lists.
        co_return;
    }
    const quint64 mine = loadNumber_.current();
    loadRunning_ = true;
    if (pageIndex == 1) {
        emitNewState(s.copyWith({.status = PosOrderStatus::loading,
                                 .hasReachMax = false,
                                 .currentType = type,
                                 .currentStatus = status,
                                 .currentDate = date,
                                 .total = 0,
                                 .mapOrders = OrderGroups{},
                                 .filter = filter,
                                 .isMyOrder = isMyOrder}));
    } else {
        emitNewState(s.copyWith(
            {.currentType = type, .currentStatus = status, .currentDate = date, .filter = filter, .isMyOrder = isMyOrder}));
    }

    PosOrderPageQuery query;
    if (date && !date->isEmpty()) query.date = DateTime::parse(*date);
    query.filter = filter;
    query.isGetOrderItem = state().isGetOrderItem;
    query.isMyOrder = isMyOrder;
    query.orderStatus = toString(status);
    query.pageIndex = pageIndex;
    query.pageSize = 10;
    query.shopId = shopId;
    if (type != PosOrderTypeEnum::all) query.type = toString(type);

    std::exception_ptr failure;
    BaseResponse<PaginationResponse<PosOrder>> reply;
    try {
        reply = co_await interactor_->getPosOrders(query);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!loadNumber_.isLatest(mine)) co_return;  // overtaken by a newer load
    loadRunning_ = false;
    if (failure) {
        const QString text = PosOrderFailure::text(failure);
        logger().e(QStringLiteral("Loading the order history failed"), failure);
        if (args.callback) args.callback(text);
        // The shift renewal takes over; the list keeps its state.
        if (text != QLatin1String("not_in_shift")) emitNewState(state().copyWith({.status = PosOrderStatus::failure}));
        co_return;
    }
    const std::vector<PosOrder> orders = reply.data && reply.data->data ? *reply.data->data : std::vector<PosOrder>{};
    const qint64 serverTotal = reply.data ? reply.data->total : 0;
    const qint64 total = pageIndex == 1 ? qint64(orders.size()) : state().total + qint64(orders.size());
    const bool reachMax = !(total < serverTotal && !orders.empty());
    const bool hasNewOrder =
        status == PosOrderStatusEnum::waiting || status == PosOrderStatusEnum::all ? false : state().hasNewOrder;
    emitNewState(state().copyWith({.status = PosOrderStatus::success,
                                   .page = pageIndex,
                                   .hasReachMax = reachMax,
                                   .total = total,
                                   .hasNewOrder = hasNewOrder}));
    addOrdersToMap(orders);
    if (args.callback) args.callback(std::nullopt);
}

QCoro::Task<> PosOrderCubit::onRefreshOrder(QString orderId) {
    const auto keep = weak_from_this().lock();
    try {
        const auto reply = co_await interactor_->getPosOrderDetail(orderId);
        if (!reply.data) co_return;
        emitNewState(state().copyWith({.mapOrders = state().mapOrders.refreshed(*reply.data)}));
    } catch (...) {
        logger().e(QStringLiteral("Refreshing order %1 failed").arg(orderId), std::current_exception());
    }
}

QCoro::Task<> PosOrderCubit::onNewWaitingOrder(QString orderId) {
    const auto keep = weak_from_this().lock();
    try {
        const auto reply = co_await interactor_->getPosOrderDetail(orderId);
        if (!reply.data || reply.data->status != OrderStatusEnum::waiting) co_return;
        const PosOrder& order = *reply.data;
        const PosOrderState& s = state();
        if (s.currentStatus != PosOrderStatusEnum::waiting && s.currentStatus != PosOrderStatusEnum::all) {
            emitNewState(s.copyWith({.hasNewOrder = true}));
            co_return;
        }
        const bool toGo = order.toGo.value_or(false);
        if ((s.currentType == PosOrderTypeEnum::dine_in && toGo) || (s.currentType == PosOrderTypeEnum::to_go && !toGo)) {
            emitNewState(s.copyWith({.hasNewOrder = true}));
            co_return;
        }
        addOrdersToMap({order});
    } catch (...) {
        logger().e(QStringLiteral("Loading the new online order %1 failed").arg(orderId), std::current_exception());
    }
}

}  // namespace pos
