#include "presentation/features/inventory/common/vendor_warehouse_picker.h"

#include <QMetaType>

namespace pos::inventory {

QString toString(SelectedType type) {
    return type == SelectedType::vendor ? QStringLiteral("SelectedType.vendor") : QStringLiteral("SelectedType.warehouse");
}

QString kindName(SelectedType type) {
    return type == SelectedType::vendor ? QStringLiteral("vendor") : QStringLiteral("warehouse");
}

namespace VendorWarehousePicker {

namespace {

std::optional<QString> textOf(const QVariantMap& party, const char* key) {
    const auto it = party.constFind(QString::fromLatin1(key));
    if (it == party.cend() || !it->isValid() || it->isNull()) return std::nullopt;
    return it->toString();
}

PickerEntry entryOf(const QVariant& party, SelectedType type) {
    const QVariantMap map = party.toMap();
    PickerEntry e;
    e.type = type;
    e.name = textOf(map, "name").value_or(QString());
    e.id = textOf(map, "id").value_or(QString());
    e.code = textOf(map, "code");
    e.phoneNumber = textOf(map, "phoneNumber");
    e.address = textOf(map, "address");
    return e;
}

std::optional<QString> nameWithId(const QVariantList& parties, const QString& id) {
    for (const QVariant& party : parties) {
        const QVariantMap map = party.toMap();
        if (textOf(map, "id") == id) return textOf(map, "name");
    }
    return std::nullopt;
}

}  // namespace

std::vector<PickerEntry> items(const QVariantList& vendors, const QVariantList& warehouses) {
    std::vector<PickerEntry> out;
    out.reserve(static_cast<size_t>(vendors.size() + warehouses.size()));
    for (const QVariant& v : vendors) out.push_back(entryOf(v, SelectedType::vendor));
    for (const QVariant& w : warehouses) out.push_back(entryOf(w, SelectedType::warehouse));
    return out;
}

std::vector<PickerEntry> filterItems(const std::vector<PickerEntry>& entries, const QString& query) {
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty()) return entries;
    std::vector<PickerEntry> out;
    for (const PickerEntry& e : entries) {
        QStringList parts{e.name};
        for (const auto* part : {&e.code, &e.phoneNumber, &e.address})
            if (part->has_value()) parts.push_back(**part);
        if (parts.join(QLatin1Char(' ')).toLower().contains(wanted)) out.push_back(e);
    }
    return out;
}

Choice choose(const PickerEntry& entry, const std::optional<QString>& selectedId, const QStringList& disabledIds) {
    if (disabledIds.contains(entry.id)) return {};
    return {true, entry.id != selectedId};
}

std::optional<QString> selectedLabel(const QVariantList& vendors, const QVariantList& warehouses,
                                     const std::optional<QString>& selectedId) {
    if (!selectedId) return std::nullopt;
    if (auto vendorName = nameWithId(vendors, *selectedId)) return vendorName;
    return nameWithId(warehouses, *selectedId);
}

QVariantList dropdownItems(const QVariantList& vendors, const QVariantList& warehouses) {
    QVariantList out;
    for (const PickerEntry& e : items(vendors, warehouses))
        out.push_back(QVariantMap{{QStringLiteral("label"), e.name}, {QStringLiteral("value"), e.id}});
    return out;
}

std::optional<QString> idOf(const QVariant& value) {
    if (value.metaType().id() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

}  // namespace VendorWarehousePicker

}  // namespace pos::inventory
