#pragma once
// The shift endpoints as the cashier-shift and shift-management holders reach them. Each
// operation forwards to its repository and returns the reply unchanged; failures pass on to the
// calling holder. Registered once (singleton).
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"

#include <memory>

namespace pos {

class ShiftInteractor {
public:
    virtual ~ShiftInteractor() = default;
    virtual QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) = 0;
    virtual QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> deviceSerialNumber) = 0;
    virtual QCoro::Task<BaseResponse<Shift>> getShift(QString shiftId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addWithdrawal(ShiftAddWithdrawalRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) = 0;
    virtual QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString shiftId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) = 0;
    virtual QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime start, DateTime end) = 0;
    virtual QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() = 0;
};

class ShiftInteractorImpl final : public ShiftInteractor {
public:
    ShiftInteractorImpl(std::shared_ptr<ShiftRepository> shifts, std::shared_ptr<PaymentRepository> payments)
        : shifts_(std::move(shifts)), payments_(std::move(payments)) {}
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) override { return shifts_->getHistoryShift(day); }
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> serial) override {
        return shifts_->getCloseBatchData(std::move(serial));
    }
    QCoro::Task<BaseResponse<Shift>> getShift(QString id) override { return shifts_->getShift(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> addWithdrawal(ShiftAddWithdrawalRequest r) override {
        return shifts_->addWithDrawal(std::move(r));
    }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) override {
        return shifts_->addCashCount(std::move(r));
    }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString id) override { return shifts_->getShiftV2(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest r) override { return shifts_->addCashSafe(std::move(r)); }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest r) override {
        return shifts_->addManagerWithdrawal(std::move(r));
    }
    QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) override { return payments_->batchClose(std::move(r)); }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) override {
        return shifts_->getClockInOutDetail(std::move(id));
    }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime start, DateTime end) override {
        return shifts_->getClockInOutHistory(start, end);
    }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { return shifts_->getCashSafeSetting(); }

private:
    std::shared_ptr<ShiftRepository> shifts_;
    std::shared_ptr<PaymentRepository> payments_;
};

}  // namespace pos
