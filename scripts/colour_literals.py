"""What the two colour checks (check_qml_colours.py, check_cpp_colours.py) share: blanking a text's
comments, walking a source tree, and running a table of self-test cases."""
import os
import re


def without_comments(text, comment):
    """The text with its comments blanked (their line breaks kept), strings left as they are.
    `comment` matches a comment, or a string literal as its group 1."""
    def keep(match):
        if match.group(1):
            return match.group(0)
        return re.sub(r"[^\n]", " ", match.group(0))
    return comment.sub(keep, text)


def source_files(folders, endings):
    """Every file below the folders whose name ends in one of `endings`, in a stable order."""
    for folder in folders:
        for top, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(endings):
                    yield os.path.join(top, name)


def self_test(cases, literals):
    """Runs (text, literals expected) cases through `literals`; 1 when any differs."""
    failed = 0
    for text, expected in cases:
        got = len(literals(text))
        if got != expected:
            print(f"self-test: {text!r}: expected {expected} literal(s), found {got}")
            failed += 1
    return 1 if failed else 0
