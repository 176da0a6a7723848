#pragma once
// The batch-close sheet's holder: reads the terminal's card totals and the employees of the
// shift, splits the credit tips among them (equally, or by hand within what is left) and gives
// the distribution the batch close sends. A new holder for every opening of the sheet.
//
// Shares move in steps of the shop's smallest coin: one cent in a dollar shop, one whole dong
// (100 cents) in a dong shop. An equal split still adds up to the tip total exactly: the last
// employee takes what the steps leave over.
#include "common/core/shop_context.h"
#include "common/core/state_holder.h"
#include "presentation/common/shift/close_batch_event.h"
#include "presentation/common/shift/close_batch_state.h"

#include <memory>

namespace pos {

class DataManager;
class ShiftInteractor;

namespace CloseBatchSplit {
// The smallest share step of a currency, in cents.
double step(Currency c);
// Every employee gets the same share in steps of `step` (nearest, halves away from zero), the
// last one the rest; the shares add up to `tip`. Rounded up so far that the last share would go
// below zero (a few cents among many), the shares round down instead. A tip that is not above
// zero, or no employees, leaves the list as it is.
std::vector<ShiftEmployee> equally(const std::vector<ShiftEmployee>& employees, double tip, double step);
// What of `tipTotal` the others have not taken: never below zero.
double remaining(const std::vector<ShiftEmployee>& employees, double tipTotal, const QString& employeeId);
}  // namespace CloseBatchSplit

class CloseBatchBloc final : public Bloc<CloseBatchState> {
public:
    CloseBatchBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ShiftInteractor> interactor);

    double calculateRemainTip(const QString& employeeId) const;
    DistributionData getDistributionsData() const;
    Currency currency() const { return currency_; }

private:
    using Emit = Emitter<CloseBatchState>;
    QCoro::Task<> onGetCloseBatchData(Emit emit);

    std::shared_ptr<DataManager> dataManager_;
    std::shared_ptr<ShiftInteractor> interactor_;
    Currency currency_ = Currency::usd;
};

}  // namespace pos
