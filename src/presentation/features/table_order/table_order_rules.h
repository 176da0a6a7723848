#pragma once
// What the table-order screens show of a table's orders and what each action allows: the
// detail rows, the order lines as the order-line widget draws them, the bill texts and the
// enabling of every button. Pure functions of the order, the table and the signed-in user, so
// the screens stay free of rules.
#include "data/models/catalog/user_info.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace pos {

namespace TableOrderRules {

// "<amount> per customer" with the total shared by the guests, rounded to whole cents; "..." for
// an order without guests (nothing is divided by zero).
QString averageSpendText(const Order& o);
// "Print Provisional Order", with " (n)" once the bill was printed.
QString printBillText(qint64 printed);
// The question before a reprint.
QString reprintQuestion(qint64 printed);
// The header pill: "Paid <total>" for a completed order, else "Pay <total>" (0 with no order).
QString billPillText(const std::optional<Order>& o);
bool billPillPaid(const std::optional<Order>& o);

// The detail rows {key, label, value, icon, clock}: place time, seat time (clock: the ISO start,
// empty when absent), last ordered, guests, phone, pickup time (the last three only when the
// order has them) and the average spend.
QVariantList infoRows(const Order& o);
// Every line, voided ones included, as the order-line widget draws it.
QVariantList lineRows(const Order& o);
// The quantities of the remaining lines (not voided, not wholly refunded).
qint64 remainingUnits(const Order& o);

struct Enabling {
    bool print = false;  // the provisional bill
    bool pay = false;
    bool cancel = false;
    bool edit = false;
    bool moveOrder = false;
    bool mergeOrder = false;
    bool splitOrder = false;
    bool clearTable = true;
};
// With no order selected only the table's own actions stay; "Merge table" is always offered.
Enabling enabling(const std::optional<Order>& selected, std::size_t orderCount, const std::optional<TableInfo>& table,
                  const std::optional<UserInfo>& user);

// Does a cancel need a manager's approval first.
bool cancelNeedsManager(const std::optional<UserInfo>& user);
}  // namespace TableOrderRules

}  // namespace pos
