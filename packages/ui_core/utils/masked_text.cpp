#include "ui_core/utils/masked_text.h"

#include "common/core/shop_context.h"

#include <QtMath>
#include <cmath>

namespace pos {

namespace {

bool matchesKey(QChar key, QChar c) {
    switch (key.unicode()) {
    case '0': return c >= u'0' && c <= u'9';
    case 'A': return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    case '@': return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    case '*': return true;
    default: return false;
    }
}

bool isKey(QChar c) { return c == u'0' || c == u'A' || c == u'@' || c == u'*'; }

}  // namespace

MaskedTextController::MaskedTextController(QObject* parent) : TextMaskController(parent) { updateText({}); }

QString MaskedTextController::applyMask(const QString& mask, const QString& input) {
    QString result;
    qsizetype m = 0, i = 0;
    while (m < mask.size() && i < input.size()) {
        const QChar mc = mask.at(m), ic = input.at(i);
        if (mc == ic) {
            result.append(ic);
            ++m;
            ++i;
        } else if (isKey(mc)) {
            if (matchesKey(mc, ic)) {
                result.append(ic);
                ++m;
            }
            ++i;
        } else {
            result.append(mc);
            ++m;
        }
    }
    return result;
}

void MaskedTextController::updateText(const QString& text) {
    const QString masked = applyMask(mask_, text);
    lastUpdated_ = masked;
    if (masked == text_) return;
    text_ = masked;
    Q_EMIT textChanged();
}

MoneyMaskedTextController::MoneyMaskedTextController(QObject* parent) : TextMaskController(parent) { updateValue(0); }

MoneyMaskedTextController::MoneyMaskedTextController(const QString& thousandSeparator, int precision, double initialValue,
                                                     QObject* parent)
    : TextMaskController(parent), separator_(thousandSeparator), precision_(std::max(0, precision)) {
    updateValue(initialValue);
}

void MoneyMaskedTextController::configureForShopCurrency() {
    const bool dong = shopContext().currency == Currency::vnd;
    separator_ = dong ? QStringLiteral(".") : QStringLiteral(",");
    precision_ = dong ? 0 : 2;
    Q_EMIT configChanged();
    updateValue(lastValue_);
}

QString MoneyMaskedTextController::applyMask(double value, int precision, const QString& thousandSeparator) {
    const bool negative = value < 0;
    QString digits = QString::number(std::fabs(value), 'f', precision);
    digits.remove(u'.');
    QStringList reversed;
    for (auto it = digits.crbegin(); it != digits.crend(); ++it) reversed.append(QString(*it));
    if (precision > 0) reversed.insert(precision, QStringLiteral("."));
    for (qsizetype pos = precision == 0 ? 3 : precision + 4; pos < reversed.size(); pos += 4)
        reversed.insert(pos, thousandSeparator);
    QString out;
    for (auto it = reversed.crbegin(); it != reversed.crend(); ++it) out.append(*it);
    return negative ? QStringLiteral("-") + out : out;
}

double MoneyMaskedTextController::numberValueOf(const QString& text, int precision) {
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    if (digits.size() >= 2) digits.insert(std::max<qsizetype>(0, digits.size() - precision), u'.');
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

void MoneyMaskedTextController::setText(const QString& text) { updateValue(numberValueOf(text, precision_)); }

double MoneyMaskedTextController::typedAmountOf(const QString& text, int precision) {
    precision = std::max(0, precision);
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    if (digits.isEmpty()) return 0;
    while (digits.size() <= precision) digits.prepend(u'0');
    if (precision > 0) digits.insert(digits.size() - precision, u'.');
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

void MoneyMaskedTextController::replaceText(const QString& typed) { updateValue(typedAmountOf(typed, precision_)); }

void MoneyMaskedTextController::setPrecision(int precision) {
    precision = std::max(0, precision);
    if (precision == precision_) return;
    precision_ = precision;
    Q_EMIT configChanged();
    updateValue(lastValue_);
}

void MoneyMaskedTextController::setThousandSeparator(const QString& separator) {
    if (separator == separator_) return;
    separator_ = separator;
    Q_EMIT configChanged();
    updateValue(lastValue_);
}

void MoneyMaskedTextController::updateValue(double value) {
    if (QString::number(value, 'f', 0).size() < kMaxIntegerChars)
        lastValue_ = value;
    else
        value = lastValue_;
    const QString masked = applyMask(value, precision_, separator_);
    if (masked == text_) return;
    text_ = masked;
    Q_EMIT textChanged();
}

}  // namespace pos
