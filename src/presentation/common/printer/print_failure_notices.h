#pragma once
// Prints that did not come out reach the cashier as an error toast with a Reprint button, so a
// lost kitchen ticket or receipt is never silent.
#include "common/core/state_holder.h"

namespace pos {

class PrinterDeviceBloc;
class ToastCenter;

// Shows each failure of the holder on the toasts while the subscription lives.
Subscription showPrintFailures(PrinterDeviceBloc& printers, ToastCenter& toasts);
// The same for the registered holder; nothing when there is none (or it cannot be made).
Subscription showRegisteredPrintFailures(ToastCenter& toasts);

}  // namespace pos
