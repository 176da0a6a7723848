#pragma once
// What the vendor list's card shows of one vendor, as QML reads it.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantMap>

namespace pos::inventory {

struct VendorModel;

// One card (typed for QML, see common/core/gadget_rows.h).
struct VendorCardRow {
    Q_GADGET
    QML_VALUE_TYPE(vendorCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString phone MEMBER phone FINAL)
    Q_PROPERTY(QString address MEMBER address FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
public:
    QString id;
    QString name;
    QString phone;
    QString address;
    QString code;
    bool operator==(const VendorCardRow&) const = default;
};

namespace VendorCard {
// { id, name ("—" for none), phone, address (the location's one line), code }; texts empty when
// missing.
VendorCardRow row(const VendorModel& vendor);
// The same as a map (C++ readers).
QVariantMap of(const VendorModel& vendor);
}  // namespace VendorCard

}  // namespace pos::inventory
