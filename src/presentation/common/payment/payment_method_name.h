#pragma once
// The label of a payment method wherever one is shown, in the current language: the kinds every
// shop has (cash, card terminal, gift card, pay later, a QR payment) by their labels; any other
// by its own name, else the shop's name for its kind, else its type's label (a card method by
// its provider).
#include "data/models/order/payment_method.h"

#include <QString>
#include <optional>

namespace pos::PaymentMethodSettingEx {
QString displayName(const PaymentMethodModel& m);
std::optional<QString> mapProviderToDisplayName(const PaymentMethodModel& m);
std::optional<QString> mapServiceProviderName(const PaymentMethodModel& m);
}  // namespace pos::PaymentMethodSettingEx
