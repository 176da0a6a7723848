#pragma once
// The cash-safe sheet: a move of cash between the drawer and the shop's safe (a deposit or a
// withdrawal), with its amount on the keypad and one of three reasons, approved by the manager
// whose check opened the sheet. Confirm sends it under the loading overlay, once per tap; a
// refusal keeps the sheet with its inputs and shows the error text as it came. A move the shift
// cannot tell apart is put to the manager with what was read (`askAboutUnsureShiftMove`).
#include "data/repositories/shift/shift_management.h"
#include "presentation/common/shift/shift_money_moves.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>

namespace pos {

class ShiftManagementCubit;

enum class CashSafeReasonType { drawer_balance, tip_payout, other };

namespace CashSafeRules {
inline const QString kStartText = QStringLiteral("0.00");
// A typed money text of the shop currency in whole cents (0 when unreadable).
double amountCents(const QString& amountText);
// The reason sent: the fixed label, or the typed text for `other`.
QString reasonText(CashSafeReasonType reason, const QString& otherText);
QString labelOf(CashSafeReasonType reason);
}  // namespace CashSafeRules

class CashSafeSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString managerId READ managerId WRITE setManagerId NOTIFY changed FINAL)
    // "deposits" or "withdraws"
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString amountHeading READ amountHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed FINAL)
    // [{key, label, selected}]: drawer_balance, tip_payout, other
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed FINAL)
    Q_PROPERTY(bool otherSelected READ otherSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString otherReason READ otherReason WRITE setOtherReason NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit CashSafeSheetModel(QObject* parent = nullptr);
    ~CashSafeSheetModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString managerId() const { return managerId_; }
    void setManagerId(const QString& id);
    QString direction() const;
    void setDirection(const QString& direction);
    QString title() const;
    QString amountHeading() const;
    QString amountText() const { return amountText_; }
    void setAmountText(const QString& text);
    QString amountError() const;
    QVariantList reasons() const;
    bool otherSelected() const { return reason_ == CashSafeReasonType::other; }
    QString otherReason() const { return otherReason_; }
    void setOtherReason(const QString& text);
    QString reasonError() const;
    bool validateReason() const;
    bool validate() const { return amountValid_ && validateReason(); }
    bool canConfirm() const { return validate() && !busy_; }

    Q_INVOKABLE void selectReason(const QString& key);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // Sent: the sheet closes (its toast is shown already).
    void succeeded();

private:
    // The manager's word on a move the shift could not tell apart, carried out.
    QCoro::Task<> settleQuestion(ShiftMoveQuestion question, double cents);
    void showSucceeded(CashSafeTransactionType direction);

    std::shared_ptr<ShiftManagementCubit> cubit_;
    QPointer<QObject> toasts_;
    QString managerId_;
    CashSafeTransactionType direction_ = CashSafeTransactionType::deposits;
    QString amountText_ = CashSafeRules::kStartText;
    CashSafeReasonType reason_ = CashSafeReasonType::drawer_balance;
    QString otherReason_;
    bool amountValid_ = false;
    bool busy_ = false;
};

}  // namespace pos
