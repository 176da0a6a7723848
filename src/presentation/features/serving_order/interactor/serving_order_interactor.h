#pragma once
// The serving screen's use of the back office: the three tab reads, the serves, clearing the
// shop and refetching orders by id. The implementation forwards each call unchanged.
#include "common/network/base_response.h"
#include "data/models/order/order.h"
#include "data/remote/serving_order_api.h"

#include <QCoroTask>
#include <memory>
#include <vector>

namespace pos {

class OrderRepository;

class ServingOrderInteractor {
public:
    virtual ~ServingOrderInteractor() = default;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> orderItemIds) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> servedAll() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::vector<QString> orderIds) = 0;
};

}  // namespace pos
