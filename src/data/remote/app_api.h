#pragma once
// The management endpoints of the back office that feed the terminal its shop data: an order's
// print data, the extra fees, the payment, refund and general settings, the terminal's public
// address as the back office sees it, the merchant's payout account and the printer profiles.
#include "data/models/catalog/general_setting.h"
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/printing/printer_device.h"
#include "data/models/order/extra_fee.h"
#include "data/models/order/payment_method.h"
#include "data/remote/rest_call.h"

#include <stdexcept>

namespace pos {

// An operation called with an argument it cannot be sent with (nothing is sent).
class AppApiArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class AppApi : public remote::RestApi {
public:
    using RestApi::RestApi;

    // A blank order id raises AppApiArgumentError: "/order/print/" alone names no order.
    virtual QCoro::Task<BaseResponse<OrderPrint>> getOrderPrint(QString orderId);
    // A "data" that is not a list reads as an empty list.
    virtual QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees();
    virtual QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting();
    virtual QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting();
    // origin: sent as the "origin" header when given.
    virtual QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting(std::optional<QString> origin = std::nullopt);
    virtual QCoro::Task<BaseResponse<QString>> getPublicIP();
    virtual QCoro::Task<BaseResponse<UserPayout>> getUserPayouts();
    virtual QCoro::Task<BaseListResponse<PrinterProfile>> getPrinterProfiles();
};

}  // namespace pos
