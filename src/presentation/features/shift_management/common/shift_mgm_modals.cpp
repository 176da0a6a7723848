#include "presentation/features/shift_management/common/shift_mgm_modals.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace ShiftMgmNames {
namespace {
QString shiftMgmNameText(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }
}  // namespace
QString of(CashSafeTransactionType direction) {
    return shiftMgmNameText(enumToString(kCashSafeTransactionTypeStrings, direction));
}
QString of(WithdrawalType type) { return shiftMgmNameText(enumToString(kWithdrawalTypeNames, type)); }
std::optional<CashSafeTransactionType> directionOf(const QString& text) {
    return enumFromString(kCashSafeTransactionTypeStrings, text);
}
std::optional<WithdrawalType> withdrawalTypeOf(const QString& text) { return enumFromString(kWithdrawalTypeNames, text); }
}  // namespace ShiftMgmNames

ShiftMgmModals::ShiftMgmModals(std::shared_ptr<ShiftManagementCubit> cubit, std::shared_ptr<PrinterDeviceBloc> printers,
                               QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), printers_(std::move(printers)) {}

ShiftMgmModals::~ShiftMgmModals() = default;

QObject* ShiftMgmModals::cubit() const { return cubit_.get(); }

void ShiftMgmModals::setChecking(bool on) {
    if (checking_ == on) return;
    checking_ = on;
    Q_EMIT busyChanged();
}

void ShiftMgmModals::confirmCashSafeDialog(const QString& title, const QString& description, std::function<void()> onYes,
                                           std::function<void()> onNo) {
    if (onYes_ || onNo_) return;
    confirmTitle_ = title;
    confirmDescription_ = description;
    onYes_ = std::move(onYes);
    onNo_ = std::move(onNo);
    Q_EMIT confirmChanged();
    Q_EMIT confirmRequested();
}

void ShiftMgmModals::answerConfirm(bool yes) {
    std::function<void()> action = yes ? std::move(onYes_) : std::move(onNo_);
    onYes_ = {};
    onNo_ = {};
    if (action) action();
}

void ShiftMgmModals::showCashSafeModal(CashSafeTransactionType direction, std::function<void()> done) {
    if (busy()) return;
    setChecking(true);
    const auto opened = [this, direction, done = std::move(done)](QString managerId) {
        setChecking(false);
        if (managerId.isEmpty()) {
            if (done) done();
            return;
        }
        cashSafeDone_ = done;
        sheetOpen_ = true;
        Q_EMIT busyChanged();
        Q_EMIT cashSafeSheetRequested(managerId, ShiftMgmNames::of(direction));
    };
    startBound(this, VerificationCenter::instance().verifyManagerV2(), opened, QStringLiteral("cash safe manager check"));
}

void ShiftMgmModals::cashSafeSheetClosed() {
    sheetOpen_ = false;
    Q_EMIT busyChanged();
    std::function<void()> done = std::move(cashSafeDone_);
    cashSafeDone_ = {};
    if (done) done();
}

void ShiftMgmModals::showManagerWithdrawModal(WithdrawalType type, std::function<void(double)> onSuccess) {
    if (busy()) return;
    setChecking(true);
    const auto opened = [this, type, onSuccess = std::move(onSuccess)](QString managerId) {
        setChecking(false);
        if (managerId.isEmpty()) return;
        withdrawSuccess_ = onSuccess;
        sheetOpen_ = true;
        Q_EMIT busyChanged();
        Q_EMIT withdrawSheetRequested(managerId, ShiftMgmNames::of(type));
    };
    startBound(this, VerificationCenter::instance().verifyManagerV2(), opened, QStringLiteral("manager withdrawal check"));
}

void ShiftMgmModals::withdrawSheetClosed() {
    sheetOpen_ = false;
    withdrawSuccess_ = {};
    Q_EMIT busyChanged();
}

void ShiftMgmModals::withdrawalSucceeded(double cents) {
    std::function<void(double)> success = withdrawSuccess_;
    if (success) success(cents);
}

void ShiftMgmModals::managerWithdraw() {
    showManagerWithdrawModal(WithdrawalType::managerWithdrawal,
                             boundCallback(this, [this](double) { printManagerWithdrawalReceipt(); }));
}

void ShiftMgmModals::purchasePayout() { showManagerWithdrawModal(WithdrawalType::purchasePayout, {}); }

void ShiftMgmModals::printManagerWithdrawalReceipt() {
    if (!printers_) return;
    const auto answered = boundCallback(this, [this](std::optional<QString> code) {
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        if (!toasts) return;
        const S& s = S::current();
        if (!code)
            toasts->showInfo(s.printerConnecting(), s.notification());
        else if (*code == QLatin1String("no_equipment_setting"))
            toasts->showError(s.noEquipmentSetting(), s.notification());
    });
    printers_->add(StartPrintShiftEvent{answered, {ShiftReceiptModeType::managerWithdrawal}});
}

}  // namespace pos
