#include "ui_core/utils/masked_text.h"

#include "common/core/shop_context.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace pos {
namespace {

struct MaskCase {
    const char* input;
    const char* expected;
};

class PhoneMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PhoneMask, MasksTypedOrPastedText) {
    MaskedTextController c;
    c.setText(QString::fromUtf8(GetParam().input));
    EXPECT_EQ(c.text(), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(c.cursorPosition(), c.text().size());
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneMask,
                         ::testing::Values(MaskCase{"1234567890", "(123)-456-7890"}, MaskCase{"1", "(1"},
                                           MaskCase{"1234", "(123)-4"}, MaskCase{"abc123", "(123"},
                                           MaskCase{"(555)-123-4567", "(555)-123-4567"},
                                           MaskCase{"123456789012345", "(123)-456-7890"}, MaskCase{"", ""},
                                           MaskCase{"(12a", "(12"}));

TEST(MaskedTextController, TypingCharacterByCharacterKeepsTheMask) {
    MaskedTextController c;
    QString typed;
    for (QChar ch : QStringLiteral("5551234567")) {
        c.setText(c.text() + ch);
    }
    EXPECT_EQ(c.text(), QStringLiteral("(555)-123-4567"));
}

TEST(MaskedTextController, RefusedCharacterSendsNoChange) {
    MaskedTextController c;
    c.setText(QStringLiteral("12"));
    QSignalSpy spy(&c, &MaskedTextController::textChanged);
    c.setText(QStringLiteral("(12x"));
    EXPECT_EQ(c.text(), QStringLiteral("(12"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(MaskedTextController, OtherMaskKeys) {
    EXPECT_EQ(MaskedTextController::applyMask(QStringLiteral("AA-@@-**"), QStringLiteral("ab1cd!?")), QStringLiteral("ab-1c-d!"));
    EXPECT_EQ(MaskedTextController::applyMask(QStringLiteral("AA"), QStringLiteral("1a2b")), QStringLiteral("ab"));
}

struct MoneyCase {
    int precision;
    const char* separator;
    const char* typed;
    const char* shown;
    double value;
};

class MoneyMask : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyMask, WholeTextReplaced) {
    const auto& p = GetParam();
    MoneyMaskedTextController c(QString::fromLatin1(p.separator), p.precision);
    c.setText(QString::fromUtf8(p.typed));
    EXPECT_EQ(c.text(), QString::fromUtf8(p.shown));
    EXPECT_DOUBLE_EQ(c.numberValue(), p.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyMask,
                         ::testing::Values(MoneyCase{2, ",", "", "0.00", 0}, MoneyCase{2, ",", "5", "5.00", 5},
                                           MoneyCase{2, ",", "57", "0.57", 0.57}, MoneyCase{2, ",", "1.005", "10.05", 10.05},
                                           MoneyCase{2, ",", "10.0", "1.00", 1},
                                           MoneyCase{2, ",", "12345600", "123,456.00", 123456},
                                           MoneyCase{0, ".", "123456", "123.456", 123456}, MoneyCase{0, ".", "123", "123", 123},
                                           MoneyCase{0, ".", "1000", "1.000", 1000}, MoneyCase{2, ",", "abc", "0.00", 0}));

TEST(MoneyMaskedTextController, DongTypingRegroups) {
    MoneyMaskedTextController c(QStringLiteral("."), 0);
    QStringList shown;
    for (QChar d : QStringLiteral("1234")) {
        c.setText(c.text() + d);
        shown << c.text();
    }
    EXPECT_EQ(shown, (QStringList{"1", "12", "123", "1.234"}));
}

TEST(MoneyMaskedTextController, ThirteenthIntegerDigitIsRefused) {
    MoneyMaskedTextController c(QStringLiteral(","), 0);
    c.setText(QStringLiteral("123456789012"));
    EXPECT_EQ(c.text(), QStringLiteral("123,456,789,012"));
    c.setText(c.text() + QStringLiteral("3"));
    EXPECT_EQ(c.text(), QStringLiteral("123,456,789,012"));
    EXPECT_DOUBLE_EQ(c.numberValue(), 123456789012.0);
}

TEST(MoneyMaskedTextController, InitialValueAndShopCurrency) {
    MoneyMaskedTextController usd(QStringLiteral(","), 2, 1234.5);
    EXPECT_EQ(usd.text(), QStringLiteral("1,234.50"));
    setShopContextProvider([] { return ShopContext{Currency::vnd}; });
    MoneyMaskedTextController c;
    c.configureForShopCurrency();
    c.setText(QStringLiteral("25000"));
    EXPECT_EQ(c.text(), QStringLiteral("25.000"));
    EXPECT_EQ(c.precision(), 0);
    setShopContextProvider({});
}

struct TypeOverCase {
    int precision;
    const char* separator;
    double before;      // the amount that was selected
    const char* typed;  // typed over the selection, then one digit after another
    QStringList shown;
};

class MoneyTypeOver : public ::testing::TestWithParam<TypeOverCase> {};

// Selecting the amount and typing replaces it: the digits enter an empty field from the right.
TEST_P(MoneyTypeOver, TypedDigitsReplaceTheSelectedAmount) {
    const TypeOverCase& p = GetParam();
    MoneyMaskedTextController c(QString::fromLatin1(p.separator), p.precision, p.before);
    const QString typed = QString::fromLatin1(p.typed);
    QStringList shown;
    c.replaceText(typed.left(1));
    shown << c.text();
    for (QChar d : typed.mid(1)) {
        c.setText(c.text() + d);
        shown << c.text();
    }
    EXPECT_EQ(shown, p.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyTypeOver,
                         ::testing::Values(TypeOverCase{2, ",", 100.5, "15029", {"0.01", "0.15", "1.50", "15.02", "150.29"}},
                                           TypeOverCase{2, ",", 0, "7", {"0.07"}},
                                           TypeOverCase{0, ".", 50000, "15029", {"1", "15", "150", "1.502", "15.029"}},
                                           TypeOverCase{2, ",", 12.34, "x", {"0.00"}}));

}  // namespace
}  // namespace pos
