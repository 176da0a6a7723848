#pragma once
// The serving screen's interface to the back office (seven operations under
// "/api/v1/kiosk/serving"), and its repository, which passes every call straight through. The
// served-items ticket payload is handed on as raw JSON until its print record is read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/rest_call.h"
#include "data/remote/serving/serving_records.h"

#include <QCoroTask>
#include <memory>

namespace pos {

using ServedOrderPrintJson = json::Json;

class ServingOrderApi {
public:
    virtual ~ServingOrderApi() = default;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> orderItemIds) = 0;
    virtual QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> servedAll() = 0;
};

class ServingOrderApiImpl final : public ServingOrderApi, private remote::RestApi {
public:
    explicit ServingOrderApiImpl(std::shared_ptr<net::HttpClient> client) : RestApi(std::move(client)) {}
    QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString shopId) override;
    QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString shopId) override;
    QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString shopId) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> orderItemIds) override;
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) override;
    QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> servedAll() override;
};

// The repository has the same seven operations and adds nothing; it is its own type so the
// registry can hold both.
class ServingOrderRepository : public ServingOrderApi {};
class ServingOrderRepositoryImpl final : public ServingOrderRepository {
public:
    explicit ServingOrderRepositoryImpl(std::shared_ptr<ServingOrderApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString id) override {
        return api_->getOrder(std::move(id));
    }
    QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString id) override {
        return api_->getOrderByTable(std::move(id));
    }
    QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString id) override {
        return api_->getOrderByItem(std::move(id));
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> ids) override {
        return api_->servedItem(std::move(ids));
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString id) override {
        return api_->servedAllByOrder(std::move(id));
    }
    QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString id) override {
        return api_->servedAllByTable(std::move(id));
    }
    QCoro::Task<BaseResponse<bool>> servedAll() override { return api_->servedAll(); }

private:
    std::shared_ptr<ServingOrderApi> api_;
};

}  // namespace pos
