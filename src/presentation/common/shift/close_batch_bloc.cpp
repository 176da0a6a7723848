#include "presentation/common/shift/close_batch_bloc.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/rounding.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/payment/payment_request.h"
#include "presentation/common/shift/shift_interactor.h"

#include <cmath>

namespace pos {

double CloseBatchStateExt::totalTipDistribute(const CloseBatchState& s) {
    if (!s.tipDistribution) return 0;
    double sum = 0;
    for (const auto& e : s.employees) sum += e.tip.value_or(0);
    return sum;
}

double CloseBatchSplit::step(Currency c) { return c == Currency::vnd ? 100.0 : 1.0; }

std::vector<ShiftEmployee> CloseBatchSplit::equally(const std::vector<ShiftEmployee>& employees, double tip, double step) {
    if (!(tip > 0) || employees.empty() || !(step > 0)) return employees;
    const double n = static_cast<double>(employees.size());
    double share = roundHalfAwayFromZero(tip / n / step) * step;
    if (tip - share * (n - 1) < 0) share = std::floor(tip / n / step) * step;
    const double remainder = tip - share * n;
    std::vector<ShiftEmployee> out;
    out.reserve(employees.size());
    for (size_t i = 0; i < employees.size(); ++i)
        out.push_back(employees[i].copyWith(i + 1 == employees.size() ? share + remainder : share));
    return out;
}

double CloseBatchSplit::remaining(const std::vector<ShiftEmployee>& employees, double tipTotal, const QString& employeeId) {
    double others = 0;
    for (const auto& e : employees)
        if (e.id.value_or(QString()) != employeeId) others += e.tip.value_or(0);
    const double left = tipTotal - others;
    return left >= 0 ? left : 0;
}

CloseBatchBloc::CloseBatchBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ShiftInteractor> interactor)
    : Bloc(CloseBatchState{}, QStringLiteral("CloseBatchBloc")),
      dataManager_(std::move(dataManager)),
      interactor_(std::move(interactor)) {
    if (dataManager_) currency_ = dataManager_->getCurrency();
    on<GetCloseBatchDataEvent>([this](GetCloseBatchDataEvent, Emit emit) { return onGetCloseBatchData(emit); });
    on<UpdateTipDistributeEvent>([](UpdateTipDistributeEvent, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.tipDistribution = !emit.state().tipDistribution}));
        co_return;
    });
    on<EquallySplitTipEvent>([this](EquallySplitTipEvent, Emit emit) -> QCoro::Task<> {
        const CloseBatchState& s = emit.state();
        emit(s.copyWith({.employees = CloseBatchSplit::equally(s.employees, s.tipTotal, CloseBatchSplit::step(currency_))}));
        co_return;
    });
    on<UpdateEmployeeTipEvent>([](UpdateEmployeeTipEvent e, Emit emit) -> QCoro::Task<> {
        const CloseBatchState& s = emit.state();
        const double cap = CloseBatchSplit::remaining(s.employees, s.tipTotal, e.id);
        const double tip = std::isfinite(e.tip) && e.tip > 0 ? std::min(cap, e.tip) : 0;
        std::vector<ShiftEmployee> list = s.employees;
        for (auto& emp : list)
            if (emp.id.value_or(QString()) == e.id) emp = emp.copyWith(tip);
        emit(s.copyWith({.employees = std::move(list)}));
        co_return;
    });
}

QCoro::Task<> CloseBatchBloc::onGetCloseBatchData(Emit emit) {
    emit(CloseBatchState{.status = CloseBatchStatus::loading});
    std::optional<QString> terminal;
    if (dataManager_) {
        terminal = dataManager_->getTerminal();
        currency_ = dataManager_->getCurrency();
    }
    if (!interactor_) {
        emit(CloseBatchState{.status = CloseBatchStatus::failure});
        co_return;
    }
    auto [reply, failure] = co_await attempt(interactor_->getCloseBatchData(terminal));
    if (failure) {
        logger().e(QStringLiteral("Batch close: the terminal's figures cannot be loaded"), failure);
        emit(CloseBatchState{.status = CloseBatchStatus::failure});
        co_return;
    }
    if (!reply->data) {
        emit(CloseBatchState{.status = CloseBatchStatus::failure});
        co_return;
    }
    const CloseBatchData& data = *reply->data;
    CloseBatchState next;
    next.status = CloseBatchStatus::success;
    next.tipTotal = data.tipTotal.value_or(0);
    next.transactionTotalAmount = data.transactionTotalAmount.value_or(0);
    next.time = appClock().now().toUtc();
    next.employees = CloseBatchSplit::equally(data.employees, next.tipTotal, CloseBatchSplit::step(currency_));
    next.tipDistribution = false;
    next.terminal = terminal;
    emit(next);
}

double CloseBatchBloc::calculateRemainTip(const QString& employeeId) const {
    return CloseBatchSplit::remaining(state().employees, state().tipTotal, employeeId);
}

DistributionData CloseBatchBloc::getDistributionsData() const {
    const CloseBatchState& s = state();
    DistributionData d;
    d.timeCloseBatch = s.time;
    d.terminal = s.terminal;
    if (s.tipDistribution) {
        std::vector<json::OJson> list;
        for (const auto& e : s.employees) {
            const TipDistributionRequest r{e.id.value_or(QString()), e.tip};
            list.push_back(r.toJson());
        }
        d.tipDistributions = std::move(list);
    }
    return d;
}

}  // namespace pos
