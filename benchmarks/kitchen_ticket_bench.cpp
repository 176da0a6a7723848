// A kitchen ticket of 100 items, each with a size, two option types, a linked product, a note
// and a seat, laid out and sent through the printer manager to a USB printer that takes every
// write at once (so the figure is the layout and command building, not a transport).
#include "presentation/common/printer/kitchen_ticket.h"

#include "printer_link/native_channel.h"
#include "printer_link/printer_manager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace pos;

class SinkChannel final : public printer::NativeMethodChannel {
public:
    qint64 bytes = 0;
    QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments) override {
        if (method == QLatin1String("printBytes")) bytes += arguments.value(QStringLiteral("bytes")).toByteArray().size();
        co_return QVariant(1);
    }
};

OrderPrint hundredItems() {
    OrderPrint o;
    o.incrementId = 1052;
    o.ticketNumber = 17;
    o.tableName = QStringLiteral("Bàn 12");
    o.createdAt = DateTime::local(2024, 3, 1, 12, 30);
    o.note = QStringLiteral("Khách dị ứng đậu phộng");
    for (int i = 0; i < 100; ++i) {
        OrderItemPrint item;
        item.id = QStringLiteral("l%1").arg(i);
        item.productName = QStringLiteral("Phở bò tái nạm %1").arg(i);
        item.productSizeName = QStringLiteral("Lớn");
        item.qty = i % 3 + 1;
        item.price = 6500;
        item.total = 6500.0 * double(item.qty);
        item.categoryId = i % 4 == 0 ? QStringLiteral("drink") : QStringLiteral("food");
        item.optionTypes = {OptionTypePrint{QStringLiteral("Độ cay"), {QStringLiteral("Cay vừa")}, false},
                            OptionTypePrint{QStringLiteral("Thêm"), {QStringLiteral("Hành phi"), QStringLiteral("Rau thơm")}, false}};
        item.linkedProductGroups = {LinkedProductGroupPrint{QStringLiteral("Món thêm"), {LinkedProductPrint{QStringLiteral("Trứng"), 1, 500, 0, {}}}}};
        item.note = QStringLiteral("Ít bánh");
        item.seat = QString::number(i % 6 + 1);
        o.orderItems.push_back(std::move(item));
    }
    return o;
}

void kitchenTicket100Items(benchmark::State& state) {
    int argc = 1;
    char name[] = "kitchen_ticket_bench";
    char* argv[] = {name};
    static QCoreApplication app(argc, argv);
    auto channel = std::make_shared<SinkChannel>();
    printer::installNativeChannel(QString::fromLatin1(printer::kUsbChannel), channel);
    KitchenTicket ticket;
    ticket.order = hundredItems();
    ticket.applyAllCategories = false;
    ticket.categoryIds = {QStringLiteral("food")};
    ticket.printerName = QStringLiteral("Bếp");
    ticket.bigFont = true;
    ticket.stationName = QStringLiteral("Quầy 1");
    ticket.showPrice = true;
    ticket.serverName = QStringLiteral("An");
    const printer::PrinterDeviceConnector usb = printer::USBPrinterDeviceConnector{QStringLiteral("Kitchen"), QStringLiteral("usb-1")};
    for (auto _ : state) {
        channel->bytes = 0;
        printer::PrinterManager manager(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
        // Every native call answers at once, so the whole run completes within these calls.
        QCoro::waitFor(manager.connect(usb));
        QCoro::waitFor(PrinterKitchenUtil::printKitchenReceipt(manager, ticket));
        QCoro::waitFor(manager.disconnect());
    }
    state.counters["bytes"] = double(channel->bytes);
    printer::removeNativeChannel(QString::fromLatin1(printer::kUsbChannel));
}
BENCHMARK(kitchenTicket100Items)->Unit(benchmark::kMillisecond);

}  // namespace
