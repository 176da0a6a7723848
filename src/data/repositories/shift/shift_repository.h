#pragma once
// The shift repository: writes the request records, converts the dates of the history reads to
// UTC and returns every envelope unchanged.
#include "data/repositories/shift/shift_api.h"

namespace pos {

namespace ShiftCheckOut {
// A check-out is done only when the reply says so (data true); any other answer leaves the
// shift open and is reported by the caller.
bool isDone(const BaseResponse<bool>& reply);
}  // namespace ShiftCheckOut

class ShiftRepository {
public:
    virtual ~ShiftRepository() = default;
    virtual QCoro::Task<BaseResponse<ShortShift>> checkIn(ShiftCheckInRequest r) = 0;
    virtual QCoro::Task<BaseResponse<Shift>> getCurrentShiftSummary() = 0;
    virtual QCoro::Task<BaseResponse<Shift>> getShift(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkOut(ShiftCheckOutRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkOutV2(ShiftCheckOutRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addWithDrawal(ShiftAddWithdrawalRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest r) = 0;
    virtual QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() = 0;
    virtual QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> deviceSerialNumber) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() = 0;
    virtual QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime start, DateTime end) = 0;
    virtual QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) = 0;
};

class ShiftRepositoryImpl final : public ShiftRepository {
public:
    explicit ShiftRepositoryImpl(std::shared_ptr<ShiftApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<ShortShift>> checkIn(ShiftCheckInRequest r) override { return api_->checkIn(body(r)); }
    QCoro::Task<BaseResponse<Shift>> getCurrentShiftSummary() override { return api_->getCurrentShiftSummary(); }
    QCoro::Task<BaseResponse<Shift>> getShift(QString id) override { return api_->getShift(std::move(id)); }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString id) override { return api_->getShiftV2(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> checkOut(ShiftCheckOutRequest r) override { return api_->checkOut(body(r)); }
    QCoro::Task<BaseResponse<bool>> checkOutV2(ShiftCheckOutRequest r) override { return api_->checkOutV2(body(r)); }
    QCoro::Task<BaseResponse<bool>> addWithDrawal(ShiftAddWithdrawalRequest r) override { return api_->addWithdrawal(body(r)); }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest r) override {
        return api_->addManagerWithdrawal(std::move(r));
    }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) override { return api_->addCashCount(body(r)); }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest r) override { return api_->addCashSafe(std::move(r)); }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { return api_->getCashSafeSetting(); }
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> serial) override {
        return api_->getCloseBatchData(std::move(serial));
    }
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override { return api_->getShiftEmployees(); }
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) override {
        return api_->getHistoryShift(day.toUtc().toIso());
    }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime start, DateTime end) override {
        return api_->getClockInOutHistory(start.toUtc().toIso(), end.toUtc().toIso());
    }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) override {
        return api_->getClockInOutDetail(std::move(id));
    }

private:
    template <class R>
    static json::OJson body(const R& r) {
        return r.toJson();
    }
    std::shared_ptr<ShiftApi> api_;
};

inline bool ShiftCheckOut::isDone(const BaseResponse<bool>& reply) { return reply.data.value_or(false); }

}  // namespace pos
