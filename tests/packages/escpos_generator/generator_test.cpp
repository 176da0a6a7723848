#include "escpos_generator/generator.h"
#include "common/utils/string_utils.h"
#include "escpos_generator/text_encoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace pos::escpos {
namespace {

// "1B 61 31" → the bytes.
QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

Generator make(PaperSize paper = PaperSize::mm80) { return Generator(paper, CapabilityProfile::load()); }

TEST(EscposGenerator, SecondLineInTheSameStyleSendsOnlyTheBlockEnd) {
    Generator g = make();
    g.reset();
    EXPECT_EQ(g.text("A", presets::centered()), hex("1B 24 00 00 1B 61 31 1C 2E 41 0A"));
    EXPECT_EQ(g.text("B", presets::centered()), hex("1B 24 00 00 1C 2E 42 0A"));
    // A row is in the default preset: the alignment goes back to left.
    EXPECT_EQ(g.textAsRow("-", "", "").left(9), hex("1B 24 00 00 1B 61 30 1C 2E"));
}

struct StyleCase {
    const char* name;
    PosStyles styles;
    bool supportColor;
    bool fontMode;
    bool bigFont;
    const char* block;  // the style block after a reset
};

class EscposStyleBlock : public ::testing::TestWithParam<StyleCase> {};

TEST_P(EscposStyleBlock, FromTheResetStateSendsExactlyTheChangedFields) {
    const StyleCase& c = GetParam();
    Generator g = make();
    g.supportColor = c.supportColor;
    g.fontMode = c.fontMode;
    g.bigFont = c.bigFont;
    g.reset();
    EXPECT_EQ(g.setStyles(c.styles), hex(c.block)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Presets, EscposStyleBlock,
    ::testing::Values(
        StyleCase{"default", presets::defaultStyle(), false, false, true, "1C 2E"},
        StyleCase{"right", presets::right(), false, false, true, "1B 61 32 1C 2E"},
        StyleCase{"title", presets::title(), false, false, true, "1B 61 31 1B 45 01 1D 21 11 1C 2E"},
        StyleCase{"large red, no colour printer", presets::largeRed(), false, false, true, "1D 21 11 1C 2E"},
        StyleCase{"large red, colour printer", presets::largeRed(), true, false, true, "1B 72 31 1D 21 11 1C 2E"},
        StyleCase{"large centred red", presets::largeCenteredRed(), true, false, true, "1B 61 31 1B 72 31 1D 21 11 1C 2E"},
        StyleCase{"large, font mode", presets::large(), false, true, true, "1B 21 10 1C 2E"},
        StyleCase{"large, sizes off", presets::large(), false, false, false, "1C 2E"},
        StyleCase{"double width only", PosStyles{.width = PosTextSize::size2}, false, false, true, "1D 21 10 1C 2E"},
        StyleCase{"double height only", PosStyles{.height = PosTextSize::size2}, false, false, true, "1D 21 01 1C 2E"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(EscposGenerator, FontModeGoesBackToTheSmallFontNotToZero) {
    Generator g = make();
    g.fontMode = true;
    g.reset();
    g.text("big", presets::large());
    EXPECT_EQ(g.setStyles(presets::defaultStyle()), hex("1B 21 01 1C 2E"));
}

TEST(EscposGenerator, SizesOffKeepsTheRememberedSizeAtNormal) {
    Generator g = make();
    g.bigFont = false;
    g.reset();
    EXPECT_EQ(g.text("X", presets::large()), hex("1B 24 00 00 1C 2E 58 0A"));
    g.bigFont = true;
    EXPECT_EQ(g.setStyles(presets::defaultStyle()), hex("1C 2E"));
    EXPECT_EQ(g.currentStyles().height, PosTextSize::size1);
}

TEST(EscposGenerator, ColourIsRememberedOnlyWhileColourIsOn) {
    Generator g = make();
    g.reset();
    g.setStyles(presets::largeRed());
    EXPECT_EQ(g.currentStyles().color, PosColor::black);
    g.supportColor = true;
    EXPECT_EQ(g.setStyles(presets::largeRed()), hex("1B 72 31 1C 2E"));
    EXPECT_EQ(g.setStyles(presets::large()), hex("1B 72 30 1C 2E"));
}

struct RowCase {
    int paperCode;
    std::optional<int> maxChars;
    QString start;
    QString end;
    QString ch;
    QString line;  // what is printed between the block and the line feed
};

class EscposRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(EscposRow, PadsToTheLineWidth) {
    const RowCase& c = GetParam();
    Generator g = make(PaperSize::fromCode(c.paperCode));
    g.maxCharsPerLine = c.maxChars;
    g.reset();
    const QByteArray row = g.textAsRow(c.ch, c.start, c.end);
    // 1B 24 00 00 1C 2E, the line, 0A.
    EXPECT_EQ(row.mid(6, row.size() - 7), c.line.toLatin1());
    EXPECT_EQ(row.right(1), hex("0A"));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, EscposRow,
    ::testing::Values(RowCase{3, std::nullopt, "", "", "-", QString(45, '-')},
                      RowCase{1, std::nullopt, "", "", "-", QString(32, '-')},
                      RowCase{2, std::nullopt, "", "", "=", QString(48, '=')},
                      RowCase{7, std::nullopt, "", "", "-", QString(48, '-')},  // an unknown code counts as 80 mm
                      RowCase{1, 40, "", "", "-", QString(40, '-')}, RowCase{3, 40, "", "", "-", QString(40, '-')},
                      RowCase{1, std::nullopt, "Total", "12.00", " ", "Total" + QString(22, ' ') + "12.00"},
                      RowCase{1, std::nullopt, QString(20, 'a'), QString(12, 'b'), "-", QString(20, 'a') + QString(12, 'b')},
                      RowCase{1, std::nullopt, QString(30, 'a'), QString(12, 'b'), "-", QString(30, 'a') + QString(12, 'b')}));

struct FeedCase {
    int n;
    const char* bytes;
};
class EscposFeed : public ::testing::TestWithParam<FeedCase> {};
TEST_P(EscposFeed, SendsOnlyCountsOfOneByte) { EXPECT_EQ(make().feed(GetParam().n), hex(GetParam().bytes)); }
INSTANTIATE_TEST_SUITE_P(Counts, EscposFeed,
                         ::testing::Values(FeedCase{0, "1B 64 00"}, FeedCase{2, "1B 64 02"}, FeedCase{255, "1B 64 FF"},
                                           FeedCase{256, ""}, FeedCase{-1, ""}));

TEST(EscposGenerator, FixedCommands) {
    Generator g = make();
    EXPECT_EQ(g.reset(), hex("1B 40"));
    EXPECT_EQ(g.cut(), hex("0A 0A 0A 0A 0A 1D 56 30"));
    EXPECT_EQ(g.drawer(), hex("1B 70 30 33 30"));
    EXPECT_EQ(g.emptyLines(3), hex("0A 0A 0A"));
    EXPECT_EQ(g.emptyLines(0), QByteArray());
}

TEST(EscposGenerator, RawBytesLeaveTheRememberedStyleAlone) {
    Generator g = make();
    g.reset();
    EXPECT_EQ(g.rawBytes(hex("1B 61 31 41")), hex("1C 2E 1B 61 31 41"));
    EXPECT_EQ(g.currentStyles(), presets::defaultStyle());
    // The generator still believes in left alignment: a centred line sends the alignment again.
    EXPECT_EQ(g.setStyles(presets::centered()), hex("1B 61 31 1C 2E"));
}

struct EncodeCase {
    QString text;
    QByteArray bytes;
};
class EscposEncoding : public ::testing::TestWithParam<EncodeCase> {};
TEST_P(EscposEncoding, NeverFailsOnText) {
    EXPECT_EQ(encodeLatin1(GetParam().text), GetParam().bytes) << GetParam().text.toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Texts, EscposEncoding,
    ::testing::Values(EncodeCase{QStringLiteral("Tom’s ´café´"), QByteArray("Tom's 'caf\xE9'")},
                      EncodeCase{QStringLiteral("»Hi\u00A0there\u2022"), QByteArray("\"Hi there.")},
                      // Latin-1 letters stay (the printer manager drops accents before); the rest is transliterated.
                      EncodeCase{QStringLiteral("Phở bò Đặc biệt"), QByteArray("Pho b\xF2 Dac biet")},
                      EncodeCase{QStringLiteral("đường"), QByteArray("duong")},
                      EncodeCase{QStringLiteral("5 €"), QByteArray("5 ?")},
                      EncodeCase{QStringLiteral("Tea 🍵!"), QByteArray("Tea ?!")},
                      EncodeCase{QStringLiteral("面"), QByteArray("?")},
                      EncodeCase{QStringLiteral("Ñandú"), QByteArray("\xD1"
                                                                     "and\xFA")},
                      // A character met again prints as it did the first time (folded once, then kept).
                      EncodeCase{QStringLiteral("đường, đường; Œ Œ"), QByteArray("duong, duong; OE OE")},
                      EncodeCase{QStringLiteral("🍵🍵 €€ 面面"), QByteArray("?? ?? ??")}));

TEST(EscposGenerator, ATextLineOfUnknownCharactersStillPrints) {
    Generator g = make();
    g.reset();
    EXPECT_EQ(g.text(QStringLiteral("€5")), hex("1B 24 00 00 1C 2E 3F 35 0A"));
}

TEST(EscposDiacritics, PlainLettersOfVietnameseAndSpanish) {
    EXPECT_EQ(removeDiacritics(QStringLiteral("Cà Phê Sương Sớm – Quận 1")), QStringLiteral("Ca Phe Suong Som – Quan 1"));
    EXPECT_EQ(removeDiacritics(QStringLiteral("Mañana, ĐÔNG")), QStringLiteral("Manana, DONG"));
}

// Letters beyond Latin-1 print as their ASCII spelling when they have one, else as one '?'.
TEST(EscposDiacritics, LettersBeyondLatin1PrintAsTheirPlainSpelling) {
    const std::vector<std::pair<QString, QByteArray>> cases{{QStringLiteral("Œuf Łódź"), QByteArray("OEuf L\xF3"
                                                                                                    "dz")},
                                                            {QStringLiteral("ıħ"), QByteArray("ih")},
                                                            {QStringLiteral("Ơ ư"), QByteArray("O u")},
                                                            {QStringLiteral("€ 東"), QByteArray("? ?")}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(encodeLatin1(text), bytes) << text.toStdString();
}

// The picture's strip command and columns, read back into dots, for any width and height.
std::vector<std::vector<bool>> readRaster(const QByteArray& bytes, int& width) {
    std::vector<std::vector<bool>> rows;
    int i = 0;
    auto expect = [&](const QByteArray& want) {
        EXPECT_EQ(bytes.mid(i, want.size()), want) << "at " << i;
        i += want.size();
    };
    expect(hex("1B 61 31 1C 2E 1B 33 10"));
    while (i < bytes.size() && bytes.mid(i, 3) == hex("1B 2A 21")) {
        width = uchar(bytes[i + 3]) | (uchar(bytes[i + 4]) << 8);
        i += 5;
        std::vector<std::vector<bool>> strip(24, std::vector<bool>(width));
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                const uchar v = uchar(bytes[i++]);
                for (int bit = 0; bit < 8; ++bit) strip[k * 8 + bit][x] = (v >> (7 - bit)) & 1;
            }
        expect(hex("0A"));
        rows.insert(rows.end(), strip.begin(), strip.end());
    }
    expect(hex("1B 32"));
    EXPECT_EQ(i, bytes.size());
    return rows;
}

struct RasterCase {
    int width;
    int height;
    int strips;
};
class EscposRaster : public ::testing::TestWithParam<RasterCase> {};
TEST_P(EscposRaster, StripsOfTwentyFourRowsWithBlankRowsBelow) {
    const RasterCase& c = GetParam();
    QImage picture(c.width, c.height, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // A diagonal of dark pixels marks where every row went.
    for (int y = 0; y < c.height; ++y) picture.setPixel(y % c.width, y, qRgb(0, 0, 0));
    Generator g = make();
    g.reset();
    const QByteArray bytes = g.image(picture);
    EXPECT_EQ(bytes.size(), 8 + c.strips * (5 + 3 * c.width + 1) + 2);
    int width = 0;
    const auto rows = readRaster(bytes, width);
    EXPECT_EQ(width, c.width);
    ASSERT_EQ(int(rows.size()), c.strips * 24);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < c.width; ++x) ASSERT_EQ(rows[y][x], y < c.height && x == y % c.width) << x << "," << y;
}
INSTANTIATE_TEST_SUITE_P(Heights, EscposRaster,
                         ::testing::Values(RasterCase{8, 48, 3}, RasterCase{8, 50, 3}, RasterCase{5, 1, 1},
                                           RasterCase{300, 23, 1}, RasterCase{300, 24, 2}));

TEST(EscposGenerator, TheFullWidthRasterHasTheExpectedSize) {
    QImage picture(576, 2000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    Generator g = make();
    g.reset();
    // Centred style block and line spacing (8), 84 strips of 5 + 576 x 3 + 1 bytes, spacing reset (2).
    EXPECT_EQ(g.image(picture).size(), 8 + 84 * 1734 + 2);
}

TEST(EscposGenerator, TransparencyAndGreyLevelsDecideTheDots) {
    struct Px {
        QColor colour;
        bool dot;
    };
    const std::vector<Px> pixels = {
        {QColor(0, 0, 0, 255), true},   {QColor(0, 0, 0, 0), false},   // transparent counts as white
        {QColor(0, 0, 0, 200), true},   {QColor(0, 0, 0, 80), false},  // blended over white
        {QColor(100, 100, 100), true},  {QColor(160, 160, 160), false},
        {QColor(255, 0, 0), true},      {QColor(0, 255, 0), false},  // luminance, not the mean
        {QColor(255, 255, 255), false},
    };
    QImage picture(int(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < int(pixels.size()); ++x) picture.setPixelColor(x, 0, pixels[x].colour);
    Generator g = make();
    g.reset();
    int width = 0;
    const auto rows = readRaster(g.image(picture), width);
    for (int x = 0; x < int(pixels.size()); ++x) EXPECT_EQ(rows[0][x], pixels[x].dot) << x;
}

TEST(EscposGenerator, PicturesTooWideOrEmptyAreRefused) {
    Generator g = make();
    EXPECT_THROW(g.image(QImage()), std::invalid_argument);
    EXPECT_THROW(g.image(QImage(65536, 1, QImage::Format_Mono)), std::invalid_argument);
}

TEST(EscposCapabilities, TheDefaultProfileAndItsFaults) {
    const CapabilityProfile p = CapabilityProfile::load();
    EXPECT_EQ(p.name, QStringLiteral("default"));
    ASSERT_FALSE(p.codePages.empty());
    EXPECT_EQ(p.codePages.front(), (CodePage{0, QStringLiteral("CP437")}));
    const auto table = CapabilityProfile::fromJson(R"({"profiles":{"default":{"codePages":{"16":"CP1252","2":"CP850"}}}})");
    EXPECT_EQ(table.codePages, (std::vector<CodePage>{{2, "CP850"}, {16, "CP1252"}}));
    try {
        CapabilityProfile::fromJson(R"({"profiles":{"epson":{}}})");
        FAIL() << "a table without a default profile was read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The CapabilityProfile 'default' does not exist");
    }
    EXPECT_THROW(CapabilityProfile::fromJson("{not json"), std::runtime_error);
}

}  // namespace
}  // namespace pos::escpos
