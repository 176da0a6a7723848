#pragma once
// Lines of text drawn as raster pictures, for the letters a printer's code page does not hold
// (Vietnamese marks, "đ"): the printer prints dots, so every letter reads as it was typed.
//
// A line is drawn as wide as the paper's printable width, in the style's alignment, boldness and
// size (a character cell of 12 x 24 dots, doubled by a size 2 multiplier when the printer takes
// sizes), wrapped at word boundaries like the printer wraps text; its height is a whole number
// of 24-dot raster strips. Control characters are never drawn: C0, DEL and C1 go, line breaks
// and tabs become spaces, as on a text line.
#include "escpos_generator/pos_styles.h"

#include <QImage>
#include <QString>

namespace pos::printer::TextPicture {

// True when a character of the text is beyond plain ASCII (once control characters are gone):
// such a line is printed as a picture.
bool needsPicture(const QString& text);
// The text as it is drawn: control characters dropped or made spaces, trailing blanks gone.
QString drawnText(const QString& text);
// One line in its style; `sized` false draws every size at 1 x 1 (a printer told to ignore sizes).
QImage line(const QString& text, const escpos::PosStyles& styles, escpos::PaperSize paper, bool sized = true);
// `start` on the left and `end` on the right of one normal-size line; `end` goes on a line of
// its own, on the right, when both do not fit.
QImage row(const QString& start, const QString& end, escpos::PaperSize paper);

}  // namespace pos::printer::TextPicture
