#include "data/remote/customer_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

namespace {
const QString kCustomers = QStringLiteral("/api/v1/kiosk/customers");
}

std::vector<net::QueryEntry> pagedQuery(qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
                                        std::optional<QString> filter) {
    return {{"pageSize", net::QueryValue(pageSize)},
            {"pageIndex", net::QueryValue(pageIndex)},
            {"order", order ? std::optional<net::QueryValue>(*order) : std::nullopt},
            {"filter", filter ? std::optional<net::QueryValue>(*filter) : std::nullopt}};
}

QCoro::Task<BaseResponse<Customer>> CustomerApi::createCustomer(json::OJson body) {
    return call<Customer>(rest("POST", kCustomers, {}, std::move(body)), decode::record<Customer>());
}
QCoro::Task<BaseResponse<Customer>> CustomerApi::updateCustomer(json::OJson body) {
    return call<Customer>(rest("PUT", kCustomers, {}, std::move(body)), decode::record<Customer>());
}
QCoro::Task<BaseResponse<PaginationResponse<Customer>>> CustomerApi::getCustomers(qint64 size, qint64 index,
                                                                                  std::optional<QString> order,
                                                                                  std::optional<QString> filter) {
    return call<PaginationResponse<Customer>>(rest("GET", kCustomers, pagedQuery(size, index, order, filter)),
                                              decode::page<Customer>());
}
QCoro::Task<BaseResponse<Customer>> CustomerApi::getCustomerByCode(QString code) {
    return call<Customer>(rest("GET", kCustomers + "/code/" + net::pathSegment(code)), decode::record<Customer>());
}

QCoro::Task<BaseResponse<Customer>> CustomerApiV1::updateCustomer(json::OJson body) {
    return call<Customer>(rest("PUT", kCustomers, {}, std::move(body)), decode::record<Customer>());
}
QCoro::Task<BaseResponse<PaginationResponse<Customer>>> CustomerApiV1::getCustomers(qint64 size, qint64 index,
                                                                                    std::optional<QString> order,
                                                                                    std::optional<QString> filter) {
    return call<PaginationResponse<Customer>>(rest("GET", kCustomers, pagedQuery(size, index, order, filter)),
                                              decode::page<Customer>());
}
QCoro::Task<BaseResponse<Customer>> CustomerApiV1::getCustomerByCode(QString code) {
    return call<Customer>(rest("GET", kCustomers + "/" + net::pathSegment(code)), decode::record<Customer>());
}

}  // namespace pos
