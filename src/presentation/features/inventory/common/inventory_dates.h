#pragma once
// One rule for the dates of every inventory screen: the machine's own time (the inventory
// service means the times it keeps and reads in the zone of the machine beside the terminal),
// written in the order of the shop's language: day first in Vietnamese and Spanish
// ("30/12/2026, 18:28"), month first in English ("12/30/2026, 18:28").
#include "common/core/date_time.h"

#include <QDate>
#include <QString>

namespace pos::inventory {

// The calendar day of a moment in the machine's time.
QDate inventoryLocalDay(const DateTime& at);
// "30/12/2026, 18:28" / "12/30/2026, 18:28".
QString inventoryDateTimeText(const DateTime& at);
// "30/12/2026" / "12/30/2026".
QString inventoryDateText(const DateTime& at);
// The day and month alone: "30/12" / "12/30".
QString inventoryDayMonthText(const DateTime& at);
// An ISO-8601 text as inventoryDateTimeText; "" for a text that does not read.
QString inventoryDateTimeText(const QString& isoText);

}  // namespace pos::inventory
