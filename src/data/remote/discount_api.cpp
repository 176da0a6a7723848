#include "data/remote/discount_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

namespace {
const QString kBase = QStringLiteral("/api/v1/kiosk/management");
}

QCoro::Task<BaseResponse<Coupon>> DiscountApi::getCoupon(QString code) {
    return call<Coupon>(rest("GET", kBase + "/discount-coupon/" + net::pathSegment(code)), decode::record<Coupon>());
}
QCoro::Task<BaseResponse<std::vector<Discount>>> DiscountApi::getDiscounts(QString shopId, std::optional<QString> filter,
                                                                           std::optional<std::vector<QString>> ids) {
    std::vector<net::QueryEntry> query = {{"shopId", net::QueryValue(std::move(shopId))}};
    query.push_back({"filter", filter ? std::optional<net::QueryValue>(*filter) : std::nullopt});
    query.push_back({"ids[]", ids ? std::optional<net::QueryValue>(*ids) : std::nullopt});
    return call<std::vector<Discount>>(rest("GET", kBase + "/discounts", std::move(query)), decode::listOf<Discount>());
}
QCoro::Task<BaseResponse<DiscountItemRes>> DiscountApi::createDiscountItem(json::OJson body) {
    return call<DiscountItemRes>(rest("POST", kBase + "/discount-item", {}, std::move(body)), decode::record<DiscountItemRes>());
}
QCoro::Task<BaseResponse<Discount>> DiscountApi::createDiscount(json::OJson body) {
    return call<Discount>(rest("POST", kBase + "/discounts", {}, std::move(body)), decode::record<Discount>());
}
QCoro::Task<BaseResponse<Discount>> DiscountApi::updateDiscount(json::OJson body) {
    return call<Discount>(rest("PUT", kBase + "/discounts", {}, std::move(body)), decode::record<Discount>());
}
QCoro::Task<BaseResponse<bool>> DiscountApi::deleteDiscount(QString id) {
    return call<bool>(rest("DELETE", kBase + "/discounts/" + net::pathSegment(id)), decode::boolean());
}

}  // namespace pos
