#include "presentation/features/table_order/table_order_rules.h"

#include "common/core/rounding.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"

#include <QVariantMap>

namespace pos {

namespace {
const QString kNone = QStringLiteral("...");

QString timeText(const std::optional<DateTime>& at) { return at ? DateTimeUtils::getDate(*at, std::nullopt, true) : kNone; }

QVariantMap infoRow(const char* key, const QString& label, const QString& value, const char* icon, const QVariant& clock = {}) {
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("clock"), clock}};
}

QString optionsText(const std::vector<OrderOptionType>& types) {
    QStringList out;
    for (const OrderOptionType& t : types) {
        QStringList names;
        for (const OrderOption& opt : t.options) names << opt.name.value_or(QString());
        out << t.name.value_or(QString()) + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return out.join(QStringLiteral(" · "));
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
                    o.createdAt ? QVariant(o.createdAt->toQDateTime()) : QVariant());
    rows << infoRow("lastOrdered", s.lastOrdered(), timeText(o.updatedAt), "schedule");
    if (o.customerName && !o.customerName->isEmpty()) rows << infoRow("guests", s.guests(), *o.customerName, "person");
    if (o.customerPhone && !o.customerPhone->isEmpty())
        rows << infoRow("phone", s.phone(), formatUSPhoneNumber(*o.customerPhone), "phone");
    if (o.deliveryTime) rows << infoRow("pickupTime", s.pickupTime(), timeText(o.deliveryTime), "history");
    rows << infoRow("averageSpend", s.averageSpend(), averageSpendText(o), "account_balance_wallet");
    return rows;
}

QVariantList lineRows(const Order& o) {
    const S& s = S::current();
    QVariantList out;
    for (const OrderItem& line : o.orderItems) {
        const bool voided = line.deletedAt.has_value();
        QString name = line.productName.value_or(QString());
        if (line.productSizeName && !line.productSizeName->isEmpty()) name += QStringLiteral(" (") + *line.productSizeName + QStringLiteral(")");
        const bool showLinkedPrices = line.productType != ProductType::bundle;
        QStringList linked;
        for (const OrderLinkedProductGroup& g : line.linkedProductGroups.value_or(std::vector<OrderLinkedProductGroup>{}))
            for (const OrderLinkProduct& p : g.linkedProducts) {
                QString row = QStringLiteral("- ") + OrderLinkProductExt::getName(p) + QStringLiteral(" x") + QString::number(p.qty.value_or(0));
                if (showLinkedPrices) row += QStringLiteral("  ") + formatCurrency(OrderLinkProductExt::totalPrice(p));
                if (!p.optionTypes.empty()) row += QStringLiteral("\n    ") + optionsText(p.optionTypes);
                linked << row;
            }
        QString billable;
        if (line.productType == ProductType::billable && line.metaData) {
            const auto at = [](const std::optional<DateTime>& t) { return t ? DateTimeUtils::getDate(*t, std::nullopt, true) : QStringLiteral("--:--"); };
            billable = s.fromTo(at(line.metaData->startTime), at(line.metaData->endTime));
        }
        QString note = line.note.value_or(QString()).trimmed();
        if (voided && line.reason && !line.reason->isEmpty())
            note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + s.reason() + QStringLiteral(": ") + *line.reason;
        const QString seat = line.seat.value_or(QString()).trimmed();
        out.push_back(QVariantMap{
            {QStringLiteral("id"), line.id.value_or(QString())},
            {QStringLiteral("name"), name},
            {QStringLiteral("quantityText"), QStringLiteral("x") + QString::number(line.qty.value_or(0))},
            {QStringLiteral("sizeText"), QString()},
            {QStringLiteral("optionsText"), optionsText(line.optionTypes.value_or(std::vector<OrderOptionType>{}))},
            {QStringLiteral("linkedText"), linked.join(QStringLiteral("\n"))},
            {QStringLiteral("billableText"), billable},
            {QStringLiteral("note"), note},
            {QStringLiteral("amountText"), formatCurrency(OrderItemEx::itemPrice(line))},
            {QStringLiteral("seat"), seat.isEmpty() ? QString() : s.seat() + QStringLiteral(" #") + seat},
            {QStringLiteral("voided"), voided},
        });
    }
    return out;
}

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
