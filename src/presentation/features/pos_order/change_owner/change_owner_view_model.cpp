#include "presentation/features/pos_order/change_owner/change_owner_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/core/bound_task.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/pos_order/change_owner/change_owner_bloc.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>

namespace pos {

namespace {
constexpr const char* kScreen = "Change owner";
}

ChangeOwnerViewModel::ChangeOwnerViewModel(QObject* parent)
    : ChangeOwnerViewModel(fromRegistry<ChangeOwnerBloc>(kScreen), parent) {}

ChangeOwnerViewModel::ChangeOwnerViewModel(std::shared_ptr<ChangeOwnerBloc> bloc, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)) {
    if (bloc_) sub_ = bloc_->listen([this](const ChangeOwnerState&) { Q_EMIT stateChanged(); });
    messages::addLanguageListener(this, [this] { Q_EMIT stateChanged(); });
}

ChangeOwnerViewModel::~ChangeOwnerViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    if (bloc_) bloc_->close();
}

void ChangeOwnerViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void ChangeOwnerViewModel::setOrder(const QVariant& order) {
    if (!order.canConvert<PosOrder>()) return;
    order_ = order;
    selected_.clear();
    if (bloc_) bloc_->add(InitChangeOwnerEvent{order.value<PosOrder>()});
    Q_EMIT stateChanged();
}

QString ChangeOwnerViewModel::ownerText() const {
    const QString name = order_.canConvert<PosOrder>() ? PosOrderExt::serverName(order_.value<PosOrder>()) : QString();
    return S::current().ownerName(name);
}

bool ChangeOwnerViewModel::loading() const { return bloc_ && bloc_->state().status == ChangeOwnerStatus::loading; }

bool ChangeOwnerViewModel::empty() const { return !loading() && (!bloc_ || bloc_->state().employees.empty()); }

QVariantList ChangeOwnerViewModel::employees() const {
    QVariantList out;
    if (!bloc_) return out;
    for (const ShiftEmployee& e : bloc_->state().employees) {
        const QString id = e.id.value_or(QString());
        out.push_back(rowValue(EmployeeChoice{.id = id, .name = ShiftEmployeeExtension::fullName(e), .selected = !id.isEmpty() && id == selected_}));
    }
    return out;
}

void ChangeOwnerViewModel::select(const QString& employeeId) {
    if (selected_ == employeeId) return;
    selected_ = employeeId;
    Q_EMIT stateChanged();
}

QString ChangeOwnerViewModel::errorMessage(const QString& code) {
    return posOrderErrorMessage(code, S::current().networkFailed());
}

void ChangeOwnerViewModel::confirm() {
    if (!bloc_ || !canConfirm()) return;
    submitting_ = true;
    Q_EMIT stateChanged();
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        submitting_ = false;
        Q_EMIT stateChanged();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        if (!error) {
            if (toasts) toasts->showSuccess(S::current().changeOwnerSuccessfully(), S::current().notification());
            Q_EMIT done();
            return;
        }
        if (toasts) toasts->showError(errorMessage(*error), S::current().notification());
    });
    bloc_->add(SubmitChangeOwnerEvent{selected_, std::move(answer)});
}

}  // namespace pos
