#include "presentation/common/payment/split_payment_bloc.h"

#include "common/core/json.h"
#include "presentation/common/payment/payment_failure.h"
#include "presentation/common/payment/payment_follow_ups.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_state.h"

#include <algorithm>

namespace pos {

namespace {

using SplitEmitter = Emitter<SplitPaymentState>;
namespace Ext = SplitPaymentStateExt;

void answerSplit(const PaymentCallback& callback, std::optional<QString> error = std::nullopt) {
    if (callback) callback(std::move(error));
}

bool isPaidTransaction(const OrderTransaction& t) {
    return t.status == OrderTransactionStatus::succeeded && t.transactionType != TransactionTypeEnum::tip;
}

// A new unpaid share of `amount` cents.
SplitPayment shareOf(double amount) {
    SplitPayment s = SplitPayment::create();
    s.amount = amount;
    return s;
}

// Trims the unpaid shares, from the last one back, so that together they fit into `unpaid`;
// the share `fixedId` keeps its amount.
void fitUnpaidShares(std::vector<SplitPayment>& shares, double unpaid, const QString& fixedId = {}) {
    double held = 0;
    for (const auto& s : shares)
        if (!s.isPaid) held += s.amount;
    for (auto it = shares.rbegin(); it != shares.rend() && held > unpaid; ++it) {
        if (it->isPaid || it->id == fixedId) continue;
        const double cut = std::min(it->amount, held - unpaid);
        it->amount -= cut;
        held -= cut;
    }
}

}  // namespace

SplitPaymentBloc::SplitPaymentBloc(std::shared_ptr<PaymentInteractor> interactor, MethodOf methodOf)
    : Bloc<SplitPaymentState>(SplitPaymentState{}, QStringLiteral("SplitPaymentBloc")),
      interactor_(std::move(interactor)),
      methodOf_(std::move(methodOf)) {
    registerShareHandlers();
    registerPayHandlers();
}

bool SplitPaymentBloc::disableRemove() const {
    const auto& shares = state().splitPayments;
    const auto unpaid = std::count_if(shares.begin(), shares.end(), [](const SplitPayment& s) { return !s.isPaid; });
    return shares.size() == 2 || unpaid < 2;
}

bool SplitPaymentBloc::isUpdate() const {
    if (state().paymentStep == SplitPaymentStep::done) return false;
    if (!state().order) return true;
    const auto& t = state().order->orderTransactions;
    const auto paidTransactions = std::count_if(t.begin(), t.end(), isPaidTransaction);
    const auto& shares = state().splitPayments;
    const auto paidShares = std::count_if(shares.begin(), shares.end(), [](const SplitPayment& s) { return s.isPaid; });
    return paidTransactions != paidShares;
}

std::optional<QString> SplitPaymentBloc::qrPaymentImageUrl() const {
    const auto& p = state().splitPaying;
    if (p && p->paymentMethod && PaymentMethodSettingEx::isQRImage(*p->paymentMethod) && p->urlPayment &&
        !p->urlPayment->isEmpty())
        return p->urlPayment;
    return std::nullopt;
}

std::optional<QString> SplitPaymentBloc::qrPaymentLink() const {
    const auto& p = state().splitPaying;
    if (p && p->paymentMethod && PaymentMethodSettingEx::isGPay(*p->paymentMethod) && p->urlPayment && !p->urlPayment->isEmpty())
        return p->urlPayment;
    return std::nullopt;
}

bool SplitPaymentBloc::includedQR() const {
    const auto& p = state().splitPaying;
    return p && p->paymentMethod && PaymentMethodSettingEx::isIncludedQR(*p->paymentMethod);
}

std::optional<QString> SplitPaymentBloc::creditTransactionId() const {
    const auto& p = state().splitPaying;
    if (p && p->paymentMethod && PaymentMethodSettingEx::isFinix(*p->paymentMethod)) return p->transactionId;
    return std::nullopt;
}

bool SplitPaymentBloc::includedSignature() const {
    const auto& p = state().splitPaying;
    return p && p->paymentMethod && p->paymentMethod->isESignature && p->amount >= p->paymentMethod->minimumAmount;
}

SplitPayment SplitPaymentBloc::newShare(const std::vector<SplitPayment>& shares) const {
    SplitPaymentState probe = state();
    probe.splitPayments = shares;
    return shareOf(Ext::unassignedAmount(probe));
}

std::optional<std::vector<SplitPayment>> SplitPaymentBloc::withShare(const QString& id,
                                                                     const std::function<void(SplitPayment&)>& change) const {
    if (id.isEmpty() || Ext::isPaying(state(), id)) return std::nullopt;
    std::vector<SplitPayment> shares = state().splitPayments;
    for (auto& s : shares) {
        if (s.id != id) continue;
        if (s.isPaid) return std::nullopt;
        change(s);
        return shares;
    }
    return std::nullopt;
}

void SplitPaymentBloc::registerShareHandlers() {
    on<GetPaymentOrderEvent>([this](GetPaymentOrderEvent e, SplitEmitter emit) { return onGetOrder(std::move(e), emit); });
    on<SplitUpdateEvent>([this](SplitUpdateEvent e, SplitEmitter emit) -> QCoro::Task<> {
        std::vector<SplitPayment> shares = state().splitPayments;
        if (e.type == SplitUpdateType::add) {
            shares.push_back(newShare(shares));
            emit(state().copyWith({.splitPayments = shares}));
            co_return;
        }
        if (disableRemove()) co_return;
        for (auto it = shares.rbegin(); it != shares.rend(); ++it) {
            if (it->isPaid || Ext::isPaying(state(), it->id)) continue;
            shares.erase(std::next(it).base());
            emit(state().copyWith({.splitPayments = shares}));
            co_return;
        }
    });
    on<SplitRemoveEvent>([this](SplitRemoveEvent e, SplitEmitter emit) -> QCoro::Task<> {
        if (disableRemove()) co_return;
        const SplitPayment* share = Ext::find(state(), e.id);
        if (!share || share->isPaid || Ext::isPaying(state(), e.id)) co_return;
        std::vector<SplitPayment> shares = state().splitPayments;
        std::erase_if(shares, [&e](const SplitPayment& s) { return s.id == e.id; });
        emit(state().copyWith({.splitPayments = shares}));
    });
    on<SplitUpdatePaymentMethodEvent>([this](SplitUpdatePaymentMethodEvent e, SplitEmitter emit) -> QCoro::Task<> {
        if (const auto shares = withShare(e.id, [&e](SplitPayment& s) { s.paymentMethod = e.paymentMethod; }))
            emit(state().copyWith({.splitPayments = *shares}));
        co_return;
    });
    on<SplitUpdateCashAdvanceEvent>([this](SplitUpdateCashAdvanceEvent e, SplitEmitter emit) -> QCoro::Task<> {
        if (const auto shares = withShare(e.id, [&e](SplitPayment& s) { s.cashAdvance = double(e.cashAdvance); }))
            emit(state().copyWith({.splitPayments = *shares}));
        co_return;
    });
    on<SplitUpdateAmountEvent>([this](SplitUpdateAmountEvent e, SplitEmitter emit) -> QCoro::Task<> {
        const SplitPayment* share = Ext::find(state(), e.id);
        if (!share || share->isPaid || Ext::isPaying(state(), e.id)) co_return answerSplit(e.callback, QStringLiteral("error"));
        if (e.amount == share->amount) co_return answerSplit(e.callback);
        // The other unpaid shares keep their amounts, so this one may take only what they leave.
        const double room = Ext::unassignedAmount(state()) + share->amount;
        if (e.amount < 0 || e.amount > room) co_return answerSplit(e.callback, toString(PaymentErrorType::invalid_amount));
        const auto shares = withShare(e.id, [&e](SplitPayment& s) { s.amount = e.amount; });
        emit(state().copyWith({.splitPayments = *shares}));
        answerSplit(e.callback);
    });
    on<QuickSplitEvent>([this](QuickSplitEvent e, SplitEmitter emit) -> QCoro::Task<> {
        const auto& all = state().splitPayments;
        const auto first = std::find_if(all.begin(), all.end(),
                                        [this](const SplitPayment& s) { return !s.isPaid && !Ext::isPaying(state(), s.id); });
        if (first == all.end()) co_return answerSplit(e.callback, QStringLiteral("error"));
        const QString id = first->id;
        // The share takes the cash typed as its amount and as the cash handed over for it.
        auto shares = *withShare(id, [&e](SplitPayment& s) {
            s.paymentMethod = e.paymentMethod;
            s.amount = double(e.amount);
            s.cashAdvance = double(e.amount);
        });
        fitUnpaidShares(shares, Ext::unpaidAmount(state()), id);
        emit(state().copyWith({.splitPayments = shares}));
        add(SplitPayEvent{id, e.callback});
    });
}

void SplitPaymentBloc::registerPayHandlers() {
    // One share's payment at a time: a second tap while its request runs is dropped.
    on<SplitPayEvent>([this](SplitPayEvent e, SplitEmitter emit) { return onPay(std::move(e), emit); }, EventPolicy::droppable());
    on<SplitPaySuccessEvent>([this](SplitPaySuccessEvent, SplitEmitter emit) { return onPaySuccess(emit); });
    on<SplitCancelPayEvent>([this](SplitCancelPayEvent e, SplitEmitter emit) { return onCancelPay(std::move(e), emit); });
    on<SplitResetStatusEvent>([this](SplitResetStatusEvent, SplitEmitter emit) -> QCoro::Task<> {
        emit(state().copyWithoutSplitPaying());
        co_return;
    });
    on<SplitSignTransactionEvent>([this](SplitSignTransactionEvent e, SplitEmitter) {
        return PaymentFollowUps::sign(interactor_, payingTransactionId(), std::move(e.file), e.newTip, std::move(e.callback),
                                      PaymentFollowUps::FailureAs::text);
    });
    on<SplitCheckTransactionEvent>([this](SplitCheckTransactionEvent e, SplitEmitter) {
        return PaymentFollowUps::check(interactor_, payingTransactionId(), std::move(e.callback));
    });
}

QString SplitPaymentBloc::payingTransactionId() const {
    return state().splitPaying ? state().splitPaying->transactionId.value_or(QString()) : QString();
}

QCoro::Task<> SplitPaymentBloc::onGetOrder(GetPaymentOrderEvent e, Emitter<SplitPaymentState> emit) {
    const quint64 generation = orderGeneration_.take();
    emit(state().copyWith({.orderPaymentStatus = OrderPaymentStatus::loading}));
    try {
        const auto reply = co_await interactor_->getOrder(e.orderId);
        if (!orderGeneration_.isLatest(generation)) co_return;  // a newer load or reload stands
        std::vector<SplitPayment> shares;
        if (reply.data) {
            for (const auto& t : reply.data->orderTransactions) {
                if (!isPaidTransaction(t)) continue;
                SplitPayment paid = SplitPayment::create();
                paid.paymentMethod = methodOf_ ? methodOf_(t) : std::nullopt;
                paid.amount = t.amount.value_or(0) - t.tip.value_or(0);
                paid.isPaid = true;
                shares.push_back(paid);
            }
        }
        SplitPaymentState next = state();
        next.order = reply.data;
        next.orderPaymentStatus = OrderPaymentStatus::success;
        next.paymentStep = SplitPaymentStep::initial;
        next.splitPaying.reset();
        next.payingShareId.reset();
        next.splitPayments = shares;
        const bool noneYet = shares.empty();
        next.splitPayments.push_back(shareOf(Ext::unassignedAmount(next)));
        if (noneYet) next.splitPayments.push_back(shareOf(Ext::unassignedAmount(next)));
        emit(next);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("loading order %1 for a split payment failed").arg(e.orderId), std::current_exception());
        if (orderGeneration_.isLatest(generation)) emit(state().copyWith({.orderPaymentStatus = OrderPaymentStatus::failure}));
    }
}

std::vector<QString> SplitPaymentBloc::knownTransactions() const {
    std::vector<QString> known = seenTransactions_;
    if (state().order)
        for (const auto& t : state().order->orderTransactions)
            if (t.id) known.push_back(*t.id);
    for (const auto& share : state().splitPayments)
        if (share.transactionId && !share.transactionId->isEmpty()) known.push_back(*share.transactionId);
    return known;
}

bool SplitPaymentBloc::showShareFound(const PaymentLookup::Found& found, const UnresolvedShare& unresolved,
                                      const PaymentCallback& callback, Emitter<SplitPaymentState>& emit) {
    using Check = PaymentLookup::Check;
    seenTransactions_.insert(seenTransactions_.end(), found.seenTransactions.begin(), found.seenTransactions.end());
    const bool online =
        unresolved.share.paymentMethod && PaymentMethodSettingEx::isOnlinePayment(*unresolved.share.paymentMethod);
    SplitPaymentState next = state();
    next.payingShareId.reset();
    if (found.check == Check::taken || (found.check == Check::pending && online)) {
        // The back office took it (or its terminal or page is deciding it): the share goes on as
        // accepted, as if the reply had arrived.
        unresolved_.reset();
        SplitPayment accepted = unresolved.share;
        accepted.transactionId = found.transactionId;
        next.splitPaying = accepted;
        next.paymentStep = found.check == Check::taken ? SplitPaymentStep::succeeded : SplitPaymentStep::waitOnlineResponse;
        emit(next);
        answerSplit(callback);
        return true;
    }
    if (found.check == Check::notTaken) {
        unresolved_.reset();
        return false;
    }
    emit(next);
    answerSplit(callback, toString(PaymentErrorType::payment_state_unknown));
    return true;
}

QCoro::Task<> SplitPaymentBloc::onPay(SplitPayEvent e, Emitter<SplitPaymentState> emit) {
    const SplitPayment* found = Ext::find(state(), e.id);
    if (!found || found->isPaid || Ext::isPaying(state(), e.id)) co_return answerSplit(e.callback, QStringLiteral("error"));
    // An earlier share whose outcome is unknown is looked up first: sending another could take
    // the money twice.
    if (unresolved_ && state().order && unresolved_->sent.orderId == state().order->id.value_or(QString())) {
        const UnresolvedShare earlier = *unresolved_;
        SplitPaymentState checking = state();
        checking.payingShareId = earlier.share.id;
        emit(checking);
        const PaymentLookup::Found lookedUp = co_await PaymentLookup::check(interactor_, earlier.sent);
        if (emit.isDone() || showShareFound(lookedUp, earlier, e.callback, emit)) co_return;
        SplitPaymentState free = state();
        free.payingShareId.reset();
        emit(free);
        found = Ext::find(state(), e.id);
        if (!found || found->isPaid) co_return answerSplit(e.callback, QStringLiteral("error"));
    }
    const SplitPayment share = *found;
    if (share.amount <= 0 || share.amount > Ext::unpaidAmount(state()))
        co_return answerSplit(e.callback, toString(PaymentErrorType::invalid_amount));
    if (!share.paymentMethod || !share.paymentMethod->type)
        co_return answerSplit(e.callback, toString(PaymentErrorType::invalid_payment_method));

    SplitPaymentRequest request;
    request.orderId = state().order ? state().order->id : std::nullopt;
    request.paymentMethod = toString(*share.paymentMethod->type);
    request.price = share.amount;
    request.paymentProvider = share.paymentMethod->provider;
    request.proceeds = share.cashAdvance;
    request.terminalId = interactor_->getSelectedPaymentTerminal();

    UnresolvedShare before;
    before.sent.orderId = request.orderId.value_or(QString());
    before.sent.knownTransactions = knownTransactions();
    before.sent.unpaidBefore = Ext::unpaidAmount(state());
    before.share = share;

    SplitPaymentState paying = state();
    paying.payingShareId = share.id;
    emit(paying);
    logger(lcUi()).i(QStringLiteral("SplitPaymentRequest: orderId=%1 method=%2 price=%3 proceeds=%4")
                         .arg(request.orderId.value_or(QString()), *request.paymentMethod, QString::number(request.price, 'f', 0),
                              QString::number(request.proceeds, 'f', 0)));
    const auto settle = [this, &emit](std::optional<SplitPayment> accepted, SplitPaymentStep step) {
        SplitPaymentState next = state();
        next.payingShareId.reset();
        if (accepted) {
            next.paymentStep = step;
            next.splitPaying = accepted;
        }
        emit(next);
    };
    std::exception_ptr failure;
    try {
        const auto reply = co_await interactor_->splitPayment(request);
        const QString transaction = reply.data ? reply.data->orderTransactionId.value_or(QString()) : QString();
        logger(lcUi()).i(QStringLiteral("SplitPaymentResponse: orderTransactionId=%1").arg(transaction));
        if (transaction.isEmpty()) {
            // Taken, says the reply, without its transaction: what became of it is unknown.
            throw json::ReadError("the share's payment reply has no transaction id");
        }
        answerSplit(e.callback);
        SplitPayment accepted = share;
        accepted.transactionId = transaction;
        accepted.urlPayment = reply.data->clientSecret.value_or(QString());
        settle(accepted, PaymentMethodSettingEx::isOnlinePayment(*share.paymentMethod) ? SplitPaymentStep::waitOnlineResponse
                                                                                       : SplitPaymentStep::succeeded);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("split payment of order %1 failed").arg(request.orderId.value_or(QString())), failure);
    const QString error = PaymentFailure::ofPayment(failure);
    if (error == toString(PaymentErrorType::payment_state_unknown)) {
        // It may have been taken: the order is read back before the cashier sees anything.
        unresolved_ = before;
        const PaymentLookup::Found lookedUp = co_await PaymentLookup::check(interactor_, before.sent);
        if (emit.isDone() || showShareFound(lookedUp, before, e.callback, emit)) co_return;
        settle(std::nullopt, SplitPaymentStep::initial);
        co_return answerSplit(e.callback, toString(PaymentErrorType::payment_not_taken));
    }
    settle(std::nullopt, SplitPaymentStep::initial);
    answerSplit(e.callback, error);
}

QCoro::Task<> SplitPaymentBloc::onPaySuccess(Emitter<SplitPaymentState> emit) {
    // Only the share whose payment was accepted turns paid, with the amount that was charged.
    if (!state().splitPaying) co_return;
    const SplitPayment charged = *state().splitPaying;
    std::vector<SplitPayment> shares = state().splitPayments;
    for (auto& s : shares)
        if (s.id == charged.id) {
            s = charged;
            s.isPaid = true;
        }
    double paid = 0;
    for (const auto& s : shares)
        if (s.isPaid) paid += s.amount;
    const bool complete = (state().order ? state().order->grandTotal : 0.0) - paid <= 0;
    std::optional<Order> order = state().order;
    OrderPaymentStatus status = state().orderPaymentStatus;
    if (complete) {
        const quint64 generation = orderGeneration_.take();
        emit(state().copyWith({.orderPaymentStatus = OrderPaymentStatus::loading}));
        try {
            const QString orderId = order ? order->id.value_or(QString()) : QString();
            const auto reply = co_await interactor_->getOrder(orderId);
            if (reply.data && orderGeneration_.isLatest(generation)) order = reply.data;
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("reloading the paid order failed"), std::current_exception());
        }
        status = OrderPaymentStatus::success;
    }
    SplitPaymentState next = state();
    next.order = order;
    next.orderPaymentStatus = status;
    next.splitPayments = shares;
    next.paymentStep = complete ? SplitPaymentStep::done : SplitPaymentStep::initial;
    next.hasSplitPaid = true;
    next.splitPaying.reset();
    next.payingShareId.reset();
    emit(next);
    const bool anyUnpaid = std::any_of(shares.begin(), shares.end(), [](const SplitPayment& s) { return !s.isPaid; });
    if (!complete && !anyUnpaid) add(SplitUpdateEvent{SplitUpdateType::add});
}

QCoro::Task<> SplitPaymentBloc::onCancelPay(SplitCancelPayEvent e, Emitter<SplitPaymentState> emit) {
    if (state().paymentStep != SplitPaymentStep::waitOnlineResponse) co_return;
    const auto& paying = state().splitPaying;
    const bool cancellable =
        paying && paying->paymentMethod &&
        (PaymentMethodSettingEx::isSmartPay(*paying->paymentMethod) || PaymentMethodSettingEx::isFinix(*paying->paymentMethod));
    if (!cancellable) co_return answerSplit(e.callback, QStringLiteral("error"));
    CancelPaymentRequest request;
    request.orderId = state().order ? state().order->id.value_or(QString()) : QString();
    request.orderTransactionId = paying->transactionId.value_or(QString());
    try {
        const auto reply = co_await interactor_->cancelPayment(request);
        if (!reply.data.value_or(false)) co_return answerSplit(e.callback, QStringLiteral("smartPayError"));
        answerSplit(e.callback);
        emit(state().copyWith({.paymentStep = SplitPaymentStep::initial}));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("cancelling a share payment failed"), std::current_exception());
        answerSplit(e.callback, PaymentFailure::text(std::current_exception()));
    }
}

}  // namespace pos
