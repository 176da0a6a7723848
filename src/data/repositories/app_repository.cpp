#include "data/repositories/app_repository.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos {

QCoro::Task<BaseResponse<OrderPrint>> AppRepositoryImpl::getOrderPrint(QString orderId) {
    co_return co_await api_->getOrderPrint(std::move(orderId));
}

QCoro::Task<BaseResponse<std::vector<ExtraFee>>> AppRepositoryImpl::getExtraFees() { co_return co_await api_->getExtraFees(); }

QCoro::Task<BaseResponse<PaymentSetting>> AppRepositoryImpl::getPaymentSetting() { co_return co_await api_->getPaymentSetting(); }

QCoro::Task<BaseListResponse<RefundSetting>> AppRepositoryImpl::getRefundSetting() {
    co_return co_await api_->getRefundSetting();
}

QCoro::Task<BaseResponse<GeneralSetting>> AppRepositoryImpl::getGeneralSetting() {
    co_return co_await api_->getGeneralSetting(std::nullopt);
}

QCoro::Task<std::optional<QString>> AppRepositoryImpl::getPublicIP() {
    // The address-list check treats "unknown" as its own case; it must never fail the caller.
    try {
        const auto reply = co_await api_->getPublicIP();
        co_return reply.data;
    } catch (const std::exception& e) {
        logger(lcData()).w(QStringLiteral("The public address could not be read: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger(lcData()).w(QStringLiteral("The public address could not be read"));
    }
    co_return std::nullopt;
}

QCoro::Task<BaseResponse<UserPayout>> AppRepositoryImpl::getUserPayouts() { co_return co_await api_->getUserPayouts(); }

QCoro::Task<BaseListResponse<PrinterProfile>> AppRepositoryImpl::getPrinterProfiles() {
    co_return co_await api_->getPrinterProfiles();
}

QCoro::Task<bool> AppRepositoryImpl::isCorvask() {
    try {
        co_await corvask_->getCorvaskInfo(CorvaskApi::corvaskUrl());
        co_return true;
    } catch (const std::exception& e) {
        logger(lcData()).i(QStringLiteral("The LAN deduct service did not answer: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger(lcData()).i(QStringLiteral("The LAN deduct service did not answer"));
    }
    co_return false;
}

}  // namespace pos
