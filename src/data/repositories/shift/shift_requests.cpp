#include "data/repositories/shift/shift_requests.h"

#include "common/core/rounding.h"
#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

ShiftCheckInRequest ShiftCheckInRequest::fromTyped(QString shopId, double typedAmount) {
    return {std::move(shopId), double(toCents(roundHalfAwayFromZero(typedAmount, 2)))};
}
OJson ShiftCheckInRequest::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["startingCash"] = json::opt(startingCash);
    return o;
}

OJson ShiftCheckOutRequest::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    return o;
}

ShiftAddWithdrawalRequest ShiftAddWithdrawalRequest::fromTyped(QString shopId, QString reason, double typedAmount,
                                                               std::optional<WithdrawalType> type,
                                                               std::optional<QString> approvedById) {
    return {std::move(shopId), std::move(reason), double(toCents(typedAmount)), type, std::move(approvedById)};
}
OJson ShiftAddWithdrawalRequest::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["reason"] = json::str(reason);
    o["amount"] = json::opt(amount);
    o["type"] = json::enumValue(kWithdrawalTypeNames, type);
    o["approvedById"] = json::str(approvedById);
    return o;
}

OJson CashOverAndShortRequest::toJson() const {
    OJson o = OJson::object();
    o["reason"] = json::str(reason);
    o["amount"] = json::opt(amount);
    return o;
}

OJson ShiftAddCashCountRequest::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["cashCount"] = json::opt(cashCount);
    o["cashOverAndShort"] = json::record(cashOverAndShort);
    return o;
}

ShortShift ShortShift::fromJson(const Json& j) {
    json::requireObject(j, "ShortShift");
    ShortShift s;
    s.id = json::optString(j, "id");
    s.checkInTime = json::optDateTime(j, "checkInTime");
    s.checkOutTime = json::optDateTime(j, "checkOutTime");
    s.employeeId = json::optString(j, "employeeId");
    s.tenantId = json::optString(j, "tenantId");
    s.shopId = json::optString(j, "shopId");
    s.startingCash = json::optDouble(j, "startingCash");
    s.withdrawals = json::optRecordList<ShiftWithdrawal>(j, "withdrawals");
    return s;
}
OJson ShortShift::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["checkInTime"] = json::dateTime(checkInTime);
    o["checkOutTime"] = json::dateTime(checkOutTime);
    o["employeeId"] = json::str(employeeId);
    o["tenantId"] = json::str(tenantId);
    o["shopId"] = json::str(shopId);
    o["startingCash"] = json::opt(startingCash);
    o["withdrawals"] = json::records(withdrawals);
    return o;
}

}  // namespace pos
