#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/ingredient_label.h"
#include "presentation/common/printer/printer_setup.h"

#include "common/queue/queue_manager.h"
#include "fakes/fake_native_channel.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "printer_store.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using namespace std::chrono_literals;
using test::FakeNetworkPrinter;
using test::PrinterStore;

QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

POSPrinterDevice printerDeviceBlocStation(const QString& id, std::vector<BillType> bills,
                                          std::optional<QString> ip = QStringLiteral("10.0.0.1")) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.id = id;
    d.name = id;
    d.billTypes = std::move(bills);
    d.ip = std::move(ip);
    return d;
}

POSPrinterDevice at(POSPrinterDevice d, const FakeNetworkPrinter& printer) {
    d.ip = printer.address();
    d.port = printer.port();
    return d;
}

std::vector<QString> ids(const std::vector<POSPrinterDevice>& list) {
    std::vector<QString> out;
    for (const auto& d : list) out.push_back(d.id);
    return out;
}

struct DeviceAnswer {
    std::vector<std::optional<QString>> answers;
    PrinterCallback fn() {
        return [this](std::optional<QString> a) { answers.push_back(std::move(a)); };
    }
};

class PrinterDeviceBlocTest : public ::testing::Test {
protected:
    void SetUp() override { make({}); }
    void TearDown() override {
        queue.disposeAll();
        test::waitUntil([&] { return queue.queueIds().empty(); }, 15000);
    }
    void make(PrinterDeviceBloc::Options options) {
        options.closePause = 200ms;
        options.writeTimeout = 1000ms;
        bloc = std::make_shared<PrinterDeviceBloc>(store, nullptr, nullptr, queue, options);
    }
    // Stores the stations and reloads the holder.
    void load(std::vector<POSPrinterDevice> list) {
        store->printers = std::move(list);
        DeviceAnswer done;
        bloc->add(GetAllPrinterDeviceEvent{done.fn()});
        ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
    }
    bool idle(int timeoutMs = 15000) {
        return test::waitUntil([&] { return queue.queueIds().empty(); }, timeoutMs);
    }

    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> bloc;
};

// Access to a USB printer is asked by opening it through the USB bridge (an opened printer is
// put into its initial state at once, as every opened printer is); every other station, and a
// USB one without its vendor and product ids, is answered false without asking.
TEST_F(PrinterDeviceBlocTest, UsbAccessIsAskedOfTheBridgeOnlyForUsbPrintersWithTheirIds) {
    POSPrinterDevice usb = printerDeviceBlocStation(QStringLiteral("bar"), {BillType::customer_receipt}, std::nullopt);
    usb.type = ConnectionType::usb;
    usb.vendorId = QStringLiteral("04b8");
    usb.productId = QStringLiteral("0e15");
    usb.connectionName = QStringLiteral("POS-80");
    POSPrinterDevice noIds = usb;
    noIds.id = QStringLiteral("no-ids");
    noIds.productId.reset();
    const POSPrinterDevice network =
        printerDeviceBlocStation(QStringLiteral("kitchen"), {BillType::food_service_counter_receipt});
    struct Case {
        const char* name;
        POSPrinterDevice device;
        QVariant bridgeAnswer;  // invalid: no bridge installed
        bool granted;
        QStringList calls;  // what the bridge is asked, in order
    };
    const QStringList opened{QStringLiteral("connectPrinter"), QStringLiteral("printBytes")};
    const QStringList refused{QStringLiteral("connectPrinter")};
    const std::vector<Case> cases{{"usb, granted", usb, 1, true, opened},
                                  {"usb, refused", usb, 0, false, refused},
                                  {"usb without a bridge", usb, QVariant(), false, {}},
                                  {"usb without a product id", noIds, 1, false, {}},
                                  {"network", network, 1, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::ScopedNativeChannel> bridge;
        if (c.bridgeAnswer.isValid()) {
            bridge.emplace(printer::kUsbChannel);
            (*bridge)->answer(QStringLiteral("connectPrinter"), c.bridgeAnswer);
        }
        EXPECT_EQ(test::await(PrinterDeviceBloc::requestPermission(c.device)), c.granted);
        if (bridge) {
            EXPECT_EQ((*bridge)->methods(), c.calls);
            if (!c.calls.isEmpty()) {
                EXPECT_EQ((*bridge)->calls()[0].arguments, (QVariantMap{{"name", "POS-80"}}));
            }
            for (const auto& call : (*bridge)->calls()) EXPECT_EQ(call.arguments.value("name"), QVariant("POS-80"));
            if (c.calls.size() == 2) {
                EXPECT_EQ((*bridge)->calls()[1].arguments.value("bytes").toByteArray(), hex("1b 40"));
            }
        }
    }

    // The holder's request asks once for each enabled USB printer, in list order.
    test::ScopedNativeChannel bridge(printer::kUsbChannel);
    bridge->answer(QStringLiteral("connectPrinter"), 0);
    POSPrinterDevice second = usb;
    second.id = QStringLiteral("counter");
    second.connectionName = QStringLiteral("POS-58");
    load({usb, noIds, network, second});
    bloc->add(RequestPermissionEvent{});
    ASSERT_TRUE(test::waitUntil([&] { return bridge->calls().size() == 2u; }));
    test::spin(50);
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[0].arguments.value("name"), QVariant("POS-80"));
    EXPECT_EQ(bridge->calls()[1].arguments.value("name"), QVariant("POS-58"));
}

TEST_F(PrinterDeviceBlocTest, StationListsByDocumentKind) {
    auto label = printerDeviceBlocStation("label", {});
    label.mode = DevicePrinterMode::label;
    auto kitchenAtPay = printerDeviceBlocStation("kitchenPay", {BillType::food_service_counter_receipt});
    kitchenAtPay.setting.printWhenPay = true;
    load({printerDeviceBlocStation("counter", {BillType::customer_receipt, BillType::shift_receipt}),
          printerDeviceBlocStation("kitchen", {BillType::food_service_counter_receipt}),
          printerDeviceBlocStation("serve", {BillType::after_serving_the_dish_receipt}), label, kitchenAtPay});
    EXPECT_EQ(ids(bloc->customerDevices()), (std::vector<QString>{"counter"}));
    EXPECT_EQ(ids(bloc->serviceReceiptDevices()), (std::vector<QString>{"kitchen", "kitchenPay"}));
    EXPECT_EQ(ids(bloc->afterServingDevices()), (std::vector<QString>{"serve"}));
    EXPECT_EQ(ids(bloc->shiftDevices()), (std::vector<QString>{"counter"}));
    EXPECT_EQ(ids(bloc->labelDevices()), (std::vector<QString>{"label"}));
    EXPECT_EQ(ids(bloc->enableDevices()), (std::vector<QString>{"counter", "kitchen", "serve", "kitchenPay"}));
    EXPECT_EQ(ids(PrinterDeviceStateX::customerDevices(bloc->state())), (std::vector<QString>{"counter"}));
    EXPECT_TRUE(bloc->hasAnyDeviceShiftAuto());
    EXPECT_TRUE(POSPrinterExt::canPrintKitchenReceiptWhenPay(kitchenAtPay));
    EXPECT_FALSE(POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(kitchenAtPay));
    EXPECT_TRUE(POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(bloc->serviceReceiptDevices()[0]));
}

TEST_F(PrinterDeviceBlocTest, StationsGroupByTheirPhysicalPrinter) {
    auto builtIn = printerDeviceBlocStation("handheld", {BillType::customer_receipt}, std::nullopt);
    builtIn.type = ConnectionType::sunmi_internal;
    auto usbByVendor = printerDeviceBlocStation("usb", {BillType::customer_receipt}, std::nullopt);
    usbByVendor.vendorId = QStringLiteral("04b8");
    const std::vector<POSPrinterDevice> stations = {printerDeviceBlocStation("bill", {}, QStringLiteral("10.0.0.7")),
                                                    printerDeviceBlocStation("kitchen", {}, QStringLiteral("10.0.0.8")),
                                                    printerDeviceBlocStation("bar", {}, QStringLiteral("10.0.0.7")),
                                                    printerDeviceBlocStation("nowhere", {}, std::nullopt),
                                                    printerDeviceBlocStation("blank", {}, QString()),
                                                    builtIn,
                                                    usbByVendor};
    const auto groups = PrinterDeviceBloc::buildMapDevice(stations);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].first, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(ids(groups[0].second), (std::vector<QString>{"bill", "bar"}));
    EXPECT_EQ(groups[1].first, QStringLiteral("10.0.0.8"));
    EXPECT_EQ(groups[2].first, QStringLiteral("sunmi_internal_printer"));
    EXPECT_EQ(groups[3].first, QStringLiteral("04b8"));
    EXPECT_TRUE(PrinterDeviceBloc::buildMapDevice({}).empty());
}

TEST_F(PrinterDeviceBlocTest, AReloadReadsTheStationsAndTheStationName) {
    struct Case {
        std::vector<QString> productIds;
        std::vector<QString> categoryIds;
        bool stored;
        bool readBack;
    };
    const std::vector<Case> cases = {
        {{}, {}, false, true}, {{}, {"c1"}, true, false}, {{"p1"}, {}, true, false}, {{"p1"}, {"c1"}, true, false}};
    std::vector<POSPrinterDevice> list;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto d = printerDeviceBlocStation(QString::number(i), {BillType::customer_receipt});
        d.setting.productIds = cases[i].productIds;
        d.setting.categoryIds = cases[i].categoryIds;
        d.setting.applyAllCategories = cases[i].stored;
        list.push_back(d);
    }
    load(list);
    ASSERT_EQ(bloc->state().devices.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(bloc->state().devices[i].setting.applyAllCategories, cases[i].readBack) << i;
    EXPECT_EQ(bloc->state().deviceName, QStringLiteral("Printer"));
}

TEST_F(PrinterDeviceBlocTest, AFailedReloadAnswersItsTextAndKeepsTheState) {
    load({printerDeviceBlocStation("a", {BillType::customer_receipt})});
    store->failReads = true;
    DeviceAnswer done;
    bloc->add(GetAllPrinterDeviceEvent{done.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{QStringLiteral("printer box unreadable")}));
    EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"a"}));
}

TEST_F(PrinterDeviceBlocTest, AddingReplacesByIdAndDeletingRemoves) {
    load({printerDeviceBlocStation("a", {BillType::customer_receipt}), printerDeviceBlocStation("b", {})});
    DeviceAnswer added;
    auto renamed = printerDeviceBlocStation("a", {BillType::shift_receipt});
    renamed.name = QStringLiteral("Counter");
    bloc->add(AddNewPrinterDeviceEvent{renamed, added.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !added.answers.empty(); }));
    test::spin(20);
    EXPECT_EQ(added.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(bloc->state().devices[0].name, QStringLiteral("Counter"));
    bloc->add(AddNewPrinterDeviceEvent{printerDeviceBlocStation("c", {}), {}});
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().devices.size() == 3; }));
    bloc->add(DeletePrinterDeviceEvent{QStringLiteral("a")});
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().devices.size() == 2; }));
    EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"b", "c"}));
}

TEST_F(PrinterDeviceBlocTest, APrinterWithACopyCountBelowZeroIsNotStored) {
    load({printerDeviceBlocStation("a", {BillType::customer_receipt})});
    for (const BillType type : {BillType::customer_receipt, BillType::food_service_counter_receipt, BillType::shift_receipt,
                                BillType::after_serving_the_dish_receipt}) {
        SCOPED_TRACE(toString(type));
        auto broken = printerDeviceBlocStation("a", {type});
        broken.name = QStringLiteral("Broken");
        broken.setting.numberConsecutive = PrinterSetupRules::withCopies({}, type, -1);
        DeviceAnswer done;
        bloc->add(AddNewPrinterDeviceEvent{broken, done.fn()});
        ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
        EXPECT_EQ(done.answers,
                  (std::vector<std::optional<QString>>{QString::fromLatin1(PrinterSetupRules::kNegativeCopiesFailure)}));
        ASSERT_EQ(store->printers.size(), 1u);
        EXPECT_NE(store->printers.front().name, QStringLiteral("Broken"));
    }
    // No copies at all is a setting like any other.
    auto none = printerDeviceBlocStation("a", {BillType::customer_receipt});
    none.setting.numberConsecutive = PrinterSetupRules::withCopies({}, BillType::customer_receipt, 0);
    DeviceAnswer done;
    bloc->add(AddNewPrinterDeviceEvent{none, done.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(store->printers.front().setting.numberConsecutive.customerReceipt, 0);
}

TEST_F(PrinterDeviceBlocTest, APrinterProfileWithoutAUsablePrinterIsRefused) {
    load({printerDeviceBlocStation("kept", {BillType::customer_receipt})});
    auto unsupported = printerDeviceBlocStation("old", {BillType::customer_receipt});
    unsupported.isSupportDevice = false;
    struct Case {
        const char* name;
        std::vector<POSPrinterDevice> devices;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"none supported", {unsupported, unsupported}}}) {
        DeviceAnswer done;
        bloc->add(SyncPrinterDeviceEvent{c.devices, done.fn()});
        ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
        test::spin(20);
        EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{QStringLiteral("error")})) << c.name;
        EXPECT_EQ(ids(store->printers), (std::vector<QString>{"kept"})) << c.name;
        EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"kept"})) << c.name;
    }
    EXPECT_EQ(store->saves, 0);

    DeviceAnswer done;
    bloc->add(
        SyncPrinterDeviceEvent{{printerDeviceBlocStation("p1", {}), unsupported, printerDeviceBlocStation("p2", {})}, done.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(ids(store->printers), (std::vector<QString>{"p1", "p2"}));
    EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"p1", "p2"}));
}

TEST_F(PrinterDeviceBlocTest, RenamingTheStationKeepsTheName) {
    load({printerDeviceBlocStation("a", {})});
    bloc->add(UpdateDeviceNameEvent{QStringLiteral("Quầy 2")});
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().deviceName == QStringLiteral("Quầy 2"); }));
    EXPECT_EQ(store->getPrinterName(), QStringLiteral("Quầy 2"));
    EXPECT_EQ(ids(bloc->state().devices), (std::vector<QString>{"a"}));
}

TEST_F(PrinterDeviceBlocTest, WithoutACustomerStationTheQrIsNotPrinted) {
    DeviceAnswer beforeReload;
    bloc->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay/1"), std::nullopt, beforeReload.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !beforeReload.answers.empty(); }));
    EXPECT_EQ(beforeReload.answers, (std::vector<std::optional<QString>>{QStringLiteral("no_equipment_setting")}));
    EXPECT_EQ(PrinterErrorTypeExt::msg(*printerErrorTypeFromString(*beforeReload.answers[0]), S::current()),
              QStringLiteral("No equipment settings!"));

    load({printerDeviceBlocStation("kitchen", {BillType::food_service_counter_receipt})});
    DeviceAnswer onlyKitchen;
    bloc->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay/1"), std::nullopt, onlyKitchen.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !onlyKitchen.answers.empty(); }));
    EXPECT_EQ(onlyKitchen.answers[0], QStringLiteral("no_equipment_setting"));
    EXPECT_TRUE(queue.queueIds().empty());
}

TEST_F(PrinterDeviceBlocTest, TwoPrintersPrintTogetherWhileOnePrintersJobsNeverOverlap) {
    FakeNetworkPrinter counter;
    FakeNetworkPrinter bar;
    // Two stations (two document profiles) on the counter printer, one on the bar printer.
    load({at(printerDeviceBlocStation("counter bills", {BillType::customer_receipt}), counter),
          at(printerDeviceBlocStation("counter shift", {BillType::customer_receipt, BillType::shift_receipt}), counter),
          at(printerDeviceBlocStation("bar", {BillType::customer_receipt}), bar)});
    DeviceAnswer qr;
    bloc->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay.example.com/o/7"), std::nullopt, qr.fn()});
    bloc->add(StartOpenDrawerEvent{});
    ASSERT_TRUE(test::waitUntil([&] { return !qr.answers.empty(); }));
    EXPECT_EQ(qr.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    ASSERT_TRUE(counter.waitForClosed(4, 20000));
    ASSERT_TRUE(bar.waitForClosed(2, 20000));
    ASSERT_TRUE(idle());

    EXPECT_FALSE(counter.connectionsOverlapped());
    EXPECT_FALSE(bar.connectionsOverlapped());
    // The bar printer's first job ran while the counter printer's first job ran.
    const auto& c0 = counter.connections()[0];
    const auto& b0 = bar.connections()[0];
    EXPECT_TRUE(c0.openedMs < b0.closedMs && b0.openedMs < c0.closedMs);

    // In the order queued: both QR tickets, then both drawer pulses, on the counter printer.
    ASSERT_EQ(counter.connections().size(), 4u);
    for (int i : {0, 1}) EXPECT_EQ(test::decodeEscpos(counter.connections()[i].bytes).rasterStrips, 11) << i;
    for (int i : {2, 3}) EXPECT_EQ(counter.connections()[i].bytes, hex("1B 40 1B 70 30 33 30")) << i;
    EXPECT_EQ(bar.connections()[1].bytes, hex("1B 40 1B 70 30 33 30"));
}

TEST_F(PrinterDeviceBlocTest, AnOfflinePrinterIsReportedOnceAndReprintedOnlyWhenAsked) {
    make(PrinterDeviceBloc::Options{.connectAttempts = 2, .retryBase = 10ms});
    FakeNetworkPrinter counter;
    counter.refuse();
    load({at(printerDeviceBlocStation("Counter", {BillType::customer_receipt}), counter)});
    std::vector<PrintFailure> failures;
    auto sub = bloc->listenFailures([&](const PrintFailure& f) { failures.push_back(f); });
    bloc->add(StartOpenDrawerEvent{});
    ASSERT_TRUE(test::waitUntil([&] { return !failures.empty(); }));
    ASSERT_TRUE(idle());
    test::spin(300);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, QStringLiteral("Counter: offline — not printed"));
    EXPECT_EQ(failures[0].stationId, QStringLiteral("Counter"));
    EXPECT_TRUE(counter.connections().empty());

    counter.record();
    failures[0].reprint({});
    ASSERT_TRUE(counter.waitForClosed(1));
    ASSERT_TRUE(idle());
    EXPECT_EQ(counter.connections()[0].bytes, hex("1B 40 1B 70 30 33 30"));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PrinterDeviceBlocTest, AJobCutOffHalfWayIsNotPrintedAgain) {
    FakeNetworkPrinter counter;
    counter.dropAfter(40);
    load({at(printerDeviceBlocStation("Counter", {BillType::customer_receipt}), counter)});
    std::vector<PrintFailure> failures;
    auto sub = bloc->listenFailures([&](const PrintFailure& f) { failures.push_back(f); });
    bloc->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay.example.com/o/8"), std::nullopt, {}});
    ASSERT_TRUE(test::waitUntil([&] { return !failures.empty(); }, 15000));
    ASSERT_TRUE(idle());
    test::spin(500);
    EXPECT_EQ(failures.size(), 1u);
    ASSERT_EQ(counter.connections().size(), 1u);
    EXPECT_EQ(counter.connections()[0].bytes.size(), 40);
}

// Ingredient labels: each label is one picture on the station's printer, and the paper is cut
// once, after the last; a run the printer cannot take, or a barcode tag whose SKU Code 128 B
// cannot draw, answers false.
IngredientLabelData ingredientLabel(const QString& name, const QString& sku) {
    return IngredientLabelData{name, sku, QStringLiteral("Kilogram"), 12.5, 3};
}

// The pictures of a transcript: runs of raster strips.
int pictureRuns(const test::EscposTranscript& t) {
    int runs = 0;
    bool inRun = false;
    for (const QString& line : t.lines) {
        const bool raster = line.startsWith(QStringLiteral("<raster"));
        if (raster && !inRun) ++runs;
        inRun = raster;
    }
    return runs;
}

TEST_F(PrinterDeviceBlocTest, IngredientLabelsPrintOnePictureEachAndOneCutAfterTheLast) {
    struct Case {
        const char* name;
        std::vector<IngredientLabelData> labels;
        IngredientLabelPrintMode mode;
        bool printed;
        int pictures;  // -1: the printer is never reached
    };
    const std::vector<Case> cases{
        {"one QR label",
         {ingredientLabel(QStringLiteral("Flour"), QStringLiteral("FL-001"))},
         IngredientLabelPrintMode::qr,
         true,
         1},
        {"three barcode tags",
         {ingredientLabel(QStringLiteral("Flour"), QStringLiteral("FL-001")),
          ingredientLabel(QStringLiteral("Sugar"), QStringLiteral("SG-002")),
          ingredientLabel(QStringLiteral("Milk"), QStringLiteral("MK-003"))},
         IngredientLabelPrintMode::barcode,
         true,
         3},
        {"a QR label over a SKU beyond ASCII",
         {ingredientLabel(QStringLiteral("Đường"), QStringLiteral("ĐƯỜNG-01"))},
         IngredientLabelPrintMode::qr,
         true,
         1},
        {"a barcode tag over a SKU beyond ASCII",
         {ingredientLabel(QStringLiteral("Flour"), QStringLiteral("FL-001")),
          ingredientLabel(QStringLiteral("Đường"), QStringLiteral("ĐƯỜNG-01"))},
         IngredientLabelPrintMode::barcode,
         false,
         -1},
        {"no labels", {}, IngredientLabelPrintMode::qr, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeNetworkPrinter printer;
        const POSPrinterDevice station = at(printerDeviceBlocStation("Labels", {}), printer);
        EXPECT_EQ(test::await(bloc->printIngredientLabel(station, c.labels, c.mode)), c.printed);
        if (c.pictures < 0) {
            test::spin(100);
            EXPECT_TRUE(printer.connections().empty());
            continue;
        }
        ASSERT_TRUE(printer.waitForClosed(1));
        ASSERT_EQ(printer.connections().size(), 1u);
        const test::EscposTranscript t = test::decodeEscpos(printer.connections()[0].bytes);
        EXPECT_EQ(pictureRuns(t), c.pictures) << t.text().toStdString();
        EXPECT_EQ(t.cuts, 1);
        EXPECT_FALSE(t.printed.empty());
        EXPECT_TRUE(!t.printed.empty() && t.printed.back().cutAfter);
    }
}

// A label printer's labels are drawn for its label: as wide as the label at the station's density
// and never taller than it; a receipt printer's as wide as its roll.
TEST_F(PrinterDeviceBlocTest, IngredientLabelsAreDrawnForTheStationsLabelSizeAndDensity) {
    struct Case {
        const char* name;
        DevicePrinterMode mode;
        qint64 widthMm, heightMm;
        DPI dpi;
        DevicePaperSize paper;
        int dots;       // the raster's width
        int mostRows;   // the picture's height at most (0: a roll)
    };
    const Case cases[] = {
        {"label 50 x 30 mm at 200 dpi", DevicePrinterMode::label, 50, 30, DPI::dpi200, DevicePaperSize::mm76, 400, 240},
        {"label 40 x 20 mm at 300 dpi", DevicePrinterMode::label, 40, 20, DPI::dpi300, DevicePaperSize::mm76, 480, 240},
        {"label 60 x 40 mm at 600 dpi", DevicePrinterMode::label, 60, 40, DPI::dpi600, DevicePaperSize::mm58, 1440, 960},
        {"receipt roll of 80 mm", DevicePrinterMode::receipt, 50, 30, DPI::dpi200, DevicePaperSize::mm76, 576, 0},
        {"receipt roll of 58 mm", DevicePrinterMode::receipt, 50, 30, DPI::dpi200, DevicePaperSize::mm58, 384, 0},
    };
    for (const Case& c : cases) {
        for (IngredientLabelPrintMode mode : {IngredientLabelPrintMode::qr, IngredientLabelPrintMode::barcode}) {
            SCOPED_TRACE(std::string(c.name) + " " + toString(mode).toStdString());
            FakeNetworkPrinter printer;
            POSPrinterDevice station = at(printerDeviceBlocStation("Labels", {}), printer);
            station.mode = c.mode;
            station.paperSize = c.paper;
            station.setting.paperWidth = c.widthMm;
            station.setting.paperHeight = c.heightMm;
            station.setting.dpi = c.dpi;
            const std::vector<IngredientLabelData> labels{ingredientLabel(QStringLiteral("Fresh whole milk"), QStringLiteral("MILK-1L"))};
            ASSERT_TRUE(test::await(bloc->printIngredientLabel(station, labels, mode)));
            ASSERT_TRUE(printer.waitForClosed(1));
            const test::EscposTranscript t = test::decodeEscpos(printer.connections()[0].bytes);
            int strips = 0;
            for (const test::PrintedLine& line : t.printed) {
                if (line.rasterWidth == 0) continue;
                ++strips;
                EXPECT_EQ(line.rasterWidth, c.dots);
            }
            EXPECT_GT(strips, 0) << t.text().toStdString();
            if (c.mostRows > 0) {
                EXPECT_LE(strips * 24, (c.mostRows + 23) / 24 * 24) << "the picture fits the label";
            }
        }
    }
}

TEST_F(PrinterDeviceBlocTest, IngredientLabelsOnAClosedPortAnswerFalse) {
    make(PrinterDeviceBloc::Options{.connectAttempts = 1, .retryBase = 10ms});
    FakeNetworkPrinter printer;
    printer.refuse();
    const POSPrinterDevice station = at(printerDeviceBlocStation("Labels", {}), printer);
    const std::vector<IngredientLabelData> labels{ingredientLabel(QStringLiteral("Flour"), QStringLiteral("FL-001"))};
    for (IngredientLabelPrintMode mode : {IngredientLabelPrintMode::qr, IngredientLabelPrintMode::barcode}) {
        EXPECT_FALSE(test::await(bloc->printIngredientLabel(station, labels, mode))) << toString(mode).toStdString();
    }
    EXPECT_TRUE(printer.connections().empty());
}

}  // namespace
}  // namespace pos
