#pragma once
// Prints that did not come out are listed for the cashier, each with its Reprint, until each is
// printed or dismissed, so a lost kitchen ticket or receipt is never silent.
#include "common/core/state_holder.h"

namespace pos {

class PrinterDeviceBloc;
class FailedPrints;

// Lists each failure of the holder while the subscription lives.
Subscription showPrintFailures(PrinterDeviceBloc& printers, FailedPrints& list);
// The same for the registered holder; nothing when there is none (or it cannot be made).
Subscription showRegisteredPrintFailures(FailedPrints& list);

}  // namespace pos
