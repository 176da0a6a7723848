#pragma once
// The repository of discounts. A priced item discount must carry its price (without one the
// item would silently go free); a manual discount that could not be deleted is logged, since
// nobody waits for that call.
#include "data/remote/discount_api.h"

namespace pos {

class DiscountRepository {
public:
    virtual ~DiscountRepository() = default;
    virtual QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter = {},
                                                                          std::optional<std::vector<QString>> ids = {}) = 0;
    // Raises the code "error" when the reply has no item or no price.
    virtual QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id) = 0;
};

class DiscountRepositoryImpl final : public DiscountRepository {
public:
    explicit DiscountRepositoryImpl(std::shared_ptr<DiscountApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override { return api_->getCoupon(std::move(code)); }
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter,
                                                                  std::optional<std::vector<QString>> ids) override {
        return api_->getDiscounts(std::move(shopId), std::move(filter), std::move(ids));
    }
    QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest request) override;
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest r) override {
        return api_->createDiscount(r.toJson());
    }
    QCoro::Task<BaseResponse<Discount>> updateDiscount(UpdateDiscountRequest r) override {
        return api_->updateDiscount(r.toJson());
    }
    QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id) override;

private:
    std::shared_ptr<DiscountApi> api_;
};

}  // namespace pos
