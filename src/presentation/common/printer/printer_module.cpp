#include "presentation/common/printer/printer_module.h"

#include "common/queue/queue_manager.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/common/user/user_cubit.h"

namespace pos {

void registerPrinterHolders(ServiceLocator& l) {
    l.registerLazySingleton<PrinterDeviceBloc>([&l]() -> std::shared_ptr<PrinterDeviceBloc> {
        auto receipts = l.isRegistered<ReceiptRepository>() ? l.get<ReceiptRepository>() : nullptr;
        auto app = l.isRegistered<AppRepository>() ? l.get<AppRepository>() : nullptr;
        PrinterDeviceBloc::Options options;
        options.userName = [&l]() -> QString {
            if (!l.isRegistered<UserCubit>()) return {};
            const auto& user = l.get<UserCubit>()->state().user;
            return user ? UserExt::name(*user) : QString();
        };
        return std::make_shared<PrinterDeviceBloc>(l.get<DataManager>(), app, receipts, QueueManager::instance(), options);
    });
    l.registerLazySingleton<SyncPrinterProfileCubit>([&l]() -> std::shared_ptr<SyncPrinterProfileCubit> {
        auto app = l.isRegistered<AppRepository>() ? l.get<AppRepository>() : nullptr;
        return std::make_shared<SyncPrinterProfileCubit>(l.get<DataManager>(), app);
    });
}

}  // namespace pos
