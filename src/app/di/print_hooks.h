#pragma once
// Registers the payment and order-history print hooks over the printer holder (once; a hook
// registered before, such as a test's, stays).
namespace pos {
void registerPrintHooks();
}  // namespace pos
