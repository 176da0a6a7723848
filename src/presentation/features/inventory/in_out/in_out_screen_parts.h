#pragma once
// What both in-and-out pages hand their QML: a card as one map of texts and colours, the
// movement kinds a filter offers, the calendar's days and the range a pick gives, and the one
// pause shared by the small-device page's code searches.
#include "data/models/inventory/in_out_models.h"

#include <QtQml/qqmlregistration.h>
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

// One card (typed for QML, see common/core/gadget_rows.h): number (0 for none), type is the wire
// text, kindTone an int(pos::Tone).
struct InOutCard {
    Q_GADGET
    QML_VALUE_TYPE(inOutCard)
    Q_PROPERTY(int number MEMBER number FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel FINAL)
    Q_PROPERTY(int kindTone MEMBER kindTone FINAL)
    Q_PROPERTY(QString kindIcon MEMBER kindIcon FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString date MEMBER date FINAL)
    Q_PROPERTY(QString type MEMBER type FINAL)
    Q_PROPERTY(QString sourceName MEMBER sourceName FINAL)
    Q_PROPERTY(QString destinationName MEMBER destinationName FINAL)
    Q_PROPERTY(bool sourceDeleted MEMBER sourceDeleted FINAL)
    Q_PROPERTY(bool destinationDeleted MEMBER destinationDeleted FINAL)
    Q_PROPERTY(QString orderId MEMBER orderId FINAL)
    Q_PROPERTY(QString quantity MEMBER quantity FINAL)
    Q_PROPERTY(QString quantityLabel MEMBER quantityLabel FINAL)
    Q_PROPERTY(QString unitCost MEMBER unitCost FINAL)
    Q_PROPERTY(QString total MEMBER total FINAL)
public:
    int number = 0;
    QString name;
    QString kindLabel;
    int kindTone = 0;
    QString kindIcon;
    QString code;
    QString date;
    QString type;
    QString sourceName;
    QString destinationName;
    bool sourceDeleted = false;
    bool destinationDeleted = false;
    QString orderId;
    QString quantity;
    QString quantityLabel;
    QString unitCost;
    QString total;
    bool operator==(const InOutCard&) const = default;
};

// One group of the small-device page: the transaction code, its subtitle and its cards (InOutCard
// rows).
struct InOutGroup {
    Q_GADGET
    QML_VALUE_TYPE(inOutGroup)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString subtitle MEMBER subtitle FINAL)
    Q_PROPERTY(QVariantList cards MEMBER cards FINAL)
public:
    QString code;
    QString subtitle;
    QVariantList cards;
    bool operator==(const InOutGroup&) const = default;
};

// One movement kind the small-device page can create: its icon and title.
struct InOutCreateRow {
    Q_GADGET
    QML_VALUE_TYPE(inOutCreateChoice)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
public:
    QString icon;
    QString title;
    bool operator==(const InOutCreateRow&) const = default;
};

// The card of a row, as a QML value.
QVariant inOutCardVariant(const InOutTransactionItemModel& row, qint64 number, const S& s);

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
