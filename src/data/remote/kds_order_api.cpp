#include "data/remote/kds_order_api.h"

#include "data/remote/rest_call.h"

namespace pos {

namespace {
const QString kKdsOrderApiBase = QStringLiteral("/api/v1/kds/management");
QString path(const char* tail) { return kKdsOrderApiBase + QLatin1String(tail); }
}  // namespace

using remote::rest;

QCoro::Task<BaseResponse<std::vector<KdsOrder>>> KdsOrderApiImpl::getOrders() {
    return call<std::vector<KdsOrder>>(rest("GET", path("/orders")), decode::listOf<KdsOrder>());
}
QCoro::Task<BaseResponse<std::vector<KdsOrder>>> KdsOrderApiImpl::getOrdersByIds(json::OJson body) {
    // A GET that carries its ids in a JSON body: what the back end reads.
    return call<std::vector<KdsOrder>>(rest("GET", path("/orders-by-ids"), {}, std::move(body)), decode::listOf<KdsOrder>());
}
QCoro::Task<BaseResponse<KdsSummary>> KdsOrderApiImpl::getSummaryItems() {
    return call<KdsSummary>(rest("GET", path("/summary-items")), decode::record<KdsSummary>());
}
QCoro::Task<BaseResponse<std::vector<KdsOrder>>> KdsOrderApiImpl::getHistoryCompletedOrders() {
    return call<std::vector<KdsOrder>>(rest("GET", path("/recall")), decode::listOf<KdsOrder>());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::clearAllHistoryCompletedOrders() {
    return call<bool>(rest("PUT", path("/clear-recall")), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::recallOrder(json::OJson body) {
    return call<bool>(rest("PUT", path("/recall"), {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::holdOrder(json::OJson body) {
    return call<bool>(rest("PUT", path("/hold"), {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::releaseHeldOrder(json::OJson body) {
    return call<bool>(rest("PUT", path("/release"), {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<KdsPriorityRes>> KdsOrderApiImpl::setPriority(json::OJson body) {
    return call<KdsPriorityRes>(rest("PUT", path("/priority"), {}, std::move(body)), decode::record<KdsPriorityRes>());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::setOrderPosition(json::OJson body) {
    return call<bool>(rest("PUT", path("/order-position"), {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> KdsOrderApiImpl::servedItem(QString orderItemId) {
    return call<ServedOrderPrintJson>(rest("PUT", path("/mark-as-done/") + net::pathSegment(orderItemId)), remote::rawJson());
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> KdsOrderApiImpl::servedAllByOrder(QString orderId) {
    return call<ServedOrderPrintJson>(rest("PUT", path("/order-completed/") + net::pathSegment(orderId)), remote::rawJson());
}
QCoro::Task<BaseResponse<bool>> KdsOrderApiImpl::servedAll() {
    return call<bool>(rest("PUT", path("/served-all-orders")), decode::boolean());
}
QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> KdsOrderApiImpl::getShopSetting() {
    return call<std::vector<KdsShopSetting>>(rest("GET", path("/shop-setting")), decode::listOf<KdsShopSetting>());
}
QCoro::Task<BaseResponse<KdsShopSetting>> KdsOrderApiImpl::updateShopSetting(json::OJson body) {
    return call<KdsShopSetting>(rest("POST", path("/shop-setting"), {}, std::move(body)), decode::record<KdsShopSetting>());
}

}  // namespace pos
