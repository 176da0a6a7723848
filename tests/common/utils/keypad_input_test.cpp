#include "common/utils/keypad_input.h"

#include "scoped_env.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::ScopedShop;

enum class Op { tap, remove };
struct Step {
    Op op;
    QString key;
    QString expected;
};
Step tap(const char* key, const char* expected) { return {Op::tap, QString::fromUtf8(key), QString::fromUtf8(expected)}; }
Step removeKey(const char* expected) { return {Op::remove, {}, QString::fromUtf8(expected)}; }

struct KeypadCase {
    const char* name;
    Currency currency;
    bool isMoney;
    KeyboardLFnType functionKey;
    QString start;
    std::vector<Step> steps;
};

void PrintTo(const KeypadCase& c, std::ostream* os) { *os << c.name; }

class KeypadTest : public ::testing::TestWithParam<KeypadCase> {};

TEST_P(KeypadTest, Sequence) {
    const auto& c = GetParam();
    ScopedShop shop(c.currency);
    QString text = c.start;
    for (const auto& step : c.steps) {
        text = step.op == Op::tap ? NumericKeyboardInput::onKeyboardTap(text, step.key, c.functionKey, c.isMoney)
                                  : NumericKeyboardInput::onRemoveText(text, c.isMoney);
        EXPECT_EQ(text, step.expected) << c.name << " after " << (step.op == Op::tap ? step.key.toStdString() : "remove");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeypadTest,
    ::testing::Values(
        KeypadCase{"dollarsFromRight",
                   Currency::usd,
                   true,
                   KeyboardLFnType::decimal,
                   "",
                   {tap("1", "0.01"), tap("2", "0.12"), tap("3", "1.23"), removeKey("0.12"), removeKey("0.01"), removeKey("0.00"),
                    removeKey("0.00")}},
        KeypadCase{"dollarsDoubleZero",
                   Currency::usd,
                   true,
                   KeyboardLFnType::decimal,
                   "",
                   {tap("5", "0.05"), tap("0", "0.50"), tap("00", "50.00"), removeKey("5.00"), tap("00", "500.00")}},
        KeypadCase{
            "dollarsFirstDoubleZero", Currency::usd, true, KeyboardLFnType::decimal, "", {tap("00", "0.00"), tap("7", "0.07")}},
        KeypadCase{"dollarsGrouping",
                   Currency::usd,
                   true,
                   KeyboardLFnType::decimal,
                   "1,234.56",
                   {tap("7", "12,345.67"), removeKey("1,234.56")}},
        KeypadCase{"dongAppends",
                   Currency::vnd,
                   true,
                   KeyboardLFnType::thousand,
                   "",
                   {tap("5", "5"), tap("000", "5.000"), removeKey("500"), tap("0", "5.000")}},
        KeypadCase{
            "dongRegroups", Currency::vnd, true, KeyboardLFnType::thousand, "1.234", {tap("5", "12.345"), removeKey("1.234")}},
        KeypadCase{"dongOneDigitRemoved", Currency::vnd, true, KeyboardLFnType::thousand, "7", {removeKey("0")}},
        KeypadCase{
            "plainRemoveToEmpty", Currency::usd, false, KeyboardLFnType::dot, "", {tap("4", "4"), removeKey(""), removeKey("")}},
        KeypadCase{"plainSinglePoint",
                   Currency::usd,
                   false,
                   KeyboardLFnType::dot,
                   "",
                   {tap("1", "1"), tap(".", "1."), tap(".", "1."), tap("5", "1.5")}},
        KeypadCase{"plainPointFirst", Currency::vnd, false, KeyboardLFnType::dot, "", {tap(".", "."), tap("5", ".5")}},
        KeypadCase{"thirteenCharactersFull",
                   Currency::usd,
                   false,
                   KeyboardLFnType::dot,
                   "1234567890123",
                   {tap("4", "1234567890123"), removeKey("123456789012"), tap("9", "1234567890129")}},
        KeypadCase{"moneyFullField",
                   Currency::usd,
                   true,
                   KeyboardLFnType::decimal,
                   "12,345,678.90",
                   {tap("1", "12,345,678.90"), removeKey("1,234,567.89")}}));

TEST(KeypadFunctionKey, TextsAndMoneyChoice) {
    EXPECT_EQ(keyText(KeyboardLFnType::decimal), "00");
    EXPECT_EQ(keyText(KeyboardLFnType::thousand), "000");
    EXPECT_EQ(keyText(KeyboardLFnType::dot), ".");
    EXPECT_EQ(moneyFunctionKey(Currency::vnd), KeyboardLFnType::thousand);
    EXPECT_EQ(moneyFunctionKey(Currency::usd), KeyboardLFnType::decimal);
}

}  // namespace
}  // namespace pos
