#pragma once
// The cash count "/cash-count" of the shift-management area, on both layouts: a new
// CashCountCubit for every opening, the two text inputs that drive it (the typed total and the
// count of the focused denomination), the grid, the total box, the info header and the confirm
// flow with its net-cash step. The count goes under the loading overlay and once per tap; an
// error keeps the page with what was entered, and nothing is sent again on its own.
//
// After a recorded count with the shop's cash safe in use and a net cash that is not zero, the
// manager is asked whether to settle it with the safe: a positive net cash opens the cash-safe
// deposit sheet, a negative one (after a manager check) withdraws its absolute value from the
// safe with the reason "Balanced". Every other ending closes the page.
#include "common/core/state_holder.h"
#include "presentation/features/shift_management/cash_count/cash_count_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class ShiftManagementCubit;
class ShiftMgmModals;
class ShiftNavigate;
class UserCubit;

class CashCountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The area's holder, its modals and its navigator (from the area's view model).
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY changed FINAL)
    Q_PROPERTY(QObject* modals READ modals WRITE setModals NOTIFY changed FINAL)
    Q_PROPERTY(QObject* navigator READ navigator WRITE setNavigator NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The phone's total field takes digits as cents; the desktop's keypad edits a money text.
    Q_PROPERTY(bool digitsAsCents READ digitsAsCents WRITE setDigitsAsCents NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText WRITE setTotalText NOTIFY changed FINAL)
    Q_PROPERTY(QString denominationText READ denominationText WRITE setDenominationText NOTIFY changed FINAL)
    // [{key, label, countText, subtotal, focused, empty}] in the grid's order
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed FINAL)
    Q_PROPERTY(bool denominationFocused READ denominationFocused NOTIFY changed FINAL)
    Q_PROPERTY(QString totalLine READ totalLine NOTIFY changed FINAL)
    Q_PROPERTY(QString totalWithdrawalText READ totalWithdrawalText NOTIFY changed FINAL)
    Q_PROPERTY(QString currentCountText READ currentCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString netCashText READ netCashText NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit CashCountViewModel(QObject* parent = nullptr);
    CashCountViewModel(std::shared_ptr<CashCountCubit> counter, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~CashCountViewModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* modals() const;
    void setModals(QObject* modals);
    QObject* navigator() const;
    void setNavigator(QObject* navigator);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool digitsAsCents() const { return digitsAsCents_; }
    void setDigitsAsCents(bool on);
    QString totalText() const { return totalText_; }
    void setTotalText(const QString& text);
    QString denominationText() const { return denominationText_; }
    void setDenominationText(const QString& text);

    QVariantList cells() const;
    bool denominationFocused() const;
    double cashTotal() const;
    QString totalLine() const;
    QString totalWithdrawalText() const;
    QString currentCountText() const;
    QString netCashText() const;
    bool canConfirm() const { return cashTotal() >= 0 && !busy_; }
    const CashCountState& state() const { return counter_->state(); }

    // A cell: the focused one loses its focus, another takes it with its count in the input.
    Q_INVOKABLE void tapCell(const QString& key);
    // The total box: typing goes to the total again, from an empty input.
    Q_INVOKABLE void tapTotal();
    // The phone's hidden count field lost its focus.
    Q_INVOKABLE void denominationFocusLost();
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();

private:
    void onCounted(std::optional<QString> error);
    void settleWithSafe(bool deposit, double cents);
    void withdrawFromSafe(double cents, const QString& managerId);
    void closePage();
    QString shopId() const;

    std::shared_ptr<CashCountCubit> counter_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<ShiftManagementCubit> cubit_;
    QPointer<ShiftMgmModals> modals_;
    QPointer<ShiftNavigate> navigator_;
    QPointer<QObject> toasts_;
    Subscription counterSub_, shiftSub_;
    QString totalText_, denominationText_;
    bool digitsAsCents_ = false;
    bool busy_ = false;
    bool closed_ = false;
};

}  // namespace pos
