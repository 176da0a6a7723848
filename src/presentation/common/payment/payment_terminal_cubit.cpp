#include "presentation/common/payment/payment_terminal_cubit.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/payment/payment_interactor.h"

#include <algorithm>

namespace pos {

PaymentTerminalCubit::PaymentTerminalCubit(std::shared_ptr<PaymentInteractor> payments)
    : Cubit<PaymentTerminalState>(PaymentTerminalState{}, QStringLiteral("PaymentTerminalCubit")),
      payments_(std::move(payments)) {}

std::optional<QString> PaymentTerminalCubit::getSelectedTerminalId() {
    try {
        const std::optional<QString> id = payments_ ? payments_->getSelectedPaymentTerminal() : std::nullopt;
        if (id) {
            PaymentTerminalState s = state();
            s.selectedTerminalId = id;
            emitState(s);
        }
        return id;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[TERMINAL] the kept payment terminal could not be read"), std::current_exception());
    }
    return std::nullopt;
}

QCoro::Task<> PaymentTerminalCubit::getPaymentTerminals() {
    std::optional<QString> id = getSelectedTerminalId();
    if (!payments_) co_return;
    auto payments = payments_;
    try {
        const auto reply = co_await payments->paymentTerminals();
        const std::vector<PaymentTerminalDevice> list = reply.data.value_or(std::vector<PaymentTerminalDevice>{});
        const bool listed =
            id && std::any_of(list.begin(), list.end(), [&](const PaymentTerminalDevice& t) { return t.serialNumber == id; });
        PaymentTerminalState s = state();
        if (id && !listed) {
            // The kept terminal is gone: forget it rather than send payments to it.
            payments_->removePaymentTerminalDevice();
            id.reset();
            s.selectedTerminalId.reset();
        }
        if (!id && list.size() == 1 && list.front().serialNumber) {
            id = list.front().serialNumber;
            payments_->savePaymentTerminalDevice(*id);
            s.selectedTerminalId = id;
        }
        s.list = list;
        emitState(s);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[TERMINAL] the payment terminals could not be loaded"), std::current_exception());
    }
}

void PaymentTerminalCubit::selectedPaymentTerminal(const QString& serialNumber) {
    if (payments_) payments_->savePaymentTerminalDevice(serialNumber);
    PaymentTerminalState s = state();
    s.selectedTerminalId = serialNumber;
    emitState(s);
}

void PaymentTerminalCubit::clear() { emitState(PaymentTerminalState{}); }

}  // namespace pos
