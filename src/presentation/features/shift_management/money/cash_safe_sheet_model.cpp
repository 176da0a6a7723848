#include "presentation/features/shift_management/money/cash_safe_sheet_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/common/shift_mgm_modals.h"
#include "presentation/features/shift_management/common/shift_mgm_rows.h"
#include "presentation/features/shift_management/common/shift_move_question.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/shell_services.h"

#include <array>

namespace pos {

namespace CashSafeRules {

double amountCents(const QString& amountText) { return typedAmountCents(amountText); }

QString labelOf(CashSafeReasonType reason) {
    switch (reason) {
    case CashSafeReasonType::drawer_balance: return QStringLiteral("Drawer Balance");
    case CashSafeReasonType::tip_payout: return QStringLiteral("Tip Payout");
    case CashSafeReasonType::other: break;
    }
    return QStringLiteral("Other");
}

QString reasonText(CashSafeReasonType reason, const QString& otherText) {
    return reason == CashSafeReasonType::other ? otherText : labelOf(reason);
}

}  // namespace CashSafeRules

namespace {
struct CashSafeReasonKey {
    CashSafeReasonType reason;
    const char* key;
};
constexpr std::array<CashSafeReasonKey, 3> kCashSafeReasonKeys = {{{CashSafeReasonType::drawer_balance, "drawer_balance"},
                                                                   {CashSafeReasonType::tip_payout, "tip_payout"},
                                                                   {CashSafeReasonType::other, "other"}}};
}  // namespace

CashSafeSheetModel::CashSafeSheetModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

CashSafeSheetModel::~CashSafeSheetModel() { messages::removeLanguageListener(this); }

QObject* CashSafeSheetModel::cubit() const { return cubit_.get(); }
void CashSafeSheetModel::setCubit(QObject* cubit) {
    auto next = ShiftManagementCubit::of(cubit);
    if (next == cubit_) return;
    cubit_ = std::move(next);
    Q_EMIT changed();
}

void CashSafeSheetModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void CashSafeSheetModel::setManagerId(const QString& id) {
    if (managerId_ == id) return;
    managerId_ = id;
    Q_EMIT changed();
}

QString CashSafeSheetModel::direction() const { return ShiftMgmNames::of(direction_); }
void CashSafeSheetModel::setDirection(const QString& direction) {
    const auto next = ShiftMgmNames::directionOf(direction).value_or(CashSafeTransactionType::deposits);
    if (next == direction_) return;
    direction_ = next;
    Q_EMIT changed();
}

QString CashSafeSheetModel::title() const {
    const S& s = S::current();
    return direction_ == CashSafeTransactionType::withdraws ? s.cashSafeWithdrawal() : s.cashSafeDeposit();
}

QString CashSafeSheetModel::amountHeading() const {
    const S& s = S::current();
    return direction_ == CashSafeTransactionType::withdraws ? s.withdrawAmount() : s.depositAmount();
}

void CashSafeSheetModel::setAmountText(const QString& text) {
    if (amountText_ == text) return;
    amountText_ = text;
    // Whole cents decide: an amount that rounds to no cent cannot be sent.
    amountValid_ = CashSafeRules::amountCents(text) > 0;
    Q_EMIT changed();
}

QString CashSafeSheetModel::amountError() const { return amountValid_ ? QString() : S::current().amountInvalid(); }

QVariantList CashSafeSheetModel::reasons() const {
    QVariantList out;
    for (const CashSafeReasonKey& r : kCashSafeReasonKeys)
        out << rowValue(ShiftMgmChoice{QString::fromLatin1(r.key), CashSafeRules::labelOf(r.reason), r.reason == reason_});
    return out;
}

void CashSafeSheetModel::setOtherReason(const QString& text) {
    if (otherReason_ == text) return;
    otherReason_ = text;
    Q_EMIT changed();
}

bool CashSafeSheetModel::validateReason() const { return reason_ != CashSafeReasonType::other || !otherReason_.isEmpty(); }

QString CashSafeSheetModel::reasonError() const { return validateReason() ? QString() : S::current().reasonRequired(); }

void CashSafeSheetModel::selectReason(const QString& key) {
    for (const CashSafeReasonKey& r : kCashSafeReasonKeys)
        if (key == QLatin1String(r.key) && r.reason != reason_) {
            reason_ = r.reason;
            Q_EMIT changed();
        }
}

void CashSafeSheetModel::confirm() {
    if (!canConfirm() || !cubit_) return;
    const double cents = CashSafeRules::amountCents(amountText_);
    const QString reason = CashSafeRules::reasonText(reason_, otherReason_);
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    const CashSafeTransactionType direction = direction_;
    const auto answered = boundCallback(this, [this, direction, cents](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        if (error) {
            if (const auto question = cubit_ ? cubit_->questionOf(*error) : std::nullopt) {
                spawn(settleQuestion(*question, cents), QStringLiteral("CashSafeSheetModel.question"));
                return;
            }
            const auto notice = cubit_ ? cubit_->noticeOf(*error) : std::nullopt;
            if (toasts) toasts->showError(notice.value_or(error->isEmpty() ? s.networkFailed() : *error));
            return;
        }
        showSucceeded(direction);
    });
    spawn(cubit_->addCashSafe(cents, managerId_, answered, reason, direction, CashSafeType::cash_count),
          QStringLiteral("CashSafeSheetModel.confirm"));
}

void CashSafeSheetModel::showSucceeded(CashSafeTransactionType direction) {
    const S& s = S::current();
    if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
        toasts->showSuccess(direction == CashSafeTransactionType::withdraws ? s.cashSafeWithdrawSuccessfully()
                                                                            : s.cashSafeDepositSuccessfully());
    Q_EMIT succeeded();
}

QCoro::Task<> CashSafeSheetModel::settleQuestion(ShiftMoveQuestion question, double cents) {
    const QPointer<CashSafeSheetModel> self(this);
    const QString thisMove = S::current().shiftMoveOf(title(), formatCurrency(cents));
    QCoro::Task<ShiftMoveAnswer> asking = askAboutUnsureShiftMove(question, thisMove, self.data());
    const ShiftMoveAnswer answer = co_await std::move(asking);
    if (!self || !cubit_) co_return;
    switch (answer) {
    case ShiftMoveAnswer::saved:
        cubit_->decide(question, ShiftMoveDecision::saved);
        // The move asked about is this one: done. An earlier one kept this one from leaving: it goes now.
        if (question.asked) {
            showSucceeded(direction_);
        } else {
            confirm();
        }
        break;
    case ShiftMoveAnswer::sendNow:
        cubit_->decide(question, ShiftMoveDecision::notSaved);
        confirm();
        break;
    case ShiftMoveAnswer::notNow:
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showError(S::current().shiftMoveStaysUnsure(ShiftMoneyMoves::describe(question.move)));
        break;
    }
}

}  // namespace pos
