#pragma once
// The warehouse form in its bottom sheet: create a warehouse, edit one, or view a synced one
// (read-only: no status, no button). Status (Active / Inactive), name, code (at most 25), phone and
// the address line; checks only on a save. A new warehouse starts active; a stored status that is
// neither keeps itself until one is chosen. A save sends the stored type, the code trimmed (none
// when blank) and, for a typed address, the stored location with that address line (its ward,
// district and city kept); a cleared address keeps the stored location as it was.
#include "presentation/features/inventory/screens/master_data/master_data_common.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace pos::inventory {

class WarehouseDetailCubit;

class WarehouseFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the warehouse list")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT FINAL)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed FINAL)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed FINAL)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString codeError READ codeError NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
public:
    WarehouseFormViewModel(std::optional<WarehouseModel> warehouse, std::shared_ptr<WarehouseDetailCubit> cubit,
                           QObject* parent = nullptr);
    ~WarehouseFormViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isEdit() const { return warehouse_ && warehouse_->id.has_value(); }
    bool readOnly() const;
    QString title() const;
    QString name() const { return fields_.name; }
    void setName(const QString& v);
    QString code() const { return fields_.code; }
    void setCode(const QString& v);
    QString phone() const { return fields_.phone; }
    void setPhone(const QString& v);
    QString address() const { return fields_.address; }
    void setAddress(const QString& v);
    QString status() const { return status_; }
    void setStatus(const QString& v);
    QString nameError() const { return fields_.nameError; }
    QString codeError() const { return fields_.codeError; }
    QString phoneError() const { return fields_.phoneError; }
    bool saving() const { return saving_; }

    // The record a save sends now.
    WarehouseModel toSave() const;
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void closeRequested();

private:
    std::optional<WarehouseModel> warehouse_;
    std::shared_ptr<WarehouseDetailCubit> cubit_;
    QPointer<QObject> toasts_;
    PartyFormFields fields_;
    QString status_;
    bool saving_ = false;
};

}  // namespace pos::inventory
