#!/usr/bin/env python3
"""Fails when a QML file writes a colour code of its own instead of reading the palette.

Every colour the screens draw is a role of `Theme` (src/shell/theme), so that a brand or contrast
change is one edit. A literal is a string that is a colour code ("#FB7331", '#1AFB7331', "#FFF")
a colour code given to a rich-text attribute inside a longer string (<font color=\\"#E53935\\">),
or a colour made of numbers alone (Qt.rgba(0xFB / 255, 0x73 / 255, 0x31 / 255, 0.12), Qt.rgba(0, 0, 0, 0.05)):
a colour derived from a palette role or a row's tone (Qt.rgba(Theme.primary.r, …, 0.15)) is no literal.
Comments are not read.

Usage: check_qml_colours.py <folder>...   every *.qml below the folders
       check_qml_colours.py --self-test
Prints each literal as file:line: text and exits 1 when there is one.
"""
import os
import re
import sys

import colour_literals

CODE = r"#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{4}|[0-9A-Fa-f]{3})"
# A whole string that is a colour code, in either quotes.
WHOLE = re.compile(r"""(["'`])\s*""" + CODE + r"""\s*\1""")
# A code given to a colour attribute inside a longer string (rich text, escaped quotes or none).
ATTRIBUTE = re.compile(r"""(?:color|bgcolor)\s*=\s*(?:\\?["'])?""" + CODE + r"(?![0-9A-Za-z_])", re.I)
# Qt.rgba(…), Qt.hsla(…) … : a literal when every argument is a number or arithmetic on numbers.
MADE = re.compile(r"\bQt\.(?:rgba|rgb|hsla|hsl|hsva|hsv)\s*\(([^()]*)\)")
NUMBER = r"(?:0[xX][0-9A-Fa-f]+|\d+(?:\.\d*)?|\.\d+)"
NUMERIC = re.compile(r"^\s*[-+]?\s*" + NUMBER + r"(?:\s*[-+*/]\s*" + NUMBER + r")*\s*$")
COMMENT = re.compile(r"""//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`)""", re.S)


def without_comments(text):
    return colour_literals.without_comments(text, COMMENT)


def literals(text):
    """(line number, line) of each colour literal of a QML text."""
    found = []
    for number, line in enumerate(without_comments(text).splitlines(), 1):
        made = any(all(NUMERIC.match(a) for a in m.group(1).split(",")) for m in MADE.finditer(line))
        if WHOLE.search(line) or ATTRIBUTE.search(line) or made:
            found.append((number, line.strip()))
    return found


def qml_files(folders):
    return colour_literals.source_files(folders, (".qml",))


def self_test():
    cases = [
        ('Rectangle { color: "#FB7331" }', 1),
        ("Rectangle { color: '#1AFB7331' }", 1),
        ('Rectangle { color: "#fff" }', 1),
        ('Text { color: x ? Theme.primary : "#D3D6D9" }', 1),
        ('Text { text: a + " <font color=\\"#E53935\\">*</font>" }', 1),
        ("Text { text: '<font color=#E53935>*</font>' }", 1),
        ('var actions = [{ key: "edit", color: "#005BAA", background: "#F4F5F5" }]', 1),
        ('Rectangle { color: Theme.primary }', 0),
        ('Text { text: a + " <font color=\\"" + Theme.requiredMark + "\\">*</font>" }', 0),
        ('Text { text: "Order #123" }', 0),
        ('Text { text: "#" + code }', 0),
        ('// was "#FB7331" before the palette\nRectangle { color: Theme.primary }', 0),
        ('/* color: "#FB7331"\n */ Item {}', 0),
        ('Text { text: "// not a comment"; color: "#22313F" }', 1),
        ('Rectangle { color: "transparent" }', 0),
        ('Rectangle { color: Qt.rgba(0xFB / 255, 0x73 / 255, 0x31 / 255, 0.12) }', 1),
        ('Rectangle { color: Qt.rgba(0, 0, 0, 0.05) }', 1),
        ('Rectangle { color: Qt.rgba(0.984, 0.451, 0.192, 0.02) }', 1),
        ('Rectangle { color: Qt.hsla(0.5, 0.5, 0.5, 1) }', 1),
        ('Rectangle { color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15) }', 0),
        ('Rectangle { color: Qt.rgba(c.b, c.b, c.b, 0.1) }', 0),
        ('function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }', 0),
    ]
    return colour_literals.self_test(cases, literals)


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2:
        print(__doc__)
        return 2
    count = 0
    for path in qml_files(argv[1:]):
        with open(path, encoding="utf-8") as f:
            for number, line in literals(f.read()):
                print(f"{path}:{number}: {line}")
                count += 1
    if count:
        print(f"{count} colour literal(s) in QML: read the colour's role from Theme instead (src/shell/theme)")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
