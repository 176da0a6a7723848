#include "presentation/common/catalog/gift_card_bloc.h"

#include "common/log/logger.h"
#include "data/repositories/gift_card_repository.h"

namespace pos {

QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> GiftCardInteractorImpl::getGiftCards(QString filter, QString order,
                                                                                             qint64 pageIndex, qint64) {
    // The repository asks for its fixed page size, the same 20 as the list.
    co_return co_await repository_->getGiftCards(std::optional<QString>(filter), std::optional<QString>(order), pageIndex);
}

GiftCardState GiftCardState::copyWith(const Patch& p) const {
    GiftCardState s = *this;
    if (p.filter) s.filter = *p.filter;
    if (p.giftCards) s.giftCards = *p.giftCards;
    if (p.hasReachMax) s.hasReachMax = *p.hasReachMax;
    if (p.page) s.page = *p.page;
    if (p.sort) s.sort = *p.sort;
    if (p.status) s.status = *p.status;
    return s;
}

GiftCardBloc::GiftCardBloc(std::shared_ptr<GiftCardInteractor> interactor, std::chrono::milliseconds debounce)
    : Bloc(GiftCardState{}, QStringLiteral("GiftCardBloc")), interactor_(std::move(interactor)) {
    on<GetGiftCardsEvent>([this](GetGiftCardsEvent e, Emitter<GiftCardState> emit) { return getGiftCards(std::move(e), emit); },
                          EventPolicy::debounce(debounce));
    on<SetGiftCardFilterEvent>([this](SetGiftCardFilterEvent e, Emitter<GiftCardState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.filter = e.filter}));
        add(GetGiftCardsEvent{.page = 1});
        co_return;
    });
}

QCoro::Task<> GiftCardBloc::getGiftCards(GetGiftCardsEvent e, Emitter<GiftCardState> emit) {
    const qint64 page = e.page.value_or(state().page + 1);
    const bool first = page == 1;
    if (first) emit(state().copyWith({.status = ListStatus::loading}));
    std::optional<QString> error;
    try {
        const QString filter = state().filter;
        const QString order = sortOrderText(e.sort.value_or(state().sort));
        const auto reply = co_await interactor_->getGiftCards(filter, order, page, kListPageSize);
        const ListPage<GiftCard> got = listPageOf(reply);
        std::vector<GiftCard> list = first ? std::vector<GiftCard>{} : state().giftCards;
        list.insert(list.end(), got.rows.begin(), got.rows.end());
        const bool reachMax = listReachedEnd(got.total, qint64(list.size()), got.rows.empty());
        emit(state().copyWith({.giftCards = list,
                               .hasReachMax = reachMax,
                               .page = page,
                               .sort = e.sort.value_or(state().sort),
                               .status = ListStatus::success}));
        if (e.callback) e.callback(std::nullopt);
        co_return;
    } catch (...) {
        logger().e(QStringLiteral("Loading the gift cards failed"), std::current_exception());
        error = describeException(std::current_exception());
    }
    if (e.callback) e.callback(error);
    emit(state().copyWith({.status = ListStatus::failure}));
}

}  // namespace pos
