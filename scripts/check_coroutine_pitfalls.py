#!/usr/bin/env python3
"""Fails on two coroutine pitfalls of this tool chain that corrupt data at run time.

1. A braced temporary or a lambda built inside a co_await expression. GCC 12 destroys such
   temporaries twice (once when the awaited call is made and again at the end of the
   full-expression), so a shared_ptr, QString or std::function in them is released twice and the
   program later reads freed memory. Name the value first and await with the name:

       const InjectionOptions options{dir, prefs};
       co_await Injection::inject(options);

2. `co_return` of an lvalue that outlives the coroutine (a member, a global, what a pointer or a
   reference names). QCoro's promise takes it through a forwarding reference and moves from it,
   so the member is left empty after the first call. Return a copy through a const view:

       co_return std::as_const(cache_);

   Locals and by-value parameters are fine: they die with the coroutine anyway.

3. A co_await in the condition of an if, while or switch, or inside a conditional expression
   (`a ? co_await x() : y`). GCC 12 never frees the awaited task's frame there (a leak per
   call, seen in the voice service). Await on a line of its own and test the named result:

       const bool supported = co_await verifySupportedLocales();
       if (supported) ...

Usage: check_coroutine_pitfalls.py <folder>...  (prints each offending statement, exit 1)
       check_coroutine_pitfalls.py --self-test     (the checker against known good and bad code)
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


LVALUE = re.compile(r"^(this->|\*)?[A-Za-z_]\w*((\.|->)[A-Za-z_]\w*|\[[^\]]*\])*$")


def enclosing_function(s, at):
    """Text of the outermost block around `at` that opens after a parameter list (the function,
    with its parameters), so that locals of every nested block before `at` are seen."""
    depth, i, found = 0, at, 0
    while i > 0:
        i -= 1
        c = s[i]
        if c == "}":
            depth += 1
        elif c == "{":
            if depth > 0:
                depth -= 1
                continue
            head = s[max(0, i - 400):i]
            m = re.search(r"\)\s*(const|override|noexcept|mutable|final|->\s*[\w:<>, ]+|\s)*$", head)
            if m:
                j, d = i - (len(head) - m.start()), 0
                while j > 0:
                    if s[j] == ")":
                        d += 1
                    elif s[j] == "(":
                        d -= 1
                        if d == 0:
                            break
                    j -= 1
                found = j
    return s[found:at]


def declared_by_value(name, text):
    # "Type name =", "Type name;", "Type name{", "Type name(", or a parameter "Type name," / ")".
    for m in re.finditer(r"([\w>\]])\s*([&*]?)\s*\b" + re.escape(name) + r"\s*[=;{(,)\[:]", text):
        if m.group(2) == "" and m.group(1) not in ("return",) and not text[:m.start(1) + 1].rstrip().endswith(("return", "co_return", "co_await")):
            return True
    return False


def returns_outliving_lvalue(s, at, stmt):
    m = re.match(r"\s*co_return\s+(.*?)\s*$", stmt[stmt.find("co_return"):], re.S)
    if not m:
        return False
    expr = " ".join(m.group(1).split())
    if not expr or not LVALUE.match(expr) or expr in ("true", "false", "nullptr", "this"):
        return False
    if expr.startswith(("this->", "*")) or re.match(r"^\w*_\b", expr):
        return True
    base = re.match(r"[A-Za-z_]\w*", expr).group(0)
    if base.isupper() or base[0].isupper() and "::" in expr:
        return False  # a constant
    return not declared_by_value(base, enclosing_function(s, at))


CONDITION_KEYWORD = re.compile(r"\b(if|while|switch)\s*$")


def in_condition(s, at):
    """True when the co_await at `at` sits inside the parenthesised condition of if/while/switch."""
    depth, i = 0, at
    while i > 0:
        i -= 1
        c = s[i]
        if c in ";{}":
            return False
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                if CONDITION_KEYWORD.search(s[max(0, i - 12):i]):
                    return True
            else:
                depth -= 1
    return False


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
            found.append((s.count("\n", 0, m.start()) + 1, "temporary inside co_await: " + flat[:160]))
        if in_condition(s, m.start()):
            found.append((s.count("\n", 0, m.start()) + 1, "co_await in a condition: " + flat[:160]))
        elif "?" in flat[:flat.find("co_await")]:
            found.append((s.count("\n", 0, m.start()) + 1, "co_await in a conditional expression: " + flat[:160]))
    for m in re.finditer(r"\bco_return\b", s):
        end = s.find(";", m.start())
        stmt = s[m.start():end]
        if returns_outliving_lvalue(s, m.start(), stmt):
            found.append((s.count("\n", 0, m.start()) + 1,
                          "co_return moves from a value that outlives the coroutine: " + " ".join(stmt.split())))
    return found


SELF_TEST_BAD = [
    "Task<> f() { co_await g(Options{a, b}); }",
    "Task<> f() { co_await g([this] { h(); }); }",
    "Task<int> f() { co_return cache_; }",
    "Task<> f() { if (co_await ready()) go(); }",
    "Task<> f() { while (!co_await next(job.get())) {} }",
    "Task<> f() { const int x = flag ? co_await a() : 0; }",
]
SELF_TEST_GOOD = [
    "Task<> f() { const Options options{a, b}; co_await g(options); }",
    "Task<int> f() { int n = 1; co_return n; }",
    "Task<int> f() { co_return std::as_const(cache_); }",
    "Task<> f() { const bool ok = co_await ready(); if (ok) go(); }",
    "Task<> f() { if (cut) co_await m.cut(); }",
    "Task<> f() { co_await m.text(merchant ? a() : b(), style); }",
]


def self_test():
    import tempfile
    failed = 0
    for code, bad in [(c, True) for c in SELF_TEST_BAD] + [(c, False) for c in SELF_TEST_GOOD]:
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
            f.write(code + "\n")
        try:
            if bool(scan(f.name)) != bad:
                print(("missed: " if bad else "flagged wrongly: ") + code)
                failed += 1
        finally:
            os.unlink(f.name)
    return 1 if failed else 0


def main(folders):
    if folders == ["--self-test"]:
        return self_test()
    bad = 0
    for folder in folders:
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, name)
                    for line, text in scan(path):
                        print(f"{path}:{line}: {text}")
                        bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
