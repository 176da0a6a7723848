#!/usr/bin/env python3
"""Measures how much of the QML qmlcachegen compiled to C++, and fails below a floor.

qmlcachegen writes one C++ file per QML file (<build>/**/.rcc/qmlcache/*/<Name>_qml.cpp). Each
holds the file's compilation unit as bytes (`qmlData`), whose header counts every function of the
unit (bindings, functions, signal handlers, nested functions), and one `aotBuiltFunctions` entry per
function it compiled to C++; the rest run in the engine's interpreter. The share is compiled
entries over functions, summed over every generated file of the build.

Usage: check_qml_compiled_share.py <build dir> [--min PERCENT] [--worst N]
           prints the share (and the N files with the most interpreted functions); exits 1 when the
           share is below PERCENT or no generated file was found
       check_qml_compiled_share.py --self-test
           runs the reading on made-up generated files
"""
import os
import re
import sys
import tempfile

MAGIC = b"qv4cdata"
# The unit header of Qt 6 (qv4compileddata_p.h): magic[8], version, qtVersion, sourceTimeStamp
# (8 bytes), unitSize, libraryVersionHash[48], md5Checksum[16], dependencyMD5Checksum[16], flags,
# stringTableSize, offsetToStringTable, then functionTableSize.
FUNCTION_TABLE_SIZE_AT = 120
HEADER_BYTES = FUNCTION_TABLE_SIZE_AT + 4

DATA_START = re.compile(r"qmlData alignas\(16\) \[\] = \{")
BYTE = re.compile(r"0x[0-9a-fA-F]+|\d+")
# One entry of aotBuiltFunctions: "{ <function index>, QMetaType::fromType<...>(), ..." opening a
# line, or " },{ ..." after the entry before; the list ends with an entry whose function is nullptr.
ENTRY = re.compile(r"^(?:\{| \},\{) (\d+), QMetaType::fromType<.*$", re.M)


class LayoutError(Exception):
    pass


def unit_header(text, path):
    start = DATA_START.search(text)
    if not start:
        raise LayoutError("%s: no qmlData" % path)
    data = bytearray()
    for m in BYTE.finditer(text, start.end()):
        data.append(int(m.group(0), 0))
        if len(data) == HEADER_BYTES:
            break
    if len(data) < HEADER_BYTES or bytes(data[:8]) != MAGIC:
        raise LayoutError("%s: qmlData is not a compilation unit this check can read" % path)
    return data


def measure_file(path):
    """(functions of the unit, functions compiled to C++) of one generated file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    header = unit_header(text, path)
    functions = int.from_bytes(header[FUNCTION_TABLE_SIZE_AT:HEADER_BYTES], "little")
    table = text.find("aotBuiltFunctions[] = {")
    compiled = set()
    if table >= 0:
        for m in ENTRY.finditer(text, table):
            if m.group(0).rstrip().endswith("nullptr }};"):
                break
            compiled.add(int(m.group(1)))
    if compiled and max(compiled) >= functions:
        raise LayoutError("%s: compiled function %d of a unit of %d; the unit header is not read right"
                          % (path, max(compiled), functions))
    return functions, len(compiled)


def generated_files(build):
    for folder, dirs, names in os.walk(build):
        parts = folder.split(os.sep)
        if not any(a == ".rcc" and b == "qmlcache" for a, b in zip(parts, parts[1:])):
            continue
        for name in names:
            if name.endswith("_qml.cpp"):
                yield os.path.join(folder, name)


def measure(build):
    """{generated file: (functions, compiled)} over the build."""
    return {path: measure_file(path) for path in generated_files(build)}


def report(results, minimum, worst):
    functions = sum(f for f, _ in results.values())
    compiled = sum(c for _, c in results.values())
    share = 100.0 * compiled / functions if functions else 0.0
    print("QML compiled to C++: %d of %d functions and bindings (%.1f %%) in %d files"
          % (compiled, functions, share, len(results)))
    ranked = sorted(results.items(), key=lambda item: item[1][0] - item[1][1], reverse=True)
    for path, (f, c) in ranked[:worst]:
        print("  %5d interpreted of %5d  %s" % (f - c, f, os.path.relpath(path)))
    if not results:
        print("no generated QML file found below the build folder")
        return 1
    if minimum is not None and share < minimum:
        print("below the floor of %.1f %%: a change made qmlcachegen give up on bindings it compiled;"
              " its reasons: QT_LOGGING_RULES='qt.qml.compiler.aot*=true' on its command line" % minimum)
        return 1
    return 0


def fake_generated(functions, compiled_indices):
    header = bytearray(HEADER_BYTES)
    header[:8] = MAGIC
    header[FUNCTION_TABLE_SIZE_AT:HEADER_BYTES] = functions.to_bytes(4, "little")
    rows = [",".join("0x%x" % b for b in header[i:i + 8]) for i in range(0, len(header), 8)]
    lines = ["extern const unsigned char qmlData alignas(16) [] = {", "", ",\n".join(rows) + ",0x0", "};",
             "extern const QQmlPrivate::AOTCompiledFunction aotBuiltFunctions[] = {"]
    for n, index in enumerate(compiled_indices):
        lines.append("%s{ %d, QMetaType::fromType<QList<QObject*>>(), { QMetaType::fromType<int>() }, "
                     % ("" if n == 0 else " },", index))
        lines.append("    [](const QQmlPrivate::AOTCompiledContext *aotContext, void *dataPtr) {")
        lines.append("        { 3, QMetaType::fromType<int>() };")
    lines.append(" },{ 0, QMetaType::fromType<void>(), {}, nullptr }};")
    return "\n".join(lines) + "\n"


def self_test():
    with tempfile.TemporaryDirectory() as build:
        def put(rel, text):
            path = os.path.join(build, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        put("src/a/.rcc/qmlcache/mod_a/Page_qml.cpp", fake_generated(10, [0, 1, 2, 5, 9]))
        put("src/a/.rcc/qmlcache/mod_a/Empty_qml.cpp", fake_generated(4, []))
        put("src/b/.rcc/qmlcache/mod_b/Row_qml.cpp", fake_generated(6, [0, 1, 2, 3, 4, 5]))
        # Not generated by qmlcachegen for a QML file: left out.
        put("src/b/.rcc/qmlcache/mod_b_qmlcache_loader.cpp", "int x;\n")
        put("src/b/.rcc/qmlcache/mod_b/nested/Deep_qml.cpp", fake_generated(3, [1]))
        put("src/b/elsewhere/Other_qml.cpp", fake_generated(100, []))
        got = sorted((os.path.relpath(p, build), v) for p, v in measure(build).items())
        want = [("src/a/.rcc/qmlcache/mod_a/Empty_qml.cpp", (4, 0)),
                ("src/a/.rcc/qmlcache/mod_a/Page_qml.cpp", (10, 5)),
                ("src/b/.rcc/qmlcache/mod_b/Row_qml.cpp", (6, 6)),
                ("src/b/.rcc/qmlcache/mod_b/nested/Deep_qml.cpp", (3, 1))]
        failures = []
        if got != want:
            failures.append("measured %s, want %s" % (got, want))
        results = dict(got)
        if report(results, 52.0, 0) != 0 or report(results, 52.2, 0) != 1 or report({}, None, 0) != 1:
            failures.append("the floor of 52 % (12 of 23) is not held as it should")
        put("src/c/.rcc/qmlcache/mod_c/Bad_qml.cpp", fake_generated(2, [0, 3]))
        try:
            measure(build)
            failures.append("a compiled index beyond the unit's functions was not refused")
        except LayoutError:
            pass
    for failure in failures:
        print("self-test failed: " + failure)
    if not failures:
        print("self-test passed")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    args = argv[1:]
    minimum, worst, build = None, 0, None
    while args:
        arg = args.pop(0)
        if arg == "--min" and args:
            minimum = float(args.pop(0))
        elif arg == "--worst" and args:
            worst = int(args.pop(0))
        elif build is None and not arg.startswith("--"):
            build = arg
        else:
            print(__doc__)
            return 2
    if build is None:
        print(__doc__)
        return 2
    try:
        return report(measure(build), minimum, worst)
    except LayoutError as e:
        print(e)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
