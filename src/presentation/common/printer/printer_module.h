#pragma once
// Registers the printer state holder (one for the process, made on first use).
// Needs registered before it: DataManager and AppInteractor; ReceiptRepository when there is one.
#include "common/core/service_locator.h"

namespace pos {

void registerPrinterHolders(ServiceLocator& locator);

}  // namespace pos
