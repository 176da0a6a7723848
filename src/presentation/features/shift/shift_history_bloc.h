#pragma once
// The shifts of one day for the shift history sheet: a new holder for every opening of the sheet,
// closed with it. Each pick of a day starts its load at once; only the newest pick's reply is
// shown, so a slow reply for a day the cashier has already left never replaces the day on screen.
#include "common/core/date_time.h"
#include "common/core/state_holder.h"
#include "data/repositories/shift/shift.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ShiftInteractor;

// The shift-management area has records of its own under the same names.
namespace cashier_shift {

enum class ShiftHistoryStatus { initial, loading, success, failure };
QString toString(ShiftHistoryStatus v);  // "ShiftHistoryStatus.initial"

struct ShiftHistoryState {
    ShiftHistoryStatus status = ShiftHistoryStatus::initial;
    std::vector<Shift> shifts;
    std::optional<DateTime> date;  // local midnight of the chosen day

    // The status always; the date and the shifts only when given.
    ShiftHistoryState copyWith(ShiftHistoryStatus s, std::optional<DateTime> d = std::nullopt,
                               std::optional<std::vector<Shift>> list = std::nullopt) const;
    bool operator==(const ShiftHistoryState&) const = default;
};

struct GetShiftHistory {
    std::optional<DateTime> date;  // absent: today
    bool operator==(const GetShiftHistory&) const = default;
};

}  // namespace cashier_shift

class ShiftHistoryBloc final : public Bloc<cashier_shift::ShiftHistoryState> {
    Q_OBJECT
public:
    explicit ShiftHistoryBloc(std::shared_ptr<ShiftInteractor> interactor);

private:
    using Emit = Emitter<cashier_shift::ShiftHistoryState>;
    QCoro::Task<> onGetHistory(cashier_shift::GetShiftHistory event, Emit emit);

    std::shared_ptr<ShiftInteractor> interactor_;
};

}  // namespace pos
