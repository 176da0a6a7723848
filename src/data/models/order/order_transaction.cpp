#include "data/models/order/order_transaction.h"

#include "common/core/codec/json_reader.h"
#include "common/core/project.h"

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

template <>
struct codec::Fields<OrderRefund> {
    static constexpr std::string_view name = "refund";
    static constexpr auto list = std::tuple{field(&OrderRefund::id, "id", looseEnum),
                                            field(&OrderRefund::amount, "amount", looseEnum),
                                            field(&OrderRefund::reason, "reason", looseEnum),
                                            field(&OrderRefund::employeeId, "employeeId", looseEnum),
                                            field(&OrderRefund::time, "time", looseEnum),
                                            field(&OrderRefund::type, "type", looseEnum),
                                            field(&OrderRefund::parentId, "parentId", looseEnum)};
};

POS_JSON_RECORD(OrderRefund)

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

template <>
struct codec::Fields<OrderTransaction> {
    static constexpr std::string_view name = "order transaction";
    static constexpr auto list = std::tuple{field(&OrderTransaction::id, "id", looseEnum),
                                            field(&OrderTransaction::status, "status", looseEnum),
                                            field(&OrderTransaction::amount, "amount", looseEnum),
                                            field(&OrderTransaction::refund, "refund", looseEnum),
                                            field(&OrderTransaction::paymentMethod, "paymentMethod", looseEnum),
                                            field(&OrderTransaction::tip, "tip", looseEnum),
                                            field(&OrderTransaction::transactionId, "transactionId", looseEnum),
                                            field(&OrderTransaction::isRetailTransaction, "isRetailTransaction", looseEnum),
                                            field(&OrderTransaction::isBatchClosed, "isBatchClosed", looseEnum),
                                            field(&OrderTransaction::incrementId, "incrementId", looseEnum),
                                            field(&OrderTransaction::data, "data", looseEnum),
                                            field(&OrderTransaction::updatedAt, "updatedAt", looseEnum),
                                            field(&OrderTransaction::createdAt, "createdAt", looseEnum),
                                            field(&OrderTransaction::batchNum, "batchNum", looseEnum),
                                            field(&OrderTransaction::deviceSerialNumber, "deviceSerialNumber", looseEnum),
                                            field(&OrderTransaction::token, "token", looseEnum),
                                            field(&OrderTransaction::payment, "payment", looseEnum),
                                            field(&OrderTransaction::transactionType, "transactionType", looseEnum),
                                            field(&OrderTransaction::paymentType, "paymentType", looseEnum),
                                            field(&OrderTransaction::proceeds, "proceeds", looseEnum),
                                            field(&OrderTransaction::cardLastFourNumber, "cardLastFourNumber", looseEnum)};
};

POS_JSON_RECORD(OrderTransaction)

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
    return t.status == OrderTransactionStatus::succeeded && t.paymentMethod == PaymentMethodTypeEnum::credit && !isTip(t) &&
           !t.isBatchClosed && t.isRetailTransaction && Project::isVantorel();
}

bool canPrintReceipt(const OrderTransaction& t) {
    const bool settled = t.status == OrderTransactionStatus::succeeded || t.status == OrderTransactionStatus::refunded ||
                         t.status == OrderTransactionStatus::recalled;
    return settled && t.paymentMethod == PaymentMethodTypeEnum::credit && !isTip(t) && Project::isVantorel();
}

TransactionLabelKind labelKind(const OrderTransaction& t) {
    if (!t.status) return TransactionLabelKind::plain;
    switch (*t.status) {
    case OrderTransactionStatus::succeeded: return isTip(t) ? TransactionLabelKind::marked : TransactionLabelKind::plain;
    case OrderTransactionStatus::refunded:
    case OrderTransactionStatus::recalled: return TransactionLabelKind::givenBack;
    case OrderTransactionStatus::adjusted: return TransactionLabelKind::marked;
    default: return TransactionLabelKind::plain;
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
