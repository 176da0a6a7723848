#include "presentation/features/inventory/di/inventory_di.h"

#include "common/core/service_locator.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/request_inbound_repository.h"
#include "presentation/features/inventory/blocs/request_inbound/request_inbound_bloc.h"
#include "presentation/common/user/user_cubit.h"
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
    if (!l.isRegistered<InventoryGraphQLClient>())
        l.registerSingleton<InventoryGraphQLClient>(
            std::make_shared<InventoryGraphQLClient>(inventoryClientOptions(clientOptions_)));
    if (!l.isRegistered<RequestInboundRepository>()) {
        l.registerLazySingleton<RequestInboundRepository>([]() -> std::shared_ptr<RequestInboundRepository> {
            return std::make_shared<RequestInboundRepositoryImpl>(*getIt().get<InventoryGraphQLClient>());
        });
    }
}

void InventoryDI::provideBlocs() {
    auto& l = getIt();
    // The stock request list: a new holder for every visit of the list.
    if (!l.isRegistered<RequestInboundBloc>())
        l.registerFactory<RequestInboundBloc>([] { return std::make_shared<RequestInboundBloc>(getIt().get<RequestInboundRepository>()); });
    followUser();
}

void InventoryDI::followUser() {
    lastUser_.reset();
    userSubscription_ = {};
}

}  // namespace pos::inventory
