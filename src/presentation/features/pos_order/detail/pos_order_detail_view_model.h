#pragma once
// One order of the history in detail, on both layouts: the tablet sheet over the list (sharing the
// list screen's detail holder) and the small-device route "/posOrderDetail" (with a holder of its
// own). The header, the lines, the money summary and the action panel with its handlers: pay
// (the payment screen, or the LAN deduct charge), print and reprint, edit, confirm and reject an
// online order, split. An action that changes the order closes the detail and hands back whether
// the list should reload.
//
// Refund, recall of the payments and cancel ask for a manager's approval of their own (unless the
// user may skip it). Approvals belong to one action: confirm and reject send no approver, and
// nothing of an earlier action's approval is kept here; a refund's approval lives in the holder
// while its steps are open.
//
// In the Ombrix brand Print first asks how the customer gets the receipt (printed, by e-mail or
// by text message); the wait notice shows while it goes out, and a receipt that did not go out
// stays on the choice with its reason and a retry.
#include "common/core/state_holder.h"
#include "presentation/features/pos_order/detail/pos_order_actions.h"
#include "presentation/features/pos_order/detail/pos_order_detail_rules.h"
#include "presentation/widgets/receipt/receipt_choice_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class OrderBloc;
class OrderEditOpener;
class PosOrderDetailBloc;
class PosOrderViewModel;
class PrinterDeviceBloc;
class SettingCubit;
class UserCubit;
struct PosOrder;
struct PosOrderDetailState;

class PosOrderDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/features/pos_order/history/pos_order_view_model.h")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The tablet sheet borrows the list screen's holder; without it the detail makes its own.
    Q_PROPERTY(pos::PosOrderViewModel* history READ history WRITE setHistory NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY stateChanged FINAL)
    // The cards' row of the list (with `history`): an action loads the card's order into the
    // shared holder first and reloads the list afterwards instead of closing anything.
    Q_PROPERTY(bool cardMode READ cardMode WRITE setCardMode NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString orderNo READ orderNo WRITE setOrderNo NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged FINAL)
    // Whether the holder shows this very order (the sheet may still hold the previous one).
    Q_PROPERTY(bool isThisOrder READ isThisOrder NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString ticketText READ ticketText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString infoText READ infoText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool toGo READ toGo NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString grossLabel READ grossLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString grossText READ grossText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString note READ note NOTIFY stateChanged FINAL)
    // "waiting", "serving", "completed", "refunded", "reason" or "" (no panel).
    Q_PROPERTY(QString panel READ panel NOTIFY stateChanged FINAL)
    // {key, label, enabled, look, row}
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY stateChanged FINAL)
    // How the receipt goes to the customer (Ombrix), and whether its wait notice shows.
    Q_PROPERTY(pos::ReceiptChoiceViewModel* receipt READ receipt CONSTANT FINAL)
    Q_PROPERTY(bool receiptWaiting READ receiptWaiting NOTIFY receiptWaitingChanged FINAL)
public:
    explicit PosOrderDetailViewModel(QObject* parent = nullptr);
    ~PosOrderDetailViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    PosOrderViewModel* history() const { return history_; }
    void setHistory(PosOrderViewModel* h);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    bool cardMode() const { return cardMode_; }
    void setCardMode(bool on) {
        if (cardMode_ == on) return;
        cardMode_ = on;
        Q_EMIT stateChanged();
    }
    QString orderId() const { return orderId_; }
    void setOrderId(const QString& id);
    QString orderNo() const { return orderNo_; }
    void setOrderNo(const QString& no);

    bool loading() const;
    bool hasOrder() const;
    QString title() const;
    bool isThisOrder() const;
    QString ticketText() const;
    QString infoText() const;
    bool toGo() const;
    QVariantList lines() const;
    QVariantList summaryRows() const;
    QString grossLabel() const;
    QString grossText() const;
    QString note() const;
    QString panel() const;
    QVariantList buttons() const;
    QString reasonText() const;
    ReceiptChoiceViewModel* receipt() const { return receipt_.get(); }
    bool receiptWaiting() const { return receiptWaiting_; }

    std::shared_ptr<PosOrderDetailBloc> bloc() const { return bloc_; }

    // After the first layout: loads the order.
    Q_INVOKABLE void start();
    // A button of the panel by its key.
    Q_INVOKABLE void act(const QString& key);
    // Card mode: a button of the card of that order.
    Q_INVOKABLE void actOn(const QString& orderId, const QString& key);
    // The close mark: the detail goes without a reload.
    Q_INVOKABLE void close();
    // The reason sheet of a cancel was submitted.
    Q_INVOKABLE void cancelWithReason(const QString& reason);
    // The refund steps closed; true after a refund went through.
    Q_INVOKABLE void refundClosed(bool refresh);

Q_SIGNALS:
    void toastsChanged();
    void stateChanged();
    // The tablet sheet closes with this result (the small-device route pops itself).
    void closeSheet(bool refresh);
    // The refund is prepared: the steps open (a whole-order refund at the transaction step).
    void refundReady(bool wholeOrder);
    // The cancel was approved: the reason sheet opens.
    void askCancelReason();
    void receiptWaitingChanged();

private:
    void attach(std::shared_ptr<PosOrderDetailBloc> bloc, bool owned);
    const PosOrder* order() const;
    void finish(bool refresh);
    QVariantList shownButtons() const;
    void pay();
    void openPayment();
    void quickPay(const QString& orderId);
    void deduct();
    void print();
    // Prints the customer receipt; `withWait` shows the wait notice meanwhile. `done` gets the
    // failure ("cant_print" when the order cannot be printed), nothing once printed.
    void printReceipt(bool withWait, std::function<void(std::optional<QString>)> done);
    void offerReceipt();
    void deliverReceipt(const QString& orderId, DisplayReceiptType type, const QString& value);
    void setReceiptWaiting(bool on);
    // The buttons depend on the user's rights and on whether the LAN service answered, which
    // may come after the order: they are worked out again when either changes.
    void followButtonInputs();
    PosOrderActions::Rights rights() const;
    void confirm();
    void reject();
    void edit();
    void split();
    void refund(bool partial);
    void prepareRefund(std::optional<QString> approver, bool wholeOrder);
    void askRefundFirst();
    void recall();
    void cancel();
    // Runs `then` with the approving manager's id, or at once without one when the user may
    // skip the check; a closed check ends the action silently.
    void withApproval(std::function<void(std::optional<QString>)> then);
    void payAfterRecall();
    void showError(const QString& message) const;
    void showPlainError(const QString& message) const;
    void showSuccess(const QString& message) const;
    void showInfo(const QString& message) const;
    bool isCorvask() const;

    std::shared_ptr<PosOrderDetailBloc> bloc_;
    bool ownsBloc_ = false;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    std::shared_ptr<PrinterDeviceBloc> printer_;
    std::shared_ptr<OrderBloc> orders_;
    Subscription sub_;
    Subscription settingsSub_;
    Subscription userSub_;
    bool lastCorvask_ = false;
    PosOrderActions::Rights lastRights_;
    std::unique_ptr<ReceiptChoiceViewModel> receipt_ = std::make_unique<ReceiptChoiceViewModel>();
    bool receiptWaiting_ = false;
    QPointer<PosOrderViewModel> history_;
    QPointer<QObject> toasts_;
    OrderEditOpener* editor_ = nullptr;
    QString orderId_;
    QString orderNo_;
    bool small_ = false;
    bool cardMode_ = false;
    bool started_ = false;
    std::optional<QString> cancelApprover_;  // the approval of the cancel being asked, only
};

}  // namespace pos
