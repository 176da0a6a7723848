#pragma once
// The one-line ways into the printer holder for features that only start a print and never
// wait for it. Each does nothing when no holder is registered (tests, builds without printers).
#include <QString>

namespace pos::PrintHooks {

// The kitchen tickets (and item labels) of an order just placed from the cart.
void kitchenAfterPlacing(const QString& orderId);

}  // namespace pos::PrintHooks
