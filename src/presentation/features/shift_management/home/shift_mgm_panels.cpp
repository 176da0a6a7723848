#include "presentation/features/shift_management/home/shift_mgm_panels.h"

#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/features/shift_management/common/shift_mgm_rows.h"

#include <QLocale>
#include <QVariantMap>

namespace pos {

std::vector<ShiftMgmPanels::StatisticCell> ShiftMgmPanels::statistics(const ShiftModel* shift, const S& s) {
    const ShiftModel none;
    const ShiftModel& m = shift ? *shift : none;
    const auto count = [](qint64 n) { return QString::number(n); };
    const auto money = [](double cents) { return formatCurrency(cents); };
    return {
        {QStringLiteral("voidedOrders"), QStringLiteral("cancel"), s.voidedOrders(), count(m.voidedOrders)},
        {QStringLiteral("voidedAmount"), QStringLiteral("cancel"), s.voidedAmount(), money(m.voidedAmount)},
        {QStringLiteral("discountedOrders"), QStringLiteral("sell"), s.discountedOrders(), count(m.discountedOrders)},
        {QStringLiteral("discountedAmount"), QStringLiteral("sell"), s.discountedAmount(), money(m.discountedAmount)},
        {QStringLiteral("refundedOrders"), QStringLiteral("undo"), s.refundedOrders(), count(m.refundedOrders)},
        {QStringLiteral("statisticRefundedAmount"), QStringLiteral("undo"), s.statisticRefundedAmount(), money(m.refundedAmount)},
        {QStringLiteral("openOrders"), QStringLiteral("receipt_long"), s.openOrders(), count(m.openOrders)},
        {QStringLiteral("openOrderAmount"), QStringLiteral("receipt_long"), s.openOrderAmount(), money(m.openOrderAmount)},
        {QStringLiteral("ordersTaken"), QStringLiteral("shopping_bag"), s.ordersTaken(), count(m.ordersTaken)},
    };
}

QString ShiftMgmPanels::percentText(double percent) {
    QString text = QString::number(percent, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
        !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

std::vector<ShiftMgmPanels::TipShareLine> ShiftMgmPanels::tipShares(const ShiftModel* shift) {
    std::vector<TipShareLine> lines;
    if (!shift) return lines;
    lines.reserve(shift->tipSharing.size());
    for (const TipSharing& t : shift->tipSharing)
        lines.push_back({t.employeeFullname.value_or(QString()), percentText(t.tipPercentage) + QLatin1Char('%'),
                         QLatin1Char('(') + formatCurrency(t.tipAmount) + QLatin1Char(')')});
    return lines;
}

QString ShiftMgmPanels::hoursWorkedText(const QString& day, const QString& hour, const QString& minute, const QString& second) {
    if (day.isEmpty() && hour.isEmpty() && minute.isEmpty() && second.isEmpty()) return QStringLiteral("...");
    // Read as "HH:mm:ss" as a person reads a clock: the days are counted into the hours, and a
    // part under one hour or one minute still shows its zeros.
    const auto pad = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const qint64 hours = day.toLongLong() * 24 + hour.toLongLong();
    return pad(hours) + QLatin1Char(':') + pad(minute.toLongLong()) + QLatin1Char(':') + pad(second.toLongLong());
}

QVariantList ShiftMgmPanels::toVariant(const std::vector<StatisticCell>& cells) {
    QVariantList out;
    for (const StatisticCell& c : cells)
        out.push_back(rowValue(ShiftMgmFigure{c.key, c.icon, c.label, c.value}));
    return out;
}

QVariantList ShiftMgmPanels::toVariant(const std::vector<TipShareLine>& lines) {
    QVariantList out;
    for (const TipShareLine& l : lines)
        out.push_back(rowValue(ShiftMgmTipShare{l.name, l.percent, l.amount}));
    return out;
}

}  // namespace pos
