#pragma once
// The orders this terminal charged through the LAN deduct service whose payment the back office
// has not recorded yet. Kept in the preference store, so a restart keeps them: such an order is
// never charged again, only its payment is recorded.
#include <QString>
#include <QStringList>
#include <memory>

namespace pos {

class PreferenceStore;

class DeductChargeMemory {
public:
    static constexpr const char* kKey = "deductChargedOrders";
    // Without a store the memory lasts for this run only.
    explicit DeductChargeMemory(std::shared_ptr<PreferenceStore> store = nullptr);

    bool isCharged(const QString& orderId) const;
    void markCharged(const QString& orderId);
    void forget(const QString& orderId);

private:
    QStringList read() const;
    void write(const QStringList& ids);

    std::shared_ptr<PreferenceStore> store_;
    QStringList memory_;
};

}  // namespace pos
