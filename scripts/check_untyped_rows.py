#!/usr/bin/env python3
"""Counts the rows and properties that still reach QML untyped, and fails above a ceiling.

Two counts over the source tree, each against a ceiling that only falls:
- `required property var` in the QML files: a delegate (or a part) that takes its row untyped,
  whose bindings on the row are left to the interpreter and unchecked by the lint;
- `Q_PROPERTY(QVariantList` in the C++ headers and sources: a list handed to QML as untyped
  values instead of typed rows (a QML_VALUE_TYPE gadget per row) or a list model with roles.

Usage: check_untyped_rows.py <source dir> [--max-required-var N] [--max-variant-lists N]
           prints both counts (and the files with the most of each); exits 1 when a count is above
           its ceiling, or below it (the ceiling is then lowered to the count, so it cannot rise
           back unseen)
       check_untyped_rows.py --self-test
           runs the count on made-up files
"""
import os
import re
import sys
import tempfile

REQUIRED_VAR = re.compile(r"^\s*required\s+property\s+var\s+\w+", re.M)
VARIANT_LIST = re.compile(r"\bQ_PROPERTY\(\s*QVariantList\b")
CPP_ENDINGS = (".h", ".hpp", ".cpp")


def strip_qml_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def strip_cpp_comments(text):
    return strip_qml_comments(text)


def count(source):
    """({qml file: required vars}, {C++ file: QVariantList properties}) below source."""
    required, lists = {}, {}
    for folder, dirs, names in os.walk(source):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(names):
            path = os.path.join(folder, name)
            if name.endswith(".qml"):
                with open(path, encoding="utf-8", errors="replace") as f:
                    n = len(REQUIRED_VAR.findall(strip_qml_comments(f.read())))
                if n:
                    required[path] = n
            elif name.endswith(CPP_ENDINGS):
                with open(path, encoding="utf-8", errors="replace") as f:
                    n = len(VARIANT_LIST.findall(strip_cpp_comments(f.read())))
                if n:
                    lists[path] = n
    return required, lists


def judge(what, found, ceiling, source, worst):
    total = sum(found.values())
    print("%s: %d in %d files" % (what, total, len(found)))
    for path, n in sorted(found.items(), key=lambda item: (-item[1], item[0]))[:worst]:
        print("  %4d  %s" % (n, os.path.relpath(path, source)))
    if ceiling is None:
        return 0
    if total > ceiling:
        print("  above the ceiling of %d: type the new rows (see src/common/core/gadget_rows.h)" % ceiling)
        return 1
    if total < ceiling:
        print("  below the ceiling of %d: lower the ceiling to %d in tests/CMakeLists.txt" % (ceiling, total))
        return 1
    return 0


def report(source, max_required, max_lists, worst):
    required, lists = count(source)
    failed = judge("required property var (QML)", required, max_required, source, worst)
    failed |= judge("Q_PROPERTY(QVariantList (C++)", lists, max_lists, source, worst)
    return failed


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as source:
        def put(rel, text):
            path = os.path.join(source, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        put("a/Row.qml", "Item {\n    required property var modelData\n    required property int index\n"
                         "    // required property var notCounted\n"
                         "    /* required property var neither */\n"
                         "    required property cartLineRow typed\n  required  property  var  line\n}\n")
        put("a/Other.qml", "Item { property var free }\n")
        put("b/view_model.h", "class A {\n    Q_PROPERTY(QVariantList rows READ rows)\n"
                              "    Q_PROPERTY( QVariantList more READ more)\n"
                              "    Q_PROPERTY(QVariantListThing no READ no)\n"
                              "    // Q_PROPERTY(QVariantList gone READ gone)\n"
                              "    Q_PROPERTY(QVariantMap map READ map)\n};\n")
        put("b/view_model.cpp", "// nothing\n")
        put(".hidden/Skip.qml", "Item { required property var modelData }\n")
        required, lists = count(source)
        got = (sorted((os.path.relpath(p, source), n) for p, n in required.items()),
               sorted((os.path.relpath(p, source), n) for p, n in lists.items()))
        want = ([("a/Row.qml", 2)], [("b/view_model.h", 2)])
        if got != want:
            failures.append("counted %s, want %s" % (got, want))
        if report(source, 2, 2, 0) != 0:
            failures.append("counts at their ceilings were refused")
        if report(source, 1, 2, 0) != 1 or report(source, 2, 1, 0) != 1:
            failures.append("a count above its ceiling was not refused")
        if report(source, 3, 2, 0) != 1 or report(source, 2, 3, 0) != 1:
            failures.append("a ceiling above its count was left standing")
    for failure in failures:
        print("self-test failed: " + failure)
    if not failures:
        print("self-test passed")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    args = argv[1:]
    max_required, max_lists, worst, source = None, None, 10, None
    while args:
        arg = args.pop(0)
        if arg == "--max-required-var" and args:
            max_required = int(args.pop(0))
        elif arg == "--max-variant-lists" and args:
            max_lists = int(args.pop(0))
        elif arg == "--worst" and args:
            worst = int(args.pop(0))
        elif source is None and not arg.startswith("--"):
            source = arg
        else:
            print(__doc__)
            return 2
    if source is None or not os.path.isdir(source):
        print(__doc__)
        return 2
    return report(source, max_required, max_lists, worst)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
