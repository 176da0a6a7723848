#include "data/models/history/shift_management.h"

#include "common/utils/number_format.h"
#include "data/models/history/history_json.h"

namespace pos {

using hjson::Json;
using hjson::OJson;

namespace {
double amountOr0(const Json& j, std::string_view key) { return json::optDouble(j, key).value_or(0.0); }
qint64 intOr0(const Json& j, std::string_view key) { return json::optInt(j, key).value_or(0); }
}  // namespace

ShiftCategory ShiftCategory::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "id"), json::optString(j, "name"), hjson::records<ShiftProduct>(j, "products")};
}
OJson ShiftCategory::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["products"] = hjson::recordsJson(products);
    return o;
}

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

ShiftManagementPayment ShiftManagementPayment::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "name"), amountOr0(j, "total")};
}
OJson ShiftManagementPayment::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["total"] = total;
    return o;
}

WithdrawalModel WithdrawalModel::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "reason"), amountOr0(j, "amount")};
}
OJson WithdrawalModel::toJson() const {
    OJson o = OJson::object();
    o["reason"] = json::str(reason);
    o["amount"] = amount;
    return o;
}

ShiftModel ShiftModel::fromJson(const Json& j) {
    json::requireObject(j);
    ShiftModel m;
    m.id = json::optString(j, "id");
    m.checkInTime = json::optDateTime(j, "checkInTime");
    m.checkOutTime = json::optDateTime(j, "checkOutTime");
    m.employee = hjson::optRecord<ShiftEmployee>(j, "employee");
    m.categories = hjson::records<ShiftCategory>(j, "categories");
    m.toppings = hjson::records<ShiftProduct>(j, "toppings");
    m.itemQuantity = intOr0(j, "itemQuantity");
    m.voidedOrders = intOr0(j, "voidedOrders");
    m.voidedAmount = amountOr0(j, "voidedAmount");
    m.discountedOrders = intOr0(j, "discountedOrders");
    m.discountedAmount = amountOr0(j, "discountedAmount");
    m.refundedOrders = intOr0(j, "refundedOrders");
    m.refundedAmount = amountOr0(j, "refundedAmount");
    m.openOrders = intOr0(j, "openOrders");
    m.openOrderAmount = amountOr0(j, "openOrderAmount");
    m.servedCustomers = intOr0(j, "servedCustomers");
    m.totalServedCustomers = intOr0(j, "totalServedCustomers");
    m.ordersTaken = intOr0(j, "ordersTaken");
    m.startingCash = amountOr0(j, "startingCash");
    m.extraFee = amountOr0(j, "extraFee");
    m.netSale = amountOr0(j, "netSale");
    m.taxes = amountOr0(j, "taxes");
    m.grossSale = amountOr0(j, "grossSale");
    m.drawerCashSale = amountOr0(j, "drawerCashSale");
    m.lessStartCash = amountOr0(j, "lessStartCash");
    m.managerWithdrawals = amountOr0(j, "managerWithdrawals");
    m.purchasePayout = amountOr0(j, "purchasePayout");
    m.totalCreditTipWithdrawal = amountOr0(j, "totalCreditTipWithdrawal");
    m.totalAmountWithdrawal = amountOr0(j, "totalAmountWithdrawal");
    m.totalTipWithdrawal = amountOr0(j, "totalTipWithdrawal");
    m.totalCreditTip = amountOr0(j, "totalCreditTip");
    m.totalTips = amountOr0(j, "totalTips");
    m.totalNetTips = amountOr0(j, "totalNetTips");
    m.tipSharing = hjson::records<TipSharing>(j, "tipSharing");
    m.payments = hjson::records<ShiftManagementPayment>(j, "payments");
    m.purchasePayouts = hjson::records<WithdrawalModel>(j, "purchasePayouts");
    m.stockLog = hjson::optRecord<StockLog>(j, "stockLog");
    m.netCash = amountOr0(j, "netCash");
    m.shortOverAmount = json::optDouble(j, "shortOverAmount");
    m.cashOverAndShort = hjson::optRecord<CashOverAndShort>(j, "cashOverAndShort");
    m.cashCount = json::optDouble(j, "cashCount");
    m.cashSafeUsed = json::optDouble(j, "cashSafeUsed");
    return m;
}

OJson ShiftModel::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["checkInTime"] = json::dateTime(checkInTime);
    o["checkOutTime"] = json::dateTime(checkOutTime);
    o["employee"] = hjson::recordJson(employee);
    o["categories"] = hjson::recordsJson(categories);
    o["toppings"] = hjson::recordsJson(toppings);
    o["itemQuantity"] = itemQuantity;
    o["voidedOrders"] = voidedOrders;
    o["voidedAmount"] = voidedAmount;
    o["discountedOrders"] = discountedOrders;
    o["discountedAmount"] = discountedAmount;
    o["refundedOrders"] = refundedOrders;
    o["refundedAmount"] = refundedAmount;
    o["openOrders"] = openOrders;
    o["openOrderAmount"] = openOrderAmount;
    o["servedCustomers"] = servedCustomers;
    o["totalServedCustomers"] = totalServedCustomers;
    o["ordersTaken"] = ordersTaken;
    o["startingCash"] = startingCash;
    o["extraFee"] = extraFee;
    o["netSale"] = netSale;
    o["taxes"] = taxes;
    o["grossSale"] = grossSale;
    o["drawerCashSale"] = drawerCashSale;
    o["lessStartCash"] = lessStartCash;
    o["managerWithdrawals"] = managerWithdrawals;
    o["purchasePayout"] = purchasePayout;
    o["totalCreditTipWithdrawal"] = totalCreditTipWithdrawal;
    o["totalAmountWithdrawal"] = totalAmountWithdrawal;
    o["totalTipWithdrawal"] = totalTipWithdrawal;
    o["totalCreditTip"] = totalCreditTip;
    o["totalTips"] = totalTips;
    o["totalNetTips"] = totalNetTips;
    o["tipSharing"] = hjson::recordsJson(tipSharing);
    o["payments"] = hjson::recordsJson(payments);
    o["purchasePayouts"] = hjson::recordsJson(purchasePayouts);
    o["stockLog"] = hjson::recordJson(stockLog);
    o["netCash"] = netCash;
    o["shortOverAmount"] = hjson::amount(shortOverAmount);
    o["cashOverAndShort"] = hjson::recordJson(cashOverAndShort);
    o["cashCount"] = hjson::amount(cashCount);
    o["cashSafeUsed"] = hjson::amount(cashSafeUsed);
    return o;
}

std::vector<IngredientStockToPrint> ShiftModelX::stockPrint(const ShiftModel& m) {
    static const std::vector<IngredientStock> kNone;
    const auto& start = (m.stockLog && m.stockLog->startStock) ? *m.stockLog->startStock : kNone;
    const auto& current = (m.stockLog && m.stockLog->currentStock) ? *m.stockLog->currentStock : kNone;
    auto firstDetail = [](const IngredientStock* e) -> const StockDetail* {
        if (!e || !e->stockDetail || e->stockDetail->empty()) return nullptr;
        return &e->stockDetail->front();
    };
    std::vector<IngredientStockToPrint> rows;
    rows.reserve(current.size());
    for (const auto& cur : current) {
        const IngredientStock* startEntry = nullptr;
        for (const auto& s : start)
            if (s.ingredientId == cur.ingredientId) {
                startEntry = &s;
                break;
            }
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

ShiftClockInOutDetail ShiftClockInOutDetail::fromJson(const Json& j) {
    json::requireObject(j);
    ShiftClockInOutDetail d;
    d.id = json::optString(j, "id");
    d.incrementId = json::optInt(j, "incrementId");
    d.checkInTime = json::optDateTime(j, "checkInTime");
    d.checkOutTime = json::optDateTime(j, "checkOutTime");
    d.employee = hjson::optRecord<ShiftEmployee>(j, "employee");
    d.shopId = json::optString(j, "shopId");
    d.tenantId = json::optString(j, "tenantId");
    d.netSale = json::optDouble(j, "netSale");
    d.extraFee = json::optDouble(j, "extraFee");
    d.generatedReportOn = json::optDateTime(j, "generatedReportOn");
    d.soldOrders = intOr0(j, "soldOrders");
    d.payments = hjson::records<ShiftManagementPayment>(j, "payments");
    return d;
}
OJson ShiftClockInOutDetail::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["incrementId"] = json::opt(incrementId);
    o["checkInTime"] = json::dateTime(checkInTime);
    o["checkOutTime"] = json::dateTime(checkOutTime);
    o["employee"] = hjson::recordJson(employee);
    o["shopId"] = json::str(shopId);
    o["tenantId"] = json::str(tenantId);
    o["netSale"] = hjson::amount(netSale);
    o["extraFee"] = hjson::amount(extraFee);
    o["generatedReportOn"] = json::dateTime(generatedReportOn);
    o["soldOrders"] = soldOrders;
    o["payments"] = hjson::recordsJson(payments);
    return o;
}

CashSafeSetting CashSafeSetting::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optBool(j, "isActive").value_or(false)};
}
OJson CashSafeSetting::toJson() const {
    OJson o = OJson::object();
    o["isActive"] = isActive;
    return o;
}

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
