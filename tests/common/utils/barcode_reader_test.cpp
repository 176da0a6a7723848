#include "common/utils/barcode_reader.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

// A reader on a hand-moved clock, recording every code it hands over.
class BarcodeReaderTest : public ::testing::Test {
protected:
    qint64 nowMs = 1'000'000;
    QStringList codes;
    BarcodeKeyboardReader reader{[this](const QString& code) { codes.append(code); }, [this] { return nowMs; }};

    void type(const QString& key, qint64 afterMs) {
        nowMs += afterMs;
        reader.onKeyEvent(key);
    }
};

TEST_F(BarcodeReaderTest, FastKeysFormOneCode) {
    type("1", 0);
    type("2", 20);
    type("3", 20);
    type("\n", 20);
    EXPECT_EQ(codes, QStringList{"123"});
    EXPECT_TRUE(reader.pending().isEmpty());
}

TEST_F(BarcodeReaderTest, PauseDiscardsWhatCameBefore) {
    type("1", 0);
    type("2", 200);
    type("\n", 10);
    EXPECT_EQ(codes, QStringList{"2"});
}

TEST_F(BarcodeReaderTest, GapOfExactlyTheLimitStillCounts) {
    type("1", 0);
    type("2", 100);
    type("\n", 101);
    EXPECT_EQ(codes, QStringList{""});  // the Enter came too late: the code was dropped first
    type("4", 0);
    type("5", 100);
    type("\n", 100);
    EXPECT_EQ(codes, (QStringList{"", "45"}));
}

TEST_F(BarcodeReaderTest, EnterAloneGivesEmptyCode) {
    type("\n", 0);
    EXPECT_EQ(codes, QStringList{""});
}

TEST(BarcodeKeyText, MapsKeysAsAScannerSendsThem) {
    using R = BarcodeKeyboardReader;
    EXPECT_EQ(R::keyTextOf(Qt::Key_A, Qt::ShiftModifier), "a");
    EXPECT_EQ(R::keyTextOf(Qt::Key_Z, Qt::NoModifier), "z");
    EXPECT_EQ(R::keyTextOf(Qt::Key_5, Qt::NoModifier), "5");
    EXPECT_EQ(R::keyTextOf(Qt::Key_Space, Qt::NoModifier), " ");
    EXPECT_EQ(R::keyTextOf(Qt::Key_Minus, Qt::NoModifier), "-");
    EXPECT_EQ(R::keyTextOf(Qt::Key_QuoteLeft, Qt::NoModifier), "`");
    EXPECT_EQ(R::keyTextOf(Qt::Key_Return, Qt::NoModifier), "\n");
    EXPECT_EQ(R::keyTextOf(Qt::Key_Enter, Qt::KeypadModifier), "\n");
    EXPECT_EQ(R::keyTextOf(Qt::Key_5, Qt::KeypadModifier), std::nullopt);
    EXPECT_EQ(R::keyTextOf(Qt::Key_Shift, Qt::ShiftModifier), std::nullopt);
    EXPECT_EQ(R::keyTextOf(Qt::Key_BraceLeft, Qt::NoModifier), std::nullopt);
    EXPECT_EQ(R::keyTextOf(Qt::Key_F1, Qt::NoModifier), std::nullopt);
}

TEST(BarcodeHardwareKeys, ReleasesOnlyDeliveredLaterNeverConsumed) {
    qint64 now = 5000;
    QStringList codes;
    BarcodeKeyboardReader reader([&](const QString& c) { codes.append(c); }, [&] { return now; });
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::press, Qt::Key_A));
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::release, Qt::Key_A, Qt::ShiftModifier));
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::repeat, Qt::Key_A));
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::release, Qt::Key_1, Qt::KeypadModifier));
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::release, Qt::Key_B));
    EXPECT_FALSE(reader.onHardwareKey(KeyPhase::release, Qt::Key_Return));
    EXPECT_TRUE(codes.isEmpty());  // handled in a later turn of the event loop
    ASSERT_TRUE(test::waitUntil([&] { return !codes.isEmpty(); }, 2000));
    EXPECT_EQ(codes, QStringList{"ab"});
}

TEST(BarcodeHardwareKeys, QueuedKeysDieWithTheReader) {
    QStringList codes;
    {
        BarcodeKeyboardReader reader([&](const QString& c) { codes.append(c); }, [] { return qint64(0); });
        reader.onHardwareKey(KeyPhase::release, Qt::Key_Return);
    }
    test::spin(20);
    EXPECT_TRUE(codes.isEmpty());
}

TEST(BarcodeReaders, EachAssemblesItsOwnCode) {
    qint64 now = 0;
    QStringList a, b;
    BarcodeKeyboardReader first([&](const QString& c) { a.append(c); }, [&] { return now; });
    BarcodeKeyboardReader second([&](const QString& c) { b.append(c); }, [&] { return now; });
    first.onKeyEvent("x");
    now += 50;
    second.onKeyEvent("y");
    first.onKeyEvent("\n");
    second.onKeyEvent("\n");
    EXPECT_EQ(a, QStringList{"x"});
    EXPECT_EQ(b, QStringList{"y"});
}

}  // namespace
}  // namespace pos
