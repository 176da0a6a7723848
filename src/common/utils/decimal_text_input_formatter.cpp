#include "common/utils/decimal_text_input_formatter.h"

namespace pos {

namespace {
TextEditingValue withoutComposing(TextEditingValue value) {
    value.composingStart = -1;
    value.composingEnd = -1;
    return value;
}
}  // namespace

bool DecimalTextInputFormatter::accepts(const QString& text) const {
    for (const QChar c : text) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return false;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 || text.size() - point - 1 <= decimalRange_;
}

TextEditingValue DecimalTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                             const TextEditingValue& newValue) const {
    if (!accepts(newValue.text)) return withoutComposing(oldValue);
    if (newValue.text == QLatin1String(".")) return TextEditingValue{QStringLiteral("0."), 2, 2, -1, -1};
    return withoutComposing(newValue);
}

}  // namespace pos
