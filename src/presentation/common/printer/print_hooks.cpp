#include "presentation/common/printer/print_hooks.h"

#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/printer/printer_device_bloc.h"

namespace pos {

void PrintHooks::kitchenAfterPlacing(const QString& orderId) {
    if (orderId.isEmpty()) return;
    try {
        if (!getIt().isRegistered<PrinterDeviceBloc>()) return;
        getIt().get<PrinterDeviceBloc>()->add(PrintKitchenReceiptEvent{orderId, PrintActionTypeEnum::place_order});
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the kitchen tickets of %1 were not started").arg(orderId),
                          std::current_exception());
    }
}

}  // namespace pos
