#include "common/utils/keypad_input.h"

#include "common/utils/money_format.h"

#include <cmath>

namespace pos {

QString keyText(KeyboardLFnType type) {
    switch (type) {
    case KeyboardLFnType::decimal: return QStringLiteral("00");
    case KeyboardLFnType::thousand: return QStringLiteral("000");
    case KeyboardLFnType::dot: return QStringLiteral(".");
    }
    return QString();
}

KeyboardLFnType moneyFunctionKey(Currency currency) {
    return currency == Currency::vnd ? KeyboardLFnType::thousand : KeyboardLFnType::decimal;
}

namespace NumericKeyboardInput {

namespace {
bool isDong() { return shopContext().currency == Currency::vnd; }
}  // namespace

QString initText(const QString& key, bool isMoney) {
    if (!isMoney) return key;
    return isDong() ? formatInputCurrency(key) : formatInputCurrency(QStringLiteral("0.0") + key);
}

QString formatText(const QString& text, bool subtract, int newLength, bool isMoney) {
    if (!isMoney) {
        const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
        if (firstDot < 0) return text;
        QString tail = text.mid(firstDot + 1);
        tail.remove(QLatin1Char('.'));
        return text.left(firstDot + 1) + tail;
    }
    double value = parseAmount(cleanTextInputCurrency(text));
    if (!isDong()) {
        if (subtract)
            value /= 10.0;
        else
            value *= std::pow(10.0, std::max(1, newLength));
    }
    return formatInputCurrency(roundWithCurrency(value));
}

QString onKeyboardTap(const QString& text, const QString& key, KeyboardLFnType functionKey, bool isMoney) {
    if (text.isEmpty()) return initText(key, isMoney);
    if (text.size() >= kMaxLength) return text;
    if (functionKey == KeyboardLFnType::dot && key == QLatin1String(".")) {
        return text.contains(QLatin1Char('.')) ? text : text + QLatin1Char('.');
    }
    return formatText(text + key, false, int(key.size()), isMoney);
}

QString onRemoveText(const QString& text, bool isMoney) {
    if (text.isEmpty()) return text;
    return formatText(text.left(text.size() - 1), true, 0, isMoney);
}

}  // namespace NumericKeyboardInput

}  // namespace pos
