#include "escpos_generator/generator.h"

#include "escpos_generator/text_encoding.h"

#include <QImage>
#include <stdexcept>
#include <vector>

namespace pos::escpos {

namespace {
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    b.reserve(int(list.size()));
    for (int v : list) b.append(char(v));
    return b;
}

// A picture `width` dots wide in `strips` strips of 24 rows after `head`: ESC 3 16 (no space
// between strips), for each strip ESC * 33 (24-dot double density) with its columns, three
// bytes a column from the top row down (the top row in the high bit), LF; then ESC 2.
// `fillStrip(s, columns)` writes strip s's width x 3 column bytes.
template <class FillStrip>
QByteArray rasterStrips(QByteArray out, int width, int strips, FillStrip fillStrip) {
    out.append(bytes({ESC, '3', 0x10}));
    const qsizetype stripBytes = 5 + qsizetype(width) * 3 + 1;
    out.reserve(out.size() + strips * stripBytes + 2);
    for (int s = 0; s < strips; ++s) {
        const qsizetype at = out.size();
        out.resize(at + stripBytes);
        char* p = out.data() + at;
        *p++ = ESC;
        *p++ = '*';
        *p++ = 0x21;
        *p++ = char(width & 0xFF);
        *p++ = char((width >> 8) & 0xFF);
        fillStrip(s, p);
        p[qsizetype(width) * 3] = LF;
    }
    out.append(bytes({ESC, '2'}));
    return out;
}

// Strips of a picture `height` rows high: its rows, then blank ones up to the next multiple of
// 24, or a whole blank strip when the height is one already.
int rasterStripCount(int height) { return height / 24 + 1; }
}  // namespace

ModuleLayout ModuleLayout::of(int count, int size, bool gaps) {
    ModuleLayout l;
    l.count = count;
    l.size = size;
    if (count <= 0) return l;
    l.cell = size / count;
    l.gap = gaps && l.cell >= 4 ? 1 : 0;
    l.offset = (size - l.cell * count) / 2;
    return l;
}

Generator::Generator(PaperSize paperSize, CapabilityProfile profile, int spaceBetweenRows)
    : paperSize_(paperSize), profile_(std::move(profile)), spaceBetweenRows_(spaceBetweenRows) {}

int Generator::charsPerLine() const { return maxCharsPerLine.value_or(paperSize_.charsPerLine()); }

QByteArray Generator::reset() {
    styles_ = presets::defaultStyle();
    return bytes({ESC, '@'});
}

QByteArray Generator::setStyles(const PosStyles& next) {
    QByteArray out;
    if (next.align != styles_.align) {
        const char code = next.align == PosAlign::left ? 0x30 : next.align == PosAlign::center ? 0x31 : 0x32;
        out.append(bytes({ESC, 'a', code}));
        styles_.align = next.align;
    }
    if (next.bold != styles_.bold) {
        out.append(bytes({ESC, 'E', next.bold ? 0x01 : 0x00}));
        styles_.bold = next.bold;
    }
    if (supportColor && next.color != styles_.color) {
        out.append(bytes({ESC, 'r', next.color == PosColor::black ? 0x30 : 0x31}));
        styles_.color = next.color;
    }
    if (bigFont && (next.height != styles_.height || next.width != styles_.width)) {
        const int h = multiplier(next.height);
        const int w = multiplier(next.width);
        if (fontMode) {
            // Impact printers: the second, smaller font at 1 x 1; double height otherwise.
            const int n = (h == 1 && w == 1) ? 0x01 : (h - 1) * 16;
            out.append(bytes({ESC, '!', n}));
        } else {
            out.append(bytes({GS, '!', (w - 1) * 16 + (h - 1)}));
        }
        styles_.height = next.height;
        styles_.width = next.width;
    }
    out.append(bytes({FS, '.'}));
    return out;
}

QByteArray Generator::text(const QString& text, const PosStyles& styles) {
    QByteArray out = bytes({ESC, '$', 0x00, 0x00});
    out.append(setStyles(styles));
    out.append(encodeLatin1(text));
    out.append(LF);
    return out;
}

QByteArray Generator::textAsRow(const QString& ch, const QString& start, const QString& end) {
    qsizetype n = charsPerLine() - start.size() - end.size();
    if (n < 1) n = 0;
    return text(start + ch.repeated(n) + end, presets::defaultStyle());
}

QByteArray Generator::emptyLines(int n) const { return n >= 1 ? QByteArray(n, LF) : QByteArray(); }

QByteArray Generator::feed(int n) const {
    if (n < 0 || n > 255) return {};
    return bytes({ESC, 'd', n});
}

QByteArray Generator::cut() const { return emptyLines(5) + bytes({GS, 'V', 0x30}); }

QByteArray Generator::drawer() const { return bytes({ESC, 'p', 0x30, 0x33, 0x30}); }

QByteArray Generator::rawBytes(const QByteArray& raw) const { return bytes({FS, '.'}) + raw; }

QByteArray Generator::image(const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0) throw std::invalid_argument("The picture is empty");
    const int width = picture.width();
    if (width > 0xFFFF) throw std::invalid_argument("The picture is wider than 65535 dots");
    const int height = picture.height();

    // Dots: dark pixels once laid over white (transparency counts as white).
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int strips = rasterStripCount(height);
    std::vector<unsigned char> dots(size_t(strips) * 24 * size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        unsigned char* row = dots.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            const int white = 255 * (255 - a);
            const int r = qRed(p) * a + white;
            const int g = qGreen(p) * a + white;
            const int b = qBlue(p) * a + white;
            // Luminance (ITU-R BT.601 weights), scaled by 255 from the blend: below 128 prints.
            const int grey = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = grey < 128 * 255 ? 1 : 0;
        }
    }

    return rasterStrips(
        setStyles(presets::defaultStyle().copyWith({.align = PosAlign::center})), width, strips, [&](int s, char* p) {
            const unsigned char* top = dots.data() + size_t(s) * 24 * size_t(width);
            for (int x = 0; x < width; ++x) {
                for (int k = 0; k < 3; ++k) {
                    unsigned char v = 0;
                    for (int bit = 0; bit < 8; ++bit) {
                        const int row = k * 8 + bit;
                        v = static_cast<unsigned char>(v | (top[size_t(row) * size_t(width) + size_t(x)] << (7 - bit)));
                    }
                    *p++ = char(v);
                }
            }
        });
}

QByteArray Generator::moduleSquare(const unsigned char* modules, qsizetype moduleBytes, const ModuleLayout& layout) {
    if (!layout.fits() || layout.size > 0xFFFF || layout.cell * layout.count > layout.size)
        throw std::invalid_argument("The modules do not fit their square");
    if (!modules || moduleBytes < qsizetype(layout.count) * layout.count)
        throw std::invalid_argument("Fewer modules than the square holds");
    const int size = layout.size;
    const int drawn = layout.cell - layout.gap;  // dots of a module's own, the gap after them
    // The module a dot lies in, along either axis: -1 outside the modules or in a gap.
    std::vector<int> moduleAt(size_t(size), -1);
    for (int m = 0; m < layout.count; ++m)
        for (int d = 0; d < drawn; ++d) moduleAt[size_t(layout.offset + m * layout.cell + d)] = m;
    const int strips = rasterStripCount(size);
    return rasterStrips(setStyles(presets::defaultStyle().copyWith({.align = PosAlign::center})), size, strips,
                        [&](int s, char* p) {
                            // The module row of each of the strip's 24 dot rows (none below the square).
                            const unsigned char* rows[24];
                            for (int r = 0; r < 24; ++r) {
                                const int y = s * 24 + r;
                                const int my = y < size ? moduleAt[size_t(y)] : -1;
                                rows[r] = my < 0 ? nullptr : modules + size_t(my) * size_t(layout.count);
                            }
                            // The dots of one module column are alike: each column's three bytes
                            // are worked out once per module and repeated.
                            int last = -1;
                            char column[3] = {0, 0, 0};
                            for (int x = 0; x < size; ++x) {
                                const int mx = moduleAt[size_t(x)];
                                if (mx != last) {
                                    last = mx;
                                    for (int k = 0; k < 3; ++k) {
                                        unsigned char v = 0;
                                        if (mx >= 0)
                                            for (int bit = 0; bit < 8; ++bit) {
                                                const unsigned char* row = rows[k * 8 + bit];
                                                if (row && (row[mx] & 1)) v = static_cast<unsigned char>(v | (0x80 >> bit));
                                            }
                                        column[k] = char(v);
                                    }
                                }
                                *p++ = column[0];
                                *p++ = column[1];
                                *p++ = column[2];
                            }
                        });
}

}  // namespace pos::escpos
