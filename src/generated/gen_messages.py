#!/usr/bin/env python3
"""Generates the message catalogue `pos::S`, its QML face and the translation tables from
messages/en.json (every key, its kind, arguments and English forms) and the translation files
messages/es.json and messages/vi.json (key -> text in the same template syntax).

Usage: gen_messages.py --messages DIR --out DIR

A translation that cannot be used (unknown key, wrong shape, unknown placeholder) is reported on
stderr and left out, so the message shows its English text; the build does not stop for it.
"""
import argparse
import json
import os
import re
import sys

LANGUAGES = ["en", "es", "vi"]
PLURAL_FORMS = ["zero", "one", "two", "few", "many", "other"]
ARG_TYPES = {"int": "int", "text": "const QString&", "value": "const QVariant&", "bool": "bool"}
QML_ARG_TYPES = {"int": "int", "text": "const QString&", "value": "const QVariant&", "bool": "bool"}
MESSAGE_FILES = 4  # the getters are split over this many sources to keep each compile short

CPP_KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case catch char
char8_t char16_t char32_t class compl concept const consteval constexpr constinit const_cast
continue co_await co_return co_yield decltype default delete do double dynamic_cast else enum
explicit export extern false float for friend goto if inline int long mutable namespace new
noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union unsigned using
virtual void volatile wchar_t while xor xor_eq""".split())
# Names S and QmlMessages already use for themselves.
RESERVED = CPP_KEYWORDS | {"current", "load", "localeName", "isLoaded", "languageChanged",
                           "deleteLater", "destroyed", "objectName", "parent", "children",
                           "metaObject", "event", "connect", "disconnect", "tr", "S"}


class Problem(Exception):
    pass


def cpp_name(key):
    return key + "_" if key in RESERVED else key


def cstr(text):
    out = []
    for ch in text:
        o = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif o < 0x20 or o == 0x7F:
            out.append("\\%03o" % o)
        elif o < 0x80:
            out.append(ch)
        elif o <= 0xFFFF:
            out.append("\\u%04X" % o)
        else:
            out.append("\\U%08X" % o)
    return 'u"' + "".join(out) + '"'


def compile_template(text, arg_names, where):
    """Turns "{name}" placeholders into positional "{N}"; "{{" and "}}" stay literal braces."""
    if not isinstance(text, str):
        raise Problem("%s: a text is expected" % where)
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                out.append("{{")
                i += 2
                continue
            end = text.find("}", i)
            if end < 0:
                raise Problem("%s: unclosed '{'" % where)
            name = text[i + 1:end]
            if name not in arg_names:
                raise Problem("%s: unknown placeholder {%s} (arguments: %s)"
                              % (where, name, ", ".join(arg_names) or "none"))
            out.append("{%d}" % arg_names.index(name))
            i = end + 1
        elif c == "}":
            if text.startswith("}}", i):
                out.append("}}")
                i += 2
                continue
            raise Problem("%s: lone '}' (write '}}' for a brace)" % where)
        else:
            out.append(c)
            i += 1
    return "".join(out)


def compile_entry(msg, value, where):
    """A message's text in one language -> ("text", template) or ("forms", [(key, template)])."""
    names = [a["name"] for a in msg.get("args", [])]
    kind = msg["kind"]
    if isinstance(value, str):
        compiled = compile_template(value, names, where)
        if kind == "plain":  # shown as it stands: no placeholders, braces unescaped
            compiled = compiled.replace("{{", "{").replace("}}", "}")
        return ("text", compiled)
    if not isinstance(value, dict) or kind not in ("plural", "select"):
        raise Problem("%s: a text is expected for a %s message" % (where, kind))
    if "other" not in value:
        raise Problem("%s: the forms need an \"other\" entry" % where)
    forms = []
    for k, v in value.items():
        if kind == "plural" and k not in PLURAL_FORMS:
            raise Problem("%s: unknown plural form %r (use %s)" % (where, k, ", ".join(PLURAL_FORMS)))
        forms.append((k, compile_template(v, names, "%s.%s" % (where, k))))
    return ("forms", forms)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def load_catalogue(folder):
    en = read_json(os.path.join(folder, "en.json"))
    messages = []
    for key, msg in en.items():
        if not re.fullmatch(r"[a-z][A-Za-z0-9]*", key):
            raise SystemExit("en.json: %r is not a lowerCamelCase key" % key)
        kind = msg.get("kind")
        if kind not in ("plain", "args", "plural", "select"):
            raise SystemExit("en.json: %s has an unknown kind %r" % (key, kind))
        args = msg.get("args", [])
        if kind == "plain" and args:
            raise SystemExit("en.json: plain message %s has arguments" % key)
        if kind != "plain" and not args:
            raise SystemExit("en.json: %s needs its arguments" % key)
        for a in args:
            if a.get("type") not in ARG_TYPES:
                raise SystemExit("en.json: %s argument %s has an unknown type" % (key, a.get("name")))
        if kind in ("plural", "select"):
            names = [a["name"] for a in args]
            if msg.get("choice") not in names:
                raise SystemExit("en.json: %s chooses on an unknown argument" % key)
            if kind == "plural" and next(a for a in args if a["name"] == msg["choice"])["type"] != "int":
                raise SystemExit("en.json: plural %s must count on an int argument" % key)
        try:
            english = compile_entry(msg, msg.get("text"), "en.json: " + key)
        except Problem as p:
            raise SystemExit(str(p))
        if kind in ("plural", "select") and english[0] != "forms":
            raise SystemExit("en.json: %s needs its forms" % key)
        messages.append({"key": key, "id": len(messages), "kind": kind, "args": args,
                         "choice": msg.get("choice"), "english": english})
    return messages


def load_translations(folder, messages):
    by_key = {m["key"]: m for m in messages}
    tables = {"en": [(m["id"], m["english"]) for m in messages]}
    for lang in LANGUAGES[1:]:
        path = os.path.join(folder, lang + ".json")
        data = read_json(path) if os.path.exists(path) else {}
        if not isinstance(data, dict):
            raise SystemExit("%s.json: an object of key -> text is expected" % lang)
        entries = []
        for key, value in data.items():
            where = "%s.json: %s" % (lang, key)
            msg = by_key.get(key)
            if msg is None:
                print("warning: %s: no such key in en.json; left out" % where, file=sys.stderr)
                continue
            try:
                entries.append((msg["id"], compile_entry(msg, value, where)))
            except Problem as p:
                print("warning: %s; left out" % p, file=sys.stderr)
        entries.sort()
        tables[lang] = entries
    return tables


def signature(m, types=ARG_TYPES):
    return ", ".join("%s %s" % (types[a["type"]], a["name"]) for a in m["args"])


def call_args(m):
    return ", ".join(a["name"] for a in m["args"])


def text_of(a):
    t, n = a["type"], a["name"]
    if t == "int":
        return "QString::number(%s)" % n
    if t == "text":
        return n
    if t == "bool":
        return '%s ? QStringLiteral("true") : QStringLiteral("false")' % n
    return "messages::valueText(%s)" % n


def forms_array(forms):
    return ", ".join("{%s, %s}" % (cstr(k), cstr(v)) for k, v in forms)


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


HEADER_NOTE = "// Generated by src/generated/gen_messages.py from src/generated/messages/*.json; do not edit.\n"


def gen_s_header(messages):
    out = [HEADER_NOTE, "#pragma once\n",
           "#include \"generated/app_localization_delegate.h\"\n\n",
           "#include <QString>\n#include <QVariant>\n\n",
           "namespace pos {\n\n",
           "// Every text the terminal shows, prints or speaks, in the current language; a key that\n"
           "// the language lacks gives its English text. An instance holds nothing: each getter reads\n"
           "// the language of the last load, so older instances follow a language change too.\n",
           "class S {\n public:\n",
           "    // The instance of the last load; throws std::logic_error before the first load.\n",
           "    static const S& current();\n",
           "    static bool isLoaded();\n",
           "    // Makes the catalogue current for a locale (\"en\", \"es_MX\"); completes at once.\n",
           "    static const S& load(const QString& locale);\n",
           "    // The current locale name (\"en_US\" before the first load).\n",
           "    static QString localeName();\n\n"]
    for m in messages:
        if m["kind"] == "plain":
            out.append("    QString %s() const;\n" % cpp_name(m["key"]))
    out.append("\n")
    for m in messages:
        if m["kind"] != "plain":
            out.append("    QString %s(%s) const;\n" % (cpp_name(m["key"]), signature(m)))
    out.append("\n    // Plain values: anyone may make one; S::current() is the instance of the last load.\n"
               "    S() = default;\n")
    out.append("};\n\n}  // namespace pos\n")
    return "".join(out)


def gen_getter(m):
    name, key, mid = cpp_name(m["key"]), m["key"], m["id"]
    kind, english = m["kind"], m["english"]
    if kind == "plain":
        return "QString S::%s() const { return messages::plain(%d, QStringLiteral(%s)); }\n" % (
            name, mid, cstr(english[1])[1:])
    args = "{%s}" % ", ".join(text_of(a) for a in m["args"])
    sig = signature(m)
    if kind == "args":
        return "QString S::%s(%s) const {\n    return messages::joined(%d, %s, %s);\n}\n" % (
            name, sig, mid, cstr(english[1]), args)
    forms = english[1]
    body = "    static const messages::Form english[] = {%s};\n" % forms_array(forms)
    if kind == "plural":
        body += "    return messages::plural(%d, %s, %s, english, %d);\n" % (mid, m["choice"], args, len(forms))
    else:
        choice = next(a for a in m["args"] if a["name"] == m["choice"])
        body += "    return messages::select(%d, %s, %s, english, %d);\n" % (mid, text_of(choice), args, len(forms))
    return "QString S::%s(%s) const {\n%s}\n" % (name, sig, body)


def gen_sources(messages):
    files = []
    per = (len(messages) + MESSAGE_FILES - 1) // MESSAGE_FILES
    for i in range(MESSAGE_FILES):
        chunk = messages[i * per:(i + 1) * per]
        out = [HEADER_NOTE, "#include \"generated/s.h\"\n\n#include \"generated/message_runtime.h\"\n\n",
               "namespace pos {\n\n"]
        out += [gen_getter(m) for m in chunk]
        out.append("\n}  // namespace pos\n")
        files.append("".join(out))
    return files


def gen_tables(messages, tables):
    out = [HEADER_NOTE, "#include \"generated/message_runtime.h\"\n\n", "namespace pos::messages {\n\n",
           "const int kMessageCount = %d;\n\n" % len(messages),
           "const char* const kMessageKeys[] = {\n%s};\n\n" % "".join('    "%s",\n' % m["key"] for m in messages),
           "namespace {\n\n"]
    for lang in LANGUAGES:
        for mid, (kind, value) in tables[lang]:
            if kind == "forms":
                out.append("const Form %s_%d[] = {%s};\n" % (lang, mid, forms_array(value)))
        out.append("const TableEntry %sEntries[] = {\n" % lang)
        for mid, (kind, value) in tables[lang]:
            if kind == "text":
                out.append("    {%d, %s, nullptr, 0},\n" % (mid, cstr(value)))
            else:
                out.append("    {%d, nullptr, %s_%d, %d},\n" % (mid, lang, mid, len(value)))
        if not tables[lang]:
            out.append("    {-1, nullptr, nullptr, 0},\n")
        out.append("};\n\n")
    out.append("}  // namespace\n\nconst LanguageTable kLanguageTables[] = {\n")
    for lang in LANGUAGES:
        out.append("    {\"%s\", %sEntries, %d},\n" % (lang, lang, len(tables[lang])))
    out.append("};\nconst int kLanguageTableCount = %d;\n\n}  // namespace pos::messages\n" % len(LANGUAGES))
    return "".join(out)


def gen_qml_header(messages):
    out = [HEADER_NOTE, "#pragma once\n", "#include \"generated/s.h\"\n\n#include <QObject>\n\n",
           "namespace pos {\n\n",
           "// The catalogue for QML: one property per plain message, re-read after every load\n"
           "// (languageChanged), and one invokable per message with arguments.\n",
           "class QmlMessages : public QObject {\n    Q_OBJECT\n"]
    for m in messages:
        if m["kind"] == "plain":
            n = cpp_name(m["key"])
            out.append("    Q_PROPERTY(QString %s READ %s NOTIFY languageChanged FINAL)\n" % (n, n))
    out.append("\npublic:\n    explicit QmlMessages(QObject* parent = nullptr);\n    ~QmlMessages() override;\n\n")
    for m in messages:
        n = cpp_name(m["key"])
        if m["kind"] == "plain":
            out.append("    QString %s() const { return s_.%s(); }\n" % (n, n))
    out.append("\n")
    for m in messages:
        n = cpp_name(m["key"])
        if m["kind"] != "plain":
            out.append("    Q_INVOKABLE QString %s(%s) const { return s_.%s(%s); }\n" % (
                n, signature(m, QML_ARG_TYPES), n, call_args(m)))
    out.append("\nQ_SIGNALS:\n    void languageChanged();\n\nprivate:\n    S s_;\n};\n\n}  // namespace pos\n")
    return "".join(out)


def gen_qml_source():
    return (HEADER_NOTE + "#include \"generated/qml_messages.h\"\n\n#include \"generated/message_runtime.h\"\n\n"
            "namespace pos {\n\n"
            "QmlMessages::QmlMessages(QObject* parent) : QObject(parent) {\n"
            "    messages::addLanguageListener(this, [this] { Q_EMIT languageChanged(); });\n}\n\n"
            "QmlMessages::~QmlMessages() { messages::removeLanguageListener(this); }\n\n"
            "}  // namespace pos\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--messages", required=True)
    ap.add_argument("--out", required=True)
    opts = ap.parse_args()
    messages = load_catalogue(opts.messages)
    tables = load_translations(opts.messages, messages)
    os.makedirs(opts.out, exist_ok=True)
    write_if_changed(os.path.join(opts.out, "s.h"), gen_s_header(messages))
    for i, text in enumerate(gen_sources(messages)):
        write_if_changed(os.path.join(opts.out, "s_messages_%d.cpp" % i), text)
    write_if_changed(os.path.join(opts.out, "message_tables.cpp"), gen_tables(messages, tables))
    write_if_changed(os.path.join(opts.out, "qml_messages.h"), gen_qml_header(messages))
    write_if_changed(os.path.join(opts.out, "qml_messages.cpp"), gen_qml_source())


if __name__ == "__main__":
    main()
