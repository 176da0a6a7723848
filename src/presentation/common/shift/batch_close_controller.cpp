#include "presentation/common/shift/batch_close_controller.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/shift/close_batch_sheet_model.h"
#include "presentation/common/shift/shift_money_moves.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>

namespace pos {

bool BatchCloseRules::desktopShows(const std::vector<PaymentMethodModel>& batchClosable, const std::optional<UserInfo>& user) {
    return !batchClosable.empty() && user && UserExt::canCloseBatch(*user);
}

bool BatchCloseRules::smallShows(bool hasPaymentCredit, const std::optional<UserInfo>& user) {
    return hasPaymentCredit && user && UserExt::canCloseBatch(*user);
}

bool BatchCloseRules::opensSheet(const PaymentMethodModel& method) {
    return PaymentMethodSettingEx::isFinix(method) && method.isTipDistribution;
}

struct BatchCloseController::Subs {
    Subscription settings, user;
};

BatchCloseController::BatchCloseController(QObject* parent)
    : BatchCloseController(fromRegistry<SettingCubit>("BatchCloseButton"), fromRegistry<UserCubit>("BatchCloseButton"), parent) {}

BatchCloseController::BatchCloseController(std::shared_ptr<SettingCubit> settings, std::shared_ptr<UserCubit> user,
                                           QObject* parent)
    : QObject(parent), settings_(std::move(settings)), user_(std::move(user)), subs_(std::make_unique<Subs>()) {
    if (settings_) subs_->settings = settings_->listen([this](const SettingState&) { Q_EMIT changed(); });
    if (user_) subs_->user = user_->listen([this](const UserState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

BatchCloseController::~BatchCloseController() { messages::removeLanguageListener(this); }

void BatchCloseController::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

bool BatchCloseController::desktopVisible() const {
    if (!settings_ || !user_) return false;
    return BatchCloseRules::desktopShows(settings_->paymentMethodCanBatchClose(), user_->state().user);
}

bool BatchCloseController::smallVisible() const {
    if (!settings_ || !user_) return false;
    return BatchCloseRules::smallShows(settings_->hasPaymentCredit(), user_->state().user);
}

QVariantList BatchCloseController::methods() const {
    QVariantList out;
    for (size_t i = 0; i < methods_.size(); ++i)
        out.push_back(rowValue(ShiftMethodRow{PaymentMethodSettingEx::displayName(methods_[i]), static_cast<int>(i) == selected_}));
    return out;
}

void BatchCloseController::tap() {
    if (busy_) return;
    methods_ = settings_ ? settings_->paymentMethodCanBatchClose() : std::vector<PaymentMethodModel>{};
    selected_ = methods_.empty() ? -1 : 0;
    Q_EMIT changed();
    Q_EMIT dialogRequested();
}

void BatchCloseController::select(int index) {
    if (index < 0 || index >= static_cast<int>(methods_.size()) || index == selected_) return;
    selected_ = index;
    Q_EMIT changed();
}

void BatchCloseController::confirm() {
    if (!canConfirm()) return;
    chosen_ = methods_[static_cast<size_t>(selected_)];
    if (BatchCloseRules::opensSheet(*chosen_)) {
        Q_EMIT sheetRequested();
        return;
    }
    run(std::nullopt);
}

void BatchCloseController::closeWithSheet(CloseBatchSheetModel* sheet) {
    if (!sheet || !chosen_) return;
    auto distribution = sheet->submit();
    if (!distribution) return;
    run(std::move(distribution));
}

void BatchCloseController::run(std::optional<DistributionData> distribution) {
    if (busy_ || !chosen_) return;
    busy_ = true;
    Q_EMIT changed();
    if (!LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().show();
    const PaymentProviderMethod provider =
        PaymentProviderMethodExtension::fromMethodNameWithFallback(chosen_->provider ? chosen_->provider->method : std::nullopt);
    if (!closer_) {
        finish(QStringLiteral("error"));
        return;
    }
    closer_(boundCallback(this, [this](std::optional<QString> error) { finish(std::move(error)); }), std::move(distribution),
            provider);
}

void BatchCloseController::finish(std::optional<QString> error) {
    if (!busy_) return;  // a second answer to one batch close
    busy_ = false;
    if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
    const S& s = S::current();
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) {
        if (error)
            t->showError(BatchCloseBook::noticeOf(*error).value_or(s.networkFailed()), s.notification());
        else
            t->showSuccess(s.closeBatchSuccess(), s.notification());
    }
    Q_EMIT changed();
}

}  // namespace pos
