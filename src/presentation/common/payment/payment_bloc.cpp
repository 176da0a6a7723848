#include "presentation/common/payment/payment_bloc.h"

#include "common/core/rounding.h"
#include "data/models/order/order_ext.h"
#include "presentation/common/payment/payment_failure.h"
#include "presentation/common/payment/payment_follow_ups.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_lookup.h"

#include <algorithm>
#include <cmath>

namespace pos {

namespace {

using E = Emitter<PaymentState>;

void answer(const PaymentCallback& callback, std::optional<QString> error = std::nullopt) {
    if (callback) callback(std::move(error));
}

// Ids of the order's discounts other than the manual one and the coupon's.
std::vector<QString> otherDiscountIds(const Order& order, const std::optional<Discount>& manual) {
    std::vector<QString> out;
    const std::optional<QString> couponId = order.coupon ? order.coupon->discountId : std::nullopt;
    for (const QString& id : order.discountIds) {
        if (manual && manual->id == id) continue;
        if (couponId == id) continue;
        out.push_back(id);
    }
    return out;
}

bool hasKey(const std::vector<QString>& ids, const std::optional<QString>& id) {
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

QString amountText(double cents) { return QString::number(cents, 'f', 0); }

// What the log may say of a payment: ids, method and amounts; never the customer's contact
// data nor the provider's objects.
QString describe(const PaymentRequest& r) {
    QString out = QStringLiteral("orderId=%1 method=%2").arg(r.orderId, r.paymentMethod);
    if (r.tip) out += QStringLiteral(" tip=") + amountText(*r.tip);
    if (r.proceeds) out += QStringLiteral(" proceeds=") + amountText(*r.proceeds);
    if (r.giftCardAmount) out += QStringLiteral(" giftCardAmount=") + amountText(*r.giftCardAmount);
    if (r.giftCardGroups) out += QStringLiteral(" giftCards=") + QString::number(r.giftCardGroups->size());
    if (r.customerId) out += QStringLiteral(" customerId=") + *r.customerId;
    if (r.terminalId) out += QStringLiteral(" terminalId=") + *r.terminalId;
    return out;
}

QString describe(const std::optional<PlaceOrderRes>& r) {
    if (!r) return QStringLiteral("null");
    return QStringLiteral("result=%1 orderId=%2 orderTransactionId=%3")
        .arg(r->result ? QStringLiteral("true") : QStringLiteral("false"), r->orderId.value_or(QString()),
             r->orderTransactionId.value_or(QString()));
}

}  // namespace

PaymentBloc::PaymentBloc(std::shared_ptr<PaymentInteractor> interactor)
    : Bloc<PaymentState>(PaymentState{}, QStringLiteral("PaymentBloc")), interactor_(std::move(interactor)) {
    registerPaymentHandlers();
    registerOrderHandlers();
    registerCustomerHandlers();
}

std::optional<QString> PaymentBloc::creditTransactionId() const {
    if (state().method && PaymentMethodSettingEx::isFinix(*state().method)) return state().transactionId;
    return std::nullopt;
}

bool PaymentBloc::isPrintSplitPayment() const {
    // The gift cards redeemed with this payment are part of it: the order's one receipt lists
    // them beside the rest, so they make no payment of their own to print.
    const PaymentState& s = state();
    return PaymentStateExt::total(s) + PaymentStateExt::giftCardAmount(s) < (s.order ? s.order->grandTotal : 0.0);
}

std::optional<QString> PaymentBloc::qrPaymentImageUrl() const {
    if (state().method && PaymentMethodSettingEx::isQRImage(*state().method)) return state().urlPayment;
    return std::nullopt;
}

std::optional<QString> PaymentBloc::qrPaymentLink() const {
    if (state().method && PaymentMethodSettingEx::isGPay(*state().method) && state().urlPayment && !state().urlPayment->isEmpty())
        return state().urlPayment;
    return std::nullopt;
}

bool PaymentBloc::includedQR() const { return state().method && PaymentMethodSettingEx::isIncludedQR(*state().method); }

bool PaymentBloc::includedSignature() const {
    return state().method && state().method->isESignature && PaymentStateExt::total(state()) >= state().method->minimumAmount;
}

void PaymentBloc::registerPaymentHandlers() {
    on<SetPaymentMethodEvent>([this](SetPaymentMethodEvent e, E emit) -> QCoro::Task<> {
        emit(state().copyWith({.method = e.method}));
        co_return;
    });
    on<InitialValue>([this](InitialValue e, E emit) { return onInitialValue(std::move(e), emit); });
    // A second tap on "Confirm" while the payment is under way is dropped, never sent again.
    on<PayEvent>([this](PayEvent, E emit) { return onPay(emit); }, EventPolicy::droppable());
    on<SetCashAdvance>([this](SetCashAdvance e, E emit) -> QCoro::Task<> {
        emit(state().copyWith({.cashAdvance = e.cashAdvance}));
        co_return;
    });
    on<CancelPaymentEvent>([this](CancelPaymentEvent e, E emit) { return onCancelPayment(std::move(e), emit); });
    on<UpdateTipEvent>([this](UpdateTipEvent e, E emit) -> QCoro::Task<> {
        if (state().tip == e.tip) co_return;
        // The cash typed never stays below what is now due; it is not lowered either.
        const double rest = PaymentStateExt::unpaid(state()) - PaymentStateExt::giftCardAmount(state());
        const qint64 need = qint64(roundHalfAwayFromZero(rest)) + e.tip;
        emit(state().copyWith({.cashAdvance = std::max(state().cashAdvance, need), .tip = e.tip}));
    });
    on<ResetPaymentStatusEvent>([this](ResetPaymentStatusEvent, E emit) -> QCoro::Task<> {
        emit(state().copyWith(
            {.status = PaymentStatus::initial, .transactionId = QString(), .urlPayment = QString(), .error = QString()}));
        co_return;
    });
    on<SignTransactionEvent>([this](SignTransactionEvent e, E) {
        PaymentFollowUps::SignMove move;
        move.orderId = state().order ? state().order->id.value_or(QString()) : QString();
        move.transactionId = state().transactionId.value_or(QString());
        // The payment was taken with the tip typed before it; the signature's tip replaces it.
        move.tipBefore = double(PaymentStateExt::tipCents(state()));
        move.newTip = double(e.newTip);
        return PaymentFollowUps::sign(interactor_, unsureSign_, std::move(move), std::move(e.file), std::move(e.callback),
                                      PaymentFollowUps::FailureAs::code);
    });
    on<CheckTransactionEvent>([this](CheckTransactionEvent e, E) {
        const QString id = e.transactionId ? *e.transactionId : state().transactionId.value_or(QString());
        return PaymentFollowUps::check(interactor_, id, std::move(e.callback));
    });
}

void PaymentBloc::registerOrderHandlers() {
    on<PaymentCreateDiscountEvent>([this](PaymentCreateDiscountEvent e, E emit) -> QCoro::Task<> {
        try {
            const auto reply = co_await interactor_->createDiscount(e.request);
            if (!reply.data) co_return answer(e.callback, QStringLiteral("error"));
            emit(state().copyWith({.discount = reply.data}));
            add(PaymentHandleDiscountEvent{});
            answer(e.callback);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("creating the manual discount failed"), std::current_exception());
            answer(e.callback, PaymentFailure::reported(std::current_exception()));
        }
    });
    on<PaymentUpdateDiscountEvent>([this](PaymentUpdateDiscountEvent e, E emit) -> QCoro::Task<> {
        if (!e.request) {
            emit(state().copyWithNullable({.discount = [] { return std::optional<Discount>(); }}));
            add(PaymentHandleDiscountEvent{});
            co_return answer(e.callback);
        }
        try {
            const auto reply = co_await interactor_->updateDiscount(*e.request);
            if (!reply.data) co_return answer(e.callback, QStringLiteral("error"));
            emit(state().copyWith({.discount = reply.data}));
            add(PaymentHandleDiscountEvent{});
            answer(e.callback);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("changing the manual discount failed"), std::current_exception());
            answer(e.callback, PaymentFailure::reported(std::current_exception()));
        }
    });
    on<PaymentHandleDiscountEvent>([this](PaymentHandleDiscountEvent, E emit) { return onHandleDiscount(emit); });
    on<GetCouponEvent>([this](GetCouponEvent e, E emit) -> QCoro::Task<> {
        try {
            const auto reply = co_await interactor_->getCoupon(e.code);
            if (!reply.data) co_return answer(e.callback, QStringLiteral("error"));
            emit(state().copyWith({.coupon = reply.data}));
            add(PaymentHandleDiscountEvent{});
            answer(e.callback);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("reading the coupon failed"), std::current_exception());
            answer(e.callback, PaymentFailure::reported(std::current_exception()));
        }
    });
    on<RemoveCouponEvent>([this](RemoveCouponEvent, E emit) -> QCoro::Task<> {
        emit(state().copyWithNullable({.coupon = [] { return std::optional<Coupon>(); }}));
        add(PaymentHandleDiscountEvent{});
        co_return;
    });
    on<UpdateExtraFeesEvent>([this](UpdateExtraFeesEvent e, E emit) { return onUpdateExtraFees(std::move(e), emit); });
    on<CompleteBillableItemEvent>([this](CompleteBillableItemEvent e, E) -> QCoro::Task<> {
        const QString id = state().order ? state().order->id.value_or(QString()) : QString();
        try {
            const auto reply = co_await interactor_->completeTimeBillable(id);
            if (!reply.data.value_or(false)) co_return answer(e.callback, QStringLiteral("error"));
            add(InitialValue{id});
            answer(e.callback);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("completing the billable time of order %1 failed").arg(id), std::current_exception());
            answer(e.callback, PaymentFailure::reported(std::current_exception()));
        }
    });
    on<GetGiftCardCodeEvent>([this](GetGiftCardCodeEvent e, E) -> QCoro::Task<> {
        const auto call = [&e](std::optional<QString> error, std::optional<GiftCardCode> code) {
            if (e.callback) e.callback(std::move(error), std::move(code));
        };
        if (e.code.size() < 6) co_return call(QStringLiteral("error"), std::nullopt);
        try {
            const auto reply = co_await interactor_->getGiftCardCode(e.code);
            if (!reply.data) co_return call(QStringLiteral("error"), std::nullopt);
            call(std::nullopt, reply.data);
        } catch (...) {
            logger(lcUi()).e(QStringLiteral("reading a gift-card code failed"), std::current_exception());
            call(PaymentFailure::text(std::current_exception()), std::nullopt);
        }
    });
    on<EditGiftCardCodeEvent>([this](EditGiftCardCodeEvent e, E emit) { return onEditGiftCardCode(std::move(e), emit); });
}

void PaymentBloc::registerCustomerHandlers() {
    on<RemoveCustomerEvent>([this](RemoveCustomerEvent, E emit) -> QCoro::Task<> {
        emit(state().copyWithNullable({.selectCustomer = [] { return std::optional<Customer>(); }}));
        co_return;
    });
    on<SelectCustomerEvent>([this](SelectCustomerEvent, E emit) -> QCoro::Task<> {
        if (state().customer) emit(state().copyWith({.selectCustomer = state().customer}));
        co_return;
    });
    on<PaymentUpdateCustomerEvent>([this](PaymentUpdateCustomerEvent e, E emit) -> QCoro::Task<> {
        if (state().selectCustomer != e.customer) emit(state().copyWith({.selectCustomer = e.customer}));
        co_return;
    });
    on<GetCustomerEvent>([this](GetCustomerEvent e, E emit) { return onGetCustomer(std::move(e), emit); },
                         EventPolicy::droppable());
}

QCoro::Task<> PaymentBloc::onInitialValue(InitialValue e, Emitter<PaymentState> emit) {
    const quint64 generation = nextOrderGeneration();
    emit(state().copyWith({.status = PaymentStatus::loading}));
    try {
        const auto reply = co_await interactor_->getOrder(e.orderId);
        if (!reply.data) {
            emit(state().copyWith({.status = PaymentStatus::loadFail}));
            co_return;
        }
        const Order order = *reply.data;
        const std::optional<Shop> shop = interactor_->getShop();
        const QString shopId = shop ? shop->shopId.value_or(QString()) : QString();
        std::optional<Discount> manual;
        std::vector<QString> ids;
        if (!order.discountIds.empty()) {
            const auto discounts = co_await interactor_->getDiscounts(order.discountIds, shopId);
            const std::vector<Discount> list = discounts.data.value_or(std::vector<Discount>{});
            if (!list.empty()) {
                const auto kiosk = std::find_if(list.begin(), list.end(),
                                                [](const Discount& d) { return d.discountType == DiscountType::kiosk; });
                if (kiosk != list.end()) manual = *kiosk;
                ids = otherDiscountIds(order, manual);
            }
        }
        if (!isLatestOrderGeneration(generation)) {
            // A newer reload or re-pricing was sent after this one: its order stands.
            emit(state().copyWith({.status = PaymentStatus::loadSuccess}));
            co_return;
        }
        Customer attached;
        attached.id = order.customerId;
        attached.email = order.customerEmail;
        attached.phoneNumber = order.customerPhone;
        attached.fullName = order.customerName;
        // The manual discount and the coupon follow the loaded order: one the order no longer
        // carries is not kept, so a later re-pricing cannot bring it back.
        PaymentState next = state().copyWithNullable({.order = order,
                                                      .discountIdsWithoutKiosk = ids,
                                                      .discount = [manual] { return manual; },
                                                      .selectCustomer = [attached] { return std::optional(attached); },
                                                      .coupon = [order] { return order.coupon; }});
        next = next.copyWith(
            {.status = PaymentStatus::loadSuccess, .cashAdvance = qint64(roundHalfAwayFromZero(OrderExt::unpaidAmount(order)))});
        emit(next);
    } catch (...) {
        const auto failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("loading order %1 for payment failed").arg(e.orderId), failure);
        emit(state().copyWith({.status = PaymentStatus::loadFail}));
    }
}

QCoro::Task<> PaymentBloc::onPay(Emitter<PaymentState> emit) {
    const PaymentState s = state();
    if (!PaymentStateExt::validate(s)) co_return;
    emit(s.copyWith({.status = PaymentStatus::loading, .error = QString()}));

    const PaymentMethodModel method = *s.method;
    const bool giftCardSale = PaymentStateExt::isGiftCardSale(s);
    PaymentRequest request;
    request.orderId = s.order->id.value_or(QString());
    request.paymentMethod = toString(method.type.value_or(PaymentMethodTypeEnum::cash));
    if (PaymentStateExt::tipCents(s) > 0) request.tip = double(PaymentStateExt::tipCents(s));
    if (const auto cash = PaymentStateExt::proceeds(s)) request.proceeds = double(*cash);
    if (!giftCardSale) {
        request.giftCardAmount = PaymentStateExt::giftCardAmount(s);
        std::vector<GiftCardGroup> groups;
        for (const auto& code : s.giftCardGroups) {
            if (code.appliedAmount <= 0) continue;
            GiftCardGroup g;
            g.balance = code.appliedAmount;
            g.giftCardCodeId = code.id;
            groups.push_back(g);
        }
        request.giftCardGroups = groups;
    }
    if (s.selectCustomer) {
        const QString name = CustomerExt::name(*s.selectCustomer);
        if (!name.isEmpty()) request.customerName = name;
        request.customerPhone = s.selectCustomer->phoneNumber;
        request.customerId = s.selectCustomer->id;
        request.guestEmail = s.selectCustomer->email;
    }
    request.paymentProvider = method.provider;
    request.terminalId = interactor_->getSelectedPaymentTerminal();
    request.coupon = s.coupon;

    const bool online = PaymentMethodSettingEx::isOnlinePayment(method);
    PaymentMove move;
    move.sent.orderId = request.orderId;
    for (const auto& t : s.order->orderTransactions)
        if (t.id) move.sent.knownTransactions.push_back(*t.id);
    move.sent.unpaidBefore = OrderExt::unpaidAmount(*s.order);
    // An earlier payment of this order whose outcome is unknown is looked up first: sending
    // another could take the money twice. One that may have been taken is read back before the
    // cashier sees anything.
    PaymentSeen seen;
    auto send = [this, &request, giftCardSale, &emit, &seen](const PaymentMove&) {
        return sendPayment(request, giftCardSale, emit, seen);
    };
    auto read = [this, online, &seen](const PaymentMove& m) { return readPayment(m, online, seen); };
    const QString orderId = request.orderId;
    const MoveOutcome outcome = co_await settleMove(unsure_[orderId], std::move(move), send, read);
    if (seen.gone || emit.isDone()) co_return;
    switch (outcome) {
    case MoveOutcome::done:
        if (seen.reply) {
            const QString transaction = seen.reply->orderTransactionId.value_or(QString());
            if (online) {
                emit(state().copyWith({.status = PaymentStatus::waitOnlineResponse,
                                       .transactionId = transaction,
                                       .urlPayment = seen.reply->clientSecret.value_or(QString())}));
            } else {
                emit(state().copyWith({.status = PaymentStatus::success, .transactionId = transaction}));
            }
        } else if (seen.found && seen.found->check == PaymentCheck::pending) {
            // The card terminal or the online page decides it; its outcome arrives as for any
            // online payment.
            emit(state().copyWith({.status = PaymentStatus::waitOnlineResponse, .transactionId = seen.found->transactionId}));
        } else {
            emit(state().copyWith({.status = PaymentStatus::success,
                                   .transactionId = seen.found ? seen.found->transactionId : QString()}));
        }
        break;
    case MoveOutcome::notDone:
        emit(state().copyWith({.status = PaymentStatus::failure, .error = toString(PaymentErrorType::payment_not_taken)}));
        break;
    case MoveOutcome::unknown:
        emit(state().copyWith({.status = PaymentStatus::failure, .error = toString(PaymentErrorType::payment_state_unknown)}));
        break;
    case MoveOutcome::refused:
        if (seen.error.isEmpty()) {
            emit(state().copyWith({.status = PaymentStatus::failure}));
        } else if (seen.error == PaymentFailure::kNotInShift) {
            emit(state().copyWith({.status = PaymentStatus::initial, .error = QString()}));
        } else {
            emit(state().copyWith({.status = PaymentStatus::failure, .error = seen.error}));
        }
        break;
    }
}

QCoro::Task<MoveSeen> PaymentBloc::sendPayment(const PaymentRequest& request, bool giftCardSale,
                                               const Emitter<PaymentState>& emit, PaymentSeen& seen) {
    if (emit.isDone()) {
        seen.gone = true;
        co_return MoveSeen::refused;
    }
    logger(lcUi()).i(QStringLiteral("PaymentRequest: ") + describe(request));
    std::exception_ptr failure;
    try {
        // Two plain awaits: GCC 12 mishandles a co_await inside a conditional expression.
        BaseResponse<PlaceOrderRes> reply;
        if (giftCardSale)
            reply = co_await interactor_->paymentGiftCard(request);
        else
            reply = co_await interactor_->paymentOrder(request);
        logger(lcUi()).i(QStringLiteral("PaymentResponse: ") + describe(reply.data));
        if (!reply.data || !reply.data->result) co_return MoveSeen::refused;
        seen.reply = *reply.data;
        co_return MoveSeen::done;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("payment of order %1 failed").arg(request.orderId), failure);
    const QString error = PaymentFailure::ofPayment(failure);
    if (error == toString(PaymentErrorType::payment_state_unknown)) co_return MoveSeen::unknown;
    seen.error = error;
    co_return MoveSeen::refused;
}

QCoro::Task<MoveSeen> PaymentBloc::readPayment(PaymentMove move, bool online, PaymentSeen& seen) {
    const PaymentFound found = co_await PaymentLookup::check(interactor_, move.sent);
    seen.found = found;
    co_return PaymentLookup::seenOf(found, online);
}

QCoro::Task<> PaymentBloc::onCancelPayment(CancelPaymentEvent e, Emitter<PaymentState> emit) {
    // A payment given up earlier is named by its transaction; the one being waited for is the
    // state's, of any online method (a terminal's prompt or a QR code).
    const bool named = e.transactionId.has_value();
    if (!named && state().status != PaymentStatus::waitOnlineResponse) co_return;
    const auto& method = state().method;
    if (!named && !(method && PaymentMethodSettingEx::isOnlinePayment(*method)))
        co_return answer(e.callback, QStringLiteral("error"));
    CancelPaymentRequest request;
    request.orderId = e.orderId ? *e.orderId : (state().order ? state().order->id.value_or(QString()) : QString());
    request.orderTransactionId = named ? *e.transactionId : state().transactionId.value_or(QString());
    try {
        const auto reply = co_await interactor_->cancelPayment(request);
        if (!reply.data.value_or(false)) co_return answer(e.callback, QStringLiteral("smartPayError"));
        if (!named && state().status == PaymentStatus::waitOnlineResponse)
            emit(state().copyWith({.status = PaymentStatus::initial}));
        answer(e.callback);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("cancelling the payment of order %1 failed").arg(request.orderId),
                         std::current_exception());
        answer(e.callback, PaymentFailure::reported(std::current_exception()));
    }
}

QCoro::Task<> PaymentBloc::onHandleDiscount(Emitter<PaymentState> emit) {
    if (!state().order) co_return;
    HandleDiscountRequest request;
    request.orderId = state().order->id.value_or(QString());
    request.discountIds = state().discountIdsWithoutKiosk;
    if (state().discount) request.discountIds.push_back(state().discount->id.value_or(QString()));
    request.coupon = state().coupon;
    const quint64 generation = nextOrderGeneration();
    emit(state().copyWith({.discountStatus = PaymentDiscountStatus::loading}));
    try {
        const auto reply = co_await interactor_->handleDiscount(request);
        const std::optional<Order> priced = reply.data ? reply.data->order : std::nullopt;
        if (!priced) {
            emit(state().copyWith({.discountStatus = PaymentDiscountStatus::failure}));
            co_return;
        }
        if (!isLatestOrderGeneration(generation)) {
            emit(state().copyWith({.discountStatus = PaymentDiscountStatus::success}));
            co_return;
        }
        const std::optional<Discount> manual = state().discount;
        const std::optional<Discount> kept = manual && hasKey(priced->discountIds, manual->id) ? manual : std::nullopt;
        Order order = *priced;
        order.status = state().order ? state().order->status : std::nullopt;
        emit(state().copyWithNullable({.order = order,
                                       .discountIdsWithoutKiosk = otherDiscountIds(*priced, manual),
                                       .discountStatus = PaymentDiscountStatus::success,
                                       .discount = [kept] { return kept; },
                                       .coupon = [priced] { return priced->coupon; }}));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("re-pricing order %1 failed").arg(request.orderId), std::current_exception());
        emit(state().copyWith({.discountStatus = PaymentDiscountStatus::failure}));
    }
}

QCoro::Task<> PaymentBloc::onGetCustomer(GetCustomerEvent e, Emitter<PaymentState> emit) {
    const auto clearFound = [this, &emit] {
        if (state().customer) emit(state().copyWithNullable({.customer = [] { return std::optional<Customer>(); }}));
    };
    if (e.code.size() < 6) {
        clearFound();
        co_return answer(e.callback);
    }
    try {
        const auto reply = co_await interactor_->getCustomerByCode(e.code);
        const std::optional<Customer> found = reply.data;
        emit(state().copyWithNullable({.customer = [found] { return found; }}));
        answer(e.callback);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("finding a customer by code failed"), std::current_exception());
        answer(e.callback, PaymentFailure::reported(std::current_exception()));
        clearFound();
    }
}

QCoro::Task<> PaymentBloc::onEditGiftCardCode(EditGiftCardCodeEvent e, Emitter<PaymentState> emit) {
    const GiftCardCode& code = e.giftCardCode;
    std::vector<GiftCardCode> kept;
    double sum = code.appliedAmount;
    for (const auto& c : state().giftCardGroups) {
        if (c.id == code.id) continue;
        kept.push_back(c);
        sum += c.appliedAmount;
    }
    const double due = PaymentStateExt::totalPay(state());
    if (sum > due || code.appliedAmount > code.remainingBalance || code.appliedAmount < 0)
        co_return answer(e.callback, QStringLiteral("error"));
    if (code.appliedAmount > 0) kept.push_back(code);
    std::optional<PaymentMethodModel> method = state().method;
    if (std::fabs(sum - due) < 0.005) {
        // The codes settle everything: the rest (nothing) is "cash", which takes no cash.
        PaymentMethodModel cash;
        cash.type = PaymentMethodTypeEnum::cash;
        method = cash;
    }
    PaymentState next = state().copyWith({.giftCardGroups = kept});
    next.method = method;
    emit(next);
    answer(e.callback);
}

QCoro::Task<> PaymentBloc::onUpdateExtraFees(UpdateExtraFeesEvent e, Emitter<PaymentState>) {
    if (!state().order) co_return answer(e.callback, QStringLiteral("error"));
    std::vector<QString> held = state().order->extraFeeIds;
    std::vector<QString> wanted = e.extraFeeIds;
    std::sort(held.begin(), held.end());
    std::sort(wanted.begin(), wanted.end());
    if (held == wanted) co_return answer(e.callback);
    const QString id = state().order->id.value_or(QString());
    UpdateExtraFeesRequest request;
    request.orderId = id;
    request.extraFeeIds = e.extraFeeIds;
    try {
        const auto reply = co_await interactor_->updateExtraFees(request);
        if (!reply.data.value_or(false)) co_return answer(e.callback, QStringLiteral("error"));
        answer(e.callback);
        add(InitialValue{id});
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("updating the extra fees of order %1 failed").arg(id), std::current_exception());
        answer(e.callback, PaymentFailure::reported(std::current_exception()));
    }
}

}  // namespace pos
