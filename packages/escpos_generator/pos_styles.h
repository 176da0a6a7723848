#pragma once
// Paper sizes and the text styles of a receipt printer: what the generator compares with the
// style the printer is believed to be in, and the presets the ticket layouts print with.
#include <QString>
#include <optional>

namespace pos::escpos {

// A paper width by its code (58 mm is 1, 80 mm is 2, 76 mm is 3; stored printers use the same
// codes). Any code that is neither 58 mm nor 76 mm counts as 80 mm.
class PaperSize {
public:
    static const PaperSize mm58;
    static const PaperSize mm80;
    static const PaperSize mm76;

    static PaperSize fromCode(int code) { return PaperSize(code); }
    int value() const { return value_; }
    bool isMm58() const { return value_ == 1; }
    bool isMm76() const { return value_ == 3; }
    // Characters of a line at normal width: 32 (58 mm), 45 (76 mm), 48 (80 mm).
    int charsPerLine() const { return isMm58() ? 32 : isMm76() ? 45 : 48; }
    // Printable width in dots: 372 (58 mm), 530 (76 mm), 558 (80 mm).
    int widthDots() const { return isMm58() ? 372 : isMm76() ? 530 : 558; }
    bool operator==(const PaperSize&) const = default;

private:
    explicit constexpr PaperSize(int value) : value_(value) {}
    int value_;
};

inline constexpr PaperSize PaperSize::mm58{1};
inline constexpr PaperSize PaperSize::mm80{2};
inline constexpr PaperSize PaperSize::mm76{3};

enum class PosAlign { left, center, right };
enum class PosColor { black, red };
enum class PosFontType { fontA };
// A character multiplier; the layouts use 1 and 2.
enum class PosTextSize { size1 = 1, size2, size3, size4, size5, size6, size7, size8 };

inline int multiplier(PosTextSize s) { return static_cast<int>(s); }

struct PosStyles {
    bool bold = false;
    PosAlign align = PosAlign::left;
    PosTextSize height = PosTextSize::size1;
    PosTextSize width = PosTextSize::size1;
    PosFontType fontType = PosFontType::fontA;
    PosColor color = PosColor::black;

    struct Patch {
        std::optional<PosAlign> align{};
        std::optional<bool> bold{};
        std::optional<PosColor> color{};
        std::optional<PosTextSize> height{};
        std::optional<PosTextSize> width{};
    };
    PosStyles copyWith(const Patch& p) const {
        PosStyles c = *this;
        if (p.align) c.align = *p.align;
        if (p.bold) c.bold = *p.bold;
        if (p.color) c.color = *p.color;
        if (p.height) c.height = *p.height;
        if (p.width) c.width = *p.width;
        return c;
    }
    bool operator==(const PosStyles&) const = default;
};

// The presets of the ticket layouts.
namespace presets {
inline PosStyles defaultStyle() { return {}; }
inline PosStyles centered() { return PosStyles{.align = PosAlign::center}; }
inline PosStyles right() { return PosStyles{.align = PosAlign::right}; }
inline PosStyles title() {
    return PosStyles{.bold = true, .align = PosAlign::center, .height = PosTextSize::size2, .width = PosTextSize::size2};
}
inline PosStyles large() { return PosStyles{.height = PosTextSize::size2, .width = PosTextSize::size2}; }
inline PosStyles largeRed() { return large().copyWith({.color = PosColor::red}); }
inline PosStyles largeCentered() { return large().copyWith({.align = PosAlign::center}); }
inline PosStyles largeCenteredRed() { return largeCentered().copyWith({.color = PosColor::red}); }
}  // namespace presets

}  // namespace pos::escpos
