#include "presentation/features/inventory/master_data/unit/unit_card.h"

#include "common/core/gadget_rows.h"
#include "data/models/inventory/master_data.h"
#include "generated/s.h"
#include "presentation/features/inventory/master_data/master_data_common.h"

#include <cmath>

namespace pos::inventory {

QString UnitCard::badge(const UnitModel& u) {
    QString text = QStringLiteral("?");
    if (u.code && !u.code->isEmpty())
        text = *u.code;
    else if (u.name && !u.name->isEmpty())
        text = *u.name;
    return text.toUpper().left(4);
}

QString UnitCard::factorText(const std::optional<double>& factor) {
    if (!factor || !(*factor > 0)) return {};
    const double f = *factor;
    const QString digits = f == std::floor(f) ? QString::number(f, 'f', 0) : QString::number(f, 'f', 2);
    return QStringLiteral("×") + digits;
}

QVariantMap UnitCard::of(const UnitModel& u) { return gadget_rows::mapOf(row(u)); }

UnitCardRow UnitCard::row(const UnitModel& u) {
    const bool isDefault = u.type == TypeUnitEnum::defaultValue;
    const S& s = S::current();
    return UnitCardRow{u.id.value_or(QString()),
                       MasterDataText::nameOrDash(u.name),
                       u.code.value_or(QString()),
                       badge(u),
                       isDefault,
                       isDefault ? s.invUnitTypeDefault() : s.invUnitTypeManual(),
                       factorText(u.conversionFactor),
                       !isDefault && u.canDelete.value_or(false) && u.id.has_value(),
                       !isDefault};
}

}  // namespace pos::inventory
