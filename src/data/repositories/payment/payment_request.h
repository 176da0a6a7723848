#pragma once
// The bodies and answers of the payment endpoints: full and gift-card payment, one share of a
// split payment, cancelling a card payment under way, signing, and closing a card batch.
#include "common/core/json.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

// Typed money as integer minor units (hundredths of the currency unit, for dong too). Every
// amount the cashier types goes through minorUnits once, at the keypad, so the same typed value
// gives the same cents on every path (tip, cash received, shares): 1.115 -> 112, 2.675 -> 268.
namespace PaymentAmounts {
qint64 minorUnits(double typedUnits);  // 12.34 -> 1234, 0.29 -> 29
// A keypad or field text in the shop currency ("1,234.50", "100.000" in dong); 0 when unreadable.
qint64 minorUnitsOfText(const QString& typed);
// Minor units back to currency units, for a field that shows a held amount.
double units(qint64 minor);
// `percent` % of `base` (both integers) to the nearest minor unit, halves away from zero.
qint64 percentOf(qint64 base, qint64 percent);
double cents(double typedUnits);                    // 12.34 -> 1234.0, 0.29 -> 29.0
std::optional<double> tipCents(double typedUnits);  // null unless above 0
}  // namespace PaymentAmounts

struct PaymentRequest {
    QString orderId{};
    QString paymentMethod{};  // wire name of the method type
    std::optional<double> tip{};
    std::optional<double> proceeds{};
    std::optional<double> giftCardAmount{};
    std::optional<std::vector<GiftCardGroup>> giftCardGroups{};
    std::optional<QString> customerName{};
    std::optional<QString> customerPhone{};
    std::optional<QString> customerId{};
    std::optional<QString> guestEmail{};
    std::optional<PaymentProvider> paymentProvider{};
    std::optional<QString> terminalId{};
    std::optional<Coupon> coupon{};

    struct Patch {
        std::optional<double> giftCardAmount{};
        std::optional<std::vector<GiftCardGroup>> giftCardGroups{};
        std::optional<QString> terminalId{};
        std::optional<Coupon> coupon{};
    };
    PaymentRequest copyWith(const Patch& p) const;

    // The request for a method, with the typed tip and cash in currency units: the tip only when
    // above 0, the cash only for the cash method.
    static PaymentRequest forMethod(QString orderId, PaymentMethodTypeEnum method, double typedTip, double typedCash);
    json::OJson toJson() const;
    bool operator==(const PaymentRequest&) const = default;
};

struct SplitPaymentRequest {
    std::optional<QString> orderId{};
    std::optional<QString> paymentMethod{};
    double price = 0;
    std::optional<PaymentProvider> paymentProvider{};
    double proceeds = 0;
    std::optional<QString> terminalId{};

    // A share of the typed amount and cash (currency units).
    static SplitPaymentRequest forShare(QString orderId, PaymentMethodTypeEnum method, double typedAmount, double typedCash);
    json::OJson toJson() const;
    bool operator==(const SplitPaymentRequest&) const = default;
};

struct SplitPaymentRes {
    std::optional<QString> orderTransactionId;
    std::optional<QString> clientSecret;
    static SplitPaymentRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const SplitPaymentRes&) const = default;
};

namespace SplitPaymentResExt {
bool isPaid(const SplitPaymentRes& r);  // a transaction id that is not empty
}

struct CancelPaymentRequest {
    QString orderId;
    QString orderTransactionId;
    json::OJson toJson() const;
    bool operator==(const CancelPaymentRequest&) const = default;
};

struct SignTransactionRequest {
    QString file;  // PNG in standard Base64
    double newTip = 0;
    json::OJson toJson() const;
    bool operator==(const SignTransactionRequest&) const = default;
};

struct TipDistributionRequest {
    QString employeeId;
    std::optional<double> tip;
    json::OJson toJson() const;
    bool operator==(const TipDistributionRequest&) const = default;
};

struct BatchCloseRequest {
    std::optional<json::Json> batchNum{};  // never set: always sent as null
    std::optional<QString> deviceSerialNumber{};
    PaymentProviderMethod provider = PaymentProviderMethod::finix;
    std::optional<QString> timeCloseBatch{};
    std::optional<std::vector<TipDistributionRequest>> tipDistributions{};
    json::OJson toJson() const;
    bool operator==(const BatchCloseRequest&) const = default;
};

}  // namespace pos
