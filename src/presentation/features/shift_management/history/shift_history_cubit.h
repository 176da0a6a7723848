#pragma once
// The clock-in and clock-out history of the shift-management area ("/history"): the periods of
// the shop over a range of days (none: today), the selected period and its report. A new holder
// for every opening of the page, closed with it.
//
// Loads are numbered: a list answered after a newer list load started, or a report answered
// after another period was picked or the list reloaded, is dropped, so a period is never shown
// under another range's dates nor a report under another period.
#include "common/core/date_time.h"
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/repositories/shift/shift_management.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ShiftInteractor;

// The cashier shift has a history holder of its own under the same names.
namespace shift_management {

enum class ShiftHistoryStatus { initial, loading, loaded, error };
enum class ShiftSummaryHistoryStatus { initial, loading, loaded, error };

struct ShiftHistoryState {
    ShiftHistoryStatus status = ShiftHistoryStatus::initial;
    std::vector<ShiftClockInOutHistory> history{};
    std::optional<QString> selectedHistoryId{};
    ShiftSummaryHistoryStatus summaryStatus = ShiftSummaryHistoryStatus::initial;
    std::optional<ShiftClockInOutDetail> summary{};
    std::optional<DateTime> startDate{};
    std::optional<DateTime> endDate{};

    // A field not given keeps its value.
    struct Patch {
        std::optional<ShiftHistoryStatus> status{};
        std::optional<std::vector<ShiftClockInOutHistory>> history{};
        std::optional<QString> selectedHistoryId{};
        std::optional<ShiftSummaryHistoryStatus> summaryStatus{};
        std::optional<ShiftClockInOutDetail> summary{};
        std::optional<DateTime> startDate{};
        std::optional<DateTime> endDate{};
    };
    ShiftHistoryState copyWith(const Patch& p) const;
    // Loading, with the same list and range, nothing selected and no report.
    ShiftHistoryState clearSelectedSummary() const;
    bool operator==(const ShiftHistoryState&) const = default;
};

class ShiftHistoryCubit final : public Cubit<ShiftHistoryState> {
    Q_OBJECT
public:
    explicit ShiftHistoryCubit(std::shared_ptr<ShiftInteractor> interactor);

    // The periods from local midnight of the range's first day to 23:59:59 of its last (today
    // without a range), sent as UTC; then the period selected before (when still listed) or the
    // first, and its report. A failure leaves the fixed error state (no list, no range).
    QCoro::Task<> getClockInOutHistory();
    QCoro::Task<> selectHistoryReport(QString id);
    // The first and last of `dates` as the new range, then the list again.
    QCoro::Task<> selectDateRange(std::vector<DateTime> dates);

    static std::shared_ptr<ShiftHistoryCubit> of(QObject* object);

private:
    std::shared_ptr<ShiftInteractor> interactor_;
    LatestOnly listLoads_;
    LatestOnly reportLoads_;
};

}  // namespace shift_management

}  // namespace pos
