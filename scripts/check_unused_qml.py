#!/usr/bin/env python3
"""Fails on any QML file of the source tree that nothing uses.

A QML file Name.qml is used when another QML file names the type Name (an object, a property
type, a singleton's member) or names the file itself ("Name.qml", a loader's source), or when a
C++ source of the tree names "Name.qml" (a route's page, a window). Comments do not count. Files
under tests/ do not count either: a test loads what the terminal shows, it does not place it.

Usage: check_unused_qml.py <repository root>      prints each unused file and exits 1
       check_unused_qml.py --self-test            runs the check on a small made-up tree
"""
import os
import re
import sys
import tempfile

SCANNED = ("src", "packages")
CPP_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")
# Files that stand unused on purpose, each with its reason. Keep this list short.
KNOWN_UNUSED = {
    # The kit's start-up splash; the start-up page still draws its own logo and spinner.
    "src/presentation/kit/StaticSplashScreen.qml",
    # Pieces made for screens that still draw their own: the shift headers' open-drawer button,
    # and the order sheets' one-per-line parts, note box, small-device summary, payout row and
    # return-stock list. Each leaves this list when a screen places it, or goes.
    "src/presentation/features/shift/OpenDrawerButton.qml",
    "src/presentation/widgets/order_sheets/ItemPartsVertical.qml",
    "src/presentation/widgets/order_sheets/NoteBox.qml",
    "src/presentation/widgets/order_sheets/PaymentSummaryMobile.qml",
    "src/presentation/widgets/order_sheets/PayoutInfoRow.qml",
    "src/presentation/widgets/order_sheets/ReturnStockList.qml",
    # The shift area's list of purchase payouts, made for its summary reports; it leaves this
    # list when a report places it.
    "src/presentation/features/shift_management/money/PurchasePayoutReasonWidget.qml",
}

COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRINGS = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def files_under(root, suffixes):
    for top in SCANNED:
        base = os.path.join(root, top)
        for folder, dirs, names in os.walk(base):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "node_modules"]
            for name in names:
                if name.endswith(suffixes):
                    yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def qml_code(text):
    """The text without comments; strings stay (a loader's source is a string)."""
    out, pos = [], 0
    # Strings first, so that "//" inside an address is not taken for a comment.
    pattern = re.compile(STRINGS.pattern + "|" + COMMENTS.pattern, re.S)
    for m in pattern.finditer(text):
        out.append(text[pos:m.start()])
        token = m.group(0)
        out.append(token if token[0] in "\"'" else " ")
        pos = m.end()
    out.append(text[pos:])
    return "".join(out)


IDENTIFIER = re.compile(r"(?<![\w.])[A-Z]\w*")


def unused(root):
    qml = sorted(files_under(root, (".qml",)))
    # Per file: the type-like names it uses (not after a dot: "root.Tile" is a member) and its text.
    seen = {}
    for path in qml:
        code = qml_code(read(path))
        seen[path] = (set(IDENTIFIER.findall(code)), code)
    cpp = "\n".join(read(p) for p in files_under(root, CPP_SUFFIXES))
    found = []
    for path in qml:
        name = os.path.splitext(os.path.basename(path))[0]
        used = (name + ".qml") in cpp or any(
            other != path and (name in names or (name + ".qml") in code) for other, (names, code) in seen.items())
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if not used and rel not in KNOWN_UNUSED:
            found.append(rel)
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def put(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        put("src/a/Screen.qml", "import QtQuick\nItem { Tile {} property Badge b\n Loader { source: 'Sheet.qml' } }\n")
        put("src/a/Tile.qml", "Item {}\n")
        put("src/a/Badge.qml", "Item {}\n")
        put("src/a/Sheet.qml", "Item {}\n")
        put("src/a/Orphan.qml", "Item { // Screen is named only here\n}\n")
        put("src/a/Commented.qml", "Item {}\n")
        put("src/a/Talker.qml", "Item { /* Commented {} */ }\n")
        put("src/a/module.cpp", 'auto page = qmlUrl("Screen.qml");\n')
        put("tests/a/screen_test.cpp", 'load("Talker.qml");\n')
        got = unused(root)
        want = ["src/a/Commented.qml", "src/a/Orphan.qml", "src/a/Talker.qml"]
        if got != want:
            print("self-test failed: got %s, want %s" % (got, want))
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = unused(argv[1])
    for rel in found:
        print("%s: nothing uses this file" % rel)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
