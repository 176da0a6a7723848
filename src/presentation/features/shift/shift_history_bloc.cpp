#include "presentation/features/shift/shift_history_bloc.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "presentation/common/shift/shift_interactor.h"

namespace pos {

namespace cashier_shift {

QString toString(ShiftHistoryStatus v) {
    switch (v) {
    case ShiftHistoryStatus::initial: return QStringLiteral("ShiftHistoryStatus.initial");
    case ShiftHistoryStatus::loading: return QStringLiteral("ShiftHistoryStatus.loading");
    case ShiftHistoryStatus::success: return QStringLiteral("ShiftHistoryStatus.success");
    case ShiftHistoryStatus::failure: return QStringLiteral("ShiftHistoryStatus.failure");
    }
    return {};
}

ShiftHistoryState ShiftHistoryState::copyWith(ShiftHistoryStatus s, std::optional<DateTime> d,
                                              std::optional<std::vector<Shift>> list) const {
    ShiftHistoryState next = *this;
    next.status = s;
    if (d) next.date = d;
    if (list) next.shifts = std::move(*list);
    return next;
}

}  // namespace cashier_shift

using namespace cashier_shift;

ShiftHistoryBloc::ShiftHistoryBloc(std::shared_ptr<ShiftInteractor> interactor)
    : Bloc(ShiftHistoryState{}, QStringLiteral("ShiftHistoryBloc")), interactor_(std::move(interactor)) {
    // A newer pick silences the running load: its reply, for a day already left, is dropped.
    on<GetShiftHistory>([this](GetShiftHistory e, Emit emit) { return onGetHistory(std::move(e), std::move(emit)); },
                        EventPolicy::restartable());
}

QCoro::Task<> ShiftHistoryBloc::onGetHistory(GetShiftHistory event, Emit emit) {
    const DateTime day = DateTimeUtils::startOfDay(event.date ? *event.date : appClock().now());
    emit(emit.state().copyWith(ShiftHistoryStatus::loading, day));
    auto [reply, failure] = co_await attempt(interactor_->getHistoryShift(day));
    if (emit.isDone()) co_return;
    if (failure) {
        logger().e(QStringLiteral("Shift: the shift history cannot be loaded"), failure);
        emit(emit.state().copyWith(ShiftHistoryStatus::failure));
        co_return;
    }
    emit(emit.state().copyWith(ShiftHistoryStatus::success, std::nullopt, reply->data.value_or(std::vector<Shift>{})));
}

}  // namespace pos
