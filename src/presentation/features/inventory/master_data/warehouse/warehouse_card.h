#pragma once
// What the warehouse list's card shows of one warehouse, as QML reads it.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantMap>

namespace pos::inventory {

struct WarehouseModel;
struct WarehouseStockValueModel;

// One card (typed for QML, see common/core/gadget_rows.h); the figures are empty without a stock
// value.
struct WarehouseCardRow {
    Q_GADGET
    QML_VALUE_TYPE(warehouseCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString phone MEMBER phone FINAL)
    Q_PROPERTY(QString address MEMBER address FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(bool isSync MEMBER isSync FINAL)
    Q_PROPERTY(bool canDelete MEMBER canDelete FINAL)
    Q_PROPERTY(bool hasStock MEMBER hasStock FINAL)
    Q_PROPERTY(QString stockText MEMBER stockText FINAL)
    Q_PROPERTY(QString valueText MEMBER valueText FINAL)
public:
    QString id;
    QString name;
    QString phone;
    QString address;
    QString code;
    bool isSync = false;
    bool canDelete = false;
    bool hasStock = false;
    QString stockText;
    QString valueText;
    bool operator==(const WarehouseCardRow&) const = default;
};

namespace WarehouseCard {
// The card of a warehouse; the pills only with a stock value.
WarehouseCardRow row(const WarehouseModel& warehouse, const WarehouseStockValueModel* stock);
// The same as a map (C++ readers).
QVariantMap of(const WarehouseModel& warehouse, const WarehouseStockValueModel* stock);
}  // namespace WarehouseCard

}  // namespace pos::inventory
