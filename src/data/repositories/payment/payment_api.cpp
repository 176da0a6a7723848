#include "data/repositories/payment/payment_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

QCoro::Task<BaseResponse<PlaceOrderRes>> PaymentApi::paymentOrder(json::OJson body) {
    return call<PlaceOrderRes>(rest("PUT", "/api/v1/kiosk/orders/payment", {}, std::move(body)), decode::record<PlaceOrderRes>());
}
QCoro::Task<BaseResponse<PlaceOrderRes>> PaymentApi::paymentGiftCard(json::OJson body) {
    return call<PlaceOrderRes>(rest("PUT", "/api/v1/kiosk/orders/payment-gift-card", {}, std::move(body)),
                               decode::record<PlaceOrderRes>());
}
QCoro::Task<BaseResponse<SplitPaymentRes>> PaymentApi::splitPayment(json::OJson body) {
    return call<SplitPaymentRes>(rest("PUT", "/api/v1/kiosk/orders/split-payment", {}, std::move(body)),
                                 decode::record<SplitPaymentRes>());
}
QCoro::Task<BaseResponse<bool>> PaymentApi::cancelPayment(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/orders/cancel-processing-payment", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> PaymentApi::signTransaction(QString id, json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/transactions/sign/" + net::pathSegment(id), {}, std::move(body)),
                      decode::boolean());
}
QCoro::Task<BaseResponse<OrderTransaction>> PaymentApi::checkFinixAuthorization(QString id) {
    return call<OrderTransaction>(rest("GET", "/api/v1/kiosk/orders-transaction/" + net::pathSegment(id) + "/authorization"),
                                  decode::record<OrderTransaction>());
}
QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> PaymentApi::paymentTerminals() {
    return call<std::vector<PaymentTerminalDevice>>(rest("GET", "/api/v1/kiosk/management/payment/terminals"),
                                                    decode::listOf<PaymentTerminalDevice>());
}
QCoro::Task<BaseResponse<bool>> PaymentApi::batchClose(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v2/kiosk/orders/batch-close", {}, std::move(body)), decode::boolean());
}

}  // namespace pos
