#include "data/local/box/binary_io.h"
#include "data/local/box/frame.h"
#include "fakes/log_capture.h"
#include "test_records.h"

#include <gtest/gtest.h>
#include <QtEndian>
#include <limits>
#include <optional>

using namespace pos::box;
using namespace pos::box::test;

namespace {

struct EncodingCase {
    const char* name;
    Value value;
    const char* bytes;
};

class ValueEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ValueEncoding, WritesGoldenBytesAndReadsThemBack) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    BinaryWriter w(&reg);
    w.writeValue(GetParam().value);
    EXPECT_EQ(w.bytes().toHex(' '), hex(GetParam().bytes).toHex(' '));
    BinaryReader r(w.bytes(), &reg);
    EXPECT_EQ(r.readValue(), GetParam().value);
    EXPECT_EQ(r.remaining(), 0);
}

// The shape walk of the opening steps over exactly the bytes that reading takes.
TEST_P(ValueEncoding, IsSteppedOverWholeWithoutReadingIt) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    const QByteArray bytes = hex(GetParam().bytes) + hex("FF");
    BinaryReader r(bytes, &reg);
    r.skipValue();
    EXPECT_EQ(r.remaining(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueEncoding,
    ::testing::Values(
        EncodingCase{"null", Value::null(), "00"}, EncodingCase{"integer", Value::integer(9100), "01 00000000 00C6C140"},
        EncodingCase{"real", Value::real(1.5), "02 00000000 0000F83F"}, EncodingCase{"flagTrue", Value::flag(true), "03 01"},
        EncodingCase{"flagFalse", Value::flag(false), "03 00"},
        EncodingCase{"text", Value::text(QStringLiteral("h\u00e9")), "04 03000000 68C3A9"},
        EncodingCase{"bytes", Value::bytes(QByteArray("\x01\x02", 2)), "05 02000000 0102"},
        EncodingCase{"intList", Value::integers({1, -2}), "06 02000000 000000000000F03F 00000000000000C0"},
        EncodingCase{"realList", Value::reals({0.5}), "07 01000000 000000000000E03F"},
        EncodingCase{"flagList", Value::flags({true, false}), "08 02000000 01 00"},
        EncodingCase{"textList", Value::texts({QStringLiteral("a"), QStringLiteral("bc")}),
                     "09 02000000 01000000 61 02000000 6263"},
        EncodingCase{"list", Value::list({Value::flag(true), Value::null()}), "0A 02000000 0301 00"},
        EncodingCase{"map", Value::map({{Value::text(QStringLiteral("k")), Value::integer(1)}}),
                     "0B 01000000 04 01000000 6B 01 000000000000F03F"},
        EncodingCase{"dateTimeUtc", Value::dateTime(pos::DateTime::fromMSecsSinceEpoch(1000, true)), "12 0000000000408F40 01"},
        EncodingCase{"dateTimeLocal", Value::dateTime(pos::DateTime::fromMSecsSinceEpoch(1000, false)),
                     "12 0000000000408F40 00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueEncoding, RecordsCarryTheirIdentifierPlus32) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    BinaryWriter w(&reg);
    w.writeValue(Value::record(Colour::blue));
    EXPECT_EQ(w.bytes(), hex("21 03"));

    Note n{7, QStringLiteral("x"), true, {QStringLiteral("t")}, Colour::green};
    BinaryWriter wn(&reg);
    wn.writeValue(Value::record(n));
    EXPECT_EQ(wn.bytes().toHex(' '),
              hex("20 05 00 01 0000000000001C40 01 04 01000000 78 02 03 01 03 09 01000000 01000000 74 04 21 01").toHex(' '));
    BinaryReader r(wn.bytes(), &reg);
    EXPECT_EQ(r.readValue().toRecord<Note>(), n);
}

TEST(ValueEncoding, ReadsDateTimeWithoutZoneAndLargeIdentifiers) {
    TypeRegistry reg;
    const QByteArray noZone = hex("10 0000000000408F40");
    BinaryReader r(noZone, &reg);
    const auto v = r.readValue();
    EXPECT_EQ(v.toDateTime().msecsSinceEpoch(), 1000);
    EXPECT_FALSE(v.toDateTime().isUtc());

    const QByteArray large = hex("15 E803 00");
    BinaryReader unknown(large, &reg);  // identifier 1000, not registered
    EXPECT_THROW(unknown.readValue(), RangeError);
}

TEST(ValueEncoding, FailsOnUnknownTypeBytesAndMissingBytes) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    for (const char* bytes : {"0D", "14", "1F", "04 05000000 6162", "01 0000", "09 02000000 01000000 61", "40"}) {
        const QByteArray data = hex(bytes);
        BinaryReader r(data, &reg);
        EXPECT_THROW(r.readValue(), RangeError) << bytes;
    }
}

TEST(ValueEncoding, NumbersConvertBetweenKindsOtherKindsAreTypeErrors) {
    EXPECT_EQ(Value::real(2.9).toInteger(), 2);
    EXPECT_EQ(Value::real(-2.9).toInteger(), -2);
    EXPECT_EQ(Value::integer(3).toReal(), 3.0);
    EXPECT_THROW(Value::text(QStringLiteral("3")).toInteger(), TypeError);
    EXPECT_THROW(Value::integer(1).toFlag(), TypeError);
    EXPECT_THROW(Value::flag(true).toRecord<Note>(), TypeError);
    EXPECT_THROW(Value::record(Colour::red).toRecord<Note>(), TypeError);
}

// `levels` lists (or maps, key null) each holding the next, the innermost holding a null: the
// null is `levels + 1` values deep.
QByteArray nested(int levels, bool maps) {
    QByteArray out;
    for (int i = 0; i < levels; ++i) out += maps ? hex("0B 01000000 00") : hex("0A 01000000");
    out += hex("00");
    return out;
}

TEST(ValueEncoding, ValuesNestedPastTheDepthLimitAreReadErrors) {
    struct Case {
        const char* name;
        int levels;
        bool maps;
        bool readable;
    };
    const Case cases[] = {
        {"lists at the limit", kMaxValueDepth - 1, false, true},
        {"maps at the limit", kMaxValueDepth - 1, true, true},
        {"lists one past the limit", kMaxValueDepth, false, false},
        {"maps one past the limit", kMaxValueDepth, true, false},
        {"ten thousand lists", 10000, false, false},
        {"ten thousand maps", 10000, true, false},
    };
    TypeRegistry reg;
    registerTestAdapters(reg);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = nested(c.levels, c.maps);
        BinaryReader r(data, &reg);
        if (!c.readable) {
            EXPECT_THROW(r.readValue(), RangeError);
            continue;
        }
        Value v = r.readValue();
        int depth = 1;
        while (!v.isNull()) {
            v = c.maps ? Value(std::get<ValueMap>(v.data()).entries.front().second) : v.toList().front();
            ++depth;
        }
        EXPECT_EQ(depth, kMaxValueDepth);
        EXPECT_EQ(r.remaining(), 0);
    }
    // The depth is counted back on the way out: two values at the limit side by side both read.
    const QByteArray twoDeep = hex("0A 02000000") + nested(kMaxValueDepth - 2, false) + nested(kMaxValueDepth - 2, false);
    BinaryReader r(twoDeep, &reg);
    EXPECT_EQ(r.readValue().toList().size(), 2u);
    // Records nest through their fields: a note whose tag list nests too deep is a read error.
    const QByteArray deepInRecord = hex("20 01 03") + nested(10000, false);
    BinaryReader inRecord(deepInRecord, &reg);
    EXPECT_THROW(inRecord.readValue(), RangeError);
}

// Records (their fields, nested records and one-byte enumerations) and the values that reading
// refuses for their shape: the walk of the opening agrees with the reader on both.
TEST(ValueEncoding, SteppingOverAValueFailsWhereReadingItFailsForItsShape) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    BinaryWriter note(&reg);
    note.writeValue(Value::record(Note{7, QStringLiteral("x"), true, {QStringLiteral("t")}, Colour::green}));
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"a note with its colour", note.bytes(), true},
        {"a date without its zone", hex("10 0000000000408F40"), true},
        {"a note cut inside its fields", note.bytes().chopped(3), false},
        {"a colour without its byte", hex("21"), false},
        {"an identifier nobody registered", hex("15 E803 00"), false},
        {"a field naming no type", hex("20 01 00 0D"), false},
        {"a list longer than its bytes", hex("0A 05000000 00"), false},
        {"a text longer than its bytes", hex("04 05000000 6162"), false},
        {"a list of texts cut short", hex("09 02000000 01000000 61"), false},
        {"nested past the limit", nested(kMaxValueDepth + 1, false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryReader walked(c.bytes, &reg);
        BinaryReader read(c.bytes, &reg);
        if (c.readable) {
            walked.skipValue();
            read.readValue();
            EXPECT_EQ(walked.position(), read.position());
        } else {
            EXPECT_THROW(walked.skipValue(), RangeError);
            EXPECT_THROW(read.readValue(), RangeError);
        }
    }
}

TEST(ValueEncoding, StoredNumbersThatNoWholeNumberHoldsAreTypeErrors) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double stored;
        std::optional<qint64> whole;  // absent: a TypeError
    };
    const Case cases[] = {
        {"1e300", 1e300, std::nullopt},
        {"-1e300", -1e300, std::nullopt},
        {"2^63", 9223372036854775808.0, std::nullopt},
        {"NaN", nan, std::nullopt},
        {"infinity", inf, std::nullopt},
        {"-infinity", -inf, std::nullopt},
        {"-2^63", -9223372036854775808.0, std::numeric_limits<qint64>::min()},
        {"2^53", 9007199254740992.0, qint64(1) << 53},
        {"-3.9", -3.9, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Value& v : {Value(Value::Data(IntegerValue{c.stored})), Value::real(c.stored)}) {
            if (c.whole)
                EXPECT_EQ(v.toInteger(), *c.whole);
            else
                EXPECT_THROW(v.toInteger(), TypeError);
        }
        const Value list(Value::Data(IntList{{c.stored}}));
        if (c.whole)
            EXPECT_EQ(list.toList().front().toInteger(), *c.whole);
        else
            EXPECT_THROW(list.toList().front().toInteger(), TypeError);
    }
    // Date-times keep microseconds: milliseconds beyond what that holds are out of range too.
    for (double ms : {1e300, -1e300, 9.3e15, nan, inf}) {
        const Value v(Value::Data(DateTimeValue{ms, true, true}));
        EXPECT_THROW(v.toDateTime(), TypeError) << ms;
    }
    EXPECT_EQ(Value(Value::Data(DateTimeValue{9.2e15, true, true})).toDateTime().msecsSinceEpoch(), qint64(9.2e15));
}

TEST(EnumAdapter, ByteOfNoMemberReadsAsTheByteZeroMemberAndWarns) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    pos::test::LogCapture logs;
    struct Case {
        const char* bytes;
        Colour expected;
    };
    for (const Case& c : {Case{"00", Colour::red}, Case{"01", Colour::green}, Case{"03", Colour::blue}, Case{"02", Colour::red},
                          Case{"FF", Colour::red}}) {
        const QByteArray data = hex(c.bytes);
        BinaryReader r(data, &reg);
        EXPECT_EQ(ColourAdapter().read(r), c.expected) << c.bytes;
    }
    EXPECT_EQ(logs.count(pos::LogLevel::Warning), 2);
}

TEST(Registry, EachIdentifierAndTypeOnceAdaptersEqualByType) {
    TypeRegistry reg;
    registerTestAdapters(reg);
    EXPECT_EQ(reg.size(), 2u);
    EXPECT_THROW(reg.add<NoteAdapter>(), RegistryError);
    struct OtherAtZero : TypeAdapter<int> {
        int typeId() const override { return 0; }
        int read(BinaryReader& r) const override { return r.readByte(); }
        void write(BinaryWriter& w, const int& v) const override { w.writeByte(quint8(v)); }
    };
    EXPECT_THROW(reg.add<OtherAtZero>(), RegistryError);
    NoteAdapter a, b;
    ColourAdapter c;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_FALSE(a == c);
}

TEST(Frame, ChecksumIsIeeeCrc32) { EXPECT_EQ(crc32Of("123456789", 9), 0xCBF43926u); }

TEST(Frame, GoldenBytesOfValueAndDeletionFrames) {
    TypeRegistry reg;
    const Value v = Value::text(QStringLiteral("a"));
    const QByteArray f = encodeFrame(quint32(5), &v, &reg);
    // length 19, integer key 5, text "a", then the checksum of those 15 bytes
    const QByteArray body = hex("13000000 00 05000000 04 01000000 61");
    ASSERT_EQ(f.size(), 19);
    EXPECT_EQ(f.left(15), body);
    const quint32 crc = crc32Of(body.constData(), body.size());
    char le[4];
    qToLittleEndian(crc, le);
    EXPECT_EQ(f.mid(15), QByteArray(le, 4));

    const QByteArray del = encodeFrame(QStringLiteral("k"), nullptr, &reg);
    EXPECT_EQ(del.left(7), hex("0B000000 01 01 6B"));
    quint32 len = 0;
    EXPECT_EQ(checkFrame(del, 0, len), FrameCheck::good);
    const auto decoded = decodeFrame(del.constData(), len, &reg);
    EXPECT_EQ(std::get<QString>(decoded.key), QStringLiteral("k"));
    EXPECT_FALSE(decoded.value.has_value());
}

TEST(Frame, ShortOverlongAndBadChecksumFramesAreBroken) {
    TypeRegistry reg;
    const Value v = Value::flag(true);
    const QByteArray good = encodeFrame(quint32(1), &v, &reg);
    quint32 len = 0;
    EXPECT_EQ(checkFrame(good, 0, len), FrameCheck::good);
    EXPECT_EQ(checkFrame(good, good.size(), len), FrameCheck::end);
    EXPECT_EQ(checkFrame(good.left(3), 0, len), FrameCheck::broken);
    EXPECT_EQ(checkFrame(good.left(good.size() - 1), 0, len), FrameCheck::broken);
    QByteArray tooShort = hex("07000000 00 00 00");
    EXPECT_EQ(checkFrame(tooShort, 0, len), FrameCheck::broken);
    QByteArray flipped = good;
    flipped[6] = char(flipped[6] ^ 0x40);
    EXPECT_EQ(checkFrame(flipped, 0, len), FrameCheck::broken);
}

}  // namespace
