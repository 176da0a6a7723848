#include "presentation/common/table/table_holders.h"

#include "common/core/service_locator.h"
#include "data/repositories/table_repository.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_interactor.h"
#include "presentation/common/user/user_cubit.h"

namespace pos {

void registerTableHolders(ServiceLocator& l) {
    if (!l.isRegistered<TableInteractor>()) {
        if (!l.isRegistered<TableRepository>()) return;
        l.registerLazySingleton<TableInteractor>([&l]() -> std::shared_ptr<TableInteractor> {
            return std::make_shared<TableInteractorImpl>(l.get<TableRepository>());
        });
    }
    if (l.isRegistered<TableCubit>()) return;
    l.registerLazySingleton<TableCubit>([&l] {
        std::weak_ptr<UserCubit> user;
        if (l.isRegistered<UserCubit>()) user = l.get<UserCubit>();
        // The scheduled refresh asks for the shop signed in at that moment.
        auto signedInShop = [user]() -> std::optional<QString> {
            const auto u = user.lock();
            if (!u || !u->state().currentShop) return std::nullopt;
            return u->state().currentShop->shopId;
        };
        return std::make_shared<TableCubit>(l.get<TableInteractor>(), signedInShop);
    });
}

}  // namespace pos
