#pragma once
// One for the process (the registry holds it); every serving holder shares it.
#include "presentation/features/serving_order/interactor/serving_order_interactor.h"

namespace pos {

class ServingOrderInteractorImpl final : public ServingOrderInteractor {
public:
    ServingOrderInteractorImpl(std::shared_ptr<ServingOrderRepository> serving, std::shared_ptr<OrderRepository> orders);

    QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString shopId) override;
    QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString shopId) override;
    QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString shopId) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> orderItemIds) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) override;
    QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> servedAll() override;
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::vector<QString> orderIds) override;

private:
    std::shared_ptr<ServingOrderRepository> serving_;
    std::shared_ptr<OrderRepository> orders_;
};

}  // namespace pos
