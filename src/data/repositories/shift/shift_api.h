#pragma once
// The cashier's shift at the back office: sixteen operations (check-in and check-out, the open
// shift in its three forms, pay-outs, cash counts, the cash safe, close-batch figures, employees,
// shift history and clock-in records).
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/repositories/shift/shift.h"
#include "data/repositories/shift/shift_management.h"
#include "data/remote/rest_call.h"
#include "data/repositories/shift/shift_requests.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class ShiftApi {
public:
    virtual ~ShiftApi() = default;
    virtual QCoro::Task<BaseResponse<ShortShift>> checkIn(json::OJson body) = 0;
    virtual QCoro::Task<BaseResponse<Shift>> getCurrentShiftSummary() = 0;
    virtual QCoro::Task<BaseResponse<Shift>> getShift(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkOut(json::OJson body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkOutV2(json::OJson body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addWithdrawal(json::OJson body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashCount(json::OJson body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest request) = 0;
    virtual QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() = 0;
    virtual QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> deviceSerialNumber) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() = 0;
    virtual QCoro::Task<BaseListResponse<Shift>> getHistoryShift(QString dateUtcIso) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(QString startUtcIso,
                                                                                       QString endUtcIso) = 0;
    virtual QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) = 0;
};

class ShiftApiImpl final : public ShiftApi, private remote::RestApi {
public:
    explicit ShiftApiImpl(std::shared_ptr<net::HttpClient> client) : RestApi(std::move(client)) {}
    QCoro::Task<BaseResponse<ShortShift>> checkIn(json::OJson body) override;
    QCoro::Task<BaseResponse<Shift>> getCurrentShiftSummary() override;
    QCoro::Task<BaseResponse<Shift>> getShift(QString shopId) override;
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString shopId) override;
    QCoro::Task<BaseResponse<bool>> checkOut(json::OJson body) override;
    QCoro::Task<BaseResponse<bool>> checkOutV2(json::OJson body) override;
    QCoro::Task<BaseResponse<bool>> addWithdrawal(json::OJson body) override;
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest request) override;
    QCoro::Task<BaseResponse<bool>> addCashCount(json::OJson body) override;
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest request) override;
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override;
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> deviceSerialNumber) override;
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override;
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(QString dateUtcIso) override;
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(QString startUtcIso, QString endUtcIso) override;
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) override;
};

}  // namespace pos
