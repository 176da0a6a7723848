#pragma once
// The sheet of a manager withdrawal or a purchase payout: the amount (keypad, and on the desktop
// four suggestions), the reason and Confirm, approved by the manager whose check opened it. With
// the shop's cash safe in use a manager withdrawal may go into the safe instead (a deposit, no
// withdrawal is sent); a purchase payout never asks. Each request goes under the loading
// overlay, once per tap; an error keeps the sheet with its inputs.
#include "data/repositories/shift/shift_management.h"
#include "data/repositories/shift/shift_requests.h"
#include "presentation/common/shift/shift_money_moves.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <vector>

namespace pos {

class SettingCubit;
class ShiftManagementCubit;
class ShiftMgmModals;
class UserCubit;

namespace ManagerWithdrawRules {
// A typed money text of the shop currency in whole cents (0 when unreadable).
double amountCents(const QString& amountText);
// The suggested amounts in currency units: 10, 20, 50, 100, times 1000 in a dong shop.
std::vector<double> suggestions(bool dong);
// The rows of a shift's purchase payouts: [{reason, amountText}].
QVariantList payoutRows(const std::vector<WithdrawalModel>& payouts);
}  // namespace ManagerWithdrawRules

class ManagerWithdrawSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* modals READ modals WRITE setModals NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString managerId READ managerId WRITE setManagerId NOTIFY changed FINAL)
    // "manager_withdrawal" or "purchase_payout"
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString amountHeading READ amountHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonHeading READ reasonHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY changed FINAL)
    // [{text, fieldText}]
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit ManagerWithdrawSheetModel(QObject* parent = nullptr);
    ManagerWithdrawSheetModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings, QObject* parent = nullptr);
    ~ManagerWithdrawSheetModel() override;

    QObject* modals() const;
    void setModals(QObject* modals);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString managerId() const { return managerId_; }
    void setManagerId(const QString& id);
    QString type() const;
    void setType(const QString& type);
    QString title() const;
    QString amountHeading() const;
    QString reasonHeading() const;
    QString amountText() const { return amountText_; }
    void setAmountText(const QString& text);
    QString amountError() const;
    QString reason() const { return reason_; }
    void setReason(const QString& text);
    QString reasonError() const;
    QVariantList suggestions() const;
    bool canConfirm() const;

    // Confirm: with the safe in use a manager withdrawal first asks whether to deposit it.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // Done: the sheet closes (its toast is shown and the success action ran).
    void succeeded();

private:
    void handleWithdrawal();
    void depositIntoSafe();
    // The manager's word on a move the shift could not tell apart, carried out; `intoSafe`: the
    // road of the move just confirmed (the deposit into the safe, else the withdrawal).
    QCoro::Task<> settleQuestion(ShiftMoveQuestion question, double cents, bool intoSafe);
    void finish(double cents);
    std::shared_ptr<ShiftManagementCubit> cubit() const;
    QString shopId() const;

    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    QPointer<ShiftMgmModals> modals_;
    QPointer<QObject> toasts_;
    QString managerId_;
    WithdrawalType type_ = WithdrawalType::managerWithdrawal;
    QString amountText_, reason_;
    bool amountValid_ = true;
    bool reasonValid_ = true;
    bool busy_ = false;
};

}  // namespace pos
