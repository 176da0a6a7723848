#include "generated/message_runtime.h"

#include <QHash>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pos::messages {

namespace {

// A language's table indexed by message id, built on its first registration.
struct BuiltTable {
    const char* code = nullptr;
    std::vector<const TableEntry*> byId;
};

struct CatalogueState {
    bool localeSet = false;
    QString localeName;
    // Registered locale names -> tables; entries are never removed.
    std::map<QString, const BuiltTable*> registry;
    int registryGeneration = 0;
    // Lookup cache: the locale name last resolved, at which registry generation, and its table.
    QString cachedName;
    int cachedGeneration = -1;
    const BuiltTable* cachedTable = nullptr;
    std::vector<std::pair<void*, std::function<void()>>> listeners;
};

CatalogueState& state() {
    static CatalogueState s;
    return s;
}

std::vector<LanguageTable>& extraTables() {
    static std::vector<LanguageTable> extra;
    return extra;
}

const LanguageTable* findSource(const QString& code) {
    for (int i = 0; i < kLanguageTableCount; ++i)
        if (code == QLatin1String(kLanguageTables[i].code)) return &kLanguageTables[i];
    for (const LanguageTable& t : extraTables())
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

const BuiltTable* builtTable(const char* code) {
    static std::map<QString, std::unique_ptr<BuiltTable>> built;
    const QString key = QString::fromLatin1(code);
    auto it = built.find(key);
    if (it != built.end()) return it->second.get();
    if (const LanguageTable* source = findSource(key)) {
        const LanguageTable& t = *source;
        auto table = std::make_unique<BuiltTable>();
        table->code = t.code;
        table->byId.assign(static_cast<size_t>(kMessageCount), nullptr);
        for (int e = 0; e < t.count; ++e) {
            const TableEntry& entry = t.entries[e];
            if (entry.id >= 0 && entry.id < kMessageCount) table->byId[static_cast<size_t>(entry.id)] = &entry;
        }
        return built.emplace(key, std::move(table)).first->second.get();
    }
    return nullptr;
}

QString replacedLanguage(const QString& language) {
    static const QHash<QString, QString> replaced{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}, {QStringLiteral("no"), QStringLiteral("nb")},
        {QStringLiteral("tl"), QStringLiteral("fil")}};
    return replaced.value(language, language);
}

// Candidate names tried for a locale name, in order: itself, its canonical form, its language
// part, and the language part with an old code replaced by its current one.
QStringList candidates(const QString& name) {
    QStringList out{name};
    const QString canonical = canonicalLocaleName(name);
    if (!out.contains(canonical)) out << canonical;
    QString language = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (!out.contains(language)) out << language;
    const QString current = replacedLanguage(language);
    if (!out.contains(current)) out << current;
    return out;
}

const BuiltTable* currentTable() {
    CatalogueState& s = state();
    const QString name = currentLocaleName();
    if (s.cachedGeneration == s.registryGeneration && s.cachedName == name) return s.cachedTable;
    const BuiltTable* found = nullptr;
    for (const QString& candidate : candidates(name)) {
        auto it = s.registry.find(candidate);
        if (it != s.registry.end()) {
            found = it->second;
            break;
        }
    }
    s.cachedName = name;
    s.cachedGeneration = s.registryGeneration;
    s.cachedTable = found;
    return found;
}

const TableEntry* entryFor(int id, const char** language) {
    const BuiltTable* table = currentTable();
    if (!table || id < 0 || id >= static_cast<int>(table->byId.size())) return nullptr;
    if (language) *language = table->code;
    return table->byId[static_cast<size_t>(id)];
}

// Table texts are static: hand them out without a copy.
QString staticText(const char16_t* text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

const Form* findForm(QStringView key, const Form* forms, int count) {
    for (int i = 0; i < count; ++i)
        if (key == QStringView(forms[i].key)) return &forms[i];
    return nullptr;
}

}  // namespace

int messageId(QStringView key) {
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> out;
        out.reserve(kMessageCount);
        for (int i = 0; i < kMessageCount; ++i) out.insert(QString::fromLatin1(kMessageKeys[i]), i);
        return out;
    }();
    return ids.value(key.toString(), -1);
}

void addLanguageTable(const LanguageTable& table) {
    if (!table.code || findSource(QString::fromLatin1(table.code))) return;
    extraTables().push_back(table);
}

QString canonicalLocaleName(const QString& locale) {
    const QStringList parts =
        QString(locale).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QString();
    QStringList out{replacedLanguage(parts.first().toLower())};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p.size() == 4 && i == 1)  // script
            out << p.left(1).toUpper() + p.mid(1).toLower();
        else
            out << p.toUpper();
    }
    return out.join(QLatin1Char('_'));
}

QString languagePart(const QString& locale) { return canonicalLocaleName(locale).section(QLatin1Char('_'), 0, 0); }

bool initializeMessages(const QString& localeName) {
    QString accepted;
    for (const QString& candidate : candidates(localeName)) {
        if (findSource(candidate)) {
            accepted = candidate;
            break;
        }
    }
    if (accepted.isEmpty()) return false;
    CatalogueState& s = state();
    if (s.registry.count(accepted)) return true;
    const BuiltTable* table = builtTable(accepted.toLatin1().constData());
    if (!table) return false;
    s.registry.emplace(accepted, table);
    ++s.registryGeneration;
    return true;
}

QString currentLocaleName() {
    CatalogueState& s = state();
    if (!s.localeSet) {
        s.localeSet = true;
        s.localeName = QStringLiteral("en_US");
    }
    return s.localeName;
}

void setCurrentLocaleName(const QString& name) {
    CatalogueState& s = state();
    s.localeSet = true;
    s.localeName = name;
}

QStringList registeredLocales() {
    QStringList out;
    for (const auto& [name, table] : state().registry) out << name;
    return out;
}

QString fill(QStringView tmpl, const QStringList& args) {
    QString out;
    out.reserve(tmpl.size() + 16);
    const qsizetype n = tmpl.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tmpl[i];
        if (c == QLatin1Char('{')) {
            if (i + 1 < n && tmpl[i + 1] == QLatin1Char('{')) {
                out += c;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            int index = 0;
            bool digits = false;
            while (j < n && tmpl[j].isDigit()) {
                index = index * 10 + tmpl[j].digitValue();
                digits = true;
                ++j;
            }
            if (digits && j < n && tmpl[j] == QLatin1Char('}')) {
                if (index < args.size()) out += args[index];
                i = j;
                continue;
            }
            out += c;  // not a placeholder: kept as written
        } else if (c == QLatin1Char('}') && i + 1 < n && tmpl[i + 1] == QLatin1Char('}')) {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

const Form* choosePlural(const char* language, qint64 count, const Form* forms, int formCount) {
    const Form* f = nullptr;
    if (count == 0)
        f = findForm(u"zero", forms, formCount);
    else if (count == 1)
        f = findForm(u"one", forms, formCount);
    else if (count == 2)
        f = findForm(u"two", forms, formCount);
    if (f) return f;
    // The languages' own rules: English and Spanish say "one" for 1; Vietnamese has no plural.
    const QLatin1String lang(language ? language : "en");
    QStringView category = u"other";
    if ((lang == QLatin1String("en") || lang == QLatin1String("es")) && count == 1) category = u"one";
    f = findForm(category, forms, formCount);
    if (!f) f = findForm(u"other", forms, formCount);
    return f;
}

const Form* chooseSelect(const QString& choice, const Form* forms, int formCount) {
    if (const Form* f = findForm(choice, forms, formCount)) return f;
    const qsizetype dot = choice.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        if (const Form* f = findForm(QStringView(choice).mid(dot + 1), forms, formCount)) return f;
    return findForm(u"other", forms, formCount);
}

QString plain(int id, const QString& english) {
    const TableEntry* e = entryFor(id, nullptr);
    if (e && e->text) return staticText(e->text);
    return english;
}

QString joined(int id, QStringView englishTemplate, const QStringList& args) {
    const TableEntry* e = entryFor(id, nullptr);
    if (e && e->text) return fill(QStringView(e->text), args);
    return fill(englishTemplate, args);
}

QString plural(int id, qint64 count, const QStringList& args, const Form* english, int englishCount) {
    const char* language = nullptr;
    if (const TableEntry* e = entryFor(id, &language)) {
        if (e->text) return fill(QStringView(e->text), args);
        if (const Form* f = choosePlural(language, count, e->forms, e->formCount)) return fill(QStringView(f->text), args);
    }
    const Form* f = choosePlural("en", count, english, englishCount);
    return f ? fill(QStringView(f->text), args) : QString();
}

QString select(int id, const QString& choice, const QStringList& args, const Form* english, int englishCount) {
    if (const TableEntry* e = entryFor(id, nullptr)) {
        if (e->text) return fill(QStringView(e->text), args);
        if (const Form* f = chooseSelect(choice, e->forms, e->formCount)) return fill(QStringView(f->text), args);
    }
    const Form* f = findForm(choice, english, englishCount);
    if (!f) f = findForm(u"other", english, englishCount);
    return f ? fill(QStringView(f->text), args) : QString();
}

void addLanguageListener(void* owner, std::function<void()> listener) {
    state().listeners.emplace_back(owner, std::move(listener));
}

void removeLanguageListener(void* owner) {
    std::erase_if(state().listeners, [owner](const auto& l) { return l.first == owner; });
}

void notifyLanguageChanged() {
    const auto listeners = state().listeners;  // a listener may remove itself
    for (const auto& [owner, listener] : listeners) listener();
}

QString valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d))) return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    default: return value.toString();
    }
}

}  // namespace pos::messages
