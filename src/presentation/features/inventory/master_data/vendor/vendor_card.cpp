#include "presentation/features/inventory/master_data/vendor/vendor_card.h"

#include "common/core/gadget_rows.h"
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/master_data/master_data_common.h"

namespace pos::inventory {

VendorCardRow VendorCard::row(const VendorModel& v) {
    return VendorCardRow{v.id.value_or(QString()), MasterDataText::nameOrDash(v.name), v.phoneNumber.value_or(QString()),
                         v.location ? LocationModelExt::displayAddress(*v.location) : QString(), v.code.value_or(QString())};
}

QVariantMap VendorCard::of(const VendorModel& v) { return gadget_rows::mapOf(row(v)); }

}  // namespace pos::inventory
