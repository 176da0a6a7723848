#pragma once
// The holder of the split payment of one payment screen: the shares of the unpaid amount, each
// with its amount, method and cash, paid one at a time, and the quick split started from the
// payment summary. Made anew for each payment screen.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/common/payment/payment_follow_ups.h"
#include "presentation/common/payment/payment_lookup.h"
#include "presentation/common/payment/split_payment_events.h"

#include <QCoroTask>
#include <functional>
#include <map>
#include <memory>

namespace pos {

class PaymentInteractor;

class SplitPaymentBloc : public Bloc<SplitPaymentState> {
    Q_OBJECT
public:
    // The shop's method of an earlier transaction (the shop settings know them).
    using MethodOf = std::function<std::optional<PaymentMethodModel>(const OrderTransaction&)>;
    SplitPaymentBloc(std::shared_ptr<PaymentInteractor> interactor, MethodOf methodOf);

    double unpaidAmount() const { return SplitPaymentStateExt::unpaidAmount(state()); }
    bool disableRemove() const;
    bool isUpdate() const;
    std::optional<QString> qrPaymentImageUrl() const;
    std::optional<QString> qrPaymentLink() const;
    bool includedQR() const;
    std::optional<QString> creditTransactionId() const;
    bool includedSignature() const;

private:
    void registerShareHandlers();
    void registerPayHandlers();

    QCoro::Task<> onGetOrder(GetPaymentOrderEvent e, Emitter<SplitPaymentState> emit);
    QCoro::Task<> onPay(SplitPayEvent e, Emitter<SplitPaymentState> emit);
    QCoro::Task<> onPaySuccess(Emitter<SplitPaymentState> emit);
    QCoro::Task<> onCancelPay(SplitCancelPayEvent e, Emitter<SplitPaymentState> emit);

    QString payingTransactionId() const;
    // A new share holding what the unpaid shares leave.
    SplitPayment newShare(const std::vector<SplitPayment>& shares) const;
    // The shares with one unpaid, not paying share changed by `change`; nothing when none fits.
    std::optional<std::vector<SplitPayment>> withShare(const QString& id, const std::function<void(SplitPayment&)>& change) const;
    // After a share's amount changed: what no unpaid share holds goes to the first other unpaid
    // share that holds nothing yet (the next payer pays the rest); shares holding an amount keep it.
    void giveRestToAnEmptyShare(std::vector<SplitPayment>& shares, const QString& changedId) const;

    // A share's payment: the order as it was when the share left, and the share as it was sent.
    // While its outcome is unknown no share of the order is sent: any tap on the order reads the
    // order first, so every share's tap counts as the same move.
    struct ShareMove {
        PaymentLookup::Sent sent;
        SplitPayment share;
        bool operator==(const ShareMove& other) const { return sent.orderId == other.sent.orderId; }
    };
    // What the reply and the reads of one tap saw.
    struct ShareSeen {
        std::optional<SplitPayment> accepted;       // the share the reply accepted, with its transaction
        std::optional<PaymentLookup::Found> found;  // the order read back
        std::optional<SplitPayment> foundShare;     // the share that read was of
        QString error;                              // why the share was refused
        bool gone = false;                          // the holder closed before the share left
    };
    // The transactions of the order this screen knows of (loaded, read back or accepted).
    std::vector<QString> knownTransactions() const;
    QCoro::Task<MoveSeen> sendShare(QString shareId, const Emitter<SplitPaymentState>& emit, ShareSeen& seen);
    QCoro::Task<MoveSeen> readShare(ShareMove move, const Emitter<SplitPaymentState>& emit, ShareSeen& seen);

    std::shared_ptr<PaymentInteractor> interactor_;
    MethodOf methodOf_;
    LatestOnly orderGeneration_;
    std::map<QString, UnsureMove<ShareMove>> unsure_;  // by order
    // A signature changing a share's tip whose outcome is unknown.
    UnsureMove<PaymentFollowUps::SignMove> unsureSign_;
    std::vector<QString> seenTransactions_;
};

}  // namespace pos
