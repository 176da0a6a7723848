#pragma once
// Text controllers that keep an input masked while the cashier types: US phone numbers
// ("(000)-000-0000") and amounts whose digits enter from the right. QML fields write what was
// typed into `text` and show the controller's `text` back (the cursor goes to the end).
#include <QObject>
#include <QString>

namespace pos {

// What a field edits through, whichever the mask: the text it shows, which any text written
// becomes once masked.
class TextMaskController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
public:
    using QObject::QObject;
    QString text() const { return text_; }
    virtual void setText(const QString& text) = 0;

Q_SIGNALS:
    void textChanged();

protected:
    QString text_;
};

class MaskedTextController : public pos::TextMaskController {
    Q_OBJECT
    Q_PROPERTY(QString mask READ mask CONSTANT FINAL)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY textChanged FINAL)
public:
    static constexpr const char* kPhoneMask = "(000)-000-0000";

    explicit MaskedTextController(QObject* parent = nullptr);

    // Mask characters: "0" a digit, "A" a letter, "@" a letter or digit, "*" anything; any other
    // character is a literal the mask inserts itself.
    static QString applyMask(const QString& mask, const QString& input);

    QString mask() const { return mask_; }
    int cursorPosition() const { return static_cast<int>(lastUpdated_.size()); }
    // Any text written is masked first.
    void setText(const QString& text) override { updateText(text); }
    Q_INVOKABLE void updateText(const QString& text);

private:
    QString mask_ = QString::fromLatin1(kPhoneMask);
    QString lastUpdated_;
};

class MoneyMaskedTextController : public pos::TextMaskController {
    Q_OBJECT
    Q_PROPERTY(double numberValue READ numberValue NOTIFY textChanged FINAL)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY configChanged FINAL)
    Q_PROPERTY(QString thousandSeparator READ thousandSeparator WRITE setThousandSeparator NOTIFY configChanged FINAL)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY textChanged FINAL)
public:
    // Integer parts this long (or longer) are refused: the field keeps its previous amount.
    static constexpr int kMaxIntegerChars = 13;

    explicit MoneyMaskedTextController(QObject* parent = nullptr);
    MoneyMaskedTextController(const QString& thousandSeparator, int precision, double initialValue = 0,
                              QObject* parent = nullptr);

    // Dong: no decimals, "." between thousands; dollars: two decimals, ",".
    Q_INVOKABLE void configureForShopCurrency();

    static QString applyMask(double value, int precision, const QString& thousandSeparator);
    // The amount a text stands for: its digits with a point before the last `precision` ones.
    static double numberValueOf(const QString& text, int precision);

    void setText(const QString& text) override;
    double numberValue() const { return numberValueOf(text_, precision_); }
    int precision() const { return precision_; }
    void setPrecision(int precision);
    QString thousandSeparator() const { return separator_; }
    void setThousandSeparator(const QString& separator);
    int cursorPosition() const { return static_cast<int>(text_.size()); }

    Q_INVOKABLE void updateValue(double value);
    // What the cashier typed over a selection replaces the amount: its digits enter an empty
    // field from the right (with two decimals, "1" is 0.01 and "15029" is 150.29), where
    // `setText` would read a lone digit as a whole unit.
    Q_INVOKABLE void replaceText(const QString& typed);
    static double typedAmountOf(const QString& text, int precision);

Q_SIGNALS:
    void configChanged();

private:
    QString separator_ = QStringLiteral(",");
    int precision_ = 2;
    double lastValue_ = 0;
};

}  // namespace pos
