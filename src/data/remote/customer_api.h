#pragma once
// Customers, either in the customer-relations back end (CustomerApi, on its own client) or in
// the back office itself (CustomerApiV1, on the main client). Both page by 20.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/order/customer.h"
#include "data/remote/customer/update_customer_request.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

// The query of a page of customers or gift cards: "pageSize", "pageIndex", "order", "filter".
std::vector<net::QueryEntry> pagedQuery(qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
                                        std::optional<QString> filter);

class CustomerApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<Customer>> createCustomer(json::OJson body);
    virtual QCoro::Task<BaseResponse<Customer>> updateCustomer(json::OJson body);
    virtual QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(qint64 pageSize, qint64 pageIndex,
                                                                                 std::optional<QString> order,
                                                                                 std::optional<QString> filter);
    virtual QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code);
};

class CustomerApiV1 : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<Customer>> updateCustomer(json::OJson body);
    virtual QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(qint64 pageSize, qint64 pageIndex,
                                                                                 std::optional<QString> order,
                                                                                 std::optional<QString> filter);
    virtual QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code);
};

}  // namespace pos
