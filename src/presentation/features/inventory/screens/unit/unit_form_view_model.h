#pragma once
// The unit form in its bottom sheet: create a unit (name and code) or rename a manual one (its
// code fixed). Both fields required, checked only on a save. A new unit's code is first tested
// against the codes in use; the form is locked from the first tap, so a second tap during the
// test or the save starts nothing. A code in use shows "Code already exists" under the field; a
// test that could not be made blocks the save and says so. A save sends the id (edit only), the
// name and the code, both trimmed, and nothing else.
#include "data/models/inventory/master_data.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace pos::inventory {

class UnitDetailCubit;

class UnitFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the unit list")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString codeError READ codeError NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
public:
    UnitFormViewModel(std::optional<UnitModel> unit, std::shared_ptr<UnitDetailCubit> cubit, QObject* parent = nullptr);
    ~UnitFormViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isEdit() const { return unit_ && unit_->id.has_value(); }
    QString title() const;
    QString name() const { return name_; }
    void setName(const QString& v);
    QString code() const { return code_; }
    // Ignored in edit mode: the code of a unit is fixed.
    void setCode(const QString& v);
    QString nameError() const { return nameError_; }
    QString codeError() const { return codeError_; }
    bool saving() const { return saving_; }

    // The record a save sends now.
    UnitModel toSave() const;
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void closeRequested();

private:
    std::optional<UnitModel> unit_;
    std::shared_ptr<UnitDetailCubit> cubit_;
    QPointer<QObject> toasts_;
    QString name_, code_;
    QString nameError_, codeError_;
    bool saving_ = false;
};

}  // namespace pos::inventory
