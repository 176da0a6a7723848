#pragma once
// Printer bytes made readable for assertions, and drawn as a paper receipt to look at.
//
// The ESC/POS transcript has one line per printed line: commands in angle brackets, the text
// as it stands, "<raster WxH>" for a picture strip; bytes it does not know show as <?? 1B xx>
// so a wrong command can never pass unnoticed. TSC label commands are text already: their
// transcript is the command lines without the line ends.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace pos::test {

struct PrintedLine {
    QString text;
    int align = 0;  // 0 left, 1 centre, 2 right
    bool bold = false;
    bool red = false;
    int width = 1;
    int height = 1;
    // A picture strip: 24 rows of dots, each row `rasterWidth` wide.
    int rasterWidth = 0;
    std::vector<std::vector<bool>> dots;
    bool cutAfter = false;
};

struct EscposTranscript {
    QStringList lines;                 // the readable form
    std::vector<PrintedLine> printed;  // what the paper shows, for the renderer
    int rasterStrips = 0;
    int cuts = 0;
    int drawerPulses = 0;
    QString text() const { return lines.join(u'\n'); }
};

EscposTranscript decodeEscpos(const QByteArray& bytes);
QStringList decodeTsc(const QByteArray& bytes);

// The receipt on paper `widthDots` wide (a character is 12 x 24 dots at normal size).
QImage renderReceipt(const EscposTranscript& transcript, int widthDots = 576);
// Renders and saves under <build>/printing/<name>.png; answers the file's path.
QString saveReceiptPng(const QByteArray& bytes, const QString& name, int widthDots = 576);

}  // namespace pos::test
