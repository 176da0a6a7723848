#pragma once
// The manager's shift report, clock-in history, tip sharing and cash-safe records.
#include "data/repositories/shift/shift.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ShiftCategory {
    std::optional<QString> id;
    std::optional<QString> name;
    std::vector<ShiftProduct> products;

    static ShiftCategory fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftCategory&) const = default;
};

struct TipSharing {
    std::optional<QString> employeeId;
    std::optional<QString> employeeFullname;
    double tipPercentage = 0;  // 50 means 50 %
    double tipAmount = 0;

    static TipSharing fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TipSharing&) const = default;
};

struct ShiftManagementPayment {
    std::optional<QString> name;  // the back office's, in the shop's language
    double total = 0;
    std::optional<PaymentMethodTypeEnum> paymentMethod;  // a text naming no method reads as absent

    static ShiftManagementPayment fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftManagementPayment&) const = default;
};

struct WithdrawalModel {
    std::optional<QString> reason;
    double amount = 0;

    static WithdrawalModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const WithdrawalModel&) const = default;
};

struct ShiftModel {
    std::optional<QString> id;
    std::optional<DateTime> checkInTime;
    std::optional<DateTime> checkOutTime;
    std::optional<ShiftEmployee> employee;
    std::vector<ShiftCategory> categories;
    std::vector<ShiftProduct> toppings;
    qint64 itemQuantity = 0;
    qint64 voidedOrders = 0;
    double voidedAmount = 0;
    qint64 discountedOrders = 0;
    double discountedAmount = 0;
    qint64 refundedOrders = 0;
    double refundedAmount = 0;
    qint64 openOrders = 0;
    double openOrderAmount = 0;
    qint64 servedCustomers = 0;
    qint64 totalServedCustomers = 0;
    qint64 ordersTaken = 0;
    double startingCash = 0;
    double extraFee = 0;
    double netSale = 0;
    double taxes = 0;
    double grossSale = 0;
    double drawerCashSale = 0;
    double lessStartCash = 0;
    double managerWithdrawals = 0;
    double purchasePayout = 0;
    double totalCreditTipWithdrawal = 0;
    double totalAmountWithdrawal = 0;
    double totalTipWithdrawal = 0;
    double totalCreditTip = 0;
    double totalTips = 0;
    double totalNetTips = 0;
    std::vector<TipSharing> tipSharing;
    std::vector<ShiftManagementPayment> payments;
    std::vector<WithdrawalModel> purchasePayouts;
    std::optional<StockLog> stockLog;
    double netCash = 0;
    std::optional<double> shortOverAmount;
    std::optional<CashOverAndShort> cashOverAndShort;
    std::optional<double> cashCount;
    std::optional<double> cashSafeUsed;

    static ShiftModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftModel&) const = default;
};

namespace ShiftModelX {
// The rows of the printed stock report: one per current stock entry.
std::vector<IngredientStockToPrint> stockPrint(const ShiftModel& m);
}  // namespace ShiftModelX

struct ShiftClockInOutHistory {
    std::optional<QString> id;
    std::optional<DateTime> checkInTime;
    std::optional<DateTime> checkOutTime;
    std::optional<qint64> incrementId;

    static ShiftClockInOutHistory fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftClockInOutHistory&) const = default;
};

struct ShiftClockInOutDetail {
    std::optional<QString> id;
    std::optional<qint64> incrementId;
    std::optional<DateTime> checkInTime;
    std::optional<DateTime> checkOutTime;
    std::optional<ShiftEmployee> employee;
    std::optional<QString> shopId;
    std::optional<QString> tenantId;
    std::optional<double> netSale;
    std::optional<double> extraFee;
    std::optional<DateTime> generatedReportOn;
    qint64 soldOrders = 0;
    std::vector<ShiftManagementPayment> payments;

    static ShiftClockInOutDetail fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftClockInOutDetail&) const = default;
};

struct CashSafeSetting {
    bool isActive = false;

    static CashSafeSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CashSafeSetting&) const = default;
};

enum class CashSafeTransactionType { withdraws, deposits };
enum class CashSafeType { manager_withdraw, cash_count };
POS_ENUM_TABLE(CashSafeTransactionType, kCashSafeTransactionTypeStrings,
               {{CashSafeTransactionType::withdraws, "withdraws"}, {CashSafeTransactionType::deposits, "deposits"}});
POS_ENUM_TABLE(CashSafeType, kCashSafeTypeStrings,
               {{CashSafeType::manager_withdraw, "manager_withdraw"}, {CashSafeType::cash_count, "cash_count"}});
QString enumName(CashSafeTransactionType v);
QString enumName(CashSafeType v);

// Body of a deposit to or a withdrawal from the cash safe (written only).
struct CashSafeRequest {
    CashSafeTransactionType type = CashSafeTransactionType::deposits;
    CashSafeType actionType = CashSafeType::cash_count;
    double amount = 0;  // cents
    std::optional<QString> reason;
    std::optional<QString> approvedById;

    json::OJson toJson() const;
    bool operator==(const CashSafeRequest&) const = default;
};

}  // namespace pos
