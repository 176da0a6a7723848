#!/usr/bin/env python3
"""Runs qmllint over the QML and fails on every finding it reports at warning level.

qmllint exits non-zero on any warning, so its exit code alone cannot tell a real finding from one
of its own known false positives (FALSE_POSITIVES, each with its reason): this reads what it
printed instead. A finding is a "Warning:" or "Error:" line; "Info:" lines are shown only.

Usage: run_qmllint.py [--left FILE] -- <qmllint> <its arguments...>
           prints qmllint's output; exits 1 on any finding that is neither a known false
           positive nor listed in FILE (findings not fixed yet, see read_left), on an entry of
           FILE that no longer matches, or when qmllint did not run to its end
       run_qmllint.py --expect REGEX [--expect REGEX...] -- <qmllint> <its arguments...>
           the other way round, for the lint's self-test: exits 0 only when the run fails and
           every REGEX matches one of its findings
       run_qmllint.py --self-test
           runs the reading of findings on made-up qmllint output
"""
import os
import re
import subprocess
import sys

FINDING = re.compile(r"^((?:Warning|Error): (\S+?):\d+:\d+: .*)\n(.*)$", re.M)
# Findings qmllint 6.4 reports on correct code: a message, and where the message alone could also
# be a real fault, the source line it must stand on. The category of each stays on for
# everything else.
FALSE_POSITIVES = [
    # Qt.callLater is a method of the Qt object; qmllint 6.4 reads its declaration as a property
    # of type QJSValue and warns on every call (in the category of the unknown and unresolved
    # types, which must stay on).
    (r'Property "callLater" is a QJSValue property\. It may or may not be a method\.', None),
    # Qt.inputMethod has no type in qmllint 6.4's type files (it reads it as a bare QObject).
    (r'Property "(?:visible|keyboardRectangle)" not found on type "QObject"', r"Qt\.inputMethod\."),
    # A list reaches JavaScript as an array; qmllint 6.4 knows none of the array's methods.
    (r'Property "(?:filter|map|concat|indexOf|join|some|every|find|slice)" not found on type "(?:QVariantList|QStringList)"', None),
    # QDate is not among qmllint 6.4's built-in types (the engine hands it over as a JS Date).
    (r'Type "QDate" of property "\w+" not found', None),
]
FALSE_POSITIVES = [(re.compile(m), re.compile(s) if s else None) for m, s in FALSE_POSITIVES]


def read_left(path):
    """The findings not fixed yet (--left FILE): one "<file name>: <message>" a line, by file name
    (not folder: files move) and message (not line: lines move), each allowed as often as it is
    listed; "#" starts a comment. An entry that no longer matches fails the lint, so the list
    only shrinks."""
    left = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, message = line.split(": ", 1)
            left.setdefault(name, []).append(message)
    return left


def findings(output):
    """The findings that count: [(message line, file name)], false positives left out."""
    found = []
    for m in FINDING.finditer(output + "\n"):
        message, path, source = m.group(1), m.group(2), m.group(3)
        if any(p.search(message) and (s is None or s.search(source)) for p, s in FALSE_POSITIVES):
            continue
        found.append((message, os.path.basename(path)))
    return found


def message_of(line):
    return line.split(": ", 2)[2] if line.count(": ") >= 2 else line


def not_yet_fixed(found, left):
    """Splits the findings into new ones and those the list allows; also returns its stale entries."""
    allowance = {name: list(messages) for name, messages in left.items()}
    new = []
    for line, name in found:
        text = message_of(line)
        allowed = allowance.get(name, [])
        if text in allowed:
            allowed.remove(text)
        else:
            new.append(line)
    stale = [(name, m) for name, messages in allowance.items() for m in messages]
    return new, stale


def run(command):
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except OSError as e:
        print("qmllint did not start: %s" % e)
        return None
    sys.stdout.write(done.stdout)
    # qmllint exits 255 when it printed findings; a signal (negative code) means it stopped
    # half-way and read only some files.
    if done.returncode < 0 or done.returncode not in (0, 255, 1):
        print("qmllint stopped with code %d" % done.returncode)
        return None
    return done.stdout


def self_test():
    output = "\n".join([
        'Info: /src/a/Page.qml:3:5: Cannot defer property assignment to "contentItem".',
        '    contentItem: Column {',
        'Warning: /src/a/Page.qml:9:22: Property "cancle" not found on type "pos::QmlTexts"',
        '    text: S.cancle',
        'Warning: /src/a/Page.qml:12:9: Property "callLater" is a QJSValue property. It may or may not be a method.',
        '    Qt.callLater(f)',
        'Warning: /src/b/Sheet.qml:4:40: Property "visible" not found on type "QObject"',
        '    height: Qt.inputMethod.visible ? 1 : 0',
        'Warning: /src/b/Sheet.qml:7:20: Property "visible" not found on type "QObject"',
        '    height: root.owner.visible ? 1 : 0',
        'Warning: /src/b/Sheet.qml:8:20: Property "filter" not found on type "QVariantList"',
        '    text: [a, b].filter(f).join(" ")',
        'Error: /src/c/Row.qml:2:1: Unqualified access',
        '    addAll([])',
    ])
    failures = []
    got = [(message_of(line), name) for line, name in findings(output)]
    want = [('Property "cancle" not found on type "pos::QmlTexts"', "Page.qml"),
            ('Property "visible" not found on type "QObject"', "Sheet.qml"),
            ("Unqualified access", "Row.qml")]
    if got != want:
        failures.append("read %s, want %s" % (got, want))
    left = {"Sheet.qml": ['Property "visible" not found on type "QObject"'],
            "Row.qml": ["Unqualified access", "Unqualified access"]}
    new, stale = not_yet_fixed(findings(output), left)
    if [message_of(line) for line in new] != ['Property "cancle" not found on type "pos::QmlTexts"']:
        failures.append("a finding not listed is not the one new finding: %s" % new)
    if stale != [("Row.qml", "Unqualified access")]:
        failures.append("the entry listed once too often is not reported stale: %s" % stale)
    for failure in failures:
        print("self-test failed: " + failure)
    if not failures:
        print("self-test passed")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    args = argv[1:]
    expected = []
    left = {}
    while args and args[0] in ("--expect", "--left") and len(args) > 1:
        if args[0] == "--expect":
            expected.append(re.compile(args[1]))
        else:
            left = read_left(args[1])
        args = args[2:]
    if not args or args[0] != "--" or len(args) < 2:
        print(__doc__)
        return 2
    output = run(args[1:])
    if output is None:
        return 1
    found = findings(output)
    if expected:
        # The planted faults must fail the lint as it runs over the tree: no list applies.
        missing = [e.pattern for e in expected if not any(e.search(line) for line, _ in found)]
        for pattern in missing:
            print("self-test failed: no finding matches %s" % pattern)
        if not missing:
            print("self-test passed: the lint fails on each of the %d planted faults" % len(expected))
        return 1 if missing else 0
    new, stale = not_yet_fixed(found, left)
    for name, message in stale:
        print("fixed, to take out of the list of findings not fixed yet: %s: %s" % (name, message))
    if new:
        print("%d finding(s) at warning level" % len(new))
    return 1 if new or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
