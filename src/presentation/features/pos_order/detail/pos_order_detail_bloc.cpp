#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"

#include "common/core/project.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/product_error.h"
#include "data/models/order/order_ext.h"
#include "data/remote/corvask/corvask_request.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_state.h"
#include "presentation/features/pos_order/detail/deduct_charge_memory.h"
#include "presentation/features/pos_order/detail/order_history_printer.h"
#include "presentation/features/pos_order/detail/refund_plan.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/features/pos_order/pos_order_interactor.h"

#include <QUuid>
#include <algorithm>

namespace pos {

namespace {
namespace X = PosOrderDetailStateExt;
using Status = PosOrderDetailStatus;

const QString kError = QStringLiteral("error");
const QString kDeductError = QStringLiteral("corvask-deduct-error");

QString posOrderDetailBlocIdOf(const std::optional<PosOrder>& o) { return o ? o->id.value_or(QString()) : QString(); }

template <class R>
QString jsonText(const R& record) {
    return QString::fromUtf8(json::dump(record.toJson()));
}
template <class T>
QString replyText(const BaseResponse<T>& reply) {
    return QStringLiteral("isSuccess=%1 data=%2")
        .arg(reply.isSuccess ? QStringLiteral("true") : QStringLiteral("false"),
             reply.data ? jsonText(*reply.data) : QStringLiteral("null"));
}

void answer(const PosOrderTextCallback& cb, std::optional<QString> error) {
    if (cb) cb(std::move(error));
}

// The text a failed call hands its callback. With `catalogue`, a catalogue problem of the reply
// is given as its message. "not_in_shift" goes through as it stands: the screen closes its
// overlay and shows nothing, the shift renewal takes over.
QString failureText(std::exception_ptr failure, bool catalogue) {
    const QString text = PosOrderFailure::text(failure);
    if (catalogue && text != QLatin1String("not_in_shift"))
        if (const auto problem = PosOrderFailure::catalogueProblem(failure)) return *problem;
    return text;
}

QString deductRefusal(const BaseResponse<CorvaskDeductRes>& reply) {
    const auto message = reply.data ? reply.data->message : std::nullopt;
    return message && !message->isEmpty() ? *message : kDeductError;
}

// Sends an order action once and says what its reply showed: done when the reply is `accepted`
// (its data kept in `replied`), refused ("error", or the refusal's text), unknown when the
// request may have arrived without its reply telling.
template <class T, class Accepted>
QCoro::Task<MoveSeen> sendOrderAction(std::function<QCoro::Task<BaseResponse<T>>()> call, Accepted accepted, bool catalogue,
                                      QString what, std::optional<T>& replied, QString& refusal) {
    std::exception_ptr failure;
    try {
        const BaseResponse<T> reply = co_await call();
        if (!accepted(reply)) {
            refusal = kError;
            co_return MoveSeen::refused;
        }
        replied = reply.data;
        co_return MoveSeen::done;
    } catch (...) {
        failure = std::current_exception();
    }
    logger().e(QStringLiteral("%1 failed").arg(what), failure);
    if (PosOrderFailure::outcomeUnknown(failure)) co_return MoveSeen::unknown;
    refusal = failureText(failure, catalogue);
    co_return MoveSeen::refused;
}

// What the screen is told of an order action: nothing when it was done, the refusal, "error"
// when the order read back shows it was not done (it may be tried again), and otherwise that
// the order's state is unknown.
std::optional<QString> orderMoveError(MoveOutcome outcome, const QString& refusal) {
    switch (outcome) {
    case MoveOutcome::done: return std::nullopt;
    case MoveOutcome::refused: return refusal;
    case MoveOutcome::notDone: return kError;
    case MoveOutcome::unknown: break;
    }
    return toString(PosOrderErrorType::order_state_unknown);
}

// What the order read back shows of an action that gives it `status`: done when it has it, not
// done otherwise.
std::function<MoveSeen(const PosOrder&)> statusTells(OrderStatusEnum status) {
    return [status](const PosOrder& o) { return o.status == status ? MoveSeen::done : MoveSeen::notDone; };
}

// The quick cash payment sent once; nothing is sent when nothing is owed.
QCoro::Task<MoveSeen> sendQuickPayment(std::shared_ptr<PaymentInteractor> payments, PaymentRequest request, QString& refusal) {
    if (request.proceeds.value_or(0) <= 0) {
        refusal = kError;
        co_return MoveSeen::refused;
    }
    std::optional<PlaceOrderRes> paid;
    const std::function<QCoro::Task<BaseResponse<PlaceOrderRes>>()> call = [payments, request] {
        return payments->paymentOrder(request);
    };
    const auto accepted = [](const BaseResponse<PlaceOrderRes>& r) { return r.data && r.data->result; };
    const QString what = QStringLiteral("The quick payment of %1").arg(request.orderId);
    const MoveSeen seen = co_await sendOrderAction<PlaceOrderRes>(call, accepted, true, what, paid, refusal);
    co_return seen;
}

// What the order read back shows of a cash payment whose reply did not tell.
QCoro::Task<MoveSeen> quickPaymentSeen(std::shared_ptr<PaymentInteractor> payments, PaymentLookup::Sent sent) {
    const PaymentLookup::Found found = co_await PaymentLookup::check(std::move(payments), std::move(sent));
    co_return PaymentLookup::seenOf(found, false);
}
}  // namespace

DeductRequest buildDeductRequest(const PosOrder& order, qint64 mode) {
    DeductRequest r;
    if (order.incrementId) r.orderid = QString::number(*order.incrementId);
    r.total = convertDollar(order.grandTotal.value_or(0));
    if (order.externalData) {
        r.user = order.externalData->username;
        r.pcn = order.externalData->pcName;
        r.pcip = order.externalData->ipPC;
        r.tid = order.externalData->tenantId;
    }
    r.m = mode;
    return r;
}

PosOrderDetailBloc::PosOrderDetailBloc(std::shared_ptr<PosOrderInteractor> interactor,
                                       std::shared_ptr<PaymentInteractor> payments, std::shared_ptr<OrderHistoryPrinter> printer,
                                       std::shared_ptr<DeductChargeMemory> charges)
    : Bloc(PosOrderDetailState{}, QStringLiteral("PosOrderDetailBloc")),
      interactor_(std::move(interactor)),
      payments_(std::move(payments)),
      printer_(std::move(printer)),
      charges_(charges ? std::move(charges) : std::make_shared<DeductChargeMemory>()) {
    using P = EventPolicy;
    on<PosGetOrderEvent>([this](PosGetOrderEvent e, Emit emit) { return load(std::move(e), emit); });
    on<ConfirmOrderEvent>([this](ConfirmOrderEvent e, Emit emit) { return confirm(std::move(e), emit); }, P::droppable());
    on<RejectOrderEvent>([this](RejectOrderEvent e, Emit emit) { return reject(std::move(e), emit); }, P::droppable());
    on<AdjustTipEvent>([this](AdjustTipEvent e, Emit emit) { return adjustTip(std::move(e), emit); });
    on<RecallPaymentEvent>([this](RecallPaymentEvent e, Emit emit) { return recallPayment(std::move(e), emit); });
    on<QuickPayEvent>([this](QuickPayEvent e, Emit emit) { return quickPay(std::move(e), emit); }, P::droppable());
    on<CancelEvent>([this](CancelEvent e, Emit emit) { return cancel(std::move(e), emit); });
    // A double tap never charges twice.
    on<DeductOrderEvent>([this](DeductOrderEvent e, Emit emit) { return deductOrder(std::move(e), emit); }, P::droppable());
    on<CorvaskSendMessEvent>([this](CorvaskSendMessEvent e, Emit emit) { return sendMess(std::move(e), emit); });
    on<AddOrderDetailEvent>(
        [this](AddOrderDetailEvent e, Emit emit) -> QCoro::Task<> {
            shown_.drop();
            unsureRefund_.move.reset();
            emit(PosOrderDetailState::fresh(Status::initial, e.order));
            if (e.callback) e.callback();
            co_return;
        },
        P::sequential());

    on<InitRefundEvent>([this](InitRefundEvent e, Emit emit) { return initRefund(std::move(e), emit); });
    on<UpdateItemRefundEvent>([](UpdateItemRefundEvent e, Emit emit) -> QCoro::Task<> {
        std::vector<ItemToRefund> items = emit.state().refundItems;
        for (auto& i : items) {
            if (i.uuid == e.item.uuid) i = e.item;
            // Fees and the tip only go back with every line.
            else if (!e.item.isSelect && ItemToRefundExt::isItemNotRefundable(i))
                i.isSelect = false;
        }
        emit(emit.state().copyWith({.refundItems = items}));
        co_return;
    });
    on<UpdateAllItemRefundEvent>([](UpdateAllItemRefundEvent e, Emit emit) -> QCoro::Task<> {
        std::vector<ItemToRefund> items = emit.state().refundItems;
        for (auto& i : items) i.isSelect = e.isSelect;
        emit(emit.state().copyWith({.refundItems = items}));
        co_return;
    });
    on<UpdateRefundTypeEvent>([](UpdateRefundTypeEvent e, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.refundType = e.refundType}));
        co_return;
    });
    on<UpdateRefundAmountEvent>([](UpdateRefundAmountEvent e, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.refundAmount = e.amount}));
        co_return;
    });
    on<UpdateRefundTransactionEvent>([](UpdateRefundTransactionEvent e, Emit emit) -> QCoro::Task<> {
        std::vector<TransactionToRefund> list = emit.state().refundTransactions;
        for (auto& t : list)
            if (t.id == e.transaction.id) t = t.copyWith(e.transaction.amountToRefund);
        emit(emit.state().copyWith({.refundTransactions = list}));
        co_return;
    });
    on<ResetRefundTransactionEvent>([](ResetRefundTransactionEvent, Emit emit) -> QCoro::Task<> {
        const PosOrderDetailState& s = emit.state();
        if (s.refundTransactions.size() == 1) co_return;
        const bool tip = X::hasRefundTip(s);
        std::vector<TransactionToRefund> list = s.refundTransactions;
        for (auto& t : list) t = t.copyWith(tip ? t.tip : 0);
        emit(s.copyWith({.refundTransactions = list}));
        co_return;
    });
    on<ToggleRefundCashEvent>([](ToggleRefundCashEvent e, Emit emit) -> QCoro::Task<> {
        const PosOrderDetailState& s = emit.state();
        if (X::canRefundAllCash(s) && !s.isOnlyAcceptCash) emit(s.copyWith({.isRequestAcceptCash = e.isRequestAcceptCash}));
        co_return;
    });
    on<ClearRefundEvent>(
        [](ClearRefundEvent, Emit emit) -> QCoro::Task<> {
            const PosOrderDetailState& s = emit.state();
            emit(PosOrderDetailState::fresh(s.status, s.order));
            co_return;
        },
        P::sequential());
    on<RefundEvent>([this](RefundEvent e, Emit emit) { return refund(std::move(e), emit); });
    on<RefundOrderEvent>([this](RefundOrderEvent e, Emit emit) { return refundOrder(std::move(e), emit); });
    on<RefundItemEvent>([this](RefundItemEvent e, Emit emit) { return refundItems(std::move(e), emit); });
}

bool PosOrderDetailBloc::isPaymentDeduct() const {
    return state().order && state().order->paymentMethod == PaymentMethodTypeEnum::deduct;
}

bool PosOrderDetailBloc::hasRefundTip() const { return X::hasRefundTip(state()); }

void PosOrderDetailBloc::applyStatus(const QString& orderId, std::optional<OrderStatusEnum> status, Emit& emit) {
    if (!status || emit.isDone()) return;
    const auto& shown = emit.state().order;
    if (!shown || posOrderDetailBlocIdOf(shown) != orderId) return;  // another order is shown now
    emit(emit.state().copyWith({.order = shown->copyWith({.status = *status})}));
}

QCoro::Task<> PosOrderDetailBloc::load(PosGetOrderEvent e, Emit emit) {
    const quint64 mine = shown_.take();
    unsureRefund_.move.reset();
    emit(PosOrderDetailState::fresh(Status::loading, std::nullopt));
    std::exception_ptr failure;
    BaseResponse<PosOrder> reply;
    try {
        reply = co_await interactor_->getPosOrderDetail(e.orderId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!shown_.isLatest(mine)) co_return;  // a newer load or a given order took over
    if (failure) {
        logger().e(QStringLiteral("Loading order %1 failed").arg(e.orderId), failure);
        emit(PosOrderDetailState::fresh(Status::failure, std::nullopt));
        co_return;
    }
    emit(PosOrderDetailState::fresh(Status::success, reply.data));
}

QCoro::Task<std::optional<QString>> PosOrderDetailBloc::chargeOnce(PosOrder order, QString logTag) {
    const QString id = posOrderDetailBlocIdOf(order);
    if (charges_->isCharged(id)) {
        logger().i(QStringLiteral("%1: order %2 was charged before; only its payment is recorded").arg(logTag, id));
        co_return std::nullopt;
    }
    const DeductRequest request = buildDeductRequest(order, 1);
    logger().i(QStringLiteral("%1Request: %2").arg(logTag, jsonText(request)));
    const DeductRequest signedRequest = DeductRequestExt::bindToken(request);
    const auto reply = co_await interactor_->deduct(signedRequest);
    logger().i(QStringLiteral("%1: %2").arg(logTag, replyText(reply)));
    if (!reply.isSuccess) {
        const QString refusal = deductRefusal(reply);
        logger().w(QStringLiteral("%1Error: %2").arg(logTag, refusal));
        co_return refusal;
    }
    // Remembered at once: from here on the order is paid on the shop's side.
    charges_->markCharged(id);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> PosOrderDetailBloc::recordDeductPayment(PosOrder order, QString logTag) {
    const QString id = posOrderDetailBlocIdOf(order);
    PaymentRequest request;
    request.orderId = id;
    request.paymentMethod = order.paymentMethod ? toString(*order.paymentMethod) : QString();
    logger().i(QStringLiteral("%1Request: %2").arg(logTag, jsonText(request)));
    // A payment whose reply did not tell is told by the order's payments: a deduct payment
    // beside those it held before is recorded, none is not.
    std::vector<QString> known;
    for (const auto& t : order.orderTransactions)
        if (t.id) known.push_back(*t.id);
    OrderMove move{id, QStringLiteral("deduct payment"), [known](const PosOrder& o) {
                       for (const auto& t : o.orderTransactions)
                           if (t.status == OrderTransactionStatus::succeeded &&
                               t.paymentMethod == PaymentMethodTypeEnum::deduct && t.id &&
                               std::find(known.begin(), known.end(), *t.id) == known.end())
                               return MoveSeen::done;
                       return MoveSeen::notDone;
                   }};
    OrderMoveSeen seen;
    std::optional<PlaceOrderRes> replied;
    auto send = [this, &request, &replied, &seen, &logTag] {
        return sendOrderAction<PlaceOrderRes>([this, request] { return interactor_->paymentOrder(request); },
                                              [](const BaseResponse<PlaceOrderRes>& r) { return r.data && r.data->result; }, true,
                                              logTag, replied, seen.refusal);
    };
    const MoveOutcome outcome = co_await settleOrderMove(QStringLiteral("deduct-payment/") + id, std::move(move), send, seen);
    if (outcome == MoveOutcome::done) {
        charges_->forget(id);
        co_return std::nullopt;
    }
    // The shop's account was charged but the back office shows no payment (or cannot tell): a
    // later try only records it, after reading the order again when it could not tell.
    logger().e(QStringLiteral("%1: order %2 was charged but its payment is not shown recorded").arg(logTag, id));
    co_return orderMoveError(outcome, seen.refusal);
}

QCoro::Task<> PosOrderDetailBloc::confirm(ConfirmOrderEvent e, Emit emit) {
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty()) co_return answer(e.callback, kError);
    const bool deductPath = isPaymentDeduct() && e.isCorvask;
    try {
        if (deductPath && !charges_->isCharged(id)) {
            const DeductRequest check = buildDeductRequest(*order, 0);
            logger().i(QStringLiteral("CheckDeductRequest: %1").arg(jsonText(check)));
            const DeductRequest signedCheck = DeductRequestExt::bindToken(check);
            const auto checked = co_await interactor_->deduct(signedCheck);
            logger().i(QStringLiteral("CheckDeduct: %1").arg(replyText(checked)));
            if (!checked.isSuccess) {
                const QString refusal = deductRefusal(checked);
                logger().w(QStringLiteral("CheckDeductError: %1").arg(refusal));
                co_return answer(e.callback, refusal);
            }
        }
        // A confirmation whose reply did not tell is told by the order's status: confirmed (or
        // completed by its payment since) is done, still waiting is not.
        OrderMove move{id, QStringLiteral("confirm"), [](const PosOrder& o) {
                           if (o.status == OrderStatusEnum::confirm || o.status == OrderStatusEnum::completed)
                               return MoveSeen::done;
                           return o.status == OrderStatusEnum::waiting ? MoveSeen::notDone : MoveSeen::unknown;
                       }};
        OrderMoveSeen seen;
        std::optional<ConfirmOrderRes> confirmed;
        std::optional<OrderStatusEnum> replied;  // the status a whole reply gave, refused or not
        auto send = [this, approvedById = e.approvedById, &id, &confirmed, &replied, &seen] {
            return sendOrderAction<ConfirmOrderRes>(
                [this, approvedById, id] { return interactor_->confirmOrder(approvedById, id); },
                [&replied](const BaseResponse<ConfirmOrderRes>& r) {
                    if (r.data) replied = r.data->orderStatus;
                    return r.isSuccess;
                },
                true, QStringLiteral("Confirming order %1").arg(id), confirmed, seen.refusal);
        };
        const MoveOutcome outcome = co_await settleOrderMove(QStringLiteral("confirm/") + id, std::move(move), send, seen);
        applyStatus(id, replied, emit);
        if (seen.readBack) applyStatus(id, seen.readBack->status, emit);
        if (const auto error = orderMoveError(outcome, seen.refusal)) co_return answer(e.callback, error);
        std::optional<QString> error;
        if (deductPath) {
            const auto refusal = co_await chargeOnce(*order, QStringLiteral("ConfirmOrderDeduct"));
            if (refusal) co_return answer(e.callback, refusal);
            error = co_await recordDeductPayment(*order, QStringLiteral("ConfirmOrderPayment"));
            if (!error) applyStatus(id, OrderStatusEnum::completed, emit);
        }
        if (e.isCorvask && !isClosed()) add(CorvaskSendMessEvent{order, true});
        answer(e.callback, error);
        co_return;
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Confirming order %1 failed").arg(id), failure);
        answer(e.callback, failureText(failure, true));
    }
}

QCoro::Task<> PosOrderDetailBloc::reject(RejectOrderEvent e, Emit) {
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty()) co_return answer(e.callback, kError);
    // A rejection whose reply did not tell is told by the order's status.
    OrderMove move{id, QStringLiteral("reject"), statusTells(OrderStatusEnum::reject)};
    OrderMoveSeen seen;
    std::optional<bool> replied;
    auto send = [this, approvedById = e.approvedById, &id, &replied, &seen] {
        return sendOrderAction<bool>([this, approvedById, id] { return interactor_->rejectOrder(approvedById, id); },
                                     [](const BaseResponse<bool>& r) { return r.isSuccess; }, false,
                                     QStringLiteral("Rejecting order %1").arg(id), replied, seen.refusal);
    };
    const MoveOutcome outcome = co_await settleOrderMove(QStringLiteral("reject/") + id, std::move(move), send, seen);
    if (const auto error = orderMoveError(outcome, seen.refusal)) co_return answer(e.callback, error);
    if (e.isCorvask && !isClosed()) add(CorvaskSendMessEvent{order, false});
    answer(e.callback, std::nullopt);
}

QCoro::Task<> PosOrderDetailBloc::sendMess(CorvaskSendMessEvent e, Emit) {
    const QString number = e.order && e.order->incrementId ? QString::number(*e.order->incrementId) : QString();
    CorvaskMessRequest request;
    request.content = e.isConfirm ? S().messOrderConfirm(number) : S().messOrderReject(number);
    if (e.order && e.order->externalData) {
        request.pcn = e.order->externalData->pcName;
        request.pcip = e.order->externalData->ipPC;
        request.user = e.order->externalData->username;
    }
    try {
        const CorvaskMessRequest signedRequest = CorvaskMessRequestExt::bindToken(request);
        const auto reply = co_await interactor_->corvaskMess(signedRequest);
        logger().i(QStringLiteral("CorvaskMess: %1").arg(replyText(reply)));
    } catch (...) {
        logger().e(QStringLiteral("The message to the ordering PC failed"), std::current_exception());
    }
}

QCoro::Task<MoveOutcome> PosOrderDetailBloc::settleOrderMove(QString key, OrderMove move,
                                                             std::function<QCoro::Task<MoveSeen>()> send, OrderMoveSeen& seen) {
    auto sendOnce = [&send](const OrderMove&) { return send(); };
    auto read = [this, &seen](const OrderMove& m) { return readOrderMove(m, seen); };
    co_return co_await settleMove(unsureActions_[key], std::move(move), sendOnce, read);
}

QCoro::Task<MoveSeen> PosOrderDetailBloc::readOrderMove(OrderMove move, OrderMoveSeen& seen) {
    std::optional<PosOrder> order;
    try {
        const auto reply = co_await interactor_->getPosOrderDetail(move.orderId);
        order = reply.data;
    } catch (...) {
        logger().e(QStringLiteral("Reading order %1 after an action whose reply did not tell failed").arg(move.orderId),
                   std::current_exception());
    }
    if (!order) co_return MoveSeen::unknown;
    seen.readBack = order;
    const MoveSeen shown = move.shows(*order);
    logger().i(QStringLiteral("Order %1 read back after an action whose reply did not tell: %2 %3")
                   .arg(move.orderId, move.what, readBackText(shown)));
    co_return shown;
}

QCoro::Task<> PosOrderDetailBloc::cancel(CancelEvent e, Emit) {
    const QString id = posOrderDetailBlocIdOf(state().order);
    if (id.isEmpty()) co_return answer(e.callback, kError);
    const CancelOrderRequest request{id, e.reason, e.approvedById};
    // A cancel whose reply did not tell is told by the order's status.
    OrderMove move{id, QStringLiteral("cancel"), statusTells(OrderStatusEnum::canceled)};
    OrderMoveSeen seen;
    std::optional<bool> replied;
    auto send = [this, &request, &replied, &seen] {
        return sendOrderAction<bool>([this, request] { return interactor_->cancelOrder(request); },
                                     [](const BaseResponse<bool>& r) { return r.data == true; }, false,
                                     QStringLiteral("Cancelling order %1").arg(request.orderId), replied, seen.refusal);
    };
    const MoveOutcome outcome = co_await settleOrderMove(QStringLiteral("cancel/") + id, std::move(move), send, seen);
    answer(e.callback, orderMoveError(outcome, seen.refusal));
}

QCoro::Task<> PosOrderDetailBloc::adjustTip(AdjustTipEvent e, Emit) {
    const auto callback = [&e](std::optional<QString> error, std::optional<QString> refNum, std::optional<double> tip) {
        if (e.callback) e.callback(std::move(error), std::move(refNum), tip);
    };
    const std::optional<PosOrder> order = state().order;
    std::optional<OrderTransaction> transaction;
    if (order)
        for (const auto& t : order->orderTransactions)
            if (t.id.value_or(QString()) == e.orderTransactionId) {
                transaction = t;
                break;
            }
    if (!transaction || !OrderTransactionExt::canAdjustTip(*transaction)) co_return callback(kError, std::nullopt, std::nullopt);
    const QString id = posOrderDetailBlocIdOf(order);
    const AdjustTipRequest request = AdjustTipRequest::fromTyped(e.orderTransactionId, e.tip, e.approvedById);
    // A tip whose reply did not tell is told by the payment's tip: the new one is done, the one
    // before is not, another cannot tell.
    const double before = transaction->tip.value_or(0);
    const double wanted = request.newTip;
    OrderMove move{id, QStringLiteral("tip %1").arg(wanted, 0, 'f', 0),
                   [payment = e.orderTransactionId, before, wanted](const PosOrder& o) {
                       std::optional<double> now;
                       for (const auto& t : o.orderTransactions)
                           if (t.id.value_or(QString()) == payment) now = t.tip.value_or(0);
                       return seenByChange(before, now, wanted - before, 0.5);
                   }};
    OrderMoveSeen seen;
    std::optional<bool> replied;
    auto send = [this, &request, &replied, &seen] {
        return sendOrderAction<bool>([this, request] { return interactor_->adjustTip(request); },
                                     [](const BaseResponse<bool>& r) { return r.data == true; }, false,
                                     QStringLiteral("Adjusting the tip of %1").arg(request.orderTransactionId), replied,
                                     seen.refusal);
    };
    const MoveOutcome outcome =
        co_await settleOrderMove(QStringLiteral("tip/%1/%2").arg(id, e.orderTransactionId), std::move(move), send, seen);
    if (const auto error = orderMoveError(outcome, seen.refusal)) co_return callback(*error, std::nullopt, std::nullopt);
    if (!isClosed()) add(PosGetOrderEvent{id});
    // The payment's own number when it has one; the notice names the order otherwise.
    const std::optional<QString> refNum =
        transaction->incrementId ? std::optional<QString>(QString::number(*transaction->incrementId)) : std::nullopt;
    callback(std::nullopt, refNum, request.newTip);
}

QCoro::Task<> PosOrderDetailBloc::recallPayment(RecallPaymentEvent e, Emit) {
    const auto callback = [&e](std::optional<QString> error, std::optional<std::vector<QString>> ids) {
        if (e.callback) e.callback(std::move(error), std::move(ids));
    };
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty()) co_return callback(kError, std::nullopt);
    const RecallPaymentRequest request{id, e.approvedById};
    // A recall whose reply did not tell is told by the payments taken before it: none still
    // taken is done, all of them is not, some of them cannot tell. An order without payments
    // tells by its status.
    std::vector<QString> taken;
    for (const auto& t : order->orderTransactions)
        if (t.status == OrderTransactionStatus::succeeded && t.id) taken.push_back(*t.id);
    const auto stillTaken = [taken](const PosOrder& o) {
        std::vector<QString> still;
        for (const auto& t : o.orderTransactions)
            if (t.status == OrderTransactionStatus::succeeded && t.id &&
                std::find(taken.begin(), taken.end(), *t.id) != taken.end())
                still.push_back(*t.id);
        return still;
    };
    OrderMove move{id, QStringLiteral("recall"), [taken, stillTaken, statusBefore = order->status](const PosOrder& o) {
                       if (taken.empty()) return o.status == statusBefore ? MoveSeen::notDone : MoveSeen::done;
                       const std::size_t still = stillTaken(o).size();
                       if (still == 0) return MoveSeen::done;
                       return still == taken.size() ? MoveSeen::notDone : MoveSeen::unknown;
                   }};
    OrderMoveSeen seen;
    std::optional<RecallPaymentRes> replied;
    auto send = [this, &request, &replied, &seen] {
        return sendOrderAction<RecallPaymentRes>(
            [this, request] { return interactor_->recallPayment(request); },
            [](const BaseResponse<RecallPaymentRes>& r) { return r.data && r.data->result == true; }, true,
            QStringLiteral("Recalling the payments of %1").arg(request.orderId), replied, seen.refusal);
    };
    const MoveOutcome outcome = co_await settleOrderMove(QStringLiteral("recall/") + id, std::move(move), send, seen);
    if (const auto error = orderMoveError(outcome, seen.refusal)) co_return callback(*error, std::nullopt);
    if (replied) co_return callback(std::nullopt, replied->transactionIds);
    // Done as the order read back shows: the payments taken before are the ones voided.
    std::vector<QString> voided = taken;
    if (seen.readBack)
        for (const QString& still : stillTaken(*seen.readBack))
            voided.erase(std::remove(voided.begin(), voided.end(), still), voided.end());
    callback(std::nullopt, voided);
}

QCoro::Task<> PosOrderDetailBloc::quickPay(QuickPayEvent e, Emit) {
    if (Project::isOmbrix() || !state().order) co_return answer(e.callback, kError);
    const QString id = posOrderDetailBlocIdOf(state().order);
    BaseResponse<Order> loaded;
    try {
        loaded = co_await payments_->getOrder(id);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Loading order %1 for a quick payment failed").arg(id), failure);
        // An earlier payment of it is still unsure: that stays what the cashier is told.
        if (unsureQuickPay_[id].holds()) co_return answer(e.callback, toString(PaymentErrorType::payment_state_unknown));
        co_return answer(e.callback, failureText(failure, true));
    }
    if (!loaded.data) co_return answer(e.callback, kError);
    const Order& order = *loaded.data;
    if (OrderExt::hasBillableOrGiftCard(order)) {
        if (e.onMovePayment) e.onMovePayment();
        co_return;
    }
    // What is still owed, never the whole total again: an earlier payment stays counted.
    const double unpaid = OrderExt::unpaidAmount(order);
    PaymentRequest request;
    request.orderId = id;
    request.paymentMethod = toString(PaymentMethodTypeEnum::cash);
    request.proceeds = unpaid;
    request.customerName = order.customerName;
    request.customerPhone = order.customerPhone;
    request.customerId = order.customerId;
    request.guestEmail = order.customerEmail;
    request.coupon = order.coupon;
    // An earlier quick payment of this order whose outcome is unknown is read back first (the
    // order then owes nothing when it was taken); one whose reply does not tell is read back
    // before the cashier sees anything.
    QuickPayMove move;
    move.sent.orderId = id;
    for (const auto& t : order.orderTransactions)
        if (t.id) move.sent.knownTransactions.push_back(*t.id);
    move.sent.unpaidBefore = unpaid;
    QString refusal;
    auto send = [this, &request, &refusal](const QuickPayMove&) { return sendQuickPayment(payments_, request, refusal); };
    auto read = [this](const QuickPayMove& m) { return quickPaymentSeen(payments_, m.sent); };
    const MoveOutcome outcome = co_await settleMove(unsureQuickPay_[id], std::move(move), send, read);
    switch (outcome) {
    case MoveOutcome::done:
        if (!isClosed()) add(PosGetOrderEvent{id});
        co_return answer(e.callback, std::nullopt);
    case MoveOutcome::refused: co_return answer(e.callback, refusal);
    case MoveOutcome::notDone: co_return answer(e.callback, toString(PaymentErrorType::payment_not_taken));
    case MoveOutcome::unknown: break;
    }
    answer(e.callback, toString(PaymentErrorType::payment_state_unknown));
}

QCoro::Task<> PosOrderDetailBloc::deductOrder(DeductOrderEvent e, Emit) {
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty() || !isPaymentDeduct() || !e.isCorvask) co_return answer(e.callback, kError);
    try {
        const auto refusal = co_await chargeOnce(*order, QStringLiteral("DeductOrder"));
        if (refusal) co_return answer(e.callback, refusal);
        const std::optional<QString> error = co_await recordDeductPayment(*order, QStringLiteral("DeductOrderPayment"));
        answer(e.callback, error);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Charging order %1 failed").arg(id), failure);
        answer(e.callback, PosOrderFailure::text(failure));
    }
}

QCoro::Task<> PosOrderDetailBloc::initRefund(InitRefundEvent e, Emit emit) {
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty()) co_return answer(e.callback, kError);
    const quint64 mine = shown_.current();
    try {
        const bool giftCardSale = !e.isFullRefund && order->orderItemType == OrderItemTypeEnum::gift_card;
        std::vector<ItemToRefund> items;
        bool amountOnly = false;
        if (!e.isFullRefund) {
            BaseResponse<ItemToToRefundRes> reply;
            if (giftCardSale)
                reply = co_await interactor_->getItemGCToRefund(id);
            else
                reply = co_await interactor_->getItemToRefund(id);
            if (reply.data)
                for (const auto& item : reply.data->items)
                    if (item.refundPrice.value_or(0) > 0)
                        items.push_back(item.copyWith({.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces)}));
            amountOnly = !giftCardSale && reply.data && reply.data->type == RefundTypeEnum::amount;
            if (!amountOnly && items.empty()) co_return answer(e.callback, kError);
        }
        const auto payments = co_await interactor_->getTransactionToRefund(id);
        if (!payments.data || payments.data->data.empty()) co_return answer(e.callback, kError);
        if (!shown_.isLatest(mine)) co_return answer(e.callback, kError);  // another order is shown now

        std::vector<RefundTypeEnum> types{RefundTypeEnum::item, RefundTypeEnum::amount};
        RefundTypeEnum type = RefundTypeEnum::item;
        if (giftCardSale) {
            types = {RefundTypeEnum::item};
        } else if (e.isFullRefund || amountOnly) {
            types = {RefundTypeEnum::amount};
            type = RefundTypeEnum::amount;
        }
        double amount = 0;
        if (e.isFullRefund)
            for (const auto& t : payments.data->data) amount += t.amount;
        std::vector<TransactionToRefund> transactions;
        for (const auto& t : payments.data->data) transactions.push_back(t.copyWith(0));
        const std::optional<QString> approvedBy = e.approvedById ? e.approvedById : emit.state().approvedById;
        emit(emit.state().copyWith({.approvedById = approvedBy,
                                    .refundItems = e.isFullRefund ? std::vector<ItemToRefund>{} : items,
                                    .refundAmount = amount,
                                    .refundType = type,
                                    .refundTypes = types,
                                    .refundTransactions = transactions,
                                    .isOnlyAcceptCash = payments.data->isAcceptCash,
                                    .maxRefundAmount = payments.data->remainAmount}));
        unsureRefund_.move.reset();
        lastFullRefund_ = e.isFullRefund;
        answer(e.callback, std::nullopt);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Preparing the refund of %1 failed").arg(id), failure);
        answer(e.callback, PosOrderFailure::text(failure));
    }
}

QCoro::Task<> PosOrderDetailBloc::refund(RefundEvent e, Emit) {
    if (unsureRefund_.holds()) {
        if (e.callback) e.callback(toString(PosOrderErrorType::order_state_unknown), std::nullopt);
        co_return;
    }
    if (const auto refusal = X::refundRefusal(state())) {
        if (e.callback) e.callback(*refusal, std::nullopt);
        co_return;
    }
    if (X::isRefundAll(state()))
        add(RefundOrderEvent{e.reason, e.callback});
    else
        add(RefundItemEvent{e.reason, e.callback});
}

QCoro::Task<> PosOrderDetailBloc::refundOrder(RefundOrderEvent e, Emit emit) {
    return sendRefund(true, e.reason, e.callback, emit);
}

QCoro::Task<> PosOrderDetailBloc::refundItems(RefundItemEvent e, Emit emit) {
    return sendRefund(false, e.reason, e.callback, emit);
}

QCoro::Task<> PosOrderDetailBloc::sendRefund(bool whole, QString reason, RefundCallback callback, Emit) {
    const auto reply = [&callback](std::optional<QString> error, std::optional<RefundRes> res) {
        if (callback) callback(std::move(error), std::move(res));
    };
    if (unsureRefund_.holds()) co_return reply(toString(PosOrderErrorType::order_state_unknown), std::nullopt);
    const PosOrderDetailState s = state();
    if (const auto refusal = X::refundRefusal(s)) co_return reply(*refusal, std::nullopt);
    const QString id = posOrderDetailBlocIdOf(s.order);
    const bool cash = X::isCashRefund(s);
    std::function<QCoro::Task<BaseResponse<RefundRes>>()> call;
    if (whole) {
        RefundOrderRequest request;
        request.orderId = id;
        request.reason = reason;
        request.approvedById = s.approvedById;
        request.refundType = s.refundType;
        request.ingredientsRefunds = RefundPlan::ingredientRefunds(s);
        request.isAcceptCash = cash;
        call = [this, request] { return interactor_->refundOrder(request); };
    } else {
        const ListRefundItem list = RefundPlan::refundItems(s);
        if (s.refundType == RefundTypeEnum::amount) {
            if (s.refundAmount <= 0 || s.refundAmount > s.maxRefundAmount)
                co_return reply(toString(PosOrderErrorType::refund_amount_invalid), std::nullopt);
        } else if (list.orderItems.empty() && list.extraFees.empty() && list.tipAmount.value_or(0) <= 0) {
            co_return reply(toString(PosOrderErrorType::refund_items_is_required), std::nullopt);
        }
        RefundItemsRequest request;
        request.orderId = id;
        request.approvedById = s.approvedById;
        request.reason = reason;
        request.refundType = s.refundType;
        request.amount = s.refundAmount;
        request.refundItem = list;
        request.isAcceptCash = cash;
        if (!cash) {
            const auto shares = RefundPlan::transactions(s);
            if (shares.empty()) co_return reply(toString(PosOrderErrorType::refund_transaction_is_required), std::nullopt);
            request.orderTransactions = shares;
            call = [this, request] { return interactor_->refundOrderItem(request); };
        } else {
            call = [this, request] { return interactor_->refundItemByCash(request); };
        }
    }
    // It may go through with its reply lost: what the back office says is left to refund then
    // tells. A refund takes from what is left, so less left than before means it was done.
    RefundSeen seen;
    auto send = [this, &call, &id, &seen](const RefundMove&) { return sendRefundOnce(call, id, seen); };
    auto read = [this](const RefundMove& m) { return readRefund(m); };
    RefundMove move{id, s.maxRefundAmount};
    const MoveOutcome outcome = co_await settleMove(unsureRefund_, std::move(move), send, read);
    switch (outcome) {
    case MoveOutcome::done:
        if (seen.reply) {
            printRefund(*seen.reply);
            co_return reply(std::nullopt, seen.reply);
        }
        if (!isClosed()) add(InitRefundEvent{std::nullopt, lastFullRefund_, {}});
        co_return reply(std::nullopt, RefundRes{});
    case MoveOutcome::refused: co_return reply(seen.refusal, std::nullopt);
    case MoveOutcome::notDone: co_return reply(toString(PosOrderErrorType::refund_not_done), std::nullopt);
    case MoveOutcome::unknown: break;
    }
    // Nothing is sent again until the refund is prepared anew from what the back office says.
    if (!isClosed()) add(InitRefundEvent{std::nullopt, lastFullRefund_, {}});
    reply(toString(PosOrderErrorType::order_state_unknown), std::nullopt);
}

QCoro::Task<MoveSeen> PosOrderDetailBloc::sendRefundOnce(std::function<QCoro::Task<BaseResponse<RefundRes>>()> call,
                                                         QString orderId, RefundSeen& seen) {
    std::exception_ptr failure;
    try {
        const BaseResponse<RefundRes> res = co_await call();
        if (!res.data) {
            seen.refusal = kError;
            co_return MoveSeen::refused;
        }
        seen.reply = *res.data;
        co_return MoveSeen::done;
    } catch (...) {
        failure = std::current_exception();
    }
    logger().e(QStringLiteral("The refund of %1 failed").arg(orderId), failure);
    if (PosOrderFailure::outcomeUnknown(failure)) co_return MoveSeen::unknown;
    seen.refusal = PosOrderFailure::text(failure);
    co_return MoveSeen::refused;
}

QCoro::Task<MoveSeen> PosOrderDetailBloc::readRefund(RefundMove move) {
    std::optional<double> left;
    try {
        const auto after = co_await interactor_->getTransactionToRefund(move.orderId);
        if (after.data) left = after.data->remainAmount;
    } catch (...) {
        logger().e(QStringLiteral("Reading what is left to refund of %1 failed").arg(move.orderId), std::current_exception());
    }
    if (!left) co_return MoveSeen::unknown;
    const bool done = *left + 0.5 < move.leftBefore;
    logger().i(QStringLiteral("The refund of %1 whose reply was lost was %2")
                   .arg(move.orderId, done ? QStringLiteral("done") : QStringLiteral("not done")));
    co_return done ? MoveSeen::done : MoveSeen::notDone;
}

void PosOrderDetailBloc::printRefund(const RefundRes& res) {
    if (!Project::isOmbrix() || res.creditTransactions.empty()) return;
    if (!printer_) {
        logger().w(QStringLiteral("No printer for the refund's card transactions"));
        return;
    }
    printer_->printTransactionList(res.creditTransactions);
}

}  // namespace pos
