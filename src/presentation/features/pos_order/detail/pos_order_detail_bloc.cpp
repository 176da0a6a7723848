#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"

#include "common/core/project.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/product_error.h"
#include "data/models/order/order_ext.h"
#include "data/remote/corvask/corvask_request.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_interactor.h"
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

QCoro::Task<bool> PosOrderDetailBloc::recordDeductPayment(PosOrder order, QString logTag) {
    const QString id = posOrderDetailBlocIdOf(order);
    PaymentRequest request;
    request.orderId = id;
    request.paymentMethod = order.paymentMethod ? toString(*order.paymentMethod) : QString();
    logger().i(QStringLiteral("%1Request: %2").arg(logTag, jsonText(request)));
    QString outcome;
    try {
        const auto reply = co_await interactor_->paymentOrder(request);
        outcome = replyText(reply);
        logger().i(QStringLiteral("%1: %2").arg(logTag, outcome));
        if (reply.data && reply.data->result) {
            charges_->forget(id);
            co_return true;
        }
    } catch (...) {
        outcome = describeException(std::current_exception());
    }
    // The shop's account was charged but the back office has no payment: a later try only
    // records it.
    logger().e(QStringLiteral("%1: order %2 was charged but its payment was not recorded: %3").arg(logTag, id, outcome));
    co_return false;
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
        const auto confirmed = co_await interactor_->confirmOrder(e.approvedById, id);
        logger().i(QStringLiteral("ConfirmOrder: %1").arg(replyText(confirmed)));
        applyStatus(id, confirmed.data ? confirmed.data->orderStatus : std::nullopt, emit);
        if (!confirmed.isSuccess) co_return answer(e.callback, kError);
        std::optional<QString> error;
        if (deductPath) {
            const auto refusal = co_await chargeOnce(*order, QStringLiteral("ConfirmOrderDeduct"));
            if (refusal) co_return answer(e.callback, refusal);
            const bool recorded = co_await recordDeductPayment(*order, QStringLiteral("ConfirmOrderPayment"));
            if (recorded)
                applyStatus(id, OrderStatusEnum::completed, emit);
            else
                error = kError;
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
    try {
        const auto reply = co_await interactor_->rejectOrder(e.approvedById, id);
        if (!reply.isSuccess) co_return answer(e.callback, kError);
        if (e.isCorvask && !isClosed()) add(CorvaskSendMessEvent{order, false});
        answer(e.callback, std::nullopt);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Rejecting order %1 failed").arg(id), failure);
        answer(e.callback, failureText(failure, false));
    }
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

QCoro::Task<> PosOrderDetailBloc::cancel(CancelEvent e, Emit) {
    const QString id = posOrderDetailBlocIdOf(state().order);
    if (id.isEmpty()) co_return answer(e.callback, kError);
    try {
        const CancelOrderRequest request{id, e.reason, e.approvedById};
        const auto reply = co_await interactor_->cancelOrder(request);
        answer(e.callback, reply.data == true ? std::nullopt : std::optional<QString>(kError));
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Cancelling order %1 failed").arg(id), failure);
        answer(e.callback, failureText(failure, false));
    }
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
    try {
        const AdjustTipRequest request = AdjustTipRequest::fromTyped(e.orderTransactionId, e.tip, e.approvedById);
        const auto reply = co_await interactor_->adjustTip(request);
        if (reply.data != true) co_return callback(kError, std::nullopt, std::nullopt);
        if (!isClosed()) add(PosGetOrderEvent{posOrderDetailBlocIdOf(order)});
        const QString refNum = transaction->incrementId ? QString::number(*transaction->incrementId) : QString();
        callback(std::nullopt, refNum, request.newTip);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Adjusting the tip of %1 failed").arg(e.orderTransactionId), failure);
        callback(PosOrderFailure::text(failure), std::nullopt, std::nullopt);
    }
}

QCoro::Task<> PosOrderDetailBloc::recallPayment(RecallPaymentEvent e, Emit) {
    const auto callback = [&e](std::optional<QString> error, std::optional<std::vector<QString>> ids) {
        if (e.callback) e.callback(std::move(error), std::move(ids));
    };
    const QString id = posOrderDetailBlocIdOf(state().order);
    if (id.isEmpty()) co_return callback(kError, std::nullopt);
    try {
        const RecallPaymentRequest request{id, e.approvedById};
        const auto reply = co_await interactor_->recallPayment(request);
        if (!reply.data || reply.data->result != true) co_return callback(kError, std::nullopt);
        callback(std::nullopt, reply.data->transactionIds);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("Recalling the payments of %1 failed").arg(id), failure);
        callback(failureText(failure, true), std::nullopt);
    }
}

QCoro::Task<> PosOrderDetailBloc::quickPay(QuickPayEvent e, Emit) {
    if (Project::isOmbrix() || !state().order) co_return answer(e.callback, kError);
    const QString id = posOrderDetailBlocIdOf(state().order);
    try {
        const auto loaded = co_await payments_->getOrder(id);
        if (!loaded.data) co_return answer(e.callback, kError);
        const Order& order = *loaded.data;
        if (OrderExt::hasBillableOrGiftCard(order)) {
            if (e.onMovePayment) e.onMovePayment();
            co_return;
        }
        // What is still owed, never the whole total again: an earlier payment stays counted.
        const double unpaid = OrderExt::unpaidAmount(order);
        if (unpaid <= 0) co_return answer(e.callback, kError);
        PaymentRequest request;
        request.orderId = id;
        request.paymentMethod = toString(PaymentMethodTypeEnum::cash);
        request.proceeds = unpaid;
        request.customerName = order.customerName;
        request.customerPhone = order.customerPhone;
        request.customerId = order.customerId;
        request.guestEmail = order.customerEmail;
        request.coupon = order.coupon;
        const auto paid = co_await payments_->paymentOrder(request);
        if (!paid.data || !paid.data->result) co_return answer(e.callback, kError);
        if (!isClosed()) add(PosGetOrderEvent{id});
        answer(e.callback, std::nullopt);
    } catch (...) {
        const auto failure = std::current_exception();
        logger().e(QStringLiteral("The quick payment of %1 failed").arg(id), failure);
        answer(e.callback, failureText(failure, true));
    }
}

QCoro::Task<> PosOrderDetailBloc::deductOrder(DeductOrderEvent e, Emit) {
    const std::optional<PosOrder> order = state().order;
    const QString id = posOrderDetailBlocIdOf(order);
    if (id.isEmpty() || !isPaymentDeduct() || !e.isCorvask) co_return answer(e.callback, kError);
    try {
        const auto refusal = co_await chargeOnce(*order, QStringLiteral("DeductOrder"));
        if (refusal) co_return answer(e.callback, refusal);
        const bool recorded = co_await recordDeductPayment(*order, QStringLiteral("DeductOrderPayment"));
        answer(e.callback, recorded ? std::nullopt : std::optional<QString>(kError));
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
