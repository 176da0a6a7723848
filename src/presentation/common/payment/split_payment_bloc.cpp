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
// the share `fixedId` and a share whose payment is under way keep their amounts. False when they
// cannot be made to fit.
bool fitUnpaidShares(std::vector<SplitPayment>& shares, double unpaid, const QString& fixedId,
                     const SplitPaymentState& now) {
    double held = 0;
    for (const auto& s : shares)
        if (!s.isPaid) held += s.amount;
    for (auto it = shares.rbegin(); it != shares.rend() && held > unpaid; ++it) {
        if (it->isPaid || it->id == fixedId || Ext::isPaying(now, it->id)) continue;
        const double cut = std::min(it->amount, held - unpaid);
        it->amount -= cut;
        held -= cut;
    }
    return held <= unpaid + 0.5;
}

}  // namespace

void SplitPaymentBloc::giveRestToAnEmptyShare(std::vector<SplitPayment>& shares, const QString& changedId) const {
    SplitPaymentState probe = state();
    probe.splitPayments = shares;
    const double rest = Ext::unassignedAmount(probe);
    if (rest <= 0) return;
    for (auto& s : shares) {
        if (s.isPaid || s.id == changedId || s.amount != 0 || Ext::isPaying(state(), s.id)) continue;
        s.amount = rest;
        return;
    }
}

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
        // A share takes at most what is unpaid; the other unpaid shares give way, from the last one
        // back, so that together they never ask for more than is unpaid.
        if (e.amount < 0 || e.amount > Ext::unpaidAmount(state()))
            co_return answerSplit(e.callback, toString(PaymentErrorType::invalid_amount));
        auto shares = *withShare(e.id, [&e](SplitPayment& s) { s.amount = e.amount; });
        if (!fitUnpaidShares(shares, Ext::unpaidAmount(state()), e.id, state()))
            co_return answerSplit(e.callback, toString(PaymentErrorType::invalid_amount));
        giveRestToAnEmptyShare(shares, e.id);
        emit(state().copyWith({.splitPayments = shares}));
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
        fitUnpaidShares(shares, Ext::unpaidAmount(state()), id, state());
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
        PaymentFollowUps::SignMove move;
        move.orderId = state().order ? state().order->id.value_or(QString()) : QString();
        move.transactionId = payingTransactionId();
        // A share is paid without a tip: the one chosen on its signature is its whole tip.
        move.tipBefore = 0;
        move.newTip = double(e.newTip);
        return PaymentFollowUps::sign(interactor_, unsureSign_, std::move(move), std::move(e.file), std::move(e.callback),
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

QCoro::Task<> SplitPaymentBloc::onPay(SplitPayEvent e, Emitter<SplitPaymentState> emit) {
    const SplitPayment* tapped = Ext::find(state(), e.id);
    if (!tapped || tapped->isPaid || Ext::isPaying(state(), e.id)) co_return answerSplit(e.callback, QStringLiteral("error"));
    // An earlier share of this order whose outcome is unknown is read back first: sending another
    // could take the money twice. One that may have been taken is read back before the cashier
    // sees anything.
    ShareMove move;
    move.sent.orderId = state().order ? state().order->id.value_or(QString()) : QString();
    move.sent.knownTransactions = knownTransactions();
    move.sent.unpaidBefore = Ext::unpaidAmount(state());
    move.share = *tapped;
    ShareSeen seen;
    auto send = [this, id = e.id, &emit, &seen](const ShareMove&) { return sendShare(id, emit, seen); };
    auto read = [this, &emit, &seen](const ShareMove& m) { return readShare(m, emit, seen); };
    const QString orderId = move.sent.orderId;
    const MoveOutcome outcome = co_await settleMove(unsure_[orderId], std::move(move), send, read);
    if (seen.gone || emit.isDone()) co_return;
    SplitPaymentState next = state();
    next.payingShareId.reset();
    // The share is no longer shown as paying (it was from the first send or read on).
    const auto free = [&emit, &next, paying = state().payingShareId.has_value()] {
        if (paying) emit(next);
    };
    switch (outcome) {
    case MoveOutcome::done:
        if (seen.accepted) {
            answerSplit(e.callback);
            next.splitPaying = seen.accepted;
            next.paymentStep = PaymentMethodSettingEx::isOnlinePayment(*seen.accepted->paymentMethod)
                                   ? SplitPaymentStep::waitOnlineResponse
                                   : SplitPaymentStep::succeeded;
            co_return emit(next);
        }
        {
            // The back office took it (or its terminal or page is deciding it): the share read
            // back goes on as accepted, as if the reply had arrived.
            SplitPayment accepted = seen.foundShare.value_or(SplitPayment{});
            accepted.transactionId = seen.found ? seen.found->transactionId : QString();
            next.splitPaying = accepted;
            next.paymentStep = seen.found && seen.found->check == PaymentLookup::Check::pending
                                   ? SplitPaymentStep::waitOnlineResponse
                                   : SplitPaymentStep::succeeded;
        }
        emit(next);
        co_return answerSplit(e.callback);
    case MoveOutcome::notDone:
        free();
        co_return answerSplit(e.callback, toString(PaymentErrorType::payment_not_taken));
    case MoveOutcome::unknown:
        free();
        co_return answerSplit(e.callback, toString(PaymentErrorType::payment_state_unknown));
    case MoveOutcome::refused: break;
    }
    free();
    answerSplit(e.callback, seen.error);
}

QCoro::Task<MoveSeen> SplitPaymentBloc::sendShare(QString shareId, const Emitter<SplitPaymentState>& emit, ShareSeen& seen) {
    if (emit.isDone()) {
        seen.gone = true;
        co_return MoveSeen::refused;
    }
    // The share as it stands now: a read of an earlier share may have come before.
    const SplitPayment* found = Ext::find(state(), shareId);
    if (!found || found->isPaid) {
        seen.error = QStringLiteral("error");
        co_return MoveSeen::refused;
    }
    const SplitPayment share = *found;
    if (share.amount <= 0 || share.amount > Ext::unpaidAmount(state())) {
        seen.error = toString(PaymentErrorType::invalid_amount);
        co_return MoveSeen::refused;
    }
    if (!share.paymentMethod || !share.paymentMethod->type) {
        seen.error = toString(PaymentErrorType::invalid_payment_method);
        co_return MoveSeen::refused;
    }

    SplitPaymentRequest request;
    request.orderId = state().order ? state().order->id : std::nullopt;
    request.paymentMethod = toString(*share.paymentMethod->type);
    request.price = share.amount;
    request.paymentProvider = share.paymentMethod->provider;
    request.proceeds = share.cashAdvance;
    request.terminalId = interactor_->getSelectedPaymentTerminal();

    SplitPaymentState paying = state();
    paying.payingShareId = share.id;
    emit(paying);
    logger(lcUi()).i(QStringLiteral("SplitPaymentRequest: orderId=%1 method=%2 price=%3 proceeds=%4")
                         .arg(request.orderId.value_or(QString()), *request.paymentMethod, QString::number(request.price, 'f', 0),
                              QString::number(request.proceeds, 'f', 0)));
    std::exception_ptr failure;
    try {
        const auto reply = co_await interactor_->splitPayment(request);
        const QString transaction = reply.data ? reply.data->orderTransactionId.value_or(QString()) : QString();
        logger(lcUi()).i(QStringLiteral("SplitPaymentResponse: orderTransactionId=%1").arg(transaction));
        if (transaction.isEmpty()) {
            // Taken, says the reply, without its transaction: what became of it is unknown.
            throw json::ReadError("the share's payment reply has no transaction id");
        }
        SplitPayment accepted = share;
        accepted.transactionId = transaction;
        accepted.urlPayment = reply.data->clientSecret.value_or(QString());
        seen.accepted = accepted;
        co_return MoveSeen::done;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("split payment of order %1 failed").arg(request.orderId.value_or(QString())), failure);
    const QString error = PaymentFailure::ofPayment(failure);
    if (error == toString(PaymentErrorType::payment_state_unknown)) co_return MoveSeen::unknown;
    seen.error = error;
    co_return MoveSeen::refused;
}

QCoro::Task<MoveSeen> SplitPaymentBloc::readShare(ShareMove move, const Emitter<SplitPaymentState>& emit, ShareSeen& seen) {
    SplitPaymentState checking = state();
    checking.payingShareId = move.share.id;
    emit(checking);
    const PaymentLookup::Found found = co_await PaymentLookup::check(interactor_, move.sent);
    seenTransactions_.insert(seenTransactions_.end(), found.seenTransactions.begin(), found.seenTransactions.end());
    seen.found = found;
    seen.foundShare = move.share;
    const bool online = move.share.paymentMethod && PaymentMethodSettingEx::isOnlinePayment(*move.share.paymentMethod);
    co_return PaymentLookup::seenOf(found, online);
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
