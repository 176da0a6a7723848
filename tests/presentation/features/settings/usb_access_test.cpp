// Choosing a found USB printer asks the system for access to it through the USB bridge; the
// bridge's refusal (or a missing bridge) never stops the choice.
#include "../../common/shared_state_test_support.h"
#include "common/queue/queue_manager.h"
#include "fakes/fake_native_channel.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/settings/hardware/printer_station_view_model.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

TEST(UsbPrinterChoice, AccessIsAskedOnceAndARefusalStillTakesThePrinter) {
    printer::DeviceInfoModel found;
    found.name = QStringLiteral("EPSON TM-T20");
    found.type = printer::DeviceConnectionType::usb;
    found.connectionName = QStringLiteral("POS-80");
    found.vendorId = QStringLiteral("04b8");
    found.productId = QStringLiteral("0e15");
    for (const bool bridgeInstalled : {true, false}) {
        SCOPED_TRACE(bridgeInstalled ? "the bridge refuses" : "no bridge");
        std::optional<ScopedNativeChannel> bridge;
        if (bridgeInstalled) {
            bridge.emplace(printer::kUsbChannel);
            (*bridge)->answer(QStringLiteral("connectPrinter"), 0);
        }
        TempDataManager data;
        QueueManager queue;
        auto printers = std::make_shared<PrinterDeviceBloc>(data.dm, nullptr, nullptr, queue);
        PrinterStationViewModel vm(printers, nullptr, [found]() -> QCoro::Task<std::vector<printer::DeviceInfoModel>> {
            co_return std::vector<printer::DeviceInfoModel>{found};
        });
        vm.setDiscoveryDelayMs(0);
        vm.startDiscovery();
        ASSERT_TRUE(waitUntil([&] { return !vm.detecting() && vm.foundPrinters().size() == 1; }));
        vm.choosePrinter(0);
        ASSERT_TRUE(waitUntil([&] { return vm.device().type == ConnectionType::usb; }));
        EXPECT_EQ(vm.device().connectionName, found.connectionName);
        EXPECT_EQ(vm.device().vendorId, found.vendorId);
        if (bridge) {
            ASSERT_TRUE(waitUntil([&] { return !(*bridge)->calls().empty(); }));
            spin(50);
            EXPECT_EQ((*bridge)->methods(), QStringList{QStringLiteral("connectPrinter")});
            EXPECT_EQ((*bridge)->calls()[0].arguments, (QVariantMap{{"name", "POS-80"}}));
        }
        queue.disposeAll();
    }
}

}  // namespace
