#pragma once
// What the warehouse list's card shows of one warehouse, as QML reads it.
#include <QVariantMap>

namespace pos::inventory {

struct WarehouseModel;
struct WarehouseStockValueModel;

namespace WarehouseCard {
// { id, name, phone, address, code, isSync, canDelete, hasStock, stockText, valueText }; the
// pills only with a stock value.
QVariantMap of(const WarehouseModel& warehouse, const WarehouseStockValueModel* stock);
}  // namespace WarehouseCard

}  // namespace pos::inventory
