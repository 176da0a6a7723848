#include "printer_link/code128.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace pos::printer {
namespace {

TEST(Code128, EverySymbolIsElevenModulesAndTheTableHasNoTwins) {
    std::set<std::vector<int>> seen;
    for (int v = 0; v <= 105; ++v) {
        const std::vector<int> w = Code128::widths(v);
        ASSERT_EQ(w.size(), 6u) << v;
        EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 11) << v;
        // Bars take an even number of modules, spaces an odd one: the symbol's parity check.
        EXPECT_EQ((w[0] + w[2] + w[4]) % 2, 0) << v;
        EXPECT_TRUE(seen.insert(w).second) << v;
    }
    EXPECT_EQ(Code128::widths(106), (std::vector<int>{2, 3, 3, 1, 1, 1, 2}));
    EXPECT_TRUE(Code128::widths(107).empty());
    EXPECT_TRUE(Code128::widths(-1).empty());
}

TEST(Code128, ValuesAndCheckOfCodeSetB) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    const std::vector<Case> cases = {
        {"A", {104, 33, 34, 106}},
        // 104 + 1·40 + 2·35 + 3·12 = 250, 250 mod 103 = 44.
        {"HC,", {104, 40, 35, 12, 44, 106}},
        {"", {104, 1, 106}},
    };
    for (const Case& c : cases) EXPECT_EQ(Code128::valuesB(QString::fromLatin1(c.text)), c.values) << c.text;
}

TEST(Code128, ModulesOfAOneLetterCode) {
    const std::vector<bool> m = Code128::encodeB(QStringLiteral("A"));
    ASSERT_EQ(m.size(), 46u);
    // Start B 211214, then "A" (33) 111323.
    const std::vector<bool> start = {true, true, false, true, false, false, true, false, false, false, false};
    EXPECT_EQ(std::vector<bool>(m.begin(), m.begin() + 11), start);
    const std::vector<bool> a = {true, false, true, false, false, false, true, true, false, false, false};
    EXPECT_EQ(std::vector<bool>(m.begin() + 11, m.begin() + 22), a);
    // Stop with its termination bar ends on two bar modules.
    EXPECT_TRUE(m[44] && m[45]);
}

TEST(Code128, ATextOutsideCodeSetBGetsNoBarcode) {
    EXPECT_TRUE(Code128::encodeB(QStringLiteral("SỮA-1")).empty());
    EXPECT_TRUE(Code128::encodeB(QStringLiteral("A\tB")).empty());
    EXPECT_EQ(Code128::encodeB(QStringLiteral("~")).size(), 46u);
}

}  // namespace
}  // namespace pos::printer
