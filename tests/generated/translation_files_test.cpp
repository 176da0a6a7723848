// The Spanish and Vietnamese files: every entry names a message of the catalogue, uses only that
// message's arguments, and is what the catalogue shows in that language.
#include "common/core/json_library.h"
#include "generated/message_runtime.h"
#include "generated/s.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

namespace pos::test {
namespace {

nlohmann::json readFile(const std::string& name) {
    QFile f(QStringLiteral(POS_SOURCE_DIR "/src/generated/messages/") + QString::fromStdString(name));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return nlohmann::json::parse(f.readAll().toStdString());
}

// Placeholders of a template ("{{" and "}}" are literal braces); false for a lone brace.
bool placeholders(const QString& text, QStringList* names) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QLatin1String("{{") || text.mid(i, 2) == QLatin1String("}}")) {
            ++i;
        } else if (text[i] == QLatin1Char('{')) {
            const qsizetype end = text.indexOf(QLatin1Char('}'), i);
            if (end < 0) return false;
            *names << text.mid(i + 1, end - i - 1);
            i = end;
        } else if (text[i] == QLatin1Char('}')) {
            return false;
        }
    }
    return true;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EntriesAreUsableByTheCatalogue) {
    const nlohmann::json en = readFile("en.json");
    const nlohmann::json table = readFile(std::string(GetParam()) + ".json");
    ASSERT_TRUE(en.is_object());
    ASSERT_TRUE(table.is_object()) << GetParam() << ".json must be an object of key -> text";
    for (const auto& [key, value] : table.items()) {
        ASSERT_TRUE(en.contains(key)) << key << " is not a key of en.json";
        const auto& msg = en.at(key);
        const std::string kind = msg.at("kind");
        QStringList allowed;
        if (msg.contains("args"))
            for (const auto& a : msg.at("args")) allowed << QString::fromStdString(a.at("name"));
        std::vector<std::string> texts;
        if (value.is_string()) {
            texts.push_back(value);
        } else {
            ASSERT_TRUE(value.is_object() && (kind == "plural" || kind == "select"))
                << key << ": only plural and select messages take forms";
            ASSERT_TRUE(value.contains("other")) << key << ": forms need \"other\"";
            for (const auto& [form, text] : value.items()) {
                if (kind == "plural") {
                    EXPECT_TRUE(
                        QStringList({"zero", "one", "two", "few", "many", "other"}).contains(QString::fromStdString(form)))
                        << key << ": unknown plural form " << form;
                }
                ASSERT_TRUE(text.is_string()) << key;
                texts.push_back(text);
            }
        }
        for (const std::string& t : texts) {
            QStringList names;
            ASSERT_TRUE(placeholders(QString::fromStdString(t), &names)) << key << ": lone brace";
            for (const QString& n : names) EXPECT_TRUE(allowed.contains(n)) << key << ": unknown {" << n.toStdString() << "}";
        }
    }
}

TEST_P(TranslationFile, PlainEntriesAreShownInTheirLanguage) {
    const nlohmann::json table = readFile(std::string(GetParam()) + ".json");
    const nlohmann::json en = readFile("en.json");
    ASSERT_TRUE(table.is_object());
    S::load(QString::fromLatin1(GetParam()));
    int translated = 0;
    for (int id = 0; id < messages::kMessageCount; ++id) {
        const std::string key = messages::kMessageKeys[id];
        if (en.at(key).at("kind") != "plain") continue;
        QString expected = QString::fromStdString(en.at(key).at("text"));
        if (table.contains(key) && table.at(key).is_string()) {
            expected = QString::fromStdString(table.at(key));
            ++translated;
        }
        expected.replace(QLatin1String("{{"), QLatin1String("{")).replace(QLatin1String("}}"), QLatin1String("}"));
        EXPECT_EQ(messages::plain(id, QStringLiteral("<missing>")), table.contains(key) ? expected : QStringLiteral("<missing>"))
            << key;
    }
    EXPECT_LE(translated, int(table.size()));
    S::load(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("es", "vi"));

}  // namespace
}  // namespace pos::test
