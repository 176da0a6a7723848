#pragma once
// What one line printed through PrinterManager::line looks like in the printer's bytes: its text
// when its letters are plain ASCII, else the raster strips of its picture. Header only: a test
// program that includes it links the printer library.
#include "escpos_generator/generator.h"
#include "escpos_generator/text_encoding.h"
#include "printer_link/text_picture.h"
#include "support/printer_transcript.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <vector>

namespace pos::test {

// The raster strips of a picture as the generator sends them (ESC 3 … ESC 2), without the
// style commands before them, which depend on the line before.
inline QByteArray rasterOf(const QImage& picture, escpos::PaperSize paper = escpos::PaperSize::mm80) {
    escpos::Generator g(paper, escpos::CapabilityProfile::load());
    const QByteArray all = g.image(picture);
    return all.mid(all.indexOf(QByteArray("\x1b\x33\x10", 3)));
}

inline QByteArray lineBytes(const QString& text, escpos::PosStyles styles = escpos::presets::defaultStyle(),
                            escpos::PaperSize paper = escpos::PaperSize::mm80, bool sized = true) {
    if (!printer::TextPicture::needsPicture(text)) return escpos::encodeLatin1(printer::TextPicture::drawnText(text)) + '\n';
    return rasterOf(printer::TextPicture::line(text, styles, paper, sized), paper);
}

inline QByteArray rowBytes(const QString& start, const QString& end, escpos::PaperSize paper = escpos::PaperSize::mm80) {
    return rasterOf(printer::TextPicture::row(start, end, paper), paper);
}

// Whether the bytes print the line, at either size when `eitherSize` (a station may print its
// sizes or not).
inline bool printsLine(const QByteArray& bytes, const QString& text, escpos::PosStyles styles = escpos::presets::defaultStyle(),
                       escpos::PaperSize paper = escpos::PaperSize::mm80, bool eitherSize = false) {
    if (bytes.contains(lineBytes(text, styles, paper, true))) return true;
    return eitherSize && bytes.contains(lineBytes(text, styles, paper, false));
}

// Whether the bytes print a left-aligned line that begins with `prefix` (what follows it, a size
// or a price, may differ): as text, or as a picture whose strips show the prefix's dots up to
// where its ink ends, at either size when `eitherSize`.
inline bool printsLineStarting(const QByteArray& bytes, const QString& prefix,
                               escpos::PosStyles styles = escpos::presets::defaultStyle(),
                               escpos::PaperSize paper = escpos::PaperSize::mm80, bool eitherSize = false) {
    if (!printer::TextPicture::needsPicture(prefix)) {
        for (const auto& p : decodeEscpos(bytes).printed)
            if (p.rasterWidth == 0 && p.text.startsWith(printer::TextPicture::drawnText(prefix))) return true;
        return false;
    }
    const std::vector<PrintedLine> printed = decodeEscpos(bytes).printed;
    for (const bool sized : {true, false}) {
        if (!sized && !eitherSize) break;
        const QImage want = printer::TextPicture::line(prefix, styles, paper, sized);
        int inkEnd = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = want.width() - 1; x >= inkEnd; --x)
                if (qGray(want.pixel(x, y)) < 128) {
                    inkEnd = x + 1;
                    break;
                }
        const int strips = (want.height() + 1) / 24;
        for (size_t at = 0; at + size_t(strips) <= printed.size(); ++at) {
            bool same = true;
            for (int s = 0; s < strips && same; ++s) {
                const PrintedLine& l = printed[at + size_t(s)];
                if (l.rasterWidth != want.width()) {
                    same = false;
                    break;
                }
                for (int r = 0; r < 24 && same; ++r) {
                    const int y = s * 24 + r;
                    for (int x = 0; x < std::min(inkEnd + 2, want.width()) && same; ++x) {
                        const bool dark = y < want.height() && qGray(want.pixel(x, y)) < 128;
                        same = l.dots[size_t(r)][size_t(x)] == dark;
                    }
                }
            }
            if (same) return true;
        }
    }
    return false;
}

}  // namespace pos::test
