#include "support/printer_transcript.h"

#include <QDir>
#include <QFont>
#include <QPainter>

namespace pos::test {

namespace {
QString hexByte(uchar b) { return QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper(); }
}  // namespace

EscposTranscript decodeEscpos(const QByteArray& bytes) {
    EscposTranscript t;
    QString line;       // readable
    PrintedLine paper;  // current printed line's style and text
    PrintedLine style;  // the printer's current style
    auto endLine = [&] {
        t.lines.push_back(line);
        line.clear();
        paper.text = paper.text;  // kept as collected
        t.printed.push_back(paper);
        paper = style;
        paper.text.clear();
    };
    const int n = int(bytes.size());
    auto at = [&](int i) -> int { return i < n ? uchar(bytes[i]) : -1; };
    for (int i = 0; i < n;) {
        const int b = at(i);
        if (b == 0x0A) {
            endLine();
            ++i;
        } else if (b == 0x1B) {
            const int c = at(i + 1);
            if (c == '@') {
                line += QStringLiteral("<init>");
                style = PrintedLine{};
                paper = style;
                i += 2;
            } else if (c == '$') {
                line += QStringLiteral("<x %1>").arg(at(i + 2) | (at(i + 3) << 8));
                i += 4;
            } else if (c == 'a') {
                const int a = at(i + 2) - 0x30;
                line += a == 0 ? QStringLiteral("<left>") : a == 1 ? QStringLiteral("<center>") : QStringLiteral("<right>");
                style.align = paper.align = a;
                i += 3;
            } else if (c == 'E') {
                line += at(i + 2) ? QStringLiteral("<bold>") : QStringLiteral("<plain>");
                style.bold = paper.bold = at(i + 2) != 0;
                i += 3;
            } else if (c == 'r') {
                line += at(i + 2) == 0x31 ? QStringLiteral("<red>") : QStringLiteral("<black>");
                style.red = paper.red = at(i + 2) == 0x31;
                i += 3;
            } else if (c == '!') {
                const int v = at(i + 2);
                line += QStringLiteral("<font %1>").arg(hexByte(uchar(v)));
                style.height = paper.height = (v & 0x10) ? 2 : 1;
                style.width = paper.width = 1;
                i += 3;
            } else if (c == 'd') {
                line += QStringLiteral("<feed %1>").arg(at(i + 2));
                for (int k = 0; k < at(i + 2); ++k) t.printed.push_back(PrintedLine{});
                i += 3;
            } else if (c == 'p') {
                line += QStringLiteral("<drawer %1 %2 %3>")
                            .arg(hexByte(uchar(at(i + 2))), hexByte(uchar(at(i + 3))), hexByte(uchar(at(i + 4))));
                ++t.drawerPulses;
                i += 5;
            } else if (c == '3') {
                line += QStringLiteral("<spacing %1>").arg(at(i + 2));
                i += 3;
            } else if (c == '2') {
                line += QStringLiteral("<spacing default>");
                i += 2;
            } else if (c == '*' && at(i + 2) == 0x21) {
                const int w = at(i + 3) | (at(i + 4) << 8);
                PrintedLine strip = style;
                strip.rasterWidth = w;
                strip.dots.assign(24, std::vector<bool>(size_t(w)));
                int p = i + 5;
                for (int x = 0; x < w; ++x)
                    for (int k = 0; k < 3; ++k, ++p)
                        for (int bit = 0; bit < 8; ++bit) strip.dots[size_t(k * 8 + bit)][size_t(x)] = (at(p) >> (7 - bit)) & 1;
                line += QStringLiteral("<raster %1x24>").arg(w);
                paper = strip;
                ++t.rasterStrips;
                i = p;
            } else {
                line += QStringLiteral("<?? 1B %1>").arg(hexByte(uchar(c)));
                i += 2;
            }
        } else if (b == 0x1D) {
            const int c = at(i + 1);
            if (c == '!') {
                const int v = at(i + 2);
                style.width = paper.width = (v >> 4) + 1;
                style.height = paper.height = (v & 0x0F) + 1;
                line += QStringLiteral("<size %1x%2>").arg(style.width).arg(style.height);
                i += 3;
            } else if (c == 'V') {
                line += QStringLiteral("<cut>");
                ++t.cuts;
                if (!t.printed.empty()) t.printed.back().cutAfter = true;
                i += 3;
            } else {
                line += QStringLiteral("<?? 1D %1>").arg(hexByte(uchar(c)));
                i += 2;
            }
        } else if (b == 0x1C && at(i + 1) == '.') {
            line += QStringLiteral("<end>");
            i += 2;
        } else if (b < 0x20) {
            line += QStringLiteral("<?? %1>").arg(hexByte(uchar(b)));
            ++i;
        } else {
            const QChar ch = QChar(char16_t(b));  // one byte a character (Latin-1)
            line += ch;
            paper.text += ch;
            ++i;
        }
    }
    if (!line.isEmpty()) t.lines.push_back(line);
    return t;
}

QStringList decodeTsc(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

QImage renderReceipt(const EscposTranscript& t, int widthDots) {
    constexpr int kCharW = 12;
    constexpr int kLineH = 30;
    int height = 24;
    for (const auto& l : t.printed) height += l.rasterWidth ? 24 : kLineH * l.height + (l.cutAfter ? 24 : 0);
    QImage image(widthDots, height, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    int y = 12;
    for (const auto& l : t.printed) {
        if (l.rasterWidth) {
            const int left = l.align == 1 ? (widthDots - l.rasterWidth) / 2 : l.align == 2 ? widthDots - l.rasterWidth : 0;
            for (int r = 0; r < 24; ++r)
                for (int x = 0; x < l.rasterWidth; ++x)
                    if (l.dots[size_t(r)][size_t(x)] && left + x >= 0 && left + x < widthDots)
                        image.setPixel(left + x, y + r, qRgb(0, 0, 0));
            y += 24;
            continue;
        }
        font.setPixelSize(20);
        font.setBold(l.bold);
        p.setFont(font);
        p.setPen(l.red ? QColor(200, 0, 0) : QColor(0, 0, 0));
        const int textWidth = int(l.text.size()) * kCharW * l.width;
        const int left = l.align == 1 ? (widthDots - textWidth) / 2 : l.align == 2 ? widthDots - textWidth : 0;
        // A character cell of 12 x 30 dots, multiplied by the line's size.
        p.save();
        p.translate(left, y);
        p.scale(l.width, l.height);
        for (int c = 0; c < int(l.text.size()); ++c)
            p.drawText(QRect(c * kCharW, 0, kCharW, kLineH), Qt::AlignCenter, QString(l.text.at(c)));
        p.restore();
        y += kLineH * l.height;
        if (l.cutAfter) {
            p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
            p.drawLine(0, y + 12, widthDots, y + 12);
            y += 24;
        }
    }
    p.end();
    return image;
}

QString saveReceiptPng(const QByteArray& bytes, const QString& name, int widthDots) {
    const QString dir = QStringLiteral(POS_BINARY_DIR "/printing");
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    renderReceipt(decodeEscpos(bytes), widthDots).save(path);
    return path;
}

}  // namespace pos::test
