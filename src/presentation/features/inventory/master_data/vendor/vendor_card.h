#pragma once
// What the vendor list's card shows of one vendor, as QML reads it.
#include <QVariantMap>

namespace pos::inventory {

struct VendorModel;

namespace VendorCard {
// { id, name ("—" for none), phone, address (the location's one line), code }; texts empty when
// missing.
QVariantMap of(const VendorModel& vendor);
}  // namespace VendorCard

}  // namespace pos::inventory
