// The record codec: one field list, two readers (tree and streaming) with the same rules and the
// same errors, and the writer.
#include "common/core/codec/json_reader.h"
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"
#include "common/core/text_pool.h"

#include "support/same_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace pos {

enum class Colour { red, deepBlue };
template <>
struct EnumInfo<Colour> {
    static constexpr std::string_view typeName = "Colour";
    static constexpr EnumEntry<Colour> strings[] = {{Colour::red, "red"}, {Colour::deepBlue, "deep_blue"}};
};

namespace {

struct Inner {
    std::optional<QString> name;
    qint64 n = 0;
    bool operator==(const Inner&) const = default;
    static Inner fromJson(const json::Json& j);
    json::OJson toJson() const;
};

struct Sample {
    std::optional<QString> id;
    qint64 count = 7;
    std::optional<int> small;
    double price = 0;
    std::optional<bool> flag;
    std::optional<DateTime> at;
    Colour colour = Colour::red;
    std::optional<Colour> strict;
    std::optional<Colour> loose;
    std::vector<Inner> inners;
    std::optional<std::vector<QString>> tags;
    std::optional<Inner> inner;
    std::vector<qint64> numbers;
    std::optional<QString> readOnlyNote;
    bool operator==(const Sample&) const = default;
};

// Keys of every length around the reader's 8- and 16-byte comparisons, each the start of the next.
struct Keyed {
    qint64 k1 = 0, k2 = 0, k7 = 0, k8 = 0, k9 = 0, k15 = 0, k16 = 0, k17 = 0, k20 = 0;
    bool operator==(const Keyed&) const = default;
};

}  // namespace

template <>
struct codec::Fields<Keyed> {
    static constexpr std::string_view name = "Keyed";
    static constexpr auto list = std::tuple{field(&Keyed::k1, "a"),
                                            field(&Keyed::k2, "ab"),
                                            field(&Keyed::k7, "abcdefg"),
                                            field(&Keyed::k8, "abcdefgh"),
                                            field(&Keyed::k9, "abcdefghi"),
                                            field(&Keyed::k15, "abcdefghijklmno"),
                                            field(&Keyed::k16, "abcdefghijklmnop"),
                                            field(&Keyed::k17, "abcdefghijklmnopq"),
                                            field(&Keyed::k20, "abcdefghijklmnopqrst")};
};

template <>
struct codec::Fields<Inner> {
    static constexpr std::string_view name = "Inner";
    static constexpr auto list = std::tuple{codec::field(&Inner::name, "name"), codec::field(&Inner::n, "n")};
};

template <>
struct codec::Fields<Sample> {
    static constexpr std::string_view name = "Sample";
    static constexpr auto list = std::tuple{field(&Sample::id, "id"),
                                            field(&Sample::count, "count"),
                                            field(&Sample::small, "small"),
                                            field(&Sample::price, "price"),
                                            field(&Sample::flag, "flag"),
                                            field(&Sample::at, "at"),
                                            field(&Sample::colour, "colour"),
                                            field(&Sample::strict, "strict", strictEnum),
                                            field(&Sample::loose, "loose", looseEnum),
                                            field(&Sample::inners, "inners"),
                                            field(&Sample::tags, "tags"),
                                            field(&Sample::inner, "inner"),
                                            field(&Sample::numbers, "numbers"),
                                            field(&Sample::readOnlyNote, "note", readOnly)};
};

namespace {
POS_JSON_RECORD(Inner)

Sample viaTree(const std::string& text) { return codec::fromJson<Sample>(json::parse(std::string_view(text))); }
Sample viaStream(const std::string& text) { return codec::readOnDemand<Sample>(text); }
// Read where it lies, before bytes a careless read past the end would take in: a digit that
// lengthens a number, a quote, closing brackets, a key.
Sample viaStreamInPlace(const std::string& text) {
    std::string buffer = text;
    while (buffer.size() < text.size() + 64) buffer += R"(9"}]],"id":"z)";
    return codec::readOnDemand<Sample>(std::string_view(buffer.data(), text.size()), buffer.size() - text.size());
}

struct ReadCase {
    const char* label;
    const char* text;
    std::function<bool(const Sample&)> holds;  // for a good read
    const char* error;                         // for a failed read: part of the message
};

class CodecReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CodecReads, bothReadersAgree) {
    const auto& c = GetParam();
    std::string treeError, streamError;
    std::optional<Sample> tree, stream;
    try {
        tree = viaTree(c.text);
    } catch (const json::ReadError& e) {
        treeError = e.what();
    }
    try {
        stream = viaStream(c.text);
    } catch (const json::ReadError& e) {
        streamError = e.what();
    }
    // The same read of the text where it lies, with bytes after it that a read must not take in.
    std::string inPlaceError;
    std::optional<Sample> inPlace;
    try {
        inPlace = viaStreamInPlace(c.text);
    } catch (const json::ReadError& e) {
        inPlaceError = e.what();
    }
    EXPECT_EQ(inPlace, stream) << c.label;
    EXPECT_EQ(inPlaceError, streamError) << c.label;
    if (c.error) {
        ASSERT_FALSE(tree.has_value()) << c.label;
        ASSERT_FALSE(stream.has_value()) << c.label;
        EXPECT_NE(treeError.find(c.error), std::string::npos) << c.label << ": " << treeError;
        EXPECT_EQ(treeError, streamError) << c.label;
    } else {
        ASSERT_TRUE(tree.has_value()) << c.label << ": " << treeError;
        ASSERT_TRUE(stream.has_value()) << c.label << ": " << streamError;
        EXPECT_TRUE(c.holds(*tree)) << c.label;
        EXPECT_EQ(*tree, *stream) << c.label;
    }
}

const ReadCase kReadCases[] = {
    {"empty object keeps defaults", "{}", [](const Sample& s) { return s == Sample{}; }, nullptr},
    {"null reads as missing", R"({"id":null,"count":null,"colour":null,"inners":null,"tags":null})",
     [](const Sample& s) { return !s.id && s.count == 7 && s.inners.empty() && !s.tags; }, nullptr},
    {"fraction drops toward zero", R"({"count":-2.9,"small":3.99})",
     [](const Sample& s) { return s.count == -2 && s.small == 3; }, nullptr},
    {"large integer that fits", R"({"count":9223372036854775807})",
     [](const Sample& s) { return s.count == std::numeric_limits<qint64>::max(); }, nullptr},
    {"unknown keys are skipped", R"({"other":{"deep":[1,{"x":null}]},"id":"a"})",
     [](const Sample& s) { return s.id == QStringLiteral("a"); }, nullptr},
    {"every kind", R"({"id":"x","price":2.5,"flag":true,"at":"2024-05-01T10:00:00.000Z","colour":"deep_blue",
                     "strict":"red","loose":"deep_blue","inners":[{"name":"a","n":1.5}],"tags":["t"],
                     "inner":{"n":2},"numbers":[1,2],"note":"kept"})",
     [](const Sample& s) {
         return s.price == 2.5 && s.flag == true && s.at && s.colour == Colour::deepBlue && s.strict == Colour::red &&
                s.loose == Colour::deepBlue && s.inners == std::vector<Inner>{{QStringLiteral("a"), 1}} &&
                s.tags == std::vector<QString>{QStringLiteral("t")} && s.inner == Inner{std::nullopt, 2} &&
                s.numbers == std::vector<qint64>{1, 2} && s.readOnlyNote == QStringLiteral("kept");
     },
     nullptr},
    {"unknown member keeps the default", R"({"colour":"green","loose":"green"})",
     [](const Sample& s) { return s.colour == Colour::red && !s.loose; }, nullptr},
    {"loose enumeration takes any kind", R"({"loose":3})", [](const Sample& s) { return !s.loose; }, nullptr},
    {"huge number into a whole field", R"({"count":1e300})", nullptr, "'count' must be a whole number in range"},
    {"integer beyond 64 bits", R"({"count":18446744073709551615})", nullptr, "'count' must be a whole number in range"},
    {"negative beyond 64 bits", R"({"count":-1e19})", nullptr, "'count' must be a whole number in range"},
    {"beyond the field's own range", R"({"small":3000000000})", nullptr, "'small' must be a whole number in range"},
    {"huge number in a list", R"({"numbers":[1,1e300]})", nullptr, "'numbers' must be a whole number in range"},
    {"text for a number", R"({"count":"3"})", nullptr, "'count' must be a number"},
    {"number for text", R"({"id":3})", nullptr, "'id' must be text"},
    {"text for a boolean", R"({"flag":"yes"})", nullptr, "'flag' must be a boolean"},
    {"date-time that is not ISO", R"({"at":"noon"})", nullptr, "'at' is not an ISO-8601 date-time"},
    {"enumeration that is not text", R"({"colour":1})", nullptr, "'colour' must be text"},
    {"strict enumeration names no member", R"({"strict":"green"})", nullptr,
     "Invalid value 'green' for 'strict'. Supported values: red, deep_blue"},
    {"null inside a list", R"({"inners":[null]})", nullptr, "'inners' must be a list without nulls"},
    {"object for a list", R"({"inners":{}})", nullptr, "'inners' must be a list"},
    {"element of the wrong kind", R"({"inners":[1]})", nullptr, "'inners' must be an object"},
    {"nested record's own rule", R"({"inner":{"n":"1"}})", nullptr, "'n' must be a number"},
    {"not an object", R"([1])", nullptr, "'Sample' must be an object"},
    {"keys with escapes name their fields", R"({"\u0069d":"a","co\u0075nt":2,"n\u006fte":"x"})",
     [](const Sample& s) { return s.id == QStringLiteral("a") && s.count == 2 && s.readOnlyNote == QStringLiteral("x"); },
     nullptr},
    {"keys that extend or cut a field's key are unknown", R"({"idx":"a","i":"b","coun":3,"count ":4,"":5,"id":"c"})",
     [](const Sample& s) { return s.id == QStringLiteral("c") && s.count == 7; }, nullptr},
    {"texts with escapes and spacing", "{ \"id\" : \"a\\\"b\\\\c\\u00e9\" ,\n \"tags\" : [ \"t\" ,\"\\n\"\t] }",
     [](const Sample& s) {
         return s.id == QStringLiteral("a\"b\\c\u00e9") &&
                s.tags == std::vector<QString>{QStringLiteral("t"), QStringLiteral("\n")};
     },
     nullptr},
    {"unknown key with an escape, then the field", R"({"x\"y":1,"id":"a"})",
     [](const Sample& s) { return s.id == QStringLiteral("a"); }, nullptr},
    {"keys against the field order, unknown ones between",
     R"({"note":"n","numbers":[3],"x":1,"inner":{"n":1,"name":"i"},"tags":[],"inners":[{"n":2,"name":"b"},{"name":"c"}],
        "y":[],"colour":"deep_blue","at":"2024-05-01T10:00:00Z","flag":false,"price":1.5,"small":2,"count":4,"id":"z"})",
     [](const Sample& s) {
         return s.id == QStringLiteral("z") && s.count == 4 && s.small == 2 && s.price == 1.5 && s.flag == false && s.at &&
                s.colour == Colour::deepBlue && s.inners.size() == 2 && s.inners[0].n == 2 && s.tags &&
                s.inner == Inner{QStringLiteral("i"), 1} && s.numbers == std::vector<qint64>{3} &&
                s.readOnlyNote == QStringLiteral("n");
     },
     nullptr},
    {"whole numbers up to fifteen digits and past them",
     R"({"count":999999999999999,"small":-0,"price":123456789012345,"numbers":[0,-7,1234567890123456,12 ,3]})",
     [](const Sample& s) {
         return s.count == 999999999999999 && s.small == 0 && s.price == 123456789012345.0 &&
                s.numbers == std::vector<qint64>{0, -7, 1234567890123456, 12, 3};
     },
     nullptr},
    {"a whole number far past sixty-four bits, read as a real", R"({"price":123456789012345678901234567890})",
     [](const Sample& s) { return s.price == 123456789012345678901234567890.0; }, nullptr},
    {"whole numbers followed by spacing", "{ \"count\" : 12\n, \"price\" :\t-3 ,\"small\":4\r}",
     [](const Sample& s) { return s.count == 12 && s.price == -3.0 && s.small == 4; }, nullptr},
    {"a key given twice: the later value", R"({"id":"a","count":1,"id":"b"})",
     [](const Sample& s) { return s.id == QStringLiteral("b") && s.count == 1; }, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, CodecReads, ::testing::ValuesIn(kReadCases));

// A key names its field only when it is that field's key byte for byte: with one byte different
// anywhere, or one byte more, it is an unknown key; known keys are found in field-list order and
// against it.
TEST(Codec, StreamingReaderFindsKeysOfEveryLengthByAllTheirBytes) {
    const std::vector<std::string> keys{"a",
                                        "ab",
                                        "abcdefg",
                                        "abcdefgh",
                                        "abcdefghi",
                                        "abcdefghijklmno",
                                        "abcdefghijklmnop",
                                        "abcdefghijklmnopq",
                                        "abcdefghijklmnopqrst"};
    auto both = [](const std::string& text) {
        const Keyed tree = codec::fromJson<Keyed>(json::parse(std::string_view(text)));
        std::string padded = text;
        padded.reserve(text.size() + 64);
        const Keyed stream = codec::readOnDemand<Keyed>(padded, padded.capacity() - padded.size());
        EXPECT_EQ(stream, tree) << text;
        return stream;
    };
    std::string inOrder = "{", against = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        inOrder += (i ? ",\"" : "\"") + keys[i] + "\":" + std::to_string(i + 1);
        against += (i ? ",\"" : "\"") + keys[keys.size() - 1 - i] + "\":" + std::to_string(keys.size() - i);
    }
    const Keyed all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(both(inOrder + "}"), all);
    EXPECT_EQ(both(against + "}"), all);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::vector<std::string> unknown{key + "X", key.substr(0, key.size() - 1) + "X"};
        for (std::size_t at = 0; at < key.size(); ++at) {
            std::string other = key;
            other[at] = 'X';
            unknown.push_back(other);
        }
        for (const std::string& other : unknown) EXPECT_EQ(both("{\"" + other + "\":1}"), Keyed{}) << other;
        // Followed by a known key, as a key of a list is followed by the next field.
        for (const std::string& other : unknown) EXPECT_EQ(both("{\"" + other + "\":1,\"a\":5}"), Keyed{5}) << other;
    }
}

TEST(Codec, MalformedTextFailsBothReaders) {
    for (const char* text : {R"({"count":NaN})", R"({"count":Infinity})", R"({"count":1)", R"({"id":nul})", R"({} x)",
                             R"({"other":nul})", R"({"\u00zz":1})", R"({"i\u0064":nul})", R"({"id":"a\x"})", R"({"count":012})",
                             R"({"count":-012})", R"({"count":-})", R"({"numbers":[1,00]})", R"({"count":12a})",
                             R"({"price":-0012})", R"({"price":7-})", R"({"price":3.})", R"({"numbers":[2,-]})"}) {
        EXPECT_THROW(viaTree(text), json::ReadError) << text;
        EXPECT_THROW(viaStream(text), json::ReadError) << text;
        EXPECT_THROW(viaStreamInPlace(text), json::ReadError) << text;
    }
}

TEST(Codec, WritesEveryWrittenKeyInFieldOrderWithAbsentAsNull) {
    Sample s;
    s.id = QStringLiteral("x");
    s.colour = Colour::deepBlue;
    s.inners = {{QStringLiteral("a"), 3}};
    s.readOnlyNote = QStringLiteral("never written");
    const json::OJson j = codec::writeRecord(s);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "count", "small", "price", "flag", "at", "colour", "strict", "loose",
                                              "inners", "tags", "inner", "numbers"}));
    EXPECT_EQ(j.dump(), R"({"id":"x","count":7,"small":null,"price":0.0,"flag":null,"at":null,"colour":"deep_blue",)"
                        R"("strict":null,"loose":null,"inners":[{"name":"a","n":3}],"tags":null,"inner":null,"numbers":[]})");
    Sample back = viaStream(j.dump());
    s.readOnlyNote.reset();
    EXPECT_EQ(back, s);
}

TEST(Codec, StreamingReaderSharesRepeatedTexts) {
    codec::OnDemandDocument doc;
    std::vector<Inner> out;
    doc.read(R"([{"name":"Sugar"},{"name":"Sugar"}])", [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) {
            Inner i;
            codec::readRecord(e, i, "Inner");
            out.push_back(i);
        });
    });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, out[1].name);
    EXPECT_TRUE(test::sameText(*out[0].name, *out[1].name));
}

// Texts repeated across many records (more than the pool's first table holds) are shared with
// their first reading and keep their value; identifiers are shared with the record they name;
// long texts are not pooled but read whole.
TEST(Codec, StreamingReaderSharesTextsAcrossAGrowingPool) {
    const QString longName = QString(60, QLatin1Char('L')) + QStringLiteral("ữ");
    std::string text = "[";
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3000; ++i) {
            text += R"({"name":"Tên )" + std::to_string(i) + R"("},)";
            text += R"({"name":")" + longName.toStdString() + R"("},)";
        }
    text += R"({"name":""},{"name":""}])";
    codec::OnDemandDocument doc;
    std::vector<Inner> out;
    doc.read(text, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readRecord(e, out.emplace_back(), "Inner"); });
    });
    ASSERT_EQ(out.size(), 12002u);
    for (int i = 0; i < 3000; ++i) {
        const Inner& first = out[std::size_t(2 * i)];
        const Inner& again = out[std::size_t(6000 + 2 * i)];
        ASSERT_EQ(*first.name, QStringLiteral("Tên %1").arg(i));
        ASSERT_EQ(*again.name, *first.name);
        ASSERT_TRUE(test::sameText(*again.name, *first.name)) << i;
        ASSERT_EQ(*out[std::size_t(2 * i + 1)].name, longName);
    }
    EXPECT_FALSE(test::sameText(*out[1].name, *out[3].name));
    EXPECT_TRUE(out[12000].name->isEmpty());
    EXPECT_TRUE(out[12001].name->isEmpty());

    std::vector<std::pair<QString, QString>> ids;
    doc.read(R"([{"id":"p-ữ1","productId":"p-ữ1"},{"id":"p2","productId":"p-ữ1"}])", [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) {
            QString id, productId;
            e.members([&](std::string_view key, codec::OnDemandIn& v) { (key == "id" ? id : productId) = v.text(); });
            ids.emplace_back(id, productId);
        });
    });
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].first, QStringLiteral("p-ữ1"));
    EXPECT_TRUE(test::sameText(ids[0].second, ids[0].first));
    EXPECT_TRUE(test::sameText(ids[1].second, ids[0].first));
    EXPECT_EQ(ids[1].first, QStringLiteral("p2"));
}

// Texts and identifiers that differ in one byte only, first, last or in the tail past the last
// eight bytes, keep their own values; equal ones are still shared.
TEST(Codec, StreamingReaderKeepsTextsThatDifferInOneByteApart) {
    const std::vector<std::string> names{"a",         "b",         "",          "Size 12a",        "Size 12b",        "Xize 12a",
                                         "abcdefgh1", "abcdefgh2", "bbcdefgh1", "abcdefghijklmno", "abcdefghijklmnp", "Tên ữ",
                                         "Tên ữa"};
    std::string text = "[";
    for (int round = 0; round < 2; ++round)
        for (const std::string& n : names) text += R"({"name":")" + n + R"("},)";
    text += R"({"name":"a"}])";
    codec::OnDemandDocument doc;
    std::vector<Inner> out;
    doc.read(text, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readRecord(e, out.emplace_back(), "Inner"); });
    });
    ASSERT_EQ(out.size(), 2 * names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString expected = QString::fromStdString(names[i]);
        EXPECT_EQ(*out[i].name, expected) << names[i];
        EXPECT_EQ(*out[names.size() + i].name, expected) << names[i];
        if (!expected.isEmpty()) {
            EXPECT_TRUE(test::sameText(*out[names.size() + i].name, *out[i].name)) << names[i];
        }
    }

    // Identifiers of one length: the parent named again is the one with the same bytes.
    std::vector<QString> ids;
    doc.read(R"([{"id":"a1"},{"id":"b1"},{"id":"b2"},{"productId":"b1"},{"productId":"a1"},{"productId":"c1"}])",
             [&](codec::OnDemandIn& in) {
                 in.elements([&](codec::OnDemandIn& e) {
                     e.members([&](std::string_view, codec::OnDemandIn& v) { ids.push_back(v.text()); });
                 });
             });
    ASSERT_EQ(ids, (std::vector<QString>{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b1"),
                                         QStringLiteral("a1"), QStringLiteral("c1")}));
    EXPECT_TRUE(test::sameText(ids[3], ids[1]));
    EXPECT_TRUE(test::sameText(ids[4], ids[0]));
}

// An escape anywhere in a text, in the first, a middle or the last of its 16-byte blocks, is
// read as what it stands for; the same text without it is read as it stands and still shared.
TEST(Codec, StreamingReaderFindsAnEscapeAtEveryPlaceOfAText) {
    std::string text = "[";
    std::vector<QString> expected;
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string plain(length, 'x');
        text += R"({"name":")" + plain + R"("},{"name":")" + plain + R"("},)";
        expected.push_back(QString::fromStdString(plain));
        expected.push_back(QString::fromStdString(plain));
        for (std::size_t at = 0; at < length; ++at) {
            std::string escaped = plain;
            escaped.replace(at, 1, "\\n");
            text += R"({"name":")" + escaped + R"("},)";
            std::string read = plain;
            read[at] = '\n';
            expected.push_back(QString::fromStdString(read));
        }
    }
    text.back() = ']';
    const std::size_t padding = 64;
    text.reserve(text.size() + padding);
    codec::OnDemandDocument doc;
    std::vector<Inner> out;
    doc.read(text, padding, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readRecord(e, out.emplace_back(), "Inner"); });
    });
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(*out[i].name, expected[i]) << i;
    EXPECT_TRUE(test::sameText(*out[1].name, *out[0].name));
}

// The recent identifiers and the shared texts tell apart texts of every length they hold that
// differ in a single byte anywhere, and give back the one read before for the same bytes.
TEST(Codec, TextPoolTellsApartTextsThatDifferInAnyOneByte) {
    for (const codec::TextUse use : {codec::TextUse::shared, codec::TextUse::parentRef}) {
        codec::TextPool pool;
        const std::size_t longest = use == codec::TextUse::shared ? 48 : 64;
        for (std::size_t length = 1; length <= longest; ++length) {
            SCOPED_TRACE(length);
            const std::string base(length, 'a');
            const QString first = pool.get(use, base);
            for (std::size_t at = 0; at < length; ++at) {
                std::string other = base;
                other[at] = 'b';
                const QString read = pool.get(use, other);
                ASSERT_EQ(read, QString::fromStdString(other)) << at;
                EXPECT_FALSE(test::sameText(read, first)) << at;
                EXPECT_TRUE(test::sameText(pool.get(use, other), read)) << at;
            }
            if (use == codec::TextUse::shared) {
                EXPECT_TRUE(test::sameText(pool.get(use, base), first));
            }
        }
    }
}

// A reference to another catalogue entry repeats once for every product that offers the entry,
// many records apart: it is shared with its first reading. An identifier of its own record is not.
TEST(Codec, StreamingReaderSharesReferencesToOtherEntries) {
    for (const std::string key : {"optionId", "optionTypeId", "linkedProductId", "linkedProductSizeId", "id", "productId"}) {
        SCOPED_TRACE(key);
        std::string text = "[";
        for (int i = 0; i < 40; ++i)
            text += R"({"id":"own-)" + std::to_string(i) + R"(","productId":"p-)" + std::to_string(i) + R"(","ref":"r"},)";
        text += R"({")" + key + R"(":"topping-ữ"},)";
        for (int i = 0; i < 40; ++i) text += R"({"id":"other-)" + std::to_string(i) + R"("},)";
        text += R"({")" + key + R"(":"topping-ữ"}])";
        codec::OnDemandDocument doc;
        std::vector<QString> refs;
        doc.read(text, [&](codec::OnDemandIn& in) {
            in.elements([&](codec::OnDemandIn& e) {
                e.members([&](std::string_view k, codec::OnDemandIn& v) {
                    const QString value = v.text();
                    if (k == key && value == QStringLiteral("topping-ữ")) refs.push_back(value);
                });
            });
        });
        ASSERT_EQ(refs.size(), 2u);
        EXPECT_EQ(refs[1], QStringLiteral("topping-ữ"));
        const bool reference = key != "id" && key != "productId";
        EXPECT_EQ(test::sameText(refs[1], refs[0]), reference);
    }
}

// A large read lets go of the parser's buffers and the shared texts; the reads after it, large,
// small or failed, still read right.
TEST(Codec, StreamingReaderReadsOnAfterALargeRead) {
    std::string large = "[";
    for (int i = 0; i < 40000; ++i)
        large += R"({"name":"item )" + std::to_string(i % 500) + R"(","n":)" + std::to_string(i) + "},";
    large.back() = ']';
    ASSERT_GT(large.size(), codec::OnDemandDocument::kKeptCapacity);
    codec::OnDemandDocument doc;
    const auto readAll = [&](const std::string& text) {
        std::vector<Inner> out;
        doc.read(text, [&](codec::OnDemandIn& in) {
            in.elements([&](codec::OnDemandIn& e) { codec::readRecord(e, out.emplace_back(), "Inner"); });
        });
        return out;
    };
    for (int round = 0; round < 2; ++round) {
        const std::vector<Inner> out = readAll(large);
        ASSERT_EQ(out.size(), 40000u);
        EXPECT_EQ(out[39999].n, 39999);
        EXPECT_EQ(*out[39999].name, QStringLiteral("item 499"));
        EXPECT_TRUE(test::sameText(*out[39999].name, *out[499].name));
    }
    const std::string broken = large.substr(0, large.size() - 12);  // the last element cut short
    EXPECT_THROW(readAll(broken), json::ReadError);
    const std::vector<Inner> small = readAll(R"([{"name":"a","n":1}])");
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0], (Inner{QStringLiteral("a"), 1}));
    EXPECT_EQ(readAll(large).size(), 40000u);
}

}  // namespace
}  // namespace pos
