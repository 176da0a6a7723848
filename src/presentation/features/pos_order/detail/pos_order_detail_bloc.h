#pragma once
// The holder of one order opened from the order history: loads it, runs the detail screen's
// actions (confirm, reject, cancel, tip, recall, quick cash payment, the LAN deduct charge and
// its messages) and prepares and sends refunds. Outcomes go to the event's callback.
//
// Only the shown order is acted on: a load overtaken by a newer load or by a given order is
// dropped, and a reply that comes back for an order no longer shown changes nothing.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "common/core/unsure_move.h"
#include "presentation/common/payment/payment_lookup.h"
#include "presentation/features/pos_order/detail/pos_order_detail_events.h"
#include "presentation/features/pos_order/detail/pos_order_detail_state.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace pos {

class PosOrderInteractor;
class PaymentInteractor;
class OrderHistoryPrinter;
class DeductChargeMemory;
struct DeductRequest;

class PosOrderDetailBloc : public Bloc<PosOrderDetailState> {
public:
    // The printer may be absent (nothing is printed); without a charge memory one for this run
    // is made.
    PosOrderDetailBloc(std::shared_ptr<PosOrderInteractor> interactor, std::shared_ptr<PaymentInteractor> payments,
                       std::shared_ptr<OrderHistoryPrinter> printer, std::shared_ptr<DeductChargeMemory> charges = nullptr);

    bool isPaymentDeduct() const;
    bool hasRefundTip() const;
    // A refund whose outcome is unknown is being prepared again; no submit is taken until then.
    bool refundNeedsPreparation() const { return unsureRefund_.holds(); }

private:
    using Emit = Emitter<PosOrderDetailState>;
    QCoro::Task<> load(PosGetOrderEvent e, Emit emit);
    QCoro::Task<> confirm(ConfirmOrderEvent e, Emit emit);
    QCoro::Task<> reject(RejectOrderEvent e, Emit emit);
    QCoro::Task<> sendMess(CorvaskSendMessEvent e, Emit emit);
    QCoro::Task<> cancel(CancelEvent e, Emit emit);
    QCoro::Task<> adjustTip(AdjustTipEvent e, Emit emit);
    QCoro::Task<> recallPayment(RecallPaymentEvent e, Emit emit);
    QCoro::Task<> quickPay(QuickPayEvent e, Emit emit);
    QCoro::Task<> deductOrder(DeductOrderEvent e, Emit emit);
    QCoro::Task<> initRefund(InitRefundEvent e, Emit emit);
    QCoro::Task<> refund(RefundEvent e, Emit emit);
    QCoro::Task<> refundOrder(RefundOrderEvent e, Emit emit);
    QCoro::Task<> refundItems(RefundItemEvent e, Emit emit);

    // Charges the order once (mode 1): answers the refusal text, or nothing when charged now
    // or before.
    QCoro::Task<std::optional<QString>> chargeOnce(PosOrder order, QString logTag);
    // Records a deduct payment: nothing when the back office says so, or the order read after a
    // reply that did not tell shows it completed; else what the screen is told. A charged order
    // whose payment is recorded is forgotten.
    QCoro::Task<std::optional<QString>> recordDeductPayment(PosOrder order, QString logTag);
    QCoro::Task<> sendRefund(bool whole, QString reason, RefundCallback callback, Emit emit);
    // A refund of the order, and what was left to refund before it left.
    struct RefundMove {
        QString orderId;
        double leftBefore = 0;
        bool operator==(const RefundMove& other) const { return orderId == other.orderId; }
    };
    // What the send and the read of one refund saw.
    struct RefundSeen {
        std::optional<RefundRes> reply;  // the refund's own reply, when it told
        QString refusal;                 // why it was refused
    };
    QCoro::Task<MoveSeen> sendRefundOnce(std::function<QCoro::Task<BaseResponse<RefundRes>>()> call, QString orderId,
                                         RefundSeen& seen);
    QCoro::Task<MoveSeen> readRefund(RefundMove move);

    // A rejection, a cancel, a tip adjustment or a recall of an order: what tells it apart from a
    // later try that asks for something else (`what`: another tip), and what the order read back
    // shows of it, judged against the order as it was before the action left.
    struct OrderMove {
        QString orderId;
        QString what;
        std::function<MoveSeen(const PosOrder&)> shows;
        bool operator==(const OrderMove& other) const { return orderId == other.orderId && what == other.what; }
    };
    // What the reply and the read of one order action saw.
    struct OrderMoveSeen {
        QString refusal;                   // why it was refused
        std::optional<PosOrder> readBack;  // the order read after a reply that did not tell
    };
    // One try of an order action of the kind `key` names: `send` sends it once and says what its
    // reply showed (keeping a refusal's text in `seen`); a reply that does not tell is followed by
    // a read of the order.
    QCoro::Task<MoveOutcome> settleOrderMove(QString key, OrderMove move, std::function<QCoro::Task<MoveSeen>()> send,
                                             OrderMoveSeen& seen);
    QCoro::Task<MoveSeen> readOrderMove(OrderMove move, OrderMoveSeen& seen);
    // The quick payment of an order, with what the order showed before it left.
    struct QuickPayMove {
        PaymentLookup::Sent sent;
        bool operator==(const QuickPayMove& other) const { return sent.orderId == other.sent.orderId; }
    };
    // The shown order's status becomes `status`, when that order is still the one shown.
    void applyStatus(const QString& orderId, std::optional<OrderStatusEnum> status, Emit& emit);
    void printRefund(const RefundRes& res);

    std::shared_ptr<PosOrderInteractor> interactor_;
    std::shared_ptr<PaymentInteractor> payments_;
    std::shared_ptr<OrderHistoryPrinter> printer_;
    std::shared_ptr<DeductChargeMemory> charges_;
    LatestOnly shown_;  // numbers each load and each given order
    // A refund whose outcome is unknown. It is settled by preparing the refund anew from what the
    // back office shows is left; until then nothing is sent.
    UnsureMove<RefundMove> unsureRefund_;
    // The order actions and quick payments whose outcome is unknown, by action and order. They
    // outlive a reload: nothing of them is sent again until a read of the order tells.
    std::map<QString, UnsureMove<OrderMove>> unsureActions_;
    std::map<QString, UnsureMove<QuickPayMove>> unsureQuickPay_;
    bool lastFullRefund_ = false;
};

// The deduct form of an order for a mode (0 checks, 1 charges), before its token is bound.
DeductRequest buildDeductRequest(const PosOrder& order, qint64 mode);

}  // namespace pos
