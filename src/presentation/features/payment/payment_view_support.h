#pragma once
// What the payment pieces' view models share: the message catalogue in force and the holders
// of the registry (absent when not registered, as in screen tests that hand them over).
#include "shell/services/registry_lookup.h"
#include "generated/s.h"

#include <memory>

namespace pos::payment_view {

inline const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
inline const S& s() { return texts(); }

using pos::fromRegistry;

}  // namespace pos::payment_view
