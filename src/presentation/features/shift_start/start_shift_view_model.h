#pragma once
// The start-shift screen's logic: the shift already open (continue it or start a new one) or the
// opening cash of a new shift, then the selling home (or the kitchen for kitchen-only staff).
// The holders come from the registry (UserCubit; SettingCubit for the shop currency).
#include "common/core/state_holder.h"
#include "presentation/common/user/user_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace pos {

class SettingCubit;
class StartShiftViewModel;

// The screen's texts in the language in force, one property each (re-read on `changed`).
class StartShiftTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString amountHint READ amountHint NOTIFY changed FINAL)
    Q_PROPERTY(QString kitchenNote READ kitchenNote NOTIFY changed FINAL)
    Q_PROPERTY(QString confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString soldOrders READ soldOrders NOTIFY changed FINAL)
    Q_PROPERTY(QString startShift READ startShift NOTIFY changed FINAL)
    Q_PROPERTY(QString errorOrders READ errorOrders NOTIFY changed FINAL)
    Q_PROPERTY(QString continueShift READ continueShift NOTIFY changed FINAL)
    Q_PROPERTY(QString startNewShift READ startNewShift NOTIFY changed FINAL)
public:
    explicit StartShiftTexts(const StartShiftViewModel& vm) : QObject(nullptr), vm_(vm) {}
    QString title() const;
    QString amountHint() const;
    QString kitchenNote() const;
    QString confirm() const;
    QString soldOrders() const;
    QString startShift() const;
    QString errorOrders() const;
    QString continueShift() const;
    QString startNewShift() const;

Q_SIGNALS:
    void changed();

private:
    const StartShiftViewModel& vm_;
};

// The open shift's card: who, since when, its sold and failed orders (empty texts without one).
struct StartShiftInfo {
    Q_GADGET
    QML_VALUE_TYPE(startShiftInfo)
    Q_PROPERTY(QString roleTitle MEMBER roleTitle FINAL)
    Q_PROPERTY(QString employeeName MEMBER employeeName FINAL)
    Q_PROPERTY(QString soldOrders MEMBER soldOrders FINAL)
    Q_PROPERTY(QString startTime MEMBER startTime FINAL)
    Q_PROPERTY(QString errorOrders MEMBER errorOrders FINAL)
public:
    QString roleTitle;
    QString employeeName;
    QString soldOrders;
    QString startTime;
    QString errorOrders;
};

class StartShiftViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool newShift READ newShift WRITE setNewShift NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY changed FINAL)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed FINAL)
    Q_PROPERTY(bool kitchenOnly READ kitchenOnly NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString currencySuffix READ currencySuffix NOTIFY changed FINAL)
    Q_PROPERTY(pos::StartShiftInfo shiftInfo READ shiftInfo NOTIFY changed FINAL)
    Q_PROPERTY(pos::StartShiftTexts* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
public:
    explicit StartShiftViewModel(QObject* parent = nullptr);
    StartShiftViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> setting, QObject* parent = nullptr);
    ~StartShiftViewModel() override;

    bool newShift() const { return newShift_; }
    void setNewShift(bool v);
    bool loading() const { return loading_; }
    bool hasShift() const { return shift_.has_value(); }
    bool submitting() const { return submitting_; }
    bool kitchenOnly() const;
    QString amountText() const;
    // The typed text, shown back masked in the shop currency (digits enter from the right).
    void setAmountText(const QString& typed);
    // The field's text after the cashier typed over a selection: the typed digits replace the
    // amount instead of joining it.
    Q_INVOKABLE void replaceAmount(const QString& typed);
    QString currencySuffix() const;
    StartShiftInfo shiftInfo() const;
    StartShiftTexts* texts() const { return texts_.get(); }
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);

    bool isDong() const;
    // The opening cash of the field in cents (0 when the text holds no amount).
    qint64 amountCents() const;
    // A text typed in the shop currency as cents: dong "50.000" -> 5000000, dollars "12.34" -> 1234.
    static qint64 openingCashCents(const QString& text, bool dong);

    // After the first layout.
    Q_INVOKABLE void start();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void continueShift();
    Q_INVOKABLE void startNewShift();

Q_SIGNALS:
    void changed();
    void amountChanged();
    void textsChanged();

private:
    std::unique_ptr<StartShiftTexts> texts_ = std::make_unique<StartShiftTexts>(*this);
    QCoro::Task<> load();
    QCoro::Task<> checkIn();
    void goNext();

    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> setting_;
    QPointer<QObject> toasts_;
    bool newShift_ = false;
    bool started_ = false;
    bool loading_ = true;
    bool submitting_ = false;
    std::optional<Shift> shift_;
    QString amount_;
    double lastValue_ = 0;
    // The shop currency often arrives after the screen opened (the setting loads after sign-in).
    bool dong_ = false;
    Subscription settingSub_;
};

}  // namespace pos
