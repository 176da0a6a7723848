#include "presentation/common/printer/printer_module.h"

#include "common/queue/queue_manager.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/receipt_repository.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/setting/setting_cubit.h"

namespace pos {

void registerPrinterHolders(ServiceLocator& l) {
    l.registerLazySingleton<PrinterDeviceBloc>([&l]() -> std::shared_ptr<PrinterDeviceBloc> {
        auto receipts = l.isRegistered<ReceiptRepository>() ? l.get<ReceiptRepository>() : nullptr;
        return std::make_shared<PrinterDeviceBloc>(l.get<DataManager>(), l.get<AppInteractor>(), receipts,
                                                   QueueManager::instance());
    });
}

}  // namespace pos
