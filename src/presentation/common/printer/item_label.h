#pragma once
// Item labels on a label printer (TSC commands): one sticker per unit of each kitchen item,
// numbered through the order, and the label prices of edited and labelled lines.
#include "data/models/catalog/general_setting.h"
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/printing/printer_device.h"

#include <QCoroTask>
#include <vector>

namespace pos {

namespace printer {
class PrinterManager;
}

// Whole cents per unit: the line's amount divided by its quantity, halves rounded away from
// zero, so a label or a void line never shows a fraction of a cent.
qint64 unitCents(double lineTotal, qint64 qty);

// The labels a station prints for an order: its lines (its products when it names any, else
// its categories unless it takes all), one label per unit, numbered from 1 over the order.
std::vector<OrderItemToPrint> labelsForStation(const PosPrinterSetting& setting, const OrderPrint& order, const DateTime& now);

struct LabelPrintOptions {
    int dpi = 200;
    double heightMm = 30;
    double widthMm = 50;
    bool priceIncludesTax = false;
    Currency currency = Currency::usd;
};

namespace PrinterLabelUtil {
// The TSC commands of one label (CUT only on the last one).
QByteArray labelCommands(const OrderItemToPrint& label, const LabelPrintOptions& options, bool last);
QCoro::Task<> printLabel(printer::PrinterManager& manager, OrderItemToPrint label, LabelPrintOptions options, bool last);
}  // namespace PrinterLabelUtil

}  // namespace pos
