#pragma once
// The cashier shift as the back office reports it, and the small records that travel inside it
// or beside it (pay-outs, employees, cash-count notes, sold products, sales per method, stock,
// batch close).
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ShiftWithdrawal {
    std::optional<QString> id;
    std::optional<DateTime> time;
    std::optional<QString> reason;
    std::optional<double> amount;

    static ShiftWithdrawal fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftWithdrawal&) const = default;
};

struct ShiftEmployee {
    std::optional<QString> id;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<double> tip;  // not in JSON: the batch-close share

    ShiftEmployee copyWith(double newTip) const;
    static ShiftEmployee fromJson(const json::Json& j);
    json::OJson toJson() const;  // three keys, no tip
    bool operator==(const ShiftEmployee&) const = default;
};

namespace ShiftEmployeeExtension {
QString fullName(const ShiftEmployee& e);
}

struct CashOverAndShort {
    std::optional<QString> id;
    std::optional<QString> reason;
    std::optional<double> amount;

    static CashOverAndShort fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CashOverAndShort&) const = default;
};

struct ShiftProduct {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> quantity;
    std::optional<qint64> qtyRefunded;

    static ShiftProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftProduct&) const = default;
};

struct ShiftPayment {
    std::optional<PaymentMethodTypeEnum> paymentMethod;  // a text naming no method reads as absent
    std::optional<double> total;
    std::optional<qint64> quantity;

    static ShiftPayment fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ShiftPayment&) const = default;
};

struct StockDetail {
    std::optional<QString> unitName;
    std::optional<QString> unitCode;
    std::optional<double> amount;  // a quantity in that unit, not money

    static StockDetail fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const StockDetail&) const = default;
};

struct IngredientStock {
    std::optional<QString> ingredientId;
    std::optional<QString> ingredientName;
    std::optional<std::vector<StockDetail>> stockDetail;

    static IngredientStock fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const IngredientStock&) const = default;
};

struct StockLog {
    std::optional<DateTime> startTime;
    std::optional<std::vector<IngredientStock>> startStock;
    std::optional<std::vector<IngredientStock>> currentStock;

    static StockLog fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const StockLog&) const = default;
};

// One row of the printed stock report (written only).
struct IngredientStockToPrint {
    std::optional<QString> ingredientId;
    std::optional<QString> ingredientName;
    std::optional<QString> startUnitName;
    std::optional<QString> currentUnitName;
    std::optional<QString> startAmount;
    std::optional<QString> currentAmount;

    struct Patch {
        std::optional<QString> startUnitName{};
        std::optional<QString> currentUnitName{};
        std::optional<QString> startAmount{};
        std::optional<QString> currentAmount{};
    };
    IngredientStockToPrint copyWith(const Patch& p) const;
    json::OJson toJson() const;
    bool operator==(const IngredientStockToPrint&) const = default;
};

struct CloseBatchData {
    std::optional<double> transactionTotalAmount;
    std::optional<double> tipTotal;
    std::vector<ShiftEmployee> employees;

    static CloseBatchData fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CloseBatchData&) const = default;
};

// The tip distribution of a batch close (written only). Each entry is the JSON of one
// employee's tip-distribution request, written by that request record.
struct DistributionData {
    std::optional<DateTime> timeCloseBatch;
    std::optional<std::vector<json::OJson>> tipDistributions;
    std::optional<QString> terminal;  // not in JSON

    json::OJson toJson() const;
    bool operator==(const DistributionData&) const = default;
};

struct Shift {
    std::optional<QString> id;
    std::optional<DateTime> checkInTime;
    std::optional<DateTime> checkOutTime;
    std::optional<double> startingCash;
    std::optional<std::vector<ShiftWithdrawal>> withdrawals;  // stays absent when missing
    std::optional<ShiftEmployee> employee;
    qint64 soldOrders = 0;
    qint64 errorOrders = 0;
    qint64 incompleteOrders = 0;
    double errorAmount = 0;
    double incompleteAmount = 0;
    double grossTotal = 0;
    double tipTotal = 0;
    double totalRefunded = 0;
    double cashHandover = 0;
    double creditTip = 0;
    double cashSale = 0;
    qint64 refundOrders = 0;
    double cashCount = 0;
    CashOverAndShort cashOverAndShort;  // never absent
    double extraFeeAmount = 0;
    double creditSale = 0;
    double totalAmount = 0;
    double netCash = 0;
    double totalWithdrawalsAmount = 0;
    std::optional<double> cashOverAndShortAmount;
    double drawerCashSale = 0;
    std::vector<ShiftProduct> products;
    std::vector<ShiftProduct> toppings;
    std::vector<ShiftPayment> payments;
    std::optional<StockLog> stockLog;
    double tipRefundByCash = 0;
    double lessTotalTip = 0;
    QString shopName;  // not in JSON: set for the printed report

    Shift copyWith(const std::optional<QString>& newShopName = std::nullopt) const;
    static Shift fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Shift&) const = default;
};

namespace ShiftExt {
double totalCash(const Shift& s);
double totalCredit(const Shift& s);
double totalGiftCard(const Shift& s);
double totalDeduct(const Shift& s);
QString employeeName(const Shift& s);
}  // namespace ShiftExt

}  // namespace pos
