#pragma once
// The payment of one order as one immutable value, the amounts derived from it and the payment
// error codes with their messages.
//
// Money: the order's amounts, gift-card amounts and every derived total are cents (doubles, as
// the records carry them). The two values the cashier types, the cash received and the tip, are
// held as integer minor units from the keypad on (PaymentAmounts::minorUnits), so nothing typed
// is rounded again on its way to a total or a request.
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/order.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

enum class PaymentStatus { initial, loading, loadSuccess, loadFail, success, failure, waitOnlineResponse };
enum class PaymentDiscountStatus { initial, loading, success, failure };

struct PaymentState {
    std::optional<PaymentMethodModel> method;
    std::optional<Order> order;
    PaymentStatus status = PaymentStatus::initial;
    qint64 cashAdvance = 0;            // cash received, minor units
    std::optional<qint64> tip;         // tip typed at this payment, minor units
    std::optional<Discount> discount;  // the order's manual (kiosk) discount
    std::vector<QString> discountIdsWithoutKiosk;
    PaymentDiscountStatus discountStatus = PaymentDiscountStatus::initial;
    std::optional<Customer> customer;          // found by the last lookup, not attached
    std::optional<Customer> selectCustomer;    // attached to this payment
    std::vector<GiftCardCode> giftCardGroups;  // each with its appliedAmount in cents
    std::optional<QString> transactionId;
    std::optional<QString> urlPayment;  // the reply's client secret of an online method
    QString error;
    std::optional<Coupon> coupon;

    struct Patch {
        std::optional<PaymentMethodModel> method{};
        std::optional<Order> order{};
        std::optional<PaymentStatus> status{};
        std::optional<qint64> cashAdvance{};
        std::optional<qint64> tip{};
        std::optional<Discount> discount{};
        std::optional<std::vector<QString>> discountIdsWithoutKiosk{};
        std::optional<PaymentDiscountStatus> discountStatus{};
        std::optional<Customer> selectCustomer{};
        std::optional<std::vector<GiftCardCode>> giftCardGroups{};
        std::optional<QString> transactionId{};
        std::optional<QString> urlPayment{};
        std::optional<QString> error{};
        std::optional<Coupon> coupon{};
    };
    // Given fields replace, others keep (an optional field cannot be cleared here).
    PaymentState copyWith(const Patch& p) const;

    template <class T>
    using Make = std::function<std::optional<T>()>;
    struct NullablePatch {
        std::optional<Order> order{};
        std::optional<std::vector<QString>> discountIdsWithoutKiosk{};
        std::optional<PaymentDiscountStatus> discountStatus{};
        Make<Discount> discount{};
        Make<Customer> customer{};
        Make<Customer> selectCustomer{};
        Make<Coupon> coupon{};
    };
    // Like copyWith, but the four optional records are given as makers that may answer nothing.
    PaymentState copyWithNullable(const NullablePatch& p) const;

    bool operator==(const PaymentState&) const = default;
};

namespace PaymentStateExt {
double unpaid(const PaymentState& s);    // the order's unpaid amount, 0 without an order
qint64 tipCents(const PaymentState& s);  // the tip typed, 0 when none
bool isCash(const PaymentState& s);
bool isGiftCardSale(const PaymentState& s);
double giftCardAmount(const PaymentState& s);
double totalPay(const PaymentState& s);  // unpaid + tip
double total(const PaymentState& s);     // what the chosen method must cover now
std::optional<double> received(const PaymentState& s);
double change(const PaymentState& s);  // negative while the cash typed is short
double totalTip(const PaymentState& s);
double subTotalPayment(const PaymentState& s);
// The one base of the suggested tips on every screen: what is being paid now without its tip.
qint64 tipBase(const PaymentState& s);
// The cash handed over that a payment request carries: only for cash, and none when the gift
// cards cover the whole amount (then nothing is taken in cash and the drawer stays shut).
std::optional<qint64> proceeds(const PaymentState& s);
bool opensCashDrawer(const PaymentState& s);
bool validateGC(const PaymentState& s);
bool validCashAdvance(const PaymentState& s);
bool validate(const PaymentState& s);
bool validateQuickSplit(const PaymentState& s);
}  // namespace PaymentStateExt

// Suggested tips: `percent` % of the base, in integer arithmetic, halves away from zero.
std::vector<qint64> suggestedTips(qint64 baseCents, const std::vector<qint64>& percents);

// Amounts compared in the shop currency's own rounding (dong: whole dong), as minor units.
qint64 currencyRoundedCents(double cents);
// The least cash, in the currency's smallest unit (a whole dong, a cent), that covers an amount
// due in cents: the back office takes no less than the due to the cent, so 36 620.37 đ is paid
// with 36 621 đ.
qint64 coveringCashCents(double cents);

// The payment error codes, matched by exact member name against an error text.
enum class PaymentErrorType {
    connect_reader_fail,
    invalid_amount,
    invalid_payment_method,
    draft_transaction_fail,
    sync_transaction_fail,
    amount_has_changed,
    order_is_done,
    coupon_expire,
    file_empty,
    transaction_not_found,
    required_signature,
    authorization_not_found,
    // A payment whose reply was lost, cut or unreadable, and the back office could not be asked
    // what became of it: it may have been taken.
    payment_state_unknown,
    // A payment whose reply was lost, and the order shows no such payment: take it again.
    payment_not_taken,
    // A signature changing the tip whose reply was lost, and the payment's tip could not tell
    // whether it was saved.
    signature_state_unknown,
    error,
};

std::optional<PaymentErrorType> paymentErrorTypeFromString(const QString& text);
QString toString(PaymentErrorType value);
QString message(PaymentErrorType value);
// The message for an error text: the member's message when the text names one, else the text;
// nothing for "not_in_shift", which is never shown.
QString paymentErrorMessage(const QString& text);

}  // namespace pos
