#include "presentation/features/payment/online_wait/online_payment_wait_cubit.h"

#include "common/core/bound_task.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_transaction.h"
#include "data/remote/mqtt/payment_events.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/split_payment_bloc.h"

namespace pos {

namespace {

const QString kOnlineWaitTopicKind = QStringLiteral("payment_shop");

QCoro::Task<> closeWaitReader(std::unique_ptr<MQTTClientManager> reader) { co_await reader->disconnect(); }

// A refused subscription (the connection dropped meanwhile) is tried again on the next
// connection instead of leaving the wait deaf.
QCoro::Task<bool> trySubscribeWait(MQTTClientManager* reader, QString shopId) {
    try {
        co_await reader->subscribe(shopId, kOnlineWaitTopicKind);
        co_return true;
    } catch (...) {
        logger(lcMqtt()).w(QStringLiteral("payment status: subscribing failed, retried on the next connection"));
        co_return false;
    }
}

std::optional<QString> waitAuthorizationOf(const OrderTransaction& t) {
    try {
        return t.data ? t.data->authorizeId() : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QString> waitLastFourOf(const OrderTransaction& t) {
    try {
        return OrderTransactionExt::lastFour(t);
    } catch (...) {
        return t.cardLastFourNumber;
    }
}

bool backEndCancels(const std::optional<PaymentMethodModel>& m) {
    return m && (PaymentMethodSettingEx::isSmartPay(*m) || PaymentMethodSettingEx::isFinix(*m));
}

bool isFinal(const std::optional<OrderTransaction>& t) {
    return t && t->status && OrderTransactionStatusExt::isFinalStatusForPayment(*t->status);
}

}  // namespace

OnlinePaymentWaitCubit::OnlinePaymentWaitCubit(Deps deps)
    : Cubit(OnlinePaymentWaitState{}, QStringLiteral("OnlinePaymentWaitCubit")), deps_(std::move(deps)) {
    if (!deps_.shopId) deps_.shopId = [] { return QString(); };
}

OnlinePaymentWaitCubit::~OnlinePaymentWaitCubit() {
    // Closed without a state: nobody listens any more.
    readerSub_.cancel();
    if (reader_) spawn(closeWaitReader(std::move(reader_)), QStringLiteral("payment status disconnect"));
}

void OnlinePaymentWaitCubit::start(bool share) {
    outcomeHandled_ = false;
    if (state().share != share) {
        OnlinePaymentWaitState next = state();
        next.share = share;
        emitState(next);
    }
    connectReader();
}

void OnlinePaymentWaitCubit::connectReader() {
    // One connection per wait: an earlier one still open is closed first.
    stop();
    if (!deps_.makeReader) return setLiveUnavailable(true);
    reader_ = deps_.makeReader();
    MQTTClientManager* r = reader_.get();
    const QString topic = mqttTopic(kOnlineWaitTopicKind, deps_.shopId());
    // Every message of a delivery, in order.
    readerSub_ = r->messagesStream().listen([this, topic](const MQTTClientManager::Messages& batch) {
        for (const MqttMessage& m : batch)
            if (m.topic == topic) handlePaymentEvent(m.text());
    });
    connect(r, &MQTTClientManager::connectedChanged, this, [this, r](bool connected) {
        if (reader_.get() == r) onReaderConnected(connected);
    });
    connect(r, &MQTTClientManager::subscriptionsRestored, this, [this, r] {
        if (reader_.get() != r || !readerHadOutage_) return;
        readerHadOutage_ = false;
        runQuietCheck();
    });
    const auto attempted = [this, r] {
        if (reader_.get() != r || r->isConnected()) return;
        // The manager keeps trying in the background; meanwhile the check is the only way.
        logger(lcMqtt()).w(QStringLiteral("payment status: the broker cannot be reached, the check stays available"));
        readerHadOutage_ = true;
        setLiveUnavailable(true);
    };
    startBound(this, r->connect(), attempted, QStringLiteral("payment status connection"));
}

void OnlinePaymentWaitCubit::onReaderConnected(bool connected) {
    if (!connected) {
        readerHadOutage_ = true;
        return setLiveUnavailable(true);
    }
    setLiveUnavailable(false);
    if (!readerSubscribed_) subscribeReader();
}

void OnlinePaymentWaitCubit::subscribeReader() {
    MQTTClientManager* r = reader_.get();
    const QString shopId = deps_.shopId();
    if (!r || shopId.isEmpty()) {
        logger(lcMqtt()).w(QStringLiteral("payment status: no shop, nothing to listen to"));
        return setLiveUnavailable(true);
    }
    readerSubscribed_ = true;
    const auto subscribed = [this, r](bool ok) {
        if (reader_.get() != r) return;
        if (!ok) {
            readerSubscribed_ = false;
            return;
        }
        // What was decided before anybody listened (or while the connection was down) is asked
        // for instead of waited for.
        readerHadOutage_ = false;
        runQuietCheck();
    };
    startBound(this, trySubscribeWait(r, shopId), subscribed, QStringLiteral("payment status subscription"));
}

void OnlinePaymentWaitCubit::stop() {
    readerSub_.cancel();
    readerSubscribed_ = false;
    readerHadOutage_ = false;
    if (!reader_) return;
    std::unique_ptr<MQTTClientManager> r = std::move(reader_);
    QObject::disconnect(r.get(), nullptr, this, nullptr);
    spawn(closeWaitReader(std::move(r)), QStringLiteral("payment status disconnect"));
    setLiveUnavailable(false);
}

void OnlinePaymentWaitCubit::setLiveUnavailable(bool on) {
    if (state().liveUnavailable == on) return;
    OnlinePaymentWaitState next = state();
    next.liveUnavailable = on;
    emitState(next);
}

void OnlinePaymentWaitCubit::setAbandoned(const QString& transaction) {
    if (state().abandonedTransaction == transaction) return;
    OnlinePaymentWaitState next = state();
    next.abandonedTransaction = transaction;
    emitState(next);
}

void OnlinePaymentWaitCubit::handlePaymentEvent(const QString& text) {
    if (!deps_.payment) return;
    try {
        const json::Json j = json::parse(text.toUtf8());
        if (!j.is_object()) throw json::ReadError("a payment status is not an object");
        const PaymentGateway g = PaymentGateway::fromJson(j);
        const QString transaction = g.orderTransactionId.value_or(QString());
        if (state().share) {
            // Only the share being paid, of this order, with a status.
            if (!deps_.split) return;
            const SplitPaymentState& st = deps_.split->state();
            const QString order = st.order ? st.order->id.value_or(QString()) : QString();
            const QString paying = st.splitPaying ? st.splitPaying->transactionId.value_or(QString()) : QString();
            if (g.orderId.value_or(QString()) != order || transaction.isEmpty() || transaction != paying || !g.status) return;
            if (*g.status == OrderTransactionStatus::succeeded)
                return confirmPushedSuccess(transaction, g.amount, g.authorizationId, g.cardLastFourNumber);
            return report({*g.status, true, g.authorizationId, g.cardLastFourNumber, g.failureMessage, g.amount});
        }
        const QString current = deps_.payment->transactionId().value_or(QString());
        const QString abandoned = state().abandonedTransaction;
        const bool ours = g.orderId == orderId_ && !transaction.isEmpty() && (transaction == current || transaction == abandoned);
        if (!ours || !g.status) return;
        switch (*g.status) {
        case OrderTransactionStatus::succeeded:
            confirmPushedSuccess(transaction, g.amount, g.authorizationId, g.cardLastFourNumber);
            break;
        case OrderTransactionStatus::failed:
        case OrderTransactionStatus::canceled:
            // The cancel under way reads the transaction back and ends the wait itself.
            if (cancelling_ && transaction == current) break;
            if (transaction == abandoned) {
                // The payment given up earlier has ended: nothing waits for it any more.
                setAbandoned(QString());
                stop();
                break;
            }
            report({*g.status, false, g.authorizationId, g.cardLastFourNumber, g.failureMessage, g.amount});
            break;
        default: break;
        }
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("payment status: message dropped"), std::current_exception());
    }
}

void OnlinePaymentWaitCubit::confirmPushedSuccess(const QString& transactionId, std::optional<double> amount,
                                                  std::optional<QString> authorization, std::optional<QString> lastFour) {
    if (confirming_) return;
    confirming_ = true;
    const auto answered = [this, transactionId, amount, authorization, lastFour](std::optional<QString> error,
                                                                                 std::optional<OrderTransaction> t) {
        confirming_ = false;
        if (error || !t || t->status != OrderTransactionStatus::succeeded) {
            logger(lcUi()).w(
                QStringLiteral("payment status: a pushed success of %1 is not confirmed by the back end (%2)")
                    .arg(transactionId, error.value_or(t && t->status ? toString(*t->status) : QStringLiteral("none"))));
            if (!error && isFinal(t) && transactionId != state().abandonedTransaction) reportTransaction(*t);
            return;
        }
        if (amount.value_or(0) > 0 && deps_.announcePaid) deps_.announcePaid(*amount);
        if (transactionId == state().abandonedTransaction) setAbandoned(QString());
        // The card details as the back office holds them, else as the terminal pushed them.
        const auto confirmedAuthorization = waitAuthorizationOf(*t);
        const auto confirmedLastFour = waitLastFourOf(*t);
        report({OrderTransactionStatus::succeeded, state().share, confirmedAuthorization ? confirmedAuthorization : authorization,
                confirmedLastFour ? confirmedLastFour : lastFour, std::nullopt, amount});
    };
    deps_.payment->add(CheckTransactionEvent{boundCallback(this, answered), transactionId});
}

void OnlinePaymentWaitCubit::reportTransaction(const OrderTransaction& t) {
    if (!t.status) return;
    report({*t.status, state().share, waitAuthorizationOf(t), waitLastFourOf(t), std::nullopt, std::nullopt});
}

void OnlinePaymentWaitCubit::report(OnlinePaymentOutcome outcome) {
    const bool ends = outcome.status == OrderTransactionStatus::succeeded || outcome.status == OrderTransactionStatus::failed ||
                      outcome.status == OrderTransactionStatus::canceled;
    if (ends) {
        if (outcomeHandled_) return;
        outcomeHandled_ = true;
        stop();
        if (outcome.share) {
            OnlinePaymentWaitState next = state();
            next.share = false;
            emitState(next);
        }
    }
    outcomes_.add(outcome);
}

bool OnlinePaymentWaitCubit::waiting() const {
    if (!deps_.payment) return false;
    if (state().share) return deps_.split && deps_.split->state().paymentStep == SplitPaymentStep::waitOnlineResponse;
    return deps_.payment->state().status == PaymentStatus::waitOnlineResponse;
}

void OnlinePaymentWaitCubit::runQuietCheck() {
    check([](std::optional<QString>, bool) {});
}

void OnlinePaymentWaitCubit::check(std::function<void(std::optional<QString> error, bool open)> answered) {
    if (!waiting()) return;
    const auto checked = [this, answered](std::optional<QString> error, std::optional<OrderTransaction> t) {
        if (error) return answered(std::move(error), true);
        const bool open = !isFinal(t);
        answered(std::nullopt, open);
        if (!open) reportTransaction(*t);
    };
    if (state().share) return deps_.split->add(SplitCheckTransactionEvent{boundCallback(this, checked)});
    deps_.payment->add(CheckTransactionEvent{boundCallback(this, checked), std::nullopt});
}

bool OnlinePaymentWaitCubit::cancel(std::function<void(OnlineWaitCancel)> answered) {
    if (state().share) return cancelShare(std::move(answered));
    if (!deps_.payment || deps_.payment->state().status != PaymentStatus::waitOnlineResponse) return false;
    // A card terminal's prompt stays on screen until the back end ends it; a QR given up on the
    // screen is watched on instead while the back end still holds it open.
    const bool keepsPrompt = backEndCancels(deps_.payment->state().method);
    const QString transaction = deps_.payment->transactionId().value_or(QString());
    cancelling_ = true;
    const auto cancelled = [this, answered, keepsPrompt, transaction](std::optional<QString> error) {
        // Whatever the cancel answered, the transaction's state is read back: only a payment the
        // back end holds as ended lets another method be offered.
        const auto checked = [this, answered, keepsPrompt, transaction, error](std::optional<QString> checkError,
                                                                            std::optional<OrderTransaction> t) {
            cancelling_ = false;
            const auto status = !checkError && t ? t->status : std::nullopt;
            if (status == OrderTransactionStatus::succeeded) {
                // Paid before the cancel reached it: that is the outcome.
                answered(OnlineWaitCancel::settled);
                return reportTransaction(*t);
            }
            if (isFinal(t) && !checkError) {
                stop();
                if (deps_.payment) deps_.payment->add(ResetPaymentStatusEvent{});
                return answered(error ? OnlineWaitCancel::givenUp : OnlineWaitCancel::cancelled);
            }
            if (!error && !status) {
                // The cancel was confirmed and the read found nothing to say otherwise.
                stop();
                return answered(OnlineWaitCancel::cancelled);
            }
            if (keepsPrompt && error) return answered(OnlineWaitCancel::notConfirmed);
            // Still open as far as the back end tells: watched, and the next payment waits for it.
            setAbandoned(transaction);
            if (deps_.payment) deps_.payment->add(ResetPaymentStatusEvent{});
            answered(OnlineWaitCancel::givenUp);
        };
        deps_.payment->add(CheckTransactionEvent{boundCallback(this, checked), transaction});
    };
    deps_.payment->add(CancelPaymentEvent{boundCallback(this, cancelled)});
    return true;
}

// The back end cancels the share's payment, or its state says it ended; one still open stays
// waited for, so the customer is never charged for a share the screen gave up.
bool OnlinePaymentWaitCubit::cancelShare(std::function<void(OnlineWaitCancel)> answered) {
    if (!deps_.split || deps_.split->state().paymentStep != SplitPaymentStep::waitOnlineResponse) return false;
    const auto cancelled = [this, answered](std::optional<QString> error) {
        if (!error) {
            stop();
            OnlinePaymentWaitState next = state();
            next.share = false;
            emitState(next);
            return answered(OnlineWaitCancel::cancelled);
        }
        const auto checked = [this, answered](std::optional<QString> checkError, std::optional<OrderTransaction> t) {
            if (!checkError && isFinal(t)) {
                answered(OnlineWaitCancel::settled);
                return reportTransaction(*t);
            }
            answered(OnlineWaitCancel::notConfirmed);
        };
        deps_.split->add(SplitCheckTransactionEvent{boundCallback(this, checked)});
    };
    deps_.split->add(SplitCancelPayEvent{boundCallback(this, cancelled)});
    return true;
}

bool OnlinePaymentWaitCubit::checkAbandoned(std::function<void(AbandonedCheck)> answered) {
    const QString transaction = state().abandonedTransaction;
    if (transaction.isEmpty() || !deps_.payment) return false;
    // The cancel is asked again first (it moves no money, and the first may have been lost),
    // then the state is read back.
    const auto recancelled = [this, transaction, answered](std::optional<QString>) {
        readAbandoned(transaction, answered);
    };
    deps_.payment->add(CancelPaymentEvent{boundCallback(this, recancelled), orderId_, transaction});
    return true;
}

void OnlinePaymentWaitCubit::readAbandoned(const QString& transaction, std::function<void(AbandonedCheck)> answered) {
    const auto checked = [this, transaction, answered](std::optional<QString> error, std::optional<OrderTransaction> t) {
        if (transaction != state().abandonedTransaction) return answered(AbandonedCheck::moot);  // settled meanwhile
        if (!error && t && t->status == OrderTransactionStatus::succeeded) {
            setAbandoned(QString());
            answered(AbandonedCheck::settled);
            return reportTransaction(*t);
        }
        if (!error && isFinal(t)) {
            setAbandoned(QString());
            stop();
            return answered(AbandonedCheck::ended);
        }
        // Still open (or unknown): a second payment could charge the customer twice.
        answered(AbandonedCheck::open);
    };
    deps_.payment->add(CheckTransactionEvent{boundCallback(this, checked), transaction});
}

}  // namespace pos
