#include "presentation/features/inventory/shell/inventory_di.h"

#include "common/core/service_locator.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"
#include "presentation/features/inventory/reports/warning_stock_cubit.h"
#include "shell/config/config.h"

namespace pos::inventory {

namespace {

InventoryClientOptions inventoryClientOptions(const InventoryDI::ClientOptions& given) {
    InventoryClientOptions o;
    o.endpoint = given.endpoint ? given.endpoint() : Config::env().inventoryBaseUrl;
    if (given.readAccessToken) {
        o.readAccessToken = given.readAccessToken;
    } else {
        o.readAccessToken = []() -> QCoro::Task<std::optional<QString>> {
            const auto data = getIt().isRegistered<DataManager>() ? getIt().get<DataManager>() : nullptr;
            if (!data) co_return std::nullopt;
            co_return co_await data->readAccessToken();
        };
    }
    if (given.readTenantId) {
        o.readTenantId = given.readTenantId;
    } else {
        // The signed-in user's tenant at the moment of each request.
        o.readTenantId = [] {
            const auto user = getIt().isRegistered<UserCubit>() ? getIt().get<UserCubit>() : nullptr;
            if (!user || !user->state().user) return QString();
            return user->state().user->tenantId.value_or(QString());
        };
    }
    return o;
}

}  // namespace

InventoryDI& InventoryDI::instance() {
    static InventoryDI di;
    return di;
}

bool InventoryDI::done() const { return done_ && getIt().isRegistered<InventoryGraphQLClient>(); }

std::shared_ptr<gql::Client> InventoryDI::client() {
    if (!getIt().isRegistered<InventoryGraphQLClient>()) return nullptr;
    return getIt().get<InventoryGraphQLClient>();
}

QCoro::Task<> InventoryDI::provides() {
    // A registry emptied since (only tests do that) is a fresh process's.
    if (done()) co_return;
    if (running_) co_return;
    running_ = true;
    done_ = false;
    try {
        provideRepositories();
        provideBlocs();
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    done_ = true;
}

void InventoryDI::provideRepositories() {
    auto& l = getIt();
    const auto client = std::make_shared<InventoryGraphQLClient>(inventoryClientOptions(clientOptions_));
    l.registerSingleton<InventoryGraphQLClient>(client);
    // One of each, all on the one client.
    l.registerSingleton<InventoryRepository>(std::make_shared<InventoryRepositoryImpl>(client));
    l.registerSingleton<RequestInboundRepository>(std::make_shared<RequestInboundRepositoryImpl>(*client));
    l.registerSingleton<InvInOutRepository>(std::make_shared<InvInOutRepositoryImpl>(*client));
    l.registerSingleton<UnitRepository>(std::make_shared<UnitRepositoryImpl>(client));
    l.registerSingleton<VendorRepository>(std::make_shared<VendorRepositoryImpl>(client));
    l.registerSingleton<WarehouseRepository>(std::make_shared<WarehouseRepositoryImpl>(client));
    l.registerSingleton<IngredientRepository>(std::make_shared<IngredientRepositoryImpl>(client));
    l.registerSingleton<InvReportRepository>(std::make_shared<InvReportRepositoryImpl>(*client));
    l.registerSingleton<AuditRepository>(std::make_shared<AuditRepositoryImpl>(*client));
    l.registerSingleton<AuditDetailRepository>(std::make_shared<AuditDetailRepositoryImpl>(*client));
    l.registerSingleton<LostGoodsRepository>(std::make_shared<LostGoodsRepositoryImpl>(*client));
}

void InventoryDI::provideBlocs() {
    auto& l = getIt();
    l.registerSingleton<InventoryCubit>(
        std::make_shared<InventoryCubit>(l.get<InventoryRepository>(), l.get<IngredientRepository>()));
    // A new holder for every form or action that asks, with the repository of its kind.
    l.registerFactory<UnitDetailCubit>([&l] { return std::make_shared<UnitDetailCubit>(l.get<UnitRepository>()); });
    l.registerFactory<VendorDetailCubit>([&l] { return std::make_shared<VendorDetailCubit>(l.get<VendorRepository>()); });
    l.registerFactory<WarehouseDetailCubit>(
        [&l] { return std::make_shared<WarehouseDetailCubit>(l.get<WarehouseRepository>()); });
    l.registerFactory<IngredientDetailCubit>(
        [&l] { return std::make_shared<IngredientDetailCubit>(l.get<IngredientRepository>()); });
    // One stock request detail holder per detail screen, closed with it.
    l.registerFactory<RequestInboundDetailBloc>(
        [&l] { return std::make_shared<RequestInboundDetailBloc>(l.get<RequestInboundRepository>()); });
    // One stock request form holder per create-or-edit screen, closed with it.
    l.registerFactory<RequestInboundEditBloc>(
        [&l] { return std::make_shared<RequestInboundEditBloc>(l.get<RequestInboundRepository>()); });
    // The report holders: a new one for each opening of their page.
    l.registerFactory<IngredientStockCubit>(
        [&l] { return std::make_shared<IngredientStockCubit>(l.get<InvReportRepository>()); });
    l.registerFactory<WarningStockCubit>([&l] { return std::make_shared<WarningStockCubit>(l.get<InvReportRepository>()); });
    l.registerFactory<InventoryDashboardCubit>([&l] {
        return std::make_shared<InventoryDashboardCubit>(l.get<IngredientRepository>(), l.get<InvReportRepository>(),
                                                         l.get<RequestInboundRepository>());
    });
    // The in-and-out history: a new holder for each of its screens.
    l.registerFactory<InvInOutBloc>([&l] { return std::make_shared<InvInOutBloc>(l.get<InvInOutRepository>()); });
    l.registerFactory<InvInOutMobileBloc>(
        [&l] { return std::make_shared<InvInOutMobileBloc>(l.get<InvInOutRepository>()); });
    // The audits: a new list holder for each opening of the list, a new detail holder for each
    // detail or form.
    l.registerFactory<AuditCubit>([&l] { return std::make_shared<AuditCubit>(l.get<AuditRepository>()); });
    l.registerFactory<AuditDetailCubit>(
        [&l] { return std::make_shared<AuditDetailCubit>(l.get<AuditDetailRepository>(), l.get<AuditRepository>()); });
    // The stock request list: a new holder for every visit of the list.
    l.registerFactory<RequestInboundBloc>([&l] { return std::make_shared<RequestInboundBloc>(l.get<RequestInboundRepository>()); });
    // The lost goods: a new holder for every visit of the list, shared by its sheets.
    l.registerFactory<LostGoodsCubit>([&l] {
        return std::make_shared<LostGoodsCubit>(l.get<AuditDetailRepository>(), l.get<InventoryRepository>(),
                                                l.get<LostGoodsRepository>());
    });
    followUser();
}

namespace {
std::optional<std::pair<QString, QString>> inventoryUserKey(const UserState& state) {
    if (!state.user) return std::nullopt;
    return std::make_pair(state.user->id.value_or(QString()), state.user->tenantId.value_or(QString()));
}
}  // namespace

void InventoryDI::followUser() {
    userSubscription_ = {};
    const auto user = getIt().isRegistered<UserCubit>() ? getIt().get<UserCubit>() : nullptr;
    if (!user) return;
    lastUser_ = inventoryUserKey(user->state());
    const std::weak_ptr<InventoryCubit> inventory = getIt().get<InventoryCubit>();
    // Another user's (or no user's) lists are never shown: sign-out and a change of user start over.
    userSubscription_ = user->listen([this, inventory](const UserState& state) {
        const auto key = inventoryUserKey(state);
        if (key == lastUser_) return;
        lastUser_ = key;
        if (const auto cubit = inventory.lock()) cubit->reset();
    });
}

}  // namespace pos::inventory
