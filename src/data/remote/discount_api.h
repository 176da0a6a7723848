#pragma once
// The shop's discounts in the back office: coupons by code, the discount list, and manual
// discounts on one cart item or on a whole order.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/order/discount.h"
#include "data/remote/discount/discount_request.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class DiscountApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code);
    virtual QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter,
                                                                          std::optional<std::vector<QString>> ids);
    virtual QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(json::OJson body);
    virtual QCoro::Task<BaseResponse<Discount>> createDiscount(json::OJson body);
    virtual QCoro::Task<BaseResponse<Discount>> updateDiscount(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id);
};

}  // namespace pos
