#include "data/repositories/shift/shift_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

namespace {
const QString kShift = QStringLiteral("/api/v1/kiosk/management/shift");
const QString kShiftV2 = QStringLiteral("/api/v2/kiosk/management/shift");
std::optional<net::QueryValue> shiftText(const std::optional<QString>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}
}  // namespace

QCoro::Task<BaseResponse<ShortShift>> ShiftApiImpl::checkIn(json::OJson body) {
    return call<ShortShift>(rest("POST", kShift + "/check-in", {}, std::move(body)), decode::record<ShortShift>());
}
QCoro::Task<BaseResponse<Shift>> ShiftApiImpl::getCurrentShiftSummary() {
    return call<Shift>(rest("GET", kShift + "/summary"), decode::record<Shift>());
}
QCoro::Task<BaseResponse<Shift>> ShiftApiImpl::getShift(QString shopId) {
    return call<Shift>(rest("GET", kShift + "/" + net::pathSegment(shopId)), decode::record<Shift>());
}
QCoro::Task<BaseResponse<ShiftModel>> ShiftApiImpl::getShiftV2(QString shopId) {
    return call<ShiftModel>(rest("GET", kShiftV2 + "/" + net::pathSegment(shopId)), decode::record<ShiftModel>());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::checkOut(json::OJson body) {
    return call<bool>(rest("PUT", kShift + "/check-out", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::checkOutV2(json::OJson body) {
    return call<bool>(rest("PUT", kShiftV2 + "/check-out", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::addWithdrawal(json::OJson body) {
    return call<bool>(rest("PUT", kShift + "/withdrawal", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::addManagerWithdrawal(ShiftAddWithdrawalRequest r) {
    return call<bool>(rest("PUT", kShiftV2 + "/withdrawal", {}, r.toJson()), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::addCashCount(json::OJson body) {
    return call<bool>(rest("PUT", kShift + "/add-cash-count", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> ShiftApiImpl::addCashSafe(CashSafeRequest r) {
    return call<bool>(rest("PUT", kShift + "/cash-safe", {}, r.toJson()), decode::boolean());
}
QCoro::Task<BaseResponse<CashSafeSetting>> ShiftApiImpl::getCashSafeSetting() {
    return call<CashSafeSetting>(rest("GET", kShift + "/cash-safe-setting"), decode::record<CashSafeSetting>());
}
QCoro::Task<BaseResponse<CloseBatchData>> ShiftApiImpl::getCloseBatchData(std::optional<QString> serial) {
    return call<CloseBatchData>(
        rest("GET", "/api/v1/kiosk/transactions/employees", {{QStringLiteral("deviceSerialNumber"), shiftText(serial)}}),
        decode::record<CloseBatchData>());
}
QCoro::Task<BaseListResponse<ShiftEmployee>> ShiftApiImpl::getShiftEmployees() {
    return callList<ShiftEmployee>(rest("GET", "/api/v1/kiosk/employees/shift"), decode::record<ShiftEmployee>());
}
QCoro::Task<BaseListResponse<Shift>> ShiftApiImpl::getHistoryShift(QString date) {
    return callList<Shift>(rest("GET", "/api/v1/shift/employee", {{QStringLiteral("date"), net::QueryValue(date)}}),
                           decode::record<Shift>());
}
QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> ShiftApiImpl::getClockInOutHistory(QString start, QString end) {
    return callList<ShiftClockInOutHistory>(
        rest("GET", kShiftV2 + "/clock-in-out",
             {{QStringLiteral("startDate"), net::QueryValue(start)}, {QStringLiteral("endDate"), net::QueryValue(end)}}),
        decode::record<ShiftClockInOutHistory>());
}
QCoro::Task<BaseResponse<ShiftClockInOutDetail>> ShiftApiImpl::getClockInOutDetail(QString id) {
    return call<ShiftClockInOutDetail>(rest("GET", kShiftV2 + "/clock-in-out/" + net::pathSegment(id)),
                                       decode::record<ShiftClockInOutDetail>());
}

}  // namespace pos
