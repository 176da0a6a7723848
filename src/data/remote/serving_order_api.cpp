#include "data/remote/serving_order_api.h"

#include "data/remote/rest_call.h"

namespace pos {

namespace {
QString path(const char* tail) { return QStringLiteral("/api/v1/kiosk/serving") + QLatin1String(tail); }
template <class T>
auto servingRes() {
    return [](const json::Json& v) -> ServingOrderRes<T> {
        if (!v.is_object()) json::wrongKind("data", "an object");
        return ServingOrderRes<T>::fromJson(v);
    };
}
}  // namespace

using remote::rest;

QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> ServingOrderApiImpl::getOrder(QString shopId) {
    return call<ServingOrderRes<ServingOrder>>(rest("GET", path("/by-orders/") + net::pathSegment(shopId)),
                                               servingRes<ServingOrder>());
}
QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> ServingOrderApiImpl::getOrderByTable(QString shopId) {
    return call<ServingOrderRes<ServingTable>>(rest("GET", path("/by-tables/") + net::pathSegment(shopId)),
                                               servingRes<ServingTable>());
}
QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> ServingOrderApiImpl::getOrderByItem(QString shopId) {
    return call<ServingOrderRes<ServingItemProduct>>(rest("GET", path("/by-items/") + net::pathSegment(shopId)),
                                                     servingRes<ServingItemProduct>());
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> ServingOrderApiImpl::servedItem(std::vector<QString> orderItemIds) {
    return call<ServedOrderPrintJson>(
        rest("PUT", path("/served-item"), {{QStringLiteral("orderItemIds[]"), net::QueryValue(std::move(orderItemIds))}}),
        remote::rawJson());
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> ServingOrderApiImpl::servedAllByOrder(QString orderId) {
    return call<ServedOrderPrintJson>(rest("PUT", path("/served-all-by-order/") + net::pathSegment(orderId)), remote::rawJson());
}
QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> ServingOrderApiImpl::servedAllByTable(QString tableId) {
    return call<std::vector<ServedOrderPrintJson>>(rest("PUT", path("/served-all-by-table/") + net::pathSegment(tableId)),
                                                   remote::rawJsonList());
}
QCoro::Task<BaseResponse<bool>> ServingOrderApiImpl::servedAll() {
    return call<bool>(rest("PUT", path("/shop-orders")), decode::boolean());
}

}  // namespace pos
