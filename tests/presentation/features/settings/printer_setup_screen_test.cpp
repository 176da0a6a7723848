// The hardware settings' printer road as a manager walks it: from the settings screen a network
// printer station for the kitchen is created, bound to two of the demo shop's categories, test-printed on a fake
// printer, edited and deleted; leaving a changed printer and deleting ask first; a typed address
// is checked; the model editor and the label options. Both canvases, English, Vietnamese and
// Spanish, with a picture of every page.
#include "presentation/common/payment/payment_terminal_cubit.h"
#include "presentation/features/settings/hardware/hardware_view_models.h"
#include "presentation/features/settings/hardware/printer_station_view_model.h"
#include "presentation/features/settings/payout/payout_view_model.h"

#include "../../common/printer/printer_store.h"
#include "common/core/service_locator.h"
#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/remote/catalog_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "fakes/fake_catalog.h"
#include "fakes/fake_network_printer.h"
#include "fakes/fake_platform_services.h"
#include "fakes/fake_session_repositories.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/product_interactor.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/support/screen_fit.h"
#include "presentation/support/web_engine.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "printer_link/connectors.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QTest>
#include <algorithm>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

Category category(const char* id, const char* name) {
    Category c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromUtf8(name);
    c.visibility = ItemVisibilityEnum::visible;  // the catalogue keeps only shown categories
    return c;
}

// The holders the hardware pages use, in the registry as start-up puts them.
struct HardwareStack {
    TempDataManager data;
    std::shared_ptr<PrinterStore> printers = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> bloc;
    std::shared_ptr<MemoryDataManager> catalogueData = std::make_shared<MemoryDataManager>();
    std::shared_ptr<FakeProductInteractor> catalogueApi = std::make_shared<FakeProductInteractor>(catalogueData);
    std::shared_ptr<ProductBloc> catalogue;
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(nullptr, nullptr);
    std::shared_ptr<FakeNotificationSoundService> soundService = std::make_shared<FakeNotificationSoundService>();
    std::shared_ptr<FakeNotificationVoiceService> voiceService = std::make_shared<FakeNotificationVoiceService>();

    // The catalogue comes from the demo back office when one is given, else from a small fake.
    explicit HardwareStack(const QString& lang, DemoBackoffice* demo = nullptr) {
        PrinterDeviceBloc::Options o;
        o.connectAttempts = 1;
        o.closePause = 100ms;
        o.connectTimeout = 1000ms;
        o.writeTimeout = 1000ms;
        bloc = std::make_shared<PrinterDeviceBloc>(printers, nullptr, nullptr, queue, o);
        if (demo) {
            auto client = std::make_shared<net::HttpClient>(
                net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
            client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
            auto interactor = std::make_shared<ProductInteractorImpl>(
                std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), catalogueData),
                std::make_shared<CategoryRepositoryImpl>(std::make_shared<CategoryApi>(client)));
            catalogue = std::make_shared<ProductBloc>(catalogueData, interactor);
            catalogue->add(InitProductEvent{QStringLiteral("shop-hcm")});
            EXPECT_TRUE(waitUntil([this] { return catalogue->state().status == ProductStatus::success; }, 8000));
        } else {
            catalogueApi->categories = {category("c1", "Cà phê"), category("c2", "Trà"), category("c3", "Bánh")};
            catalogue = std::make_shared<ProductBloc>(catalogueData, catalogueApi);
            catalogue->add(InitProductEvent{QStringLiteral("s1")});
            EXPECT_TRUE(waitUntil([this] { return catalogue->state().categories.size() == 3; }));
        }
        UserState st;
        st.user = makeUser("m", {UserPermissionEnum::kiosk_hardware_setting});
        user->emitState(st);
        data.dm->saveLanguage(lang);
        S::load(lang);
        auto& l = getIt();
        l.reset();
        l.registerSingleton<UserCubit>(user);
        l.registerSingleton<LanguageCubit>(
            std::make_shared<LanguageCubit>(std::make_shared<LanguageInteractorImpl>(data.dm, voiceService), lang));
        l.registerSingleton<NotificationSoundCubit>(std::make_shared<NotificationSoundCubit>(
            std::make_shared<NotificationSoundInteractorImpl>(nullptr, data.dm, soundService, voiceService)));
        l.registerSingleton<PrinterDeviceBloc>(bloc);
        l.registerSingleton<ProductBloc>(catalogue);
    }
    ~HardwareStack() {
        DialogCenter::instance().dismissAll();
        queue.disposeAll();
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }
};

// Finds the fake printer on the network as the discovery would.
struct FoundOnNetwork {
    explicit FoundOnNetwork(const FakeNetworkPrinter& p) {
        const QString address = p.address();
        printer::TCPPrinterConnector::setDiscoverySources(
            [address]() -> QCoro::Task<std::vector<printer::TCPPrinterInfo>> {
                co_return std::vector<printer::TCPPrinterInfo>{
                    {address, 9100, QStringLiteral("TM-T82 Kitchen"), printer::PrinterSeries::TM_T82}};
            },
            []() -> QCoro::Task<std::vector<printer::TCPPrinterInfo>> { co_return std::vector<printer::TCPPrinterInfo>{}; });
    }
    ~FoundOnNetwork() { printer::TCPPrinterConnector::setDiscoverySources({}, {}); }
};

class PrinterSetupScreenTest : public ::testing::TestWithParam<std::tuple<Canvas, const char*>> {
protected:
    Canvas canvas() const { return std::get<0>(GetParam()); }
    QString lang() const { return QString::fromLatin1(std::get<1>(GetParam())); }
    QString shot(const char* page) const {
        return QStringLiteral("printer_%1_%2_%3").arg(QString::fromLatin1(page), QString::fromLatin1(canvas().name), lang());
    }
};

// Scrolls the page that holds the item until the item is in view (the form pages scroll).
void reveal(QuickFixture& ui, const QString& name) {
    QQuickItem* item = ui.findVisible(name);
    if (!item) return;
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
        if (!content) return;
        const QPointF at = item->mapToItem(content, QPointF(0, 0));
        const qreal maxY = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
        p->setProperty("contentY", std::clamp<qreal>(at.y() - 40, 0, maxY));
        ui.waitForFrame();
        return;
    }
}

// Clicks an item brought into view, after the buttons' shared tap throttle has passed.
bool tap(QuickFixture& ui, const QString& name) {
    spin(350);
    reveal(ui, name);
    return ui.click(name);
}

PrinterStationViewModel* editorModel(QuickFixture& ui) {
    QQuickItem* editor = ui.findVisible(QStringLiteral("printerStationEditor"));
    return editor ? editor->property("vm").value<PrinterStationViewModel*>() : nullptr;
}

TEST_P(PrinterSetupScreenTest, KitchenStationCreatedBoundTestedEditedAndDeleted) {
    const bool small = canvas().small;
    // The categories the station is bound to are the demo shop's own.
    DemoBackoffice demo;
    ASSERT_TRUE(demo.running());
    HardwareStack h(lang(), &demo);
    ASSERT_FALSE(h.catalogue->state().categories.empty());
    FakeNetworkPrinter printer;
    FoundOnNetwork found(printer);
    // The demo network printer listens on its own loopback address at the printers' port.
    ASSERT_EQ(printer.port(), 9100);

    AppRootOptions o;
    o.prepareWindow = false;
    AppRoot root(o);
    LayoutSwitch layout(small);
    QuickFixture ui;
    ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    root.installInto(ui.engine().rootContext());
    ui.setContextObject("AppHandler", &layout);
    const QString qml = QStringLiteral(
        "import QtQuick\nimport Pos.App\n"
        "Item { Loader { id: l; anchors.fill: parent }\n"
        "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/Settings/SettingScreen.qml', "
        "{firstIndex: 1, secondIndex: 1}) }");
    ASSERT_TRUE(ui.loadString(qml, canvas().size)) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("createPrinterStation") != nullptr; })) << ui.errors().toStdString();
    EXPECT_EQ(ui.findVisible("printersEnabled"), nullptr);  // no printers: no heading
    ui.settle();
    ui.screenshot(shot("list_empty"));

    // Create: name, printer from discovery, the kitchen ticket on, two categories.
    ASSERT_TRUE(tap(ui, "createPrinterStation"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("stationFormPage") != nullptr; }));
    PrinterStationViewModel* vm = editorModel(ui);
    ASSERT_TRUE(vm);
    vm->setDiscoveryDelayMs(100);
    EXPECT_FALSE(vm->editing());
    ASSERT_TRUE(tap(ui, "printerNameField"));
    ui.type(QStringLiteral("Kitchen"));
    EXPECT_EQ(vm->name(), "Kitchen");
    EXPECT_FALSE(vm->valid());  // no printer yet
    ui.settle();
    ui.screenshot(shot("form_new"));

    ASSERT_TRUE(tap(ui, "selectPrinter"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("foundPrinter_0") != nullptr; }, 8000));
    ui.settle();
    ui.screenshot(shot("discovery"));
    ASSERT_TRUE(ui.click("foundPrinter_0"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerModelCard") != nullptr; }));
    EXPECT_TRUE(vm->valid());
    EXPECT_EQ(vm->device().ip, printer.address());
    EXPECT_EQ(vm->device().modelSeries, "TM_T82");

    const QString kitchen = QStringLiteral("food_service_counter_receipt");
    ASSERT_TRUE(tap(ui, "billStatus_" + kitchen));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("billOn_" + kitchen) != nullptr; }));
    // The kit's picker: its rows drawn uncovered, a finger high, in the kit's type, and not past
    // the choice's own right edge (the sheet's edge is just beyond it).
    ui.settle();
    const QRectF choice = sceneRect(ui.findVisible("billStatus_" + kitchen));
    for (const QString& row : {"billOn_" + kitchen, "billOff_" + kitchen}) {
        SCOPED_TRACE(row.toStdString());
        QQuickItem* item = ui.findVisible(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(placeFault(ui.window(), item), "");
        EXPECT_GE(item->height(), 44);
        EXPECT_LE(sceneRect(item).right(), choice.right() + 8.5);
        EXPECT_GE(item->property("font").value<QFont>().pixelSize(), 14);
    }
    ui.screenshot(shot("bill_type_picker"));
    ASSERT_TRUE(ui.click("billOn_" + kitchen));
    ASSERT_TRUE(
        ui.waitFor([&] { return vm->device().billTypes == std::vector<BillType>{BillType::food_service_counter_receipt}; }));
    ui.settle();
    ui.screenshot(shot("form_kitchen"));

    ASSERT_TRUE(tap(ui, "billType_" + kitchen));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("optionEditorPage") != nullptr; }));
    ASSERT_TRUE(tap(ui, "allCategories"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("categoryChips") != nullptr; }));
    // Without a chosen category the choice is refused.
    ASSERT_TRUE(tap(ui, "optionsComplete"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("optionEditorPage") != nullptr; }));
    EXPECT_TRUE(vm->device().setting.applyAllCategories);
    ASSERT_TRUE(tap(ui, "categoryChips"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("catalogRow_cat-tra") != nullptr; }));
    ASSERT_TRUE(ui.click("catalogRow_cat-tra"));
    ASSERT_TRUE(ui.click("catalogRow_cat-cf"));
    ui.settle();
    ui.screenshot(shot("category_popup"));
    ASSERT_TRUE(tap(ui, "catalogConfirm"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("chipRemove_cat-cf") != nullptr; }));
    // A count below 0 is refused under the field; two copies are kept.
    const auto typeCopies = [&](const QString& text) {
        ASSERT_TRUE(tap(ui, "optCopies"));
        QTest::keyClick(ui.window(), Qt::Key_End);
        for (int i = 0; i < 4; ++i) QTest::keyClick(ui.window(), Qt::Key_Backspace);
        ui.type(text);
    };
    typeCopies(QStringLiteral("-1"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("optCopiesError") != nullptr; }));
    EXPECT_EQ(ui.findVisible("optCopiesError")->property("text").toString(), S::current().invalidNumberOfCopies());
    ui.settle();
    ui.screenshot(shot("options_copies_refused"));
    typeCopies(QStringLiteral("2"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("optCopiesError") == nullptr; }));
    ui.settle();
    ui.screenshot(shot("options_kitchen"));
    ASSERT_TRUE(tap(ui, "optionsComplete"));
    ASSERT_TRUE(ui.waitFor(
        [&] { return ui.findVisible("stationFormPage") != nullptr && ui.findVisible("optionEditorPage") == nullptr; }));
    EXPECT_EQ(vm->device().setting.categoryIds, (std::vector<QString>{"cat-tra", "cat-cf"}));
    EXPECT_FALSE(vm->device().setting.applyAllCategories);

    // The test page reaches the fake printer before anything is stored.
    ASSERT_TRUE(ui.click("printTestButton"));
    ASSERT_TRUE(printer.waitForClosed(1));
    ASSERT_TRUE(ui.waitFor([&] { return !vm->testBusy(); }));
    EXPECT_TRUE(printer.allBytes().contains("Kitchen"));
    EXPECT_TRUE(h.printers->printers.empty());
    ASSERT_FALSE(root.toasts()->toasts().isEmpty());
    EXPECT_EQ(root.toasts()->toasts().last().toMap().value("message").toString(), S::current().printTestSuccess());

    ASSERT_TRUE(tap(ui, "completeStation"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerStationEditor") == nullptr; }));
    ASSERT_EQ(h.printers->printers.size(), 1u);
    const POSPrinterDevice stored = h.printers->printers.front();
    EXPECT_EQ(stored.name, "Kitchen");
    EXPECT_EQ(stored.billTypes, std::vector<BillType>{BillType::food_service_counter_receipt});
    EXPECT_EQ(stored.setting.categoryIds, (std::vector<QString>{"cat-tra", "cat-cf"}));
    EXPECT_EQ(stored.setting.numberConsecutive.foodServiceCounterReceipt, 2);
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerRow_Kitchen") != nullptr; }));
    EXPECT_NE(ui.findVisible("printersEnabled"), nullptr);
    ui.settle();
    ui.screenshot(shot("list_one"));

    // Edit: the stored station opens with its values and keeps its id.
    ASSERT_TRUE(ui.click("printerRow_Kitchen"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("deleteStation") != nullptr; }));
    vm = editorModel(ui);
    ASSERT_TRUE(vm && vm->editing());
    ASSERT_TRUE(tap(ui, "printerNameField"));
    ui.type(QStringLiteral(" 2"));
    ui.settle();
    ui.screenshot(shot("form_edit"));
    ASSERT_TRUE(tap(ui, "completeStation"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerRow_Kitchen 2") != nullptr; }));
    ASSERT_EQ(h.printers->printers.size(), 1u);
    EXPECT_EQ(h.printers->printers.front().id, stored.id);

    // A failing printer is reported as such.
    printer.refuse();
    ASSERT_TRUE(ui.click("printerRow_Kitchen 2"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printTestButton") != nullptr; }));
    vm = editorModel(ui);
    ASSERT_TRUE(ui.click("printTestButton"));
    ASSERT_TRUE(ui.waitFor([&] { return !vm->testBusy(); }, 8000));
    EXPECT_EQ(root.toasts()->toasts().last().toMap().value("message").toString(), S::current().connectionToDeviceFailed());

    // Delete asks first; Back keeps the station.
    ASSERT_TRUE(tap(ui, "deleteStation"));
    ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().printerDeleteConfirm());
    DialogCenter::instance().top()->back();
    spin(100);
    EXPECT_EQ(h.printers->printers.size(), 1u);
    ASSERT_TRUE(tap(ui, "deleteStation"));
    ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerStationEditor") == nullptr; }));
    ASSERT_TRUE(ui.waitFor([&] { return h.printers->printers.empty() && ui.findVisible("printersEnabled") == nullptr; }));
}

TEST_P(PrinterSetupScreenTest, AddressModelLabelAndLeavingAChangedPrinter) {
    const bool small = canvas().small;
    DemoBackoffice demo;
    ASSERT_TRUE(demo.running());
    HardwareStack h(lang(), &demo);
    AppRootOptions o;
    o.prepareWindow = false;
    AppRoot root(o);
    LayoutSwitch layout(small);
    QuickFixture ui;
    ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    root.installInto(ui.engine().rootContext());
    ui.setContextObject("AppHandler", &layout);
    printer::TCPPrinterConnector::setDiscoverySources(
        []() -> QCoro::Task<std::vector<printer::TCPPrinterInfo>> { co_return std::vector<printer::TCPPrinterInfo>{}; },
        []() -> QCoro::Task<std::vector<printer::TCPPrinterInfo>> { co_return std::vector<printer::TCPPrinterInfo>{}; });
    const QString qml = QStringLiteral(
        "import QtQuick\nimport Pos.App\n"
        "Item { Loader { id: l; anchors.fill: parent }\n"
        "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/Settings/SettingScreen.qml', "
        "{firstIndex: 1, secondIndex: 1}) }");
    ASSERT_TRUE(ui.loadString(qml, canvas().size)) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("createPrinterStation") != nullptr; }));
    ASSERT_TRUE(tap(ui, "createPrinterStation"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("stationFormPage") != nullptr; }));
    PrinterStationViewModel* vm = editorModel(ui);
    ASSERT_TRUE(vm);
    vm->setDiscoveryDelayMs(50);

    // Nothing found: the empty picture; the address is typed instead.
    ASSERT_TRUE(tap(ui, "selectPrinter"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("discoverPage") != nullptr && !vm->detecting(); }, 5000));
    ui.settle();
    ui.screenshot(shot("discovery_none"));
    ASSERT_TRUE(tap(ui, "advancedSetup"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("ipField") != nullptr; }));
    ASSERT_TRUE(ui.click("ipField"));
    ui.type(QStringLiteral("192.168.1.300"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("ipError") != nullptr; }));
    EXPECT_EQ(ui.findVisible("ipError")->property("text").toString(), S::current().printerInvalidIp());
    EXPECT_FALSE(vm->addressValid());
    EXPECT_FALSE(vm->applyAddress(QStringLiteral("192.168.1.300")));
    EXPECT_FALSE(vm->hasPrinter());
    ui.settle();
    ui.screenshot(shot("address_refused"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(ui.window(), Qt::Key_Backspace);
    ui.type(QStringLiteral("20 "));
    ASSERT_TRUE(ui.waitFor([&] { return vm->addressValid(); }));
    ASSERT_TRUE(tap(ui, "ipDone"));
    // Straight back to the form, past the discovery page.
    ASSERT_TRUE(
        ui.waitFor([&] { return ui.findVisible("stationFormPage") != nullptr && ui.findVisible("discoverPage") == nullptr; }));
    EXPECT_EQ(vm->device().ip, "192.168.1.20");
    EXPECT_EQ(vm->device().paperSize, DevicePaperSize::mm80);
    ASSERT_NE(ui.findVisible("modelCardEdit"), nullptr);

    // The unknown model takes its type and paper on the model page; back drops the choice.
    ASSERT_TRUE(tap(ui, "printerModelCard"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("modelEditorPage") != nullptr; }));
    ASSERT_TRUE(ui.click("typeDotMatrix"));
    ASSERT_TRUE(ui.click("paper_mm58"));
    ui.settle();
    ui.screenshot(shot("model"));
    ASSERT_TRUE(ui.click("editorBack"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("modelEditorPage") == nullptr; }));
    EXPECT_EQ(vm->device().deviceType, POSDeviceType::thermal);
    ASSERT_TRUE(tap(ui, "printerModelCard"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("modelEditorPage") != nullptr; }));
    ASSERT_TRUE(ui.click("typeDotMatrix"));
    ASSERT_TRUE(tap(ui, "modelComplete"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("modelEditorPage") == nullptr; }));
    EXPECT_EQ(vm->device().deviceType, POSDeviceType::dot_matrix);
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("billStatus_customer_receipt") != nullptr; }));
    EXPECT_FALSE(ui.findVisible("billType_customer_receipt")->isEnabled());  // an impact printer takes no receipts

    // Label mode: the label options in place of the bill types; the paper limits keep
    // "Complete" off.
    ASSERT_TRUE(tap(ui, "printerNameField"));
    ui.type(QStringLiteral("Labels"));
    ASSERT_TRUE(tap(ui, "modeLabel"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("labelPaper_width") != nullptr; }));
    EXPECT_EQ(ui.findVisible("billType_customer_receipt"), nullptr);
    EXPECT_TRUE(vm->valid());
    vm->setLabel(QStringLiteral("width"), QStringLiteral("101"));
    EXPECT_FALSE(vm->valid());
    EXPECT_EQ(vm->label().widthError,
              small ? QString() : QStringLiteral("Value must be less than or equal to 100."));
    vm->setLabel(QStringLiteral("width"), QString());
    EXPECT_EQ(vm->device().setting.paperWidth, 101);  // an emptied field keeps the size
    vm->setLabel(QStringLiteral("width"), QStringLiteral("100"));
    EXPECT_TRUE(vm->valid());
    ui.settle();
    ui.screenshot(shot("label_options"));

    // Labels for one product of the demo shop, found by a search without its accents.
    ASSERT_TRUE(tap(ui, "applyForProduct"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("productChips") != nullptr; }));
    EXPECT_FALSE(vm->device().setting.applyAllCategories);
    ASSERT_TRUE(tap(ui, "productChips"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("catalogSearch") != nullptr; }));
    ASSERT_TRUE(ui.click("catalogSearch"));
    ui.type(QStringLiteral("tra sen"));
    ASSERT_TRUE(
        ui.waitFor([&] { return ui.findVisible("catalogRow_p13") != nullptr && ui.findVisible("catalogRow_p12") == nullptr; }));
    ASSERT_TRUE(ui.click("catalogRow_p13"));
    ui.settle();
    ui.screenshot(shot("product_popup"));
    ASSERT_TRUE(tap(ui, "catalogConfirm"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("chipRemove_p13") != nullptr; }));
    EXPECT_EQ(vm->device().setting.productIds, std::vector<QString>{QStringLiteral("p13")});
    EXPECT_TRUE(vm->device().setting.categoryIds.empty());
    ui.settle();
    ui.screenshot(shot("label_product"));

    // Leaving the changed printer asks; Back keeps the editor open.
    ASSERT_TRUE(ui.click("editorBack"));
    ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().printerLeaveConfirm());
    DialogCenter::instance().top()->back();
    spin(100);
    EXPECT_NE(ui.findVisible("printerStationEditor"), nullptr);
    EXPECT_TRUE(h.printers->printers.empty());

    // The printer made by hand is stored as the label printer it became: no bill types.
    ASSERT_TRUE(tap(ui, "completeStation"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerStationEditor") == nullptr; }));
    ASSERT_EQ(h.printers->printers.size(), 1u);
    const POSPrinterDevice stored = h.printers->printers.front();
    EXPECT_EQ(stored.name, "Labels");
    EXPECT_EQ(stored.ip, "192.168.1.20");
    EXPECT_EQ(stored.type, ConnectionType::tcp);
    EXPECT_EQ(stored.port, 9100);
    EXPECT_EQ(stored.mode, DevicePrinterMode::label);
    EXPECT_EQ(stored.deviceType, POSDeviceType::dot_matrix);
    EXPECT_TRUE(stored.billTypes.empty());
    EXPECT_EQ(stored.setting.paperWidth, 100);
    EXPECT_EQ(stored.setting.productIds, std::vector<QString>{QStringLiteral("p13")});
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerRow_Labels") != nullptr; }));
    ui.settle();
    ui.screenshot(shot("list_label"));

    // Opened and left unchanged: no question. Changed and left: asked, and the stored printer
    // stays as it was.
    ASSERT_TRUE(ui.click("printerRow_Labels"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("deleteStation") != nullptr; }));
    ASSERT_TRUE(tap(ui, "editorBack"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerStationEditor") == nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
    ASSERT_TRUE(ui.click("printerRow_Labels"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("deleteStation") != nullptr; }));
    ASSERT_TRUE(tap(ui, "modeReceipt"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("billType_food_service_counter_receipt") != nullptr; }));
    ASSERT_TRUE(ui.click("editorBack"));
    ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("printerStationEditor") == nullptr; }));
    ASSERT_EQ(h.printers->printers.size(), 1u);
    EXPECT_EQ(h.printers->printers.front(), stored);
    printer::TCPPrinterConnector::setDiscoverySources({}, {});
}

// The other hardware pages over the demo back office: the device name, a printer profile taken
// over, the payment terminals and the payout page.
TEST_P(PrinterSetupScreenTest, DeviceNameProfilesTerminalsAndPayoutAgainstTheDemo) {
    const bool small = canvas().small;
    DemoBackoffice demo;
    ASSERT_TRUE(demo.running());
    HardwareStack h(lang());
    auto client = std::make_shared<net::HttpClient>(
        net::HttpClientOptions{demo.baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
    client->addInterceptor(std::make_shared<BearerToken>(demo.token()));
    std::shared_ptr<AppRepository> app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
    PaymentInteractorImpl::Repositories r;
    r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), h.data.dm);
    auto auth = std::make_shared<FakeAuthRepository>();
    auth->token = demo.token();
    auth->cache = UserCache{QStringLiteral("demo"), {}};
    PortalAddressOptions po;
    const QString base = demo.baseUrl();
    po.portalWebUrl = [base] { return base; };
    auto& l = getIt();
    l.registerSingleton<AppRepository>(app);
    l.registerSingleton<SyncPrinterProfileCubit>(std::make_shared<SyncPrinterProfileCubit>(h.data.dm, app));
    l.registerSingleton<PaymentTerminalCubit>(std::make_shared<PaymentTerminalCubit>(std::make_shared<PaymentInteractorImpl>(r)));
    l.registerSingleton<AuthRepository>(auth);
    // The portal page is opened for the signed-in employee of the demo brand.
    auto employee = std::make_shared<UserCubit>(auth, std::make_shared<FakeShiftRepository>());
    l.registerSingleton<PortalAddressHolder>(std::make_shared<PortalAddressHolder>(employee, auth, po));
    h.bloc->add(UpdateDeviceNameEvent{QStringLiteral("Counter 1")});
    spin(50);

    AppRootOptions o;
    o.prepareWindow = false;
    AppRoot root(o);
    LayoutSwitch layout(small);
    const auto open = [&](QuickFixture& ui, const QString& url, const QString& props) {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        root.installInto(ui.engine().rootContext());
        ui.setContextObject("AppHandler", &layout);
        const QString qml = QStringLiteral(
                                "import QtQuick\nimport Pos.App\nItem { Loader { id: l; anchors.fill: parent }\n"
                                "  Component.onCompleted: l.setSource('%1', %2) }")
                                .arg(url, props);
        return ui.loadString(qml, canvas().size);
    };
    const QString settings = QStringLiteral("qrc:/qt/qml/Pos/Features/Settings/SettingScreen.qml");

    {  // The device name: "Save change" only for a changed, non-blank name; stored trimmed.
        QuickFixture ui;
        ASSERT_TRUE(open(ui, settings, QStringLiteral("{firstIndex: 1, secondIndex: 0}"))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("deviceNameField") != nullptr; })) << ui.errors().toStdString();
        EXPECT_EQ(ui.findVisible("deviceNameSave"), nullptr);
        ASSERT_TRUE(ui.click("deviceNameField"));
        ui.type(QStringLiteral(" B "));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("deviceNameSave") != nullptr; }));
        ui.settle();
        ui.screenshot(shot("device_name"));
        ASSERT_TRUE(tap(ui, "deviceNameSave"));
        ASSERT_TRUE(ui.waitFor([&] { return h.bloc->state().deviceName == QStringLiteral("Counter 1 B"); }));
        EXPECT_EQ(h.printers->getPrinterName(), QStringLiteral("Counter 1 B"));
        EXPECT_EQ(ui.findVisible("deviceNameSave"), nullptr);
        if (small) {  // saved, the page closed: the hardware menu lists its entries
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("mobileMenu/hardwareSetting") != nullptr; }));
            ASSERT_TRUE(tap(ui, "mobileMenu/hardwareSetting"));
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("mobilePage/hardwareSetting") != nullptr; }));
            spin(400);
            ui.settle();
            ui.screenshot(shot("hardware_menu"));
        }
    }
    {  // A printer profile from the back office replaces the printers, after the question.
        QuickFixture ui;
        ASSERT_TRUE(open(ui, settings, QStringLiteral("{firstIndex: 1, secondIndex: 1}"))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("syncPrinterProfile") != nullptr; }));
        ASSERT_TRUE(tap(ui, "syncPrinterProfile"));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("profile_profile-bar") != nullptr; }, 8000));
        ASSERT_TRUE(ui.click("profilePick_profile-bar"));
        ui.settle();
        ui.screenshot(shot("sync_profile"));
        ASSERT_TRUE(tap(ui, "profileConfirm"));
        ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        DialogCenter::instance().top()->confirm();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("syncProfilePage") == nullptr; }));
        ASSERT_TRUE(ui.waitFor([&] { return h.printers->printers.size() == 2; }));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(QString::fromUtf8("printerRow_Bếp")) != nullptr; }));
        ui.settle();
        ui.screenshot(shot("list_profile"));
    }
    {  // Several terminals and none kept: the cashier is asked to choose.
        QuickFixture ui;
        ASSERT_TRUE(open(ui, settings, QStringLiteral("{firstIndex: 1, secondIndex: 2}"))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("terminal_FX-1002") != nullptr; }, 8000));
        EXPECT_NE(ui.findVisible("terminalChooseHint"), nullptr);
        ASSERT_TRUE(ui.click("terminalRadio_FX-1002"));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("terminalSave") != nullptr; }));
        ui.settle();
        ui.screenshot(shot("terminals"));
        ASSERT_TRUE(tap(ui, "terminalSave"));
        ASSERT_TRUE(ui.waitFor([&] { return h.data.dm->getTerminal() == QStringLiteral("FX-1002"); }));
        EXPECT_TRUE(ui.waitFor([&] { return ui.findVisible("terminalChooseHint") == nullptr; }));
    }
    const auto listed = [&demo](const nlohmann::json& terminals) {
        demo.clearFaults();
        demo.fault({{"path", "/api/v1/kiosk/management/payment/terminals"},
                    {"body", {{"data", terminals}, {"errors", nullptr}, {"isSuccess", true}}}});
    };
    {  // None listed: the kept terminal is forgotten; nothing to choose and nothing to save.
        listed(nlohmann::json::array());
        QuickFixture ui;
        ASSERT_TRUE(open(ui, settings, QStringLiteral("{firstIndex: 1, secondIndex: 2}"))) << ui.errors().toStdString();
        ASSERT_TRUE(
            ui.waitFor([&] { return ui.findVisible("paymentTerminalPage") != nullptr && !h.data.dm->getTerminal(); }, 8000));
        EXPECT_EQ(ui.findVisible("terminalChooseHint"), nullptr);
        EXPECT_EQ(ui.findVisible("terminalSave"), nullptr);
        ui.settle();
        ui.screenshot(shot("terminals_none"));
    }
    {  // Exactly one: it is taken by itself and kept.
        listed({{{"name", "Quầy thu ngân"}, {"serialNumber", "FX-2001"}}});
        QuickFixture ui;
        ASSERT_TRUE(open(ui, settings, QStringLiteral("{firstIndex: 1, secondIndex: 2}"))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("terminal_FX-2001") != nullptr; }, 8000));
        ASSERT_TRUE(ui.waitFor([&] { return h.data.dm->getTerminal() == QStringLiteral("FX-2001"); }));
        EXPECT_EQ(ui.findVisible("terminalChooseHint"), nullptr);
        EXPECT_EQ(ui.findVisible("terminalSave"), nullptr);
        ui.settle();
        ui.screenshot(shot("terminals_one"));
        demo.clearFaults();
    }
    {  // The payout page: the portal's form until the account exists, then the account.
        prepareWebEngine();
        QuickFixture ui;
        ASSERT_TRUE(open(ui, QStringLiteral("qrc:/qt/qml/Pos/Features/Settings/PayoutScreen.qml"), QStringLiteral("{}")))
            << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("payoutForm") != nullptr; }, 8000)) << ui.errors().toStdString();
        auto* vm = ui.find("payoutScreen")->findChild<PayoutViewModel*>();
        ASSERT_TRUE(vm);
        ASSERT_TRUE(ui.waitFor([&] { return !vm->formUrl().isEmpty(); }));
        // The portal's form as the cashier sees it: once the page has loaded, not its white start.
        if (webEngineAvailable()) {
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("webEngineView") != nullptr; }, 8000));
            QQuickItem* page = ui.findVisible("webEngineView");
            ASSERT_TRUE(ui.waitFor(
                [&] { return !page->property("loading").toBool() && page->property("loadProgress").toInt() == 100 &&
                             !page->property("title").toString().isEmpty(); },
                10000))
                << page->property("title").toString().toStdString();
            // The engine paints a loaded page a moment later, in its own process.
            EXPECT_TRUE(ui.waitFor([&] { return blankPictureFault(ui.window(), ui.window()->grabWindow()).empty(); }, 10000))
                << "the form is drawn";
            ui.screenshot(shot("payout_form"));
        }
        const nlohmann::json body = {
            {"userId", "user-manager"},
            {"payout",
             {{"id", "po-1"},
              {"merchantId", "MER-1"},
              {"status", "VERIFIED"},
              {"paymentInstruments",
               nlohmann::json::array(
                   {{{"name", "Visa"}, {"enabled", true}, {"lastFour", "4242"}, {"instrumentType", "PAYMENT_CARD"}},
                    {{"name", "Vietcombank"},
                     {"enabled", true},
                     {"bankCode", "970436"},
                     {"maskedAccountNumber", "******3344"}}})}}}};
        ASSERT_EQ(demo.call("POST", QStringLiteral("/__control/printer-setup"), QByteArray::fromStdString(body.dump())).first,
                  200);
        vm->onNavigated(vm->formUrl() + QStringLiteral("?status=success"));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("payoutCard_1") != nullptr; }, 8000));
        ui.settle();
        ui.screenshot(shot("payout_account"));
    }
}

INSTANTIATE_TEST_SUITE_P(CanvasesAndLanguages, PrinterSetupScreenTest,
                         ::testing::Combine(::testing::Values(kDesktopCanvas, kSmallCanvas), ::testing::Values("en", "vi", "es")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// ---- the options editor of one bill type -------------------------------------------------------
// It edits a working copy that reaches the printer being edited only through its Complete, counts
// copies per bill type, and refuses an empty choice of categories or products.

class PrinterOptionsEditor : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        vm.setToasts(&toasts);
    }
    void TearDown() override { queue.disposeAll(); }
    QString lastToast() const {
        return toasts.toasts().isEmpty() ? QString() : toasts.toasts().last().toMap().value("message").toString();
    }
    static constexpr int kKitchen = int(BillType::food_service_counter_receipt);

    TempDataManager data;
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers = std::make_shared<PrinterDeviceBloc>(data.dm, nullptr, nullptr, queue);
    PrinterStationViewModel vm{printers, nullptr};
    ToastCenter toasts{nullptr};
};

TEST_F(PrinterOptionsEditor, CopiesPerBillTypeAndNothingReachesThePrinterBeforeComplete) {
    vm.beginOptions(kKitchen);
    EXPECT_FALSE(vm.options().on);
    vm.setOption(QStringLiteral("on"), true);
    vm.setOption(QStringLiteral("showPrice"), true);
    vm.setOption(QStringLiteral("copies"), QStringLiteral("3"));
    EXPECT_TRUE(vm.options().copiesError.isEmpty());
    // Left by the back arrow: the printer being edited is as it was.
    EXPECT_TRUE(vm.device().billTypes.empty());
    EXPECT_FALSE(vm.device().setting.showPrice);
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 1);

    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().billTypes, std::vector<BillType>{BillType::food_service_counter_receipt});
    EXPECT_TRUE(vm.device().setting.showPrice);
    const PrinterNumberConsecutive counts = vm.device().setting.numberConsecutive;
    EXPECT_EQ(counts.foodServiceCounterReceipt, 3);
    EXPECT_EQ(counts.customerReceipt, 1);
    EXPECT_EQ(counts.shiftReceipt, 1);
    EXPECT_EQ(counts.afterServingTheDishReceipt, 1);

    // A count that does not read says so under the field and is stored as one copy.
    for (const char* text : {"", "  ", "-", "two", "-1", " -3 "}) {
        vm.beginOptions(kKitchen);
        EXPECT_EQ(vm.options().copies, QStringLiteral("3"));
        vm.setOption(QStringLiteral("copies"), QString::fromLatin1(text));
        EXPECT_EQ(vm.options().copiesError, S::current().invalidNumberOfCopies()) << text;
        EXPECT_EQ(vm.options().copies, QString::fromLatin1(text));  // the field keeps what was typed
        ASSERT_TRUE(vm.confirmOptions());
        EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 1) << text;
        vm.beginOptions(kKitchen);
        vm.setOption(QStringLiteral("copies"), QStringLiteral("3"));
        ASSERT_TRUE(vm.confirmOptions());
    }
    // The shift report has its own count.
    vm.beginOptions(int(BillType::shift_receipt));
    EXPECT_EQ(vm.options().copies, QStringLiteral("1"));
    vm.setOption(QStringLiteral("copies"), QStringLiteral("2"));
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().setting.numberConsecutive.shiftReceipt, 2);
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 3);

    // The label options' count follows the same rule.
    vm.setLabel(QStringLiteral("copies"), QStringLiteral("-2"));
    EXPECT_EQ(vm.label().copiesError, S::current().invalidNumberOfCopies());
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 1);
    vm.setLabel(QStringLiteral("copies"), QStringLiteral("0"));
    EXPECT_TRUE(vm.label().copiesError.isEmpty());
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 0);
}

TEST_F(PrinterOptionsEditor, AnEmptyChoiceIsRefusedAndAllCategoriesForgetsTheChosenOnes) {
    vm.beginOptions(kKitchen);
    EXPECT_EQ(vm.options().choice.applyFor, QStringLiteral("category"));
    EXPECT_TRUE(vm.options().choice.allCategories);

    // By product with none chosen: refused, even with the kitchen ticket off.
    vm.setOption(QStringLiteral("applyFor"), QStringLiteral("product"));
    EXPECT_FALSE(vm.options().choice.allCategories);
    EXPECT_FALSE(vm.confirmOptions());
    EXPECT_EQ(lastToast(), S::current().selectProductsRequired());
    vm.setOption(QStringLiteral("on"), false);
    EXPECT_FALSE(vm.confirmOptions());
    vm.setOption(QStringLiteral("productIds"), QVariantList{QStringLiteral("p13")});
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().setting.productIds, std::vector<QString>{QStringLiteral("p13")});
    EXPECT_TRUE(vm.device().setting.categoryIds.empty());
    EXPECT_FALSE(vm.device().setting.applyAllCategories);

    // Opened again it is still by product; back to categories starts from all of them.
    vm.beginOptions(kKitchen);
    EXPECT_EQ(vm.options().choice.applyFor, QStringLiteral("product"));
    vm.setOption(QStringLiteral("applyFor"), QStringLiteral("category"));
    EXPECT_TRUE(vm.options().choice.allCategories);
    EXPECT_TRUE(vm.options().choice.productIds.isEmpty());
    vm.setOption(QStringLiteral("allCategories"), false);
    EXPECT_FALSE(vm.confirmOptions());
    EXPECT_EQ(lastToast(), S::current().selectCategoriesRequired());
    EXPECT_EQ(vm.device().setting.productIds, std::vector<QString>{QStringLiteral("p13")});  // refused: unchanged
    vm.setOption(QStringLiteral("categoryIds"), QVariantList{QStringLiteral("c1"), QStringLiteral("c2")});
    EXPECT_TRUE(vm.options().showRelevant);
    // Ticking all categories again stores none of the chosen ones.
    vm.setOption(QStringLiteral("allCategories"), true);
    EXPECT_FALSE(vm.options().showRelevant);
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_TRUE(vm.device().setting.applyAllCategories);
    EXPECT_TRUE(vm.device().setting.categoryIds.empty());
    EXPECT_TRUE(vm.device().setting.productIds.empty());
}

}  // namespace
