#pragma once
// The split sheet of the payment screen: the unpaid amount with the count of shares, one row per
// share (its method, amount, "Pay" and remove), the amount sheet of a share ("Equally",
// "Remaining", the keypad) and the cash-received sheet of a cash share (quick cash notes that
// replace, then add up). Amounts are integer minor units; a text that does not read counts as 0.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class SplitPaymentBloc;
class SettingCubit;
class PaymentPrintHook;
struct SplitPaymentState;

class SplitPaymentTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString unpaidAmount READ unpaidAmount NOTIFY changed FINAL)
    Q_PROPERTY(QString totalTimes READ totalTimes NOTIFY changed FINAL)
    Q_PROPERTY(QString paymentMethods READ paymentMethods NOTIFY changed FINAL)
    Q_PROPERTY(QString amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString pay READ pay NOTIFY changed FINAL)
    Q_PROPERTY(QString edit READ edit NOTIFY changed FINAL)
    Q_PROPERTY(QString adjustAmount READ adjustAmount NOTIFY changed FINAL)
    Q_PROPERTY(QString cashReceived READ cashReceived NOTIFY changed FINAL)
    Q_PROPERTY(QString confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString amountInvalid READ amountInvalid NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString title() const;
    QString unpaidAmount() const;
    QString totalTimes() const;
    QString paymentMethods() const;
    QString amount() const;
    QString pay() const;
    QString edit() const;
    QString adjustAmount() const;
    QString cashReceived() const;
    QString confirm() const;
    QString amountInvalid() const;
Q_SIGNALS:
    void changed();
};

class SplitPaymentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)  // the order loads: placeholders
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)        // a share's payment runs
    Q_PROPERTY(QString unpaidAmount READ unpaidAmount NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(QString place READ place NOTIFY changed FINAL)
    Q_PROPERTY(QString grandTotal READ grandTotal NOTIFY changed FINAL)
    // [{id, name, icon, amount, paid, payEnabled, removeEnabled, method}] in display order;
    // `method` is the index in `methods` (-1 none).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList methods READ methods NOTIFY changed FINAL)  // [{label, value, icon}]
    Q_PROPERTY(int functionKey READ functionKey NOTIFY changed FINAL)
    // The amount sheet of one share
    Q_PROPERTY(bool amountSheetOpen READ amountSheetOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList amountSuggestions READ amountSuggestions NOTIFY changed FINAL)  // [{label}]
    // The cash-received sheet of one cash share
    Q_PROPERTY(bool cashSheetOpen READ cashSheetOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString cashText READ cashText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList cashSuggestions READ cashSuggestions NOTIFY changed FINAL)  // [{label}]
    Q_PROPERTY(bool cashInvalid READ cashInvalid NOTIFY changed FINAL)
    Q_PROPERTY(pos::SplitPaymentTexts* texts READ texts CONSTANT FINAL)
public:
    explicit SplitPaymentViewModel(QObject* parent = nullptr);
    SplitPaymentViewModel(std::shared_ptr<SplitPaymentBloc> split, std::shared_ptr<SettingCubit> setting,
                          QObject* parent = nullptr);
    ~SplitPaymentViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool loading() const;
    bool busy() const { return busy_; }
    QString unpaidAmount() const;
    int count() const;
    QString place() const;
    QString grandTotal() const;
    QVariantList rows() const;
    QVariantList methods() const;
    int functionKey() const;
    bool amountSheetOpen() const { return !amountShare_.isEmpty(); }
    QString amountText() const { return amountText_; }
    QVariantList amountSuggestions() const;
    bool cashSheetOpen() const { return !cashShare_.isEmpty(); }
    QString cashText() const { return cashText_; }
    QVariantList cashSuggestions() const;
    bool cashInvalid() const;
    SplitPaymentTexts* texts() const { return texts_.get(); }

    Q_INVOKABLE void add();
    Q_INVOKABLE void sub();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void chooseMethod(const QString& id, int index);
    // "Pay": a cash share asks for the cash received first.
    Q_INVOKABLE void pay(const QString& id);
    // The share being paid is taken: counted as paid, its receipt printed, the drawer opened.
    void shareSucceeded();
    void setPrinting(std::shared_ptr<PaymentPrintHook> printer);

    Q_INVOKABLE void openAmount(const QString& id);
    Q_INVOKABLE void amountTyped(const QString& text);
    Q_INVOKABLE void tapAmountSuggestion(int index);
    Q_INVOKABLE void confirmAmount();
    Q_INVOKABLE void closeAmount();

    Q_INVOKABLE void cashTyped(const QString& text);
    Q_INVOKABLE void tapCash(int index);
    Q_INVOKABLE void confirmCash();
    Q_INVOKABLE void closeCash();

Q_SIGNALS:
    void changed();
    // The share's payment waits for its terminal or its QR.
    void onlineWaitStarted();
    // Every share is paid (once per sheet).
    void paidInFull();

private:
    struct Suggestion {
        QString label;
        qint64 amount;
    };
    std::vector<Suggestion> amountChoices() const;
    void sendPay(const QString& id);
    void onStep(const SplitPaymentState& st);
    void showError(const QString& message);
    void showInfo(const QString& message);

    std::shared_ptr<SplitPaymentBloc> split_;
    std::shared_ptr<SettingCubit> setting_;
    std::unique_ptr<SplitPaymentTexts> texts_ = std::make_unique<SplitPaymentTexts>();
    QPointer<QObject> toasts_;
    Subscription stateSub_;
    bool busy_ = false;
    QString amountShare_;
    QString amountText_;
    QString cashShare_;
    QString cashText_;
    bool firstCash_ = true;
    bool wasSucceeded_ = false;
    bool wasWaiting_ = false;
    bool done_ = false;
    std::shared_ptr<PaymentPrintHook> printer_;
};

}  // namespace pos
