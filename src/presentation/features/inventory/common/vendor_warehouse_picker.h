#pragma once
// The one list of vendors and warehouses that stock movements pick a party from, and the rules of
// its sheet and of the two fields that open it.
//
// A party reaches QML as the map {id, name, code, phoneNumber, address}: a key is left out where
// the record has no value, `address` being the one-line form of the party's location
// (partyVariant makes the map from a record).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace pos::inventory {

enum class SelectedType { vendor, warehouse };

// "SelectedType.vendor", "SelectedType.warehouse".
QString toString(SelectedType type);
// "vendor", "warehouse": the kind as QML reads it.
QString kindName(SelectedType type);

// One entry of the picker's list.
struct PickerEntry {
    SelectedType type = SelectedType::vendor;
    QString name;  // empty when the party has none
    QString id;    // empty when the party has none
    std::optional<QString> code;
    std::optional<QString> phoneNumber;
    std::optional<QString> address;

    bool operator==(const PickerEntry&) const = default;
};

namespace VendorWarehousePicker {

// The vendors first, in their order, then the warehouses.
std::vector<PickerEntry> items(const QVariantList& vendors, const QVariantList& warehouses);
// The entries whose name, code, phone number and address (the absent ones left out, joined by
// single blanks, lower-cased) contain the query, trimmed and lower-cased; an empty query keeps
// every entry. The id is not searched; accents are not folded.
std::vector<PickerEntry> filterItems(const std::vector<PickerEntry>& entries, const QString& query);

// What a tap on an entry's card does: nothing for a disabled id; otherwise the sheet closes, and
// only an id other than the current one reaches the callback.
struct Choice {
    bool close = false;
    bool notify = false;
};
Choice choose(const PickerEntry& entry, const std::optional<QString>& selectedId, const QStringList& disabledIds);

// The filter field's text for the current id: the name of the first vendor with that id, else
// (no such vendor, or one without a name) of the first warehouse with it; absent otherwise.
std::optional<QString> selectedLabel(const QVariantList& vendors, const QVariantList& warehouses,
                                     const std::optional<QString>& selectedId);

// The form field's items, [{label, value}]: one per vendor, then one per warehouse, the id as the
// value and the name as the label (the empty text for either when absent).
QVariantList dropdownItems(const QVariantList& vendors, const QVariantList& warehouses);

// A QML value as an optional id: a text, or absent for anything else.
std::optional<QString> idOf(const QVariant& value);

}  // namespace VendorWarehousePicker

}  // namespace pos::inventory
