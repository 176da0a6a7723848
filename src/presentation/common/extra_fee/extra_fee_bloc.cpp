#include "presentation/common/extra_fee/extra_fee_bloc.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/app_repository.h"

#include <algorithm>

namespace pos {

QCoro::Task<BaseResponse<std::vector<ExtraFee>>> ExtraFeeInteractorImpl::getExtraFees() { return app_->getExtraFees(); }

ExtraFeeState ExtraFeeState::copyWith(const Patch& p) const {
    ExtraFeeState s = *this;
    if (p.extraFees) s.extraFees = *p.extraFees;
    if (p.selectedExtraFees) s.selectedExtraFees = *p.selectedExtraFees;
    if (p.status) s.status = *p.status;
    return s;
}

namespace {
ExtraFeeState initialState(std::vector<QString> selected, bool toGo) {
    ExtraFeeState s;
    s.selectedExtraFees = std::move(selected);
    s.toGo = toGo;
    return s;
}
}  // namespace

ExtraFeeBloc::ExtraFeeBloc(std::shared_ptr<ExtraFeeInteractor> interactor, std::vector<QString> selected, bool toGo)
    : Bloc<ExtraFeeState>(initialState(std::move(selected), toGo), QStringLiteral("ExtraFeeBloc")),
      interactor_(std::move(interactor)) {
    on<extra_fee::GetExtraFeesEvent>([this](extra_fee::GetExtraFeesEvent, Emitter<ExtraFeeState> emit) -> QCoro::Task<> {
        emit(state().copyWith({.status = ExtraFeeStatus::loading}));
        std::exception_ptr failure;
        try {
            auto reply = co_await interactor_->getExtraFees();
            emit(
                state().copyWith({.extraFees = reply.data.value_or(std::vector<ExtraFee>{}), .status = ExtraFeeStatus::success}));
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        logger(lcUi()).e(QStringLiteral("loading the extra fees failed"), failure);
        emit(state().copyWith({.status = ExtraFeeStatus::failure}));
    });
    on<extra_fee::ToggleExtraFeeEvent>([this](extra_fee::ToggleExtraFeeEvent e, Emitter<ExtraFeeState> emit) -> QCoro::Task<> {
        auto ids = state().selectedExtraFees;
        const auto it = std::find(ids.begin(), ids.end(), e.id);
        if (it != ids.end())
            ids.erase(it);
        else
            ids.push_back(e.id);
        emit(state().copyWith({.selectedExtraFees = std::move(ids)}));
        co_return;
    });
}

}  // namespace pos
