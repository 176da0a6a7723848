#include "presentation/features/shift/cash_out_sheet_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/project.h"
#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/common/shift/shift_error_type.h"
#include "presentation/features/shift/shift_panels.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace CashOutRules {

double amountOf(const QString& text) { return parseAmount(cleanTextInputCurrency(text)); }

std::vector<double> suggestions(Currency currency) {
    const double factor = currency == Currency::vnd ? 1000 : 1;
    return {10 * factor, 20 * factor, 50 * factor, 100 * factor};
}

QString fieldTextOf(double amount) { return formatInputCurrency(roundWithCurrency(amount)); }

bool canConfirm(const QString& reason, const QString& amountText) {
    return !reason.isEmpty() && toCents(amountOf(amountText)) > 0;
}

ShiftAddWithdrawalRequest requestOf(const QString& shopId, const QString& reason, const QString& amountText) {
    return ShiftAddWithdrawalRequest::fromTyped(shopId, reason, amountOf(amountText));
}

QVariantList withdrawalRows(const std::vector<ShiftWithdrawal>& withdrawals) {
    QVariantList out;
    for (const ShiftWithdrawal& w : withdrawals)
        out << QVariantMap{{QStringLiteral("reason"), w.reason.value_or(QString())},
                           {QStringLiteral("amountText"), formatCurrency(-w.amount.value_or(0))}};
    return out;
}

}  // namespace CashOutRules

namespace {
const char* const kCashOutSheetModelScreen = "Pay-out sheet";

QString cashOutSheetModelCurrentShopId(const std::shared_ptr<UserCubit>& user) {
    if (!user || !user->state().currentShop) return QString();
    return user->state().currentShop->shopId.value_or(QString());
}
}  // namespace

CashOutSheetModel::CashOutSheetModel(QObject* parent)
    : CashOutSheetModel(fromRegistry<UserCubit>(kCashOutSheetModelScreen), parent) {}

CashOutSheetModel::CashOutSheetModel(std::shared_ptr<UserCubit> user, QObject* parent) : QObject(parent), user_(std::move(user)) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

CashOutSheetModel::~CashOutSheetModel() { messages::removeLanguageListener(this); }

QObject* CashOutSheetModel::cubit() const { return cubit_.get(); }

void CashOutSheetModel::setCubit(QObject* cubit) {
    auto next = ShiftCubit::of(cubit);
    if (next == cubit_) return;
    cubit_ = std::move(next);
    Q_EMIT changed();
}

void CashOutSheetModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

QString CashOutSheetModel::title() const {
    const S& s = S::current();
    return Project::isOmbrix() ? s.withdraw() : s.cashOut();
}

void CashOutSheetModel::setAmountText(const QString& text) {
    if (amountText_ == text) return;
    amountText_ = text;
    amountValid_ = toCents(CashOutRules::amountOf(text)) > 0;
    Q_EMIT changed();
}

void CashOutSheetModel::setReason(const QString& reason) {
    if (reason_ == reason) return;
    reason_ = reason;
    reasonValid_ = !reason.isEmpty();
    Q_EMIT changed();
}

QString CashOutSheetModel::reasonError() const { return reasonValid_ ? QString() : S::current().reasonRequired(); }

QString CashOutSheetModel::amountError() const { return amountValid_ ? QString() : S::current().amountInvalid(); }

QVariantList CashOutSheetModel::suggestions() const {
    QVariantList out;
    for (const double amount : CashOutRules::suggestions(shopContext().currency))
        out << rowValue(ShiftAmountSuggestion{formatCurrency(amount, {.hasSymbol = true, .isCent = false}), CashOutRules::fieldTextOf(amount)});
    return out;
}

QString CashOutSheetModel::moneyText(double cents) const { return formatCurrency(cents); }

void CashOutSheetModel::confirm() {
    if (!canConfirm() || !cubit_) return;
    const ShiftAddWithdrawalRequest request =
        CashOutRules::requestOf(cashOutSheetModelCurrentShopId(user_), reason_, amountText_);
    const double cents = request.amount.value_or(0);
    busy_ = true;
    Q_EMIT changed();
    const auto answered = boundCallback(this, [this, cents](std::optional<QString> error) {
        busy_ = false;
        Q_EMIT changed();
        if (!error) {
            Q_EMIT succeeded(cents);
            return;
        }
        const auto notice = cubit_ ? cubit_->noticeOf(*error) : std::nullopt;
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showError(notice.value_or(ShiftErrorTypeExt::messageOf(*error, S::current())));
    });
    spawn(cubit_->addWithdrawal(answered, request), QStringLiteral("CashOutSheetModel.confirm"));
}

}  // namespace pos
