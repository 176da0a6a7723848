#pragma once
// The kitchen display's interface to the back office: fifteen operations under
// "/api/v1/kds/management". The served-items ticket payload is handed on as raw JSON until its
// print record is read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/kds/kds_order.h"
#include "data/remote/kds/kds_setting.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

using ServedOrderPrintJson = json::Json;

class KdsOrderApi {
public:
    virtual ~KdsOrderApi() = default;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> holdOrder(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> releaseHeldOrder(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> setOrderPosition(json::OJson request) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString orderItemId) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> servedAll() = 0;
    virtual QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() = 0;
    virtual QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(json::OJson request) = 0;
};

class KdsOrderApiImpl final : public KdsOrderApi, private remote::RestApi {
public:
    explicit KdsOrderApiImpl(std::shared_ptr<net::HttpClient> client) : RestApi(std::move(client)) {}
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() override;
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(json::OJson request) override;
    QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() override;
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() override;
    QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() override;
    QCoro::Task<BaseResponse<bool>> recallOrder(json::OJson request) override;
    QCoro::Task<BaseResponse<bool>> holdOrder(json::OJson request) override;
    QCoro::Task<BaseResponse<bool>> releaseHeldOrder(json::OJson request) override;
    QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(json::OJson request) override;
    QCoro::Task<BaseResponse<bool>> setOrderPosition(json::OJson request) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString orderItemId) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) override;
    QCoro::Task<BaseResponse<bool>> servedAll() override;
    QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() override;
    QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(json::OJson request) override;
};

}  // namespace pos
