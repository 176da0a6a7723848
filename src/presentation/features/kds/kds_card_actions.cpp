#include "presentation/features/kds/kds_card_actions.h"

#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/features/kds/kds_order_bloc.h"

#include <QPointer>

namespace pos {

KdsCardActions::KdsCardActions(std::weak_ptr<KdsOrderBloc> orders, Print print)
    : orders_(std::move(orders)), print_(std::move(print)) {}

KdsCardActions::Print KdsCardActions::printerOf(std::shared_ptr<PrinterDeviceBloc> printer) {
    return [printer](const ServedOrderPrint& ticket) {
        if (printer && !printer->isClosed()) printer->add(StartPrintServedItemEvent{ticket});
    };
}

KdsServeCallback KdsCardActions::outcome(QObject* card, Done done) const {
    return [print = print_, card = QPointer<QObject>(card), done = std::move(done)](KdsServeOutcome o) {
        if (!o.error && o.order && print) print(*o.order);
        if (!card || !done) return;
        done(o.error ? std::optional<QString>(kdsOrderErrorMessage(*o.error)) : std::nullopt);
    };
}

bool KdsCardActions::serveItem(const QString& itemId, QObject* card, Done done) const {
    auto bloc = orders_.lock();
    if (!bloc || bloc->isClosed() || itemId.isEmpty()) return false;
    bloc->add(KdsServedItemOrderEvent{itemId, outcome(card, std::move(done))});
    return true;
}

bool KdsCardActions::completeOrder(const KdsOrder& order, QObject* card, Done done) const {
    auto bloc = orders_.lock();
    if (!bloc || bloc->isClosed() || !order.id || !KdsOrderX::isServing(order)) return false;
    bloc->add(KdsCompleteOrderEvent{order, outcome(card, std::move(done))});
    return true;
}

}  // namespace pos
