#pragma once
// A form of named fields, as the inventory forms keep their input: a field's value is read and
// changed by name, a change by the user validates the field from then on (the kit's field
// state), and the form validates every field at once on save. The fields that a form view places
// add themselves by name; a value set by name for a field that is not there is dropped.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <map>

namespace pos {
class FormFieldState;
}

namespace pos::inventory {

class InventoryFormModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InventoryForm)
    // {name: value} of every field.
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged FINAL)
public:
    using QObject::QObject;
    ~InventoryFormModel() override;

    // Adds the field (a second call for the name keeps the first field and sets its validator:
    // "required", "email", "mobile" or "" for none); answers its state.
    Q_INVOKABLE QObject* addField(const QString& name, const QString& validator = {});
    // The field's state (its value, error text), or null.
    Q_INVOKABLE QObject* field(const QString& name) const;
    Q_INVOKABLE bool hasField(const QString& name) const;
    // The field's value; absent for a field that is not there.
    Q_INVOKABLE QVariant value(const QString& name) const;
    // A change by the user: the field takes it and validates; fieldChanged follows.
    Q_INVOKABLE void didChange(const QString& name, const QVariant& value);
    // A value set by the form itself (loading a record): no error is shown until the next edit.
    Q_INVOKABLE void setValue(const QString& name, const QVariant& value);
    // Validates every field and shows their errors; answers whether all pass.
    Q_INVOKABLE bool validate();

    QVariantMap values() const;
    FormFieldState* fieldState(const QString& name) const;

Q_SIGNALS:
    void valuesChanged();
    void fieldChanged(const QString& name, const QVariant& value);

private:
    std::map<QString, FormFieldState*> fields_;
};

}  // namespace pos::inventory
