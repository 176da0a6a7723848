#include "data/repositories/discount_repository.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/remote/reply_failure.h"

namespace pos {

QCoro::Task<BaseResponse<DiscountItemRes>> DiscountRepositoryImpl::createDiscountItem(CreateDiscountItemRequest request) {
    json::OJson body = request.toJson();
    auto reply = co_await api_->createDiscountItem(std::move(body));
    if (!reply.data || !reply.data->price)
        remote::failWithCode(QStringLiteral("error"), QStringLiteral("the item discount came back without a price"),
                             QStringLiteral("/api/v1/kiosk/management/discount-item"));
    co_return reply;
}

QCoro::Task<BaseResponse<bool>> DiscountRepositoryImpl::deleteDiscount(QString id) {
    std::exception_ptr failure;
    try {
        auto reply = co_await api_->deleteDiscount(id);
        if (reply.data != true) logger(lcData()).w(QStringLiteral("manual discount %1 was not deleted").arg(id));
        co_return reply;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcData()).e(QStringLiteral("deleting manual discount %1 failed").arg(id), failure);
    std::rethrow_exception(failure);
}

}  // namespace pos
