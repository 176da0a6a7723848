#include "presentation/features/shift_management/cash_count/cash_count_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/shift/shift_error_type.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/common/shift_mgm_modals.h"
#include "presentation/features/shift_management/common/shift_mgm_rows.h"
#include "presentation/features/shift_management/common/shift_navigate.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <cmath>

namespace pos {

namespace {
constexpr const char* kCashCountScreen = "ShiftCashCountScreen";
const QString kBalancedReason = QStringLiteral("Balanced");

std::optional<DenominationType> denominationOfKey(const QString& key) {
    for (DenominationType d : kDenominationTypes)
        if (DenominationTypeExt::key(d) == key) return d;
    return std::nullopt;
}
}  // namespace

CashCountViewModel::CashCountViewModel(QObject* parent)
    : CashCountViewModel(fromRegistry<CashCountCubit>(kCashCountScreen), fromRegistry<UserCubit>(kCashCountScreen), parent) {}

CashCountViewModel::CashCountViewModel(std::shared_ptr<CashCountCubit> counter, std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent), counter_(counter ? std::move(counter) : std::make_shared<CashCountCubit>()), user_(std::move(user)) {
    counterSub_ = counter_->listen([this](const CashCountState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

CashCountViewModel::~CashCountViewModel() {
    messages::removeLanguageListener(this);
    counterSub_ = {};
    shiftSub_ = {};
    // The count goes with its page.
    counter_->close();
}

QObject* CashCountViewModel::cubit() const { return cubit_.get(); }

void CashCountViewModel::setCubit(QObject* cubit) {
    auto next = ShiftManagementCubit::of(cubit);
    if (next == cubit_) return;
    cubit_ = std::move(next);
    shiftSub_ = cubit_ ? cubit_->listen([this](const ShiftManagementState&) { Q_EMIT changed(); }) : Subscription{};
    Q_EMIT changed();
}

QObject* CashCountViewModel::modals() const { return modals_.data(); }
void CashCountViewModel::setModals(QObject* modals) {
    auto* next = qobject_cast<ShiftMgmModals*>(modals);
    if (next == modals_) return;
    modals_ = next;
    Q_EMIT changed();
}

QObject* CashCountViewModel::navigator() const { return navigator_.data(); }
void CashCountViewModel::setNavigator(QObject* navigator) {
    auto* next = qobject_cast<ShiftNavigate*>(navigator);
    if (next == navigator_) return;
    navigator_ = next;
    Q_EMIT changed();
}

void CashCountViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void CashCountViewModel::setDigitsAsCents(bool on) {
    if (digitsAsCents_ == on) return;
    digitsAsCents_ = on;
    Q_EMIT changed();
}

void CashCountViewModel::setTotalText(const QString& text) {
    if (totalText_ == text) return;
    totalText_ = text;
    counter_->updateTotal(CashCountInput::totalCents(text, !digitsAsCents_));
    Q_EMIT changed();
}

void CashCountViewModel::setDenominationText(const QString& text) {
    if (denominationText_ == text) return;
    denominationText_ = text;
    // A count entered clears the typed total, and its input with it.
    if (counter_->state().focusedDenomination) totalText_.clear();
    counter_->updateDenominationValue(CashCountInput::pieces(text));
    Q_EMIT changed();
}

QVariantList CashCountViewModel::cells() const {
    QVariantList out;
    const CashCountState& s = counter_->state();
    for (const DenominationCount& c : s.counts) {
        const bool empty = c.denomination == DenominationType::none;
        out << rowValue(ShiftMgmDenomination{DenominationTypeExt::key(c.denomination), DenominationTypeExt::label(c.denomination),
                                             QString::number(c.count), c.count > 0 ? formatCurrency(c.total()) : QString(),
                                             !empty && s.focusedDenomination == c.denomination, empty});
    }
    return out;
}

bool CashCountViewModel::denominationFocused() const { return counter_->state().focusedDenomination.has_value(); }
double CashCountViewModel::cashTotal() const { return CashCountStateExtension::cashTotal(counter_->state()); }

QString CashCountViewModel::totalLine() const {
    return S::current().total() + QStringLiteral(" : ") + formatCurrency(cashTotal());
}

QString CashCountViewModel::totalWithdrawalText() const {
    const auto& shift = cubit_ ? cubit_->state().shift : std::nullopt;
    return formatCurrency(shift ? shift->totalAmountWithdrawal : 0);
}
QString CashCountViewModel::currentCountText() const { return formatCurrency(cashTotal()); }
QString CashCountViewModel::netCashText() const { return formatCurrency(cubit_ ? cubit_->netCash() : 0); }

void CashCountViewModel::tapCell(const QString& key) {
    const std::optional<DenominationType> d = denominationOfKey(key);
    if (!d || *d == DenominationType::none) return;
    const CashCountState& s = counter_->state();
    if (s.focusedDenomination == *d) {
        counter_->removeFocusedDenomination();
        denominationText_.clear();
        Q_EMIT changed();
        return;
    }
    counter_->focusDenomination(*d);
    qint64 count = 0;
    for (const DenominationCount& c : s.counts)
        if (c.denomination == *d) count = c.count;
    // The count as it stands goes into the input without changing it.
    denominationText_ = count > 0 ? QString::number(count) : QString();
    Q_EMIT changed();
}

void CashCountViewModel::tapTotal() {
    counter_->removeFocusedDenomination();
    totalText_.clear();
    counter_->updateTotal(0);
    Q_EMIT changed();
}

void CashCountViewModel::denominationFocusLost() {
    counter_->removeFocusedDenomination();
    denominationText_.clear();
    Q_EMIT changed();
}

QString CashCountViewModel::shopId() const {
    if (!user_ || !user_->state().currentShop) return QString();
    return user_->state().currentShop->shopId.value_or(QString());
}

void CashCountViewModel::confirm() {
    if (!canConfirm() || !cubit_) return;
    ShiftAddCashCountRequest request;
    request.shopId = shopId();
    request.cashCount = cashTotal();
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    const auto answered = boundCallback(this, [this](std::optional<QString> error) { onCounted(std::move(error)); });
    spawn(cubit_->addCashCount(answered, request), QStringLiteral("CashCountViewModel.confirm"));
}

void CashCountViewModel::onCounted(std::optional<QString> error) {
    LoadingOverlay::instance().hide();
    busy_ = false;
    Q_EMIT changed();
    auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
    const S& s = S::current();
    if (error) {
        const auto notice = cubit_ ? cubit_->noticeOf(*error) : std::nullopt;
        if (toasts) toasts->showError(notice.value_or(ShiftErrorTypeExt::messageOf(*error, s)));
        return;
    }
    if (toasts) toasts->showSuccess(s.updateCashCountSuccess());
    // The shift loaded before this count decides; its reload starts after this answer.
    const bool activeSafe = cubit_ && cubit_->isActiveCashSafe();
    const double netCash = cubit_ ? cubit_->netCash() : 0;
    if (!activeSafe || netCash == 0 || !modals_) {
        closePage();
        return;
    }
    const bool deposit = netCash >= 0;
    const QString title = deposit ? s.netCashDepositToCashSafe() : s.netCashIsNegativeTitle();
    const QString description = s.netCash() + QStringLiteral(": ") + formatCurrency(netCash);
    const double cents = std::abs(netCash);
    modals_->confirmCashSafeDialog(title, description,
                                   boundCallback(this, [this, deposit, cents] { settleWithSafe(deposit, cents); }),
                                   boundCallback(this, [this] { closePage(); }));
}

void CashCountViewModel::settleWithSafe(bool deposit, double cents) {
    if (deposit) {
        if (modals_)
            modals_->showCashSafeModal(CashSafeTransactionType::deposits, boundCallback(this, [this] { closePage(); }));
        else
            closePage();
        return;
    }
    const auto approved = [this, cents](QString managerId) {
        if (managerId.isEmpty()) {
            closePage();
            return;
        }
        withdrawFromSafe(cents, managerId);
    };
    QCoro::Task<QString> check = VerificationCenter::instance().verifyManagerV2();
    startBound(this, std::move(check), approved, QStringLiteral("cash count safe withdrawal check"));
}

void CashCountViewModel::withdrawFromSafe(double cents, const QString& managerId) {
    if (!cubit_) return;
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    const auto answered = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        if (error) {
            const auto notice = cubit_ ? cubit_->noticeOf(*error) : std::nullopt;
            if (toasts) toasts->showError(notice.value_or(s.networkFailed()));
            return;
        }
        if (toasts) toasts->showSuccess(s.cashSafeWithdrawSuccessfully());
        closePage();
    });
    spawn(cubit_->addCashSafe(cents, managerId, answered, kBalancedReason, CashSafeTransactionType::withdraws,
                              CashSafeType::cash_count),
          QStringLiteral("CashCountViewModel.withdrawFromSafe"));
}

void CashCountViewModel::closePage() {
    if (closed_) return;
    closed_ = true;
    if (navigator_ && navigator_->current() == ShiftNavigate::kCashCount) navigator_->pop();
}

}  // namespace pos
