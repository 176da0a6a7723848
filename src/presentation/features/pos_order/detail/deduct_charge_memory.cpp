#include "presentation/features/pos_order/detail/deduct_charge_memory.h"

#include "common/log/logger.h"
#include "data/local/prefs/preference_store.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace pos {

DeductChargeMemory::DeductChargeMemory(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) { memory_ = read(); }

QStringList DeductChargeMemory::read() const {
    if (!store_) return memory_;
    const auto text = store_->getString(QString::fromLatin1(kKey));
    if (!text) return {};
    QStringList out;
    for (const auto& v : QJsonDocument::fromJson(text->toUtf8()).array())
        if (v.isString()) out.append(v.toString());
    return out;
}

void DeductChargeMemory::write(const QStringList& ids) {
    memory_ = ids;
    if (!store_) return;
    const QByteArray text = QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact);
    const bool saved = ids.isEmpty() ? store_->remove(QString::fromLatin1(kKey))
                                     : store_->setString(QString::fromLatin1(kKey), QString::fromUtf8(text));
    if (!saved) logger().e(QStringLiteral("The charged deduct orders could not be saved: %1").arg(ids.join(QLatin1Char(','))));
}

bool DeductChargeMemory::isCharged(const QString& orderId) const { return !orderId.isEmpty() && memory_.contains(orderId); }

void DeductChargeMemory::markCharged(const QString& orderId) {
    if (orderId.isEmpty() || memory_.contains(orderId)) return;
    QStringList ids = memory_;
    ids.append(orderId);
    write(ids);
}

void DeductChargeMemory::forget(const QString& orderId) {
    if (!memory_.contains(orderId)) return;
    QStringList ids = memory_;
    ids.removeAll(orderId);
    write(ids);
}

}  // namespace pos
