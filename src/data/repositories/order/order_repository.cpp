#include "data/repositories/order/order_repository.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/remote/reply_failure.h"

namespace pos {

QCoro::Task<BaseResponse<PlaceOrderRes>> OrderRepositoryImpl::placeOrder(PlaceOrderRequest request) {
    auto reply = co_await api_->placeOrder(body(request));
    if (!reply.isSuccess)
        remote::failWithCode(QStringLiteral("error"), QStringLiteral("the order was not placed"),
                             QStringLiteral("/api/v1/kiosk/orders/place-order"));
    // Placed, says the back office, without the new order's id: the reply cannot be read as
    // placed, so what became of the order is unknown.
    if (!PlaceOrderResExt::isPlaced(reply)) throw json::ReadError("the placed order's reply has no order id");
    co_return reply;
}

namespace {
BaseResponse<CorvaskDeductRes> corvaskReply(CorvaskDeductRes res) {
    BaseResponse<CorvaskDeductRes> out;
    out.isSuccess = res.status == QStringLiteral("1");
    out.data = std::move(res);
    return out;
}
BaseResponse<CorvaskDeductRes> corvaskRefused(const char* error, const char* message) {
    BaseResponse<CorvaskDeductRes> out;
    CorvaskDeductRes res;
    res.error = QString::fromLatin1(error);
    res.message = QString::fromLatin1(message);
    out.data = res;
    return out;
}
}  // namespace

// Sent once: a charge that timed out may still have gone through, so it is never repeated here.
QCoro::Task<BaseResponse<CorvaskDeductRes>> OrderRepositoryImpl::deduct(DeductRequest request) {
    if (!CorvaskApi::hasCorvaskKey()) {
        logger(lcData()).w(QStringLiteral("deduct refused: the shop has no deduct service key"));
        co_return corvaskRefused("corvask_key_missing", "The deduct service is not set up for this shop");
    }
    try {
        auto res = co_await corvask_->deduct(request.toJson(), CorvaskApi::corvaskUrl());
        co_return corvaskReply(std::move(res));
    } catch (const std::exception& e) {
        logger(lcData()).e(QStringLiteral("deduct of order %1 failed").arg(request.orderid.value_or(QStringLiteral("-"))), e);
    } catch (...) {
        logger(lcData()).e(QStringLiteral("deduct failed"), std::current_exception());
    }
    co_return BaseResponse<CorvaskDeductRes>{CorvaskDeductRes{}, std::nullopt, false};
}

QCoro::Task<BaseResponse<CorvaskDeductRes>> OrderRepositoryImpl::corvaskMess(CorvaskMessRequest request) {
    if (!CorvaskApi::hasCorvaskKey()) {
        logger(lcData()).w(QStringLiteral("message refused: the shop has no deduct service key"));
        co_return corvaskRefused("corvask_key_missing", "The deduct service is not set up for this shop");
    }
    try {
        auto res = co_await corvask_->mess(request.toJson(), CorvaskApi::corvaskUrl());
        co_return corvaskReply(std::move(res));
    } catch (const std::exception& e) {
        logger(lcData()).e(QStringLiteral("message to the shop PC failed"), e);
    } catch (...) {
        logger(lcData()).e(QStringLiteral("message to the shop PC failed"), std::current_exception());
    }
    co_return BaseResponse<CorvaskDeductRes>{CorvaskDeductRes{}, std::nullopt, false};
}

}  // namespace pos
