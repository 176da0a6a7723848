#pragma once
// The query records of the receipt endpoints.
#include <QString>
#include <optional>
#include <vector>

namespace pos {

using ReceiptTypes = std::vector<QString>;  // "size58", "size80"

// The optional query of a customer receipt (printing it, or delivering it by e-mail or SMS).
struct CustomerReceiptQuery {
    std::optional<QString> employee{};
    std::optional<QString> device{};
    std::optional<QString> orderTransactionId{};
    std::optional<bool> showLogo{};
    std::optional<QString> displayType{};  // "email" or "sms"
    std::optional<QString> email{};
    std::optional<QString> phoneNumber{};
};

}  // namespace pos
