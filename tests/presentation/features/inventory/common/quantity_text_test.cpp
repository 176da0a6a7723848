// Quantities are written as quantities in their unit, with the decimals of the shop's language,
// never as compact money; a total over lines of different units keeps one sum per unit.
#include "common/utils/app_language.h"
#include "presentation/features/inventory/common/quantity_text.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

struct QuantityLanguage {
    explicit QuantityLanguage(const char* code) {
        const QString language = QString::fromLatin1(code);
        setAppLanguageProvider([language] { return language; });
    }
    ~QuantityLanguage() { setAppLanguageProvider({}); }
};

struct QuantityCase {
    const char* language;
    double quantity;
    const char* shown;
};

const QuantityCase kQuantityCases[] = {
    {"vi", 2500, "2500"}, {"vi", 5.0, "5"},     {"vi", 0.5, "0,5"},  {"vi", -1.0, "-1"}, {"vi", -0.0, "0"},
    {"vi", 5.5, "5,5"},   {"es", 0.25, "0,25"}, {"en", 0.5, "0.5"},  {"en", 2500, "2500"},
    {"en", 1.1234567, "1.123457"},              {"vi", 1e-9, "0"},
};

TEST(QuantityText, AQuantityIsWrittenInTheLanguagesDecimals) {
    for (const QuantityCase& c : kQuantityCases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.shown);
        QuantityLanguage language(c.language);
        EXPECT_EQ(quantityText(c.quantity), QString::fromLatin1(c.shown));
    }
    QuantityLanguage vi("vi");
    EXPECT_EQ(quantityText(2500.0, QStringLiteral("ml")), QStringLiteral("2500 ml"));
    EXPECT_EQ(quantityText(std::nullopt, QStringLiteral("ml")), QStringLiteral("-"));
    EXPECT_EQ(quantityText(2.5, QString()), QStringLiteral("2,5"));
}

TEST(QuantityText, ATotalNeverAddsOneUnitToAnother) {
    QuantityLanguage vi("vi");
    EXPECT_EQ(perUnitTotalText({{-500, QStringLiteral("ml")}, {-0.5, QStringLiteral("kg")}}),
              QString::fromUtf16(u"-500 ml · -0,5 kg"));
    EXPECT_EQ(perUnitTotalText({{2, QStringLiteral("kg")}, {3.5, QStringLiteral("kg")}}), QStringLiteral("5,5 kg"));
    EXPECT_EQ(perUnitTotalText({{1, QStringLiteral("l")}, {250, QStringLiteral("ml")}, {std::nullopt, QStringLiteral("l")}}),
              QString::fromUtf16(u"1 l · 250 ml"));
    EXPECT_EQ(perUnitTotalText({}), QStringLiteral("0"));
}

}  // namespace
}  // namespace pos::inventory
