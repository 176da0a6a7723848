#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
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

class FormatCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(FormatCurrencyTest, FormatsInShopCurrency) {
    const auto& c = GetParam();
    CurrencyScope scope(c.currency);
    EXPECT_EQ(formatCurrency(c.amount, c.options), c.expected) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatCurrencyTest,
    ::testing::Values(
        CurrencyCase{Currency::usd, 123456, {}, QStringLiteral("$1,234.56")},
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
    const std::vector<std::pair<double, QString>> cases{
        {2.0, "2"}, {1.5, "1.5"}, {1.25, "1.25"}, {-1.5, "-1.5"}, {0, "0"}, {0.1, "0.1"},
        {2.999, "3"}, {1.005, "1.01"}, {-0.001, "0"}, {1234.5, "1234.5"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(toQuantityFormat(value), expected) << value;
}

}  // namespace
}  // namespace pos
