#include "data/repositories/payment/payment_request.h"

#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "data/remote/request_codec.h"

#include <cmath>

namespace pos {

using rec::readField;
using reqjson::writeField;

qint64 PaymentAmounts::minorUnits(double typedUnits) {
    if (!std::isfinite(typedUnits)) return 0;
    return qint64(toCents(typedUnits));
}
qint64 PaymentAmounts::minorUnitsOfText(const QString& typed) { return minorUnits(parseAmount(cleanTextInputCurrency(typed))); }
double PaymentAmounts::units(qint64 minor) { return double(minor) / 100.0; }
qint64 PaymentAmounts::percentOf(qint64 base, qint64 percent) {
    const qint64 product = base * percent;
    const qint64 whole = product / 100;
    const qint64 rest = product % 100;  // carries the sign of the product
    if (rest >= 50) return whole + 1;
    if (rest <= -50) return whole - 1;
    return whole;
}
double PaymentAmounts::cents(double typedUnits) { return double(minorUnits(typedUnits)); }
std::optional<double> PaymentAmounts::tipCents(double typedUnits) {
    const double c = cents(typedUnits);
    if (c > 0) return c;
    return std::nullopt;
}

PaymentRequest PaymentRequest::copyWith(const Patch& p) const {
    PaymentRequest r = *this;
    if (p.giftCardAmount) r.giftCardAmount = p.giftCardAmount;
    if (p.giftCardGroups) r.giftCardGroups = p.giftCardGroups;
    if (p.terminalId) r.terminalId = p.terminalId;
    if (p.coupon) r.coupon = p.coupon;
    return r;
}

PaymentRequest PaymentRequest::forMethod(QString orderId, PaymentMethodTypeEnum method, double typedTip, double typedCash) {
    PaymentRequest r;
    r.orderId = std::move(orderId);
    r.paymentMethod = toString(method);
    r.tip = PaymentAmounts::tipCents(typedTip);
    if (method == PaymentMethodTypeEnum::cash) r.proceeds = PaymentAmounts::cents(typedCash);
    return r;
}

json::OJson PaymentRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "paymentMethod", paymentMethod);
    writeField(o, "tip", tip);
    writeField(o, "proceeds", proceeds);
    writeField(o, "giftCardAmount", giftCardAmount);
    writeField(o, "giftCardGroups", giftCardGroups);
    writeField(o, "customerName", customerName);
    writeField(o, "customerPhone", customerPhone);
    writeField(o, "customerId", customerId);
    writeField(o, "guestEmail", guestEmail);
    writeField(o, "paymentProvider", paymentProvider);
    writeField(o, "terminalId", terminalId);
    writeField(o, "coupon", coupon);
    return o;
}

SplitPaymentRequest SplitPaymentRequest::forShare(QString orderId, PaymentMethodTypeEnum method, double typedAmount,
                                                  double typedCash) {
    SplitPaymentRequest r;
    r.orderId = std::move(orderId);
    r.paymentMethod = toString(method);
    r.price = PaymentAmounts::cents(typedAmount);
    r.proceeds = PaymentAmounts::cents(typedCash);
    return r;
}

json::OJson SplitPaymentRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "paymentMethod", paymentMethod);
    writeField(o, "price", price);
    writeField(o, "paymentProvider", paymentProvider);
    writeField(o, "proceeds", proceeds);
    writeField(o, "terminalId", terminalId);
    return o;
}

SplitPaymentRes SplitPaymentRes::fromJson(const json::Json& j) {
    json::requireObject(j, "SplitPaymentRes");
    SplitPaymentRes r;
    readField(j, "orderTransactionId", r.orderTransactionId);
    readField(j, "clientSecret", r.clientSecret);
    return r;
}
json::OJson SplitPaymentRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderTransactionId", orderTransactionId);
    writeField(o, "clientSecret", clientSecret);
    return o;
}

bool SplitPaymentResExt::isPaid(const SplitPaymentRes& r) { return r.orderTransactionId && !r.orderTransactionId->isEmpty(); }

json::OJson CancelPaymentRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "orderTransactionId", orderTransactionId);
    return o;
}

json::OJson SignTransactionRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "file", file);
    writeField(o, "newTip", newTip);
    return o;
}

json::OJson TipDistributionRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "employeeId", employeeId);
    writeField(o, "tip", tip);
    return o;
}

json::OJson BatchCloseRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "batchNum", batchNum);
    writeField(o, "deviceSerialNumber", deviceSerialNumber);
    writeField(o, "provider", provider);
    writeField(o, "timeCloseBatch", timeCloseBatch);
    writeField(o, "tipDistributions", tipDistributions);
    return o;
}

}  // namespace pos
