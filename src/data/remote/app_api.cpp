#include "data/remote/app_api.h"

namespace pos {

namespace {
const QString kManagement = QStringLiteral("/api/v1/kiosk/management");

remote::RestCall get(QString path) {
    remote::RestCall c;
    c.path = std::move(path);
    return c;
}
template <class X>
auto recordReply() {
    return [](const json::Json& j) { return BaseResponse<X>::fromJson(j, decode::record<X>()); };
}
template <class X>
auto listReply() {
    return [](const json::Json& j) { return BaseListResponse<X>::fromJson(j, decode::record<X>()); };
}
}  // namespace

QCoro::Task<BaseResponse<OrderPrint>> AppApi::getOrderPrint(QString orderId) {
    if (orderId.trimmed().isEmpty()) throw AppApiArgumentError("the print data of an order needs the order's id");
    co_return co_await fetch<BaseResponse<OrderPrint>>(
        get(QStringLiteral("/api/v1/kiosk/order/print/") + net::pathSegment(orderId)), recordReply<OrderPrint>());
}

QCoro::Task<BaseResponse<std::vector<ExtraFee>>> AppApi::getExtraFees() {
    return fetch<BaseResponse<std::vector<ExtraFee>>>(get(kManagement + QStringLiteral("/extra-fees")), [](const json::Json& j) {
        return BaseResponse<std::vector<ExtraFee>>::fromJson(j, decode::listOf<ExtraFee>());
    });
}

QCoro::Task<BaseResponse<PaymentSetting>> AppApi::getPaymentSetting() {
    return fetch<BaseResponse<PaymentSetting>>(get(kManagement + QStringLiteral("/payment-settings")),
                                               recordReply<PaymentSetting>());
}

QCoro::Task<BaseListResponse<RefundSetting>> AppApi::getRefundSetting() {
    return fetch<BaseListResponse<RefundSetting>>(get(kManagement + QStringLiteral("/refund-setting")),
                                                  listReply<RefundSetting>());
}

QCoro::Task<BaseResponse<GeneralSetting>> AppApi::getGeneralSetting(std::optional<QString> origin) {
    remote::RestCall c = get(kManagement + QStringLiteral("/general-setting"));
    c.headers.emplace_back(QByteArrayLiteral("origin"), origin ? std::optional<QByteArray>(origin->toUtf8()) : std::nullopt);
    return fetch<BaseResponse<GeneralSetting>>(std::move(c), recordReply<GeneralSetting>());
}

QCoro::Task<BaseResponse<QString>> AppApi::getPublicIP() {
    return fetch<BaseResponse<QString>>(get(kManagement + QStringLiteral("/ip")), [](const json::Json& j) {
        return BaseResponse<QString>::fromJson(j, decode::text());
    });
}

QCoro::Task<BaseResponse<UserPayout>> AppApi::getUserPayouts() {
    return fetch<BaseResponse<UserPayout>>(get(kManagement + QStringLiteral("/employee/payouts")), recordReply<UserPayout>());
}

QCoro::Task<BaseListResponse<PrinterProfile>> AppApi::getPrinterProfiles() {
    return fetch<BaseListResponse<PrinterProfile>>(get(kManagement + QStringLiteral("/printer-profiles")),
                                                   listReply<PrinterProfile>());
}

}  // namespace pos
