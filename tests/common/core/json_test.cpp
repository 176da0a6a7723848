#include "common/core/json.h"
#include "common/core/date_time_utf8.h"
#include "common/core/json_depth.h"
#include "common/core/rounding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace pos;
using json::Json;

namespace {
// A small record written the way every record of the system is.
enum class Kind { dineIn, takeAway };
constexpr EnumEntry<Kind> kKinds[] = {{Kind::dineIn, "DINE_IN"}, {Kind::takeAway, "TAKE_AWAY"}};

struct ToolkitSample {
    std::optional<QString> id;
    std::optional<qint64> quantity;
    std::optional<double> price;
    std::optional<Kind> kind;
    std::optional<DateTime> createdAt;
    std::vector<QString> tags;

    static ToolkitSample fromJson(const Json& j) {
        json::requireObject(j);
        ToolkitSample s;
        s.id = json::optString(j, "id");
        s.quantity = json::optInt(j, "quantity");
        s.price = json::optDouble(j, "price");
        if (auto k = json::optString(j, "kind")) s.kind = enumFromString(kKinds, *k);
        s.createdAt = json::optDateTime(j, "createdAt");
        s.tags = json::list(j, "tags", json::stringElement<Json>);
        return s;
    }
    json::OJson toJson() const {
        json::OJson o;
        o["id"] = json::str(id);
        o["quantity"] = json::opt(quantity);
        o["price"] = json::opt(price);
        o["kind"] = kind ? json::OJson(std::string(enumToString(kKinds, *kind))) : json::OJson(nullptr);
        o["createdAt"] = json::dateTime(createdAt);
        o["tags"] = json::stringList(tags);
        return o;
    }
};
}  // namespace

TEST(RecordToolkit, WrongKindFailsTheWholeRead) {
    const char* bad[] = {
        R"({"id": 5})",     R"({"quantity": "2"})",          R"({"price": true})",      R"({"tags": "a"})",
        R"({"tags": [1]})", R"({"createdAt": "yesterday"})", R"({"createdAt": 17000})", R"([1, 2])",
    };
    for (const char* text : bad) EXPECT_THROW(ToolkitSample::fromJson(json::parse(text)), json::ReadError) << text;
}

TEST(RecordToolkit, WholeNumbersTruncateTowardZeroAndNullReadsLikeMissing) {
    struct Case {
        const char* text;
        std::optional<qint64> quantity;
    };
    const Case cases[] = {{R"({"quantity": 2.9})", 2},
                          {R"({"quantity": -2.9})", -2},
                          {R"({"quantity": 3})", 3},
                          {R"({"quantity": null})", std::nullopt},
                          {R"({})", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ToolkitSample::fromJson(json::parse(c.text)).quantity, c.quantity) << c.text;
    const ToolkitSample empty = ToolkitSample::fromJson(json::parse(R"({"tags": null, "kind": "SPACESHIP"})"));
    EXPECT_TRUE(empty.tags.empty());
    EXPECT_FALSE(empty.kind.has_value());
}

TEST(RecordToolkit, WriterKeepsFieldOrderAndWritesAbsentAsNull) {
    ToolkitSample s;
    s.price = 1250.5;
    s.kind = Kind::takeAway;
    s.createdAt = DateTime::utcOf(2024, 3, 1, 8, 30, 0, 120);
    EXPECT_EQ(
        s.toJson().dump(),
        R"({"id":null,"quantity":null,"price":1250.5,"kind":"TAKE_AWAY","createdAt":"2024-03-01T08:30:00.120Z","tags":[]})");
    const ToolkitSample back = ToolkitSample::fromJson(json::toUnordered(s.toJson()));
    EXPECT_EQ(back.toJson().dump(), s.toJson().dump());
}

TEST(RecordToolkit, MalformedTextIsAReadError) { EXPECT_THROW(json::parse(std::string_view("{\"id\": ")), json::ReadError); }

TEST(DateTime, KeepsMicrosecondsAndTheUtcFlag) {
    const auto utc = DateTime::parse(u"2024-03-01T08:30:00.123456Z");
    ASSERT_TRUE(utc);
    EXPECT_TRUE(utc->isUtc());
    EXPECT_EQ(utc->microsecond(), 456);
    EXPECT_EQ(utc->toIso(), "2024-03-01T08:30:00.123456Z");

    const auto offset = DateTime::parse(u"2024-03-01T15:30:00+07:00");
    ASSERT_TRUE(offset);
    EXPECT_TRUE(offset->isAtSameMomentAs(*DateTime::parse(u"2024-03-01T08:30:00Z")));
    EXPECT_EQ(offset->toIso(), "2024-03-01T08:30:00.000Z");

    const auto local = DateTime::parse(u"2024-03-01 08:30");
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->isUtc());
    EXPECT_EQ(local->toIso(), "2024-03-01T08:30:00.000");

    for (const char16_t* bad : {u"2024-13-01", u"01/03/2024", u"", u"2024-02-30T00:00"})
        EXPECT_FALSE(DateTime::parse(bad).has_value());
}

// The usual shapes are read without the regular expression; the same text with a space before
// it goes the general way. Both must agree on every text, accepted or refused, and the UTF-8
// form the record readers use must agree with both.
TEST(DateTime, TheQuickAndTheGeneralReadingAgree) {
    const char* const texts[] = {
        "2024-03-01", "2024-03-01T08", "2024-03-01T08:30", "2024-03-01 08:30:15", "2024-03-01T08:30:15.5",
        "2024-03-01T08:30:15,123456789Z", "2024-03-01T08:30:15.123456Z", "2024-03-01T08:30:00z", "2024-03-01T08Z",
        "2024-03-01T08:30+07", "2024-03-01T08:30:00-0530", "2024-03-01T08:30:00+07:00", "2024-03-01T24:00:00Z",
        "2024-02-29T00:00:00Z", "1969-12-31T23:59:59.999Z", "0001-01-01T00:00:00Z",
        // refused
        "2024-02-30T00:00", "2023-02-29", "2024-13-01", "2024-03-01T25:00", "2024-03-01T08:60", "2024-03-01T08:30:61",
        "2024-03-01T08:30:00.Z", "2024-03-01T08:30:00+7", "2024-03-01T08:30:00+07:0", "2024-03-01Z", "2024-03-01T8:30",
        "2024-03-01T08:30:00Zx", "0000-01-01", "2024-03-0"};
    for (const char* text : texts) {
        const QString t = QString::fromUtf8(text);
        const auto quick = DateTime::parse(t);
        const auto general = DateTime::parse(QStringLiteral(" ") + t);
        EXPECT_EQ(quick, general) << text;
        EXPECT_EQ(parseDateTimeUtf8(text), quick) << text;
    }
    // Shapes only the general way reads, as before.
    for (const char* text : {"20240301T083000Z", "+2024-03-01", "2024-03-01T08:30:00 Z", " 2024-03-01 "})
        EXPECT_TRUE(parseDateTimeUtf8(text).has_value()) << text;
    EXPECT_EQ(parseDateTimeUtf8("2024-03-01T08:30:00.123456Z")->epochMicros(),
              DateTime::utcOf(2024, 3, 1, 8, 30, 0, 123).epochMicros() + 456);
    EXPECT_FALSE(parseDateTimeUtf8("2024-03-01T08:30:00\xC3\xA9").has_value());
}

TEST(Rounding, HalvesAwayFromZeroWithoutBinaryError) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {{410 * 0.15, 62}, {61.5, 62}, {-2.5, -3}, {0.29 * 100, 29}, {1.005 * 100, 101}, {2.4999, 2}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfAwayFromZero(c.value), c.expected) << c.value;
    EXPECT_EQ(toCents(0.29), 29);
    EXPECT_EQ(toCents(12.34), 1234);
    EXPECT_EQ(toCents(50000), 5000000);
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(1.005, 2), 1.01);
}

TEST(JsonToolkit, TextNestedPastTheLimitIsMalformed) {
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"100,000 lists", std::string(100000, '[') + std::string(100000, ']'), true},
        {"100,000 objects",
         [] {
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "{\"a\":";
             s += "1";
             s += std::string(100000, '}');
             return s;
         }(),
         true},
        {"one past the limit", std::string(json::kMaxNesting + 1, '[') + std::string(json::kMaxNesting + 1, ']'), true},
        {"at the limit", std::string(json::kMaxNesting, '[') + std::string(json::kMaxNesting, ']'), false},
        {"brackets in text", "[\"" + std::string(100000, '[') + "\\\"" + std::string(1000, '{') + "\"]", false},
        {"deep but unclosed", std::string(100000, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json::nestsDeeperThan(c.text), c.refused);
        if (c.refused) {
            EXPECT_THROW(json::parse(std::string_view(c.text)), json::MalformedJson);
            EXPECT_THROW(json::parseOrdered(c.text), json::MalformedJson);
        } else {
            EXPECT_NO_THROW(json::parse(std::string_view(c.text)));
        }
    }
}

// The nesting check reads long text in blocks: on any text, at any limit, it answers as a walk
// a byte at a time does (texts with brackets, escaped quotes and backslashes across the blocks'
// edges, levels closed that were never opened, texts left open).
TEST(JsonToolkit, TheNestingCheckAnswersAsAByteWalk) {
    const auto byteWalk = [](std::string_view text, int limit) {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > limit) return true;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
        }
        return false;
    };
    std::mt19937 random(20261219);
    // Mostly plain bytes, so that blocks without a quote or a backslash come too.
    const std::string alphabet = "[]{}\"\\,:a1[]{}\"aaaaaaaaaaaaaaaaaaaaaa";
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 400)(random), ' ');
        const bool withEscapes = round % 2 == 0;
        for (char& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            if (!withEscapes && c == '\\') c = 'a';
        }
        for (const int limit : {0, 1, 2, 4, 9, 40}) {
            const bool expected = byteWalk(text, limit);
            ASSERT_EQ(json::nestsDeeperThan(text, limit), expected) << "limit " << limit << ": " << text;
            refused += expected;
        }
    }
    EXPECT_GT(refused, 1000);  // both answers came often
    EXPECT_LT(refused, 17000);
    // Deep levels opened in one block and closed in the next, past the limit and just within it.
    for (const int levels : {63, 64, 65, 130}) {
        const std::string text = std::string(levels, '[') + std::string(levels, ']');
        EXPECT_EQ(json::nestsDeeperThan(text, 64), levels > 64) << levels;
    }
}
