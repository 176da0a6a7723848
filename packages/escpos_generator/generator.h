#pragma once
// ESC/POS bytes for one receipt or kitchen printer. The generator remembers the style the
// printer is believed to be in and sends, for each line, only the commands that change it; it
// builds bytes and sends nothing (the printer manager sends them).
#include "escpos_generator/capability_profile.h"
#include "escpos_generator/pos_styles.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QImage;

namespace pos::escpos {

// Where a square of `count` x `count` modules (a QR code's) lies on a white square of `size`
// dots: each module `cell` dots across, less a one-dot `gap` on its right and lower side when
// gaps are asked for and the cell has room (4 dots or more), the whole centred.
struct ModuleLayout {
    int count = 0;
    int size = 0;
    int cell = 0;
    int gap = 0;
    int offset = 0;
    static ModuleLayout of(int count, int size, bool gaps);
    bool fits() const { return count > 0 && cell >= 1; }
};

class Generator {
public:
    Generator(PaperSize paperSize, CapabilityProfile profile, int spaceBetweenRows = 5);

    // Switches the printer manager sets per printer.
    std::optional<int> maxCharsPerLine;  // replaces the paper's characters per line when set
    bool supportColor = false;           // two-colour printers: colour commands are sent
    bool fontMode = false;               // impact printers: sizes through ESC ! instead of GS !
    bool bigFont = true;                 // size commands are sent at all

    PaperSize paperSize() const { return paperSize_; }
    const CapabilityProfile& profile() const { return profile_; }
    const PosStyles& currentStyles() const { return styles_; }
    int spaceBetweenRows() const { return spaceBetweenRows_; }
    int charsPerLine() const;

    // ESC @: the printer's initial state; the remembered style becomes the default preset.
    QByteArray reset();
    // The commands that move the printer from the remembered style to `styles`, then FS .
    QByteArray setStyles(const PosStyles& styles);
    // One line at position 0 in the given style; text outside Latin-1 is transliterated.
    QByteArray text(const QString& text, const PosStyles& styles = presets::defaultStyle());
    // start + ch repeated to fill the line + end, in the default preset.
    QByteArray textAsRow(const QString& ch = QStringLiteral(" "), const QString& start = {}, const QString& end = {});
    QByteArray emptyLines(int n) const;
    QByteArray feed(int n) const;
    QByteArray cut() const;     // five line feeds, then the full cut
    QByteArray drawer() const;  // pulse on drawer pin 2
    // FS . then the bytes unchanged; the remembered style is not touched.
    QByteArray rawBytes(const QByteArray& bytes) const;
    // A raster picture in 24-row strips, centred; throws std::invalid_argument when the picture
    // is wider than 65535 dots or empty.
    QByteArray image(const QImage& picture);
    // The same bytes as image() of the picture of a square of modules laid out by `layout`,
    // made from the modules themselves: `modules` holds count x count bytes, row after row, bit 0
    // set where the module is dark. Throws std::invalid_argument when the layout does not fit
    // or the modules are fewer.
    QByteArray moduleSquare(const unsigned char* modules, qsizetype moduleBytes, const ModuleLayout& layout);

private:
    PaperSize paperSize_;
    CapabilityProfile profile_;
    int spaceBetweenRows_;
    PosStyles styles_;
};

}  // namespace pos::escpos
