#pragma once
// What the payment pieces' view models share: the message catalogue in force and the holders
// of the registry (absent when not registered, as in screen tests that hand them over).
#include "data/models/order/payment_method.h"
#include "generated/s.h"
#include "shell/services/registry_lookup.h"

#include <memory>

namespace pos::payment_view {

inline const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
inline const S& s() { return texts(); }

using pos::fromRegistry;

// The picture of a method on the payment screens: a method paid through a QR code shows one,
// whatever card provider stands behind it.
inline QString methodIcon(const PaymentMethodModel& m) {
    return PaymentMethodSettingEx::isIncludedQR(m) ? QStringLiteral("assets/icons/qr_code_2.svg")
                                                   : PaymentMethodSettingEx::iconPath(m);
}

}  // namespace pos::payment_view
