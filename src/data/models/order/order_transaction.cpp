#include "data/models/order/order_transaction.h"

#include "common/core/project.h"
#include "generated/s.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

namespace OrderTransactionStatusExt {
bool isFinalStatusForPayment(OrderTransactionStatus status) {
    switch (status) {
        case OrderTransactionStatus::succeeded:
        case OrderTransactionStatus::canceled:
        case OrderTransactionStatus::failed:
        case OrderTransactionStatus::recalled: return true;
        default: return false;
    }
}
}  // namespace OrderTransactionStatusExt

// ---- OrderRefund

OrderRefund OrderRefund::copyWith(const Patch& p) const {
    OrderRefund c = *this;
    patch(c.id, p.id);
    patch(c.amount, p.amount);
    patch(c.reason, p.reason);
    patch(c.employeeId, p.employeeId);
    patch(c.time, p.time);
    patch(c.type, p.type);
    patch(c.parentId, p.parentId);
    return c;
}

OrderRefund OrderRefund::fromJson(const json::Json& j) {
    json::requireObject(j, "refund");
    OrderRefund r;
    readField(j, "id", r.id);
    readField(j, "amount", r.amount);
    readField(j, "reason", r.reason);
    readField(j, "employeeId", r.employeeId);
    readField(j, "time", r.time);
    readField(j, "type", r.type);
    readField(j, "parentId", r.parentId);
    return r;
}

json::OJson OrderRefund::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "amount", amount);
    writeField(o, "reason", reason);
    writeField(o, "employeeId", employeeId);
    writeField(o, "time", time);
    writeField(o, "type", type);
    writeField(o, "parentId", parentId);
    return o;
}

// ---- PaymentTransaction

PaymentTransaction PaymentTransaction::copyWith(const Patch& p) const {
    PaymentTransaction c = *this;
    patch(c.batchId, p.batchId);
    patch(c.transaction, p.transaction);
    patch(c.cardNumber, p.cardNumber);
    patch(c.refNum, p.refNum);
    patch(c.createdWhenRefundTransactionId, p.createdWhenRefundTransactionId);
    patch(c.cardBrand, p.cardBrand);
    patch(c.authorize, p.authorize);
    patch(c.instrument, p.instrument);
    return c;
}

PaymentTransaction PaymentTransaction::fromJson(const json::Json& j) {
    json::requireObject(j, "payment transaction");
    PaymentTransaction r;
    readField(j, "batchId", r.batchId);
    readField(j, "transaction", r.transaction);
    readField(j, "cardNumber", r.cardNumber);
    readField(j, "refNum", r.refNum);
    readField(j, "createdWhenRefundTransactionId", r.createdWhenRefundTransactionId);
    readField(j, "cardBrand", r.cardBrand);
    readField(j, "authorize", r.authorize);
    readField(j, "instrument", r.instrument);
    if (r.authorize && !r.authorize->is_object()) json::wrongKind("authorize", "an object");
    if (r.instrument && !r.instrument->is_object()) json::wrongKind("instrument", "an object");
    return r;
}

json::OJson PaymentTransaction::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "batchId", batchId);
    writeField(o, "transaction", transaction);
    writeField(o, "cardNumber", cardNumber);
    writeField(o, "refNum", refNum);
    writeField(o, "createdWhenRefundTransactionId", createdWhenRefundTransactionId);
    writeField(o, "cardBrand", cardBrand);
    writeField(o, "authorize", authorize);
    writeField(o, "instrument", instrument);
    return o;
}

namespace {
std::optional<QString> textEntry(const std::optional<json::Json>& object, const char* key) {
    if (!object) return std::nullopt;
    return json::optString(*object, key);  // not text: a ReadError, as a type error
}
}  // namespace

std::optional<QString> PaymentTransaction::authorizeId() const { return textEntry(authorize, "id"); }
std::optional<QString> PaymentTransaction::lastFour() const { return textEntry(instrument, "lastFour"); }

QString PaymentTransaction::cardNumberValue() const {
    if (cardNumber.isEmpty()) return {};
    QString out = cardNumber + QLatin1Char(' ');
    if (!cardBrand.isEmpty()) out += QLatin1Char('(') + cardBrand + QLatin1Char(')');
    return out.trimmed();
}

// ---- OrderTransaction

OrderTransaction OrderTransaction::copyWith(const Patch& p) const {
    OrderTransaction c = *this;
    patch(c.status, p.status);
    patch(c.amount, p.amount);
    patch(c.tip, p.tip);
    patch(c.isRetailTransaction, p.isRetailTransaction);
    patch(c.isBatchClosed, p.isBatchClosed);
    patch(c.transactionType, p.transactionType);
    patch(c.paymentMethod, p.paymentMethod);
    patch(c.paymentType, p.paymentType);
    return c;
}

OrderTransaction OrderTransaction::fromJson(const json::Json& j) {
    json::requireObject(j, "order transaction");
    OrderTransaction r;
    readField(j, "id", r.id);
    readField(j, "status", r.status);
    readField(j, "amount", r.amount);
    readField(j, "refund", r.refund);
    readField(j, "paymentMethod", r.paymentMethod);
    readField(j, "tip", r.tip);
    readField(j, "transactionId", r.transactionId);
    readField(j, "isRetailTransaction", r.isRetailTransaction);
    readField(j, "isBatchClosed", r.isBatchClosed);
    readField(j, "incrementId", r.incrementId);
    readField(j, "data", r.data);
    readField(j, "updatedAt", r.updatedAt);
    readField(j, "createdAt", r.createdAt);
    readField(j, "batchNum", r.batchNum);
    readField(j, "deviceSerialNumber", r.deviceSerialNumber);
    readField(j, "token", r.token);
    readField(j, "payment", r.payment);
    readField(j, "transactionType", r.transactionType);
    readField(j, "paymentType", r.paymentType);
    readField(j, "proceeds", r.proceeds);
    readField(j, "cardLastFourNumber", r.cardLastFourNumber);
    return r;
}

json::OJson OrderTransaction::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "status", status);
    writeField(o, "amount", amount);
    writeField(o, "refund", refund);
    writeField(o, "paymentMethod", paymentMethod);
    writeField(o, "tip", tip);
    writeField(o, "transactionId", transactionId);
    writeField(o, "isRetailTransaction", isRetailTransaction);
    writeField(o, "isBatchClosed", isBatchClosed);
    writeField(o, "incrementId", incrementId);
    writeField(o, "data", data);
    writeField(o, "updatedAt", updatedAt);
    writeField(o, "createdAt", createdAt);
    writeField(o, "batchNum", batchNum);
    writeField(o, "deviceSerialNumber", deviceSerialNumber);
    writeField(o, "token", token);
    writeField(o, "payment", payment);
    writeField(o, "transactionType", transactionType);
    writeField(o, "paymentType", paymentType);
    writeField(o, "proceeds", proceeds);
    writeField(o, "cardLastFourNumber", cardLastFourNumber);
    return o;
}

namespace OrderTransactionExt {

namespace {
bool isTip(const OrderTransaction& t) { return t.transactionType == TransactionTypeEnum::tip; }
}  // namespace

bool isRecallValid(const OrderTransaction& t) {
    return t.paymentMethod == PaymentMethodTypeEnum::credit && t.paymentType == QStringLiteral("finix") &&
           t.status == OrderTransactionStatus::succeeded && !t.isBatchClosed;
}

bool isRecallPaymentValid(const OrderTransaction& t) {
    if (t.paymentMethod == PaymentMethodTypeEnum::cash) return t.status == OrderTransactionStatus::succeeded;
    return isRecallValid(t);
}

bool canAdjustTip(const OrderTransaction& t) {
    return t.status == OrderTransactionStatus::succeeded && t.paymentMethod == PaymentMethodTypeEnum::credit &&
           !isTip(t) && !t.isBatchClosed && t.isRetailTransaction && Project::isVantorel();
}

bool canPrintReceipt(const OrderTransaction& t) {
    const bool settled = t.status == OrderTransactionStatus::succeeded || t.status == OrderTransactionStatus::refunded ||
                         t.status == OrderTransactionStatus::recalled;
    return settled && t.paymentMethod == PaymentMethodTypeEnum::credit && !isTip(t) && Project::isVantorel();
}

quint32 colorType(const OrderTransaction& t) {
    if (!t.status) return kColorSlate;
    switch (*t.status) {
        case OrderTransactionStatus::succeeded: return isTip(t) ? kColorAmber : kColorSlate;
        case OrderTransactionStatus::refunded:
        case OrderTransactionStatus::recalled: return kColorOrangeRed;
        case OrderTransactionStatus::adjusted: return kColorAmber;
        default: return kColorSlate;
    }
}

QString toTypeName(const OrderTransaction& t) {
    if (!t.status) return {};
    switch (*t.status) {
        case OrderTransactionStatus::succeeded: return isTip(t) ? S::current().adjust() : S::current().payment();
        case OrderTransactionStatus::adjusted: return S::current().adjust();
        case OrderTransactionStatus::refunded: return S::current().refund();
        case OrderTransactionStatus::recalled: return isTip(t) ? S::current().tipRecalled() : S::current().recalled();
        default: return {};
    }
}

std::optional<QString> lastFour(const OrderTransaction& t) {
    if (t.cardLastFourNumber) return t.cardLastFourNumber;
    if (t.data) return t.data->lastFour();
    return std::nullopt;
}

std::optional<PaymentMethodModel> method(const OrderTransaction& t) {
    return TransactionUtils::getMethod(t.paymentMethod, t.paymentType, t.payment);
}

}  // namespace OrderTransactionExt

}  // namespace pos
