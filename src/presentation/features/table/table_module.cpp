#include "presentation/features/table/table_module.h"

#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/table/table_interactor.h"
#include "presentation/features/table/kiosk_table_cubit.h"
#include "shell/routes/route_registry.h"

namespace pos::table_feature {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("/table"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("table"),
                         Routes::qmlUrl(QStringLiteral("TableScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    if (l.isRegistered<KioskTableCubit>()) return;
    l.registerFactory<KioskTableCubit>([&l] {
        std::weak_ptr<DataManager> data;
        if (l.isRegistered<DataManager>()) data = l.get<DataManager>();
        // Clearing every table reloads the shop kept in the preferences.
        auto storedShop = [data]() -> std::optional<QString> {
            const auto dm = data.lock();
            if (!dm) return std::nullopt;
            const auto shop = dm->getShop();
            return shop ? shop->shopId : std::nullopt;
        };
        return std::make_shared<KioskTableCubit>(l.get<TableInteractor>(), storedShop);
    });
}

}  // namespace pos::table_feature
