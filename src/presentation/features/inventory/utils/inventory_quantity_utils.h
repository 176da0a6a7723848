#pragma once
// The QML face of the inventory utilities: the code of a new request, the quantity texts, the
// rounding and the stock comparison of the request screens, and the edit filter of decimal
// quantity fields. The rules live in InventoryUtil and DecimalTextInputFormatter.
#include "common/utils/decimal_text_input_formatter.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

namespace pos::inventory {

class InventoryQuantityUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InventoryQuantityUtils(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString formatQty(double qty) const;
    // The date in the terminal's local time, as the form shows it.
    Q_INVOKABLE QString generateTransactionCode(const QDateTime& date, const QString& prefix) const;
    Q_INVOKABLE double transferQuantityFraction(double qty) const;
    // A stock or request that is undefined, null or not a number is missing.
    Q_INVOKABLE bool compareStockQty(const QVariant& stock, const QVariant& requested) const;
};

// Keeps a text field to decimals: the screen hands it each edit (`edit` with the field's text
// and caret) and puts back what it answers; a refused edit answers the last accepted text and
// caret. `reset` sets the text the filter starts from (a value the screen fills in itself).
class DecimalInputFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decimalRange READ decimalRange WRITE setDecimalRange NOTIFY decimalRangeChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY textChanged FINAL)
public:
    explicit DecimalInputFilter(QObject* parent = nullptr) : QObject(parent) {}

    int decimalRange() const { return formatter_.decimalRange(); }
    void setDecimalRange(int range);
    QString text() const { return value_.text; }
    int cursorPosition() const { return value_.selectionExtent; }

    Q_INVOKABLE QString edit(const QString& text, int cursorPosition);
    Q_INVOKABLE void reset(const QString& text);

Q_SIGNALS:
    void decimalRangeChanged();
    void textChanged();

private:
    DecimalTextInputFormatter formatter_{2};
    TextEditingValue value_{QString(), 0, 0, -1, -1};
};

}  // namespace pos::inventory
