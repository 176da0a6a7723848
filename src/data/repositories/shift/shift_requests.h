#pragma once
// The bodies the shift interface sends, and the short shift the back office answers when a shift
// is opened. Amounts are cents; typed amounts become cents only through the rounding helper.
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/repositories/shift/shift.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class WithdrawalType { managerWithdrawal, purchasePayout };
inline constexpr EnumEntry<WithdrawalType> kWithdrawalTypeNames[] = {
    {WithdrawalType::managerWithdrawal, "manager_withdrawal"},
    {WithdrawalType::purchasePayout, "purchase_payout"},
};

struct ShiftCheckInRequest {
    std::optional<QString> shopId;
    std::optional<double> startingCash;  // cents
    // The opening cash as typed (in currency units): rounded to two decimals, then to whole cents.
    static ShiftCheckInRequest fromTyped(QString shopId, double typedAmount);
    json::OJson toJson() const;
    bool operator==(const ShiftCheckInRequest&) const = default;
};

struct ShiftCheckOutRequest {
    std::optional<QString> shopId;
    json::OJson toJson() const;
    bool operator==(const ShiftCheckOutRequest&) const = default;
};

struct ShiftAddWithdrawalRequest {
    QString shopId;  // empty when there is no current shop
    std::optional<QString> reason;
    std::optional<double> amount;         // cents
    std::optional<WithdrawalType> type;   // null for a cashier's pay-out
    std::optional<QString> approvedById;  // null for a cashier's pay-out
    static ShiftAddWithdrawalRequest fromTyped(QString shopId, QString reason, double typedAmount,
                                               std::optional<WithdrawalType> type = std::nullopt,
                                               std::optional<QString> approvedById = std::nullopt);
    json::OJson toJson() const;
    bool operator==(const ShiftAddWithdrawalRequest&) const = default;
};

struct CashOverAndShortRequest {
    std::optional<QString> reason;
    std::optional<double> amount;  // no builder sets it
    json::OJson toJson() const;
    bool operator==(const CashOverAndShortRequest&) const = default;
};

struct ShiftAddCashCountRequest {
    QString shopId;
    std::optional<double> cashCount;  // cents
    std::optional<CashOverAndShortRequest> cashOverAndShort;
    json::OJson toJson() const;
    bool operator==(const ShiftAddCashCountRequest&) const = default;
};

struct ShortShift {
    std::optional<QString> id{};
    std::optional<DateTime> checkInTime{};
    std::optional<DateTime> checkOutTime{};
    std::optional<QString> employeeId{};
    std::optional<QString> tenantId{};
    std::optional<QString> shopId{};
    std::optional<double> startingCash{};
    std::optional<std::vector<ShiftWithdrawal>> withdrawals{};
    static ShortShift fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShortShift&) const = default;
};

}  // namespace pos
