#include "presentation/features/shift_management/history/shift_history_cubit.h"

#include "common/core/async.h"
#include "common/utils/date_time_utils.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/mixins/error_handler_mixin.h"

namespace pos::shift_management {

ShiftHistoryState ShiftHistoryState::copyWith(const Patch& p) const {
    ShiftHistoryState next = *this;
    if (p.status) next.status = *p.status;
    if (p.history) next.history = *p.history;
    if (p.selectedHistoryId) next.selectedHistoryId = p.selectedHistoryId;
    if (p.summaryStatus) next.summaryStatus = *p.summaryStatus;
    if (p.summary) next.summary = p.summary;
    if (p.startDate) next.startDate = p.startDate;
    if (p.endDate) next.endDate = p.endDate;
    return next;
}

ShiftHistoryState ShiftHistoryState::clearSelectedSummary() const {
    ShiftHistoryState next;
    next.status = ShiftHistoryStatus::loading;
    next.history = history;
    next.summaryStatus = ShiftSummaryHistoryStatus::initial;
    next.startDate = startDate;
    next.endDate = endDate;
    return next;
}

ShiftHistoryCubit::ShiftHistoryCubit(std::shared_ptr<ShiftInteractor> interactor)
    : Cubit(ShiftHistoryState{}, QStringLiteral("ShiftHistoryCubit")), interactor_(std::move(interactor)) {}

std::shared_ptr<ShiftHistoryCubit> ShiftHistoryCubit::of(QObject* object) {
    auto* cubit = qobject_cast<ShiftHistoryCubit*>(object);
    if (!cubit) return nullptr;
    return std::static_pointer_cast<ShiftHistoryCubit>(cubit->weak_from_this().lock());
}

QCoro::Task<> ShiftHistoryCubit::getClockInOutHistory() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = listLoads_.take();
    reportLoads_.drop();  // a report still on its way belongs to the list being replaced
    const std::optional<QString> remembered = state().selectedHistoryId;
    const DateTime start = DateTimeUtils::startOfDay(state().startDate);
    const DateTime end = DateTimeUtils::endOfDay(state().endDate);
    emitState(state().clearSelectedSummary());
    auto [reply, failure] = co_await attempt(interactor_->getClockInOutHistory(start, end));
    if (isClosed() || !listLoads_.isLatest(load)) co_return;
    if (failure) {
        emitState(ShiftHistoryState{.status = ShiftHistoryStatus::error});
        co_return;
    }
    std::vector<ShiftClockInOutHistory> list = reply->data ? *reply->data : std::vector<ShiftClockInOutHistory>{};
    std::optional<QString> selected;
    for (const auto& h : list)
        if (remembered && h.id == remembered) selected = remembered;
    if (!selected && !list.empty()) selected = list.front().id;
    ShiftHistoryState next =
        state().copyWith({.status = ShiftHistoryStatus::loaded, .history = std::move(list), .startDate = start, .endDate = end});
    next.selectedHistoryId = selected;
    emitState(std::move(next));
    if (selected) co_await selectHistoryReport(*selected);
}

QCoro::Task<> ShiftHistoryCubit::selectHistoryReport(QString id) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = reportLoads_.take();
    emitState(state().copyWith({.selectedHistoryId = id, .summaryStatus = ShiftSummaryHistoryStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getClockInOutDetail(id));
    // Another period was picked, or the list reloaded, since: that one decides.
    if (isClosed() || !reportLoads_.isLatest(load)) co_return;
    if (failure) {
        ErrorHandlerMixin{}.handleError(failure);
        ShiftHistoryState next = state();
        next.selectedHistoryId.reset();
        next.summary.reset();
        next.summaryStatus = ShiftSummaryHistoryStatus::error;
        emitState(std::move(next));
        co_return;
    }
    ShiftHistoryState next = state().copyWith({.summaryStatus = ShiftSummaryHistoryStatus::loaded});
    next.summary = reply->data;
    emitState(std::move(next));
}

QCoro::Task<> ShiftHistoryCubit::selectDateRange(std::vector<DateTime> dates) {
    const auto keep = weak_from_this().lock();
    if (isClosed() || dates.empty()) co_return;
    emitState(state().copyWith({.startDate = dates.front(), .endDate = dates.back()}));
    co_await getClockInOutHistory();
}

}  // namespace pos::shift_management
