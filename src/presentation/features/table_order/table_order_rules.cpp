#include "presentation/features/table_order/table_order_rules.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/table_order/table_order_rows.h"
#include "common/core/rounding.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"
#include "presentation/widgets/order_lines/order_line_rows.h"

#include <QVariantMap>

namespace pos {

namespace {
const QString kNone = QStringLiteral("...");

QString timeText(const std::optional<DateTime>& at) { return at ? DateTimeUtils::shownTime(*at, ShownParts::dateTime) : kNone; }

QVariant infoRow(const char* key, const QString& label, const QString& value, const char* icon,
                 const std::optional<QDateTime>& clock = std::nullopt) {
    return rowValue(TableOrderInfoRow{.key = QString::fromLatin1(key),
                                      .label = label,
                                      .value = value,
                                      .icon = QString::fromLatin1(icon),
                                      .hasClock = clock.has_value(),
                                      .clock = clock.value_or(QDateTime())});
}
}  // namespace

namespace TableOrderRules {

QString averageSpendText(const Order& o) {
    if (o.pax <= 0) return kNone;
    const double perGuest = roundHalfAwayFromZero(o.grandTotal / double(o.pax));
    return S::current().averageSpendValue(formatCurrency(perGuest));
}

QString printBillText(qint64 printed) {
    const QString base = S::current().printProvisionalBill();
    return printed > 0 ? base + QStringLiteral(" (") + QString::number(printed) + QStringLiteral(")") : base;
}

QString reprintQuestion(qint64 printed) { return S::current().reprintConfirm(int(printed)); }

bool billPillPaid(const std::optional<Order>& o) { return o && o->status == OrderStatusEnum::completed; }

QString billPillText(const std::optional<Order>& o) {
    const QString amount = formatCurrency(o ? o->grandTotal : 0.0);
    return billPillPaid(o) ? S::current().paidOf(amount) : S::current().payOf(amount);
}

QVariantList infoRows(const Order& o) {
    const S& s = S::current();
    QVariantList rows;
    rows << infoRow("placeTime", s.placeTime(), timeText(o.createdAt), "access_time");
    rows << infoRow("seatTime", s.seatTime(), kNone, "event_seat",
                    o.createdAt ? std::optional<QDateTime>(o.createdAt->toQDateTime()) : std::nullopt);
    rows << infoRow("lastOrdered", s.lastOrdered(), timeText(o.updatedAt), "schedule");
    if (o.customerName && !o.customerName->isEmpty()) rows << infoRow("guests", s.guests(), *o.customerName, "person");
    if (o.customerPhone && !o.customerPhone->isEmpty())
        rows << infoRow("phone", s.phone(), formatUSPhoneNumber(*o.customerPhone), "phone");
    if (o.deliveryTime) rows << infoRow("pickupTime", s.pickupTime(), timeText(o.deliveryTime), "history");
    rows << infoRow("averageSpend", s.averageSpend(), averageSpendText(o), "account_balance_wallet");
    return rows;
}

QVariantList lineRows(const Order& o) { return OrderLineRows::rows(o.orderItems); }

qint64 remainingUnits(const Order& o) {
    qint64 n = 0;
    for (const OrderItem& line : OrderExt::remainItems(o)) n += line.qty.value_or(0);
    return n;
}

Enabling enabling(const std::optional<Order>& selected, std::size_t orderCount, const std::optional<TableInfo>& table,
                  const std::optional<UserInfo>& user) {
    Enabling e;
    e.clearTable = !(table && table->status == TableStatusEnum::empty);
    if (!selected) return e;
    const Order& o = *selected;
    e.print = OrderExt::canPrint(o);
    e.pay = OrderExt::canPay(o);
    e.cancel = OrderExt::canCancel(o) && user && UserExt::canCancelOrder(*user);
    e.edit = OrderExt::canEdit(o) && user && UserExt::canVoidOrder(*user);
    const bool locked = o.orderItemType == OrderItemTypeEnum::gift_card || OrderExt::isPaid(o) || !OrderExt::canAction(o);
    e.moveOrder = !locked;
    e.mergeOrder = !locked && orderCount >= 2;
    e.splitOrder = !locked && remainingUnits(o) >= 2;
    return e;
}

bool cancelNeedsManager(const std::optional<UserInfo>& user) { return !user || !UserExt::canByPassPIN(*user); }

}  // namespace TableOrderRules

}  // namespace pos
