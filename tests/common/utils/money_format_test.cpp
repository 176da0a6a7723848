#include "common/utils/money_format.h"
#include "common/core/shop_context.h"
#include "common/utils/number_format.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

const QString nbsp = QString(QChar(0x00A0));
const QString dong = QString(QChar(0x0111));

// Sets the shop currency for one test and restores the neutral context after it.
class CurrencyScope {
public:
    explicit CurrencyScope(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~CurrencyScope() { setShopContextProvider({}); }
};

struct CurrencyCase {
    Currency currency;
    double amount;
    CurrencyFormat options;
    QString expected;
};

void PrintTo(const CurrencyCase& c, std::ostream* os) {
    *os << (c.currency == Currency::vnd ? "vnd " : "usd ") << c.amount << (c.options.isCent ? " cents" : " units")
        << (c.options.hasSymbol ? "" : " no-symbol") << (c.options.isPrint ? " print" : "");
}

class FormatCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(FormatCurrencyTest, FormatsInShopCurrency) {
    const auto& c = GetParam();
    CurrencyScope scope(c.currency);
    EXPECT_EQ(formatCurrency(c.amount, c.options), c.expected) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatCurrencyTest,
    ::testing::Values(CurrencyCase{Currency::usd, 123456, {}, QStringLiteral("$1,234.56")},
                      CurrencyCase{Currency::usd, 0, {}, QStringLiteral("$0.00")},
                      CurrencyCase{Currency::usd, -150, {}, QStringLiteral("-$1.50")},
                      CurrencyCase{Currency::usd, 150, {.isCent = false}, QStringLiteral("$150.00")},
                      CurrencyCase{Currency::usd, 150, {.hasSymbol = false}, QStringLiteral("1.50")},
                      CurrencyCase{Currency::usd, 150, {.isPrint = true}, QStringLiteral("$1.50")},
                      CurrencyCase{Currency::usd, 100000000, {}, QStringLiteral("$1,000,000.00")},
                      // halves round away from zero, also where the binary value lies just below the half
                      CurrencyCase{Currency::usd, 0.5, {}, QStringLiteral("$0.01")},
                      CurrencyCase{Currency::usd, -0.5, {}, QStringLiteral("-$0.01")},
                      CurrencyCase{Currency::usd, 1.005, {.isCent = false}, QStringLiteral("$1.01")},
                      CurrencyCase{Currency::usd, 2.675, {.isCent = false}, QStringLiteral("$2.68")},
                      CurrencyCase{Currency::usd, -0.4, {}, QStringLiteral("$0.00")},
                      CurrencyCase{Currency::usd, 99999.5, {}, QStringLiteral("$1,000.00")},
                      CurrencyCase{Currency::vnd, 123456, {}, QStringLiteral("1.235") + nbsp + dong},
                      CurrencyCase{Currency::vnd, 0, {}, QStringLiteral("0") + nbsp + dong},
                      CurrencyCase{Currency::vnd, 150, {.isCent = false}, QStringLiteral("150") + nbsp + dong},
                      CurrencyCase{Currency::vnd, 123456789, {.isPrint = true}, QStringLiteral("1.234.568") + nbsp},
                      CurrencyCase{Currency::vnd, 123456789, {.hasSymbol = false}, QStringLiteral("1.234.568") + nbsp},
                      CurrencyCase{Currency::vnd, 150, {}, QStringLiteral("2") + nbsp + dong},
                      CurrencyCase{Currency::vnd, -150, {}, QStringLiteral("-2") + nbsp + dong},
                      CurrencyCase{Currency::vnd, 149, {}, QStringLiteral("1") + nbsp + dong},
                      CurrencyCase{Currency::vnd, -5000000, {}, QStringLiteral("-50.000") + nbsp + dong},
                      CurrencyCase{Currency::vnd, 2.5, {.isCent = false}, QStringLiteral("3") + nbsp + dong}));

TEST(FormatCurrency, ReadsCurrencyAtEachCall) {
    {
        CurrencyScope scope(Currency::vnd);
        EXPECT_EQ(formatCurrency(100000), QStringLiteral("1.000") + nbsp + dong);
    }
    EXPECT_EQ(formatCurrency(100000), QStringLiteral("$1,000.00"));
}

TEST(QuantityFormat, DropsTrailingZeros) {
    const std::vector<std::pair<double, QString>> cases{{2.0, "2"},    {1.5, "1.5"},      {1.25, "1.25"}, {-1.5, "-1.5"},
                                                        {0, "0"},      {0.1, "0.1"},      {2.999, "3"},   {1.005, "1.01"},
                                                        {-0.001, "0"}, {1234.5, "1234.5"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(toQuantityFormat(value), expected) << value;
}

}  // namespace
}  // namespace pos

namespace pos {
namespace {

TEST(InputCurrency, ReformatsTypedAmounts) {
    {
        CurrencyScope scope(Currency::usd);
        EXPECT_EQ(formatInputCurrency("1,234.5"), "1,234.50");
        EXPECT_EQ(formatInputCurrency(""), "0.00");
        EXPECT_EQ(formatInputCurrency("abc"), "0.00");
        EXPECT_EQ(formatInputCurrency("$1,234,567.891"), "1,234,567.89");
        EXPECT_EQ(formatInputCurrency("12."), "12.00");
        EXPECT_EQ(cleanTextInputCurrency("$1,234.5"), "1234.5");
    }
    CurrencyScope scope(Currency::vnd);
    EXPECT_EQ(formatInputCurrency("1.234"), "1.234");
    EXPECT_EQ(formatInputCurrency("12345678"), "12.345.678");
    EXPECT_EQ(formatInputCurrency(""), "0");
    EXPECT_EQ(cleanTextInputCurrency("1.234" + nbsp + dong), "1234");
}

TEST(InputCurrency, OnlyDoublesKeepsLastPoint) {
    const std::vector<std::pair<QString, QString>> cases{{"1.2.3", "12.3"},        {"12.", "12."},   {".", "."}, {"a.b", "."},
                                                         {"$1,234.56", "1234.56"}, {"12ab3", "123"}, {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(getOnlyDoubles(in), out) << in.toStdString();
    EXPECT_EQ(getOnlyNumbers("(555)-123 x"), "555123");
}

TEST(CurrencyUnits, RoundingAndConversion) {
    {
        CurrencyScope scope(Currency::usd);
        EXPECT_EQ(roundWithCurrency(12.5), "12.5");
        EXPECT_EQ(roundWithCurrency(12), "12.0");
        EXPECT_EQ(roundWithCurrency(0.1 + 0.2), "0.30000000000000004");
        EXPECT_EQ(roundWithCurrency(-3), "-3.0");
    }
    CurrencyScope scope(Currency::vnd);
    EXPECT_EQ(roundWithCurrency(12.5), "13");
    EXPECT_EQ(roundWithCurrency(-12.5), "-13");
    EXPECT_EQ(roundWithCurrency(12.4), "12");
    EXPECT_DOUBLE_EQ(convertDollar(12345), 123.45);
    EXPECT_DOUBLE_EQ(convertDollar(0.5), 0.01);
    EXPECT_DOUBLE_EQ(convertDollar(-0.5), -0.01);
}

TEST(CurrencyUnits, ToCentAndPrecision) {
    const std::vector<std::pair<double, double>> cents{{12.34, 1234}, {0.29, 29},     {1.005, 101}, {-2.675, -268},
                                                       {0.615, 62},   {19.999, 2000}, {0, 0}};
    for (const auto& [units, expected] : cents) EXPECT_DOUBLE_EQ(Ex::toCent(units), expected) << units;
    EXPECT_DOUBLE_EQ(Ex::toPrecision(2.675), 2.68);
    EXPECT_DOUBLE_EQ(Ex::toPrecision(-1.005), -1.01);
}

TEST(CompactNumber, ShortFormsPerLanguage) {
    struct Case {
        double value;
        const char* language;
        QString expected;
    };
    const std::vector<Case> cases{{1234, "en", "1.23K"},
                                  {1000, "en", "1K"},
                                  {12.5, "en", "12.5"},
                                  {999, "en", "999"},
                                  {123456, "en", "123K"},
                                  {1234567, "en", "1.23M"},
                                  {999950, "en", "1M"},
                                  {2500000000.0, "en", "2.5B"},
                                  {-1500, "en", "-1.5K"},
                                  {0, "en", "0"},
                                  {1.23456, "en", "1.23"},
                                  {1234, "es", "1,23" + nbsp + "mil"},
                                  {1234567, "es", "1,23" + nbsp + "M"},
                                  {1234567890, "es", "1235" + nbsp + "M"},
                                  {1234, "vi", "1,23" + nbsp + "N"},
                                  {1500000, "vi", "1,5" + nbsp + "Tr"},
                                  {2000000000, "vi", "2" + nbsp + "T"},
                                  {1234, "fr", "1.23K"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.language)), c.expected) << c.value << c.language;
}

}  // namespace
}  // namespace pos
