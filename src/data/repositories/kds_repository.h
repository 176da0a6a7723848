#pragma once
// The kitchen display's repository: the same fifteen operations as its interface, each turning
// its request record into JSON and returning the interface's envelope unchanged.
#include "data/remote/kds_order_api.h"

namespace pos {

class KdsRepository {
public:
    virtual ~KdsRepository() = default;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(KdsOrderByIdRequest request) = 0;
    virtual QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(KdsRecallOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> holdOrder(KdsHoldOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> releaseHeldOrder(KdsReleaseOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(KdsPriorityRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> setOrderPosition(KdsPositionOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString orderItemId) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> servedAll() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() = 0;
    virtual QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(KdsUpdateShopSettingRequest request) = 0;
};

class KdsRepositoryImpl final : public KdsRepository {
public:
    explicit KdsRepositoryImpl(std::shared_ptr<KdsOrderApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() override { return api_->getOrders(); }
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(KdsOrderByIdRequest r) override {
        return api_->getOrdersByIds(r.toJson());
    }
    QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() override { return api_->getSummaryItems(); }
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() override {
        return api_->getHistoryCompletedOrders();
    }
    QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() override { return api_->clearAllHistoryCompletedOrders(); }
    QCoro::Task<BaseResponse<bool>> recallOrder(KdsRecallOrderRequest r) override { return api_->recallOrder(r.toJson()); }
    QCoro::Task<BaseResponse<bool>> holdOrder(KdsHoldOrderRequest r) override { return api_->holdOrder(r.toJson()); }
    QCoro::Task<BaseResponse<bool>> releaseHeldOrder(KdsReleaseOrderRequest r) override {
        return api_->releaseHeldOrder(r.toJson());
    }
    QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(KdsPriorityRequest r) override { return api_->setPriority(r.toJson()); }
    QCoro::Task<BaseResponse<bool>> setOrderPosition(KdsPositionOrderRequest r) override {
        return api_->setOrderPosition(r.toJson());
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString id) override { return api_->servedItem(std::move(id)); }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString id) override {
        return api_->servedAllByOrder(std::move(id));
    }
    QCoro::Task<BaseResponse<bool>> servedAll() override { return api_->servedAll(); }
    QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() override { return api_->getShopSetting(); }
    QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(KdsUpdateShopSettingRequest r) override {
        return api_->updateShopSetting(r.toJson());
    }

private:
    std::shared_ptr<KdsOrderApi> api_;
};

}  // namespace pos
