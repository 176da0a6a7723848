#include "printer_link/text_picture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace pos::printer::TextPicture {

namespace {
constexpr int kStrip = 24;       // dots of one raster strip, one normal text line
constexpr int kPixelSize = 22;   // the face's size in a normal line

// A face that holds every letter of the shops' languages.
QString family() {
    static const QString name = [] {
        const QStringList known = QFontDatabase::families();
        for (const char* f : {"DejaVu Sans", "Noto Sans", "Liberation Sans"})
            if (known.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        return QFont().family();
    }();
    return name;
}

QFont face(bool bold, int multiplier) {
    QFont f(family());
    f.setPixelSize(kPixelSize * multiplier);
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A height of whole strips, one dot short of the last strip's end: the generator then sends no
// blank strip after it.
int stripHeight(int height) { return std::max(1, (height + kStrip - 1) / kStrip) * kStrip - 1; }

QImage paper(int width, int height) {
    QImage image(width, stripHeight(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int flagsOf(escpos::PosAlign align) {
    switch (align) {
    case escpos::PosAlign::center: return Qt::AlignHCenter;
    case escpos::PosAlign::right: return Qt::AlignRight;
    case escpos::PosAlign::left: break;
    }
    return Qt::AlignLeft;
}
}  // namespace

QString drawnText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            out += QLatin1Char(' ');
            continue;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) continue;
        out += text.at(i);
    }
    while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
    return out;
}

bool needsPicture(const QString& text) {
    const QString drawn = drawnText(text);
    return std::any_of(drawn.begin(), drawn.end(), [](QChar c) { return c.unicode() > 0x7E; });
}

QImage line(const QString& text, const escpos::PosStyles& styles, escpos::PaperSize size, bool sized) {
    const QString drawn = drawnText(text);
    const int multiplier = sized ? std::max(escpos::multiplier(styles.height), escpos::multiplier(styles.width)) : 1;
    const QFont font = face(styles.bold, multiplier);
    const int width = size.widthDots();
    const int flags = flagsOf(styles.align) | Qt::AlignTop | Qt::TextWordWrap;
    const QRect area(0, 0, width, 100000);
    const QRect used = QFontMetrics(font).boundingRect(area, flags, drawn);
    QImage image = paper(width, std::max(used.height(), kStrip * multiplier));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRect(0, 0, width, image.height()), flags, drawn);
    p.end();
    return image;
}

QImage row(const QString& start, const QString& end, escpos::PaperSize size) {
    const QString left = drawnText(start), right = drawnText(end);
    const QFont font = face(false, 1);
    const QFontMetrics fm(font);
    const int width = size.widthDots();
    const bool together = fm.horizontalAdvance(left) + fm.horizontalAdvance(right) + fm.horizontalAdvance(QLatin1Char(' ')) <= width;
    QImage image = paper(width, together ? kStrip : 2 * kStrip);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRect(0, 0, width, kStrip), Qt::AlignLeft | Qt::AlignTop, left);
    p.drawText(QRect(0, together ? 0 : kStrip, width, kStrip), Qt::AlignRight | Qt::AlignTop, right);
    p.end();
    return image;
}

}  // namespace pos::printer::TextPicture
