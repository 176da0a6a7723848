// The stock request form on screen against the demo inventory service: a new request starting as
// an import with its "NHAP" code, the type switch clearing both ends and the lines with a new
// code, a line added by an SKU typed into the scan field, a save leaving with true, a failed save
// keeping every value, an edited request filling the form and an open one saved unchanged keeping
// its amounts, the field section folding and opening again, camera pictures adding lines and the
// SKU field taking the focus back after the camera sheet, one tap on Confirm sending the request
// while a line's bar of keys shows; pictures of the form wide and compact, the bar, the unit's
// sheet, the picker drawer and the camera sheet over the form in English, Spanish and Vietnamese.
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_modify_view_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"

#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/image_frame_source.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/barcode_pictures.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <functional>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace pos::inventory {
namespace {

using ModifyScreenJson = nlohmann::json;
using ModifyType = TransactionTypeEnum;

constexpr const char* kModifyScreenHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    RequestInboundModifyScreen { anchors.fill: parent; routeName: "/inbound/modify" }
}
)";

struct ModifyLanguage {
    const char* code;
    const char* tag;
};
const ModifyLanguage kModifyLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

// The milk's SKU as a QR code and the coffee's as a Code 128 symbol in lower case, written once.
struct ModifyCodePictures {
    ModifyCodePictures() {
        milk = test::writePng(test::barcodePicture(test::BarcodeKind::qr, QStringLiteral("MILK-1L")), dir.path(),
                              QStringLiteral("milk_qr"));
        coffee = test::writePng(test::barcodePicture(test::BarcodeKind::code128, QStringLiteral("cof-1kg"), 360, 120),
                                dir.path(), QStringLiteral("coffee_code128"));
    }
    QTemporaryDir dir;
    QString milk, coffee;
};
const ModifyCodePictures& modifyCodePictures() {
    static const ModifyCodePictures pictures;
    return pictures;
}

// Where an item lies when a release reaches it, read just before the item takes the release.
struct ModifyReleaseWatch : QObject {
    explicit ModifyReleaseWatch(QQuickItem* watched) : item(watched) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            seen = true;
            at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        }
        return QObject::eventFilter(watched, event);
    }
    QQuickItem* item;
    bool seen = false;
    QRectF at;
};

class ModifyScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_shared<RequestInboundRepositoryImpl>(*client);
        RequestInboundModifyViewModel::setHolderSource([this] {
            bloc = std::make_shared<RequestInboundEditBloc>(repository);
            return bloc;
        });
        navigator = std::make_unique<InventoryNavigator>([this] { return canvas.small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/inbound"));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        RequestInboundModifyViewModel::setHolderSource({});
        navigator.reset();
        S::load(QStringLiteral("en_US"));
    }
    // Pushes the form for `detail` (none: a new request) and shows it once loaded.
    void open(const test::Canvas& c, std::shared_ptr<const RequestTransactionDetailModel> detail = nullptr,
              const char* language = "en_US") {
        canvas = c;
        S::load(QString::fromLatin1(language));
        RequestInboundModifyArgs args;
        args.detail = std::move(detail);
        result = navigator->push(QStringLiteral("/inbound/modify"), args);
        bloc.reset();
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kModifyScreenHost), c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return bloc != nullptr && vm() != nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return !bloc->state().ingredients.empty(); }, 10000));
        idle();
        ASSERT_TRUE(ui->settle());
    }
    RequestInboundModifyViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("requestInboundModifyScreen"));
        return screen ? screen->findChild<RequestInboundModifyViewModel*>() : nullptr;
    }
    void idle() { ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000)); }
    QVariant formValue(const char* name) {
        QObject* form = vm()->form();
        QVariant v;
        QMetaObject::invokeMethod(form, "value", Q_RETURN_ARG(QVariant, v), Q_ARG(QString, QString::fromLatin1(name)));
        return v;
    }
    bool tap(const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!ui->waitFor([&] { return ui->findVisible(n) != nullptr; })) return false;
        QTest::qWait(320);
        return ui->click(n);
    }
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    QVariantMap lastToastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        idle();
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QVariantMap{} : all.last().toMap();
    }
    // The import's ends: the dairy into the main kitchen.
    // As the party fields do: the choice goes into the form, then to the page.
    void chooseEnds(const char* source, const char* destination) {
        QMetaObject::invokeMethod(vm()->form(), "setValue", Q_ARG(QString, QStringLiteral("sourceId")), Q_ARG(QVariant, QString::fromLatin1(source)));
        vm()->changeSource(QString::fromLatin1(source));
        QMetaObject::invokeMethod(vm()->form(), "setValue", Q_ARG(QString, QStringLiteral("destinationId")),
                                  Q_ARG(QVariant, QString::fromLatin1(destination)));
        vm()->changeDestination(QString::fromLatin1(destination));
        idle();
        ASSERT_TRUE(ui->settle());
    }
    // Types `code` into the visible SKU field and presses Enter.
    bool scanSku(const QString& code) {
        QQuickItem* field = nullptr;
        if (!ui->waitFor([&] { return (field = ui->findVisible(QStringLiteral("skuField"))) != nullptr; })) return false;
        QTest::qWait(320);
        ui->clickAt(field->mapToScene(QPointF(field->width() / 2, field->height() / 2)));
        if (!ui->waitFor([&] { return field->hasActiveFocus(); })) return false;
        ui->type(code);
        QTest::keyClick(ui->window(), Qt::Key_Return);
        QTest::qWait(20);
        idle();
        return ui->settle();
    }
    // Drags the form's body up until `item` lies in the part of the body in sight above `clear`
    // pixels of its foot (where a bar of keys will lie), as a finger scrolls it.
    bool bringIntoView(QQuickItem* item, qreal clear) {
        QQuickItem* body = ui->findVisible(QStringLiteral("modifyBody"));
        if (!body || !item) return false;
        const auto inSight = [&] {
            const QRectF seen = body->mapRectToScene(QRectF(0, 0, body->width(), body->height() - clear));
            return seen.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        };
        for (int i = 0; i < 8 && !inSight(); ++i) {
            const QPointF from = body->mapToScene(QPointF(body->width() / 2, body->height() * 0.7));
            QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
            for (int step = 1; step <= 10; ++step) QTest::mouseMove(ui->window(), (from - QPointF(0, 20 * step)).toPoint(), 16);
            QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, (from - QPointF(0, 200)).toPoint(), 16);
            ui->settle();
        }
        return inSight();
    }
    // Taps the first line's quantity field through the window, empties it and types `keys`.
    bool typeQuantity(const QString& keys) {
        QQuickItem* field = ui->findVisible(QStringLiteral("lineQuantity"));
        if (!field || !bringIntoView(field, 56)) return false;
        QTest::qWait(320);
        ui->clickAt(field->mapToScene(QPointF(field->width() / 2, field->height() / 2)));
        if (!ui->waitFor([&] { return field->hasActiveFocus(); })) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(keys);
        idle();
        return ui->settle();
    }
    // The variables of each CreateTransaction the service was sent, in their order.
    std::vector<ModifyScreenJson> sentCreates() {
        std::vector<ModifyScreenJson> out;
        for (const auto& r : service->requests()) {
            const auto body = ModifyScreenJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == "CreateTransaction") out.push_back(body["variables"]);
        }
        return out;
    }
    static QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    QString shot(const QString& what, const ModifyLanguage& l) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-request-modify-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(l.tag)));
    }
    std::shared_ptr<RequestInboundRepositoryImpl> repository;
    std::shared_ptr<RequestInboundEditBloc> bloc;
    std::unique_ptr<InventoryNavigator> navigator;
    RouteResult result;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(ModifyScreenTest, ANewRequestStartsAsAnImportAndTheTypeSwitchClearsEndsAndLines) {
    open(test::kDesktopCanvas);
    EXPECT_EQ(bloc->state().transactionType, ModifyType::importFromVendorsToWarehouses);
    EXPECT_EQ(formValue("transactionType").toInt(), static_cast<int>(ModifyType::importFromVendorsToWarehouses));
    EXPECT_TRUE(vm()->codeText().startsWith(QStringLiteral("NHAP-"))) << vm()->codeText().toStdString();
    EXPECT_EQ(vm()->sourceVendors().size(), 2) << "the closed vendor is no end of a new request";
    EXPECT_TRUE(vm()->sourceWarehouses().isEmpty());
    EXPECT_FALSE(vm()->destinationWarehouses().isEmpty());
    for (const QVariant& w : vm()->destinationWarehouses())
        EXPECT_NE(w.toMap().value(QStringLiteral("id")).toString(), QStringLiteral("wh-old")) << "a deleted warehouse is not offered";
    EXPECT_FALSE(vm()->canConfirm());
    EXPECT_EQ(ui->findVisible(QStringLiteral("modifyMaterialList")), nullptr) << "no ingredients before a source";

    chooseEnds("vendor-dairy", "wh-main");
    ASSERT_TRUE(scanSku(QStringLiteral("milk-1l")));
    ASSERT_EQ(bloc->state().requestIngredients.size(), 1u);
    EXPECT_TRUE(vm()->canConfirm());

    const struct {
        ModifyType type;
        const char* prefix;
        bool sourceVendor, destinationVendor;
    } cases[] = {
        {ModifyType::transferFromWarehousesToVendors, "XUAT-", false, true},
        {ModifyType::transferFromWarehousesToWarehouses, "LC-", false, false},
        {ModifyType::importFromVendorsToWarehouses, "NHAP-", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        vm()->changeType(static_cast<int>(c.type));
        idle();
        EXPECT_EQ(bloc->state().transactionType, c.type);
        EXPECT_FALSE(bloc->state().sourceId.has_value());
        EXPECT_FALSE(bloc->state().destinationId.has_value());
        EXPECT_TRUE(bloc->state().requestIngredients.empty());
        EXPECT_TRUE(vm()->codeText().startsWith(QString::fromLatin1(c.prefix))) << vm()->codeText().toStdString();
        EXPECT_EQ(!vm()->sourceVendors().isEmpty(), c.sourceVendor);
        EXPECT_EQ(!vm()->destinationVendors().isEmpty(), c.destinationVendor);
        EXPECT_EQ(vm()->sourceLabel(), S::current().invFormsFrom());
    }
}

// The request's type is chosen as a person does: a tap on its field opens the choice sheet, a tap
// on a row of the sheet takes it, the sheet closes and the field shows it.
TEST_F(ModifyScreenTest, TheTypeIsChosenFromItsSheetThroughTheWindowOnBothCanvases) {
    for (const test::Canvas& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_EQ(bloc->state().transactionType, ModifyType::importFromVendorsToWarehouses);
        QString wanted;
        for (const KitOption& item : vm()->typeItems())
            if (item.value.toInt() == static_cast<int>(ModifyType::transferFromWarehousesToWarehouses)) wanted = item.label;
        ASSERT_FALSE(wanted.isEmpty());
        const auto drawn = [&](QQuickItem* under) -> QQuickItem* {
            std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
                for (QQuickItem* child : item->childItems()) {
                    if (!child->isVisible()) continue;
                    if (child->inherits("QQuickText") && child->property("text").toString() == wanted) return child;
                    if (QQuickItem* found = walk(child)) return found;
                }
                return nullptr;
            };
            return walk(under);
        };
        ASSERT_TRUE(tap("modifyTypeField"));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(ui->waitFor([&] { return (row = drawn(ui->window()->contentItem())) != nullptr; }, 4000)) << "the sheet lists the types";
        ASSERT_TRUE(ui->settle());
        QTest::qWait(320);
        row = drawn(ui->window()->contentItem());
        ASSERT_NE(row, nullptr);
        ui->clickAt(row->mapToScene(QPointF(row->width() / 2, row->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return bloc->state().transactionType == ModifyType::transferFromWarehousesToWarehouses; }, 4000));
        idle();
        ASSERT_TRUE(ui->waitFor([&] { return drawn(ui->findVisible(QStringLiteral("modifyTypeField"))) != nullptr; }))
            << "the field shows the type";
        EXPECT_TRUE(vm()->codeText().startsWith(QStringLiteral("LC-"))) << vm()->codeText().toStdString();
    }
}

TEST_F(ModifyScreenTest, ConfirmSavesAndLeavesWithTrueAndAFailedSaveKeepsEveryValue) {
    open(test::kDesktopCanvas);
    chooseEnds("vendor-dairy", "wh-main");
    ASSERT_TRUE(scanSku(QStringLiteral("COF-1KG")));
    ASSERT_EQ(bloc->state().requestIngredients.size(), 1u);
    vm()->changeCode(QString());  // an empty code is saved empty

    service->fault({{"operationName", "CreateTransaction"}, {"kind", "errors"}, {"message", "Back end down"}, {"times", 1}});
    int toasts = lastToastId();
    vm()->submit();
    QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundCreateFailed());
    EXPECT_EQ(navigator->currentName(), QStringLiteral("/inbound/modify"));
    EXPECT_EQ(bloc->state().requestIngredients.size(), 1u);
    EXPECT_EQ(bloc->state().sourceId, QStringLiteral("vendor-dairy"));
    EXPECT_EQ(formValue("destinationId").toString(), QStringLiteral("wh-main"));

    bool leftWith = false;
    QObject::connect(result.get(), &PendingRoute::completed, [&](const QVariant& r) { leftWith = r.toBool(); });
    toasts = lastToastId();
    vm()->submit();
    toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundCreateSuccess());
    EXPECT_TRUE(leftWith);
    EXPECT_EQ(navigator->currentName(), QStringLiteral("/inbound"));
    // The code went as typed: empty.
    ModifyScreenJson sentRequest;
    for (const auto& r : service->requests()) {
        const auto body = ModifyScreenJson::parse(r.value("body", std::string("{}")), nullptr, false);
        if (body.is_object() && body.value("operationName", std::string()) == "CreateTransaction") sentRequest = body["variables"];
    }
    EXPECT_NE(sentRequest.dump().find("\"code\":\"\""), std::string::npos) << sentRequest.dump();
}

// While a line's quantity is typed in, its bar of keys lies at the foot of the window and the
// form's buttons stand above it, drawn whole; a tap on the line's unit takes the bar away before
// its sheet shows; one tap on Confirm sends the request with what was typed and leaves (the form
// does not move under the finger between the press and the release), and the bar goes with the
// typing. In Vietnamese, on both canvases.
TEST_F(ModifyScreenTest, OneTapOnConfirmSendsTheRequestWhileTheNumberBarShows) {
    const ModifyLanguage vietnamese = kModifyLanguages[2];
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        open(c, nullptr, vietnamese.code);
        chooseEnds("vendor-dairy", "wh-main");
        ASSERT_TRUE(scanSku(QStringLiteral("MILK-1L")));
        ASSERT_EQ(bloc->state().requestIngredients.size(), 1u);

        // The unit's sheet takes the place of the typing: no bar over it.
        ASSERT_TRUE(typeQuantity(QStringLiteral("3")));
        ASSERT_NE(ui->findVisible(QStringLiteral("lineShortcutBar")), nullptr) << "the quantity's keys";
        QQuickItem* unit = ui->findVisible(QStringLiteral("lineUnit"));
        ASSERT_NE(unit, nullptr);
        QTest::qWait(320);
        ui->clickAt(unit->mapToScene(QPointF(unit->width() / 2, unit->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_1")) != nullptr; }));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(ui->findVisible(QStringLiteral("lineShortcutBar")), nullptr) << "the bar went when the unit's sheet opened";
        EXPECT_FALSE(shot(QStringLiteral("unit-sheet"), vietnamese).isEmpty());
        QTest::qWait(320);
        ASSERT_TRUE(ui->click(QStringLiteral("selectOptionRow_0")));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_0")) == nullptr; }));
        ASSERT_TRUE(ui->settle());

        // 2,5 typed: the bar with its keys, the buttons above it, nothing over them.
        ASSERT_TRUE(typeQuantity(QStringLiteral("2,5")));
        QQuickItem* bar = ui->findVisible(QStringLiteral("lineShortcutBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->property("keys").toStringList(), (QStringList{QStringLiteral(",5"), QStringLiteral("00"), QStringLiteral("000")}));
        QQuickItem* confirm = ui->findVisible(QStringLiteral("groupConfirm"));
        QQuickItem* cancel = ui->findVisible(QStringLiteral("groupCancel"));
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(vm()->canConfirm());
        for (QQuickItem* button : {confirm, cancel}) {
            EXPECT_LE(sceneRect(button).bottom(), sceneRect(bar).top() + 0.5) << "the buttons stand above the bar";
            QQuickItem* drawn = test::drawnTopmostAt(ui->window(), sceneRect(button).center());
            bool own = false;
            for (QQuickItem* up = drawn; up; up = up->parentItem()) own = own || up == button;
            EXPECT_TRUE(own) << "drawn over " << button->objectName().toStdString() << ": "
                             << (drawn ? drawn->objectName().toStdString() : std::string("nothing"));
        }
        EXPECT_FALSE(shot(QStringLiteral("number-bar"), vietnamese).isEmpty());

        // One tap: press and release where "Xác nhận" is drawn.
        EXPECT_EQ(confirm->property("text").toString(), S::current().confirm());
        bool leftWith = false;
        QObject::connect(result.get(), &PendingRoute::completed, [&](const QVariant& r) { leftWith = r.toBool(); });
        const std::size_t before = sentCreates().size();
        QQuickItem* confirmArea = nullptr;
        for (QQuickItem* child : confirm->childItems())
            if (child->inherits("QQuickMouseArea")) confirmArea = child;
        ASSERT_NE(confirmArea, nullptr);
        ModifyReleaseWatch watch(confirm);
        confirmArea->installEventFilter(&watch);
        const QRectF pressedAt = sceneRect(confirm);
        QTest::qWait(320);
        ui->clickAt(pressedAt.center());
        confirmArea->removeEventFilter(&watch);
        ASSERT_TRUE(watch.seen) << "the release reached the button";
        EXPECT_EQ(watch.at, pressedAt) << "the button lies where it was pressed when its release comes";
        ASSERT_TRUE(ui->waitFor([&] { return sentCreates().size() == before + 1; }, 10000)) << "one tap on Confirm sends the request";
        ASSERT_TRUE(ui->waitFor([&] { return leftWith; }, 10000));
        EXPECT_EQ(navigator->currentName(), QStringLiteral("/inbound"));
        const ModifyScreenJson sent = sentCreates().back()["request"];
        ASSERT_EQ(sent["ingredients"].size(), 1u) << sent.dump();
        EXPECT_EQ(sent["ingredients"][0].value("requestQuantity", 0.0), 2.5) << sent.dump();
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("lineShortcutBar")) == nullptr; })) << "the bar goes with the typing";
        EXPECT_TRUE(ui->waitFor([&] { return sceneRect(confirm).top() > pressedAt.top(); })) << "and the buttons take its place once lifted";
        idle();
        EXPECT_EQ(sentCreates().size(), before + 1) << "sent once";
    }
}

// A tap on the picker's search mode puts the cursor in its field: the letters typed next go
// there and narrow the offered ingredients.
TEST_F(ModifyScreenTest, TheSearchModeTakesTheLettersTypedNext) {
    open(test::kDesktopCanvas);
    chooseEnds("vendor-dairy", "wh-main");
    ASSERT_TRUE(tap("modeSearch"));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(ui->waitFor([&] { return (field = ui->findVisible(QStringLiteral("pickerSearchField"))) != nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return field->hasActiveFocus(); })) << "the search field has no cursor";
    ui->type(QStringLiteral("milk"));
    idle();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("milk"));
    ASSERT_TRUE(tap("modeScan"));
    QQuickItem* sku = nullptr;
    ASSERT_TRUE(ui->waitFor([&] { return (sku = ui->findVisible(QStringLiteral("skuField"))) != nullptr; }));
    EXPECT_TRUE(ui->waitFor([&] { return sku->hasActiveFocus(); })) << "back on the scan, its field has the cursor";
}

TEST_F(ModifyScreenTest, AnEditedRequestFillsTheForm) {
    const auto detail = std::make_shared<const RequestTransactionDetailModel>(
        test::await(repository->getRequestTransactionDetail(QStringLiteral("rt-4"))));
    open(test::kDesktopCanvas, detail);
    EXPECT_EQ(vm()->title(), detail->code.value_or(QString()));
    EXPECT_EQ(vm()->codeText(), detail->code.value_or(QString()));
    EXPECT_EQ(formValue("sourceId").toString(), detail->sourceId.value_or(QString()));
    EXPECT_EQ(formValue("destinationId").toString(), detail->destinationId.value_or(QString()));
    EXPECT_TRUE(vm()->metadataExpanded());
    EXPECT_EQ(bloc->state().transactionType, detail->transactionType);
    EXPECT_EQ(bloc->state().requestIngredients.size(), detail->ingredients ? detail->ingredients->size() : 0u);
    // This one goes to destruction and has no destination: it cannot be sent until one is chosen
    // (the request page does not offer it for editing either).
    ASSERT_FALSE(detail->destinationId.has_value());
    EXPECT_FALSE(vm()->canConfirm());
}

// Two open requests the demo holds in cents: an import with an amount and a percentage discount,
// and a transfer out of the main kitchen within its stock.
ModifyScreenJson openRequests() {
    ModifyScreenJson milk = {{"id", "rtl-e1"}, {"ingredientId", "ing-milk"}, {"measureUnitCode", "l"}, {"ratio", 1},
                             {"requestQuantity", 3}, {"unitCost", 150000}, {"isPercentageDiscount", false},
                             {"discountAmount", 25000}, {"actualQuantity", nullptr}, {"sku", "MILK-1L"}};
    ModifyScreenJson sugar = {{"id", "rtl-e2"}, {"ingredientId", "ing-sugar"}, {"measureUnitCode", "kg"}, {"ratio", 1},
                              {"requestQuantity", 2}, {"unitCost", 300000}, {"isPercentageDiscount", true},
                              {"discountAmount", 10}, {"actualQuantity", nullptr}, {"sku", nullptr}};
    ModifyScreenJson moved = milk;
    moved["id"] = "rtl-e3";
    moved["discountAmount"] = 0;
    return {{{"id", "rt-edit-in"}, {"code", "RT0101"}, {"execDate", "2026-04-20T07:30:00.000Z"},
             {"createdAt", "2026-04-20T07:30:00.000Z"}, {"transactionType", "import_from_vendors_to_warehouses"},
             {"status", "requested"}, {"sourceId", "vendor-dairy"}, {"destinationId", "wh-main"},
             {"ingredients", {milk, sugar}}},
            {{"id", "rt-edit-move"}, {"code", "RT0102"}, {"execDate", "2026-04-21T02:00:00.000Z"},
             {"createdAt", "2026-04-21T02:00:00.000Z"}, {"transactionType", "transfer_from_warehouses_to_warehouses"},
             {"status", "requested"}, {"sourceId", "wh-main"}, {"destinationId", "wh-bar"}, {"ingredients", {moved}}}};
}

TEST_F(ModifyScreenTest, AnEditedRequestSavedUnchangedThroughTheWindowKeepsItsAmounts) {
    for (const char* id : {"rt-edit-in", "rt-edit-move"}) {
        SCOPED_TRACE(id);
        service->reset();
        ModifyScreenJson requests = service->state(QStringLiteral("tenant-demo"))["requestTransactions"];
        for (const auto& r : openRequests()) requests.push_back(r);
        service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", requests}});
        const auto storedOf = [&] {
            const ModifyScreenJson state = service->state(QStringLiteral("tenant-demo"));
            for (const auto& r : state["requestTransactions"])
                if (r["id"] == id) return r;
            return ModifyScreenJson();
        };
        const ModifyScreenJson was = storedOf();
        ASSERT_TRUE(was.is_object());
        const auto detail = std::make_shared<const RequestTransactionDetailModel>(
            test::await(repository->getRequestTransactionDetail(QString::fromLatin1(id))));
        open(test::kDesktopCanvas, detail);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->canConfirm(); })) << "an open request as it was loaded may be saved";
        QQuickItem* confirm = ui->findVisible(QStringLiteral("groupConfirm"));
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(confirm->isEnabled());

        bool leftWith = false;
        QObject::connect(result.get(), &PendingRoute::completed, [&](const QVariant& r) { leftWith = r.toBool(); });
        const int toasts = lastToastId();
        ASSERT_TRUE(tap("groupConfirm"));
        const QVariantMap toast = lastToastAfter(toasts);
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundUpdateSuccess());
        EXPECT_TRUE(leftWith);
        closeScreenHost();

        const ModifyScreenJson after = storedOf();
        for (const char* key : {"code", "execDate", "sourceId", "destinationId", "transactionType", "status"})
            EXPECT_EQ(after[key], was[key]) << key;
        ASSERT_EQ(after["ingredients"].size(), was["ingredients"].size());
        for (std::size_t i = 0; i < was["ingredients"].size(); ++i) {
            SCOPED_TRACE(i);
            for (const char* key : {"id", "unitCost", "discountAmount", "isPercentageDiscount", "requestQuantity"})
                EXPECT_EQ(after["ingredients"][i][key], was["ingredients"][i][key]) << key;
        }
    }
}

TEST_F(ModifyScreenTest, TheFieldSectionFoldsOnceFilledAndOpensAgainWithItsValues) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        const auto fieldsShown = [&] { return ui->findVisible(QStringLiteral("modifyFields")) != nullptr; };
        // Without a source the section stays open and its header does not fold it.
        ASSERT_TRUE(tap("modifyMetadataHeader"));
        ASSERT_TRUE(ui->settle());
        EXPECT_TRUE(fieldsShown());

        // Both ends picked in their sheets: type, ends and date are filled, so it folds.
        for (const char* field : {"modifySourceField", "modifyDestinationField"}) {
            SCOPED_TRACE(field);
            ASSERT_TRUE(tap(field));
            ASSERT_TRUE(tap("pickerCard_0"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("inventoryPickerSheet")) == nullptr; }));
            idle();
        }
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(bloc->state().sourceId, QStringLiteral("vendor-dairy"));
        EXPECT_EQ(bloc->state().destinationId, QStringLiteral("wh-main"));
        EXPECT_TRUE(vm()->metadataComplete());
        EXPECT_FALSE(fieldsShown());
        EXPECT_EQ(vm()->sourceLabel() + QStringLiteral(" → ") + vm()->destinationLabel(),
                  QStringLiteral("Fresh Farm Dairy → Main kitchen"));
        const QString code = vm()->codeText();
        const QVariant date = formValue("execDate");

        // The header opens it and folds it again; nothing it holds changes.
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown);
            ASSERT_TRUE(tap("modifyMetadataHeader"));
            ASSERT_TRUE(ui->settle());
            EXPECT_EQ(fieldsShown(), shown);
            EXPECT_EQ(vm()->metadataExpanded(), shown);
            EXPECT_EQ(formValue("transactionType").toInt(), static_cast<int>(ModifyType::importFromVendorsToWarehouses));
            EXPECT_EQ(formValue("sourceId").toString(), QStringLiteral("vendor-dairy"));
            EXPECT_EQ(formValue("destinationId").toString(), QStringLiteral("wh-main"));
            EXPECT_EQ(formValue("execDate"), date);
            EXPECT_EQ(vm()->codeText(), code);
            EXPECT_EQ(bloc->state().sourceId, QStringLiteral("vendor-dairy"));
        }
        // A new type clears the ends: the section is drawn open again.
        vm()->changeType(static_cast<int>(ModifyType::transferFromWarehousesToWarehouses));
        idle();
        ASSERT_TRUE(ui->settle());
        EXPECT_TRUE(fieldsShown());
    }
}

TEST_F(ModifyScreenTest, TheSkuFieldHasTheFocusAgainAfterTheCameraSheetCloses) {
    test::ImageFrameSources sources;
    sources.refuseCamera(true);
    open(test::kSmallCanvas);
    chooseEnds("vendor-dairy", "wh-main");
    ASSERT_TRUE(tap("skuCameraButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerClose")) != nullptr; }));
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("qrScannerClose"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerClose")) == nullptr; }));
    QQuickItem* field = ui->findVisible(QStringLiteral("skuField"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(ui->waitFor([&] { return field->hasActiveFocus(); }));
}

TEST_F(ModifyScreenTest, CameraPicturesAddLinesAndTheSkuFieldHasTheFocusWhenTheSheetCloses) {
    ASSERT_FALSE(modifyCodePictures().milk.isEmpty());
    ASSERT_FALSE(modifyCodePictures().coffee.isEmpty());
    test::ImageFrameSources sources;
    // One clock for both canvases: the pickers remember the last code on it.
    test::ScopedFakeClock clock;
    for (const auto& c : test::kCanvases) {
        for (const auto& l : kModifyLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            service->reset();
            open(c, nullptr, l.code);
            chooseEnds("vendor-dairy", "wh-main");
            clock->advanceMs(1000);
            ASSERT_TRUE(ui->click(QStringLiteral("skuCameraButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerCamera")) != nullptr; }));
            ASSERT_TRUE(ui->waitFor([&] { return sources.current() != nullptr; }));

            // The milk's QR code, then the coffee's bar code: a line each. The milk again a moment
            // later: its line was added here and carries no SKU, so nothing changes, yet it counts.
            QQuickItem* status = ui->findVisible(QStringLiteral("qrScannerStatusText"));
            ASSERT_NE(status, nullptr);
            const auto processed = [&](int n) {
                return ui->waitFor([&] { return status->property("text").toString() == S::current().invQrScannerProcessed(n); });
            };
            // Each picture's line is waited for before the next picture is shown.
            const auto lineCount = [&](std::size_t n) {
                return ui->waitFor([&] { return bloc->state().requestIngredients.size() == n; });
            };
            ASSERT_TRUE(sources.current()->showFile(modifyCodePictures().milk));
            ASSERT_TRUE(processed(1));
            ASSERT_TRUE(lineCount(1));
            idle();
            clock->advanceMs(200);
            ASSERT_TRUE(sources.current()->showFile(modifyCodePictures().coffee));
            ASSERT_TRUE(processed(2));
            ASSERT_TRUE(lineCount(2));
            idle();
            clock->advanceMs(200);
            ASSERT_TRUE(sources.current()->showFile(modifyCodePictures().milk));
            ASSERT_TRUE(processed(3));
            idle();
            QStringList lines;
            for (const auto& l : bloc->state().requestIngredients) lines << l.ingredientId.value_or(QString());
            EXPECT_EQ(lines, (QStringList{QStringLiteral("ing-milk"), QStringLiteral("ing-coffee")}));
            for (const auto& l : bloc->state().requestIngredients) EXPECT_EQ(l.requestQuantity, 1.0);
            EXPECT_FALSE(shot(QStringLiteral("scanner"), l).isEmpty());

            clock->advanceMs(1000);
            ASSERT_TRUE(ui->click(QStringLiteral("qrScannerClose")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerCamera")) == nullptr; }));
            EXPECT_TRUE(ui->waitFor([&] { return sources.current() == nullptr; })) << "the camera ends with the sheet";
            QQuickItem* field = ui->findVisible(QStringLiteral("skuField"));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(ui->waitFor([&] { return field->hasActiveFocus(); }));
            closeScreenHost();
            navigator->pop();
        }
    }
}

TEST_F(ModifyScreenTest, PicturesOfTheFormAndThePicker) {
    test::ImageFrameSources sources;
    for (const auto& c : test::kCanvases) {
        for (const auto& l : kModifyLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            service->reset();
            open(c, nullptr, l.code);
            EXPECT_FALSE(shot(QStringLiteral("new"), l).isEmpty());
            chooseEnds("vendor-dairy", "wh-main");
            ASSERT_TRUE(scanSku(QStringLiteral("MILK-1L")));
            ASSERT_TRUE(scanSku(QStringLiteral("cof-1kg")));
            EXPECT_FALSE(shot(QStringLiteral("lines"), l).isEmpty());
            if (c.small) {
                ASSERT_TRUE(tap("modifyQuickAdd"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("pickerTile_0")) != nullptr; }));
                // The drawer pictured once it has slid all the way in.
                QObject* drawer = ui->find(QStringLiteral("requestInboundModifyScreen"))->findChild<QObject*>(QStringLiteral("modifyDrawer"));
                ASSERT_NE(drawer, nullptr);
                ASSERT_TRUE(ui->waitFor([&] { return drawer->property("position").toReal() >= 1.0; }));
            } else {
                ASSERT_TRUE(tap("modeSearch"));
            }
            EXPECT_FALSE(shot(QStringLiteral("picker"), l).isEmpty());
        }
    }
}

}  // namespace
}  // namespace pos::inventory
