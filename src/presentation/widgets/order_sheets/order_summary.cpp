#include "presentation/widgets/order_sheets/order_summary.h"

#include "common/core/gadget_rows.h"
#include "presentation/widgets/order_sheets/order_sheet_rows.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"

#include <QVariantMap>

namespace pos {

namespace OrderSummaryRules {

bool labelShown(const QString& amountText) { return amountText.size() < 12; }

QString negatedText(double cents) { return formatCurrency(-cents); }

std::vector<Row> paymentRows(const PaymentFigures& f) {
    const S& s = S::current();
    std::vector<Row> out{{QStringLiteral("extraFee"), s.extraFee(), formatCurrency(f.extraFee)},
                         {QStringLiteral("discount"), s.discount(), negatedText(f.discountAmount)},
                         {QStringLiteral("subTotal"), s.subTotal(), formatCurrency(f.subTotal)},
                         {QStringLiteral("tax"), s.tax(), formatCurrency(f.taxAmount)}};
    if (f.tipAmount > 0) out.push_back({QStringLiteral("tip"), s.tip(), formatCurrency(f.tipAmount)});
    if (f.showUnpaid && f.unpaidAmount > 0)
        out.push_back({QStringLiteral("unpaid"), s.unpaidAmount(), formatCurrency(f.unpaidAmount)});
    for (const Refund& r : f.refunds)
        out.push_back({QStringLiteral("refund"), s.refundAmountMethod(r.method), formatCurrency(r.amount)});
    if (f.cashReceived > 0) {
        out.push_back({QStringLiteral("cashReceived"), s.paymentCashReceived(), formatCurrency(f.cashReceived)});
        out.push_back({QStringLiteral("change"), s.changeAmount(), formatCurrency(f.cashChange)});
    }
    return out;
}

QString grossLabel(const std::optional<int>& itemQuantity) {
    return itemQuantity ? S::current().grossTotalValue(*itemQuantity) : S::current().grossTotal();
}

}  // namespace OrderSummaryRules

OrderSummary::OrderSummary(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

OrderSummary::~OrderSummary() { messages::removeLanguageListener(this); }

PaymentSummary::PaymentSummary(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

PaymentSummary::~PaymentSummary() { messages::removeLanguageListener(this); }

QString OrderSummary::totalText() const { return formatCurrency(totalAmount_); }
QString OrderSummary::countText() const { return S::current().countItem(itemQuantity_); }
QString OrderSummary::extraFeeText() const { return formatCurrency(extraFee_); }
QString OrderSummary::discountText() const { return OrderSummaryRules::negatedText(discountAmount_); }
QString OrderSummary::discountPlainText() const { return formatCurrency(discountAmount_); }

OrderSummaryRules::PaymentFigures PaymentSummary::figures() const {
    OrderSummaryRules::PaymentFigures f;
    f.grandTotal = grandTotal_;
    f.subTotal = subTotal_;
    if (itemQuantity_ >= 0) f.itemQuantity = itemQuantity_;
    f.taxAmount = taxAmount_;
    f.extraFee = extraFee_;
    f.discountAmount = discountAmount_;
    f.tipAmount = tipAmount_;
    f.unpaidAmount = unpaidAmount_;
    f.showUnpaid = showUnpaid_;
    for (const QVariant& v : refunds_) {
        const QVariantMap m = v.toMap();
        f.refunds.push_back({m.value(QStringLiteral("method")).toString(), m.value(QStringLiteral("amount")).toDouble()});
    }
    f.cashReceived = cashReceived_;
    f.cashChange = cashChange_;
    return f;
}

QVariantList PaymentSummary::rows() const {
    QVariantList out;
    for (const auto& r : OrderSummaryRules::paymentRows(figures()))
        out << rowValue(PaymentSummaryLine{.key = r.key, .label = r.label, .value = r.value});
    return out;
}

QString PaymentSummary::grossLabel() const { return OrderSummaryRules::grossLabel(figures().itemQuantity); }
QString PaymentSummary::grossText() const { return formatCurrency(grandTotal_); }

}  // namespace pos
