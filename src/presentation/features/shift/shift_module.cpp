#include "presentation/features/shift/shift_module.h"

#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/payment/payment_repository.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/shift/close_batch_bloc.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/features/shift/shift_history_bloc.h"
#include "shell/routes/route_registry.h"
#include "shell/routes/routes.h"

namespace pos::shift_feature {

void registerModule(RouteRegistry& routes) {
    // The cashier's shift area; its screen makes the route's shift holder and closes it.
    routes.add(QStringLiteral("/shift"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("shift"),
                         Routes::qmlUrl(QStringLiteral("ShiftScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    if (!l.isRegistered<ShiftCubit>())
        l.registerFactory<ShiftCubit>([&l] {
            const auto payments = l.get<PaymentRepository>();
            return std::make_shared<ShiftCubit>(l.get<ShiftInteractor>(),
                                                [payments] { return payments->getSelectedPaymentTerminal(); });
        });
    if (!l.isRegistered<ShiftHistoryBloc>())
        l.registerFactory<ShiftHistoryBloc>([&l] { return std::make_shared<ShiftHistoryBloc>(l.get<ShiftInteractor>()); });
    // A new holder for every opening of the batch-close sheet, here and in the shift management.
    if (!l.isRegistered<CloseBatchBloc>())
        l.registerFactory<CloseBatchBloc>(
            [&l] { return std::make_shared<CloseBatchBloc>(l.get<DataManager>(), l.get<ShiftInteractor>()); });
}

}  // namespace pos::shift_feature
