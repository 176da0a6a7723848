#pragma once
// Gift cards: the paged list (20 a page) and one code.
#include "data/remote/gift_card_api.h"

namespace pos {

class GiftCardRepository {
public:
    static constexpr qint64 kPageSize = 20;
    virtual ~GiftCardRepository() = default;
    virtual QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(std::optional<QString> filter,
                                                                                 std::optional<QString> order,
                                                                                 qint64 pageIndex) = 0;
    virtual QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString code) = 0;
};

class GiftCardRepositoryImpl final : public GiftCardRepository {
public:
    explicit GiftCardRepositoryImpl(std::shared_ptr<GiftCardApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(std::optional<QString> filter,
                                                                         std::optional<QString> order,
                                                                         qint64 pageIndex) override {
        return api_->getGiftCards(kPageSize, pageIndex, std::move(order), std::move(filter));
    }
    QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString code) override {
        return api_->getGiftCardCode(std::move(code));
    }

private:
    std::shared_ptr<GiftCardApi> api_;
};

}  // namespace pos
