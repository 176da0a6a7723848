#pragma once
// The vendor form in its bottom sheet: create a vendor or edit one. Name and phone required, the
// code at most 25 characters, the address line and its city, district and ward, picked from the
// places already known; checks only on a save. A save sends the name and phone trimmed, the code
// trimmed (none when blank) and the stored location with the typed address line and the places
// picked (its ward, district and city kept unless changed); a cleared address keeps the stored
// line. One save at a time; a failed one keeps what was typed.
#include "presentation/features/inventory/screens/master_data/master_data_common.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class VendorDetailCubit;

class VendorFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the vendor list")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    // The places of the location: {label, value} choices and the chosen keys.
    Q_PROPERTY(QVariantList cityItems READ cityItems NOTIFY changed)
    Q_PROPERTY(QVariantList districtItems READ districtItems NOTIFY changed)
    Q_PROPERTY(QVariantList wardItems READ wardItems NOTIFY changed)
    Q_PROPERTY(QString cityKey READ cityKey NOTIFY changed)
    Q_PROPERTY(QString districtKey READ districtKey NOTIFY changed)
    Q_PROPERTY(QString wardKey READ wardKey NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString codeError READ codeError NOTIFY changed)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    // `places`: the locations whose cities, districts and wards the location fields offer.
    VendorFormViewModel(std::optional<VendorModel> vendor, std::shared_ptr<VendorDetailCubit> cubit,
                        std::vector<LocationModel> places = {}, QObject* parent = nullptr);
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
    QVariantList cityItems() const { return fields_.placeItems(PlaceLevel::City); }
    QVariantList districtItems() const { return fields_.placeItems(PlaceLevel::District); }
    QVariantList wardItems() const { return fields_.placeItems(PlaceLevel::Ward); }
    QString cityKey() const { return fields_.placeKey(PlaceLevel::City); }
    QString districtKey() const { return fields_.placeKey(PlaceLevel::District); }
    QString wardKey() const { return fields_.placeKey(PlaceLevel::Ward); }
    Q_INVOKABLE void pickCity(const QString& key) { pick(PlaceLevel::City, key); }
    Q_INVOKABLE void pickDistrict(const QString& key) { pick(PlaceLevel::District, key); }
    Q_INVOKABLE void pickWard(const QString& key) { pick(PlaceLevel::Ward, key); }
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
    void pick(PlaceLevel level, const QString& key);
    void setField(QString& field, const QString& v);

    std::optional<VendorModel> vendor_;
    std::shared_ptr<VendorDetailCubit> cubit_;
    QPointer<QObject> toasts_;
    PartyFormFields fields_;
    bool saving_ = false;
};

}  // namespace pos::inventory
