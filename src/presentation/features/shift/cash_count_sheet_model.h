#pragma once
// The cash-count sheet: the cash counted in the drawer, typed on the keypad, set against the
// shift's net cash as the back office reports it. The over or short shown is always the counted
// amount minus the net cash shown beside it; both follow a reload of the shift while the sheet is
// open. The difference is only shown: the request carries the count and the reason. Confirm takes
// one tap per recording.
#include "common/core/state_holder.h"
#include "data/repositories/shift/shift_requests.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace pos {

class ShiftCubit;
class UserCubit;

namespace CashCountRules {
inline const QString kStartText = QStringLiteral("0.00");
// The counted amount in whole cents (0 for a text that does not read as a number).
double countedCents(const QString& amountText);
// Counted minus net cash, in cents: above 0 over, below 0 short.
double overAndShort(const QString& amountText, double netCashCents);
enum class Difference { over, short_, even };
Difference differenceOf(double overAndShortCents);
ShiftAddCashCountRequest requestOf(const QString& shopId, const QString& reason, const QString& amountText);
}  // namespace CashCountRules

class CashCountSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY changed FINAL)
    Q_PROPERTY(QString netCashText READ netCashText NOTIFY changed FINAL)
    // "Over", "Short" or "Short/Over", and the difference without its sign.
    Q_PROPERTY(QString differenceLabel READ differenceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY changed FINAL)
    // "over", "short" or "even"
    Q_PROPERTY(QString differenceKind READ differenceKind NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit CashCountSheetModel(QObject* parent = nullptr);
    CashCountSheetModel(std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~CashCountSheetModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString amountText() const { return amountText_; }
    void setAmountText(const QString& text);
    QString reason() const { return reason_; }
    void setReason(const QString& reason);
    QString reasonError() const;
    double netCash() const;
    QString netCashText() const;
    double overAndShort() const { return CashCountRules::overAndShort(amountText_, netCash()); }
    QString differenceLabel() const;
    QString differenceText() const;
    QString differenceKind() const;
    bool canConfirm() const { return !busy_ && !reason_.isEmpty(); }
    bool busy() const { return busy_; }

    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // Recorded: the sheet closes (the success toast is shown already).
    void succeeded();

private:
    std::shared_ptr<ShiftCubit> cubit_;
    std::shared_ptr<UserCubit> user_;
    Subscription shiftWatch_;
    QPointer<QObject> toasts_;
    QString amountText_ = CashCountRules::kStartText;
    QString reason_;
    bool reasonValid_ = true;
    bool busy_ = false;
};

}  // namespace pos
