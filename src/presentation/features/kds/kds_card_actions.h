#pragma once
// A card's serve and complete. The after-serving ticket of an accepted reply is printed whatever
// became of the card meanwhile (the item was served in the kitchen either way); the card hears
// the outcome only while it still exists, so a late result touches nothing on screen.
#include "presentation/features/kds/kds_order_events.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class KdsOrderBloc;
class PrinterDeviceBloc;

class KdsCardActions {
public:
    using Print = std::function<void(const ServedOrderPrint&)>;
    // Nothing on success, else the message to show.
    using Done = std::function<void(std::optional<QString> message)>;

    KdsCardActions(std::weak_ptr<KdsOrderBloc> orders, Print print);
    // Prints on every printer set up for after-serving tickets.
    static Print printerOf(std::shared_ptr<PrinterDeviceBloc> printer);

    // Each answers whether a request went out: nothing is sent for an item without id, nor for
    // an order without id or with nothing left to serve.
    bool serveItem(const QString& itemId, QObject* card, Done done) const;
    bool completeOrder(const KdsOrder& order, QObject* card, Done done) const;

private:
    KdsServeCallback outcome(QObject* card, Done done) const;

    std::weak_ptr<KdsOrderBloc> orders_;
    Print print_;
};

}  // namespace pos
