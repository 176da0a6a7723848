#include "presentation/features/shift_management/money/manager_withdraw_sheet_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shift/shift_error_type.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/common/shift_mgm_modals.h"
#include "presentation/features/shift_management/common/shift_mgm_rows.h"
#include "presentation/features/shift_management/common/shift_move_question.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace ManagerWithdrawRules {

double amountCents(const QString& amountText) { return typedAmountCents(amountText); }

std::vector<double> suggestions(bool dong) {
    const double factor = dong ? 1000 : 1;
    return {10 * factor, 20 * factor, 50 * factor, 100 * factor};
}

QVariantList payoutRows(const std::vector<WithdrawalModel>& payouts) {
    QVariantList out;
    for (const WithdrawalModel& w : payouts)
        out << rowValue(ShiftMgmPayout{w.reason.value_or(QString()), formatCurrency(w.amount)});
    return out;
}

}  // namespace ManagerWithdrawRules

namespace {
constexpr const char* kManagerWithdrawSheet = "ManagerWithdrawBottomSheet";
}  // namespace

ManagerWithdrawSheetModel::ManagerWithdrawSheetModel(QObject* parent)
    : ManagerWithdrawSheetModel(fromRegistry<UserCubit>(kManagerWithdrawSheet), fromRegistry<SettingCubit>(kManagerWithdrawSheet),
                                parent) {}

ManagerWithdrawSheetModel::ManagerWithdrawSheetModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings,
                                                     QObject* parent)
    : QObject(parent), user_(std::move(user)), settings_(std::move(settings)) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ManagerWithdrawSheetModel::~ManagerWithdrawSheetModel() { messages::removeLanguageListener(this); }

QObject* ManagerWithdrawSheetModel::modals() const { return modals_.data(); }
void ManagerWithdrawSheetModel::setModals(QObject* modals) {
    auto* next = qobject_cast<ShiftMgmModals*>(modals);
    if (next == modals_) return;
    modals_ = next;
    Q_EMIT changed();
}

void ManagerWithdrawSheetModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void ManagerWithdrawSheetModel::setManagerId(const QString& id) {
    if (managerId_ == id) return;
    managerId_ = id;
    Q_EMIT changed();
}

QString ManagerWithdrawSheetModel::type() const { return ShiftMgmNames::of(type_); }
void ManagerWithdrawSheetModel::setType(const QString& type) {
    const auto next = ShiftMgmNames::withdrawalTypeOf(type).value_or(WithdrawalType::managerWithdrawal);
    if (next == type_) return;
    type_ = next;
    Q_EMIT changed();
}

QString ManagerWithdrawSheetModel::title() const {
    const S& s = S::current();
    return type_ == WithdrawalType::managerWithdrawal ? s.managerWithdraw() : s.purchasePayout();
}
QString ManagerWithdrawSheetModel::amountHeading() const {
    const S& s = S::current();
    return type_ == WithdrawalType::managerWithdrawal ? s.managerWithdrawAmount() : s.payoutAmount();
}
QString ManagerWithdrawSheetModel::reasonHeading() const {
    const S& s = S::current();
    return type_ == WithdrawalType::managerWithdrawal ? s.withdrawReason() : s.payoutReason();
}

void ManagerWithdrawSheetModel::setAmountText(const QString& text) {
    if (amountText_ == text) return;
    amountText_ = text;
    amountValid_ = ManagerWithdrawRules::amountCents(text) > 0;
    Q_EMIT changed();
}
QString ManagerWithdrawSheetModel::amountError() const { return amountValid_ ? QString() : S::current().amountInvalid(); }

void ManagerWithdrawSheetModel::setReason(const QString& text) {
    if (reason_ == text) return;
    reason_ = text;
    reasonValid_ = !text.isEmpty();
    Q_EMIT changed();
}
QString ManagerWithdrawSheetModel::reasonError() const { return reasonValid_ ? QString() : S::current().reasonRequired(); }

QVariantList ManagerWithdrawSheetModel::suggestions() const {
    QVariantList out;
    const bool dong = settings_ && settings_->state().currency == Currency::vnd;
    for (double v : ManagerWithdrawRules::suggestions(dong))
        out << rowValue(ShiftMgmSuggestion{formatCurrency(v, CurrencyFormat{.hasSymbol = true, .isCent = false, .isPrint = false}),
                                           formatInputCurrency(roundWithCurrency(v))});
    return out;
}

bool ManagerWithdrawSheetModel::canConfirm() const {
    return !busy_ && ManagerWithdrawRules::amountCents(amountText_) > 0 && !reason_.isEmpty();
}

std::shared_ptr<ShiftManagementCubit> ManagerWithdrawSheetModel::cubit() const {
    return modals_ ? ShiftManagementCubit::of(modals_->cubit()) : nullptr;
}

QString ManagerWithdrawSheetModel::shopId() const {
    if (!user_ || !user_->state().currentShop) return QString();
    return user_->state().currentShop->shopId.value_or(QString());
}

void ManagerWithdrawSheetModel::confirm() {
    if (!canConfirm()) return;
    const auto holder = cubit();
    if (holder && holder->isActiveCashSafe() && type_ == WithdrawalType::managerWithdrawal && modals_) {
        const S& s = S::current();
        modals_->confirmCashSafeDialog(
            s.withdrawalConfirmDialogTitle(),
            s.withdrawalConfirmDialogDescription(formatCurrency(ManagerWithdrawRules::amountCents(amountText_))),
            boundCallback(this, [this] { depositIntoSafe(); }), boundCallback(this, [this] { handleWithdrawal(); }));
        return;
    }
    handleWithdrawal();
}

void ManagerWithdrawSheetModel::handleWithdrawal() {
    const auto holder = cubit();
    if (!canConfirm() || !holder) return;
    ShiftAddWithdrawalRequest request;
    request.shopId = shopId();
    request.reason = reason_;
    request.amount = ManagerWithdrawRules::amountCents(amountText_);
    request.type = type_;
    request.approvedById = managerId_;
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    const double cents = *request.amount;
    const auto answered = boundCallback(this, [this, cents](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        if (error) {
            const auto held = cubit();
            if (const auto question = held ? held->questionOf(*error) : std::nullopt) {
                spawn(settleQuestion(*question, cents, false), QStringLiteral("ManagerWithdrawSheetModel.question"));
                return;
            }
            const auto notice = held ? held->noticeOf(*error) : std::nullopt;
            if (toasts) toasts->showError(notice.value_or(ShiftErrorTypeExt::messageOf(*error, s)));
            return;
        }
        if (toasts)
            toasts->showSuccess(type_ == WithdrawalType::managerWithdrawal ? s.successfullyWithdrawal() : s.payoutSuccessfully());
        finish(cents);
    });
    spawn(holder->addManagerWithdrawal(answered, request), QStringLiteral("ManagerWithdrawSheetModel.withdrawal"));
}

void ManagerWithdrawSheetModel::depositIntoSafe() {
    const auto holder = cubit();
    if (!canConfirm() || !holder) return;
    const double cents = ManagerWithdrawRules::amountCents(amountText_);
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    const auto answered = boundCallback(this, [this, cents](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        if (error) {
            const auto held = cubit();
            if (const auto question = held ? held->questionOf(*error) : std::nullopt) {
                spawn(settleQuestion(*question, cents, true), QStringLiteral("ManagerWithdrawSheetModel.question"));
                return;
            }
            const auto notice = held ? held->noticeOf(*error) : std::nullopt;
            if (toasts) toasts->showError(notice.value_or(error->isEmpty() ? s.networkFailed() : *error));
            return;
        }
        if (toasts) toasts->showSuccess(s.cashSafeDepositSuccessfully());
        finish(cents);
    });
    spawn(holder->addCashSafe(cents, managerId_, answered, reason_, CashSafeTransactionType::deposits,
                              CashSafeType::manager_withdraw),
          QStringLiteral("ManagerWithdrawSheetModel.deposit"));
}

QCoro::Task<> ManagerWithdrawSheetModel::settleQuestion(ShiftMoveQuestion question, double cents, bool intoSafe) {
    const QPointer<ManagerWithdrawSheetModel> self(this);
    const S& s = S::current();
    const QString thisMove = s.shiftMoveOf(intoSafe ? s.cashSafeDeposit() : title(), formatCurrency(cents));
    QCoro::Task<ShiftMoveAnswer> asking = askAboutUnsureShiftMove(question, thisMove, self.data());
    const ShiftMoveAnswer answer = co_await std::move(asking);
    const auto holder = self ? cubit() : nullptr;
    if (!holder) co_return;
    const auto again = [this, intoSafe] { intoSafe ? depositIntoSafe() : handleWithdrawal(); };
    switch (answer) {
    case ShiftMoveAnswer::saved:
        holder->decide(question, ShiftMoveDecision::saved);
        // The move asked about is this one: done. An earlier one kept this one from leaving: it goes now.
        if (!question.asked) {
            again();
            break;
        }
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showSuccess(intoSafe                                      ? S::current().cashSafeDepositSuccessfully()
                                : type_ == WithdrawalType::managerWithdrawal ? S::current().successfullyWithdrawal()
                                                                              : S::current().payoutSuccessfully());
        finish(cents);
        break;
    case ShiftMoveAnswer::sendNow:
        holder->decide(question, ShiftMoveDecision::notSaved);
        again();
        break;
    case ShiftMoveAnswer::notNow:
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showError(S::current().shiftMoveStaysUnsure(ShiftMoneyMoves::describe(question.move)));
        break;
    }
}

void ManagerWithdrawSheetModel::finish(double cents) {
    // The success action (the receipt) runs, and the sheet closes.
    if (modals_) modals_->withdrawalSucceeded(cents);
    Q_EMIT succeeded();
}

}  // namespace pos
