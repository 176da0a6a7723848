#pragma once
// Pushed on "paygate" (online payments) and "payment_shop" (card-terminal results).
#include "common/core/json.h"
#include "data/models/order/order_transaction.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct PublishPaymentEvent {
    QString provider;  // the four texts are required
    QString orderId;
    QString orderIncrementId;
    QString status;
    std::optional<double> totalAmount;
    std::optional<double> paidAmount;  // cents
    static PublishPaymentEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishPaymentEvent&) const = default;
};

// A card-terminal result on "payment_shop" (the message itself is this object).
struct PaymentGateway {
    std::optional<QString> orderId;
    std::optional<OrderTransactionStatus> status;
    std::optional<qint64> incrementId;
    std::optional<QString> tableName;
    std::optional<bool> toGo;
    std::optional<QString> shopId;
    std::optional<QString> orderTransactionId;
    std::optional<QString> failureMessage;
    std::optional<double> amount;
    std::optional<QString> cardLastFourNumber;
    std::optional<QString> authorizationId;
    static PaymentGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    // The amount takes no part in the comparison.
    bool operator==(const PaymentGateway& o) const;
};

}  // namespace pos
