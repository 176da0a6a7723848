#include "ui_core/widgets/numeric_keyboard_controller.h"

#include "common/core/shop_context.h"

namespace pos {

void NumericKeyboardController::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
}

void NumericKeyboardController::setFunctionKey(int key) {
    const auto next = static_cast<KeyboardLFnType>(std::clamp(key, 0, 2));
    if (next == functionKey_) return;
    functionKey_ = next;
    Q_EMIT configChanged();
}

void NumericKeyboardController::setIsMoney(bool money) {
    if (money == isMoney_) return;
    isMoney_ = money;
    Q_EMIT configChanged();
}

QStringList NumericKeyboardController::keys() const {
    return {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3"), functionKeyText(),   QStringLiteral("0"), QStringLiteral("remove")};
}

void NumericKeyboardController::useShopCurrencyKey() {
    setFunctionKey(static_cast<int>(moneyFunctionKey(shopContext().currency)));
}

void NumericKeyboardController::tap(const QString& key) {
    if (key == QLatin1String("remove")) {
        remove();
        return;
    }
    setText(NumericKeyboardInput::onKeyboardTap(text_, key, functionKey_, isMoney_));
}

void NumericKeyboardController::remove() { setText(NumericKeyboardInput::onRemoveText(text_, isMoney_)); }

}  // namespace pos
