#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"

namespace pos::inventory {

namespace {

InOutTransactionsQuery inOutQueryOf(const InvInOutFilter& filter, qint64 start, qint64 limit) {
    InOutTransactionsQuery q;
    q.dateRange = inOutDateRange(filter, appClock().now());
    q.fromId = filter.fromId;
    q.toId = filter.toId;
    q.ingredientName = filter.ingredientName;
    q.transactionCode = filter.transactionCode;
    q.transactionType = filter.transactionType;
    q.limit = limit;
    q.start = start;
    return q;
}

const QString& inOutLoadFailed() {
    static const QString text = QStringLiteral("In/out history: the transactions cannot be loaded");
    return text;
}

void answerInOut(const InOutDone& done, std::optional<QString> error) {
    if (done) done(std::move(error));
}

QString inOutDay(const DateTime& d) { return inventoryDateText(d); }

}  // namespace

InvInOutState InvInOutState::copyWith(InvInOutStatus next) const {
    InvInOutState out = *this;
    out.status = next;
    return out;
}

InvInOutState InvInOutState::copyWith(InvInOutStatus next, const Patch& p) const {
    InvInOutState out = *this;
    out.status = next;
    if (p.page) out.page = *p.page;
    if (p.take) out.take = *p.take;
    if (p.total) out.total = *p.total;
    if (p.transactions) out.transactions = *p.transactions;
    if (p.hasReachMax) out.hasReachMax = *p.hasReachMax;
    if (p.filter) out.filter = *p.filter;
    return out;
}

InvInOutMobileState InvInOutMobileState::copyWith(const Patch& p) const {
    InvInOutMobileState out = *this;
    if (p.status) out.status = *p.status;
    if (p.transactions) out.transactions = *p.transactions;
    if (p.page) out.page = *p.page;
    if (p.total) out.total = *p.total;
    if (p.hasReachMax) out.hasReachMax = *p.hasReachMax;
    if (p.isLoadingMore) out.isLoadingMore = *p.isLoadingMore;
    if (p.isRefreshing) out.isRefreshing = *p.isRefreshing;
    if (p.filter) out.filter = *p.filter;
    return out;
}

QString inOutRangeText(const InvInOutFilter& filter) {
    if (!filter.fromDate || !filter.toDate) return {};
    return inOutDay(*filter.fromDate) + QStringLiteral(" - ") + inOutDay(*filter.toDate);
}

// ---- Desktop

namespace {
InvInOutState openingInOutState() {
    InvInOutState s;
    s.filter = lastThirtyDaysFilter(appClock().now());
    return s;
}
InvInOutMobileState openingInOutMobileState() {
    InvInOutMobileState s;
    s.filter = lastThirtyDaysFilter(appClock().now());
    return s;
}
}  // namespace

InvInOutBloc::InvInOutBloc(std::shared_ptr<InvInOutRepository> repository)
    : Bloc(openingInOutState(), QStringLiteral("InvInOutBloc")), repository_(std::move(repository)) {
    on<GetTransactionsEvent>(
        [this](GetTransactionsEvent e, Emit emit) { return onGetTransactions(std::move(e), std::move(emit)); },
        EventPolicy::restartable());
    on<SetFilterEvent>(
        [this](SetFilterEvent e, Emit) -> QCoro::Task<> {
            GetTransactionsEvent load;
            load.page = 1;
            load.filter = std::move(e.filter);
            add(std::move(load));
            co_return;
        },
        EventPolicy::concurrent());
}

qint64 InvInOutBloc::rowNumber(const InvInOutState& state, int index) {
    return qint64(index) + qint64(state.page - 1) * state.take + 1;
}

QCoro::Task<> InvInOutBloc::onGetTransactions(GetTransactionsEvent event, Emit emit) {
    const InvInOutState before = emit.state();
    const int take = event.take.value_or(before.take);
    // A plain page change keeps the rows on screen (and their status) until the page arrives.
    if (event.page == 1 || event.take || before.transactions.empty()) emit(before.copyWith(InvInOutStatus::loading));
    const InvInOutFilter filter = event.filter.value_or(before.filter);
    const InOutTransactionsQuery query = inOutQueryOf(filter, qint64(take) * (event.page - 1), take);
    auto [page, failure] = co_await attempt(repository_->getTransactions(query));
    if (emit.isDone()) co_return;
    if (failure) {
        logger().e(inOutLoadFailed(), failure);
        emit(emit.state().copyWith(InvInOutStatus::failure));
        co_return;
    }
    emit(emit.state().copyWith(InvInOutStatus::success, {.page = event.page,
                                                         .take = take,
                                                         .total = page->total,
                                                         .transactions = std::move(page->transactions),
                                                         .hasReachMax = page->hasReachMax,
                                                         .filter = filter}));
}

// ---- Small devices

InvInOutMobileBloc::InvInOutMobileBloc(std::shared_ptr<InvInOutRepository> repository)
    : Bloc(openingInOutMobileState(), QStringLiteral("InvInOutMobileBloc")), repository_(std::move(repository)) {
    // Every load runs at once; the generation decides whose answer is shown.
    on<LoadInitialTransactionsEvent>([this](LoadInitialTransactionsEvent, Emit emit) { return onLoadInitial(std::move(emit)); },
                                     EventPolicy::concurrent());
    on<LoadMoreTransactionsEvent>(
        [this](LoadMoreTransactionsEvent e, Emit emit) { return onLoadMore(std::move(e), std::move(emit)); },
        EventPolicy::concurrent());
    on<RefreshTransactionsEvent>(
        [this](RefreshTransactionsEvent e, Emit emit) { return onRefresh(std::move(e), std::move(emit)); },
        EventPolicy::concurrent());
    on<SetMobileFilterEvent>(
        [this](SetMobileFilterEvent e, Emit emit) -> QCoro::Task<> {
            if (e.localFilter) emit(emit.state().copyWith({.filter = *e.localFilter}));
            add(LoadInitialTransactionsEvent{});
            co_return;
        },
        EventPolicy::concurrent());
}

QCoro::Task<> InvInOutMobileBloc::onLoadInitial(Emit emit) {
    const quint64 generation = listGeneration_.take();
    emit(emit.state().copyWith({.status = InvInOutMobileStatus::loading}));
    const InOutTransactionsQuery query = inOutQueryOf(emit.state().filter, 0, kPageSize);
    auto [page, failure] = co_await attempt(repository_->getTransactions(query));
    if (emit.isDone() || !listGeneration_.isLatest(generation)) co_return;
    if (failure) {
        logger().e(inOutLoadFailed(), failure);
        emit(emit.state().copyWith(
            {.status = InvInOutMobileStatus::failure, .isLoadingMore = false, .isRefreshing = false}));
        co_return;
    }
    emit(emit.state().copyWith({.status = InvInOutMobileStatus::success,
                                .transactions = std::move(page->transactions),
                                .page = 1,
                                .total = page->total,
                                .hasReachMax = page->hasReachMax,
                                .isLoadingMore = false,
                                .isRefreshing = false}));
}

QCoro::Task<> InvInOutMobileBloc::onLoadMore(LoadMoreTransactionsEvent event, Emit emit) {
    const InvInOutMobileState before = emit.state();
    // At the end, during another load more, or while the list itself is being replaced there is
    // nothing to append: answered at once, so that no footer keeps spinning.
    if (before.hasReachMax || before.isLoadingMore || before.isRefreshing ||
        before.status == InvInOutMobileStatus::loading) {
        answerInOut(event.onComplete, std::nullopt);
        co_return;
    }
    const quint64 generation = listGeneration_.current();
    emit(before.copyWith({.isLoadingMore = true}));
    const InOutTransactionsQuery query = inOutQueryOf(before.filter, qint64(before.page) * kPageSize, kPageSize);
    auto [page, failure] = co_await attempt(repository_->getTransactions(query));
    if (emit.isDone() || !listGeneration_.isLatest(generation)) {
        // The list was replaced (or the screen left) meanwhile: these rows belong to no list.
        answerInOut(event.onComplete, std::nullopt);
        co_return;
    }
    if (failure) {
        logger().e(inOutLoadFailed(), failure);
        emit(emit.state().copyWith({.status = InvInOutMobileStatus::failure, .isLoadingMore = false}));
        answerInOut(event.onComplete, describeException(failure));
        co_return;
    }
    std::vector<InOutTransactionItemModel> rows = emit.state().transactions;
    rows.insert(rows.end(), std::make_move_iterator(page->transactions.begin()),
                std::make_move_iterator(page->transactions.end()));
    emit(emit.state().copyWith({.status = InvInOutMobileStatus::success,
                                .transactions = std::move(rows),
                                .page = emit.state().page + 1,
                                .total = page->total,
                                .hasReachMax = page->hasReachMax,
                                .isLoadingMore = false}));
    answerInOut(event.onComplete, std::nullopt);
}

QCoro::Task<> InvInOutMobileBloc::onRefresh(RefreshTransactionsEvent event, Emit emit) {
    const quint64 generation = listGeneration_.take();
    emit(emit.state().copyWith({.isRefreshing = true}));
    const InOutTransactionsQuery query = inOutQueryOf(emit.state().filter, 0, kPageSize);
    auto [page, failure] = co_await attempt(repository_->getTransactions(query));
    if (emit.isDone() || !listGeneration_.isLatest(generation)) {
        // A newer load took over; it settles the list and the flags.
        answerInOut(event.onComplete, std::nullopt);
        co_return;
    }
    if (failure) {
        logger().e(inOutLoadFailed(), failure);
        // A load more dropped by this refresh cannot clear its own flag.
        emit(emit.state().copyWith(
            {.status = InvInOutMobileStatus::failure, .isLoadingMore = false, .isRefreshing = false}));
        answerInOut(event.onComplete, describeException(failure));
        co_return;
    }
    emit(emit.state().copyWith({.status = InvInOutMobileStatus::success,
                                .transactions = std::move(page->transactions),
                                .page = 1,
                                .total = page->total,
                                .hasReachMax = page->hasReachMax,
                                .isLoadingMore = false,
                                .isRefreshing = false}));
    answerInOut(event.onComplete, std::nullopt);
}

}  // namespace pos::inventory
