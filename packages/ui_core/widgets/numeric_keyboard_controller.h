#pragma once
// The driver of the on-screen numeric keypad: holds the text of the field it types into and
// applies the keypad's editing rules on each key (money fields in the shop currency, or plain
// numbers with at most one point).
#include "common/utils/keypad_input.h"

#include <QObject>
#include <QStringList>

namespace pos {

class NumericKeyboardController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    // 0 "00", 1 "000", 2 "." (the order of KeyboardLFnType).
    Q_PROPERTY(int functionKey READ functionKey WRITE setFunctionKey NOTIFY configChanged FINAL)
    Q_PROPERTY(bool isMoney READ isMoney WRITE setIsMoney NOTIFY configChanged FINAL)
    Q_PROPERTY(QString functionKeyText READ functionKeyText NOTIFY configChanged FINAL)
    // The twelve keys row by row; the last one is the remove key ("remove").
    Q_PROPERTY(QStringList keys READ keys NOTIFY configChanged FINAL)
public:
    explicit NumericKeyboardController(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const { return text_; }
    void setText(const QString& text);
    int functionKey() const { return static_cast<int>(functionKey_); }
    void setFunctionKey(int key);
    bool isMoney() const { return isMoney_; }
    void setIsMoney(bool money);
    QString functionKeyText() const { return keyText(functionKey_); }
    QStringList keys() const;

    // The money function key of the shop currency ("000" dong, "00" dollars).
    Q_INVOKABLE void useShopCurrencyKey();
    Q_INVOKABLE void tap(const QString& key);
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void textChanged();
    void configChanged();

private:
    QString text_;
    KeyboardLFnType functionKey_ = KeyboardLFnType::decimal;
    bool isMoney_ = true;
};

}  // namespace pos
