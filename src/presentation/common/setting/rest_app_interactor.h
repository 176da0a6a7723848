#pragma once
// The settings holder's back-office reads straight over the REST client, until the settings
// repository of the data layer takes their place: general, payment and refund settings, and
// the check of the shop's LAN deduct service.
#include "data/remote/corvask_api.h"
#include "data/remote/rest_call.h"
#include "presentation/common/setting/setting_cubit.h"

namespace pos {

class RestAppInteractor final : public remote::RestApi, public AppInteractor {
public:
    RestAppInteractor(std::shared_ptr<net::HttpClient> client, std::shared_ptr<CorvaskApi> corvask);
    QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting() override;
    QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting() override;
    QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting() override;
    QCoro::Task<bool> isCorvask() override;

private:
    std::shared_ptr<CorvaskApi> corvask_;
};

}  // namespace pos
