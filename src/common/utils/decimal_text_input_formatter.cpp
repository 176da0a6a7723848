#include "common/utils/decimal_text_input_formatter.h"

namespace pos {

namespace {
TextEditingValue withoutComposing(TextEditingValue value) {
    value.composingStart = -1;
    value.composingEnd = -1;
    return value;
}
bool isDecimalMark(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }
}  // namespace

bool DecimalTextInputFormatter::accepts(const QString& text) const {
    qsizetype mark = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDecimalMark(c)) {
            if (mark < 0) mark = i;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return mark < 0 || text.size() - mark - 1 <= decimalRange_;
}

TextEditingValue DecimalTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                             const TextEditingValue& newValue) const {
    if (!accepts(newValue.text)) return withoutComposing(oldValue);
    if (newValue.text.size() == 1 && isDecimalMark(newValue.text.at(0)))
        return TextEditingValue{QStringLiteral("0") + newValue.text, 2, 2, -1, -1};
    return withoutComposing(newValue);
}

}  // namespace pos
