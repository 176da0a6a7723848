#pragma once
// The pay-out sheet ("Pay out", "Withdraw" in the Ombrix brand): a reason and an amount typed on
// the keypad (on the desktop also one of four suggested amounts), recorded on the shift screen's
// holder. The typed amount reaches the request as whole cents through the one rounding helper,
// and the success popup shows that same value. Confirm takes one tap per recording: a second tap
// while one is on its way is dropped.
#include "common/core/shop_context.h"
#include "data/repositories/shift/shift_requests.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ShiftCubit;
class UserCubit;

namespace CashOutRules {
// The amount of a typed text in currency units (0 when it does not read as a number).
double amountOf(const QString& text);
// The suggested amounts in currency units: 10, 20, 50, 100, times 1000 in a dong shop.
std::vector<double> suggestions(Currency currency);
// The field text a suggestion puts in ("50.00" in a dollar shop, "50.000" in a dong shop).
QString fieldTextOf(double amount);
bool canConfirm(const QString& reason, const QString& amountText);
// The request of a pay-out; the reason goes as typed, the amount in whole cents.
ShiftAddWithdrawalRequest requestOf(const QString& shopId, const QString& reason, const QString& amountText);
// The rows of the pay-out list: {reason (empty when absent), amountText (the amount negated,
// 0 when absent)}, in the list's order.
QVariantList withdrawalRows(const std::vector<ShiftWithdrawal>& withdrawals);
}  // namespace CashOutRules

class CashOutSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The shift screen's holder (a ShiftCubit); the sheet never closes it.
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY changed FINAL)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed FINAL)
    // {label, fieldText}
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit CashOutSheetModel(QObject* parent = nullptr);
    CashOutSheetModel(std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~CashOutSheetModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString title() const;
    QString amountText() const { return amountText_; }
    void setAmountText(const QString& text);
    QString reason() const { return reason_; }
    void setReason(const QString& reason);
    QString reasonError() const;
    QString amountError() const;
    QVariantList suggestions() const;
    bool canConfirm() const { return !busy_ && CashOutRules::canConfirm(reason_, amountText_); }
    bool busy() const { return busy_; }

    Q_INVOKABLE void confirm();
    // Money text of an amount in cents (the success popup's amount).
    Q_INVOKABLE QString moneyText(double cents) const;

Q_SIGNALS:
    void changed();
    // Recorded: the sheet closes, then the success popup shows the amount (in cents).
    void succeeded(double cents);

private:
    std::shared_ptr<ShiftCubit> cubit_;
    std::shared_ptr<UserCubit> user_;
    QPointer<QObject> toasts_;
    QString amountText_;
    QString reason_;
    bool reasonValid_ = true;
    bool amountValid_ = true;
    bool busy_ = false;
};

}  // namespace pos
