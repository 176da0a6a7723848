#include "presentation/common/printer/print_failure_notices.h"

#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "shell/services/shell_services.h"

#include <QPointer>

namespace pos {

Subscription showPrintFailures(PrinterDeviceBloc& printers, ToastCenter& toasts) {
    QPointer<ToastCenter> target(&toasts);
    return printers.listenFailures([target](const PrintFailure& failure) {
        if (!target) return;
        target->showErrorWithAction(failure.message, S::current().printReprint(), failure.reprint);
    });
}

Subscription showRegisteredPrintFailures(ToastCenter& toasts) {
    try {
        if (!getIt().isRegistered<PrinterDeviceBloc>()) return {};
        return showPrintFailures(*getIt().get<PrinterDeviceBloc>(), toasts);
    } catch (...) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] print failures will not be shown: the printer holder is not available"));
        return {};
    }
}

}  // namespace pos
