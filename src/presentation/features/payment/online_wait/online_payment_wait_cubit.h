#pragma once
// The online wait of one payment (or of one split share): the terminal or the QR decides it, the
// back office announces it over MQTT, and this holder listens on a connection of its own while
// the wait lasts. It tells its screen how the wait ended (an outcome) and leaves dialogs,
// receipts and texts to it.
//
// Safety of the wait:
// - a pushed "succeeded" is believed only once the back end confirms it (the authorisation
//   check); only then is it an outcome;
// - a cancelled payment that the back end cannot cancel stays watched, and its state is asked
//   again before another payment of the order is sent;
// - a broker that cannot be reached is told in the state, and the connection comes back on its
//   own (with a check on its return for what was missed meanwhile);
// - a push and a check may both report the end of one wait: it ends once.
#include "common/core/state_holder.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;
class SplitPaymentBloc;
class MQTTClientManager;
struct OrderTransaction;
enum class OrderTransactionStatus;

struct OnlinePaymentWaitState {
    bool share = false;            // the wait running (or last run) is a split share's
    bool liveUnavailable = false;  // nothing can be heard: only a check tells the outcome
    // A payment given up on the screen that may still be paid: still listened to.
    QString abandonedTransaction;
    bool operator==(const OnlinePaymentWaitState&) const = default;
};

// A status the wait heard of, pushed or checked. Every status but the first end of a wait
// reaches the screen; a share's pushes also while they do not end it.
struct OnlinePaymentOutcome {
    OrderTransactionStatus status;
    bool share = false;
    std::optional<QString> authorizationId;
    std::optional<QString> lastFour;
    std::optional<QString> failureMessage;
    std::optional<double> amount;  // as pushed
};

// How a cancel on the screen ended.
enum class OnlineWaitCancel {
    cancelled,     // the back end cancelled it: the wait is over
    givenUp,       // it ended (or it is watched on as abandoned): the payment is reset
    notConfirmed,  // nothing says it ended: the wait goes on
    settled,       // it was paid or refused meanwhile: the outcome follows
};

// What the check of an abandoned payment before another payment found.
enum class AbandonedCheck {
    open,     // still open or unknown: no second payment
    ended,    // it ended unpaid: the next payment may go
    settled,  // it was paid: the outcome follows
    moot,     // settled meanwhile by a push
};

class OnlinePaymentWaitCubit final : public Cubit<OnlinePaymentWaitState> {
public:
    using ReaderFactory = std::function<std::unique_ptr<MQTTClientManager>()>;
    struct Deps {
        std::shared_ptr<PaymentBloc> payment;
        std::shared_ptr<SplitPaymentBloc> split;
        ReaderFactory makeReader;                  // the connection of one wait (none: nothing is heard)
        std::function<QString()> shopId;           // the shop whose payment topic is listened to
        std::function<void(double cents)> announcePaid;  // a confirmed pushed success's amount
    };
    explicit OnlinePaymentWaitCubit(Deps deps);
    ~OnlinePaymentWaitCubit() override;

    void setOrderId(const QString& id) { orderId_ = id; }
    MQTTClientManager* reader() const { return reader_.get(); }
    Subscription listenOutcomes(std::function<void(const OnlinePaymentOutcome&)> fn) {
        return outcomes_.listen(std::move(fn));
    }

    // A wait begins (the payment's own, or the split share being paid): a fresh connection.
    void start(bool share);
    // The connection closes; an abandoned payment is no longer heard.
    void stop();

    // One message text of the payment topic.
    void handlePaymentEvent(const QString& text);

    // Whether the wait's payment (or share) still waits for its outcome.
    bool waiting() const;
    // Asks the back end: `answered` hears an error, or whether the transaction is still open;
    // a final state then ends the wait.
    void check(std::function<void(std::optional<QString> error, bool open)> answered);
    // Asks the back end to cancel the wait's payment, then reads its state back: one the back end
    // still holds open stays watched (a terminal's prompt stays waited for). False when nothing
    // waits.
    bool cancel(std::function<void(OnlineWaitCancel)> answered);
    // Whether a cancel is being sent or read back.
    bool cancelling() const { return cancelling_; }
    // Before another payment: asks the back end again to cancel the abandoned payment, then reads
    // its state. False when none is kept.
    bool checkAbandoned(std::function<void(AbandonedCheck)> answered);

private:
    void connectReader();
    void subscribeReader();
    void onReaderConnected(bool connected);
    void setLiveUnavailable(bool on);
    void setAbandoned(const QString& transaction);
    void confirmPushedSuccess(const QString& transactionId, std::optional<double> amount,
                              std::optional<QString> authorization, std::optional<QString> lastFour);
    void runQuietCheck();
    void report(OnlinePaymentOutcome outcome);
    void reportTransaction(const OrderTransaction& t);
    bool cancelShare(std::function<void(OnlineWaitCancel)> answered);
    void readAbandoned(const QString& transaction, std::function<void(AbandonedCheck)> answered);

    Deps deps_;
    QString orderId_;
    std::unique_ptr<MQTTClientManager> reader_;
    Subscription readerSub_;
    StateStream<OnlinePaymentOutcome> outcomes_;
    bool readerSubscribed_ = false;
    bool readerHadOutage_ = false;
    bool confirming_ = false;
    bool outcomeHandled_ = false;
    bool cancelling_ = false;
};

}  // namespace pos
