#include "presentation/common/discount/discount_bloc.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "data/repositories/discount_repository.h"
#include "presentation/common/cart/cart_error.h"

namespace pos {

QCoro::Task<BaseResponse<std::vector<Discount>>> DiscountInteractorImpl::getDiscounts(QString shopId,
                                                                                      std::optional<QString> filter) {
    return repository_->getDiscounts(std::move(shopId), std::move(filter));
}
QCoro::Task<BaseResponse<Discount>> DiscountInteractorImpl::createDiscount(CreateDiscountRequest request) {
    return repository_->createDiscount(std::move(request));
}
QCoro::Task<BaseResponse<bool>> DiscountInteractorImpl::deleteDiscount(QString id) {
    return repository_->deleteDiscount(std::move(id));
}

DiscountState DiscountState::copyWith(const Patch& p) const {
    DiscountState s = *this;
    if (p.discounts) s.discounts = *p.discounts;
    if (p.status) s.status = *p.status;
    if (p.manualDiscounts) s.manualDiscounts = *p.manualDiscounts;
    return s;
}

DiscountBloc::DiscountBloc(std::shared_ptr<DiscountInteractor> interactor)
    : Bloc<DiscountState>(DiscountState{}, QStringLiteral("DiscountBloc")), interactor_(std::move(interactor)) {
    on<GetDiscountEvent>([this](GetDiscountEvent e, Emitter<DiscountState> emit) { return onGet(std::move(e), emit); });
    on<CreateDiscountEvent>([this](CreateDiscountEvent e, Emitter<DiscountState> emit) { return onCreate(std::move(e), emit); });
    on<DeleteDiscountEvent>([this](DeleteDiscountEvent e, Emitter<DiscountState> emit) { return onDelete(std::move(e), emit); });
    on<ResetDiscountEvent>([this](ResetDiscountEvent e, Emitter<DiscountState> emit) -> QCoro::Task<> {
        auto held = state().manualDiscounts;
        held.erase(e.cartId);
        emit(state().copyWith({.status = DiscountStatus::initial, .manualDiscounts = std::move(held)}));
        co_return;
    });
    on<UpdateManualDiscountEvent>([this](UpdateManualDiscountEvent e, Emitter<DiscountState> emit) -> QCoro::Task<> {
        auto held = state().manualDiscounts;
        held[e.cartId] = HeldManualDiscount{e.discount, true};
        emit(state().copyWith({.manualDiscounts = std::move(held)}));
        co_return;
    });
    on<ManualDiscountPlacedEvent>([this](ManualDiscountPlacedEvent e, Emitter<DiscountState> emit) -> QCoro::Task<> {
        auto held = state().manualDiscounts;
        const auto it = held.find(e.cartId);
        if (it == held.end() || !it->second.discount.id) co_return;
        if (std::find(e.discountIds.begin(), e.discountIds.end(), *it->second.discount.id) == e.discountIds.end()) co_return;
        it->second.attached = true;
        emit(state().copyWith({.manualDiscounts = std::move(held)}));
    });
}

std::optional<Discount> DiscountBloc::manualDiscount(const QString& cartId) const {
    const auto it = state().manualDiscounts.find(cartId);
    if (it == state().manualDiscounts.end()) return std::nullopt;
    return it->second.discount;
}

QCoro::Task<> DiscountBloc::onGet(GetDiscountEvent e, Emitter<DiscountState> emit) {
    const quint64 seq = loadSeq_.take();
    emit(state().copyWith({.status = DiscountStatus::loading}));
    std::exception_ptr failure;
    try {
        auto reply = co_await interactor_->getDiscounts(e.shopId, e.filter);
        // Only the latest search decides the list: an earlier filter answering late is dropped.
        if (!loadSeq_.isLatest(seq) || emit.isDone()) co_return;
        emit(state().copyWith({.discounts = reply.data.value_or(std::vector<Discount>{}), .status = DiscountStatus::success}));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("loading the discounts failed"), failure);
    if (!loadSeq_.isLatest(seq) || emit.isDone()) co_return;
    emit(state().copyWith({.status = DiscountStatus::failure}));
}

QCoro::Task<> DiscountBloc::deleteOnBackEnd(HeldManualDiscount held) {
    const QString id = held.discount.id.value_or(QString());
    if (held.attached || id.isEmpty()) co_return;
    try {
        auto reply = co_await interactor_->deleteDiscount(id);
        if (reply.data != true) logger(lcUi()).w(QStringLiteral("manual discount %1 was not deleted").arg(id));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("deleting manual discount %1 failed").arg(id), std::current_exception());
    }
}

QCoro::Task<> DiscountBloc::onCreate(CreateDiscountEvent e, Emitter<DiscountState> emit) {
    std::exception_ptr failure;
    std::optional<Discount> created;
    try {
        auto reply = co_await interactor_->createDiscount(e.request);
        created = reply.data;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logger(lcUi()).e(QStringLiteral("creating a manual discount failed"), failure);
        const auto code = CartFailure::refusalCode(failure);
        if (e.callback) e.callback(code ? *code : CartFailure::text(failure));
        co_return;
    }
    if (!created) {
        if (!emit.isDone()) add(ResetDiscountEvent{e.cartId});
        if (e.callback) e.callback(QStringLiteral("error"));
        co_return;
    }
    if (emit.isDone()) co_return;
    std::optional<HeldManualDiscount> previous;
    {
        const auto it = state().manualDiscounts.find(e.cartId);
        if (it != state().manualDiscounts.end()) previous = it->second;
    }
    auto held = state().manualDiscounts;
    held[e.cartId] = HeldManualDiscount{*created, false};
    emit(state().copyWith({.manualDiscounts = std::move(held)}));
    if (e.callback) e.callback(std::nullopt);
    if (previous) {
        QCoro::Task<> removal = deleteOnBackEnd(*previous);
        co_await std::move(removal);
    }
}

QCoro::Task<> DiscountBloc::onDelete(DeleteDiscountEvent e, Emitter<DiscountState> emit) {
    const auto it = state().manualDiscounts.find(e.cartId);
    if (it == state().manualDiscounts.end()) co_return;
    const HeldManualDiscount held = it->second;
    auto rest = state().manualDiscounts;
    rest.erase(e.cartId);
    emit(state().copyWith({.status = DiscountStatus::initial, .manualDiscounts = std::move(rest)}));
    QCoro::Task<> removal = deleteOnBackEnd(held);
    co_await std::move(removal);
}

}  // namespace pos
