#pragma once
// What both in-and-out pages hand their QML: a card as one map of texts and colours, the
// movement kinds a filter offers, the calendar's days and the range a pick gives, and the one
// pause shared by the small-device page's code searches.
#include "data/models/inventory/in_out_models.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace pos {
class KeyedDebounce;
class S;
}  // namespace pos

namespace pos::inventory {

struct VendorModel;
struct WarehouseModel;

// One card: number (0 for none), name, kindLabel, kindTone, kindIcon, code, date, type (the
// wire text), sourceName, destinationName, sourceDeleted, destinationDeleted, orderId, quantity,
// unitCost, total.
QVariantMap inOutCardVariant(const InOutTransactionItemModel& row, qint64 number, const S& s);

// The eleven movement kinds a filter offers, in their order (`unknown` has no wire text and is
// left out): {title, value} with the wire text as value.
QVariantList inOutTypeOptions(const S& s);

// A filter's source or destination entry: the id ("" for "All") and the text shown.
struct InOutPartyEntry {
    QString id;
    QString label;
    bool operator==(const InOutPartyEntry&) const = default;
};
// "All", then every vendor, then every warehouse, in list order; "Unknown" for a nameless one.
std::vector<InOutPartyEntry> inOutPartyEntries(const std::vector<VendorModel>& vendors,
                                               const std::vector<WarehouseModel>& warehouses, const S& s);

// The first day the calendar offers.
QDate inOutFirstPickableDay();
// The calendar's first selection ("yyyy-MM-dd" twice): the filter's days when both are set,
// else the 7 days up to `now`.
QStringList inOutPickerDays(const std::optional<DateTime>& from, const std::optional<DateTime>& to, const DateTime& now);
// The range of two picked days: the first at 00:00 and the last at 23:59:59.999 local time, so
// the last day counts whole. Anything but two valid days in order gives nothing.
std::optional<std::pair<DateTime, DateTime>> inOutPickedRange(const QStringList& days);
// "05/03/2024 - 12/03/2024"; empty while either end is missing.
QString inOutRangeText(const std::optional<DateTime>& from, const std::optional<DateTime>& to);

// The pauses of the small-device page's code searches, one set per holder, so that the header's
// field and the filter sheet's code field wait under one name.
KeyedDebounce& inOutSearchPauses(QObject* holder);

}  // namespace pos::inventory
