#include "presentation/common/setting/rest_app_interactor.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos {

RestAppInteractor::RestAppInteractor(std::shared_ptr<net::HttpClient> client, std::shared_ptr<CorvaskApi> corvask)
    : RestApi(std::move(client)), corvask_(std::move(corvask)) {}

QCoro::Task<BaseResponse<GeneralSetting>> RestAppInteractor::getGeneralSetting() {
    const remote::RestCall request{QStringLiteral("GET"), QStringLiteral("/api/v1/kiosk/management/general-setting")};
    const auto j = co_await send(request);
    co_return BaseResponse<GeneralSetting>::fromJson(j, decode::record<GeneralSetting>());
}

QCoro::Task<BaseResponse<PaymentSetting>> RestAppInteractor::getPaymentSetting() {
    const remote::RestCall request{QStringLiteral("GET"), QStringLiteral("/api/v1/kiosk/management/payment-settings")};
    const auto j = co_await send(request);
    co_return BaseResponse<PaymentSetting>::fromJson(j, decode::record<PaymentSetting>());
}

QCoro::Task<BaseListResponse<RefundSetting>> RestAppInteractor::getRefundSetting() {
    const remote::RestCall request{QStringLiteral("GET"), QStringLiteral("/api/v1/kiosk/management/refund-setting")};
    const auto j = co_await send(request);
    co_return BaseListResponse<RefundSetting>::fromJson(j, decode::record<RefundSetting>());
}

QCoro::Task<bool> RestAppInteractor::isCorvask() {
    if (!corvask_) co_return false;
    try {
        co_await corvask_->getCorvaskInfo(CorvaskApi::corvaskUrl());
        co_return true;
    } catch (...) {
        logger(lcUi()).w(QStringLiteral("LAN deduct service did not answer"));
    }
    co_return false;
}

}  // namespace pos
