#include "presentation/features/shift_management/shift_management_module.h"

#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/shift/shift_money_moves.h"
#include "presentation/features/shift_management/cash_count/cash_count_cubit.h"
#include "presentation/features/shift_management/history/shift_history_cubit.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "shell/routes/route_registry.h"
#include "shell/routes/routes.h"

namespace pos::shift_management_feature {

void registerModule(RouteRegistry& routes) {
    // The area; its screen makes the route's holder and closes it.
    routes.add(QStringLiteral("/shift-management"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("shiftManagement"),
                         Routes::qmlUrl(QStringLiteral("home/ShiftManagementScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    // The area's money moves still unsure outlive each opening of it.
    if (!l.isRegistered<ShiftUnsureMoves>()) l.registerLazySingleton<ShiftUnsureMoves>([] { return std::make_shared<ShiftUnsureMoves>(); });
    if (!l.isRegistered<ShiftManagementCubit>())
        l.registerFactory<ShiftManagementCubit>([&l] {
            const std::weak_ptr<DataManager> data = l.get<DataManager>();
            return std::make_shared<ShiftManagementCubit>(
                l.get<ShiftInteractor>(),
                [data]() -> std::optional<QString> {
                    const auto dm = data.lock();
                    return dm ? dm->getTerminal() : std::nullopt;
                },
                l.get<ShiftUnsureMoves>());
        });
    // A new history for every opening of "/history".
    if (!l.isRegistered<shift_management::ShiftHistoryCubit>())
        l.registerFactory<shift_management::ShiftHistoryCubit>(
            [&l] { return std::make_shared<shift_management::ShiftHistoryCubit>(l.get<ShiftInteractor>()); });
    // A new count for every opening of the cash count.
    if (!l.isRegistered<CashCountCubit>()) l.registerFactory<CashCountCubit>([] { return std::make_shared<CashCountCubit>(); });
}

}  // namespace pos::shift_management_feature
