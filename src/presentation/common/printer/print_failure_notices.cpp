#include "presentation/common/printer/print_failure_notices.h"

#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "shell/services/failed_prints.h"

#include <QPointer>

namespace pos {

Subscription showPrintFailures(PrinterDeviceBloc& printers, FailedPrints& list) {
    QPointer<FailedPrints> target(&list);
    return printers.listenFailures([target](const PrintFailure& failure) {
        if (!target) return;
        const auto reprint = failure.reprint;
        target->add(FailedPrints::Failure{failure.document, failure.order, failure.message,
                                          [reprint](std::function<void(bool)> printed) { reprint(std::move(printed)); }});
    });
}

Subscription showRegisteredPrintFailures(FailedPrints& list) {
    try {
        if (!getIt().isRegistered<PrinterDeviceBloc>()) return {};
        return showPrintFailures(*getIt().get<PrinterDeviceBloc>(), list);
    } catch (...) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] print failures will not be shown: the printer holder is not available"));
        return {};
    }
}

}  // namespace pos
