#include "presentation/features/inventory/common/inventory_parties.h"

#include "presentation/features/inventory/common/inventory_cubit.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

namespace {

template <class Party>
QVariantMap partyFields(const Party& party) {
    QVariantMap m;
    if (party.id) m.insert(QStringLiteral("id"), *party.id);
    if (party.name) m.insert(QStringLiteral("name"), *party.name);
    if (party.code) m.insert(QStringLiteral("code"), *party.code);
    if (party.phoneNumber) m.insert(QStringLiteral("phoneNumber"), *party.phoneNumber);
    if (party.location) m.insert(QStringLiteral("address"), LocationModelExt::displayAddress(*party.location));
    return m;
}

template <class Party>
QVariantList partyMaps(const std::vector<Party>& parties) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(parties.size()));
    for (const Party& p : parties) out.push_back(partyVariant(p));
    return out;
}

template <class Party>
QVariantList livePartyMaps(const std::vector<Party>& parties) {
    QVariantList out;
    for (const Party& p : parties)
        if (!p.deletedAt) out.push_back(partyVariant(p));
    return out;
}

}  // namespace

QVariantMap partyVariant(const VendorModel& vendor) { return partyFields(vendor); }
QVariantMap partyVariant(const WarehouseModel& warehouse) { return partyFields(warehouse); }
QVariantList partyList(const std::vector<VendorModel>& vendors) { return partyMaps(vendors); }
QVariantList partyList(const std::vector<WarehouseModel>& warehouses) { return partyMaps(warehouses); }
QVariantList livePartyList(const std::vector<VendorModel>& vendors) { return livePartyMaps(vendors); }
QVariantList livePartyList(const std::vector<WarehouseModel>& warehouses) { return livePartyMaps(warehouses); }

InventoryPartiesModel::InventoryPartiesModel(QObject* parent)
    : InventoryPartiesModel(fromRegistry<InventoryCubit>("InventoryParties"), parent) {}

InventoryPartiesModel::InventoryPartiesModel(std::shared_ptr<InventoryCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)) {
    if (!cubit_) return;
    apply(cubit_->state());
    subscription_ = cubit_->listen([this](const InventoryState& state) { apply(state); });
}

InventoryPartiesModel::~InventoryPartiesModel() = default;

void InventoryPartiesModel::apply(const InventoryState& state) {
    // Loads of the units or of an ingredient page leave both lists as they are.
    if (applied_ && state.vendors == shownVendors_ && state.warehouses == shownWarehouses_) return;
    applied_ = true;
    shownVendors_ = state.vendors;
    shownWarehouses_ = state.warehouses;
    vendors_ = partyList(shownVendors_);
    warehouses_ = partyList(shownWarehouses_);
    Q_EMIT changed();
}

}  // namespace pos::inventory
