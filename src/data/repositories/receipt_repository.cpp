#include "data/repositories/receipt_repository.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <algorithm>

namespace pos {

ReceiptTypes ReceiptImageUtils::getReceiptPrinterTypesInPrinters(const std::vector<POSPrinterDevice>& printers) {
    ReceiptTypes out;
    for (const auto& p : printers) {
        const QString type = p.paperSize == DevicePaperSize::mm58 ? QStringLiteral("size58") : QStringLiteral("size80");
        if (std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
    return out;
}

ReceiptTypes ReceiptRepositoryImpl::getReceiptPrinterTypesInPrinters() {
    try {
        if (!printers_) return {};
        return ReceiptImageUtils::getReceiptPrinterTypesInPrinters(printers_());
    } catch (const std::exception& e) {
        logger(lcData()).w(QStringLiteral("saved printers could not be read for a receipt: %1").arg(QString::fromUtf8(e.what())));
        return {};
    }
}

}  // namespace pos
