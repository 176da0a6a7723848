#include "presentation/features/payment/screen/payment_screen_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/utils/brand_texts.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_transaction.h"
#include "data/repositories/app_repository.h"
#include "generated/message_runtime.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/payment/signature/adjust_tip_view_model.h"
#include "presentation/features/payment/online_wait/online_payment_wait_cubit.h"
#include "presentation/features/payment/panels/payment_panels_view_model.h"
#include "presentation/features/payment/summary/payment_summary_view_model.h"
#include "presentation/features/payment/payment_view_support.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/shell_services.h"

#include <QRegularExpression>

namespace pos {

namespace {

using payment_view::fromRegistry;
using payment_view::s;

const QString kPaymentRoute = QStringLiteral("/payment");
const QString kSummaryPage = QStringLiteral("/summary");
const QString kCustomerPage = QStringLiteral("/customerInfo");
const QString kNoEquipment = QStringLiteral("no_equipment_setting");
const QString kOrderAlreadyPaid = QStringLiteral("order_already_paid");

// A back-office error code ("order_already_paid"), as against a text meant to be read.
bool isErrorCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral("^[a-z][a-z0-9_]*$"));
    return code.match(text).hasMatch();
}

// What the signature dialog shows of a signing that failed: that its tip may have been saved when
// the back office could not tell, else that it did not go through.
QString signingFailureText(const QString& error) {
    if (error == toString(PaymentErrorType::signature_state_unknown)) return paymentErrorMessage(error);
    return s().signingUnsuccessful();
}

PaymentScreenViewModel::Deps registryDeps() {
    PaymentScreenViewModel::Deps d;
    d.payment = fromRegistry<PaymentBloc>("payment screen");
    d.split = fromRegistry<SplitPaymentBloc>("payment screen");
    d.setting = fromRegistry<SettingCubit>("payment screen");
    d.user = fromRegistry<UserCubit>("payment screen");
    const QString uri = MqttSettings::brokerUri(Config::env().mqttHost);
    d.makeReader = [uri] {
        MqttSettings settings;
        settings.serverUri = uri;
        return std::make_unique<MQTTClientManager>(settings);
    };
    // The printing of payments registers its hook; until then nothing is printed.
    d.printer = fromRegistry<PaymentPrintHook>("payment screen");
    d.approval = [] { return VerificationCenter::instance().verifyManager(); };
    d.extraFees = [](std::vector<QString> selected, bool toGo) -> std::shared_ptr<ExtraFeeBloc> {
        auto app = fromRegistry<AppRepository>("payment screen");
        if (!app) return nullptr;
        return std::make_shared<ExtraFeeBloc>(std::make_shared<ExtraFeeInteractorImpl>(app), std::move(selected), toGo);
    };
    d.announcePaid = [](double cents) {
        if (auto sound = fromRegistry<NotificationSoundCubit>("payment screen")) sound->notiOrderPaid(cents);
    };
    return d;
}

}  // namespace

QString PaymentScreenTexts::backToHome() const { return s().backToHome(); }
QString PaymentScreenTexts::payment() const { return s().payment(); }
QString PaymentScreenTexts::loadFail() const { return s().loadFail(); }
QString PaymentScreenTexts::back() const { return s().back(); }
QString PaymentScreenTexts::cancel() const { return s().cancel(); }
QString PaymentScreenTexts::close() const { return s().close(); }
QString PaymentScreenTexts::confirm() const { return s().confirm(); }
QString PaymentScreenTexts::notification() const { return s().notification(); }
QString PaymentScreenTexts::amountHasChanged() const { return s().amountHasChanged(); }
QString PaymentScreenTexts::completeBillable() const { return s().completeBillableDesc(); }
QString PaymentScreenTexts::leaveQuestion() const { return s().goBackPaymentConfirm(); }
QString PaymentScreenTexts::waitForPayment() const { return s().waitForPayment(); }
QString PaymentScreenTexts::scanToPay() const { return s().paymentQRDescription(); }
QString PaymentScreenTexts::printQr() const { return s().paymentPrintQR(); }
QString PaymentScreenTexts::selectMethod() const { return s().selectPaymentMethod(); }
QString PaymentScreenTexts::liveStatusUnavailable() const { return s().paymentLiveStatusUnavailable(); }
QString PaymentScreenTexts::signHere() const { return s().signHere(); }

PaymentScreenViewModel::PaymentScreenViewModel(QObject* parent) : PaymentScreenViewModel(registryDeps(), parent) {}

PaymentScreenViewModel::PaymentScreenViewModel(Deps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
    if (!deps_.isOmbrix) deps_.isOmbrix = [] { return Project::isOmbrix(); };
    if (!deps_.printer) deps_.printer = std::make_shared<NoPaymentPrinting>();
    if (!deps_.shopId) {
        std::weak_ptr<UserCubit> user = deps_.user;
        deps_.shopId = [user]() -> QString {
            const auto u = user.lock();
            const auto& shop = u ? u->state().currentShop : std::nullopt;
            return shop ? shop->shopId.value_or(QString()) : QString();
        };
    }
    if (!deps_.closeScreen) {
        deps_.closeScreen = [](QVariant result) {
            Navigator* nav = Navigator::root();
            if (!nav || !nav->names().contains(kPaymentRoute)) return;
            nav->popUntilNamed(kPaymentRoute);
            nav->pop(result);
        };
    }
    countdown_ = std::make_unique<PaymentCheckCountdown>(deps_.countdownTick);
    wirePieces();
    messages::addLanguageListener(this, [this] {
        chooser_->setTitle(s().selectPaymentMethod());
        Q_EMIT texts_->changed();
        Q_EMIT countdown_->changed();
        Q_EMIT changed();
    });
}

PaymentScreenViewModel::~PaymentScreenViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
    outcomeSub_.cancel();
}

void PaymentScreenViewModel::wirePieces() {
    wait_ = std::make_shared<OnlinePaymentWaitCubit>(
        OnlinePaymentWaitCubit::Deps{deps_.payment, deps_.split, deps_.makeReader, deps_.shopId, deps_.announcePaid});
    connect(wait_.get(), &StateHolderBase::stateChanged, this, [this] {
        // While nothing can be heard, the check is not made to wait for its countdown.
        if (wait_->state().liveUnavailable) countdown_->setSkipWait(true);
        Q_EMIT changed();
    });
    outcomeSub_ = wait_->listenOutcomes([this](const OnlinePaymentOutcome& o) { onWaitOutcome(o); });
    PaymentSummaryViewModel::Options options;
    options.isOmbrix = deps_.isOmbrix;
    options.beforePay = [this](std::function<void()> pay) { gatePay(std::move(pay)); };
    summary_ = std::make_unique<PaymentSummaryViewModel>(deps_.payment, deps_.split, deps_.setting, options);
    info_ = std::make_unique<PaymentInfoViewModel>(deps_.payment, deps_.user);
    methods_ = std::make_unique<PaymentMethodListViewModel>(deps_.payment, deps_.setting);
    chooser_ = std::make_unique<PaymentMethodListViewModel>(deps_.payment, deps_.setting);
    chooser_->setTitle(s().selectPaymentMethod());
    connect(chooser_.get(), &PaymentMethodListViewModel::selected, this, [this] {
        if (dialog_ == QLatin1String("method")) closeDialog();
    });
    tip_ = std::make_unique<AdjustTipViewModel>(deps_.setting ? deps_.setting->tipOptions() : std::vector<qint64>{});
    amountEntry_ = std::make_unique<PaymentAmountEntryViewModel>(deps_.payment, deps_.setting);
    splitVm_ = std::make_unique<SplitPaymentViewModel>(deps_.split, deps_.setting);
    splitVm_->setPrinting(deps_.printer);
    connect(splitVm_.get(), &SplitPaymentViewModel::onlineWaitStarted, this, &PaymentScreenViewModel::onShareWaitStarted);
    connect(splitVm_.get(), &SplitPaymentViewModel::paidInFull, this, &PaymentScreenViewModel::onSplitPaidInFull);
    receipt_ = std::make_unique<ReceiptChoiceViewModel>();
    actions_ = std::make_unique<PaymentActionsViewModel>(deps_.payment, deps_.user, deps_.approval, deps_.extraFees);
    giftCards_ = std::make_unique<GiftCardRedeemViewModel>(deps_.payment);
    customerInfo_ = std::make_unique<PaymentCustomerInfoViewModel>(deps_.payment);
    connect(receipt_.get(), &ReceiptChoiceViewModel::changed, this, &PaymentScreenViewModel::changed);
    connect(summary_.get(), &PaymentSummaryViewModel::quickSplitStarted, this, [this] { openSplit(); });
    connect(summary_.get(), &PaymentSummaryViewModel::quickSplitFailed, this,
            [this](const QString& message) { showError(message, s().notification()); });
    overlayTimer_.setSingleShot(true);
    overlayTimer_.setInterval(deps_.overlayLinger);
    connect(&overlayTimer_, &QTimer::timeout, this, [this] { setLoading(false); });
    if (deps_.payment) {
        connect(deps_.payment.get(), &StateHolderBase::stateChanged, this, &PaymentScreenViewModel::changed);
        stateSub_ = deps_.payment->listen([this](const PaymentState& st) { onPaymentState(st); });
    }
}

void PaymentScreenViewModel::setOrderId(const QString& id) {
    if (id == orderId_) return;
    orderId_ = id;
    wait_->setOrderId(id);
    Q_EMIT changed();
}

void PaymentScreenViewModel::setIsGiftCard(bool on) {
    if (on == isGiftCard_) return;
    isGiftCard_ = on;
    Q_EMIT changed();
}

void PaymentScreenViewModel::setSmallDevice(bool on) {
    if (on == small_) return;
    small_ = on;
    Q_EMIT changed();
}

void PaymentScreenViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    splitVm_->setToasts(t);
    actions_->setToasts(t);
    giftCards_->setToasts(t);
    Q_EMIT changed();
}

bool PaymentScreenViewModel::loadFailed() const {
    return deps_.payment && deps_.payment->state().status == PaymentStatus::loadFail;
}

QString PaymentScreenViewModel::qrLink() const {
    if (wait_->state().share) return deps_.split ? deps_.split->qrPaymentLink().value_or(QString()) : QString();
    return deps_.payment ? deps_.payment->qrPaymentLink().value_or(QString()) : QString();
}

QString PaymentScreenViewModel::qrImage() const {
    if (!deps_.payment) return {};
    const QString image = wait_->state().share ? (deps_.split ? deps_.split->qrPaymentImageUrl().value_or(QString()) : QString())
                                     : deps_.payment->qrPaymentImageUrl().value_or(QString());
    // A bare Base64 picture is shown as a data address.
    if (image.isEmpty() || image.contains(QLatin1String("://")) || image.startsWith(QLatin1String("data:"))) return image;
    return QStringLiteral("data:image/png;base64,") + image;
}

QStringList PaymentScreenViewModel::signatureAgreementPlainPieces() const {
    const QString card = signLastFour_.value_or(QString());
    const QString reference = signAuthorization_.value_or(QString());
    const S& texts = s();
    return {brandText(texts.paymentPrivacyFirst(card.isEmpty() ? QStringLiteral("(----)") : card,
                                                reference.isEmpty() ? QStringLiteral("(----)") : reference),
                      texts),
            brandText(texts.paymentPrivacyStatement(), texts), brandText(texts.paymentPrivacyLast(), texts)};
}

QString PaymentScreenViewModel::signatureAgreement() const { return signatureAgreementPlainPieces().join(QString()); }

QStringList PaymentScreenViewModel::signatureAgreementPieces() const {
    QStringList pieces = signatureAgreementPlainPieces();
    for (QString& piece : pieces) piece = piece.toHtmlEscaped();
    return pieces;
}

// ---- opening and the reaction to the payment holder

void PaymentScreenViewModel::start() {
    if (started_ || !deps_.payment) return;
    started_ = true;
    nested_ = {isGiftCard_ ? kCustomerPage : kPaymentRoute};
    deps_.payment->add(InitialValue{orderId_});
    if (deps_.split) deps_.split->add(GetPaymentOrderEvent{orderId_});
    if (deps_.setting) {
        const auto list = deps_.setting->paymentMethods();
        if (list.size() == 1) deps_.payment->add(SetPaymentMethodEvent{list.front()});
    }
    Q_EMIT changed();
}

void PaymentScreenViewModel::onPaymentState(const PaymentState& st) {
    if (closedWith_) return;
    const int status = int(st.status);
    const int discount = int(st.discountStatus);
    if (status == lastStatus_ && discount == lastDiscountStatus_) return;
    lastStatus_ = status;
    lastDiscountStatus_ = discount;

    const bool busy = st.status == PaymentStatus::loading || st.discountStatus == PaymentDiscountStatus::loading;
    // Tablets keep the overlay of a load a moment longer, so a quick answer does not flash it.
    if (busy) {
        overlayFromState_ = true;
        setLoading(true);
    } else if (overlayFromState_ && !small_ && loading_) {
        overlayFromState_ = false;
        overlayTimer_.start();
    } else {
        overlayFromState_ = false;
        setLoading(false);
    }
    if (st.order) {
        if (st.order->isNeedCompleteItem && !billableDialogShown_) return handleCompleteBillable();
        if (!deps_.isOmbrix() && !busy && !st.method) return showMethodChooser();
    }
    if (small_ && st.status != PaymentStatus::waitOnlineResponse) hideWaitDialog();
    switch (st.status) {
    case PaymentStatus::success: onPaymentSuccess(std::nullopt); break;
    case PaymentStatus::failure: onPaymentFail(std::nullopt); break;
    case PaymentStatus::waitOnlineResponse: onWaitingOnlinePayResponse(); break;
    default: break;
    }
}

// ---- outcomes

void PaymentScreenViewModel::onPaymentSuccess(std::optional<double> total) {
    if (successHandled_ || !deps_.payment) return;
    successHandled_ = true;
    wait_->stop();
    // Where the customer chooses the receipt, it waits for the choice; the payment's kitchen
    // tickets and drawer go now.
    const bool chosen = deps_.isOmbrix();
    printReceipt(true, false, std::nullopt, std::nullopt, {}, chosen);
    if (!chosen && deps_.payment->isPrintSplitPayment()) {
        const auto credit = deps_.payment->creditTransactionId();
        printReceipt(true, true, credit, credit ? std::nullopt : deps_.payment->transactionId());
    }
    closeAbovePayment();
    if (chosen) {
        const PaymentState& st = deps_.payment->state();
        return offerReceipt(total ? total : std::optional<double>(PaymentStateExt::total(st)), PaymentStateExt::received(st),
                            PaymentStateExt::change(st));
    }
    showSuccess(s().paymentSuccess());
    leave(true);
}

// ---- the receipt choice

void PaymentScreenViewModel::offerReceipt(std::optional<double> total, std::optional<double> received,
                                          std::optional<double> change) {
    receipt_->show(
        total, received, change, [this](DisplayReceiptType type, QString value) { deliverReceipt(type, value); },
        [this] { leave(true); });
}

// Leaves only once the receipt went out: a failure stays on the sheet with a retry.
void PaymentScreenViewModel::deliverReceipt(DisplayReceiptType type, const QString& value) {
    const auto answered = [this, type](std::optional<QString> error) {
        setLoading(false);
        if (!error) {
            receipt_->finished();
            return leave(true);
        }
        if (error == kNoEquipment) showError(s().noEquipmentSetting(), s().notification());
        receipt_->failed(type == DisplayReceiptType::print ? s().receiptNotPrinted() : s().receiptNotSent());
    };
    if (type == DisplayReceiptType::print) {
        CustomerReceiptPrint p;
        p.orderId = orderId_;
        p.reprint = true;
        setLoading(true);
        deps_.printer->printCustomerReceipt(
            p, boundCallback(this, [this] { showInfo(s().printerConnecting(), s().notification()); }),
            boundCallback(this, answered));
        return;
    }
    const bool email = type == DisplayReceiptType::email;
    deps_.printer->sendCustomerReceipt(orderId_, toString(type), email ? std::optional<QString>(value) : std::nullopt,
                                       email ? std::nullopt : std::optional<QString>(value), boundCallback(this, answered));
}

void PaymentScreenViewModel::onPaymentFail(std::optional<QString> failureMessage) {
    if (!deps_.payment) return;
    closeAbovePayment();
    const QString text = failureMessage ? *failureMessage : deps_.payment->state().error;
    const auto type = paymentErrorTypeFromString(text);
    if (type == PaymentErrorType::amount_has_changed) return openDialog(QStringLiteral("amountChanged"));
    // The back office's word that nothing is left to pay: the order is done.
    const bool done = type == PaymentErrorType::order_is_done || text == kOrderAlreadyPaid;
    QString shown = type ? message(*type) : (failureMessage ? *failureMessage : deps_.payment->error());
    if (done) shown = message(PaymentErrorType::order_is_done);
    // A back-office code is never shown as it stands.
    else if (!type && !failureMessage && isErrorCode(shown))
        shown.clear();
    if (shown.isEmpty()) shown = s().paymentFail();
    failureMessage_ = shown;
    afterFailure_ = [this, done] {
        if (done) return leave(true);
        if (deps_.payment) deps_.payment->add(ResetPaymentStatusEvent{});
    };
    openDialog(QStringLiteral("failure"));
}

void PaymentScreenViewModel::closeFailure() {
    if (dialog_ != QLatin1String("failure")) return;
    closeDialog();
    auto then = std::exchange(afterFailure_, {});
    if (then) then();
}

void PaymentScreenViewModel::reloadOrder() {
    if (deps_.payment && !orderId_.isEmpty()) deps_.payment->add(InitialValue{orderId_});
}

void PaymentScreenViewModel::confirmAmountChanged() {
    if (dialog_ != QLatin1String("amountChanged")) return;
    closeAbovePayment();
    if (small_) {
        const qsizetype at = nested_.indexOf(kPaymentRoute);
        if (at >= 0) nested_ = nested_.mid(0, at + 1);
    }
    if (deps_.payment) deps_.payment->add(InitialValue{orderId_});
    Q_EMIT changed();
}

void PaymentScreenViewModel::handleCompleteBillable() {
    billableDialogShown_ = true;
    openDialog(QStringLiteral("billable"));
}

void PaymentScreenViewModel::billableBack() {
    if (dialog_ == QLatin1String("billable")) leave(false);
}

void PaymentScreenViewModel::billableConfirm() {
    if (dialog_ != QLatin1String("billable") || !deps_.payment) return;
    setLoading(true);
    deps_.payment->add(CompleteBillableItemEvent{boundCallback(this, [this](std::optional<QString> error) {
        if (!error) return closeAbovePayment();
        setLoading(false);
        showError(s().completeBillableTimeFailed());
    })});
}

void PaymentScreenViewModel::showMethodChooser() {
    if (!deps_.setting || deps_.setting->paymentMethods().size() < 2) return;
    if (dialog_ == QLatin1String("method")) return;
    openDialog(QStringLiteral("method"));
}

void PaymentScreenViewModel::dismissMethodChooser() {
    if (dialog_ == QLatin1String("method")) closeDialog();
}

// ---- the online wait

void PaymentScreenViewModel::onWaitingOnlinePayResponse() {
    if (closedWith_ || !deps_.payment) return;
    if (small_) waitDialogOpen_ = true;
    wait_->start(false);
    openDialog(deps_.payment->includedQR() ? QStringLiteral("qr") : QStringLiteral("waiting"));
}

void PaymentScreenViewModel::handlePaymentEvent(const QString& text) {
    if (closedWith_) return;
    wait_->handlePaymentEvent(text);
}

void PaymentScreenViewModel::onWaitOutcome(const OnlinePaymentOutcome& o) {
    if (small_) hideWaitDialog();
    if (o.share) return onShareStatus(o);
    switch (o.status) {
    case OrderTransactionStatus::succeeded:
        if (deps_.payment->includedSignature()) return onSignTransaction(o.authorizationId, o.lastFour);
        return onPaymentSuccess(small_ ? std::nullopt : o.amount);
    case OrderTransactionStatus::failed:
    case OrderTransactionStatus::canceled:
        printDeclinedCard(false);
        return onPaymentFail(o.failureMessage);
    default: return;
    }
}

void PaymentScreenViewModel::check() {
    if (!wait_->waiting() || !countdown_->enabled()) return;
    countdown_->setChecking(true);
    const auto answered = [this](std::optional<QString> error, bool open) {
        countdown_->setChecking(false);
        if (error) {
            const auto type = paymentErrorTypeFromString(*error);
            return showError(type && type != PaymentErrorType::error ? message(*type) : s().networkFailed());
        }
        if (open) showInfo(s().transactionNotCompleted());
    };
    wait_->check(boundCallback(this, answered));
}

// ---- cancelling the wait

void PaymentScreenViewModel::cancelWait() {
    if (dialog_ != QLatin1String("waiting")) return;
    askLeave([this] { runCancel(); });
}

void PaymentScreenViewModel::cancelQr() {
    if (dialog_ != QLatin1String("qr")) return;
    closeDialog();
    runCancel();
}

void PaymentScreenViewModel::runCancel() {
    if (!wait_->waiting()) return;
    const bool share = wait_->state().share;
    // What the back office holds once the cancel is read back is what the cashier is told.
    const auto answered = [this, share](OnlineWaitCancel how) {
        setLoading(false);
        switch (how) {
        case OnlineWaitCancel::cancelled:
            if (small_ && !share)
                hideWaitDialog();
            else
                closeDialog();
            if (!share) showInfo(s().paymentCancelled(), s().notification());
            return;
        case OnlineWaitCancel::givenUp:
            closeDialog();
            Q_EMIT changed();
            // Still open on the back office: watched, and the next payment waits for its end.
            if (waitingForCancelledPayment()) return showError(s().paymentCancelNotConfirmed(), s().notification());
            if (!share) showInfo(s().paymentCancelled(), s().notification());
            return;
        case OnlineWaitCancel::notConfirmed: return showError(s().paymentCancelNotConfirmed(), s().notification());
        case OnlineWaitCancel::settled:
            // Paid before the cancel reached it: the outcome follows.
            return showInfo(s().paymentSettledBeforeCancel(), s().notification());
        }
    };
    setLoading(true);
    wait_->cancel(boundCallback(this, answered));
}

void PaymentScreenViewModel::gatePay(std::function<void()> pay) {
    // A cancel still being read back may yet find the payment taken.
    if (wait_->cancelling()) return showInfo(s().transactionNotCompleted());
    if (wait_->state().abandonedTransaction.isEmpty()) return pay();
    setLoading(true);
    const auto answered = [this, pay](AbandonedCheck found) {
        setLoading(false);
        switch (found) {
        case AbandonedCheck::ended: return pay();
        // Still open (or unknown): a second payment could charge the customer twice.
        case AbandonedCheck::open: return showInfo(s().transactionNotCompleted());
        case AbandonedCheck::settled:
        case AbandonedCheck::moot: return;
        }
    };
    wait_->checkAbandoned(boundCallback(this, answered));
}

void PaymentScreenViewModel::printQr() {
    if (!deps_.payment) return;
    setLoading(true);
    const bool share = wait_->state().share && deps_.split;
    deps_.printer->printQrCode(share ? deps_.split->qrPaymentLink() : deps_.payment->qrPaymentLink(),
                               share ? deps_.split->qrPaymentImageUrl() : deps_.payment->qrPaymentImageUrl(),
                               boundCallback(this, [this](std::optional<QString> error) {
                                   setLoading(false);
                                   if (error == kNoEquipment) showError(s().noEquipmentSetting(), s().notification());
                               }));
}

void PaymentScreenViewModel::printDeclinedCard(bool share) {
    const auto credit = share ? (deps_.split ? deps_.split->creditTransactionId() : std::nullopt)
                                   : (deps_.payment ? deps_.payment->creditTransactionId() : std::nullopt);
    if (!credit) return;
    deps_.printer->printDeclinedCard(*credit, boundCallback(this, [this](std::optional<QString> error) {
        if (error == kNoEquipment) showError(s().noEquipmentSetting(), s().notification());
    }));
}

// ---- signature

void PaymentScreenViewModel::onSignTransaction(std::optional<QString> authorizationId, std::optional<QString> lastFour) {
    if (small_)
        hideWaitDialog();
    else
        closeAbovePayment();
    signAuthorization_ = std::move(authorizationId);
    signLastFour_ = std::move(lastFour);
    const PaymentState& st = deps_.payment->state();
    tip_->setAmount(qint64(st.order ? OrderExt::unpaidAmount(*st.order) : 0.0));
    tip_->setInitialTip(st.tip.value_or(0));
    tip_->chooseNoTip();
    openDialog(QStringLiteral("signature"));
}

void PaymentScreenViewModel::sign(const QString& pngBase64) {
    if (dialog_ != QLatin1String("signature") || !deps_.payment) return;
    if (pngBase64.isEmpty()) return showError(s().signatureNotBeEmpty(), s().notification());
    if (signShare_) {
        // A share starts without a tip: the one chosen here is the share's whole tip.
        setLoading(true);
        const auto answered = [this](std::optional<QString> error) {
            setLoading(false);
            if (error) return showError(signingFailureText(*error), s().notification());
            signShare_ = false;
            closeDialog();
            splitVm_->shareSucceeded();
        };
        deps_.split->add(SplitSignTransactionEvent{boundCallback(this, answered), pngBase64, tip_->initialTip() + tip_->tip()});
        return;
    }
    // The back office replaces the transaction's tip: it gets the whole tip, the one typed before
    // the signature included.
    const qint64 added = tip_->tip();
    const qint64 tip = tip_->initialTip() + added;
    setLoading(true);
    const auto answered = [this, added](std::optional<QString> error) {
        setLoading(false);
        if (error) return showError(signingFailureText(*error), s().notification());
        closeDialog();
        const double total = PaymentStateExt::total(deps_.payment->state());
        onPaymentSuccess(added > 0 ? std::optional<double>(total + double(added)) : std::nullopt);
    };
    deps_.payment->add(SignTransactionEvent{boundCallback(this, answered), pngBase64, tip});
}

void PaymentScreenViewModel::closeSignature() {
    if (dialog_ != QLatin1String("signature")) return;
    closeDialog();
    if (signShare_) {
        // The share is taken; it stays unsigned, with no receipt and no drawer.
        signShare_ = false;
        deps_.split->add(SplitPaySuccessEvent{});
        showSuccess(s().paymentSuccess(), s().notification());
        return;
    }
    // The payment is taken: its receipt is printed, and the transaction stays unsigned.
    if (!successHandled_) {
        successHandled_ = true;
        logger(lcUi()).i(QStringLiteral("payment of order %1 closed without a signature").arg(orderId_));
        printReceipt(true, false, std::nullopt, std::nullopt);
        if (deps_.payment->isPrintSplitPayment()) {
            const auto credit = deps_.payment->creditTransactionId();
            printReceipt(true, true, credit, credit ? std::nullopt : deps_.payment->transactionId());
        }
    }
    leave(true);
}

// ---- printing

void PaymentScreenViewModel::printReceipt(bool autoPrint, bool reprint, std::optional<QString> creditTransactionId,
                                          std::optional<QString> orderTransactionId, std::function<void()> then,
                                          bool receiptHeld) {
    setLoading(true);
    CustomerReceiptPrint p;
    p.receiptHeld = receiptHeld;
    p.orderId = orderId_;
    p.transactionId = std::move(orderTransactionId);
    p.reprint = reprint;
    p.autoPrint = autoPrint;
    p.creditTransactionId = creditTransactionId
                                ? creditTransactionId
                                : (!reprint && deps_.payment ? deps_.payment->creditTransactionId() : std::nullopt);
    deps_.printer->printCustomerReceipt(p, boundCallback(this, [this] { showInfo(s().printerConnecting(), s().notification()); }),
                                        boundCallback(this, [this, then](std::optional<QString> error) {
                                            setLoading(false);
                                            if (!error && then) then();
                                            if (error == kNoEquipment) showError(s().noEquipmentSetting(), s().notification());
                                        }));
}

// ---- the online wait of a split share

void PaymentScreenViewModel::onShareWaitStarted() {
    if (closedWith_ || !deps_.split) return;
    wait_->start(true);
    openDialog(deps_.split->includedQR() ? QStringLiteral("qr") : QStringLiteral("waiting"));
}

void PaymentScreenViewModel::onShareStatus(const OnlinePaymentOutcome& o) {
    switch (o.status) {
    case OrderTransactionStatus::succeeded:
        closeDialog();
        if (deps_.split->includedSignature()) {
            signShare_ = true;
            signAuthorization_ = o.authorizationId;
            signLastFour_ = o.lastFour;
            const auto& paying = deps_.split->state().splitPaying;
            tip_->setAmount(qint64(paying ? paying->amount : 0.0));
            tip_->setInitialTip(0);
            tip_->chooseNoTip();
            return openDialog(QStringLiteral("signature"));
        }
        return splitVm_->shareSucceeded();
    case OrderTransactionStatus::failed:
    case OrderTransactionStatus::canceled:
        printDeclinedCard(true);
        return onShareFailed(o.failureMessage);
    default: return;
    }
}

void PaymentScreenViewModel::onShareFailed(std::optional<QString> failureMessage) {
    closeDialog();
    leaveAction_ = {};
    deps_.split->add(SplitResetStatusEvent{});
    const QString text = failureMessage.value_or(QString());
    showError(text.isEmpty() ? s().paymentFail() : text, s().notification());
}

// Every share is paid: the order's receipt, then the brand's way to finish.
void PaymentScreenViewModel::onSplitPaidInFull() {
    if (closedWith_ || !deps_.split) return;
    CustomerReceiptPrint p;
    const auto& order = deps_.split->state().order;
    p.orderId = order ? order->id.value_or(QString()) : QString();
    p.autoPrint = true;
    p.splitDone = true;
    // Where the customer chooses the receipt, it waits for the choice.
    p.receiptHeld = deps_.isOmbrix();
    deps_.printer->printCustomerReceipt(p, boundCallback(this, [this] { showInfo(s().printerConnecting(), s().notification()); }),
                                        boundCallback(this, [this](std::optional<QString> error) {
                                            if (error == kNoEquipment) showError(s().noEquipmentSetting(), s().notification());
                                        }));
    // The shares settled the order: the screen's own payment learns it at once (nothing is left
    // to confirm), and the payment ends as a paid order's does.
    if (deps_.payment && !orderId_.isEmpty()) deps_.payment->add(InitialValue{orderId_});
    splitOpen_ = false;
    if (!deps_.isOmbrix()) {
        showSuccess(s().paymentSuccess());
        leave(true);
        return;
    }
    const double total = order ? order->grandTotal + OrderExt::tipAmount(*order) : 0.0;
    closeDialog();
    Q_EMIT changed();
    offerReceipt(total, std::nullopt, std::nullopt);
}

// ---- dialogs, pages and leaving

void PaymentScreenViewModel::openDialog(const QString& kind) {
    if (dialog_ == QLatin1String("waiting") || dialog_ == QLatin1String("qr")) countdown_->stop();
    dialog_ = kind;
    if (kind == QLatin1String("waiting") || kind == QLatin1String("qr")) countdown_->start();
    Q_EMIT changed();
}

void PaymentScreenViewModel::closeDialog() {
    if (dialog_.isEmpty()) return;
    if (dialog_ == QLatin1String("waiting") || dialog_ == QLatin1String("qr")) {
        countdown_->stop();
        waitDialogOpen_ = false;
    }
    dialog_.clear();
    Q_EMIT changed();
}

void PaymentScreenViewModel::hideWaitDialog() {
    if (!waitDialogOpen_) return;
    if (dialog_ == QLatin1String("waiting") || dialog_ == QLatin1String("qr")) closeDialog();
    waitDialogOpen_ = false;
    leaveAction_ = {};
    Q_EMIT changed();
}

void PaymentScreenViewModel::closeAbovePayment() {
    closeDialog();
    splitOpen_ = false;
    leaveAction_ = {};
    if (Navigator* nav = Navigator::root(); nav && nav->names().contains(kPaymentRoute) && nav->currentName() != kPaymentRoute)
        nav->popUntilNamed(kPaymentRoute);
    Q_EMIT changed();
}

void PaymentScreenViewModel::askLeave(std::function<void()> onConfirm) {
    leaveAction_ = std::move(onConfirm);
    Q_EMIT changed();
}

void PaymentScreenViewModel::confirmLeaveQuestion() {
    auto action = std::exchange(leaveAction_, {});
    Q_EMIT changed();
    if (action) action();
}

void PaymentScreenViewModel::closeLeaveQuestion() {
    leaveAction_ = {};
    Q_EMIT changed();
}

bool PaymentScreenViewModel::reloadValue() const {
    if (deps_.split && deps_.split->state().hasSplitPaid) return true;
    if (small_ && orderEdited_) return true;
    return billableDialogShown_;
}

void PaymentScreenViewModel::goBack() {
    if (deps_.isOmbrix()) return askLeave([this] { leave(reloadValue()); });
    leave(reloadValue());
}

void PaymentScreenViewModel::systemBack() {
    if (!small_) return askLeave([this] { leave(reloadValue()); });
    // The first page of the payment's own stack ignores the system back.
    if (nested_.size() <= 1) return;
    headerBack();
}

void PaymentScreenViewModel::headerBack() {
    if (!small_) return goBack();
    const QString top = nestedPage();
    if (top == kSummaryPage) {
        nested_.removeLast();
        Q_EMIT changed();
        return;
    }
    if (top == kPaymentRoute) return askLeave([this] { leave(reloadValue()); });
    if (top == kCustomerPage) return askLeave([this] { leaveFromLoadFailure(); });
}

void PaymentScreenViewModel::openSplit() {
    if (splitOpen_) return;
    splitOpen_ = true;
    Q_EMIT changed();
    // The shares are rebuilt from the back end when the payment knows another unpaid amount.
    if (!deps_.payment || !deps_.split) return;
    const auto& paying = deps_.payment->state().order;
    const auto& splitting = deps_.split->state().order;
    const auto unpaid = [](const std::optional<Order>& o) {
        return o ? std::optional<double>(OrderExt::unpaidAmount(*o)) : std::nullopt;
    };
    if (unpaid(paying) != unpaid(splitting))
        deps_.split->add(GetPaymentOrderEvent{paying ? paying->id.value_or(QString()) : QString()});
}

void PaymentScreenViewModel::closeSplit() {
    // The sheet closes only from itself, not while a share's wait or signature lies above it.
    if (!splitOpen_ || !dialog_.isEmpty()) return;
    splitOpen_ = false;
    Q_EMIT changed();
    setLoading(false);
    if (!deps_.split || !deps_.payment || !deps_.split->isUpdate()) return;
    const QString id = deps_.payment->state().order ? deps_.payment->state().order->id.value_or(QString()) : QString();
    deps_.payment->add(InitialValue{id});
    deps_.split->add(GetPaymentOrderEvent{id});
}

void PaymentScreenViewModel::openPaymentPage() {
    if (nestedPage() != kCustomerPage || !customerInfo_->confirm()) return;
    nested_.append(kPaymentRoute);
    Q_EMIT changed();
}

void PaymentScreenViewModel::openSummary() {
    if (nestedPage() != kPaymentRoute || !deps_.payment || !PaymentStateExt::validate(deps_.payment->state())) return;
    nested_.append(kSummaryPage);
    Q_EMIT changed();
}

void PaymentScreenViewModel::leaveFromLoadFailure() {
    if (closedWith_) return;
    closedWith_ = false;
    closeAbovePayment();
    wait_->stop();
    deps_.closeScreen(QVariant());
}

void PaymentScreenViewModel::leave(bool reload) {
    if (closedWith_) return;
    closedWith_ = reload;
    closeAbovePayment();
    wait_->stop();
    Q_EMIT changed();
    deps_.closeScreen(QVariant(reload));
}

void PaymentScreenViewModel::setLoading(bool on) {
    overlayTimer_.stop();
    if (loading_ == on) return;
    loading_ = on;
    Q_EMIT changed();
}

void PaymentScreenViewModel::showError(const QString& message, const QString& title) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, title);
}
void PaymentScreenViewModel::showInfo(const QString& message, const QString& title) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showInfo(message, title);
}
void PaymentScreenViewModel::showSuccess(const QString& message, const QString& title) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, title);
}

}  // namespace pos
