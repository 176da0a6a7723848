#include "presentation/features/inventory/common/trans_type_description.h"

#include "common/core/gadget_rows.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_rows.h"

#include <QVariantMap>

namespace pos::inventory {

namespace {
const QString kVendorKind = QStringLiteral("vendor");
const QString kWarehouseKind = QStringLiteral("warehouse");
const QString kLostKind = QStringLiteral("lost");
const QString kDestructionKind = QStringLiteral("destruction");
const QString kBalanceKind = QStringLiteral("balance");
const QString kOrderKind = QStringLiteral("order");
}  // namespace

const std::vector<TypeTone>& typeTones() {
    static const std::vector<TypeTone> table{
        {kVendorKind, Tone::Supply}, {kWarehouseKind, Tone::Transfer}, {kLostKind, Tone::Loss},
        {kDestructionKind, Tone::Disposal}, {kBalanceKind, Tone::Balance}, {kOrderKind, Tone::Sale},
    };
    return table;
}

Tone typeToneOf(const QString& key) {
    for (const TypeTone& entry : typeTones())
        if (entry.key == key) return entry.tone;
    return Tone::Neutral;
}

QString transTypeText(const QString& key) {
    const S& s = S::current();
    if (key == kVendorKind) return s.invTransactionVendor();
    if (key == kWarehouseKind) return s.invTransactionWarehouse();
    if (key == kLostKind) return s.invTransactionLost();
    if (key == kDestructionKind) return s.invTransactionDestruction();
    if (key == kBalanceKind) return s.invTransactionBalance();
    if (key == kOrderKind) return s.invTransactionOrder();
    return {};
}

TransEnds describeTransType(TransactionTypeEnum type, const QString& sourceName, const QString& destinationName,
                            const QString& orderId) {
    const S& s = S::current();
    const TransEnd source{sourceName, kWarehouseKind};
    const TransEnd destination{destinationName, kWarehouseKind};
    const TransEnd lost{s.invTransactionLost(), kLostKind};
    const TransEnd destruction{s.invTransactionDestruction(), kDestructionKind};
    const TransEnd balance{s.invTransactionBalance(), kBalanceKind};
    const TransEnd order{s.invTransactionOrder() + QStringLiteral(" #") + orderId, kOrderKind};
    using T = TransactionTypeEnum;
    switch (type) {
    case T::importFromVendorsToWarehouses: return {{sourceName, kVendorKind}, destination};
    case T::importFromLostToWarehouses: return {lost, destination};
    case T::importFromOrderToWarehouses: return {order, destination};
    case T::importFromBalanceToWarehouses: return {balance, destination};
    case T::transferFromWarehousesToVendors: return {source, {destinationName, kVendorKind}};
    case T::transferFromWarehousesToWarehouses: return {source, destination};
    case T::transferFromWarehousesToDestruction: return {source, destruction};
    case T::transferFromWarehousesToLost: return {source, lost};
    case T::transferFromWarehousesToOrder: return {source, order};
    case T::transferFromWarehousesToBalance: return {source, balance};
    case T::transferFromLostToDestruction: return {lost, destruction};
    case T::unknown: break;
    }
    return {{sourceName, {}}, {destinationName, {}}};
}

TransTypeDescription::TransTypeDescription(QObject* parent) : QObject(parent) { update(); }

void TransTypeDescription::setTransactionType(const QString& type) {
    if (type_ == type) return;
    type_ = type;
    update();
    Q_EMIT inputChanged();
}

void TransTypeDescription::setSourceName(const QString& name) {
    if (sourceName_ == name) return;
    sourceName_ = name;
    update();
    Q_EMIT inputChanged();
}

void TransTypeDescription::setDestinationName(const QString& name) {
    if (destinationName_ == name) return;
    destinationName_ = name;
    update();
    Q_EMIT inputChanged();
}

void TransTypeDescription::setOrderId(const QString& id) {
    if (orderId_ == id) return;
    orderId_ = id;
    update();
    Q_EMIT inputChanged();
}

void TransTypeDescription::update() {
    const TransEnds next = describeTransType(transactionTypeFromString(type_), sourceName_, destinationName_, orderId_);
    if (next == ends_) return;
    ends_ = next;
    Q_EMIT endsChanged();
}

QVariantList TransTypeDescription::legend() {
    QVariantList entries;
    for (const TypeTone& entry : typeTones())
        entries.append(rowValue(InventoryLegendEntry{entry.key, transTypeText(entry.key), int(entry.tone)}));
    return entries;
}

}  // namespace pos::inventory
