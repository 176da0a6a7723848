#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/utils/app_language.h"

#include <QDateTime>

namespace pos::inventory {

namespace {
bool dayFirst() { return !appLanguage().startsWith(QLatin1String("en")); }
QDateTime machineTime(const DateTime& at) { return at.toQDateTime().toLocalTime(); }
}  // namespace

QDate inventoryLocalDay(const DateTime& at) { return machineTime(at).date(); }

QString inventoryDateTimeText(const DateTime& at) {
    return machineTime(at).toString(dayFirst() ? QStringLiteral("dd/MM/yyyy, HH:mm") : QStringLiteral("MM/dd/yyyy, HH:mm"));
}

QString inventoryDateText(const DateTime& at) {
    return machineTime(at).toString(dayFirst() ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

QString inventoryDayMonthText(const DateTime& at) {
    return machineTime(at).toString(dayFirst() ? QStringLiteral("dd/MM") : QStringLiteral("MM/dd"));
}

QString inventoryDateTimeText(const QString& isoText) {
    const QDateTime parsed = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    const QDateTime read = parsed.isValid() ? parsed : QDateTime::fromString(isoText, Qt::ISODate);
    if (!read.isValid()) return {};
    return inventoryDateTimeText(DateTime::fromQDateTime(read));
}

}  // namespace pos::inventory
