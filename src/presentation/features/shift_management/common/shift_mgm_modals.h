#pragma once
// The sheets and dialogs of the shift-management area, opened from its header, its phone menu
// and its cash count: the yes/no popup of the cash safe, the cash-safe sheet and the manager
// withdrawal / purchase payout sheet. Every money sheet opens only after a manager check, and
// the approving manager's id goes with it; a dismissed check opens nothing.
//
// QML lays them out (ShiftManagementModal.qml follows the signals below); what opens when, and
// what runs once a sheet or a popup is answered, is decided here. One popup and one sheet at a
// time: a request while one is open is dropped.
#include "common/core/state_holder.h"
#include "data/repositories/shift/shift_management.h"
#include "data/repositories/shift/shift_requests.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class PrinterDeviceBloc;
class ShiftManagementCubit;

// The texts the sheets are opened with: "deposits" / "withdraws", "manager_withdrawal" /
// "purchase_payout".
namespace ShiftMgmNames {
QString of(CashSafeTransactionType direction);
QString of(WithdrawalType type);
std::optional<CashSafeTransactionType> directionOf(const QString& text);
std::optional<WithdrawalType> withdrawalTypeOf(const QString& text);
}  // namespace ShiftMgmNames

class ShiftMgmModals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shift-management view model makes its modals")
    Q_PROPERTY(QObject* cubit READ cubit CONSTANT FINAL)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY confirmChanged FINAL)
    Q_PROPERTY(QString confirmDescription READ confirmDescription NOTIFY confirmChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
public:
    ShiftMgmModals(std::shared_ptr<ShiftManagementCubit> cubit, std::shared_ptr<PrinterDeviceBloc> printers,
                   QObject* parent = nullptr);
    ~ShiftMgmModals() override;

    QObject* cubit() const;
    void setToasts(QObject* toasts) { toasts_ = toasts; }
    QObject* toasts() const { return toasts_; }
    QString confirmTitle() const { return confirmTitle_; }
    QString confirmDescription() const { return confirmDescription_; }
    // A manager check or a sheet is open.
    bool busy() const { return checking_ || sheetOpen_; }

    // The yes/no popup (not dismissible); each answer closes it first and then runs its action.
    void confirmCashSafeDialog(const QString& title, const QString& description, std::function<void()> onYes,
                               std::function<void()> onNo);
    Q_INVOKABLE void answerConfirm(bool yes);

    // The manager check, then the cash-safe sheet; `done` runs once the sheet closed, or at once
    // when the check was dismissed.
    void showCashSafeModal(CashSafeTransactionType direction, std::function<void()> done);
    Q_INVOKABLE void cashSafeSheetClosed();

    // The manager check, then the withdrawal sheet; `onSuccess` runs with the amount in cents
    // after a successful withdrawal (or its deposit into the safe).
    void showManagerWithdrawModal(WithdrawalType type, std::function<void(double)> onSuccess);
    Q_INVOKABLE void withdrawSheetClosed();
    // The withdrawal sheet's success.
    void withdrawalSucceeded(double cents);
    // The header's and the menu's entries: a manager withdrawal prints its receipt afterwards,
    // a purchase payout prints nothing.
    Q_INVOKABLE void managerWithdraw();
    Q_INVOKABLE void purchasePayout();
    // The manager-withdrawal receipt, answered by the printer state's toasts.
    void printManagerWithdrawalReceipt();

Q_SIGNALS:
    void confirmChanged();
    void busyChanged();
    void confirmRequested();
    // direction "deposits" / "withdraws"; type "manager_withdrawal" / "purchase_payout"
    void cashSafeSheetRequested(const QString& managerId, const QString& direction);
    void withdrawSheetRequested(const QString& managerId, const QString& type);

private:
    void setChecking(bool on);

    std::shared_ptr<ShiftManagementCubit> cubit_;
    std::shared_ptr<PrinterDeviceBloc> printers_;
    QPointer<QObject> toasts_;
    QString confirmTitle_, confirmDescription_;
    std::function<void()> onYes_, onNo_;
    std::function<void()> cashSafeDone_;
    std::function<void(double)> withdrawSuccess_;
    bool checking_ = false;
    bool sheetOpen_ = false;
};

}  // namespace pos
