#include "presentation/common/printer/item_label.h"

#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "generated/s.h"
#include "presentation/common/printer/kitchen_ticket.h"
#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"
#include "printer_link/tsc_formatter.h"

#include <cmath>

namespace pos {

namespace {
QString joined(const std::vector<QString>& options) {
    QStringList list;
    for (const auto& o : options) list << o;
    return list.join(QStringLiteral(", "));
}

void optionDetails(QStringList& out, const std::vector<OptionTypePrint>& types, const QString& lead) {
    for (const auto& type : types) {
        if (type.options.empty()) continue;
        if (type.name && !type.isHideNameOnBill)
            out << lead + *type.name + QStringLiteral(": ") + joined(type.options);
        else
            out << lead + joined(type.options);
    }
}
}  // namespace

qint64 unitCents(double lineTotal, qint64 qty) {
    if (qty <= 0) return 0;
    return qint64(std::llround(lineTotal / double(qty)));
}

std::vector<OrderItemToPrint> labelsForStation(const PosPrinterSetting& setting, const OrderPrint& order, const DateTime& now) {
    std::vector<OrderItemPrint> lines;
    for (const auto& item : order.orderItems) {
        if (stationMakesItem(setting, item)) lines.push_back(item);
    }
    qint64 total = 0;
    for (const auto& l : lines) total += std::max<qint64>(0, l.qty);
    std::vector<OrderItemToPrint> labels;
    qint64 index = 0;
    for (const auto& l : lines)
        for (qint64 i = 0; i < l.qty; ++i) {
            OrderItemToPrint label;
            label.incrementId = order.incrementId;
            label.createdAt = order.createdAt.value_or(now);
            label.orderItem = l;
            label.index = ++index;
            label.itemQuantity = total;
            label.toGo = order.toGo.value_or(false);
            label.ticketNumber = order.ticketNumber;
            label.tableName = order.tableName;
            labels.push_back(std::move(label));
        }
    return labels;
}

QByteArray PrinterLabelUtil::labelCommands(const OrderItemToPrint& label, const LabelPrintOptions& o, bool last) {
    const S& s = S::current();
    const OrderItemPrint& item = label.orderItem;
    const int d = printer::TscUtils::dpiToDotMm(o.dpi >= 600 ? 600 : o.dpi >= 300 ? 300 : 200);
    const int width = int(o.widthMm * 0.56);
    printer::TscDataFormatter tsc;
    tsc.initialPrinter().sizeByMn(o.widthMm, o.heightMm).direction().gapByMn().cls();

    const QString left = (label.incrementId ? QString::number(*label.incrementId) : QString()) + QStringLiteral("#") +
                         QString::number(label.index) + QStringLiteral("/") + QString::number(label.itemQuantity);
    const QString date = DateTimeUtils::shownTime(label.createdAt, ShownParts::shortDateTime);
    tsc.text(printer::TscUtils::textAsRow(width, date, left), d, d);

    const QString name = item.productName.value_or(QString());
    const QString nameAndSize = name + OrderItemPrintExt::sizePrint(item);
    int m = 4;
    if (nameAndSize.size() > width && item.productSizeName && !item.productSizeName->isEmpty()) {
        tsc.text(name, d, 4 * d);
        tsc.text(s.printerOrderItemSize(*item.productSizeName), d, 7 * d);
        m = 7;
    } else {
        tsc.text(nameAndSize, d, 4 * d);
    }

    QStringList details;
    for (const auto& group : item.linkedProductGroups)
        for (const auto& linked : group.linkedProducts) {
            if (!linked.name) continue;
            details << QStringLiteral("+ ") + *linked.name + QStringLiteral(" (") + QString::number(linked.qty) +
                           QStringLiteral(")");
            optionDetails(details, linked.optionTypes, QStringLiteral("+  "));
        }
    optionDetails(details, item.optionTypes, QStringLiteral("+ "));
    if (item.note && !item.note->isEmpty()) details << s.printOrderItemNote(*item.note);
    QStringList pieces;
    for (const auto& detail : details) pieces << PhoneNumberStringExt::splitByLength(detail, width);
    int mm = m + 3;
    for (const auto& piece : pieces) {
        if (double(mm) >= o.heightMm - 3) break;
        tsc.text(piece, d, mm * d);
        mm += 3;
    }

    const QString price = formatCurrency(double(unitCents(OrderItemPrintExt::totalWithTax(item, o.priceIncludesTax), item.qty)));
    QString footLeft;
    if (label.toGo) {
        if (label.ticketNumber) footLeft = s.printerTicket(*label.ticketNumber);
    } else {
        footLeft = label.tableName.value_or(QString());
    }
    tsc.text(printer::TscUtils::textAsRow(width, price, footLeft), d, int((o.heightMm - 3) * d));
    tsc.print();
    if (last) tsc.cut();
    return tsc.build();
}

QCoro::Task<> PrinterLabelUtil::printLabel(printer::PrinterManager& manager, OrderItemToPrint label, LabelPrintOptions options,
                                           bool last) {
    const QByteArray bytes = labelCommands(label, options, last);
    const bool sent = co_await manager.send(bytes);
    if (!sent) throw printer::PrinterSendError("The printer did not take the label");
}

}  // namespace pos
