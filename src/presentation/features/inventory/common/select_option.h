#pragma once
// One choice of an inventory select field and its sheet, and the rules both follow: which title
// the field shows for the current value, which rows the sheet marks, and which rows a search
// keeps. The caller owns the current value; the field and the sheet never read `selected`.
//
// In QML an option is the map {title, value, selected}; `value` is any value (a warehouse id, a
// unit code, an enumeration member) and is compared with the current value by equality.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace pos::inventory {

// The pause of a typed search in the inventory lists and sheets, and its name (the audit list's
// search box uses the same name).
inline constexpr int kInventorySearchPauseMs = 500;
inline constexpr char kInventorySearchPauseName[] = "search_inventory_audit";

struct SelectOption {
    QString title;
    QVariant value;
    // Carried only: the current choice is handed to the field and the sheet apart.
    bool selected = false;

    bool operator==(const SelectOption&) const = default;

    QVariantMap toVariant() const;
    // From the QML map; a missing title reads as the empty text, a missing value as absent.
    static SelectOption fromVariant(const QVariant& item);
};

namespace SelectOptionRules {

// Absent (undefined) or null: nothing is chosen.
bool isPresent(const QVariant& value);
// The equality the field and the sheet use: two absent values are equal, numbers compare by
// value, other values only when they are of one type ("1" is not 1).
bool sameValue(const QVariant& a, const QVariant& b);
// The title of the first option whose value equals the current one; absent when nothing is chosen,
// the list is empty or no option has that value.
std::optional<QString> selectedLabel(const std::vector<SelectOption>& options, const QVariant& selectedValue);
// The options whose title, lower-cased, contains the query, lower-cased, in their order; an empty
// query keeps them all. The query is taken as typed: not trimmed, accents not folded.
std::vector<SelectOption> filter(const std::vector<SelectOption>& options, const QString& query);

std::vector<SelectOption> fromVariantList(const QVariantList& items);
QVariantList toVariantList(const std::vector<SelectOption>& options);

}  // namespace SelectOptionRules

}  // namespace pos::inventory
