// The printer being set up: its defaults and validity, the found printers it takes over, the
// typed address, bill types and their binding to categories or products, the chooser's search,
// and the test page on a fake network printer.
#include "presentation/common/printer/printer_setup.h"

#include "common/queue/queue_manager.h"
#include "fakes/fake_network_printer.h"
#include "fakes/fake_usb_printer.h"
#include "fakes/log_capture.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/settings/hardware/hardware_view_models.h"
#include "presentation/features/settings/hardware/printer_station_view_model.h"
#include "printer_link/printer_manager.h"
#include "printer_store.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using namespace std::chrono_literals;
using printer::DeviceConnectionType;
using printer::DeviceInfoModel;
using printer::PrinterSeries;
using namespace PrinterSetupRules;

TEST(PrinterSetupRules, AddressMustBeFourNumbersUpTo255) {
    const std::vector<std::pair<QString, bool>> cases{
        {"192.168.1.20", true}, {"0.0.0.0", true},  {"255.255.255.255", true}, {"10.010.0.1", true}, {"", false},
        {"256.1.1.1", false},   {"1.2.3", false},   {"1.2.3.4.5", false},      {"1.2 .3.4", false},  {" 1.2.3.4", false},
        {"1.2.3.4a", false},    {"a.b.c.d", false}, {"1234.1.1.1", false},     {"1..2.3", false},    {"-1.2.3.4", false},
        {"1.2.3.４", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(isValidIpv4(text), ok) << text.toStdString();
}

TEST(PrinterSetupRules, NewPrinterDefaultsAndValidity) {
    CreatePrinterDeviceCubit a, b;
    EXPECT_NE(a.device().id, b.device().id);
    EXPECT_EQ(a.device().port, 9100);
    EXPECT_EQ(a.device().paperSize, DevicePaperSize::mm76);
    EXPECT_EQ(a.device().mode, DevicePrinterMode::receipt);
    EXPECT_EQ(a.device().setting, PosPrinterSetting{});
    EXPECT_TRUE(a.state().models.empty());
    EXPECT_FALSE(a.validated());  // no name, no printer

    struct Case {
        std::optional<QString> name;
        std::optional<QString> ip;
        DevicePrinterMode mode;
        qint64 width, height;
        bool valid;
    };
    const std::vector<Case> cases{
        {std::nullopt, "10.0.0.1", DevicePrinterMode::receipt, 50, 30, false},
        {"  ", "10.0.0.1", DevicePrinterMode::receipt, 50, 30, true},  // the form trims before it stores
        {"K", std::nullopt, DevicePrinterMode::receipt, 50, 30, false},
        {"K", "10.0.0.1", DevicePrinterMode::receipt, 500, 1, true},
        {"K", "10.0.0.1", DevicePrinterMode::label, 100, 20, true},
        {"K", "10.0.0.1", DevicePrinterMode::label, 20, 200, true},
        {"K", "10.0.0.1", DevicePrinterMode::label, 19, 30, false},
        {"K", "10.0.0.1", DevicePrinterMode::label, 101, 30, false},
        {"K", "10.0.0.1", DevicePrinterMode::label, 50, 201, false},
    };
    for (const Case& c : cases) {
        POSPrinterDevice d = a.device();
        d.name = c.name;
        d.ip = c.ip;
        d.mode = c.mode;
        d.setting.paperWidth = c.width;
        d.setting.paperHeight = c.height;
        a.updateDeviceInfo(d);
        EXPECT_EQ(a.validated(), c.valid) << c.name.value_or("<none>").toStdString() << " " << c.width << "x" << c.height;
    }
}

TEST(PrinterSetupRules, StoredPrinterDescribedAsFoundOne) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.ip = QStringLiteral("10.0.0.7");
    EXPECT_EQ(DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)), "TCP:10.0.0.7");
    EXPECT_EQ(POSPrinterExt::deviceModelInfo(d).name, "Printer");
    d.type = ConnectionType::usb;
    d.portName = QStringLiteral("COM3");
    EXPECT_EQ(DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)), "USB:COM3");
    d.type = ConnectionType::blt;
    EXPECT_EQ(DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)), "");
    d.type = ConnectionType::sunmi_internal;
    EXPECT_EQ(DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)), "SUNMI Internal Printer");

    const std::vector<std::pair<std::optional<QString>, PrinterSeries>> series{
        {"TM_U220", PrinterSeries::TM_U220},    {"tm_u220", PrinterSeries::UNKNOWN}, {" TM_U220", PrinterSeries::UNKNOWN},
        {std::nullopt, PrinterSeries::UNKNOWN}, {"SUNMI", PrinterSeries::SUNMI},     {"TM_T88VII", PrinterSeries::TM_T88VII}};
    for (const auto& [name, expected] : series) {
        d.modelSeries = name;
        EXPECT_EQ(POSPrinterExt::series(d), expected) << name.value_or("<none>").toStdString();
    }
}

TEST(PrinterSetupRules, ChosenPrinterReplacesConnectionAndModelOnly) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.name = QStringLiteral("Bar");
    d.billTypes = {BillType::shift_receipt};
    d.mode = DevicePrinterMode::label;
    d.setting.showPrice = true;

    const DeviceInfoModel impact{.name = "TM-U220", .ip = "10.0.0.5", .series = PrinterSeries::TM_U220};
    POSPrinterDevice t = takeOverDiscovered(d, impact, false);
    EXPECT_EQ(t.id, d.id);
    EXPECT_EQ(t.name, d.name);
    EXPECT_EQ(t.billTypes, d.billTypes);
    EXPECT_EQ(t.setting, d.setting);
    EXPECT_EQ(t.mode, DevicePrinterMode::receipt);
    EXPECT_EQ(t.deviceType, POSDeviceType::dot_matrix);
    EXPECT_EQ(t.paperSize, DevicePaperSize::mm76);
    EXPECT_EQ(t.modelSeries, "TM_U220");
    EXPECT_EQ(t.ip, "10.0.0.5");
    EXPECT_EQ(t.primaryId(), "10.0.0.5");

    const DeviceInfoModel pax{.name = "PAX", .type = DeviceConnectionType::pax_internal};
    EXPECT_EQ(takeOverDiscovered(d, pax, false).type, ConnectionType::tcp);
    EXPECT_EQ(takeOverDiscovered(d, pax, false).paperSize, DevicePaperSize::mm80);
    EXPECT_EQ(takeOverDiscovered(d, pax, false).deviceType, POSDeviceType::thermal);

    const DeviceInfoModel usb{.name = "EPSON",
                              .type = DeviceConnectionType::usb,
                              .portName = "USB001",
                              .connectionName = "EPSON TM-T20",
                              .paperSize = 1};
    EXPECT_EQ(takeOverDiscovered(d, usb, true).modelName, "EPSON TM-T20");
    EXPECT_EQ(takeOverDiscovered(d, usb, false).modelName, "EPSON");
    EXPECT_EQ(takeOverDiscovered(d, usb, false).paperSize, DevicePaperSize::mm58);
    EXPECT_EQ(DeviceInfoModelExt::primaryId(usb), "USB001");
}

TEST(PrinterSetupRules, TypedAddressMakesANetworkPrinterWithoutModel) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.type = ConnectionType::usb;
    d.modelSeries = QStringLiteral("TM_T20");
    d.modelName = QStringLiteral("EPSON");
    d.deviceType = POSDeviceType::dot_matrix;
    d.name = QStringLiteral("Kitchen");
    const POSPrinterDevice t = withAddress(d, QStringLiteral("10.010.0.9"));
    EXPECT_EQ(t.ip, "10.010.0.9");
    EXPECT_EQ(t.type, ConnectionType::tcp);
    EXPECT_EQ(t.deviceType, POSDeviceType::thermal);
    EXPECT_EQ(t.paperSize, DevicePaperSize::mm80);
    EXPECT_FALSE(t.modelSeries.has_value());
    EXPECT_FALSE(t.modelName.has_value());
    EXPECT_EQ(t.name, d.name);
    EXPECT_EQ(POSPrinterExt::series(t), PrinterSeries::UNKNOWN);
}

TEST(PrinterSetupRules, BillTypesSwitchInOrderAndAreStoredByWhatThePrinterTakes) {
    std::vector<BillType> t = toggled({}, BillType::shift_receipt, true);
    t = toggled(t, BillType::customer_receipt, true);
    t = toggled(t, BillType::customer_receipt, true);
    EXPECT_EQ(t, (std::vector<BillType>{BillType::shift_receipt, BillType::customer_receipt}));
    EXPECT_EQ(toggled(t, BillType::food_service_counter_receipt, false), t);
    EXPECT_EQ(toggled(t, BillType::shift_receipt, false), std::vector<BillType>{BillType::customer_receipt});

    POSPrinterDevice d = POSPrinterDevice::create();
    d.billTypes = {BillType::customer_receipt, BillType::after_serving_the_dish_receipt, BillType::shift_receipt,
                   BillType::food_service_counter_receipt};
    EXPECT_EQ(billTypesToStore(d), d.billTypes);
    d.deviceType = POSDeviceType::dot_matrix;
    EXPECT_FALSE(isBillTypeSupported(d, BillType::customer_receipt));
    EXPECT_TRUE(isBillTypeSupported(d, BillType::after_serving_the_dish_receipt));
    EXPECT_EQ(billTypesToStore(d),
              (std::vector<BillType>{BillType::after_serving_the_dish_receipt, BillType::food_service_counter_receipt}));
    d.mode = DevicePrinterMode::label;
    EXPECT_TRUE(billTypesToStore(d).empty());
    EXPECT_FALSE(isBillTypeSupported(d, BillType::food_service_counter_receipt));
}

TEST(PrinterSetupRules, ApplyForSwitchesAndTakesOverTheBinding) {
    PosPrinterSetting s;
    s.applyAllCategories = false;
    s.categoryIds = {"c1"};
    s.productIds = {"p1"};
    const PosPrinterSetting toProducts = afterApplyForChange(s, ApplyPrinterForType::product);
    EXPECT_FALSE(toProducts.applyAllCategories);
    EXPECT_TRUE(toProducts.categoryIds.empty());
    EXPECT_TRUE(toProducts.productIds.empty());
    EXPECT_TRUE(afterApplyForChange(s, ApplyPrinterForType::category).applyAllCategories);

    EXPECT_EQ(checkSelection(toProducts, ApplyPrinterForType::product), SelectionCheck::productsRequired);
    PosPrinterSetting none = s;
    none.categoryIds.clear();
    EXPECT_EQ(checkSelection(none, ApplyPrinterForType::category), SelectionCheck::categoriesRequired);
    none.applyAllCategories = true;
    EXPECT_EQ(checkSelection(none, ApplyPrinterForType::category), SelectionCheck::ok);
    // A chosen id the catalogue no longer knows still counts as chosen.
    EXPECT_EQ(checkSelection(s, ApplyPrinterForType::product), SelectionCheck::ok);

    const PosPrinterSetting byProduct = boundTo(s, ApplyPrinterForType::product);
    EXPECT_EQ(byProduct.productIds, std::vector<QString>{"p1"});
    EXPECT_TRUE(byProduct.categoryIds.empty());
    EXPECT_FALSE(byProduct.applyAllCategories);
    const PosPrinterSetting byCategory = boundTo(s, ApplyPrinterForType::category);
    EXPECT_EQ(byCategory.categoryIds, std::vector<QString>{"c1"});
    EXPECT_TRUE(byCategory.productIds.empty());
    PosPrinterSetting all = s;
    all.applyAllCategories = true;
    EXPECT_TRUE(boundTo(all, ApplyPrinterForType::category).categoryIds.empty());

    const PrinterNumberConsecutive n = withCopies({}, BillType::food_service_counter_receipt, 3);
    EXPECT_EQ(n, (PrinterNumberConsecutive{1, 3, 1, 1}));
    EXPECT_EQ(withCopies(n, BillType::unknown, 9), n);
    EXPECT_EQ(copiesOf(n, BillType::food_service_counter_receipt), 3);
}

TEST(PrinterSetupRules, EditorRouteTablesOfBothLayouts) {
    struct Case {
        const char* route;
        bool small;
        const char* page;
    };
    const std::vector<Case> cases{
        {"/printers", false, "form"},
        {"/create", true, "form"},
        {"/discovers", false, "discovers"},
        {"/discovers", true, "discovers"},
        {"/advanced-setup", false, "advanced"},
        {"/advancedSetup", true, "advanced"},
        {"/edit-model", false, "model"},
        {"/editModel", true, "model"},
        {"/edit-option", false, "option"},
        {"/editOption", true, "option"},
        // The other layout's names are outside the table: an empty page.
        {"/editOption", false, ""},
        {"/edit-option", true, ""},
        {"/create", false, ""},
        {"/nowhere", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrinterEditorRoutes::pageOf(QString::fromLatin1(c.route), c.small), QString::fromLatin1(c.page)) << c.route;
        if (*c.page) {
            EXPECT_EQ(PrinterEditorRoutes::routeOf(QString::fromLatin1(c.page), c.small), QString::fromLatin1(c.route));
        }
    }
}

TEST(PrinterSetupRules, SearchIgnoresSpacesCaseAndAccents) {
    EXPECT_TRUE(matchesSearch(QStringLiteral("Cà Phê Sữa"), QStringLiteral("ca phe")));
    EXPECT_TRUE(matchesSearch(QStringLiteral("Café Latte"), QStringLiteral("cafe")));
    EXPECT_TRUE(matchesSearch(QStringLiteral("Trà"), QStringLiteral("   ")));
    EXPECT_FALSE(matchesSearch(QStringLiteral("Trà"), QStringLiteral("phe")));
}

TEST(CatalogPicker, ProductsByNameSearchAndToggleKeepHiddenChoices) {
    CatalogPickerViewModel picker;
    QList<SettingCatalogRow> items;
    const std::vector<std::pair<const char*, const char*>> products{
        {"p1", "banana"}, {"p2", "Zucchini"}, {"p3", "Éclair"}, {"p4", "Apple Pie"}, {"p5", "apple"}, {"p6", "Cà Phê Sữa"}};
    for (const auto& [id, n] : products) items.append(SettingCatalogRow{QString::fromLatin1(id), QString::fromUtf8(n), false});
    picker.setItems(items);
    picker.setSortByName(true);
    const auto names = [&] {
        QStringList out;
        for (const SettingCatalogRow& r : picker.shown()) out << r.name;
        return out;
    };
    // Lower-cased character codes: no accent folding, so "Éclair" comes after "Zucchini".
    EXPECT_EQ(names(), (QStringList{"apple", "Apple Pie", "banana", QString::fromUtf8("Cà Phê Sữa"), "Zucchini",
                                    QString::fromUtf8("Éclair")}));
    picker.setChosen({"p1"});
    picker.toggle(QStringLiteral("p5"));
    picker.search(QStringLiteral("ca phe"));
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("Cà Phê Sữa")});
    EXPECT_EQ(picker.chosen(), (QStringList{"p1", "p5"}));  // hidden choices stay chosen
    picker.toggle(QStringLiteral("p1"));
    picker.toggle(QStringLiteral("p1"));  // taken again: at the end
    EXPECT_EQ(picker.chosen(), (QStringList{"p5", "p1"}));
    picker.search(QStringLiteral("   "));
    EXPECT_EQ(picker.shown().size(), 6);
}

// The test page goes to the printer as it is being set up, and says when the printer did not
// take it.
class PrinterTestPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrinterDeviceBloc::Options o;
        o.connectAttempts = 1;
        o.closePause = 100ms;
        o.writeTimeout = 800ms;
        o.connectTimeout = 800ms;
        bloc = std::make_shared<PrinterDeviceBloc>(store, nullptr, nullptr, queue, o);
    }
    POSPrinterDevice stationAt(const test::FakeNetworkPrinter& p) {
        POSPrinterDevice d = POSPrinterDevice::create();
        d.name = QStringLiteral("Kitchen");
        d.ip = p.address();
        d.port = p.port();
        return d;
    }
    std::shared_ptr<test::PrinterStore> store = std::make_shared<test::PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> bloc;
};

TEST_F(PrinterTestPageTest, ReportsWhatThePrinterDid) {
    test::FakeNetworkPrinter printer;
    const POSPrinterDevice d = stationAt(printer);
    EXPECT_TRUE(test::await(bloc->printTest(d)));
    ASSERT_TRUE(printer.waitForClosed(1));
    EXPECT_TRUE(printer.allBytes().contains("Test Print for Kitchen"));
    EXPECT_TRUE(store->printers.empty());  // a test stores nothing

    POSPrinterDevice label = d;
    label.mode = DevicePrinterMode::label;
    EXPECT_TRUE(test::await(bloc->printTest(label)));
    ASSERT_TRUE(printer.waitForClosed(2));
    EXPECT_TRUE(printer.connections()[1].bytes.contains("SIZE 50"));

    printer.dropAfter(4);
    EXPECT_FALSE(test::await(bloc->printTest(d)));
    printer.refuse();
    EXPECT_FALSE(test::await(bloc->printTest(d)));
}

// A USB station through the USB channel: the page reaches the printer's device file; once the
// printer is unplugged the test fails, and the log says why.
TEST_F(PrinterTestPageTest, AUsbStationPrintsThroughItsDeviceFileAndFailsOnceUnplugged) {
    printer::UsbPrinterNode described;
    described.product = QStringLiteral("POS-80");
    test::FakeUsbPrinter device(described);
    test::ScopedUsbChannel usb;
    usb.database().nodes = {device.node()};
    const auto found = test::await(printer::PrinterManager::discovers());
    ASSERT_EQ(found.size(), 1u);
    POSPrinterDevice d = takeOverDiscovered(POSPrinterDevice::create(), found[0], false);
    d.name = QStringLiteral("Bar");
    EXPECT_EQ(d.type, ConnectionType::usb);
    EXPECT_EQ(d.vendorId, QStringLiteral("04b8"));
    EXPECT_TRUE(test::await(bloc->printTest(d)));
    EXPECT_TRUE(test::waitUntil([&] { return device.received().contains("Test Print for"); }));

    device.unplug();
    test::LogCapture log;
    EXPECT_FALSE(test::await(bloc->printTest(d)));
    EXPECT_TRUE(log.contains(QStringLiteral("USB printer \"POS-80\"")) && log.contains(QStringLiteral("cannot be opened")))
        << log.all().toStdString();
}

TEST_F(PrinterTestPageTest, AStationThatCannotBeStoredIsAnsweredWithTheFailure) {
    test::FakeNetworkPrinter printer;
    store->failWrites = true;
    std::vector<std::optional<QString>> answers;
    bloc->add(AddNewPrinterDeviceEvent{stationAt(printer), [&](std::optional<QString> a) { answers.push_back(a); }});
    ASSERT_TRUE(test::waitUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers.front().has_value());
    EXPECT_TRUE(store->printers.empty());
    store->failWrites = false;
    bloc->add(AddNewPrinterDeviceEvent{stationAt(printer), [&](std::optional<QString> a) { answers.push_back(a); }});
    ASSERT_TRUE(test::waitUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1].has_value());
    EXPECT_EQ(bloc->state().devices.size(), 1u);
}

TEST_F(PrinterTestPageTest, DeviceNameSavedOnlyWhenChangedAndNotBlank) {
    bloc->add(UpdateDeviceNameEvent{QStringLiteral("POS 1")});
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().deviceName == "POS 1"; }));
    DeviceNameViewModel vm(bloc);
    EXPECT_EQ(vm.savedName(), "POS 1");
    EXPECT_FALSE(vm.showSave());
    vm.setText(QStringLiteral("   "));
    EXPECT_FALSE(vm.showSave());
    vm.setText(QStringLiteral("POS 1"));
    EXPECT_FALSE(vm.showSave());
    vm.setText(QStringLiteral("POS 1 "));  // changed, spaces included
    EXPECT_TRUE(vm.showSave());
    vm.setText(QStringLiteral("  Bar 2 "));
    vm.save();
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().deviceName == "Bar 2"; }));
    EXPECT_EQ(store->getPrinterName(), "Bar 2");
    EXPECT_EQ(vm.savedName(), "Bar 2");
    EXPECT_FALSE(vm.showSave());
}

}  // namespace
}  // namespace pos
