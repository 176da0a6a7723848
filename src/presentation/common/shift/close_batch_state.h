#pragma once
// What the batch-close sheet shows: the terminal's card totals, the credit tips and their split
// among the employees of the shift. Amounts in cents of the shop currency.
#include "common/core/date_time.h"
#include "data/repositories/shift/shift.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class CloseBatchStatus { initial, loading, success, failure };

struct CloseBatchState {
    CloseBatchStatus status = CloseBatchStatus::initial;
    std::optional<DateTime> time{};  // when the figures were read (UTC): the batch close time
    double transactionTotalAmount = 0;
    double tipTotal = 0;
    bool tipDistribution = false;
    std::vector<ShiftEmployee> employees{};
    std::optional<QString> terminal{};

    struct Patch {
        std::optional<std::vector<ShiftEmployee>> employees{};
        std::optional<bool> tipDistribution{};
    };
    // Only the split and the switch change once the figures are read.
    CloseBatchState copyWith(const Patch& p) const {
        CloseBatchState s = *this;
        if (p.employees) s.employees = *p.employees;
        if (p.tipDistribution) s.tipDistribution = *p.tipDistribution;
        return s;
    }
    bool operator==(const CloseBatchState&) const = default;
};

namespace CloseBatchStateExt {
// The shares given out: 0 while distribution is off.
double totalTipDistribute(const CloseBatchState& s);
}  // namespace CloseBatchStateExt

}  // namespace pos
