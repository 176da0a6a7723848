#pragma once
// The table and order calls of the table-order and split-order holders, passed to the order
// and table repositories as they stand (the reply unchanged, a failure let through).
#include "common/core/unsure_move.h"
#include "common/network/base_response.h"
#include "data/models/order/order.h"
#include "data/repositories/order/order_action_request.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <vector>

namespace pos {

class OrderRepository;
class TableRepository;

class TableOrderInteractor {
public:
    virtual ~TableOrderInteractor() = default;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeTable(MergeTableRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeOrder(MergeOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> moveOrder(MoveOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> splitOrder(SplitOrderRequest request) = 0;
};

class TableOrderInteractorImpl final : public TableOrderInteractor {
public:
    TableOrderInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<TableRepository> tables);
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId) override;
    QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) override;
    QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> mergeTable(MergeTableRequest request) override;
    QCoro::Task<BaseResponse<bool>> mergeOrder(MergeOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> moveOrder(MoveOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> splitOrder(SplitOrderRequest request) override;

private:
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<TableRepository> tables_;
};

// A table action counts as done only when the reply succeeded and its data is not false (a
// reply without data is accepted).
bool tableActionDone(const BaseResponse<bool>& reply);

// Sends a table move once and says what its reply showed: done, refused (its code or text kept
// in `refusal`), or unknown once the request may have arrived without its reply telling. A
// failure is logged as "`what` failed".
QCoro::Task<MoveSeen> sendTableMove(std::function<QCoro::Task<BaseResponse<bool>>()> call, QString what, QString& refusal);

}  // namespace pos
