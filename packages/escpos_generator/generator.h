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

private:
    PaperSize paperSize_;
    CapabilityProfile profile_;
    int spaceBetweenRows_;
    PosStyles styles_;
};

}  // namespace pos::escpos
