// The audit form on screen against the demo inventory service: a draft and a completed audit
// created (each missing part giving its messages for both buttons, the name sent as typed), a
// save whose answer does not tell shown as the audits show it and never sent twice, an
// audit whose lines lie beyond the first stock rows edited with every line shown and sent, a save
// refused for a row the search hides and one made just after typing, the rows kept with their
// figures when another warehouse is chosen and all gone when the field is cleared, the layout at
// 600 and 599 px and the drawer per device, the camera sheet of the quick add adding the
// ingredients whose codes it is shown; pictures of the form wide and narrow, of the drawer and of
// the camera sheet over the form in English, Spanish and Vietnamese.
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/audit/inventory_audit_modify_view_model.h"
#include "presentation/features/inventory/common/audit_quick_add_model.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"

#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "fakes/fake_clock.h"
#include "fakes/image_frame_source.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/barcode_pictures.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace pos::inventory {
namespace {

using FormJson = nlohmann::json;

struct FormLanguage {
    const char* code;
    const char* tag;
};
const FormLanguage kFormLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

// The milk's QR code and the coffee's Code 128 symbol (its SKU in lower case), written once.
struct FormCodePictures {
    FormCodePictures() {
        milk = test::writePng(test::barcodePicture(test::BarcodeKind::qr, QStringLiteral("MILK-1L")), dir.path(),
                              QStringLiteral("milk_qr"));
        coffee = test::writePng(test::barcodePicture(test::BarcodeKind::code128, QStringLiteral("cof-1kg"), 360, 120), dir.path(),
                                QStringLiteral("coffee_code128"));
    }
    QTemporaryDir dir;
    QString milk, coffee;
};
const FormCodePictures& formCodePictures() {
    static const FormCodePictures pictures;
    return pictures;
}

constexpr const char* kAuditFormHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    property string shownId
    InventoryAuditModifyScreen { anchors.fill: parent; routeName: "/audit/modify"; auditId: parent.shownId }
}
)";

class AuditModifyScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::shared_ptr<gql::Client>(std::move(client));
        repository = std::make_shared<AuditDetailRepositoryImpl>(*shared);
        section = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                   std::make_shared<IngredientRepositoryImpl>(shared));
        test::await(section->getAllWarehouses());
        InventoryAuditModifyViewModel::setHolderSource([this] {
            cubit = std::make_shared<AuditDetailCubit>(repository, std::make_shared<AuditRepositoryImpl>(*shared));
            return cubit;
        });
        InventoryAuditModifyViewModel::setInventorySource([this] { return section; });
        navigator = std::make_unique<InventoryNavigator>([this] { return small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/audit"));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        if (cubit) cubit->close();
        if (section) section->close();
        InventoryAuditModifyViewModel::setHolderSource({});
        InventoryAuditModifyViewModel::setInventorySource({});
        navigator.reset();
        S::load(QStringLiteral("en_US"));
    }

    // Opens the form (a new audit without id) as the list does, on a window of `size`.
    void open(bool smallDevice, QSize size, const char* id = "", const char* language = "en_US") {
        small = smallDevice;
        S::load(QString::fromLatin1(language));
        cubit.reset();
        InventoryAuditModifyArgs args;
        if (*id) args.id = QString::fromLatin1(id);
        InventoryNavigate::pushNamed(QStringLiteral("/audit/modify"), args);
        openScreenHost(smallDevice);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kAuditFormHost), size)) << ui->errors().toStdString();
        QObject* host = ui->window()->contentItem()->childItems().value(0);
        ASSERT_NE(host, nullptr);
        host->setProperty("shownId", QString::fromLatin1(id));
        ASSERT_TRUE(ui->waitFor([&] { return cubit != nullptr && vm() != nullptr; }));
        if (*id) {
            ASSERT_TRUE(ui->waitFor([&] { return cubit->state().status == AuditDetailStatus::success; }, 15000));
        }
        ASSERT_TRUE(ui->settle());
    }
    void open(const test::Canvas& c, const char* id = "", const char* language = "en_US") { open(c.small, c.size, id, language); }
    InventoryAuditModifyViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryAuditModifyScreen"));
        return screen ? screen->findChild<InventoryAuditModifyViewModel*>() : nullptr;
    }
    // Chooses the warehouse as the field's sheet does and waits for its stock.
    void choose(const char* warehouse) {
        vm()->chooseWarehouse(QString::fromLatin1(warehouse));
        ASSERT_TRUE(ui->waitFor([&] { return !cubit->state().ingredientQuantities.empty(); }, 10000));
        ASSERT_TRUE(ui->settle());
    }
    void typeName(const QString& name) {
        vm()->editName(name);
        vm()->nameEditingComplete();
        ASSERT_TRUE(ui->waitForFrame());
    }
    // A SKU typed into the scan field of the form's quick add.
    void scan(const char* sku) {
        vm()->quickAddModel()->submitScan(QString::fromLatin1(sku));
        ASSERT_TRUE(ui->waitForFrame());
    }
    // Types `text` into the actual-quantity field of card `row`.
    bool typeActual(int row, const QString& text) {
        QQuickItem* card = ui->findVisible(QStringLiteral("countedCard_%1").arg(row));
        QQuickItem* input = nullptr;
        if (card)
            for (QQuickItem* i : card->findChildren<QQuickItem*>(QStringLiteral("countedActual")))
                if (i->isVisible()) input = i;
        if (!input) return false;
        QTest::qWait(320);
        ui->clickAt(input->mapToScene(QPointF(input->width() / 2, input->height() / 2)));
        if (!ui->waitFor([&] { return input->hasActiveFocus(); })) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(text);
        return ui->waitForFrame();
    }
    bool cardInvalid(int row) {
        QQuickItem* card = ui->findVisible(QStringLiteral("countedCard_%1").arg(row));
        return card && ui->findVisible(QStringLiteral("countedError")) != nullptr &&
               !card->findChildren<QQuickItem*>(QStringLiteral("countedError")).isEmpty() &&
               card->findChildren<QQuickItem*>(QStringLiteral("countedError")).first()->isVisible();
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    bool tap(const char* name) { return tap(QString::fromLatin1(name)); }
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    QVariantMap toastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QVariantMap{} : all.last().toMap();
    }
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = FormJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    // The request of the last save.
    FormJson lastSaved(const std::string& operation) {
        FormJson found;
        for (const auto& r : service->requests()) {
            const auto body = FormJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) found = body["variables"]["request"];
        }
        return found;
    }
    QString textOf(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    bool shown(const char* name) { return ui->findVisible(QString::fromLatin1(name)) != nullptr; }
    QObject* drawer() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryAuditModifyScreen"));
        return screen ? screen->findChild<QObject*>(QStringLiteral("auditDrawer")) : nullptr;
    }
    // The list button of the scan row, and the drawer all the way in.
    bool openDrawer() {
        if (!tap("quickAddList") || !drawer()) return false;
        return ui->waitFor([&] { return drawer()->property("opened").toBool(); }) && ui->settle();
    }
    // Both buttons refuse with the toast and send nothing.
    void expectRefused(const char* what) {
        SCOPED_TRACE(what);
        for (const char* button : {"auditDraft", "auditCompleted"}) {
            SCOPED_TRACE(button);
            const int creates = sent("CreateInventoryAudit");
            const int before = lastToastId();
            ASSERT_TRUE(tap(button));
            const QVariantMap toast = toastAfter(before);
            EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("error"));
            EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
            EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().pleaseFillInAllRequiredFields());
            EXPECT_EQ(sent("CreateInventoryAudit"), creates);
        }
    }
    QString shot(const char* what, const char* canvas, const FormLanguage& l) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-audit-form-%1-%2-%3")
                                  .arg(QLatin1String(what), QLatin1String(canvas), QLatin1String(l.tag)));
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<AuditDetailRepositoryImpl> repository;
    std::shared_ptr<AuditDetailCubit> cubit;
    std::shared_ptr<InventoryCubit> section;
    std::unique_ptr<InventoryNavigator> navigator;
    bool small = false;
};

TEST_F(AuditModifyScreenTest, ADraftAndACompletedAuditAreCreatedOnceEveryPartIsGiven) {
    for (const bool draft : {true, false}) {
        SCOPED_TRACE(draft ? "draft" : "completed");
        service->reset();
        open(test::kDesktopCanvas);
        EXPECT_TRUE(shown("auditWarehouseHint"));
        EXPECT_FALSE(shown("auditNameField")) << "the name comes with a warehouse";
        expectRefused("nothing chosen");

        choose("wh-main");
        EXPECT_TRUE(shown("auditNameField"));
        scan("MILK-1L");
        ASSERT_EQ(vm()->rowModel()->count(), 1);
        ASSERT_TRUE(typeActual(0, QStringLiteral("7")));
        expectRefused("no name");
        EXPECT_EQ(textOf("auditNameError"), S::current().pleaseEnterName());

        // A name with blanks around it; the summary shows it trimmed.
        typeName(QStringLiteral("  Spot check  "));
        EXPECT_FALSE(shown("auditNameError"));
        EXPECT_EQ(textOf("auditSummaryTitle"), QStringLiteral("Spot check"));
        EXPECT_FALSE(shown("auditSetupFields")) << "both given: the fields fold away";
        vm()->rowModel()->remove(0);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->rowModel()->count() == 0; }));
        expectRefused("no row");

        // A built row without its figure is marked.
        scan("COF-1KG");
        expectRefused("an empty row");
        EXPECT_TRUE(cardInvalid(0));

        ASSERT_TRUE(typeActual(0, QStringLiteral("10.5")));
        const int before = lastToastId();
        ASSERT_TRUE(tap(draft ? "auditDraft" : "auditCompleted"));
        const QVariantMap toast = toastAfter(before);
        EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("success"));
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
        EXPECT_EQ(navigator->currentName(), QStringLiteral("/audit")) << "the form closed first";
        const FormJson request = lastSaved("CreateInventoryAudit");
        EXPECT_EQ(request["name"], "  Spot check  ");
        EXPECT_EQ(request["status"], draft ? "draft" : "success");
        EXPECT_EQ(request["warehouseId"], "wh-main");
        ASSERT_EQ(request["inventoryAuditItems"].size(), 1u);
        EXPECT_EQ(request["inventoryAuditItems"][0]["ingredientId"], "ing-coffee");
        EXPECT_DOUBLE_EQ(request["inventoryAuditItems"][0]["actualQty"].get<double>(), 10.5);
        EXPECT_DOUBLE_EQ(request["inventoryAuditItems"][0]["inStockQty"].get<double>(), 12.5);
        EXPECT_DOUBLE_EQ(request["inventoryAuditItems"][0]["differenceQty"].get<double>(), -2);
        closeScreenHost();
    }
}

TEST_F(AuditModifyScreenTest, TheCameraSheetAddsTheIngredientsItIsShownAndGivesTheFocusBackToTheScanField) {
    ASSERT_FALSE(formCodePictures().milk.isEmpty());
    ASSERT_FALSE(formCodePictures().coffee.isEmpty());
    test::ImageFrameSources sources;
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        test::ScopedFakeClock clock;
        open(c);
        choose("wh-main");
        QQuickItem* scanField = ui->findVisible(QStringLiteral("quickAddScan"));
        ASSERT_NE(scanField, nullptr);
        clock->advanceMs(1000);
        ASSERT_TRUE(tap("quickAddCamera"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerCamera")) != nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return sources.current() != nullptr; }));
        EXPECT_EQ(textOf("qrScannerStatusText"), S::current().invQrScannerHint());

        // The milk's QR code adds its row; the coffee's bar code, read in another case, the next.
        ASSERT_TRUE(sources.current()->showFile(formCodePictures().milk));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->itemCount() == 1; }));
        clock->advanceMs(200);
        ASSERT_TRUE(sources.current()->showFile(formCodePictures().coffee));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->itemCount() == 2; }));
        const auto& counted = cubit->state().selectedIngredientQuantities;
        ASSERT_EQ(counted.size(), 2u);
        EXPECT_EQ(counted[0].ingredientId, QStringLiteral("ing-milk"));
        EXPECT_EQ(counted[1].ingredientId, QStringLiteral("ing-coffee"));
        EXPECT_DOUBLE_EQ(counted[1].inStockQty, 12.5);

        // The milk again: already counted, nothing added, and still one more code processed.
        const int before = lastToastId();
        clock->advanceMs(200);
        ASSERT_TRUE(sources.current()->showFile(formCodePictures().milk));
        const QVariantMap toast = toastAfter(before);
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invIngredientAlreadyAdded());
        EXPECT_EQ(vm()->itemCount(), 2);
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(textOf("qrScannerStatusText"), S::current().invQrScannerProcessed(3));
        for (const FormLanguage& l : kFormLanguages) {
            S::load(QString::fromLatin1(l.code));
            ASSERT_TRUE(ui->waitForFrame());
            // A language switch while the sheet is open re-reads its line and the form's summary.
            EXPECT_EQ(textOf("qrScannerStatusText"), S::current().invQrScannerProcessed(3)) << l.tag;
            EXPECT_EQ(textOf("auditSummaryTitle"), S::current().inventoryCheckSheet()) << l.tag;
            shot("scanner", c.name, l);
        }
        S::load(QStringLiteral("en_US"));

        clock->advanceMs(1000);
        ASSERT_TRUE(tap("qrScannerClose"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerCamera")) == nullptr; }));
        EXPECT_TRUE(ui->waitFor([&] { return sources.current() == nullptr; })) << "the camera ends with the sheet";
        EXPECT_TRUE(ui->waitFor([&] { return scanField->hasActiveFocus(); })) << "the scan field has the focus again";
        EXPECT_EQ(vm()->rowModel()->count(), 2);
        closeScreenHost();
        navigator->pop();
    }
}

TEST_F(AuditModifyScreenTest, AFailedSaveKeepsEverythingAndSaysCreateOrUpdateFailed) {
    struct Case {
        const char* id;  // "" for a new audit
        const char* operation;
        QString (S::*message)() const;
    };
    const Case cases[] = {{"", "CreateInventoryAudit", &S::createFailed}, {"audit-2", "UpdateInventoryAudit", &S::updateFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        service->reset();
        open(test::kDesktopCanvas, c.id);
        if (!*c.id) {
            choose("wh-main");
            scan("MILK-1L");
            ASSERT_TRUE(typeActual(0, QStringLiteral("20")));
        }
        typeName(QStringLiteral("Shelf"));
        const int rows = vm()->rowModel()->count();
        ASSERT_GT(rows, 0);
        service->fault({{"operationName", c.operation}, {"kind", "errors"}, {"times", 1}});
        const int before = lastToastId();
        ASSERT_TRUE(tap("auditCompleted"));
        const QVariantMap toast = toastAfter(before);
        EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("error"));
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), (S::current().*c.message)());
        EXPECT_EQ(navigator->currentName(), QStringLiteral("/audit/modify"));
        EXPECT_EQ(vm()->rowModel()->count(), rows);
        EXPECT_EQ(vm()->name(), QStringLiteral("Shelf"));
        closeScreenHost();
        navigator->pop();
    }
}

TEST_F(AuditModifyScreenTest, ASaveWhoseAnswerDoesNotTellIsShownAsTheAuditsShowItAndNeverMadeTwice) {
    const auto audits = [this] {
        const FormJson held = service->state(QStringLiteral("tenant-demo"));
        int n = 0;
        for (const auto& a : held["audits"]) n += a.value("name", std::string()) == "Shelf" ? 1 : 0;
        return n;
    };
    const auto fillIn = [this] {
        choose("wh-main");
        scan("MILK-1L");
        ASSERT_TRUE(typeActual(0, QStringLiteral("20")));
        typeName(QStringLiteral("Shelf"));
    };

    // Made, though its answer carries an error beside the data: the audits show it, the form closes.
    service->reset();
    open(test::kDesktopCanvas);
    fillIn();
    service->fault({{"operationName", "CreateInventoryAudit"}, {"kind", "dataWithErrors"}, {"times", 1}});
    int before = lastToastId();
    ASSERT_TRUE(tap("auditCompleted"));
    QVariantMap toast = toastAfter(before);
    EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("success"));
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
    EXPECT_EQ(navigator->currentName(), QStringLiteral("/audit"));
    EXPECT_EQ(audits(), 1);
    closeScreenHost();

    // The audits cannot be read either: the form stays, says it may have been saved, and a second
    // save sends nothing while the audits still cannot tell.
    service->reset();
    open(test::kDesktopCanvas);
    fillIn();
    service->fault({{"operationName", "GetAudits"}, {"kind", "errors"}});
    service->fault({{"operationName", "CreateInventoryAudit"}, {"kind", "dataWithErrors"}, {"times", 1}});
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        before = lastToastId();
        ASSERT_TRUE(tap("auditCompleted"));
        toast = toastAfter(before);
        EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("error"));
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().stockMoveMayBeSaved());
        EXPECT_EQ(navigator->currentName(), QStringLiteral("/audit/modify"));
        EXPECT_EQ(vm()->name(), QStringLiteral("Shelf"));
    }
    EXPECT_EQ(sent("CreateInventoryAudit"), 1);
    EXPECT_EQ(audits(), 1);
    closeScreenHost();
    navigator->pop();
}

TEST_F(AuditModifyScreenTest, AnAuditCountedBeyondTheFirstStockRowsIsEditedWhole) {
    // Lines of the main kitchen's 3rd, 60th and 140th stock rows.
    FormJson items = FormJson::array();
    for (const char* id : {"ing-sugar", "ing-gen-060", "ing-gen-140"})
        items.push_back({{"ingredientId", id}, {"measureUnitCode", "kg"}, {"inStockQty", 1}, {"actualQty", 2}, {"differenceQty", 1}});
    service->seed(QStringLiteral("tenant-demo"),
                  {{"audits", FormJson::array({{{"id", "a-far"}, {"name", "Far rows"}, {"warehouseId", "wh-main"}, {"status", "draft"},
                                                {"balanceDate", nullptr}, {"createdAt", "2026-05-02T07:30:00.000Z"},
                                                {"inventoryAuditItems", items}}})}});
    open(test::kDesktopCanvas, "a-far");
    EXPECT_EQ(vm()->name(), QStringLiteral("Far rows")) << "the stored name starts the field";
    ASSERT_EQ(vm()->rowModel()->count(), 3);
    EXPECT_EQ(vm()->itemCount(), 3);
    const int before = lastToastId();
    ASSERT_TRUE(tap("auditCompleted"));
    const QVariantMap toast = toastAfter(before);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().updateSuccessfully());
    const FormJson request = lastSaved("UpdateInventoryAudit");
    EXPECT_EQ(request["id"], "a-far");
    EXPECT_EQ(request["name"], "Far rows");
    ASSERT_EQ(request["inventoryAuditItems"].size(), 3u);
    EXPECT_EQ(request["inventoryAuditItems"][2]["ingredientId"], "ing-gen-140");
}

TEST_F(AuditModifyScreenTest, AHiddenUncountedRowAndAFigureTypedJustBeforeTheSave) {
    open(test::kDesktopCanvas);
    choose("wh-main");
    typeName(QStringLiteral("Search"));
    scan("MILK-1L");
    scan("SUG-1KG");
    ASSERT_TRUE(typeActual(0, QStringLiteral("3")));
    // Sugar, never counted, hidden by the search.
    vm()->setSearch(QStringLiteral("MIL"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->rowModel()->count() == 1; }));
    expectRefused("a hidden row without figure");
    EXPECT_EQ(vm()->searchQuery(), QString()) << "the search goes";
    EXPECT_EQ(vm()->rowModel()->count(), 2);
    EXPECT_TRUE(cardInvalid(1));
    EXPECT_EQ(sent("CreateInventoryAudit"), 0);

    // A figure typed and saved at once is the one sent.
    ASSERT_TRUE(typeActual(1, QStringLiteral("4.25")));
    const int before = lastToastId();
    ASSERT_TRUE(ui->click(QStringLiteral("auditDraft")));
    toastAfter(before);
    const FormJson request = lastSaved("CreateInventoryAudit");
    ASSERT_EQ(request["inventoryAuditItems"].size(), 2u);
    EXPECT_DOUBLE_EQ(request["inventoryAuditItems"][1]["actualQty"].get<double>(), 4.25);
}

// A count takes a comma or a point as its decimal mark in every language: "7,5" is 7.5 on a
// Vietnamese screen, never 75, and the saved audit counts 7.5.
TEST_F(AuditModifyScreenTest, ACountTakesACommaOrAPointAsItsDecimalMark) {
    for (const FormLanguage& l : kFormLanguages)
        for (const char* typed : {"7,5", "7.5"}) {
            const test::Canvas& c = typed[1] == ',' ? test::kSmallCanvas : test::kDesktopCanvas;
            SCOPED_TRACE(std::string(l.tag) + " " + c.name + " \"" + typed + "\"");
            open(c, "", l.code);
            choose("wh-main");
            typeName(QStringLiteral("Decimal count"));
            scan("SUG-1KG");
            ASSERT_TRUE(typeActual(0, QString::fromLatin1(typed)));
            ASSERT_TRUE(ui->waitFor([&] {
                const auto& rows = cubit->state().selectedIngredientQuantities;
                return !rows.empty() && rows.front().actualQty == 7.5;
            })) << "counted " << (cubit->state().selectedIngredientQuantities.empty() ? -1.0
                                      : cubit->state().selectedIngredientQuantities.front().actualQty.value_or(-1));
            shot("decimal", c.name, l);
            const int before = lastToastId();
            ASSERT_TRUE(ui->click(QStringLiteral("auditDraft")));
            toastAfter(before);
            const FormJson request = lastSaved("CreateInventoryAudit");
            ASSERT_EQ(request["inventoryAuditItems"].size(), 1u);
            EXPECT_DOUBLE_EQ(request["inventoryAuditItems"][0]["actualQty"].get<double>(), 7.5);
            closeScreenHost();
        }
}

TEST_F(AuditModifyScreenTest, AnotherWarehouseKeepsTheRowsAndAClearedFieldDropsThem) {
    open(test::kDesktopCanvas);
    choose("wh-main");
    typeName(QStringLiteral("Move"));
    scan("MILK-1L");
    ASSERT_TRUE(typeActual(0, QStringLiteral("5")));
    ASSERT_TRUE(ui->waitFor([&] { return cubit->state().selectedIngredientQuantities.front().actualQty == 5.0; }));
    vm()->chooseWarehouse(QStringLiteral("wh-bar"));
    ASSERT_TRUE(ui->waitFor([&] { return cubit->state().ingredientQuantities.size() == 1; }, 10000));
    ASSERT_EQ(cubit->state().selectedIngredientQuantities.size(), 1u);
    EXPECT_DOUBLE_EQ(cubit->state().selectedIngredientQuantities.front().inStockQty, 24) << "the main kitchen's figure";
    EXPECT_EQ(cubit->state().selectedIngredientQuantities.front().actualQty, 5.0);
    EXPECT_EQ(vm()->rowModel()->count(), 1);
    EXPECT_EQ(vm()->quickAddModel()->offeredCount(), 1) << "the bar's stock on offer";
    EXPECT_FALSE(shown("auditSetupFields")) << "with a name, a choice folds the fields";

    vm()->toggleMetadata();
    vm()->chooseWarehouse(QVariant());
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_FALSE(vm()->hasWarehouse());
    EXPECT_EQ(vm()->itemCount(), 0);
    EXPECT_TRUE(shown("auditWarehouseHint"));
    EXPECT_TRUE(ui->waitFor([&] { return shown("auditSetupFields"); })) << "the header unfolds";
    EXPECT_FALSE(shown("auditNameField")) << "the name goes with the warehouse";
}

TEST_F(AuditModifyScreenTest, TheLayoutSwitchesAt600AndTheDrawerFollowsTheDevice) {
    struct Case {
        int width;
        bool smallDevice;
        bool wide;
    };
    const Case cases[] = {{600, false, true}, {599, false, false}, {375, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        open(c.smallDevice, QSize(c.width, 900));
        choose("wh-main");
        EXPECT_EQ(shown("quickAddHeader"), c.wide) << "the search list beside the rows";
        EXPECT_EQ(shown("quickAddList"), !c.wide) << "the list button opens the drawer";
        if (!c.wide) {
            ASSERT_TRUE(openDrawer());
            EXPECT_DOUBLE_EQ(drawer()->property("width").toDouble(), c.smallDevice ? c.width * 0.88 : 360);
            vm()->drawerQuickAddModel()->tap(0);
            QTest::qWait(400);
            EXPECT_EQ(vm()->itemCount(), 1);
            EXPECT_EQ(drawer()->property("opened").toBool(), !c.smallDevice) << "a small device closes the drawer after a pick";
        }
        closeScreenHost();
        navigator->pop();
    }
}

TEST_F(AuditModifyScreenTest, PicturesOfTheFormWideNarrowAndTheDrawer) {
    for (const FormLanguage& l : kFormLanguages) {
        SCOPED_TRACE(l.tag);
        for (const auto& c : test::kCanvases) {
            open(c, "", l.code);
            shot("empty", c.name, l);
            choose("wh-main");
            typeName(QStringLiteral("Morning count"));
            scan("MILK-1L");
            scan("COF-1KG");
            ASSERT_TRUE(typeActual(0, QStringLiteral("20")));
            // The figure reaches the row after its pause; the fields unfold again.
            ASSERT_TRUE(ui->waitFor([&] { return cubit->state().selectedIngredientQuantities.front().actualQty == 20.0; }));
            vm()->toggleMetadata();
            QTest::qWait(300);
            shot("rows", c.name, l);
            if (c.small) {
                ASSERT_TRUE(openDrawer());
                shot("drawer", c.name, l);
            }
            closeScreenHost();
            navigator->pop();
        }
    }
}

}  // namespace
}  // namespace pos::inventory
