#include "presentation/features/shift/shift_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/payment_repository.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/features/shift/shift_cubit.h"
#include "presentation/features/shift/shift_history_bloc.h"
#include "shell/routes/route_registry.h"

namespace pos::shift_feature {

void registerModule(RouteRegistry& routes) {
    (void)routes;
    auto& l = getIt();
    if (!l.isRegistered<ShiftCubit>())
        l.registerFactory<ShiftCubit>([&l] {
            const auto payments = l.get<PaymentRepository>();
            return std::make_shared<ShiftCubit>(l.get<ShiftInteractor>(),
                                                [payments] { return payments->getSelectedPaymentTerminal(); });
        });
    if (!l.isRegistered<ShiftHistoryBloc>())
        l.registerFactory<ShiftHistoryBloc>([&l] { return std::make_shared<ShiftHistoryBloc>(l.get<ShiftInteractor>()); });
}

}  // namespace pos::shift_feature
