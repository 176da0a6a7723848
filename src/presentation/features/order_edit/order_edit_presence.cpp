#include "presentation/features/order_edit/order_edit_presence.h"

#include "presentation/common/order_edit/order_bloc.h"
#include "shell/services/registry_lookup.h"

namespace pos {

OrderEditPresence::OrderEditPresence(QObject* parent)
    : OrderEditPresence(fromRegistry<OrderBloc>("Selling side panel"), parent) {}

OrderEditPresence::OrderEditPresence(std::shared_ptr<OrderBloc> order, QObject* parent)
    : QObject(parent), order_(std::move(order)) {
    if (!order_) return;
    editing_ = order_->isEditOrder();
    sub_ = order_->listen([this](const OrderState&) {
        const bool now = order_->isEditOrder();
        if (now == editing_) return;
        editing_ = now;
        Q_EMIT editingChanged();
    });
}

}  // namespace pos
