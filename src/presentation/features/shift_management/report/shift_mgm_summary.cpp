#include "presentation/features/shift_management/report/shift_mgm_summary.h"

#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/s.h"

#include <QVariantMap>
#include <cmath>

namespace pos {

namespace ShiftMgmSummary {

namespace {

ReportRow summaryValueRow(const char* key, const QString& label, const QString& value, bool bold = false) {
    ReportRow r;
    r.key = QString::fromLatin1(key);
    r.label = label;
    r.value = value;
    r.bold = bold;
    return r;
}

ReportRow summaryRule(RowKind kind, size_t position) {
    ReportRow r;
    r.key = QStringLiteral("rule_%1").arg(position);
    r.kind = kind;
    r.placeholder = false;
    return r;
}

QString summaryMoney(double cents) { return formatCurrency(cents); }

// A payment row's label in the screen's language: the kinds every shop has by their own labels,
// any other by the name the back office gave it (in the shop's language).
QString paymentLabel(const ShiftManagementPayment& p, const S& s) {
    if (p.paymentMethod) switch (*p.paymentMethod) {
        case PaymentMethodTypeEnum::cash: return s.cash();
        case PaymentMethodTypeEnum::credit: return s.credit();
        case PaymentMethodTypeEnum::traditional_terminal: return s.traditionalTerminal();
        case PaymentMethodTypeEnum::gift_card: return s.giftCard();
        case PaymentMethodTypeEnum::pay_later: return s.payLater();
        case PaymentMethodTypeEnum::deduct:
        case PaymentMethodTypeEnum::custom: break;
        }
    return p.name.value_or(QString());
}

}  // namespace

std::vector<ReportRow> currentRows(const ShiftModel* shift, bool small, const S& s) {
    static const ShiftModel kNoShift;
    const ShiftModel& m = shift ? *shift : kNoShift;
    std::vector<ReportRow> rows;
    auto rule = [&rows](RowKind kind) { rows.push_back(summaryRule(kind, rows.size())); };

    for (size_t i = 0; i < m.payments.size(); ++i) {
        ReportRow r = summaryValueRow("", paymentLabel(m.payments[i], s), summaryMoney(m.payments[i].total));
        r.key = QStringLiteral("payment_%1").arg(i);
        rows.push_back(std::move(r));
    }
    rows.push_back(summaryValueRow("shiftExtraFees", s.shiftExtraFees(), summaryMoney(m.extraFee)));
    rule(RowKind::dashedRule);
    rows.push_back(summaryValueRow("shiftGrossSale", s.shiftGrossSale(), summaryMoney(m.grossSale), true));
    if (!small) rule(RowKind::dashedRule);
    rows.push_back(summaryValueRow("shiftTaxes", s.shiftTaxes(), summaryMoney(m.taxes)));
    rule(RowKind::solidRule);
    rows.push_back(summaryValueRow("netSale", s.netSale(), summaryMoney(m.netSale), true));

    const size_t drawerFrom = rows.size();
    ReportRow heading;
    heading.key = QStringLiteral("drawerSummary");
    heading.kind = RowKind::heading;
    heading.label = s.drawerSummary();
    heading.bold = true;
    heading.colon = false;
    heading.placeholder = false;
    rows.push_back(std::move(heading));
    rows.push_back(summaryValueRow("startCashDrawer", s.startCashDrawer(), summaryMoney(m.startingCash)));
    rule(RowKind::dashedRule);
    rows.push_back(summaryValueRow("cashDrawer", s.cashDrawer(), summaryMoney(m.drawerCashSale), true));
    rule(RowKind::dashedRule);
    rows.push_back(summaryValueRow("lessStartCash", s.lessStartCash(), summaryMoney(m.lessStartCash)));
    rows.push_back(summaryValueRow("managerWithdrawal", s.managerWithdrawal(), summaryMoney(m.managerWithdrawals), true));
    rows.push_back(summaryValueRow("purchasePayout", s.purchasePayout(), summaryMoney(m.purchasePayout), true));
    // The payouts' reasons under their total.
    for (size_t i = 0; i < m.purchasePayouts.size(); ++i) {
        ReportRow r =
            summaryValueRow("", m.purchasePayouts[i].reason.value_or(QString()), summaryMoney(m.purchasePayouts[i].amount));
        r.key = QStringLiteral("payout_%1").arg(i);
        r.padded = false;
        rows.push_back(std::move(r));
    }
    rows.push_back(summaryValueRow("totalTipWithdrawal", s.totalTipWithdrawal(), summaryMoney(m.totalTipWithdrawal), true));
    rows.push_back(
        summaryValueRow("totalWithdrawalAmount", s.totalWithdrawalAmount(), summaryMoney(m.totalAmountWithdrawal), true));
    rows.push_back(summaryValueRow("netCash", s.netCash(), summaryMoney(m.netCash), true));
    rows.push_back(summaryValueRow("shiftCashCount", s.shiftCashCount(),
                                   m.cashCount ? summaryMoney(*m.cashCount) : QStringLiteral("-"), true));

    if (m.cashCount && m.cashSafeUsed) {
        auto safeRow = [](const char* key, const QString& label, const QString& value, bool colon) {
            ReportRow r = summaryValueRow(key, label, value, true);
            r.colon = colon;
            r.padded = false;
            return r;
        };
        if (*m.cashSafeUsed >= 0) {
            rows.push_back(safeRow("newShiftCashSafeUsed", s.newShiftCashSafeUsed(), summaryMoney(*m.cashSafeUsed), true));
            rows.push_back(safeRow("newShiftBalanced", s.newShiftBalanced(), QString(), false));
        } else {
            rows.push_back(safeRow("newShiftCashSafeNotUsed", s.newShiftCashSafeNotUsed(), QString(), false));
            rows.push_back(safeRow("newShiftManagerOwes", s.newShiftManagerOwes(), summaryMoney(std::abs(m.netCash)), true));
        }
    }
    if (m.cashCount && m.shortOverAmount) {
        const double amount = *m.shortOverAmount;
        const QString label = amount == 0 ? s.shiftOverBalanced() : amount > 0 ? s.over() : s.short_();
        ReportRow r = summaryValueRow("overShort", label, summaryMoney(std::abs(amount)));
        r.placeholder = false;  // the figure stays in sight during a reload
        rows.push_back(std::move(r));
    }
    if (small)
        for (size_t i = drawerFrom; i < rows.size(); ++i) rows[i].drawer = true;
    return rows;
}

std::vector<ReportRow> historyRows(const ShiftClockInOutDetail& d, const DateTime& now, const S& s) {
    std::vector<ReportRow> rows;
    auto plain = [&rows](const char* key, const QString& label, const QString& value) {
        ReportRow r = summaryValueRow(key, label, value);
        r.placeholder = false;
        rows.push_back(std::move(r));
        return &rows.back();
    };
    const QString employee = d.employee ? ShiftEmployeeExtension::fullName(*d.employee) : QString();
    plain("shiftEmployee", s.shiftEmployee(), employee)->alignTop = true;
    plain("startShift", s.startShift(), DateTimeUtils::shownTime(d.checkInTime.value_or(now), ShownParts::dateTime));
    plain("endShift", s.endShift(), d.checkOutTime ? DateTimeUtils::shownTime(*d.checkOutTime, ShownParts::dateTime) : QString());
    plain("hoursReporting", s.hoursReporting(),
          DateTimeUtils::formatTimeDifference(d.checkInTime.value_or(now), d.checkOutTime.value_or(now)));
    plain("generatedReportOn", s.generatedReportOn(),
          DateTimeUtils::shownTime(d.generatedReportOn.value_or(now), ShownParts::dateTime));
    plain("shiftHistoryReportId", s.shiftHistoryReportId(), d.incrementId ? QString::number(*d.incrementId) : QString());
    plain("soldOrders", s.soldOrders(), QString::number(d.soldOrders));
    rows.push_back(summaryRule(RowKind::solidRule, rows.size()));
    for (size_t i = 0; i < d.payments.size(); ++i)
        plain("", paymentLabel(d.payments[i], s), summaryMoney(d.payments[i].total))->key =
            QStringLiteral("payment_%1").arg(i);
    plain("shiftExtraFees", s.shiftExtraFees(), summaryMoney(d.extraFee.value_or(0)));
    rows.push_back(summaryRule(RowKind::dashedRule, rows.size()));
    plain("netSale", s.netSale(), summaryMoney(d.netSale.value_or(0)))->bold = true;
    return rows;
}

std::vector<ShiftReceiptModeType> printouts(const std::optional<UserInfo>& user) {
    if (user && UserExt::isStaffBank(*user)) return {ShiftReceiptModeType::total, ShiftReceiptModeType::staffBank};
    return {ShiftReceiptModeType::total};
}

PrintToast toastFor(const std::optional<QString>& answer) {
    if (!answer) return PrintToast::connecting;
    return *answer == QLatin1String("no_equipment_setting") ? PrintToast::noEquipment : PrintToast::none;
}

QVariantList toVariant(const std::vector<ReportRow>& rows) {
    QVariantList out;
    for (const ReportRow& r : rows) {
        const char* kind = r.kind == RowKind::heading      ? "heading"
                           : r.kind == RowKind::dashedRule ? "dashed"
                           : r.kind == RowKind::solidRule  ? "solid"
                                                           : "value";
        out.push_back(rowValue(ShiftReportLine{r.key, QString::fromLatin1(kind), r.label, r.value, r.bold, r.colon, r.padded,
                                               r.placeholder, r.drawer, r.alignTop}));
    }
    return out;
}

}  // namespace ShiftMgmSummary

}  // namespace pos
