#include "data/repositories/shift/shift.h"

#include "data/models/history/history_json.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using hjson::amountOr0;
using hjson::intOr0;
using hjson::Json;
using hjson::OJson;

namespace {
const auto& kMethods = EnumInfo<PaymentMethodTypeEnum>::strings;
}  // namespace

template <>
struct codec::Fields<ShiftWithdrawal> {
    static constexpr std::string_view name = "ShiftWithdrawal";
    static constexpr auto list = std::tuple{field(&ShiftWithdrawal::id, "id"), field(&ShiftWithdrawal::time, "time"),
                                            field(&ShiftWithdrawal::reason, "reason"), field(&ShiftWithdrawal::amount, "amount")};
};

POS_JSON_RECORD(ShiftWithdrawal)

ShiftEmployee ShiftEmployee::copyWith(double newTip) const {
    ShiftEmployee c = *this;
    c.tip = newTip;
    return c;
}
template <>
struct codec::Fields<ShiftEmployee> {
    static constexpr std::string_view name = "ShiftEmployee";
    static constexpr auto list = std::tuple{field(&ShiftEmployee::id, "id"), field(&ShiftEmployee::firstname, "firstname"),
                                            field(&ShiftEmployee::lastname, "lastname")};
};

POS_JSON_RECORD(ShiftEmployee)

QString ShiftEmployeeExtension::fullName(const ShiftEmployee& e) {
    return (e.firstname.value_or(QString()) + QLatin1Char(' ') + e.lastname.value_or(QString())).trimmed();
}

template <>
struct codec::Fields<CashOverAndShort> {
    static constexpr std::string_view name = "CashOverAndShort";
    static constexpr auto list = std::tuple{field(&CashOverAndShort::id, "id"), field(&CashOverAndShort::reason, "reason"),
                                            field(&CashOverAndShort::amount, "amount")};
};

POS_JSON_RECORD(CashOverAndShort)

template <>
struct codec::Fields<ShiftProduct> {
    static constexpr std::string_view name = "ShiftProduct";
    static constexpr auto list =
        std::tuple{field(&ShiftProduct::id, "id"), field(&ShiftProduct::name, "name"), field(&ShiftProduct::quantity, "quantity"),
                   field(&ShiftProduct::qtyRefunded, "qtyRefunded")};
};

POS_JSON_RECORD(ShiftProduct)

template <>
struct codec::Fields<ShiftPayment> {
    static constexpr std::string_view name = "ShiftPayment";
    static constexpr auto list = std::tuple{field(&ShiftPayment::paymentMethod, "paymentMethod"),
                                            field(&ShiftPayment::total, "total"), field(&ShiftPayment::quantity, "quantity")};
};

POS_JSON_RECORD(ShiftPayment)

template <>
struct codec::Fields<StockDetail> {
    static constexpr std::string_view name = "StockDetail";
    static constexpr auto list = std::tuple{field(&StockDetail::unitName, "unitName"), field(&StockDetail::unitCode, "unitCode"),
                                            field(&StockDetail::amount, "amount")};
};

POS_JSON_RECORD(StockDetail)

IngredientStock IngredientStock::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optString(j, "ingredientId"), json::optString(j, "ingredientName"),
            hjson::optRecords<StockDetail>(j, "stockDetail")};
}
OJson IngredientStock::toJson() const {
    OJson o = OJson::object();
    o["ingredientId"] = json::str(ingredientId);
    o["ingredientName"] = json::str(ingredientName);
    o["stockDetail"] = hjson::recordsJson(stockDetail);
    return o;
}

StockLog StockLog::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optDateTime(j, "startTime"), hjson::optRecords<IngredientStock>(j, "startStock"),
            hjson::optRecords<IngredientStock>(j, "currentStock")};
}
OJson StockLog::toJson() const {
    OJson o = OJson::object();
    o["startTime"] = json::dateTime(startTime);
    o["startStock"] = hjson::recordsJson(startStock);
    o["currentStock"] = hjson::recordsJson(currentStock);
    return o;
}

IngredientStockToPrint IngredientStockToPrint::copyWith(const Patch& p) const {
    IngredientStockToPrint c = *this;
    hjson::patch(c.startUnitName, p.startUnitName);
    hjson::patch(c.currentUnitName, p.currentUnitName);
    hjson::patch(c.startAmount, p.startAmount);
    hjson::patch(c.currentAmount, p.currentAmount);
    return c;
}
OJson IngredientStockToPrint::toJson() const {
    OJson o = OJson::object();
    o["ingredientId"] = json::str(ingredientId);
    o["ingredientName"] = json::str(ingredientName);
    o["startUnitName"] = json::str(startUnitName);
    o["currentUnitName"] = json::str(currentUnitName);
    o["startAmount"] = json::str(startAmount);
    o["currentAmount"] = json::str(currentAmount);
    return o;
}

CloseBatchData CloseBatchData::fromJson(const Json& j) {
    json::requireObject(j);
    return {json::optDouble(j, "transactionTotalAmount"), json::optDouble(j, "tipTotal"),
            hjson::records<ShiftEmployee>(j, "employees")};
}
OJson CloseBatchData::toJson() const {
    OJson o = OJson::object();
    o["transactionTotalAmount"] = hjson::amount(transactionTotalAmount);
    o["tipTotal"] = hjson::amount(tipTotal);
    o["employees"] = hjson::recordsJson(employees);
    return o;
}

OJson DistributionData::toJson() const {
    OJson o = OJson::object();
    o["timeCloseBatch"] = json::dateTime(timeCloseBatch);
    if (tipDistributions) {
        OJson arr = OJson::array();
        for (const auto& e : *tipDistributions) arr.push_back(e);
        o["tipDistributions"] = arr;
    } else {
        o["tipDistributions"] = nullptr;
    }
    return o;
}

Shift Shift::copyWith(const std::optional<QString>& newShopName) const {
    Shift c = *this;
    if (newShopName) c.shopName = *newShopName;
    return c;
}

Shift Shift::fromJson(const Json& j) {
    json::requireObject(j);
    Shift s;
    s.id = json::optString(j, "id");
    s.checkInTime = json::optDateTime(j, "checkInTime");
    s.checkOutTime = json::optDateTime(j, "checkOutTime");
    s.startingCash = json::optDouble(j, "startingCash");
    s.withdrawals = hjson::optRecords<ShiftWithdrawal>(j, "withdrawals");
    s.employee = hjson::optRecord<ShiftEmployee>(j, "employee");
    s.soldOrders = intOr0(j, "soldOrders");
    s.errorOrders = intOr0(j, "errorOrders");
    s.incompleteOrders = intOr0(j, "incompleteOrders");
    s.errorAmount = amountOr0(j, "errorAmount");
    s.incompleteAmount = amountOr0(j, "incompleteAmount");
    s.grossTotal = amountOr0(j, "grossTotal");
    s.tipTotal = amountOr0(j, "tipTotal");
    s.totalRefunded = amountOr0(j, "totalRefunded");
    s.cashHandover = amountOr0(j, "cashHandover");
    s.creditTip = amountOr0(j, "creditTip");
    s.cashSale = amountOr0(j, "cashSale");
    s.refundOrders = intOr0(j, "refundOrders");
    s.cashCount = amountOr0(j, "cashCount");
    s.cashOverAndShort = hjson::optRecord<CashOverAndShort>(j, "cashOverAndShort").value_or(CashOverAndShort{});
    s.extraFeeAmount = amountOr0(j, "extraFeeAmount");
    s.creditSale = amountOr0(j, "creditSale");
    s.totalAmount = amountOr0(j, "totalAmount");
    s.netCash = amountOr0(j, "netCash");
    s.totalWithdrawalsAmount = amountOr0(j, "totalWithdrawalsAmount");
    s.cashOverAndShortAmount = json::optDouble(j, "cashOverAndShortAmount");
    s.drawerCashSale = amountOr0(j, "drawerCashSale");
    s.products = hjson::records<ShiftProduct>(j, "products");
    s.toppings = hjson::records<ShiftProduct>(j, "toppings");
    s.payments = hjson::records<ShiftPayment>(j, "payments");
    s.stockLog = hjson::optRecord<StockLog>(j, "stockLog");
    s.tipRefundByCash = amountOr0(j, "tipRefundByCash");
    s.lessTotalTip = amountOr0(j, "lessTotalTip");
    return s;
}

OJson Shift::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["checkInTime"] = json::dateTime(checkInTime);
    o["checkOutTime"] = json::dateTime(checkOutTime);
    o["startingCash"] = hjson::amount(startingCash);
    o["withdrawals"] = hjson::recordsJson(withdrawals);
    o["employee"] = hjson::recordJson(employee);
    o["soldOrders"] = soldOrders;
    o["errorOrders"] = errorOrders;
    o["incompleteOrders"] = incompleteOrders;
    o["errorAmount"] = errorAmount;
    o["incompleteAmount"] = incompleteAmount;
    o["grossTotal"] = grossTotal;
    o["tipTotal"] = tipTotal;
    o["totalRefunded"] = totalRefunded;
    o["cashHandover"] = cashHandover;
    o["creditTip"] = creditTip;
    o["cashSale"] = cashSale;
    o["refundOrders"] = refundOrders;
    o["cashCount"] = cashCount;
    o["cashOverAndShort"] = cashOverAndShort.toJson();
    o["extraFeeAmount"] = extraFeeAmount;
    o["creditSale"] = creditSale;
    o["totalAmount"] = totalAmount;
    o["netCash"] = netCash;
    o["totalWithdrawalsAmount"] = totalWithdrawalsAmount;
    o["cashOverAndShortAmount"] = hjson::amount(cashOverAndShortAmount);
    o["drawerCashSale"] = drawerCashSale;
    o["products"] = hjson::recordsJson(products);
    o["toppings"] = hjson::recordsJson(toppings);
    o["payments"] = hjson::recordsJson(payments);
    o["stockLog"] = hjson::recordJson(stockLog);
    o["tipRefundByCash"] = tipRefundByCash;
    o["lessTotalTip"] = lessTotalTip;
    return o;
}

namespace ShiftExt {
namespace {
double sumOf(const Shift& s, std::initializer_list<PaymentMethodTypeEnum> methods) {
    double sum = 0.0;
    for (const auto& p : s.payments) {
        if (!p.paymentMethod) continue;
        for (auto m : methods)
            if (*p.paymentMethod == m) sum += p.total.value_or(0.0);
    }
    return sum;
}
}  // namespace
double totalCash(const Shift& s) { return sumOf(s, {PaymentMethodTypeEnum::cash}); }
double totalCredit(const Shift& s) {
    return sumOf(s, {PaymentMethodTypeEnum::credit, PaymentMethodTypeEnum::traditional_terminal});
}
double totalGiftCard(const Shift& s) { return sumOf(s, {PaymentMethodTypeEnum::gift_card}); }
double totalDeduct(const Shift& s) { return sumOf(s, {PaymentMethodTypeEnum::deduct}); }
QString employeeName(const Shift& s) { return s.employee ? ShiftEmployeeExtension::fullName(*s.employee) : QString(); }
}  // namespace ShiftExt

}  // namespace pos
