#pragma once
// A shift interactor that answers only the batch-close figures and the batch close itself, as
// scripted; every other call is refused. Records the terminal asked for and the requests sent.
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/features/pos_order/fake_pos_order_interactor.h"

#include <stdexcept>

namespace pos::test {

class FakeCloseBatchInteractor final : public ShiftInteractor {
public:
    Operation<BaseResponse<CloseBatchData>> figures{.script = {}, .fallback = okReply(CloseBatchData{})};
    Operation<BaseResponse<bool>> close{.script = {}, .fallback = okReply(true)};
    std::vector<std::optional<QString>> askedTerminals;
    std::vector<BatchCloseRequest> closes;

    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> serial) override {
        askedTerminals.push_back(serial);
        return figures.play();
    }
    QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) override {
        closes.push_back(r);
        return close.play();
    }
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<Shift>> getShift(QString) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addWithdrawal(ShiftAddWithdrawalRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest) override { throw std::logic_error("not scripted"); }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime, DateTime) override {
        throw std::logic_error("not scripted");
    }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { throw std::logic_error("not scripted"); }
};

inline ShiftEmployee employee(const char* id, const char* first, std::optional<double> tip = std::nullopt) {
    ShiftEmployee e;
    e.id = QString::fromLatin1(id);
    e.firstname = QString::fromUtf8(first);
    e.lastname = QStringLiteral("Nguyễn");
    e.tip = tip;
    return e;
}

}  // namespace pos::test
