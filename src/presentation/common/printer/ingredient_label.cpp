#include "presentation/common/printer/ingredient_label.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "printer_link/code128.h"
#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"
#include "printer_link/tsc_formatter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace pos {

namespace {
QFont labelFont(bool bold, int pixelSize) {
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// At most two lines within the width, the second ended with "…" where the text is cut.
QStringList twoLines(const QString& text, const QFontMetricsF& fm, double width) {
    QStringList lines;
    QString current;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (current.isEmpty() || fm.horizontalAdvance(candidate) <= width) {
            current = candidate;
        } else {
            lines << current;
            current = word;
        }
    }
    if (!current.isEmpty()) lines << current;
    if (lines.size() > 2) lines = QStringList{lines[0], lines.mid(1).join(QLatin1Char(' '))};
    for (auto& line : lines) line = fm.elidedText(line, Qt::ElideRight, width);
    return lines;
}

// Draws a text of at most two lines; answers the height used.
double drawText(QPainter& p, const QString& text, double x, double y, double width, const QFont& font, bool centred) {
    p.setFont(font);
    const QFontMetricsF fm(font);
    double top = y;
    for (const QString& line : twoLines(text, fm, width)) {
        const double left = centred ? x + (width - fm.horizontalAdvance(line)) / 2 : x;
        p.drawText(QPointF(left, top + fm.ascent()), line);
        top += fm.height();
    }
    return top - y;
}

QImage canvas(int width, double height) {
    QImage image(width, int(std::ceil(height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QCoro::Task<> sendLabel(printer::PrinterManager& manager, bool last, QImage picture) {
    manager.setGlobalThermalPrinterSetting();
    // Each send is awaited on its own line and tested after: GCC 12 keeps the awaited frame
    // when the await sits in an if condition.
    const bool styled = co_await manager.setStyles();
    if (!styled) throw printer::PrinterSendError("The printer did not take the data");
    if (!picture.isNull()) {
        const bool drawn = co_await manager.image(picture);
        if (!drawn) throw printer::PrinterSendError("The printer did not take the label");
    }
    if (last) {
        const bool cut = co_await manager.cut();
        if (!cut) throw printer::PrinterSendError("The printer did not take the cut");
    }
}
}  // namespace

int PrinterIngredientUtil::pictureWidth(bool paper58) { return paper58 ? 384 : 576; }

int PrinterIngredientUtil::labelDots(double millimetres, int dpi) {
    const int dots = int(std::floor(std::max(0.0, millimetres) * printer::TscUtils::dpiToDotMm(dpi)));
    return std::max(8, dots / 8 * 8);
}

namespace {
// A picture within the label: drawn at the label's width, made smaller (keeping its shape and
// its width a whole number of bytes) only when it is taller than the label.
QImage fitted(QImage picture, int maxHeight) {
    if (picture.isNull() || maxHeight <= 0 || picture.height() <= maxHeight) return picture;
    const int width = std::max(8, int(double(picture.width()) * maxHeight / picture.height()) / 8 * 8);
    QImage scaled = picture.scaled(width, maxHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage out = canvas(picture.width(), scaled.height());
    QPainter p(&out);
    p.drawImage(QPointF(0, 0), scaled);
    p.end();
    return out;
}
}  // namespace

QImage PrinterIngredientUtil::drawBarcodeLabel(int w, const QString& name, const QString& code) {
    try {
        const double h = 0.25 * w;
        // A name on two lines would run into the bars and spoil the scan: the bars, the code
        // and the label's end move down by what the second line needs.
        const QFont nameFont = labelFont(true, 24);
        const QFontMetricsF nameMetrics(nameFont);
        const double nameBottom = 16 + nameMetrics.height() * double(twoLines(name, nameMetrics, w - 32).size());
        const double shift = std::max(0.0, std::ceil(nameBottom + 4 - 58));
        QImage image = canvas(w, h + 100 + shift);
        QPainter p(&image);
        p.setPen(Qt::black);
        drawText(p, name, 16, 16, w - 32, nameFont, false);
        const std::vector<bool> modules = printer::Code128::encodeB(code);
        if (!modules.empty()) {
            const double module = double(w - 32) / double(modules.size());
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (size_t i = 0; i < modules.size(); ++i)
                if (modules[i]) p.drawRect(QRectF(16 + double(i) * module, 58 + shift, module, h));
            p.setPen(Qt::black);
        }
        drawText(p, code, 16, h + 62 + shift, w - 32, labelFont(false, 18), true);
        p.end();
        return image;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the ingredient label could not be drawn"), std::current_exception());
        return {};
    }
}

QImage PrinterIngredientUtil::drawQRLabel(int w, const std::optional<QString>& unit, const QString& name,
                                          const QString& qrContent, const QString& codeLine) {
    try {
        QStringList lines{name};
        if (!codeLine.isEmpty()) lines << codeLine;
        if (unit && !unit->isEmpty()) lines << *unit;
        const double s = 0.32 * w;
        const double t = 26.0 * double(lines.size());
        const double g = std::max(s, t);
        QImage image = canvas(w, g + 32);
        QPainter p(&image);
        const QImage qr = printer::PrinterUtils::makeQrImage(qrContent, int(s), false);
        if (!qr.isNull()) p.drawImage(QPointF(16, 16 + (g - s) / 2), qr);
        p.setPen(Qt::black);
        double y = 16 + (g - t) / 2;
        for (int i = 0; i < lines.size(); ++i, y += 26)
            drawText(p, lines[i], s + 28, y, w - s - 44, labelFont(i == 0, i == 0 ? 24 : 18), false);
        p.end();
        return image;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the ingredient label could not be drawn"), std::current_exception());
        return {};
    }
}

QCoro::Task<> PrinterIngredientUtil::printBarcodeLabel(printer::PrinterManager& manager, bool last, int width, int maxHeight,
                                                       QString name, QString code) {
    try {
        const QImage picture = fitted(drawBarcodeLabel(width, name, code), maxHeight);
        co_await sendLabel(manager, last, picture);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] an ingredient label was skipped"), std::current_exception());
    }
}

QCoro::Task<> PrinterIngredientUtil::printQRLabel(printer::PrinterManager& manager, bool last, int width, int maxHeight,
                                                  std::optional<QString> unit, QString name, QString qrContent,
                                                  QString codeLine) {
    try {
        const QImage picture = fitted(drawQRLabel(width, unit, name, qrContent, codeLine), maxHeight);
        co_await sendLabel(manager, last, picture);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] an ingredient label was skipped"), std::current_exception());
    }
}

}  // namespace pos
