// Cost of one save batch of the box store with and without waiting for the disk: a printer list
// and a catalogue replaced whole (written aside, synced, renamed, folder synced) and one printer
// updated (one appended frame, synced). Arg 1: synced, 0: not. The boxes live in a temporary
// folder under POS_BENCH_DIR (default: the working folder), which should be on the disk that
// the terminal uses; a RAM file system makes the sync free.
#include "data/local/box/box_store.h"
#include "data/models/catalog/product.h"
#include "data/models/history/printing/printer_device.h"
#include "data/models/history/stored_forms.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using namespace pos;

QString benchFolder() {
    const QByteArray dir = qgetenv("POS_BENCH_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

struct Store {
    QTemporaryDir dir{QDir(benchFolder()).filePath(QStringLiteral("box-bench-XXXXXX"))};
    std::unique_ptr<BoxStore> store = BoxStore::open(dir.path());
    explicit Store(bool sync) {
        HiveRegistrar::registerAdapters(*store);
        store->setSyncWrites(sync);
    }
};

std::vector<POSPrinterDevice> printers(int n) {
    std::vector<POSPrinterDevice> out;
    for (int i = 0; i < n; ++i) {
        POSPrinterDevice d;
        d.id = QStringLiteral("printer-%1").arg(i);
        d.name = QStringLiteral("Máy in quầy %1").arg(i);
        d.ip = QStringLiteral("192.168.1.%1").arg(50 + i);
        d.port = 9100;
        d.billTypes = {BillType::customer_receipt, BillType::shift_receipt};
        d.paperSize = DevicePaperSize::mm80;
        out.push_back(d);
    }
    return out;
}

std::vector<Product> products(int n) {
    std::vector<Product> out;
    for (int i = 0; i < n; ++i) {
        Product p;
        p.id = QStringLiteral("product-%1").arg(i);
        p.name = QStringLiteral("Cà phê sữa đá số %1").arg(i);
        ProductSize size;
        size.id = QStringLiteral("size-%1").arg(i);
        p.productSizes.push_back(size);
        out.push_back(p);
    }
    return out;
}

void BM_SavePrinters(benchmark::State& state) {
    Store s(state.range(0) != 0);
    auto& box = s.store->openBox<POSPrinterDevice>(QStringLiteral("pos.printer_device.v1"));
    const auto list = printers(10);
    for (auto _ : state) box.replaceAll(list);
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
}
BENCHMARK(BM_SavePrinters)->ArgName("sync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveCatalogue(benchmark::State& state) {
    Store s(state.range(0) != 0);
    auto& box = s.store->openBox<Product>(QStringLiteral("pos.product.v1"));
    const auto list = products(500);
    for (auto _ : state) box.replaceAll(list);
    state.SetItemsProcessed(state.iterations() * qint64(list.size()));
}
BENCHMARK(BM_SaveCatalogue)->ArgName("sync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UpdatePrinter(benchmark::State& state) {
    Store s(state.range(0) != 0);
    auto& box = s.store->openBox<POSPrinterDevice>(QStringLiteral("pos.printer_device.v1"));
    auto list = printers(10);
    box.replaceAll(list);
    int round = 0;
    for (auto _ : state) {
        list[0].port = 9100 + (++round % 100);
        box.putAt(0, list[0]);  // compacts now and then, as on the terminal
    }
}
BENCHMARK(BM_UpdatePrinter)->ArgName("sync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
