#!/usr/bin/env python3
"""Fails when C++ outside the theme writes a colour of its own instead of naming a tone.

A screen colour is a role of `Theme` (src/shell/theme): a view model or a row says what a thing is
(`Tone::Success`, `Tone::Danger` …) and the QML turns the tone into the palette's colour, so that a
brand or contrast change is one edit. A literal here is:
  - a string that is a colour code ("#FB7331", QStringLiteral("#1AFB7331"), u"#FFF");
  - a QColor, QRgb or qRgb(a) made from numbers (QColor(0xFB, 0x73, 0x31), QColor::fromRgba(0xFF…),
    qRgb(0, 0, 0)) or from a colour name (QColor("white"));
  - an ARGB number (0xFFFB7331, or any eight-digit hex number on a line about colours or RGB);
  - one of Qt's named colours (Qt::black, Qt::white, Qt::darkGray …; Qt::transparent is no colour);
  - a QColorConstants member.
Comments are not read. The theme's own folder is the one place the palette is written.

A file whose colours are not screen colours (a printer's raster is black on white paper) is allowed
in ALLOWED below, with the reason.

Usage: check_cpp_colours.py <folder>...   every .h/.cpp below the folders
       check_cpp_colours.py --self-test
Prints each literal as file:line: text and exits 1 when there is one.
"""
import os
import re
import sys

import colour_literals

# The one folder that writes colours: the palette.
THEME = "src/shell/theme/"

# Files whose colours are not the screens': relative path -> reason.
ALLOWED = {
    "packages/printer_link/text_picture.cpp":
        "renders a text as a printer raster: black dots on white paper, not a screen colour",
    "packages/printer_link/print_renderings.cpp":
        "renders test prints as printer rasters: black dots on white paper, not a screen colour",
    "src/presentation/common/printer/ingredient_label.cpp":
        "renders the ingredient label as a printer raster: black on white paper, not a screen colour",
    "src/presentation/widgets/qr_code/qr_code_item.cpp":
        "draws a QR code a phone scans: its modules must be black on white whatever the palette",
    "src/presentation/features/payment/signature/signature_pad.h":
        "the signature's ink is black in the picture sent with the payment, whatever the palette",
    "src/common/utils/image_utils.cpp":
        "reads the colour code the back office sends for a category or product: an opaque code gets its alpha",
    "src/presentation/features/payment/signature/signature_pad.cpp":
        "the signature's ink is black in the picture sent with the payment, whatever the palette",
}

HEX = r"[0-9A-Fa-f]"
CODE = r"#(?:" + HEX + r"{8}|" + HEX + r"{6}|" + HEX + r"{4}|" + HEX + r"{3})"
NAMED = (r"white|black|red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta|"
         r"yellow|darkYellow|gray|darkGray|lightGray|color0|color1")
NUMBER = r"(?:0[xX]" + HEX + r"+|\d+(?:\.\d*)?)[uUlLfF]*"
PATTERNS = [
    # A string that is a colour code (any prefix: u"", QStringLiteral("")).
    re.compile(r'"\s*' + CODE + r'\s*"'),
    # A colour made from numbers or from a colour name.
    re.compile(r"\bQColor\s*(?:::\s*from(?:Rgba?|RgbF|RgbaF|Hsv|Hsl|HsvF|HslF|Rgba64|String)\s*|[A-Za-z_]\w*\s*)?"
               r"[({]\s*(?:" + NUMBER + r"|(?:QStringLiteral\s*\(|QLatin1String\s*\(|u)?\"[A-Za-z]+\")"),
    re.compile(r"\bqRgba?\s*\(\s*" + NUMBER),
    re.compile(r"\bQRgb\b[^;\n]*=\s*" + NUMBER),
    # An ARGB number: opaque anywhere, any alpha on a line about colours.
    re.compile(r"\b0[xX][Ff]{2}" + HEX + r"{6}(?!" + HEX + r")"),
    re.compile(r"\bQt\s*::\s*(?:" + NAMED + r")\b"),
    re.compile(r"\bQColorConstants\s*::"),
]
# Any eight-digit hex number, a literal on a line about colours or RGB.
EIGHT_DIGITS = re.compile(r"\b0[xX]" + HEX + r"{8}(?!" + HEX + r")")
ABOUT_COLOUR = re.compile(r"colou?r|rgb", re.I)
COMMENT = re.compile(r"""//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')""", re.S)


def without_comments(text):
    return colour_literals.without_comments(text, COMMENT)


def literals(text):
    """(line number, line) of each colour literal of a C++ text."""
    found = []
    for number, line in enumerate(without_comments(text).splitlines(), 1):
        if any(p.search(line) for p in PATTERNS) or (EIGHT_DIGITS.search(line) and ABOUT_COLOUR.search(line)):
            found.append((number, line.strip()))
    return found


def cpp_files(folders):
    return colour_literals.source_files(folders, (".h", ".cpp", ".hpp", ".cc"))


def relative(path, root):
    return os.path.relpath(path, root).replace(os.sep, "/")


def self_test():
    cases = [
        ('return QStringLiteral("#FB7331");', 1),
        ('const char* const kLabel = "#A7ADB2";', 1),
        ('row.color = u"#1AFB7331"_s;', 1),
        ('QString c = "#fff";', 1),
        ('return QColor(0xFB, 0x73, 0x31);', 1),
        ('return QColor(34, 49, 63);', 1),
        ('QColor c{0xFF22313F};', 1),
        ('return QColor::fromRgba(0xFF22313Fu);', 1),
        ('QColor c(QStringLiteral("white"));', 1),
        ('p.setPen(qRgb(0, 0, 0));', 1),
        ('constexpr QRgb kEnd = 0xFF22313F;', 1),
        ('inline constexpr quint32 kColorAmber = 0xFFFFC226;', 1),
        ('{Status::inStock, "in_stock", 0xFF48C70Cu},', 1),
        ('quint32 fill(quint32 color) { return (color & 0x00FFFFFFu) | 0x1A000000u; }', 1),
        ('painter.setBrush(Qt::white);', 1),
        ('QColor textColor_ = Qt::darkGray;', 1),
        ('auto c = QColorConstants::Svg::orange;', 1),
        ('image.fill(Qt::transparent);', 0),
        ('return Theme::primary();', 0),
        ('QColor c = QColor::fromString(row.backgroundColor);', 0),
        ('return QStringLiteral("#") + number;', 0),
        ('QString numberText(const PosOrder& o);  // "#FB7331"', 0),
        ('/* was QColor(0xFB, 0x73, 0x31)\n */ int x = 0;', 0),
        ('inline constexpr std::size_t kNoValueHash = 0x5bd1e995U;', 0),
        ('h = (h ^ w) * 0xFF51AFD7ED558CCDull;', 0),
        ('Qt::AlignLeft | Qt::AlignTop', 0),
        ('QString s = "// not a comment"; QColor c(0, 0, 0);', 1),
    ]
    return colour_literals.self_test(cases, literals)


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 3 or argv[1] != "--root":
        print(__doc__)
        return 2
    root = argv[2]
    count = 0
    for path in cpp_files(os.path.join(root, folder) for folder in argv[3:]):
        rel = relative(path, root)
        if rel.startswith(THEME) or rel in ALLOWED:
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in literals(f.read()):
                print(f"{rel}:{number}: {line}")
                count += 1
    missing = [rel for rel in ALLOWED if not os.path.exists(os.path.join(root, rel))]
    for rel in missing:
        print(f"{rel}: allowed in check_cpp_colours.py but no longer there: take it off the list")
    if count:
        print(f"{count} colour literal(s) in C++: give a tone (pos::Tone) and let the QML read its colour from Theme")
    return 1 if count or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
