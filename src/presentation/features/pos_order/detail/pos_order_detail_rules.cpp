#include "presentation/features/pos_order/detail/pos_order_detail_rules.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "presentation/widgets/order_lines/order_line_rows.h"

#include <QVariantMap>
#include <algorithm>

namespace pos {

namespace {
QString dateTimeText(const DateTime& at) { return DateTimeUtils::shownTime(at, ShownParts::dateTime); }

QVariant row(const QString& key, const QString& label, double cents, bool green = false) {
    return rowValue(OrderSummaryRow{.key = key, .label = label, .amountText = formatCurrency(cents), .green = green});
}
}  // namespace

namespace PosOrderDetailRules {

QString ticketText(const PosOrder& o) {
    if (!o.toGo.value_or(false) || !o.ticketNumber) return {};
    return QStringLiteral("(") + S::current().ticketNumber(QVariant::fromValue(*o.ticketNumber)) + QStringLiteral(")");
}

QString infoText(const PosOrder& o, bool drevik) {
    const QString customer = PosOrderExt::customerInfo(o).trimmed();
    QString text;
    if (drevik) {
        const QString pc = o.externalData ? o.externalData->pcName.value_or(QString()).trimmed() : QString();
        text = customer;
        if (!customer.isEmpty() && !pc.isEmpty()) text += QStringLiteral(" - ");
        if (!customer.isEmpty()) text += pc;
        if (o.createdAt) text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + dateTimeText(*o.createdAt);
        return text;
    }
    text = customer;
    if (o.deliveryTime) text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + dateTimeText(*o.deliveryTime);
    return text;
}

// The lines as the table-order screen draws them: the units left after refunds at the unit price.
QVariantList lineRows(const PosOrder& o) { return OrderLineRows::rows(o.orderItems); }

bool showsUnpaid(const PosOrder& o) {
    const double unpaid = PosOrderExt::unpaidAmount(o);
    return unpaid > 0 && unpaid < o.grandTotal.value_or(0) && o.status != OrderStatusEnum::refunded;
}

QVariantList summaryRows(const PosOrder& o) {
    const S& s = S::current();
    QVariantList out;
    out << row(QStringLiteral("extraFee"), s.extraFee(), o.extraFee.value_or(0));
    out << row(QStringLiteral("discount"), s.discount(), -o.discountAmount.value_or(0), true);
    // The lines' sum as the lines show it, and the tax named as included where the prices hold it,
    // as on the cart, the payment and the receipt.
    const bool included = Pricing::priceIncludesTax();
    out << row(QStringLiteral("subTotal"), s.subTotal(),
               Pricing::shownSubTotal(o.subTotal.value_or(0), o.taxAmount.value_or(0), included));
    out << row(QStringLiteral("tax"), included ? s.taxIncludedAmount() : s.tax(), o.taxAmount.value_or(0));
    if (o.tipAmount.value_or(0) > 0) out << row(QStringLiteral("tip"), s.tip(), *o.tipAmount);
    if (showsUnpaid(o)) out << row(QStringLiteral("unpaid"), s.unpaidAmount(), PosOrderExt::unpaidAmount(o));
    // After a refund: what was paid, then each method's refund taken off it; the gross row
    // below is what the shop kept.
    if (PosOrderExt::refundedAmount(o) > 0) out << row(QStringLiteral("paid"), s.orderPaidAmount(), PosOrderExt::paidBeforeRefunds(o));
    for (const auto& [method, amount] : PosOrderExt::refundTransactions(o))
        out << row(QStringLiteral("refund"), s.refundAmountMethod(PaymentMethodSettingEx::displayName(method)), -amount);
    const auto [received, change] = PosOrderExt::cashPayment(o);
    if (received > 0) {
        out << row(QStringLiteral("cashReceived"), s.paymentCashReceived(), received);
        out << row(QStringLiteral("change"), s.changeAmount(), change);
    }
    return out;
}

qint64 itemCount(const PosOrder& o) {
    qint64 n = 0;
    for (const OrderItem& line : o.orderItems)
        if (!line.deletedAt) n += line.qty.value_or(0);
    return n;
}

qint64 keptItemCount(const PosOrder& o) {
    qint64 n = 0;
    for (const OrderItem& line : o.orderItems)
        if (!line.deletedAt) n += line.unitsLeft();
    return n;
}

QString grossLabel(const PosOrder& o) {
    if (PosOrderExt::refundedAmount(o) > 0) return S::current().orderKeptValue(int(keptItemCount(o)));
    return S::current().grossTotalValue(int(itemCount(o)));
}

}  // namespace PosOrderDetailRules

}  // namespace pos
