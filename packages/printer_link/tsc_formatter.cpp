#include "printer_link/tsc_formatter.h"

#include "common/utils/string_utils.h"
#include "escpos_generator/text_encoding.h"

#include <QStringList>
#include <cmath>

namespace pos::printer {

QString TscDataFormatter::millimetres(double mm) {
    QString n = QString::number(mm, 'g', 15);
    if (!n.contains(u'.') && !n.contains(u'e')) n += QStringLiteral(".0");
    return n;
}

void TscDataFormatter::line(const QString& command, const QStringList& parameters) {
    QStringList kept;
    for (const QString& p : parameters)
        if (!p.isEmpty()) kept.push_back(p);
    QString l = command;
    if (!kept.isEmpty()) l += u' ' + kept.join(u',');
    buffer_.append(escpos::encodeLatin1(l));
    buffer_.append(" \r\n");
}

TscDataFormatter& TscDataFormatter::initialPrinter() {
    line(QStringLiteral("INITIALPRINTER"));
    return *this;
}

TscDataFormatter& TscDataFormatter::sizeByMn(double widthMm, double heightMm) {
    line(QStringLiteral("SIZE"), {millimetres(widthMm) + QStringLiteral(" mm"), millimetres(heightMm) + QStringLiteral(" mm")});
    return *this;
}

TscDataFormatter& TscDataFormatter::direction() {
    line(QStringLiteral("DIRECTION"), {QStringLiteral("1.0")});
    return *this;
}

TscDataFormatter& TscDataFormatter::gapByMn() {
    line(QStringLiteral("GAP"), {QStringLiteral("3.0 mm"), QStringLiteral("0.0 mm")});
    return *this;
}

TscDataFormatter& TscDataFormatter::cls() {
    line(QStringLiteral("CLS"));
    return *this;
}

TscDataFormatter& TscDataFormatter::text(const QString& content, int x, int y) {
    QString body = removeDiacritics(content.trimmed());
    body.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    body.replace(u'\r', u' ');
    body.replace(u'\n', u' ');
    // The printer's escape for a quotation mark inside a string.
    body.replace(QStringLiteral("\""), QStringLiteral("\\[\"]"));
    line(QStringLiteral("TEXT"), {QString::number(x), QString::number(y), QStringLiteral("\"2\""), QStringLiteral("0"),
                                  QStringLiteral("1"), QStringLiteral("1"), u'"' + body + u'"'});
    return *this;
}

TscDataFormatter& TscDataFormatter::print() {
    line(QStringLiteral("PRINT"), {QStringLiteral("1")});
    return *this;
}

TscDataFormatter& TscDataFormatter::cut() {
    line(QStringLiteral("CUT"));
    return *this;
}

QByteArray TscDataFormatter::build() { return std::exchange(buffer_, QByteArray()); }

int TscUtils::dpiToDotMm(int dpi) { return int(std::lround(dpi * 0.03937007874)); }

QString TscUtils::textAsRow(int width, const QString& end, const QString& start) {
    const qsizetype blanks = std::max<qsizetype>(0, width - start.size() - end.size());
    return start + QString(blanks, u' ') + end;
}

}  // namespace pos::printer
