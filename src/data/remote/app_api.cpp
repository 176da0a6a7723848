#include "data/remote/app_api.h"

namespace pos {

using remote::rest;

namespace {
const QString kManagement = QStringLiteral("/api/v1/kiosk/management");
}  // namespace

QCoro::Task<BaseResponse<OrderPrint>> AppApi::getOrderPrint(QString orderId) {
    if (orderId.trimmed().isEmpty()) throw AppApiArgumentError("the print data of an order needs the order's id");
    co_return co_await call<OrderPrint>(rest("GET", "/api/v1/kiosk/order/print/" + net::pathSegment(orderId)),
                                        decode::record<OrderPrint>());
}

QCoro::Task<BaseResponse<std::vector<ExtraFee>>> AppApi::getExtraFees() {
    return call<std::vector<ExtraFee>>(rest("GET", kManagement + "/extra-fees"), decode::listOf<ExtraFee>());
}

QCoro::Task<BaseResponse<PaymentSetting>> AppApi::getPaymentSetting() {
    return call<PaymentSetting>(rest("GET", kManagement + "/payment-settings"), decode::record<PaymentSetting>());
}

QCoro::Task<BaseListResponse<RefundSetting>> AppApi::getRefundSetting() {
    return callList<RefundSetting>(rest("GET", kManagement + "/refund-setting"), decode::record<RefundSetting>());
}

QCoro::Task<BaseResponse<GeneralSetting>> AppApi::getGeneralSetting(std::optional<QString> origin) {
    remote::RestCall c = rest("GET", kManagement + "/general-setting");
    c.headers.emplace_back(QByteArrayLiteral("origin"), origin ? std::optional<QByteArray>(origin->toUtf8()) : std::nullopt);
    return call<GeneralSetting>(std::move(c), decode::record<GeneralSetting>());
}

QCoro::Task<BaseResponse<QString>> AppApi::getPublicIP() {
    return call<QString>(rest("GET", kManagement + "/ip"), decode::text());
}

QCoro::Task<BaseResponse<UserPayout>> AppApi::getUserPayouts() {
    return call<UserPayout>(rest("GET", kManagement + "/employee/payouts"), decode::record<UserPayout>());
}

QCoro::Task<BaseListResponse<PrinterProfile>> AppApi::getPrinterProfiles() {
    return callList<PrinterProfile>(rest("GET", kManagement + "/printer-profiles"), decode::record<PrinterProfile>());
}

}  // namespace pos
