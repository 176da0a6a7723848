#pragma once
// The value of one named form field and its validation: nothing is shown before the user's
// first change; afterwards every change re-validates. Required fields mark the label.
#include <QObject>
#include <QVariant>

namespace pos {

class FormFieldState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QVariant value READ value NOTIFY changed FINAL)
    Q_PROPERTY(bool required READ required WRITE setRequired NOTIFY changed FINAL)
    // "required", "email", "mobile" or empty (no validation).
    Q_PROPERTY(QString validator READ validator WRITE setValidator NOTIFY changed FINAL)
    Q_PROPERTY(bool interacted READ interacted NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString name() const { return name_; }
    void setName(const QString& n);
    QVariant value() const { return value_; }
    bool required() const { return required_; }
    void setRequired(bool r);
    QString validator() const { return validator_; }
    void setValidator(const QString& v);
    bool interacted() const { return interacted_; }
    QString errorText() const { return errorText_; }
    bool hasError() const { return !errorText_.isEmpty(); }
    // What the form's validation answers, shown or not.
    bool valid() const { return !check(value_).has_value(); }

    // A change by the user: stores the value and validates from now on.
    Q_INVOKABLE void didChange(const QVariant& value);
    // A value set by the form (reset, set by name): no validation shown until the next edit.
    Q_INVOKABLE void setValue(const QVariant& value);
    // Validates now (the form's save); answers whether the value passes.
    Q_INVOKABLE bool validate();

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> check(const QVariant& value) const;
    QString name_, validator_;
    QVariant value_;
    bool required_ = true;
    bool interacted_ = false;
    QString errorText_;
};

}  // namespace pos
