#pragma once
// A scripted shift back end for the cashier-shift holders: every call is recorded with its
// argument, then answered by the next scripted step of its operation (or a default), which may
// wait on a gate the test opens.
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/features/pos_order/fake_pos_order_interactor.h"

#include <QStringList>
#include <vector>

namespace pos::test {

class FakeShiftInteractor final : public ShiftInteractor {
public:
    QStringList shiftIds;
    std::vector<DateTime> historyDays;
    std::vector<ShiftAddWithdrawalRequest> withdrawals;
    std::vector<ShiftAddCashCountRequest> cashCounts;
    std::vector<BatchCloseRequest> batchCloses;

    Operation<BaseResponse<Shift>> shift{.script = {}, .fallback = okReply(Shift{})};
    Operation<BaseListResponse<Shift>> history;
    Operation<BaseResponse<bool>> withdrawal{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<bool>> cashCount{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<bool>> batch{.script = {}, .fallback = okReply(true)};

    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) override {
        historyDays.push_back(day);
        return history.play();
    }
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString>) override {
        co_return BaseResponse<CloseBatchData>{};
    }
    QCoro::Task<BaseResponse<Shift>> getShift(QString id) override {
        shiftIds << id;
        return shift.play();
    }
    QCoro::Task<BaseResponse<bool>> addWithdrawal(ShiftAddWithdrawalRequest r) override {
        withdrawals.push_back(r);
        return withdrawal.play();
    }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) override {
        cashCounts.push_back(r);
        return cashCount.play();
    }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString) override { co_return BaseResponse<ShiftModel>{}; }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest) override { co_return BaseResponse<bool>{}; }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest) override { co_return BaseResponse<bool>{}; }
    QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) override {
        batchCloses.push_back(r);
        return batch.play();
    }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString) override {
        co_return BaseResponse<ShiftClockInOutDetail>{};
    }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime, DateTime) override {
        co_return BaseListResponse<ShiftClockInOutHistory>{};
    }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { co_return BaseResponse<CashSafeSetting>{}; }
};

template <class T>
BaseListResponse<T> okList(std::vector<T> rows) {
    BaseListResponse<T> r;
    r.data = std::move(rows);
    r.isSuccess = true;
    return r;
}

}  // namespace pos::test
