#include "presentation/features/inventory/reports/report_page_parts.h"

#include "data/models/inventory/master_data.h"
#include "generated/s.h"

#include <QVariantMap>

namespace pos::inventory::ReportPage {

QStringList warehouseEntries(const std::vector<WarehouseModel>& warehouses) {
    QStringList out{S::current().invFiltersAllWarehouses()};
    for (const auto& w : warehouses) out << (w.name && !w.name->isEmpty() ? *w.name : S::current().invStockUnknown());
    return out;
}

int warehouseIndex(const std::vector<WarehouseModel>& warehouses, const std::optional<QString>& selectedId) {
    if (!selectedId) return 0;
    for (size_t i = 0; i < warehouses.size(); ++i)
        if (warehouses[i].id == selectedId) return int(i) + 1;
    return 0;
}

std::optional<QString> warehouseAt(const std::vector<WarehouseModel>& warehouses, int index) {
    if (index > 0 && index <= int(warehouses.size())) return warehouses[size_t(index - 1)].id;
    return std::nullopt;
}

int unitPlace(const QVariantList& choices, const QString& unit) {
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].toMap().value(QStringLiteral("code")).toString() == unit) return i;
    return -1;
}

}  // namespace pos::inventory::ReportPage
