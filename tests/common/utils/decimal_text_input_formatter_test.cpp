// The decimal quantity filter: digits and one decimal mark (a point or a comma) with at most two
// characters behind it.
#include "common/utils/decimal_text_input_formatter.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

TextEditingValue caretAt(const QString& text, int at) { return {text, at, at, -1, -1}; }

TEST(DecimalTextInputFormatter, RefusesWhatIsNoDecimalOfTwoPlaces) {
    const DecimalTextInputFormatter formatter(2);
    struct Case {
        const char* what;
        TextEditingValue before;
        TextEditingValue proposed;
        TextEditingValue result;
    };
    const TextEditingValue typed125 = caretAt(QStringLiteral("1.25"), 4);
    const TextEditingValue composing{QStringLiteral("1.2"), 3, 3, 0, 3};
    const Case cases[] = {
        {"a third decimal", typed125, caretAt(QStringLiteral("1.256"), 5), typed125},
        {"a lone point", caretAt(QString(), 0), caretAt(QStringLiteral("."), 1), caretAt(QStringLiteral("0."), 2)},
        {"pasted 1.2.3", caretAt(QString(), 0), caretAt(QStringLiteral("1.2.3"), 5), caretAt(QString(), 0)},
        {"1.. is kept", caretAt(QStringLiteral("1."), 2), caretAt(QStringLiteral("1.."), 3), caretAt(QStringLiteral("1.."), 3)},
        {"a minus", caretAt(QStringLiteral("5"), 1), caretAt(QStringLiteral("-5"), 1), caretAt(QStringLiteral("5"), 1)},
        {"a lone minus", caretAt(QString(), 0), caretAt(QStringLiteral("-"), 1), caretAt(QString(), 0)},
        {"an exponent", caretAt(QStringLiteral("1"), 1), caretAt(QStringLiteral("1e3"), 3), caretAt(QStringLiteral("1"), 1)},
        {"a letter", caretAt(QStringLiteral("1"), 1), caretAt(QStringLiteral("1a"), 2), caretAt(QStringLiteral("1"), 1)},
        {"a blank", caretAt(QStringLiteral("1"), 1), caretAt(QStringLiteral("1 "), 2), caretAt(QStringLiteral("1"), 1)},
        {"a comma is a decimal mark", caretAt(QStringLiteral("1"), 1), caretAt(QStringLiteral("1,5"), 3),
         caretAt(QStringLiteral("1,5"), 3)},
        {"a third decimal after a comma", caretAt(QStringLiteral("1,25"), 4), caretAt(QStringLiteral("1,256"), 5),
         caretAt(QStringLiteral("1,25"), 4)},
        {"a lone comma", caretAt(QString(), 0), caretAt(QStringLiteral(","), 1), caretAt(QStringLiteral("0,"), 2)},
        {"a point after a comma counts as a decimal", caretAt(QStringLiteral("1,5"), 3), caretAt(QStringLiteral("1,5."), 4),
         caretAt(QStringLiteral("1,5."), 4)},
        {"pasted 1,2.3", caretAt(QString(), 0), caretAt(QStringLiteral("1,2.3"), 5), caretAt(QString(), 0)},
        {"many digits before the point", caretAt(QString(), 0), caretAt(QStringLiteral("123456789.12"), 12),
         caretAt(QStringLiteral("123456789.12"), 12)},
        {"deleting to empty", caretAt(QStringLiteral("1"), 1), caretAt(QString(), 0), caretAt(QString(), 0)},
        {"a selection is kept",
         caretAt(QStringLiteral("12"), 2),
         {QStringLiteral("12.5"), 1, 3, -1, -1},
         {QStringLiteral("12.5"), 1, 3, -1, -1}},
        {"no composing range on an accepted edit", caretAt(QStringLiteral("1."), 2), composing,
         caretAt(QStringLiteral("1.2"), 3)},
        {"no composing range on a refused edit", composing, caretAt(QStringLiteral("1.2x"), 4),
         caretAt(QStringLiteral("1.2"), 3)},
        {"a point at the start with two decimals", caretAt(QString(), 0), caretAt(QStringLiteral(".25"), 3),
         caretAt(QStringLiteral(".25"), 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(formatter.formatEditUpdate(c.before, c.proposed), c.result);
    }
}

TEST(DecimalTextInputFormatter, TheLimitIsASetting) {
    const DecimalTextInputFormatter three(3);
    EXPECT_TRUE(three.accepts(QStringLiteral("1.256")));
    EXPECT_FALSE(three.accepts(QStringLiteral("1.2567")));
    const DecimalTextInputFormatter whole(0);
    EXPECT_TRUE(whole.accepts(QStringLiteral("12")));
    EXPECT_FALSE(whole.accepts(QStringLiteral("12.5")));
    EXPECT_TRUE(whole.accepts(QStringLiteral("12.")));
    EXPECT_TRUE(whole.accepts(QStringLiteral("12,")));
    EXPECT_FALSE(whole.accepts(QStringLiteral("12,5")));
}

}  // namespace
}  // namespace pos
