#include "presentation/features/shift/shift_panels.h"

#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/s.h"

namespace pos {

namespace ShiftPanels {

namespace {

SummaryRow money(const char* key, const QString& label, double cents) {
    return {RowKind::value, QString::fromLatin1(key), label, formatCurrency(cents)};
}
SummaryRow count(const char* key, const QString& label, qint64 n) {
    return {RowKind::value, QString::fromLatin1(key), label, QString::number(n)};
}
SummaryRow rule(RowKind kind = RowKind::separator) { return {kind, {}, {}, {}}; }

}  // namespace

double withdrawalTotal(const Shift* shift) {
    if (!shift || !shift->withdrawals) return 0;
    double sum = 0;
    for (const auto& w : *shift->withdrawals) sum += w.amount.value_or(0);
    return sum;
}

std::vector<SummaryRow> defaultRows(const Shift* shift, bool desktop) {
    const S& s = S::current();
    const Shift none;
    const Shift& sh = shift ? *shift : none;
    std::vector<SummaryRow> rows{
        money("initialCashAmount", s.initialCashAmount(), sh.startingCash.value_or(0)),
        money("incompleteAmount", s.incompleteAmount(), sh.incompleteAmount),
        money("totalErrorAmount", s.totalErrorAmount(), sh.errorAmount),
        money("totalTip", s.totalTip(), sh.tipTotal),
        money("withdrawAmount", s.withdrawAmount(), withdrawalTotal(shift)),
        money("refundAmount", s.refundAmount(), -sh.totalRefunded),
        rule(),
        money("totalCash", s.totalCash(), ShiftExt::totalCash(sh)),
        money("totalCredit", s.totalCredit(), ShiftExt::totalCredit(sh)),
    };
    if (desktop) {
        rows.push_back(money("totalGiftCard", s.totalGiftCard(), ShiftExt::totalGiftCard(sh)));
        rows.push_back(money("totalDeduct", s.totalDeduct(), ShiftExt::totalDeduct(sh)));
    }
    rows.push_back({RowKind::total, QStringLiteral("totalAmount"), s.totalAmount(), formatCurrency(sh.grossTotal)});
    return rows;
}

SummaryRow overOrShort(const std::optional<double>& amount) {
    const S& s = S::current();
    const double a = amount.value_or(0);
    if (a > 0) return money("over", s.over(), a);
    if (a < 0) return money("short", s.short_(), -a);
    return money("shortOrOver", s.shortOrOver(), 0);
}

std::vector<SummaryRow> ombrixRows(const Shift* shift) {
    const S& s = S::current();
    const Shift none;
    const Shift& sh = shift ? *shift : none;
    std::vector<SummaryRow> rows{
        money("startCashDrawer", s.startCashDrawer(), sh.startingCash.value_or(0)),
        rule(),
        {RowKind::heading, QStringLiteral("total"), s.total(), {}},
        money("cashSale", s.cashSale(), sh.cashSale),
        money("creditSale", s.creditSale(), sh.creditSale),
        money("totalExtraFee", s.totalExtraFee(), sh.extraFeeAmount),
        money("totalTip", s.totalTip(), sh.lessTotalTip),
        money("totalCredit", s.totalCredit(), ShiftExt::totalCredit(sh)),
        money("totalAmount", s.totalAmount(), sh.totalAmount),
        rule(),
        money("drawerCashSale", s.drawerCashSale(), sh.drawerCashSale),
        money("withdrawAmount", s.withdrawAmount(), -sh.totalWithdrawalsAmount),
    };
    if (sh.withdrawals && !sh.withdrawals->empty()) rows.push_back(rule(RowKind::withdrawals));
    rows.push_back(money("lessTotalTip", s.lessTotalTip(), -sh.lessTotalTip));
    rows.push_back(money("tipRefundedByCash", s.tipRefundedByCash(), -sh.tipRefundByCash));
    rows.push_back(money("lessStartCash", s.lessStartCash(), -sh.startingCash.value_or(0)));
    rows.push_back({RowKind::asterisks, QStringLiteral("asterisks"), QStringLiteral("***********"), {}});
    rows.push_back(money("netCash", s.netCash(), sh.netCash));
    rows.push_back(money("cashCount", s.cashCount(), sh.cashCount));
    const QString reason = sh.cashOverAndShort.reason.value_or(QString()).trimmed();
    if (!reason.isEmpty()) {
        rows.push_back(overOrShort(sh.cashOverAndShortAmount));
        rows.push_back({RowKind::reason, QStringLiteral("reasonOrNote"), s.reasonOrNote(), reason});
    }
    rows.push_back(rule());
    rows.push_back(money("totalIncompleteAmount", s.totalIncompleteAmount(), sh.incompleteAmount));
    rows.push_back(money("totalErrorAmount", s.totalErrorAmount(), sh.errorAmount));
    rows.push_back(count("totalNumberOfRefundedOrders", s.totalNumberOfRefundedOrders(), sh.refundOrders));
    rows.push_back(money("refundAmount", s.refundAmount(), sh.totalRefunded));
    return rows;
}

QVariantList withdrawals(const Shift* shift) {
    QVariantList out;
    if (!shift || !shift->withdrawals) return out;
    for (const auto& w : *shift->withdrawals)
        out.push_back(rowValue(ShiftPayoutLine{w.reason.value_or(QString()).trimmed(), formatCurrency(w.amount.value_or(0))}));
    return out;
}

std::vector<InfoCell> infoCells(const Shift* shift, UserRole role) {
    const S& s = S::current();
    QString start = QStringLiteral("...");
    if (shift && shift->checkInTime) start = DateTimeUtils::shownTime(*shift->checkInTime, ShownParts::dateTime);
    return {
        {QStringLiteral("employee"), QStringLiteral("person"), UserRoleExt::toName(role),
         shift ? ShiftExt::employeeName(*shift) : QString()},
        {QStringLiteral("start"), QStringLiteral("schedule"), s.shiftStartTime(), start},
        {QStringLiteral("sold"), QStringLiteral("receipt"), s.soldOrders(), QString::number(shift ? shift->soldOrders : 0)},
        {QStringLiteral("canceled"), QStringLiteral("cancel"), s.errorOrders(), QString::number(shift ? shift->errorOrders : 0)},
    };
}

QVariantList soldItems(const std::vector<ShiftProduct>& products) {
    QVariantList out;
    for (const auto& p : products)
        out.push_back(
            rowValue(ShiftSoldLine{p.name.value_or(QString()), QStringLiteral("x") + QString::number(p.quantity.value_or(0))}));
    return out;
}

QVariantList toVariant(const std::vector<SummaryRow>& rows) {
    static const char* kinds[] = {"value", "separator", "heading", "asterisks", "withdrawals", "reason", "total"};
    QVariantList out;
    for (const auto& r : rows)
        out.push_back(rowValue(ShiftSummaryLine{QString::fromLatin1(kinds[static_cast<int>(r.kind)]), r.key, r.label, r.value}));
    return out;
}

QVariantList toVariant(const std::vector<InfoCell>& cells) {
    QVariantList out;
    for (const auto& c : cells)
        out.push_back(rowValue(ShiftInfoLine{c.key, c.icon, c.label, c.value}));
    return out;
}

}  // namespace ShiftPanels

}  // namespace pos
