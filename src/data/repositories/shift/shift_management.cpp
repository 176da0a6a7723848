#include "data/repositories/shift/shift_management.h"

#include "common/utils/number_format.h"
#include "data/models/history/history_json.h"

#include "common/core/codec/json_reader.h"

#include <map>

namespace pos {

using hjson::amountOr0;
using hjson::intOr0;
using hjson::Json;
using hjson::OJson;

template <>
struct codec::Fields<ShiftCategory> {
    static constexpr std::string_view name = "ShiftCategory";
    static constexpr auto list = std::tuple{field(&ShiftCategory::id, "id"), field(&ShiftCategory::name, "name"),
                                            field(&ShiftCategory::products, "products")};
};

POS_JSON_RECORD(ShiftCategory)

TipSharing TipSharing::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "employeeId"), json::optString(j, "employeeFullname"), amountOr0(j, "tipPercentage"),
            amountOr0(j, "tipAmount")};
}
OJson TipSharing::toJson() const {
    OJson o = OJson::object();
    o["employeeId"] = json::str(employeeId);
    o["employeeFullname"] = json::str(employeeFullname);
    o["tipPercentage"] = tipPercentage;
    o["tipAmount"] = tipAmount;
    return o;
}

template <>
struct codec::Fields<ShiftManagementPayment> {
    static constexpr std::string_view name = "ShiftManagementPayment";
    static constexpr auto list =
        std::tuple{field(&ShiftManagementPayment::name, "name"), field(&ShiftManagementPayment::paymentMethod, "paymentMethod"),
                   field(&ShiftManagementPayment::total, "total")};
};

POS_JSON_RECORD(ShiftManagementPayment)

template <>
struct codec::Fields<WithdrawalModel> {
    static constexpr std::string_view name = "WithdrawalModel";
    static constexpr auto list = std::tuple{field(&WithdrawalModel::reason, "reason"), field(&WithdrawalModel::amount, "amount")};
};

POS_JSON_RECORD(WithdrawalModel)

template <>
struct codec::Fields<ShiftModel> {
    static constexpr std::string_view name = "ShiftModel";
    static constexpr auto list = std::tuple{field(&ShiftModel::id, "id"),
                                            field(&ShiftModel::checkInTime, "checkInTime"),
                                            field(&ShiftModel::checkOutTime, "checkOutTime"),
                                            field(&ShiftModel::employee, "employee"),
                                            field(&ShiftModel::categories, "categories"),
                                            field(&ShiftModel::toppings, "toppings"),
                                            field(&ShiftModel::itemQuantity, "itemQuantity"),
                                            field(&ShiftModel::voidedOrders, "voidedOrders"),
                                            field(&ShiftModel::voidedAmount, "voidedAmount"),
                                            field(&ShiftModel::discountedOrders, "discountedOrders"),
                                            field(&ShiftModel::discountedAmount, "discountedAmount"),
                                            field(&ShiftModel::refundedOrders, "refundedOrders"),
                                            field(&ShiftModel::refundedAmount, "refundedAmount"),
                                            field(&ShiftModel::openOrders, "openOrders"),
                                            field(&ShiftModel::openOrderAmount, "openOrderAmount"),
                                            field(&ShiftModel::servedCustomers, "servedCustomers"),
                                            field(&ShiftModel::totalServedCustomers, "totalServedCustomers"),
                                            field(&ShiftModel::ordersTaken, "ordersTaken"),
                                            field(&ShiftModel::startingCash, "startingCash"),
                                            field(&ShiftModel::extraFee, "extraFee"),
                                            field(&ShiftModel::netSale, "netSale"),
                                            field(&ShiftModel::taxes, "taxes"),
                                            field(&ShiftModel::grossSale, "grossSale"),
                                            field(&ShiftModel::drawerCashSale, "drawerCashSale"),
                                            field(&ShiftModel::lessStartCash, "lessStartCash"),
                                            field(&ShiftModel::managerWithdrawals, "managerWithdrawals"),
                                            field(&ShiftModel::purchasePayout, "purchasePayout"),
                                            field(&ShiftModel::totalCreditTipWithdrawal, "totalCreditTipWithdrawal"),
                                            field(&ShiftModel::totalAmountWithdrawal, "totalAmountWithdrawal"),
                                            field(&ShiftModel::totalTipWithdrawal, "totalTipWithdrawal"),
                                            field(&ShiftModel::totalCreditTip, "totalCreditTip"),
                                            field(&ShiftModel::totalTips, "totalTips"),
                                            field(&ShiftModel::totalNetTips, "totalNetTips"),
                                            field(&ShiftModel::tipSharing, "tipSharing"),
                                            field(&ShiftModel::payments, "payments"),
                                            field(&ShiftModel::purchasePayouts, "purchasePayouts"),
                                            field(&ShiftModel::stockLog, "stockLog"),
                                            field(&ShiftModel::netCash, "netCash"),
                                            field(&ShiftModel::shortOverAmount, "shortOverAmount"),
                                            field(&ShiftModel::cashOverAndShort, "cashOverAndShort"),
                                            field(&ShiftModel::cashCount, "cashCount"),
                                            field(&ShiftModel::cashSafeUsed, "cashSafeUsed")};
};

POS_JSON_RECORD(ShiftModel)

std::vector<IngredientStockToPrint> ShiftModelX::stockPrint(const ShiftModel& m) {
    static const std::vector<IngredientStock> kNone;
    const auto& start = (m.stockLog && m.stockLog->startStock) ? *m.stockLog->startStock : kNone;
    const auto& current = (m.stockLog && m.stockLog->currentStock) ? *m.stockLog->currentStock : kNone;
    auto firstDetail = [](const IngredientStock* e) -> const StockDetail* {
        if (!e || !e->stockDetail || e->stockDetail->empty()) return nullptr;
        return &e->stockDetail->front();
    };
    // The first start entry of each ingredient, found by its id (a shop may hold thousands).
    std::map<std::optional<QString>, const IngredientStock*> startById;
    for (const auto& s : start) startById.try_emplace(s.ingredientId, &s);
    std::vector<IngredientStockToPrint> rows;
    rows.reserve(current.size());
    for (const auto& cur : current) {
        const auto found = startById.find(cur.ingredientId);
        const IngredientStock* startEntry = found == startById.end() ? nullptr : found->second;
        const StockDetail* sd = firstDetail(startEntry);
        const StockDetail* cd = firstDetail(&cur);
        IngredientStockToPrint row;
        row.ingredientId = cur.ingredientId;
        row.ingredientName = cur.ingredientName;
        row.startUnitName = sd ? sd->unitName : std::nullopt;
        row.currentUnitName = cd ? cd->unitName : std::nullopt;
        row.startAmount = toQuantityFormat(sd ? sd->amount.value_or(0) : 0);
        row.currentAmount = toQuantityFormat(cd ? cd->amount.value_or(0) : 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

ShiftClockInOutHistory ShiftClockInOutHistory::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "id"), json::optDateTime(j, "checkInTime"), json::optDateTime(j, "checkOutTime"),
            json::optInt(j, "incrementId")};
}
OJson ShiftClockInOutHistory::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["checkInTime"] = json::dateTime(checkInTime);
    o["checkOutTime"] = json::dateTime(checkOutTime);
    o["incrementId"] = json::opt(incrementId);
    return o;
}

template <>
struct codec::Fields<ShiftClockInOutDetail> {
    static constexpr std::string_view name = "ShiftClockInOutDetail";
    static constexpr auto list = std::tuple{field(&ShiftClockInOutDetail::id, "id"),
                                            field(&ShiftClockInOutDetail::incrementId, "incrementId"),
                                            field(&ShiftClockInOutDetail::checkInTime, "checkInTime"),
                                            field(&ShiftClockInOutDetail::checkOutTime, "checkOutTime"),
                                            field(&ShiftClockInOutDetail::employee, "employee"),
                                            field(&ShiftClockInOutDetail::shopId, "shopId"),
                                            field(&ShiftClockInOutDetail::tenantId, "tenantId"),
                                            field(&ShiftClockInOutDetail::netSale, "netSale"),
                                            field(&ShiftClockInOutDetail::extraFee, "extraFee"),
                                            field(&ShiftClockInOutDetail::generatedReportOn, "generatedReportOn"),
                                            field(&ShiftClockInOutDetail::soldOrders, "soldOrders"),
                                            field(&ShiftClockInOutDetail::payments, "payments")};
};

POS_JSON_RECORD(ShiftClockInOutDetail)

template <>
struct codec::Fields<CashSafeSetting> {
    static constexpr std::string_view name = "CashSafeSetting";
    static constexpr auto list = std::tuple{field(&CashSafeSetting::isActive, "isActive")};
};

POS_JSON_RECORD(CashSafeSetting)

QString enumName(CashSafeTransactionType v) {
    return QStringLiteral("CashSafeTransactionType.") + hjson::enumText(kCashSafeTransactionTypeStrings, v);
}
QString enumName(CashSafeType v) { return QStringLiteral("CashSafeType.") + hjson::enumText(kCashSafeTypeStrings, v); }

OJson CashSafeRequest::toJson() const {
    OJson o = OJson::object();
    o["type"] = hjson::enumJson(kCashSafeTransactionTypeStrings, type);
    o["actionType"] = hjson::enumJson(kCashSafeTypeStrings, actionType);
    o["amount"] = amount;
    o["reason"] = json::str(reason);
    o["approvedById"] = json::str(approvedById);
    return o;
}

}  // namespace pos
