#pragma once
// The vendors and warehouses as the selection views take them: a party map {id, name, code,
// phoneNumber, address} per record, a key left out where the record has no value, `address`
// the one-line form of the party's location (absent without a location).
//
// InventoryParties gives the lists of the section's shared holder to QML and follows its loads;
// the warehouses come as the holder has them, deleted ones included.
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <vector>

namespace pos::inventory {

class InventoryCubit;
struct InventoryState;

QVariantMap partyVariant(const VendorModel& vendor);
QVariantMap partyVariant(const WarehouseModel& warehouse);
QVariantList partyList(const std::vector<VendorModel>& vendors);
QVariantList partyList(const std::vector<WarehouseModel>& warehouses);
// The same without the deleted ones: what a new movement may be given as an end.
QVariantList livePartyList(const std::vector<VendorModel>& vendors);
QVariantList livePartyList(const std::vector<WarehouseModel>& warehouses);

class InventoryPartiesModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InventoryParties)
    Q_PROPERTY(QVariantList vendors READ vendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses NOTIFY changed FINAL)
public:
    // The section's shared holder from the registry (nothing listed without one).
    explicit InventoryPartiesModel(QObject* parent = nullptr);
    explicit InventoryPartiesModel(std::shared_ptr<InventoryCubit> cubit, QObject* parent = nullptr);
    ~InventoryPartiesModel() override;

    QVariantList vendors() const { return vendors_; }
    QVariantList warehouses() const { return warehouses_; }

Q_SIGNALS:
    void changed();

private:
    void apply(const InventoryState& state);
    std::shared_ptr<InventoryCubit> cubit_;
    Subscription subscription_;
    std::vector<VendorModel> shownVendors_;
    std::vector<WarehouseModel> shownWarehouses_;
    QVariantList vendors_, warehouses_;
    bool applied_ = false;
};

}  // namespace pos::inventory
