#pragma once
// The payment screen of one order ("/payment"): it owns the screen's payment and split holders
// and gives its pieces (summary card, method list, info panel, tip editor) their view models
// over them. It reacts to the payment holder (success, refusal, billable completion, method
// choice), shows the online wait that its wait holder runs (check, cancel, QR, signature) and
// what ends it, holds which payment dialog is open with its countdown, the small-device page
// stack, and closes the screen with the reload flag for its opener. A broker that cannot be
// reached is shown and the check is offered at once.
#include "common/core/state_holder.h"
#include "presentation/features/payment/signature/adjust_tip_view_model.h"
#include "presentation/features/payment/customer/customer_info_view_model.h"
#include "presentation/features/payment/gift_card/gift_card_redeem_view_model.h"
#include "presentation/features/payment/online_wait/online_payment_wait_cubit.h"
#include "presentation/features/payment/actions/payment_actions_view_model.h"
#include "presentation/features/payment/amount_entry/payment_amount_entry_view_model.h"
#include "presentation/features/payment/online_wait/payment_check_countdown.h"
#include "presentation/features/payment/panels/payment_panels_view_model.h"
#include "presentation/features/payment/payment_print_hook.h"
#include "presentation/features/payment/summary/payment_summary_view_model.h"
#include "presentation/features/payment/split/split_payment_view_model.h"
#include "presentation/widgets/receipt/receipt_choice_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;
class SplitPaymentBloc;
class SettingCubit;
class UserCubit;
class MQTTClientManager;
class OnlinePaymentWaitCubit;
struct OnlinePaymentOutcome;
struct PaymentState;

// The screen's texts in the language in force.
class PaymentScreenTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString backToHome READ backToHome NOTIFY changed FINAL)
    Q_PROPERTY(QString payment READ payment NOTIFY changed FINAL)
    Q_PROPERTY(QString loadFail READ loadFail NOTIFY changed FINAL)
    Q_PROPERTY(QString back READ back NOTIFY changed FINAL)
    Q_PROPERTY(QString cancel READ cancel NOTIFY changed FINAL)
    Q_PROPERTY(QString close READ close NOTIFY changed FINAL)
    Q_PROPERTY(QString confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString notification READ notification NOTIFY changed FINAL)
    Q_PROPERTY(QString amountHasChanged READ amountHasChanged NOTIFY changed FINAL)
    Q_PROPERTY(QString completeBillable READ completeBillable NOTIFY changed FINAL)
    Q_PROPERTY(QString leaveQuestion READ leaveQuestion NOTIFY changed FINAL)
    Q_PROPERTY(QString waitForPayment READ waitForPayment NOTIFY changed FINAL)
    Q_PROPERTY(QString scanToPay READ scanToPay NOTIFY changed FINAL)
    Q_PROPERTY(QString printQr READ printQr NOTIFY changed FINAL)
    Q_PROPERTY(QString selectMethod READ selectMethod NOTIFY changed FINAL)
    Q_PROPERTY(QString liveStatusUnavailable READ liveStatusUnavailable NOTIFY changed FINAL)
    Q_PROPERTY(QString signHere READ signHere NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString backToHome() const;
    QString payment() const;
    QString loadFail() const;
    QString back() const;
    QString cancel() const;
    QString close() const;
    QString confirm() const;
    QString notification() const;
    QString amountHasChanged() const;
    QString completeBillable() const;
    QString leaveQuestion() const;
    QString waitForPayment() const;
    QString scanToPay() const;
    QString printQr() const;
    QString selectMethod() const;
    QString liveStatusUnavailable() const;
    QString signHere() const;

Q_SIGNALS:
    void changed();
};

class PaymentScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY changed FINAL)
    Q_PROPERTY(bool isGiftCard READ isGiftCard WRITE setIsGiftCard NOTIFY changed FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // "", "failure", "amountChanged", "billable", "method", "waiting", "qr", "signature", or "split"
    // while the split sheet is open with nothing above it.
    Q_PROPERTY(QString dialog READ dialog NOTIFY changed FINAL)
    Q_PROPERTY(bool splitOpen READ splitOpen NOTIFY changed FINAL)
    Q_PROPERTY(bool leaveQuestionOpen READ leaveQuestionOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool liveStatusUnavailable READ liveStatusUnavailable NOTIFY changed FINAL)
    Q_PROPERTY(QString qrLink READ qrLink NOTIFY changed FINAL)
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY changed FINAL)
    Q_PROPERTY(QString signatureAgreement READ signatureAgreement NOTIFY changed FINAL)
    // The agreement's three pieces as rich-text runs (escaped): before, the statement's name
    // (drawn in the accent colour) and after.
    Q_PROPERTY(QStringList signatureAgreementPieces READ signatureAgreementPieces NOTIFY changed FINAL)
    Q_PROPERTY(QString nestedPage READ nestedPage NOTIFY changed FINAL)  // small devices: the top page
    Q_PROPERTY(int nestedDepth READ nestedDepth NOTIFY changed FINAL)
    Q_PROPERTY(pos::PaymentCheckCountdown* countdown READ countdown CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentScreenTexts* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentSummaryViewModel* summary READ summary CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentInfoViewModel* info READ info CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentMethodListViewModel* methods READ methods CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentMethodListViewModel* methodChooser READ methodChooser CONSTANT FINAL)
    Q_PROPERTY(pos::AdjustTipViewModel* signatureTip READ signatureTip CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentAmountEntryViewModel* amountEntry READ amountEntry CONSTANT FINAL)
    Q_PROPERTY(pos::SplitPaymentViewModel* split READ split CONSTANT FINAL)
    Q_PROPERTY(pos::ReceiptChoiceViewModel* receipt READ receipt CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentActionsViewModel* actions READ actions CONSTANT FINAL)
    Q_PROPERTY(pos::GiftCardRedeemViewModel* giftCards READ giftCards CONSTANT FINAL)
    Q_PROPERTY(pos::PaymentCustomerInfoViewModel* customerInfo READ customerInfo CONSTANT FINAL)
public:
    using ReaderFactory = OnlinePaymentWaitCubit::ReaderFactory;
    struct Deps {
        std::shared_ptr<PaymentBloc> payment;
        std::shared_ptr<SplitPaymentBloc> split;
        std::shared_ptr<SettingCubit> setting;
        std::shared_ptr<UserCubit> user;
        ReaderFactory makeReader;  // the connection of one online wait
        std::shared_ptr<PaymentPrintHook> printer;
        std::function<void(double cents)> announcePaid;
        std::function<bool()> isOmbrix;
        std::function<QString()> shopId;  // the signed-in user's current shop
        // Closes the screen with its result (default: the root navigator's "/payment" page).
        std::function<void(QVariant result)> closeScreen;
        PaymentActionsViewModel::Approval approval;      // a manager's approval of a discount
        PaymentActionsViewModel::ExtraFeesOf extraFees;  // the fees of one extra-fee sheet
        std::chrono::milliseconds countdownTick{1000};
        // Tablets keep the loading overlay this long after the payment stops loading.
        std::chrono::milliseconds overlayLinger{300};
    };
    explicit PaymentScreenViewModel(QObject* parent = nullptr);
    PaymentScreenViewModel(Deps deps, QObject* parent = nullptr);
    ~PaymentScreenViewModel() override;

    // The reload value handed back, once the screen closed (tests and the opener).
    std::optional<bool> closedWith() const { return closedWith_; }
    const std::shared_ptr<PaymentBloc>& paymentBloc() const { return deps_.payment; }
    const std::shared_ptr<SplitPaymentBloc>& splitBloc() const { return deps_.split; }
    const std::shared_ptr<OnlinePaymentWaitCubit>& onlineWait() const { return wait_; }
    MQTTClientManager* reader() const { return wait_->reader(); }
    bool waitingForCancelledPayment() const { return !wait_->state().abandonedTransaction.isEmpty(); }

    QString orderId() const { return orderId_; }
    void setOrderId(const QString& id);
    bool isGiftCard() const { return isGiftCard_; }
    void setIsGiftCard(bool on);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool loadFailed() const;
    bool loading() const { return loading_; }
    QString dialog() const { return dialog_.isEmpty() && splitOpen_ ? QStringLiteral("split") : dialog_; }
    bool splitOpen() const { return splitOpen_; }
    bool leaveQuestionOpen() const { return static_cast<bool>(leaveAction_); }
    QString failureMessage() const { return failureMessage_; }
    bool liveStatusUnavailable() const { return wait_->state().liveUnavailable; }
    QString qrLink() const;
    QString qrImage() const;
    QString signatureAgreement() const;  // the whole agreement as plain text
    QStringList signatureAgreementPieces() const;
    QString nestedPage() const { return nested_.isEmpty() ? QString() : nested_.last(); }
    int nestedDepth() const { return int(nested_.size()); }
    PaymentCheckCountdown* countdown() const { return countdown_.get(); }
    PaymentScreenTexts* texts() const { return texts_.get(); }
    PaymentSummaryViewModel* summary() const { return summary_.get(); }
    PaymentInfoViewModel* info() const { return info_.get(); }
    PaymentMethodListViewModel* methods() const { return methods_.get(); }
    PaymentMethodListViewModel* methodChooser() const { return chooser_.get(); }
    AdjustTipViewModel* signatureTip() const { return tip_.get(); }
    PaymentAmountEntryViewModel* amountEntry() const { return amountEntry_.get(); }
    SplitPaymentViewModel* split() const { return splitVm_.get(); }
    ReceiptChoiceViewModel* receipt() const { return receipt_.get(); }
    PaymentActionsViewModel* actions() const { return actions_.get(); }
    GiftCardRedeemViewModel* giftCards() const { return giftCards_.get(); }
    PaymentCustomerInfoViewModel* customerInfo() const { return customerInfo_.get(); }

    // After the first layout: reads the order and the split data, and chooses the one method.
    Q_INVOKABLE void start();
    // The order was changed elsewhere (a saved edit): read it again.
    Q_INVOKABLE void reloadOrder();
    // The tablet app bar's back control.
    Q_INVOKABLE void goBack();
    // Any other attempt to leave (the system back, a small device's header back).
    Q_INVOKABLE void systemBack();
    Q_INVOKABLE void leaveFromLoadFailure();
    Q_INVOKABLE void confirmLeaveQuestion();
    Q_INVOKABLE void closeLeaveQuestion();
    Q_INVOKABLE void closeFailure();
    // The method chooser closed without a pick (a tap beside it, its close tile): no method yet.
    Q_INVOKABLE void dismissMethodChooser();
    Q_INVOKABLE void confirmAmountChanged();
    Q_INVOKABLE void billableBack();
    Q_INVOKABLE void billableConfirm();
    Q_INVOKABLE void check();
    Q_INVOKABLE void cancelWait();  // the waiting dialog's "Cancel" (asks first)
    Q_INVOKABLE void cancelQr();    // the QR dialog's "Cancel"
    Q_INVOKABLE void printQr();
    Q_INVOKABLE void sign(const QString& pngBase64);
    Q_INVOKABLE void closeSignature();
    Q_INVOKABLE void openSummary();  // small devices: "/summary" over "/payment"
    // Small devices: the page header's back or close control.
    Q_INVOKABLE void headerBack();
    // Small devices: from the buyer of a gift-card sale on to "/payment".
    Q_INVOKABLE void openPaymentPage();
    // The split sheet (the "Split payment" action, quick split); closing it reloads what its
    // payments changed.
    Q_INVOKABLE void openSplit();
    Q_INVOKABLE void closeSplit();

    // One message text of the payment topic, as the wait's connection hands it over.
    void handlePaymentEvent(const QString& text);

Q_SIGNALS:
    void changed();

private:
    QStringList signatureAgreementPlainPieces() const;
    void wirePieces();
    void onPaymentState(const PaymentState& s);
    void onPaymentSuccess(std::optional<double> total);
    void onPaymentFail(std::optional<QString> failureMessage);
    void handleCompleteBillable();
    void showMethodChooser();
    void onWaitingOnlinePayResponse();
    void onWaitOutcome(const OnlinePaymentOutcome& o);
    void runCancel();
    void onSignTransaction(std::optional<QString> authorizationId, std::optional<QString> lastFour);
    void printReceipt(bool autoPrint, bool reprint, std::optional<QString> creditTransactionId,
                      std::optional<QString> orderTransactionId, std::function<void()> then = {},
                      bool receiptHeld = false);
    void printDeclinedCard(bool share);
    void gatePay(std::function<void()> pay);
    void hideWaitDialog();
    void closeAbovePayment();
    // The online wait of one split share, beside the payment's own.
    void onShareWaitStarted();
    void onShareStatus(const OnlinePaymentOutcome& o);
    void onShareFailed(std::optional<QString> failureMessage);
    void onSplitPaidInFull();
    // The receipt choice that follows a finished payment in the brand that offers one.
    void offerReceipt(std::optional<double> total, std::optional<double> received, std::optional<double> change);
    void deliverReceipt(DisplayReceiptType type, const QString& value);
    void openDialog(const QString& kind);
    void closeDialog();
    void askLeave(std::function<void()> onConfirm);
    void leave(bool reload);
    bool reloadValue() const;
    void setLoading(bool on);
    void showError(const QString& message, const QString& title = {});
    void showInfo(const QString& message, const QString& title = {});
    void showSuccess(const QString& message, const QString& title = {});

    Deps deps_;
    std::unique_ptr<PaymentScreenTexts> texts_ = std::make_unique<PaymentScreenTexts>();
    std::unique_ptr<PaymentCheckCountdown> countdown_;
    std::unique_ptr<PaymentSummaryViewModel> summary_;
    std::unique_ptr<PaymentInfoViewModel> info_;
    std::unique_ptr<PaymentMethodListViewModel> methods_;
    std::unique_ptr<PaymentMethodListViewModel> chooser_;
    std::unique_ptr<AdjustTipViewModel> tip_;
    std::unique_ptr<PaymentAmountEntryViewModel> amountEntry_;
    std::unique_ptr<SplitPaymentViewModel> splitVm_;
    std::unique_ptr<ReceiptChoiceViewModel> receipt_;
    std::unique_ptr<PaymentActionsViewModel> actions_;
    std::unique_ptr<GiftCardRedeemViewModel> giftCards_;
    std::unique_ptr<PaymentCustomerInfoViewModel> customerInfo_;
    QTimer overlayTimer_;
    bool overlayFromState_ = false;
    Subscription stateSub_;
    std::shared_ptr<OnlinePaymentWaitCubit> wait_;
    Subscription outcomeSub_;
    QPointer<QObject> toasts_;

    QString orderId_;
    bool isGiftCard_ = false;
    bool small_ = false;
    bool started_ = false;
    bool loading_ = false;
    QString dialog_;
    QString failureMessage_;
    std::function<void()> leaveAction_;
    std::function<void()> afterFailure_;
    bool successHandled_ = false;
    bool billableDialogShown_ = false;
    bool orderEdited_ = false;
    bool waitDialogOpen_ = false;
    bool splitOpen_ = false;
    bool signShare_ = false;  // the signature sheet open is a split share's
    QStringList nested_;
    std::optional<bool> closedWith_;
    int lastStatus_ = -1;
    int lastDiscountStatus_ = -1;
    // The signature sheet's card details.
    std::optional<QString> signAuthorization_;
    std::optional<QString> signLastFour_;
};

}  // namespace pos
