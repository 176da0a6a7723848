#pragma once
// A movement of money on an order as the back end reports it: a payment, a tip, a refund or a
// recalled payment; with the refund details and the card processor's details, and what a
// transaction row of the order history offers and how it is labelled.
#include "data/models/order/payment_method.h"
#include "data/models/order/record_codec.h"
#include "data/models/order/refund_type.h"

#include <QString>
#include <optional>

namespace pos {

enum class OrderTransactionStatus { draft, failed, succeeded, canceled, refunded, refund_failed, adjusted, recalled };
template <>
struct EnumInfo<OrderTransactionStatus> {
    static constexpr std::string_view typeName = "OrderTransactionStatus";
    static constexpr EnumEntry<OrderTransactionStatus> strings[] = {
        {OrderTransactionStatus::draft, "draft"},         {OrderTransactionStatus::failed, "failed"},
        {OrderTransactionStatus::succeeded, "succeeded"}, {OrderTransactionStatus::canceled, "canceled"},
        {OrderTransactionStatus::refunded, "refunded"},   {OrderTransactionStatus::refund_failed, "refund_failed"},
        {OrderTransactionStatus::adjusted, "adjusted"},   {OrderTransactionStatus::recalled, "recalled"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(OrderTransactionStatus, orderTransactionStatus)

namespace OrderTransactionStatusExt {
// A card or online payment in this status is settled: succeeded, canceled, failed, recalled.
bool isFinalStatusForPayment(OrderTransactionStatus status);
}  // namespace OrderTransactionStatusExt

enum class TransactionTypeEnum { payment, tip };
template <>
struct EnumInfo<TransactionTypeEnum> {
    static constexpr std::string_view typeName = "TransactionTypeEnum";
    static constexpr EnumEntry<TransactionTypeEnum> strings[] = {{TransactionTypeEnum::payment, "payment"},
                                                                 {TransactionTypeEnum::tip, "tip"}};
};
POS_RECORD_ENUM_FUNCTIONS(TransactionTypeEnum, transactionType)

// The details of a refund.
struct OrderRefund {
    std::optional<QString> id;
    double amount = 0;
    std::optional<QString> reason;
    std::optional<QString> employeeId;
    std::optional<DateTime> time;
    std::optional<RefundTypeEnum> type;
    std::optional<QString> parentId;

    struct Patch {
        std::optional<QString> id{};
        std::optional<double> amount{};
        std::optional<QString> reason{};
        std::optional<QString> employeeId{};
        std::optional<DateTime> time{};
        std::optional<RefundTypeEnum> type{};
        std::optional<QString> parentId{};
    };
    OrderRefund copyWith(const Patch& p) const;

    static OrderRefund fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderRefund&) const = default;
};

// The card processor's details of a transaction. The six texts are never absent.
struct PaymentTransaction {
    QString batchId;
    QString transaction;
    QString cardNumber;
    QString refNum;
    QString createdWhenRefundTransactionId;
    QString cardBrand;
    std::optional<json::Json> authorize;   // an object; its "id" is the authorization id
    std::optional<json::Json> instrument;  // an object; its "lastFour" the card's last digits

    struct Patch {
        std::optional<QString> batchId{};
        std::optional<QString> transaction{};
        std::optional<QString> cardNumber{};
        std::optional<QString> refNum{};
        std::optional<QString> createdWhenRefundTransactionId{};
        std::optional<QString> cardBrand{};
        std::optional<json::Json> authorize{};
        std::optional<json::Json> instrument{};
    };
    PaymentTransaction copyWith(const Patch& p) const;

    static PaymentTransaction fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PaymentTransaction&) const = default;

    // Absent without the object or its entry; an entry that is not text throws json::ReadError.
    std::optional<QString> authorizeId() const;
    std::optional<QString> lastFour() const;
    // "4111…1111 (VISA)", the number alone without a brand, empty without a number.
    QString cardNumberValue() const;
};

struct OrderTransaction {
    std::optional<QString> id;
    std::optional<OrderTransactionStatus> status;
    std::optional<double> amount;  // tip included
    std::optional<OrderRefund> refund;
    std::optional<PaymentMethodTypeEnum> paymentMethod;
    std::optional<double> tip;
    std::optional<QString> transactionId;
    bool isRetailTransaction = false;
    bool isBatchClosed = false;
    std::optional<qint64> incrementId;
    std::optional<PaymentTransaction> data;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> createdAt;
    std::optional<QString> batchNum;
    std::optional<QString> deviceSerialNumber;
    std::optional<QString> token;
    std::optional<PaymentProvider> payment;
    std::optional<TransactionTypeEnum> transactionType;
    std::optional<QString> paymentType;  // provider method key; "finix" marks a Finix card payment
    std::optional<double> proceeds;      // handed over; cash change is proceeds − amount
    std::optional<QString> cardLastFourNumber;

    // The terminal never makes transactions of its own; the patch serves tests and views.
    struct Patch {
        std::optional<OrderTransactionStatus> status{};
        std::optional<double> amount{};
        std::optional<double> tip{};
        std::optional<bool> isRetailTransaction{};
        std::optional<bool> isBatchClosed{};
        std::optional<TransactionTypeEnum> transactionType{};
        std::optional<PaymentMethodTypeEnum> paymentMethod{};
        std::optional<QString> paymentType{};
    };
    OrderTransaction copyWith(const Patch& p) const;

    static OrderTransaction fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderTransaction&) const = default;
};

namespace OrderTransactionExt {
// How a payment row's label stands out: plain, marked (a tip, an adjustment) or given back (a
// refund, a recall). The screens colour each as they colour such states.
enum class TransactionLabelKind { plain, marked, givenBack };

bool isRecallValid(const OrderTransaction& t);
bool isRecallPaymentValid(const OrderTransaction& t);
bool canAdjustTip(const OrderTransaction& t);
bool canPrintReceipt(const OrderTransaction& t);
TransactionLabelKind labelKind(const OrderTransaction& t);
std::optional<QString> lastFour(const OrderTransaction& t);
std::optional<PaymentMethodModel> method(const OrderTransaction& t);
}  // namespace OrderTransactionExt

}  // namespace pos
