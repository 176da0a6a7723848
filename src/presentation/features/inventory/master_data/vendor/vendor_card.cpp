#include "presentation/features/inventory/master_data/vendor/vendor_card.h"

#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/master_data/master_data_common.h"

namespace pos::inventory {

QVariantMap VendorCard::of(const VendorModel& v) {
    return QVariantMap{{QStringLiteral("id"), v.id.value_or(QString())},
                       {QStringLiteral("name"), MasterDataText::nameOrDash(v.name)},
                       {QStringLiteral("phone"), v.phoneNumber.value_or(QString())},
                       {QStringLiteral("address"), v.location ? LocationModelExt::displayAddress(*v.location) : QString()},
                       {QStringLiteral("code"), v.code.value_or(QString())}};
}

}  // namespace pos::inventory
