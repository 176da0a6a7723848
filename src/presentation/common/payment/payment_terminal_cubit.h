#pragma once
// The card-payment terminal this POS works with. The choice is kept on the device (its serial
// number); the payment holders read it from there. A terminal is taken on its own only when the
// shop has exactly one; a kept choice the back office no longer lists is forgotten, and with
// several terminals the cashier chooses.
#include "common/core/state_holder.h"
#include "data/models/order/payment_method.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class PaymentInteractor;

struct PaymentTerminalState {
    std::vector<PaymentTerminalDevice> list;
    std::optional<QString> selectedTerminalId;
    bool operator==(const PaymentTerminalState&) const = default;
};

class PaymentTerminalCubit : public Cubit<PaymentTerminalState> {
public:
    explicit PaymentTerminalCubit(std::shared_ptr<PaymentInteractor> payments);

    // The kept serial number, published as the choice (an absent one leaves the state's).
    std::optional<QString> getSelectedTerminalId();
    // Reloads the shop's terminals and settles the choice; failures are logged.
    QCoro::Task<> getPaymentTerminals();
    void selectedPaymentTerminal(const QString& serialNumber);
    // Sign-out: the list and the choice leave the state; the kept choice stays on the device.
    void clear();
    // Several terminals and none chosen: the cashier has to pick one.
    bool needsChoice() const { return !state().selectedTerminalId && state().list.size() > 1; }

private:
    std::shared_ptr<PaymentInteractor> payments_;
};

}  // namespace pos
