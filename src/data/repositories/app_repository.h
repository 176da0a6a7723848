#pragma once
// The shop's management data as the settings, cart and printing code sees it, and the check of
// the LAN deduct service. Failures pass to the caller except where said.
#include "data/remote/app_api.h"
#include "data/remote/corvask_api.h"

#include <memory>

namespace pos {

class AppRepository {
public:
    virtual ~AppRepository() = default;
    virtual QCoro::Task<BaseResponse<OrderPrint>> getOrderPrint(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() = 0;
    virtual QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting() = 0;
    virtual QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting() = 0;
    virtual QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting() = 0;
    // The terminal's public address; absent when the reply has none or on any failure.
    virtual QCoro::Task<std::optional<QString>> getPublicIP() = 0;
    virtual QCoro::Task<BaseResponse<UserPayout>> getUserPayouts() = 0;
    virtual QCoro::Task<BaseListResponse<PrinterProfile>> getPrinterProfiles() = 0;
    // The LAN deduct service at the address its client holds answered its info call; false on
    // any failure (no address, nothing listening, a reply that does not read).
    virtual QCoro::Task<bool> isCorvask() = 0;
};

class AppRepositoryImpl final : public AppRepository {
public:
    AppRepositoryImpl(std::shared_ptr<AppApi> api, std::shared_ptr<CorvaskApi> corvask)
        : api_(std::move(api)), corvask_(std::move(corvask)) {}

    QCoro::Task<BaseResponse<OrderPrint>> getOrderPrint(QString orderId) override;
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override;
    QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting() override;
    QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting() override;
    QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting() override;
    QCoro::Task<std::optional<QString>> getPublicIP() override;
    QCoro::Task<BaseResponse<UserPayout>> getUserPayouts() override;
    QCoro::Task<BaseListResponse<PrinterProfile>> getPrinterProfiles() override;
    QCoro::Task<bool> isCorvask() override;

private:
    std::shared_ptr<AppApi> api_;
    std::shared_ptr<CorvaskApi> corvask_;
};

}  // namespace pos
