#pragma once
// Lookup machinery behind the generated catalogue `pos::S`: the per-language translation tables
// (made by the build from messages/*.json), the registry of loaded languages, the current locale
// name and the template filling shared by English defaults and translations.
//
// Everything runs on the UI thread; nothing here locks.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>

namespace pos::messages {

// One plural form ("zero", "one", "two", "few", "many", "other") or one select case.
struct Form {
    const char16_t* key;
    const char16_t* text;  // template: "{0}" is the first argument, "{{" and "}}" literal braces
};

// One translated message of a language. A plain or joined message has `text`; a plural or select
// message given by forms has `forms` instead (then `text` is null).
struct TableEntry {
    int id;
    const char16_t* text;
    const Form* forms;
    int formCount;
};

struct LanguageTable {
    const char* code;  // "en", "es", "vi"
    const TableEntry* entries;
    int count;
};

// Provided by the generated tables.
extern const LanguageTable kLanguageTables[];
extern const int kLanguageTableCount;
extern const int kMessageCount;
extern const char* const kMessageKeys[];  // by message id

// The id of a key, or -1.
int messageId(QStringView key);
// Makes one more language available to loads, beside the built-in tables (a made-up language in
// tests). The table must outlive the process's lookups; a code already known is ignored.
void addLanguageTable(const LanguageTable& table);

// The canonical locale name: language in lower case, script in title case, region in upper
// case, joined by "_" ("es-mx" -> "es_MX"); deprecated language codes replaced ("iw" -> "he").
QString canonicalLocaleName(const QString& locale);
// The language part of a locale name ("es_MX" -> "es").
QString languagePart(const QString& locale);

// Registers the table that serves `localeName` ("en_US" -> "en"); false when none does.
bool initializeMessages(const QString& localeName);
// The current locale name; reading it while unset stores and gives "en_US".
QString currentLocaleName();
void setCurrentLocaleName(const QString& name);
// The language codes registered so far (for tests and diagnostics).
QStringList registeredLocales();

// Fills a template: "{N}" becomes args[N]; "{{" and "}}" become single braces.
QString fill(QStringView tmpl, const QStringList& args);
// The plural form key for a count in a language: exact 0/1/2 take "zero"/"one"/"two" when
// present, else the language's own rule, else "other".
const Form* choosePlural(const char* language, qint64 count, const Form* forms, int formCount);
// The select case for a choice: an exact key, else the part after the last ".", else "other".
const Form* chooseSelect(const QString& choice, const Form* forms, int formCount);

// Lookups used by the generated getters. `english` is the default text or template.
QString plain(int id, const QString& english);
QString joined(int id, QStringView englishTemplate, const QStringList& args);
QString plural(int id, qint64 count, const QStringList& args, const Form* english, int englishCount);
QString select(int id, const QString& choice, const QStringList& args, const Form* english, int englishCount);

// Called after every load, so that QML bindings re-read their texts.
void addLanguageListener(void* owner, std::function<void()> listener);
void removeLanguageListener(void* owner);
void notifyLanguageChanged();

// Text form of an argument declared as "value": numbers in plain decimal digits, text unchanged,
// a flag as "true" / "false", nothing as an empty text.
QString valueText(const QVariant& value);

}  // namespace pos::messages
