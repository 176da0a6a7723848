#include "presentation/features/inventory/shell/inventory_routes.h"

#include "presentation/features/inventory/inventory_module.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/routes/route_args.h"

#include <functional>
#include <vector>

namespace pos::inventory {

const QString InventoryRoutes::kHome = QStringLiteral("/");
const QString InventoryRoutes::kDashboard = QStringLiteral("/dashboard");

namespace {

using InventoryPageBuilder = std::function<InventoryPage()>;

QString inventoryPageUrl(const char* file) {
    return Routes::qmlUrl(QString::fromLatin1(file), QString::fromLatin1(inventory_feature::kModule));
}

// The table of this navigation, in table order.
std::vector<std::pair<QString, InventoryPageBuilder>> inventoryTable(const RouteSettings& s, bool small) {
    const QString& n = s.name;
    const RouteArguments& args = s.arguments;
    std::vector<std::pair<QString, InventoryPageBuilder>> table;
    auto add = [&table](const char* route, InventoryPageBuilder build) {
        table.emplace_back(QString::fromLatin1(route), std::move(build));
    };
    if (small)
        add("/", [n] {
            return InventoryPage{
                n, QStringLiteral("InventoryHomeScreen"), {}, inventoryPageUrl("shell/InventoryHomeScreen.qml"), {}};
        });
    add("/dashboard", [n] {
        return InventoryPage{
            n,
            QStringLiteral("InventoryDashboardScreen"),
            QStringLiteral("InventoryDashboardCubit"),
            inventoryPageUrl("dashboard/InventoryDashboardScreen.qml"),
            {{QStringLiteral("routeName"), n}, {QStringLiteral("screen"), QStringLiteral("InventoryDashboardScreen")}}};
    });
    add("/audit", [n] {
        return InventoryPage{n, QStringLiteral("InventoryAuditScreen"), QStringLiteral("AuditCubit"),
                             inventoryPageUrl("audit/InventoryAuditScreen.qml"), {{QStringLiteral("routeName"), n}}};
    });
    add("/audit/detail", [n, &args] {
        const auto* a = routeArg<InventoryAuditDetailArgs>(args);
        if (!a) return InventoryRoutes::errorPage(n);
        return InventoryPage{n, QStringLiteral("InventoryAuditDetailScreen"), QStringLiteral("AuditDetailCubit"),
                             inventoryPageUrl("audit/InventoryAuditDetailScreen.qml"),
                             {{QStringLiteral("routeName"), n}, {QStringLiteral("auditId"), a->id}}};
    });
    add("/audit/modify", [n, &args] {
        const auto* a = routeArg<InventoryAuditModifyArgs>(args);
        if (!a) return InventoryRoutes::errorPage(n);
        // Without an id the form creates an audit.
        return InventoryPage{n, QStringLiteral("InventoryAuditModifyScreen"), QStringLiteral("AuditDetailCubit"),
                             inventoryPageUrl("audit/InventoryAuditModifyScreen.qml"),
                             {{QStringLiteral("routeName"), n},
                              {QStringLiteral("auditId"), a->id ? QVariant(*a->id) : QVariant()},
                              {QStringLiteral("isCreate"), !a->id.has_value()}}};
    });
    add("/inbound", [n] {
        return InventoryPage{n, QStringLiteral("InventoryInboundScreen"), QStringLiteral("RequestInboundBloc"),
                             inventoryPageUrl("inbound/InventoryInboundScreen.qml"), {{QStringLiteral("routeName"), n}}};
    });
    add("/inbound/detail", [n, &args] {
        const auto* a = routeArg<RequestInboundDetailArgs>(args);
        if (!a) return InventoryRoutes::errorPage(n);
        return InventoryPage{n, QStringLiteral("RequestInboundDetailScreen"), QStringLiteral("RequestInboundDetailBloc"),
                             inventoryPageUrl("inbound/RequestInboundDetailScreen.qml"),
                             {{QStringLiteral("routeName"), n},
                              {QStringLiteral("requestId"), a->id},
                              {QStringLiteral("requestCode"), a->code ? QVariant(*a->code) : QVariant()}}};
    });
    add("/inbound/modify", [n, &args] {
        const auto* a = routeArg<RequestInboundModifyArgs>(args);
        if (!a) return InventoryRoutes::errorPage(n);
        // The page reads the request (none for a new one) and the type from its arguments.
        return InventoryPage{n, QStringLiteral("RequestInboundModifyScreen"), QStringLiteral("RequestInboundEditBloc"),
                             inventoryPageUrl("inbound/RequestInboundModifyScreen.qml"),
                             {{QStringLiteral("routeName"), n}, {QStringLiteral("isCreate"), a->detail == nullptr}}};
    });
    add("/lostGoods", [n] {
        return InventoryPage{
            n,
            QStringLiteral("InventoryLostGoodsScreen"),
            QStringLiteral("LostGoodsCubit"),
            inventoryPageUrl("lost_goods/InventoryLostGoodsScreen.qml"),
            {{QStringLiteral("routeName"), n}, {QStringLiteral("screen"), QStringLiteral("InventoryLostGoodsScreen")}}};
    });
    if (small)
        add("/inOut", [n] {
            return InventoryPage{n, QStringLiteral("InvInOutScreen"), QStringLiteral("InvInOutMobileBloc"),
                                 inventoryPageUrl("in_out/InvInOutScreen.qml"), {{QStringLiteral("routeName"), n}}};
        });
    else
        add("/inOut", [n] {
            return InventoryPage{n, QStringLiteral("InvTransactionScreen"), QStringLiteral("InvInOutBloc"),
                                 inventoryPageUrl("in_out/InvTransactionScreen.qml"),
                                 {{QStringLiteral("routeName"), n}}};
        });
    add("/ingredientStock", [n] {
        return InventoryPage{
            n,
            QStringLiteral("IngredientStockScreen"),
            QStringLiteral("IngredientStockCubit"),
            inventoryPageUrl("reports/IngredientStockScreen.qml"),
            {{QStringLiteral("routeName"), n}, {QStringLiteral("screen"), QStringLiteral("IngredientStockScreen")}}};
    });
    add("/warningStock", [n] {
        return InventoryPage{
            n,
            QStringLiteral("WarningStockScreen"),
            QStringLiteral("WarningStockCubit"),
            inventoryPageUrl("reports/WarningStockScreen.qml"),
            {{QStringLiteral("routeName"), n}, {QStringLiteral("screen"), QStringLiteral("WarningStockScreen")}}};
    });
    add("/units", [n] {
        return InventoryPage{n,
                             QStringLiteral("InventoryUnitScreen"),
                             {},
                             inventoryPageUrl("master_data/unit/InventoryUnitScreen.qml"),
                             {{QStringLiteral("routeName"), n}}};
    });
    add("/vendors", [n] {
        return InventoryPage{n,
                             QStringLiteral("InventoryVendorScreen"),
                             {},
                             inventoryPageUrl("master_data/vendor/InventoryVendorScreen.qml"),
                             {{QStringLiteral("routeName"), n}}};
    });
    add("/warehouses", [n] {
        return InventoryPage{n,
                             QStringLiteral("InventoryWarehouseScreen"),
                             {},
                             inventoryPageUrl("master_data/warehouse/InventoryWarehouseScreen.qml"),
                             {{QStringLiteral("routeName"), n}}};
    });
    add("/materials", [n] {
        return InventoryPage{n,
                             QStringLiteral("InventoryIngredientScreen"),
                             {},
                             inventoryPageUrl("master_data/ingredient/InventoryIngredientScreen.qml"),
                             {{QStringLiteral("routeName"), n}}};
    });
    return table;
}

}  // namespace

QStringList InventoryRoutes::names(bool isSmallDevice) {
    QStringList out;
    for (const auto& entry : inventoryTable(RouteSettings{}, isSmallDevice)) out << entry.first;
    return out;
}

InventoryPage InventoryRoutes::errorPage(const QString& name) {
    const RoutePage shell = Routes::errorPage(name);
    return InventoryPage{name, QStringLiteral("ErrorScreen"), {}, shell.url, {}};
}

InventoryPage InventoryRoutes::generateRoute(const RouteSettings& settings, bool isSmallDevice) {
    for (const auto& [route, build] : inventoryTable(settings, isSmallDevice))
        if (route == settings.name) return build();
    return errorPage(settings.name);
}

}  // namespace pos::inventory
