#pragma once
// The vendor form in its bottom sheet: create a vendor or edit one. Name and phone required, the
// code at most 25 characters, the address line; checks only on a save. A save sends the name and
// phone trimmed, the code trimmed (none when blank) and, for a typed address, the stored location
// with that address line (its ward, district and city kept); a cleared address keeps the stored
// location as it was. One save at a time; a failed one keeps what was typed.
#include "presentation/features/inventory/screens/master_data/master_data_common.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace pos::inventory {

class VendorDetailCubit;

class VendorFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the vendor list")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed FINAL)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString codeError READ codeError NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
public:
    VendorFormViewModel(std::optional<VendorModel> vendor, std::shared_ptr<VendorDetailCubit> cubit, QObject* parent = nullptr);
    ~VendorFormViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isEdit() const { return vendor_ && vendor_->id.has_value(); }
    QString title() const;
    QString name() const { return fields_.name; }
    void setName(const QString& v);
    QString code() const { return fields_.code; }
    void setCode(const QString& v);
    QString phone() const { return fields_.phone; }
    void setPhone(const QString& v);
    QString address() const { return fields_.address; }
    void setAddress(const QString& v);
    QString nameError() const { return fields_.nameError; }
    QString codeError() const { return fields_.codeError; }
    QString phoneError() const { return fields_.phoneError; }
    bool saving() const { return saving_; }

    // The record a save sends now.
    VendorModel toSave() const;
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void closeRequested();

private:
    void setField(QString& field, const QString& v);

    std::optional<VendorModel> vendor_;
    std::shared_ptr<VendorDetailCubit> cubit_;
    QPointer<QObject> toasts_;
    PartyFormFields fields_;
    bool saving_ = false;
};

}  // namespace pos::inventory
