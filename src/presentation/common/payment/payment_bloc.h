#pragma once
// The holder of one payment screen: loads the order, keeps the method, the cash and tip typed,
// the customer, gift-card codes, discounts, coupon and fees of the order, sends the payment and
// serves the online follow-ups (cancel, sign, check). Made anew for each payment screen.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "common/core/unsure_move.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/payment/payment_request.h"
#include "presentation/common/payment/payment_events.h"
#include "presentation/common/payment/payment_follow_ups.h"
#include "presentation/common/payment/payment_lookup.h"
#include "presentation/common/payment/payment_state.h"

#include <QCoroTask>
#include <map>
#include <memory>
#include <optional>

namespace pos {

class PaymentInteractor;

class PaymentBloc : public Bloc<PaymentState> {
    Q_OBJECT
public:
    explicit PaymentBloc(std::shared_ptr<PaymentInteractor> interactor);

    // Getters over the current state (amounts in cents).
    double change() const { return PaymentStateExt::change(state()); }
    double totalPay() const { return PaymentStateExt::totalPay(state()); }
    qint64 cashAdvance() const { return state().cashAdvance; }
    const std::vector<GiftCardCode>& giftCardGroups() const { return state().giftCardGroups; }
    std::optional<QString> transactionId() const { return state().transactionId; }
    const QString& error() const { return state().error; }
    std::optional<QString> creditTransactionId() const;
    bool isPrintSplitPayment() const;
    std::optional<QString> qrPaymentImageUrl() const;
    std::optional<QString> qrPaymentLink() const;
    bool includedQR() const;
    bool includedSignature() const;

private:
    void registerPaymentHandlers();
    void registerOrderHandlers();
    void registerCustomerHandlers();

    QCoro::Task<> onInitialValue(InitialValue e, Emitter<PaymentState> emit);
    QCoro::Task<> onPay(Emitter<PaymentState> emit);
    QCoro::Task<> onCancelPayment(CancelPaymentEvent e, Emitter<PaymentState> emit);
    QCoro::Task<> onHandleDiscount(Emitter<PaymentState> emit);
    QCoro::Task<> onGetCustomer(GetCustomerEvent e, Emitter<PaymentState> emit);
    QCoro::Task<> onEditGiftCardCode(EditGiftCardCodeEvent e, Emitter<PaymentState> emit);
    QCoro::Task<> onUpdateExtraFees(UpdateExtraFeesEvent e, Emitter<PaymentState> emit);

    // Order-changing calls (a reload, a discount re-pricing) take the next generation when they
    // are sent; only the reply of the latest one may replace the order.
    quint64 nextOrderGeneration() { return orderGeneration_.take(); }
    bool isLatestOrderGeneration(quint64 g) const { return orderGeneration_.isLatest(g); }

    // A payment whose outcome is unknown: the order it was for and the transactions the order
    // had before. Until the back office shows what became of it, nothing is paid again.
    struct PaymentMove {
        PaymentLookup::Sent sent;
        // Every payment of one order is the same move: one order is paid once.
        bool operator==(const PaymentMove& other) const { return sent.orderId == other.sent.orderId; }
    };
    using PaymentCheck = PaymentLookup::Check;
    using PaymentFound = PaymentLookup::Found;
    // What the send and the reads of one tap on Pay saw.
    struct PaymentSeen {
        std::optional<PlaceOrderRes> reply;     // the payment's own reply, when it told
        QString error;                          // a refusal's code or text (empty: refused without one)
        std::optional<PaymentLookup::Found> found;  // the order read back
        bool gone = false;
    };
    QCoro::Task<MoveSeen> sendPayment(const PaymentRequest& request, bool giftCardSale, const Emitter<PaymentState>& emit,
                                      PaymentSeen& seen);
    QCoro::Task<MoveSeen> readPayment(PaymentMove move, bool online, PaymentSeen& seen);

    std::shared_ptr<PaymentInteractor> interactor_;
    LatestOnly orderGeneration_;
    std::map<QString, UnsureMove<PaymentMove>> unsure_;  // by order
    // A signature changing the payment's tip whose outcome is unknown.
    UnsureMove<PaymentFollowUps::SignMove> unsureSign_;
};

}  // namespace pos
