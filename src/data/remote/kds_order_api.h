#pragma once
// The kitchen display's interface to the back office: fifteen operations under
// "/api/v1/kds/management". The served-items ticket payload is handed on as raw JSON until its
// print record is read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/kds/kds_order.h"
#include "data/remote/kds/kds_setting.h"

#include <QCoroTask>
#include <memory>

namespace pos {

using ServedOrderPrintJson = json::Json;

class KdsOrderApi {
public:
    virtual ~KdsOrderApi() = default;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> holdOrder(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> releaseHeldOrder(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> setOrderPosition(json::Json request) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString orderItemId) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> servedAll() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() = 0;
    virtual QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(json::Json request) = 0;
};

class KdsOrderApiImpl final : public KdsOrderApi {
public:
    explicit KdsOrderApiImpl(std::shared_ptr<net::HttpClient> client) : client_(std::move(client)) {}
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() override;
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(json::Json request) override;
    QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() override;
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() override;
    QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() override;
    QCoro::Task<BaseResponse<bool>> recallOrder(json::Json request) override;
    QCoro::Task<BaseResponse<bool>> holdOrder(json::Json request) override;
    QCoro::Task<BaseResponse<bool>> releaseHeldOrder(json::Json request) override;
    QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(json::Json request) override;
    QCoro::Task<BaseResponse<bool>> setOrderPosition(json::Json request) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString orderItemId) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) override;
    QCoro::Task<BaseResponse<bool>> servedAll() override;
    QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() override;
    QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(json::Json request) override;

private:
    std::shared_ptr<net::HttpClient> client_;
};

}  // namespace pos
