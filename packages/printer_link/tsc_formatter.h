#pragma once
// TSC label commands: one text line per command, each ending with a space and CR LF.
//
// Each label is built in its own formatter, so a label whose building stopped half way never
// leaves commands behind for the next one.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pos::printer {

class TscDataFormatter {
public:
    TscDataFormatter& initialPrinter();
    TscDataFormatter& sizeByMn(double widthMm, double heightMm);
    TscDataFormatter& direction();
    TscDataFormatter& gapByMn();
    TscDataFormatter& cls();
    // TEXT x,y,"2",0,1,1,"content": the content trimmed, without accents, its quotation marks
    // escaped and its line breaks made blanks, so it can never end its command early.
    TscDataFormatter& text(const QString& content, int x, int y);
    TscDataFormatter& print();
    TscDataFormatter& cut();
    // The commands so far; the formatter starts empty again.
    QByteArray build();

    // A millimetre value as the printer reads it: 50 → "50.0", 40.5 → "40.5".
    static QString millimetres(double mm);

private:
    void line(const QString& command, const QStringList& parameters = {});
    QByteArray buffer_;
};

namespace TscUtils {
// Dots per millimetre: 200 → 8, 300 → 12, 600 → 24.
int dpiToDotMm(int dpi);
// start + blanks + end to `width` characters (no blanks when they do not fit).
QString textAsRow(int width, const QString& end, const QString& start);
}  // namespace TscUtils

}  // namespace pos::printer
