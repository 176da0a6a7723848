#include "presentation/features/shift/cash_count_sheet_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift/cash_out_sheet_model.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/common/shift/shift_error_type.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <cmath>

namespace pos {

namespace CashCountRules {

double countedCents(const QString& amountText) { return double(toCents(CashOutRules::amountOf(amountText))); }

double overAndShort(const QString& amountText, double netCashCents) {
    return roundHalfAwayFromZero(countedCents(amountText) - netCashCents);
}

Difference differenceOf(double cents) {
    if (cents > 0) return Difference::over;
    if (cents < 0) return Difference::short_;
    return Difference::even;
}

ShiftAddCashCountRequest requestOf(const QString& shopId, const QString& reason, const QString& amountText) {
    return {shopId, countedCents(amountText), CashOverAndShortRequest{reason, std::nullopt}};
}

}  // namespace CashCountRules

namespace {
const char* const kScreen = "Cash-count sheet";

QString currentShopId(const std::shared_ptr<UserCubit>& user) {
    if (!user || !user->state().currentShop) return QString();
    return user->state().currentShop->shopId.value_or(QString());
}
}  // namespace

CashCountSheetModel::CashCountSheetModel(QObject* parent) : CashCountSheetModel(fromRegistry<UserCubit>(kScreen), parent) {}

CashCountSheetModel::CashCountSheetModel(std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent), user_(std::move(user)) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

CashCountSheetModel::~CashCountSheetModel() { messages::removeLanguageListener(this); }

QObject* CashCountSheetModel::cubit() const { return cubit_.get(); }

void CashCountSheetModel::setCubit(QObject* cubit) {
    auto next = ShiftCubit::of(cubit);
    if (next == cubit_) return;
    cubit_ = std::move(next);
    shiftWatch_ = cubit_ ? cubit_->listen([this](const ShiftState&) { Q_EMIT changed(); }) : Subscription{};
    Q_EMIT changed();
}

void CashCountSheetModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void CashCountSheetModel::setAmountText(const QString& text) {
    if (amountText_ == text) return;
    amountText_ = text;
    Q_EMIT changed();
}

void CashCountSheetModel::setReason(const QString& reason) {
    if (reason_ == reason) return;
    reason_ = reason;
    reasonValid_ = !reason.isEmpty();
    Q_EMIT changed();
}

QString CashCountSheetModel::reasonError() const { return reasonValid_ ? QString() : S::current().reasonRequired(); }

double CashCountSheetModel::netCash() const {
    if (!cubit_ || !cubit_->state().shift) return 0;
    return cubit_->state().shift->netCash;
}

QString CashCountSheetModel::netCashText() const { return formatCurrency(netCash()); }

QString CashCountSheetModel::differenceLabel() const {
    const S& s = S::current();
    switch (CashCountRules::differenceOf(overAndShort())) {
    case CashCountRules::Difference::over: return s.over();
    case CashCountRules::Difference::short_: return s.short_();
    case CashCountRules::Difference::even: break;
    }
    return s.shortOrOver();
}

QString CashCountSheetModel::differenceText() const { return formatCurrency(std::abs(overAndShort())); }

QString CashCountSheetModel::differenceKind() const {
    switch (CashCountRules::differenceOf(overAndShort())) {
    case CashCountRules::Difference::over: return QStringLiteral("over");
    case CashCountRules::Difference::short_: return QStringLiteral("short");
    case CashCountRules::Difference::even: break;
    }
    return QStringLiteral("even");
}

void CashCountSheetModel::confirm() {
    if (!canConfirm() || !cubit_) return;
    const ShiftAddCashCountRequest request = CashCountRules::requestOf(currentShopId(user_), reason_, amountText_);
    busy_ = true;
    Q_EMIT changed();
    const auto answered = boundCallback(this, [this](std::optional<QString> error) {
        busy_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        if (!error) {
            if (toasts) toasts->showSuccess(s.updateCashCountSuccess());
            Q_EMIT succeeded();
            return;
        }
        const auto notice = cubit_ ? cubit_->noticeOf(*error) : std::nullopt;
        if (toasts) toasts->showError(notice.value_or(ShiftErrorTypeExt::messageOf(*error, s)));
    });
    spawn(cubit_->addCashCount(answered, request), QStringLiteral("CashCountSheetModel.confirm"));
}

}  // namespace pos
