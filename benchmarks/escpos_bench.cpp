// ESC/POS bytes of a ticket: a 100-line receipt (title, items with Vietnamese names as rows,
// separators, totals, cut), the same receipt with its payment QR code (240 dots, rastered from
// the code's modules; beside it the former way, the code drawn as a picture with QPainter and
// that picture rastered: the bytes are the same), and a full-width raster picture of
// 576 x 2000 dots.
#include "escpos_generator/generator.h"
#include "printer_link/print_renderings.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace pos::escpos;

enum class ReceiptQr { none, fromModules, painted };

const QString kReceiptQrLink = QStringLiteral("https://pay.example.com/o/1052?amount=4050000&shop=shop-hcm");

QByteArray receiptBytes(const CapabilityProfile& profile, ReceiptQr qr) {
    Generator g(PaperSize::mm80, profile);
    QByteArray out = g.reset();
    out += g.text(QStringLiteral("Cà Phê Sương Sớm – Quận 1"), presets::title());
    out += g.text(QStringLiteral("Bàn 12 · Order #1052"), presets::centered());
    out += g.textAsRow(QStringLiteral("-"));
    for (int i = 0; i < 90; ++i) {
        if (i % 10 == 9)
            out += g.text(QStringLiteral("  + Ít đá, thêm trân châu"), presets::defaultStyle());
        else
            out +=
                g.textAsRow(QStringLiteral(" "), QStringLiteral("%1 x Trà sữa ô long").arg(i % 3 + 1), QStringLiteral("45.000đ"));
    }
    out += g.textAsRow(QStringLiteral("-"));
    for (int i = 0; i < 4; ++i) out += g.textAsRow(QStringLiteral(" "), QStringLiteral("Subtotal"), QStringLiteral("4.050.000đ"));
    out += g.text(QStringLiteral("TOTAL 4.050.000đ"), presets::largeCentered());
    out += g.text(QStringLiteral("Cảm ơn quý khách!"), presets::centered());
    if (qr == ReceiptQr::fromModules) {
        const auto code = pos::printer::PrinterUtils::qrModules(kReceiptQrLink);
        const ModuleLayout layout = ModuleLayout::of(code->count, pos::printer::PrinterUtils::kQrDots, true);
        out += g.moduleSquare(reinterpret_cast<const unsigned char*>(code->modules.constData()), code->modules.size(), layout);
    } else if (qr == ReceiptQr::painted) {
        out += g.image(pos::printer::PrinterUtils::makeQrImage(kReceiptQrLink));
    }
    out += g.feed(2);
    out += g.cut();
    return out;
}

void runReceipt(benchmark::State& state, ReceiptQr qr) {
    const CapabilityProfile profile = CapabilityProfile::load();
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray out = receiptBytes(profile, qr);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = double(bytes);
}

void receipt100Lines(benchmark::State& state) { runReceipt(state, ReceiptQr::none); }
BENCHMARK(receipt100Lines)->Unit(benchmark::kMicrosecond);

// The receipt with its QR code as it prints now: the raster straight from the code's modules.
void receipt100LinesWithQr(benchmark::State& state) {
    if (receiptBytes(CapabilityProfile::load(), ReceiptQr::fromModules) !=
        receiptBytes(CapabilityProfile::load(), ReceiptQr::painted))
        state.SkipWithError("the two ways give different bytes");
    runReceipt(state, ReceiptQr::fromModules);
}
BENCHMARK(receipt100LinesWithQr)->Unit(benchmark::kMicrosecond);

// The reference: the code drawn as a 240 x 240 picture with QPainter, converted and rastered.
void receipt100LinesWithPaintedQr(benchmark::State& state) { runReceipt(state, ReceiptQr::painted); }
BENCHMARK(receipt100LinesWithPaintedQr)->Unit(benchmark::kMicrosecond);

void raster576x2000(benchmark::State& state) {
    QImage picture(576, 2000, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    for (int y = 0; y < 2000; y += 7) p.drawLine(0, y, 575, 2000 - y);
    p.end();
    Generator g(PaperSize::mm80, CapabilityProfile::load());
    qint64 bytes = 0;
    for (auto _ : state) {
        g.reset();
        const QByteArray out = g.image(picture);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(raster576x2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
