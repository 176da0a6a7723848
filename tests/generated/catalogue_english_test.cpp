// The English texts of every message, against the product's own list of texts.
#include "common/core/json_library.h"
#include "english_cases.h"
#include "generated/message_runtime.h"
#include "generated/s.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <set>

namespace pos::test {
namespace {

// A key's words: split before each capital letter and before each run of digits.
QStringList keyWords(const QString& key) {
    QStringList words;
    static const QRegularExpression re(QStringLiteral("[0-9]+|[A-Z][a-z]*|[a-z]+"));
    auto it = re.globalMatch(key);
    while (it.hasNext()) words << it.next().captured();
    return words;
}

QString textFromKey(const QString& key, int dropped) {
    QStringList words = keyWords(key).mid(dropped);
    for (QString& w : words) w = w.toLower();
    QString text = words.join(QLatin1Char(' '));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

nlohmann::json readCatalogueFile(const char* name) {
    QFile f(QStringLiteral(POS_SOURCE_DIR "/src/generated/messages/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return nlohmann::json::parse(f.readAll().toStdString());
}

class EnglishTexts : public ::testing::TestWithParam<const char*> {};

TEST(KeyWords, SplitBeforeCapitalsAndDigitRuns) {
    EXPECT_EQ(keyWords(QStringLiteral("invDashboardPeriod7Days")), (QStringList{"inv", "Dashboard", "Period", "7", "Days"}));
    EXPECT_EQ(textFromKey(QStringLiteral("invDashboardPeriod7Days"), 3), QStringLiteral("7 days"));
    EXPECT_EQ(textFromKey(QStringLiteral("clearOrder"), 0), QStringLiteral("Clear order"));
}

// The English table and the defaults give the same texts: checked with the English table
// registered and with a locale that has no table at all.
TEST_P(EnglishTexts, EveryPlainMessageHasItsText) {
    const S& s = S::load(QString::fromLatin1(GetParam()));
    int checked = 0;
    for (const PlainCase& c : kPlainCases) {
        const QString key = QString::fromLatin1(c.key);
        const QString expected = c.droppedWords < 0 ? QString::fromUtf16(c.text) : textFromKey(key, c.droppedWords);
        EXPECT_EQ(c.get(s), expected) << c.key;
        ++checked;
    }
    EXPECT_EQ(checked, 1117);
}

TEST_P(EnglishTexts, EveryMessageWithArgumentsBuildsItsText) {
    const S& s = S::load(QString::fromLatin1(GetParam()));
    std::set<std::string> keys;
    for (const ArgCase& c : kArgCases) {
        EXPECT_EQ(c.call(s), QString::fromUtf16(c.expected)) << c.key;
        keys.insert(c.key);
    }
    EXPECT_EQ(keys.size(), 118u);
}

INSTANTIATE_TEST_SUITE_P(Locales, EnglishTexts, ::testing::Values("en", "en_US", "fr"));

// The catalogue file lists exactly the messages above, with the right kinds and arguments.
TEST(CatalogueFile, ListsEveryMessageOnce) {
    const nlohmann::json en = readCatalogueFile("en.json");
    ASSERT_TRUE(en.is_object());
    std::set<std::string> plainKeys, argKeys;
    for (const PlainCase& c : kPlainCases) plainKeys.insert(c.key);
    for (const ArgCase& c : kArgCases) argKeys.insert(c.key);
    EXPECT_EQ(en.size(), plainKeys.size() + argKeys.size());
    for (const auto& [key, msg] : en.items()) {
        const bool plain = msg.at("kind") == "plain";
        if (plain)
            EXPECT_TRUE(plainKeys.count(key)) << key << " is not a plain message of the catalogue";
        else
            EXPECT_TRUE(argKeys.count(key)) << key << " is not a message with arguments of the catalogue";
        EXPECT_EQ(messages::messageId(QString::fromStdString(key)) >= 0, true) << key;
    }
    for (const auto& k : plainKeys) EXPECT_TRUE(en.contains(k)) << k;
    for (const auto& k : argKeys) EXPECT_TRUE(en.contains(k)) << k;
    EXPECT_EQ(messages::kMessageCount, 1235);
}

TEST(CatalogueFile, ArgumentOrderAndKinds) {
    const nlohmann::json en = readCatalogueFile("en.json");
    ASSERT_TRUE(en.is_object());
    auto names = [&](const char* key) {
        std::vector<std::string> out;
        for (const auto& a : en.at(key).at("args")) out.push_back(a.at("name"));
        return out;
    };
    EXPECT_EQ(names("rangeTopping"), (std::vector<std::string>{"count", "items"}));
    EXPECT_EQ(names("showingItemsOfTotal"), (std::vector<std::string>{"first", "last", "total"}));
    EXPECT_EQ(names("refundMaxAvailable"), (std::vector<std::string>{"amount", "method"}));
    EXPECT_EQ(en.at("instrumentStatus").at("kind"), "select");
    int plurals = 0;
    for (const auto& [key, msg] : en.items()) plurals += msg.at("kind") == "plural";
    EXPECT_EQ(plurals, 10);
}

}  // namespace
}  // namespace pos::test
