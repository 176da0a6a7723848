#pragma once
// What the payment pieces' view models share: the message catalogue in force and the holders
// of the registry (absent when not registered, as in screen tests that hand them over).
#include "common/core/service_locator.h"
#include "generated/s.h"

#include <memory>

namespace pos::payment_view {

inline const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

template <class T>
std::shared_ptr<T> fromRegistry() {
    return getIt().isRegistered<T>() ? getIt().get<T>() : nullptr;
}

}  // namespace pos::payment_view
