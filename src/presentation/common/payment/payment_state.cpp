#include "presentation/common/payment/payment_state.h"

#include "common/core/json.h"
#include "common/core/rounding.h"
#include "common/core/shop_context.h"
#include "data/models/order/order_ext.h"
#include "data/repositories/payment/payment_request.h"
#include "generated/s.h"

#include <cmath>

namespace pos {

PaymentState PaymentState::copyWith(const Patch& p) const {
    PaymentState s = *this;
    if (p.method) s.method = p.method;
    if (p.order) s.order = p.order;
    if (p.status) s.status = *p.status;
    if (p.cashAdvance) s.cashAdvance = *p.cashAdvance;
    if (p.tip) s.tip = p.tip;
    if (p.discount) s.discount = p.discount;
    if (p.discountIdsWithoutKiosk) s.discountIdsWithoutKiosk = *p.discountIdsWithoutKiosk;
    if (p.discountStatus) s.discountStatus = *p.discountStatus;
    if (p.selectCustomer) s.selectCustomer = p.selectCustomer;
    if (p.giftCardGroups) s.giftCardGroups = *p.giftCardGroups;
    if (p.transactionId) s.transactionId = p.transactionId;
    if (p.urlPayment) s.urlPayment = p.urlPayment;
    if (p.error) s.error = *p.error;
    if (p.coupon) s.coupon = p.coupon;
    return s;
}

PaymentState PaymentState::copyWithNullable(const NullablePatch& p) const {
    PaymentState s = *this;
    if (p.order) s.order = p.order;
    if (p.discountIdsWithoutKiosk) s.discountIdsWithoutKiosk = *p.discountIdsWithoutKiosk;
    if (p.discountStatus) s.discountStatus = *p.discountStatus;
    if (p.discount) s.discount = p.discount();
    if (p.customer) s.customer = p.customer();
    if (p.selectCustomer) s.selectCustomer = p.selectCustomer();
    if (p.coupon) s.coupon = p.coupon();
    return s;
}

qint64 currencyRoundedCents(double cents) {
    const double whole = roundHalfAwayFromZero(cents);
    if (shopContext().currency == Currency::vnd) return qint64(roundHalfAwayFromZero(whole / 100.0)) * 100;
    return qint64(whole);
}

qint64 coveringCashCents(double cents) {
    if (cents <= 0) return 0;
    // A due read from the back office's decimal text may sit a hair above its cents.
    const double exactCents = std::ceil(cents - 1e-6);
    if (shopContext().currency == Currency::vnd) return qint64(std::ceil(exactCents / 100.0 - 1e-9)) * 100;
    return qint64(exactCents);
}

std::vector<qint64> suggestedTips(qint64 baseCents, const std::vector<qint64>& percents) {
    std::vector<qint64> out;
    out.reserve(percents.size());
    for (const qint64 p : percents) out.push_back(PaymentAmounts::percentOf(baseCents, p));
    return out;
}

namespace PaymentStateExt {

double unpaid(const PaymentState& s) { return s.order ? OrderExt::unpaidAmount(*s.order) : 0.0; }
qint64 tipCents(const PaymentState& s) { return s.tip.value_or(0); }
bool isCash(const PaymentState& s) { return s.method && s.method->type == PaymentMethodTypeEnum::cash; }
bool isGiftCardSale(const PaymentState& s) { return s.order && s.order->orderItemType == OrderItemTypeEnum::gift_card; }

double giftCardAmount(const PaymentState& s) {
    double sum = 0;
    for (const auto& code : s.giftCardGroups) sum += code.appliedAmount;
    return sum;
}

double totalPay(const PaymentState& s) { return unpaid(s) + double(tipCents(s)); }
double total(const PaymentState& s) { return totalPay(s) - giftCardAmount(s); }

std::optional<double> received(const PaymentState& s) {
    if (isCash(s) && total(s) > 0) return double(s.cashAdvance);
    return std::nullopt;
}

double totalTip(const PaymentState& s) { return (s.order ? OrderExt::tipAmount(*s.order) : 0.0) + double(tipCents(s)); }

double subTotalPayment(const PaymentState& s) { return (s.order ? s.order->grandTotal : 0.0) + totalTip(s) - giftCardAmount(s); }

qint64 tipBase(const PaymentState& s) {
    const double base = unpaid(s) - giftCardAmount(s);
    return base > 0 ? qint64(roundHalfAwayFromZero(base)) : 0;
}

std::optional<qint64> proceeds(const PaymentState& s) {
    if (!isCash(s) || total(s) <= 0) return std::nullopt;
    return s.cashAdvance;
}

bool opensCashDrawer(const PaymentState& s) { return proceeds(s).has_value(); }

// No cash is taken when the gift cards cover everything, so no change is given either. The change
// is what is handed back over the least cash that covers the due: a fraction of the smallest unit
// is not.
double change(const PaymentState& s) { return proceeds(s) ? double(s.cashAdvance - coveringCashCents(total(s))) : 0.0; }

bool validateGC(const PaymentState& s) { return giftCardAmount(s) <= totalPay(s); }

namespace {
// The cash typed and the least cash that covers what is due to the cent.
qint64 typedCash(const PaymentState& s) { return s.cashAdvance; }
qint64 dueCash(const PaymentState& s) { return coveringCashCents(total(s)); }
}  // namespace

bool validCashAdvance(const PaymentState& s) {
    if (!isCash(s)) return true;
    return typedCash(s) >= dueCash(s);
}

bool validate(const PaymentState& s) {
    if (!s.order) return false;
    // A settled order is never paid again.
    if (s.order->status == OrderStatusEnum::completed) return false;
    if (isGiftCardSale(s)) {
        if (!s.selectCustomer) return false;
        if (s.selectCustomer->email.value_or(QString()).isEmpty()) return false;
        if (CustomerExt::name(*s.selectCustomer).isEmpty()) return false;
    }
    if (!validateGC(s)) return false;
    if (!s.method) return false;
    if (isCash(s)) return validCashAdvance(s);
    return unpaid(s) - giftCardAmount(s) > 0;
}

bool validateQuickSplit(const PaymentState& s) {
    if (validate(s)) return false;
    if (s.method && !isCash(s)) return false;
    const qint64 typed = typedCash(s);
    return typed > 0 && typed < dueCash(s);
}

}  // namespace PaymentStateExt

namespace {
constexpr EnumEntry<PaymentErrorType> kNames[] = {
    {PaymentErrorType::connect_reader_fail, "connect_reader_fail"},
    {PaymentErrorType::invalid_amount, "invalid_amount"},
    {PaymentErrorType::invalid_payment_method, "invalid_payment_method"},
    {PaymentErrorType::draft_transaction_fail, "draft_transaction_fail"},
    {PaymentErrorType::sync_transaction_fail, "sync_transaction_fail"},
    {PaymentErrorType::amount_has_changed, "amount_has_changed"},
    {PaymentErrorType::order_is_done, "order_is_done"},
    {PaymentErrorType::coupon_expire, "coupon_expire"},
    {PaymentErrorType::file_empty, "file_empty"},
    {PaymentErrorType::transaction_not_found, "transaction_not_found"},
    {PaymentErrorType::required_signature, "required_signature"},
    {PaymentErrorType::authorization_not_found, "authorization_not_found"},
    {PaymentErrorType::payment_state_unknown, "payment_state_unknown"},
    {PaymentErrorType::payment_not_taken, "payment_not_taken"},
    {PaymentErrorType::signature_state_unknown, "signature_state_unknown"},
    {PaymentErrorType::error, "error"},
};
}  // namespace

std::optional<PaymentErrorType> paymentErrorTypeFromString(const QString& text) { return enumFromString(kNames, text); }
QString toString(PaymentErrorType value) { return QString::fromLatin1(enumToString(kNames, value)); }

QString message(PaymentErrorType value) {
    switch (value) {
    case PaymentErrorType::connect_reader_fail: return S().connectReaderFail();
    case PaymentErrorType::invalid_amount: return S().amountInvalid();
    case PaymentErrorType::invalid_payment_method: return S().paymentMethodInvalid();
    case PaymentErrorType::draft_transaction_fail: return S().draftTransactionFail();
    case PaymentErrorType::sync_transaction_fail: return S().syncTransactionFail();
    case PaymentErrorType::amount_has_changed: return S().amountHasChanged();
    case PaymentErrorType::order_is_done: return S().orderHasBeenDone();
    case PaymentErrorType::coupon_expire: return S().couponInvalid();
    case PaymentErrorType::file_empty: return S().signatureNotBeEmpty();
    case PaymentErrorType::transaction_not_found:
    case PaymentErrorType::authorization_not_found: return S().transactionNotFound();
    case PaymentErrorType::required_signature: return S().requiredSignature();
    case PaymentErrorType::payment_state_unknown: return S().paymentStateUnknown();
    case PaymentErrorType::payment_not_taken: return S().paymentNotTaken();
    case PaymentErrorType::signature_state_unknown: return S().signatureMayBeSaved();
    case PaymentErrorType::error: break;
    }
    return S().paymentFail();
}

QString paymentErrorMessage(const QString& text) {
    if (text == QLatin1String("not_in_shift")) return {};  // the shift renewal takes the cashier away
    const auto type = paymentErrorTypeFromString(text);
    return type ? message(*type) : text;
}

}  // namespace pos
