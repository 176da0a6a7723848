#pragma once
// Registers the printer state holder (one for the process, made on first use).
// Needs registered before it: DataManager; AppRepository, ReceiptRepository and UserCubit when there
// are (the user is read at each print).
#include "common/core/service_locator.h"

namespace pos {

void registerPrinterHolders(ServiceLocator& locator);

}  // namespace pos
