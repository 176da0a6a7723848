#!/usr/bin/env python3
"""Fails when a braced temporary or a lambda is built inside a co_await expression.

GCC 12 destroys such temporaries twice (once when the awaited call is made and again at the end
of the full-expression), so a shared_ptr, QString or std::function in them is released twice and
the program later reads freed memory. Name the value first and await with the name:

    const InjectionOptions options{dir, prefs};
    co_await Injection::inject(options);

Usage: check_coroutine_temporaries.py <folder>...  (prints each offending statement, exit 1)
"""
import os
import re
import sys

BRACED = re.compile(r"[\w>]\s*\{|\(\s*\{|,\s*\{")
LAMBDA = re.compile(r"\]\s*(\(|\{|mutable\b)")


def strip_comments_and_strings(text):
    # Keeps line numbers: every removed character that is a newline stays.
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def statement_around(s, at):
    start = at
    while start > 0 and s[start - 1] not in ";{}":
        start -= 1
    depth, j = 0, start
    while j < len(s):
        c = s[j]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "{":
            if depth == 0 and re.search(r"(\)|\belse|\btry|\bdo)\s*$", s[start:j]):
                break  # the body of an if/while/for that awaits in its condition
            depth += 1
        elif c == "}":
            depth -= 1
        elif c == ";" and depth <= 0:
            break
        j += 1
    return s[start:j]


def scan(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        s = strip_comments_and_strings(f.read())
    found = []
    for m in re.finditer(r"\bco_await\b", s):
        stmt = statement_around(s, m.start())
        flat = " ".join(stmt.split())
        # Only what follows the first co_await of the statement is part of the awaited expression.
        tail = flat[flat.find("co_await"):]
        if BRACED.search(tail) or LAMBDA.search(tail):
            found.append((s.count("\n", 0, m.start()) + 1, flat[:160]))
    return found


def main(folders):
    bad = 0
    for folder in folders:
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, name)
                    for line, text in scan(path):
                        print(f"{path}:{line}: temporary inside co_await: {text}")
                        bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
