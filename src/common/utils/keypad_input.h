#pragma once
// Editing rules of the on-screen numeric keypad: what the field shows after each key. Money
// fields take digits from the right in dollars (0.01, 0.12, 1.23) and append and regroup in dong
// (1.234, 12.345); plain fields take digits and at most one point.
#include "common/core/shop_context.h"

#include <QString>

namespace pos {

// The function key at the keypad's bottom-left position.
enum class KeyboardLFnType { decimal, thousand, dot };

// "00", "000" or ".".
QString keyText(KeyboardLFnType type);
// The function key of money inputs: "000" in dong shops, "00" in dollar shops.
KeyboardLFnType moneyFunctionKey(Currency currency);

namespace NumericKeyboardInput {

// A field holding this many characters takes no further key.
inline constexpr int kMaxLength = 13;

// The text after tapping `key` on a field showing `text`; the shop currency is read at the call.
QString onKeyboardTap(const QString& text, const QString& key, KeyboardLFnType functionKey, bool isMoney);
// The text after the remove key. A money field never becomes empty ("0.00", "0").
QString onRemoveText(const QString& text, bool isMoney);

QString initText(const QString& key, bool isMoney);
QString formatText(const QString& text, bool subtract, int newLength, bool isMoney);

}  // namespace NumericKeyboardInput

}  // namespace pos
