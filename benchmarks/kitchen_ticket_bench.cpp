// The kitchen ticket of a large order: 100 items, each with a size, two option groups (one with
// its name hidden on the bill), an add-on, a note and a seat, half of them made at this station
// and half listed under "being made on other stations". Measured from the layout to the bytes the
// printer is handed: the ticket's own rules, the ESC/POS generator and the per-line sends of the
// print connection. The printer is a native channel that takes every byte at once, so the figure
// holds no network or device time.
#include "presentation/common/printer/kitchen_ticket.h"

#include "generated/s.h"
#include "printer_link/native_channel.h"
#include "printer_link/printer_manager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <exception>

namespace {

using namespace pos;

// Takes every call at once and counts the bytes it was handed.
class CountingChannel final : public printer::NativeMethodChannel {
public:
    qint64 bytes = 0;
    QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments) override {
        if (method == QLatin1String("printBytes")) bytes += arguments.value(QStringLiteral("bytes")).toByteArray().size();
        co_return QVariant(1);
    }
};

// Runs a task to its end. The channel answers at once, so this rarely needs the event loop;
// QCoro::waitFor would wait for ever on a task that finished before its loop started.
template <class Task>
void runToEnd(Task task) {
    bool done = false;
    std::exception_ptr error;
    auto runner = [&done, &error](Task t) -> QCoro::Task<> {
        try {
            co_await t;
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner(std::move(task));
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (error) std::rethrow_exception(error);
}

OrderPrint bigOrder() {
    OrderPrint o;
    o.id = QStringLiteral("ord-big");
    o.incrementId = 20931;
    o.ticketNumber = 42;
    o.tableName = QStringLiteral("Terrace 7");
    o.toGo = false;
    o.createdAt = DateTime::local(2026, 12, 16, 12, 30);
    o.note = QStringLiteral("Birthday table: bring the cake last");
    for (int i = 0; i < 100; ++i) {
        OrderItemPrint item;
        item.id = QStringLiteral("line-%1").arg(i);
        item.productName = i % 2 ? QStringLiteral("Phở bò tái chín %1").arg(i) : QStringLiteral("Cơm tấm sườn bì chả %1").arg(i);
        item.productSizeName = QStringLiteral("L");
        item.qty = 1 + i % 3;
        item.price = 6500;
        item.total = item.price * double(item.qty);
        item.categoryId = i % 2 ? QStringLiteral("soup") : QStringLiteral("rice");
        item.productId = QStringLiteral("p-%1").arg(i);
        item.optionTypes = {
            OptionTypePrint{QStringLiteral("Spice"), {QStringLiteral("Hot"), QStringLiteral("Extra chili")}, false},
            OptionTypePrint{QStringLiteral("Kitchen only"), {QStringLiteral("No onion")}, true}};
        item.linkedProductGroups = {
            LinkedProductGroupPrint{QStringLiteral("Add"), {LinkedProductPrint{QStringLiteral("Egg"), 1, 500, 0, {}}}}};
        item.note = QStringLiteral("sauce on the side");
        item.seat = QString::number(1 + i % 8);
        o.orderItems.push_back(std::move(item));
    }
    return o;
}

void kitchenTicket100Items(benchmark::State& state) {
    int argc = 1;
    char name[] = "kitchen_ticket_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    S::load(QStringLiteral("en"));
    auto channel = std::make_shared<CountingChannel>();
    printer::installNativeChannel(QString::fromLatin1(printer::kUsbChannel), channel);

    KitchenTicket ticket;
    ticket.order = bigOrder();
    ticket.applyAllCategories = false;
    ticket.categoryIds = {QStringLiteral("soup")};
    ticket.printerName = QStringLiteral("Kitchen");
    ticket.stationName = QStringLiteral("Counter 1");
    ticket.showPrice = true;
    ticket.serverName = QStringLiteral("An");

    printer::USBPrinterDeviceConnector usb;
    usb.name = QStringLiteral("Kitchen");
    usb.connectionName = QStringLiteral("usb-kitchen");
    qint64 perTicket = 0;
    for (auto _ : state) {
        const qint64 before = channel->bytes;
        printer::PrinterManager m(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
        runToEnd(m.connect(usb));
        runToEnd(PrinterKitchenUtil::printKitchenReceipt(m, ticket));
        runToEnd(m.disconnect());
        perTicket = channel->bytes - before;
    }
    state.counters["bytes"] = double(perTicket);
    printer::removeNativeChannel(QString::fromLatin1(printer::kUsbChannel));
}
BENCHMARK(kitchenTicket100Items)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
