#include "presentation/common/order_edit/order_edit_opener.h"

#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

OrderEditOpener::OrderEditOpener(QObject* parent) : QObject(parent) {}

OrderEditOpener::~OrderEditOpener() {
    if (opening_) LoadingOverlay::instance().hide();
}

void OrderEditOpener::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void OrderEditOpener::setSmallDevice(bool on) {
    if (small_ == on) return;
    small_ = on;
    Q_EMIT smallDeviceChanged();
}

void OrderEditOpener::open(const QString& orderId) {
    if (orderId.isEmpty() || opening_) return;
    auto order = fromRegistry<OrderBloc>("Payment");
    if (!order) return;
    opening_ = true;
    Q_EMIT openingChanged();
    LoadingOverlay::instance().show();
    const auto answer = boundCallback(this, [this, orderId](std::optional<QString> error) {
        opening_ = false;
        Q_EMIT openingChanged();
        LoadingOverlay::instance().hide();
        if (error) {
            // Only a code of the order edit has a message of its own.
            const auto type = orderEditTypeErrorFromString(*error);
            const QString text = type ? message(*type) : S::current().networkFailed();
            if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(text, S::current().notification());
            return;
        }
        loaded(orderId);
    });
    order->add(AddOrderWithIdEvent{orderId, answer});
}

void OrderEditOpener::loaded(const QString&) {
    Navigator* nav = Navigator::root();
    if (!nav) return;
    if (small_) {
        OrderEditArgs args;
        args.fromPayment = true;
        RouteResult edit = nav->push(QStringLiteral("/editOrder"), args);
        QPointer<OrderEditOpener> self(this);
        if (edit)
            QObject::connect(edit.get(), &PendingRoute::completed, this, [self](const QVariant& result) {
                if (self && result.toBool()) Q_EMIT self->saved();
            });
        return;
    }
    // The payment did not change the order: it closes with false, and the home shows the edit.
    nav->pop(QVariant(false));
    if (nav->canPop() && nav->currentName() != QLatin1String("/home")) nav->pop();
}

}  // namespace pos
