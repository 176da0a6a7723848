// The inventory section as a person reaches it: signed in at the shop, the home's drawer opens
// "Inventory", the section's registry is made at that first opening and its shared lists load
// with it (nothing is loaded by the test). On both canvases, against the demo inventory service:
// a stock keeper creates an audit of the main kitchen, counts milk through the quick add and
// balances it once a manager has approved with the PIN (a cancelled PIN sends nothing); approving,
// rejecting and confirming a stock request ask the question and the PIN the same way; an
// ingredient with a recipe unit keeps the ratio typed into it key by key (1000 typed, 1000 saved).
// Each canvas is walked in Vietnamese and in English.
#include "../../home/home_test_stack.h"

#include "common/core/service_locator.h"
#include "data/remote/auth_api.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/auth_repository.h"
#include "generated/s.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "presentation/features/inventory/shell/inventory_root_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using RoadJson = nlohmann::json;

// The shell's page stack with the overlays the main window puts above it: the loading overlay,
// the PIN entries and the questions.
constexpr const char* kSectionShellHost = R"(
import QtQuick
import Pos.App
Item {
    PageStack { anchors.fill: parent }
    LoadingOverlayView {}
    Loader { anchors.fill: parent; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }
}
)";

const QString kStockKeeperPhone = QStringLiteral("0900000012");
const QString kStockKeeperPin = QStringLiteral("9753");
const QString kManagerPin = QStringLiteral("1234");

// The walks of the section: each canvas in Vietnamese and in English.
struct SectionWalk {
    const test::Canvas* canvas;
    const char* language;
};
const SectionWalk kSectionWalks[] = {
    {&test::kDesktopCanvas, "vi_VN"}, {&test::kSmallCanvas, "en_US"}, {&test::kDesktopCanvas, "en_US"}, {&test::kSmallCanvas, "vi_VN"}};
std::string walkName(const SectionWalk& w) { return std::string(w.canvas->name) + " " + w.language; }

class InventorySectionRoad : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        // The section's client talks to the demo service with the signed-in user's token and tenant.
        InventoryDI::ClientOptions options;
        options.endpoint = [] { return service->endpoint(); };
        InventoryDI::instance().setClientOptions(std::move(options));
    }
    // A fresh process's registry with the selling holders, nothing of the section in it.
    void startTerminal() {
        closeScreenHost();
        stack.reset();
        stack = std::make_unique<test::SellingStack>(backoffice->baseUrl());
        getIt().registerSingleton<AuthRepository>(
            std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(stack->client), stack->data.dm));
        VerificationCenter::instance().setVerifier(nullptr);
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        closeScreenHost();
        stack.reset();
        VerificationCenter::instance().setVerifier(nullptr);
        InventoryDI::instance().setClientOptions({});
        S::load(QStringLiteral("en_US"));
    }

    // Signs in, shows the home and opens the section from its drawer.
    void openSection(const test::Canvas& c, const QString& phone, const QString& pin, const char* language = "en_US") {
        canvas = c;
        startTerminal();
        S::load(QString::fromLatin1(language));
        ASSERT_TRUE(stack->signIn(phone, pin));
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kSectionShellHost), c.size)) << ui->errors().toStdString();
        root->navigator()->removeAllAndPush(QStringLiteral("/home"));
        ASSERT_FALSE(InventoryDI::instance().done()) << "nothing of the section is made before it opens";
        ASSERT_TRUE(tap("drawerButton"));
        ASSERT_TRUE(tap("drawerEntry_inventory"));
        ASSERT_TRUE(ui->waitFor([&] { return rootModel() && rootModel()->loaded(); }, 10000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->settle());
    }
    InventoryRootViewModel* rootModel() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("inventoryRootScreen")) : nullptr;
        return s ? qvariant_cast<InventoryRootViewModel*>(s->property("model")) : nullptr;
    }
    // A menu entry: from the desktop's sidebar, or the small device's home menu.
    void openMenu(const char* entry) {
        if (!canvas.small && !rootModel()->sidebarVisible()) {
            ASSERT_TRUE(tap("sidebarToggleButton"));
            // The sidebar slides in; its entries are tapped where they come to rest.
            ASSERT_TRUE(ui->waitFor([&] {
                QQuickItem* slot = ui->find(QStringLiteral("inventorySidebarSlot"));
                return slot && slot->width() >= 300;
            }));
        }
        ASSERT_TRUE(tap(QStringLiteral("inventoryMenuItem_") + QLatin1String(entry)));
        ASSERT_TRUE(ui->settle());
    }

    bool shown(const QString& name) { return ui->findVisible(name) != nullptr; }
    // A tap at the item's place once it shows, is enabled and nothing loads over it.
    bool tap(const QString& name, int timeoutMs = 10000) {
        if (!ui->waitFor([&] { return shown(name); }, timeoutMs)) {
            ADD_FAILURE() << "nothing named " << name.toStdString() << " shows: " << shot("stuck").toStdString();
            return false;
        }
        if (!ui->waitFor([&] { return !LoadingOverlay::instance().isVisible(); }, timeoutMs)) return false;
        const auto ready = [&] {
            QQuickItem* item = ui->findVisible(name);
            return item && item->isEnabled() && !item->property("loading").toBool();
        };
        if (!ui->waitFor(ready, timeoutMs)) {
            ADD_FAILURE() << name.toStdString() << " stays disabled";
            return false;
        }
        ui->settle();
        TapThrottle::resetForTests();  // a person's taps lie further apart than the kit's throttle
        return ui->click(name);
    }
    bool tap(const char* name) { return tap(QString::fromLatin1(name)); }
    // The first visible item named `name` inside the visible item named `within`.
    QQuickItem* inside(const QString& within, const QString& name) {
        QQuickItem* outer = ui->findVisible(within);
        if (!outer) return nullptr;
        for (QQuickItem* i : outer->findChildren<QQuickItem*>(name))
            if (i->isVisible()) return i;
        return nullptr;
    }
    // Types the whole text one key at a time, the event loop turning (a frame drawn) between
    // keys, as a person's typing reaches the window.
    void typeKeys(const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(ui->window(), &press);
            QCoreApplication::sendEvent(ui->window(), &release);
            ASSERT_TRUE(ui->waitForFrame());
        }
    }
    // Scrolls the page or sheet that holds the item until the item stands clear of its edges, as a
    // person scrolls to a field under the fold (the sheet's footer covers the last 72 px).
    void bringIntoView(QQuickItem* item) {
        ui->waitForFrame();  // the positioners have placed a row just added
        QQuickItem* flick = item ? item->parentItem() : nullptr;
        while (flick && !flick->inherits("QQuickFlickable")) flick = flick->parentItem();
        if (!flick) return;
        const QRectF inFlick = item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
        const double windowBottom = ui->window()->height() - 80;
        const double bottomInWindow = item->mapToScene(QPointF(0, item->height())).y();
        double shift = std::max(0.0, inFlick.bottom() + 8 - flick->height());
        shift = std::max(shift, bottomInWindow - windowBottom);
        if (shift <= 0) return;
        const double most = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        flick->setProperty("contentY", std::min(most, flick->property("contentY").toDouble() + shift));
        ui->waitForFrame();
    }
    // Focuses the field by a tap at its place and types into it.
    void typeInto(QQuickItem* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        bringIntoView(field);
        ui->settle();
        TapThrottle::resetForTests();
        ui->clickAt(field->mapToScene(QPointF(field->width() / 2, field->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return field->hasActiveFocus(); })) << field->objectName().toStdString();
        typeKeys(text);
    }
    void typeInto(const char* name, const QString& text) { typeInto(ui->findVisible(QString::fromLatin1(name)), text); }
    // Opens a select field's sheet and taps the option titled `title`; the titles offered.
    QStringList pick(QQuickItem* field, const QString& title) {
        QStringList titles;
        EXPECT_NE(field, nullptr);
        if (!field) return titles;
        bringIntoView(field);
        ui->settle();
        TapThrottle::resetForTests();
        ui->clickAt(field->mapToScene(QPointF(field->width() / 3, field->height() / 2)));
        if (!ui->waitFor([&] { return shown(QStringLiteral("selectOptionRow_0")); })) return titles;
        ui->settle();
        QString chosen;
        for (int i = 0; QQuickItem* row = ui->findVisible(QStringLiteral("selectOptionRow_%1").arg(i)); ++i) {
            QQuickItem* label = nullptr;
            for (QQuickItem* k : row->findChildren<QQuickItem*>(QStringLiteral("selectOptionTitle"))) label = k;
            titles << (label ? label->property("text").toString() : QString());
            if (titles.last() == title && chosen.isEmpty()) chosen = row->objectName();
        }
        if (!chosen.isEmpty()) {
            EXPECT_TRUE(tap(chosen));
            EXPECT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("selectOptionRow_0")); }));
            ui->settle();
        }
        return titles;
    }
    // The visible item named `name` drawn last (the newest of the sheets and questions above the page).
    static QQuickItem* topmost(QQuickItem* within, const QString& name) {
        QQuickItem* found = nullptr;
        for (QQuickItem* child : within->childItems()) {
            if (!child->isVisible() || child->opacity() <= 0) continue;
            if (child->objectName() == name) found = child;
            if (QQuickItem* deeper = topmost(child, name)) found = deeper;
        }
        return found;
    }
    // Says yes to the open question at its confirm button (a sheet under it shows its own).
    void confirmQuestion() {
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return !LoadingOverlay::instance().isVisible(); }));
        ui->settle();
        QQuickItem* yes = topmost(ui->window()->contentItem(), QStringLiteral("groupConfirm"));
        ASSERT_NE(yes, nullptr);
        TapThrottle::resetForTests();
        ui->clickAt(yes->mapToScene(QPointF(yes->width() / 2, yes->height() / 2)));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() == nullptr; }));
    }
    // The manager's PIN tapped on the open PIN sheet's keypad and confirmed.
    void managerTypesPin() {
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("pinInput")); }));
        for (const QChar digit : kManagerPin) ASSERT_TRUE(tap(QStringLiteral("key_") + digit));
        ASSERT_EQ(VerificationCenter::instance().current()->pin(), kManagerPin) << shot("pin").toStdString();
        ASSERT_TRUE(tap("sheetConfirm"));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() == nullptr; }, 8000))
            << shot("pin-open").toStdString();
    }
    // The PIN sheet closed without a PIN.
    void managerCancelsPin() {
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        VerificationCenter::instance().current()->cancel();
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() == nullptr; }));
        ui->settle();
    }
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = RoadJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    RoadJson lastVariables(const std::string& operation) {
        RoadJson found;
        for (const auto& r : service->requests()) {
            const auto body = RoadJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) found = body["variables"];
        }
        return found;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value(QStringLiteral("message")).toString() == message) return true;
        return false;
    }
    QString shot(const char* what) {
        return ui->screenshotAsItIs(
            QStringLiteral("inventory-road-%1-%2").arg(QLatin1String(what), QLatin1String(canvas.name)));
    }

    std::unique_ptr<test::SellingStack> stack;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(InventorySectionRoad, AStockKeeperCountsAndBalancesAnAuditOnceAManagerApproves) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("audit");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(shown(QStringLiteral("auditAddButton")) ? "auditAddButton" : "auditAddFab"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("inventoryAuditModifyScreen")); }));

        // The warehouses of the section are there without anything else asking for them.
        const QStringList offered = pick(ui->findVisible(QStringLiteral("auditWarehouseField")), QStringLiteral("Main kitchen"));
        EXPECT_TRUE(offered.contains(QStringLiteral("Main kitchen"))) << offered.join(", ").toStdString();
        EXPECT_TRUE(offered.contains(QStringLiteral("Bar"))) << offered.join(", ").toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditNameField")); }, 8000)) << shot("no-warehouse").toStdString();
        typeInto("auditNameField", QStringLiteral("Spot check"));
        EXPECT_EQ(ui->findVisible(QStringLiteral("auditNameField"))->property("text").toString(), QStringLiteral("Spot check"));

        // The milk's SKU typed into the quick add's scan field, as a reader types it, and counted.
        typeInto("quickAddScan", QStringLiteral("MILK-1L"));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("countedCard_0")); }, 8000)) << shot("not-added").toStdString();
        typeInto(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual")), QStringLiteral("20"));
        EXPECT_EQ(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual"))->property("text").toString(),
                  QStringLiteral("20"));

        const int creates = sent("CreateInventoryAudit");
        ASSERT_TRUE(tap("auditCompleted"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateInventoryAudit") == creates + 1; }, 8000));
        const RoadJson created = lastVariables("CreateInventoryAudit")["request"];
        EXPECT_EQ(created.value("name", std::string()), "Spot check");
        EXPECT_EQ(created.value("warehouseId", std::string()), "wh-main");
        // The form closes; the list shows the new audit once it is opened again (it does not
        // reload by itself when the form returns). Its detail offers the balance.
        ASSERT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("inventoryAuditModifyScreen")); }, 8000));
        if (canvas.small) {
            ASSERT_TRUE(tap("inventoryMobileMenuButton"));
        }
        openMenu("audit");
        if (HasFatalFailure()) return;
        QString row;
        const auto listed = [&] {
            for (int i = 0; QQuickItem* r = ui->findVisible(QStringLiteral("auditRow_%1").arg(i)); ++i) {
                QQuickItem* name = inside(r->objectName(), QStringLiteral("auditName"));
                if (name && name->property("text").toString() == QLatin1String("Spot check")) row = r->objectName();
            }
            return !row.isEmpty();
        };
        ASSERT_TRUE(ui->waitFor(listed, 8000)) << shot("no-list").toStdString();
        ASSERT_TRUE(tap(row));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditDetailBalance")); }, 8000)) << shot("no-detail").toStdString();
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("auditDetailBalance"))->isEnabled(); }))
            << "a completed audit of an active warehouse may be balanced";
        EXPECT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditDetailEdit")); })) << shot("detail").toStdString();

        // A cancelled PIN sends nothing.
        ASSERT_TRUE(tap("auditDetailBalance"));
        confirmQuestion();
        managerCancelsPin();
        EXPECT_EQ(sent("UpdateBalanceAudit"), 0);

        ASSERT_TRUE(tap("auditDetailBalance"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateBalanceAudit") == 1; }, 8000));
        EXPECT_TRUE(ui->waitFor([&] { return toastSays(S::current().balanceSuccessfully()); }, 8000));
        const RoadJson stock = service->state(QStringLiteral("tenant-demo"))["stock"]["wh-main"]["ing-milk"];
        EXPECT_EQ(stock.value("qty", -1.0), 20.0) << stock.dump();
    }
}

TEST_F(InventorySectionRoad, AStockKeeperRejectsApprovesAndConfirmsARequestOnlyWithAManagersPin) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("requestInbound");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("inboundRow_RT0004"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("requestDetailApprove")); }, 8000));
        EXPECT_FALSE(shown(QStringLiteral("requestDetailConfirm"))) << "nothing to confirm before an approval";

        // Back at the question sends nothing and asks no PIN.
        ASSERT_TRUE(tap("requestDetailApprove"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().invInboundApproveConfirm());
        ASSERT_TRUE(tap("groupCancel"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() == nullptr; }));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr);

        // A rejection and an approval whose PIN is cancelled send nothing.
        for (const char* button : {"requestDetailReject", "requestDetailApprove"}) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(tap(button));
            confirmQuestion();
            managerCancelsPin();
        }
        EXPECT_EQ(sent("UpdateRequestTransactionStatus"), 0);
        EXPECT_TRUE(shown(QStringLiteral("requestDetailReject")));

        ASSERT_TRUE(tap("requestDetailApprove"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateRequestTransactionStatus") == 1; }, 8000));
        EXPECT_EQ(lastVariables("UpdateRequestTransactionStatus")["request"].value("status", std::string()), "approved");
        EXPECT_TRUE(ui->waitFor([&] { return toastSays(S::current().invInboundApproveSuccess()); }, 8000));

        // The confirmed quantities: a cancelled PIN sends nothing, the manager's PIN moves the stock.
        ASSERT_TRUE(tap("requestDetailConfirm"));
        ASSERT_TRUE(tap("groupConfirm"));
        confirmQuestion();
        managerCancelsPin();
        EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
        if (!shown(QStringLiteral("confirmQuantitySheet"))) {
            ASSERT_TRUE(tap("requestDetailConfirm"));
        }
        ASSERT_TRUE(tap("groupConfirm"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("ConfirmQuantityRequestTransaction") == 1; }, 8000));
        const RoadJson milk = service->state(QStringLiteral("tenant-demo"))["stock"]["wh-bar"]["ing-milk"];
        EXPECT_EQ(milk.value("qty", -1.0), 5.0) << "the requested litre left the bar once: " << milk.dump();
    }
}

TEST_F(InventorySectionRoad, AManagerApprovesARequestWithoutAPin) {
    openSection(test::kDesktopCanvas, QStringLiteral("0900000001"), kManagerPin);
    if (HasFatalFailure()) return;
    openMenu("requestInbound");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tap("inboundRow_RT0004"));
    ASSERT_TRUE(tap("requestDetailReject"));
    confirmQuestion();
    ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateRequestTransactionStatus") == 1; }, 8000));
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager's own right approves";
    EXPECT_EQ(lastVariables("UpdateRequestTransactionStatus")["request"].value("status", std::string()), "rejected");
}

TEST_F(InventorySectionRoad, AnIngredientsRecipeUnitKeepsTheRatioTypedKeyByKey) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        // Units of the origins the terminal reads (the fixture's list also holds an "imported" one).
        service->seed(QStringLiteral("tenant-demo"),
                      {{"units", RoadJson::array({{{"id", "unit-kg"}, {"code", "kg"}, {"name", "Kilogram"}, {"type", "default"}},
                                                  {{"id", "unit-g"}, {"code", "g"}, {"name", "Gram"}, {"type", "default"}},
                                                  {{"id", "unit-l"}, {"code", "l"}, {"name", "Litre"}, {"type", "default"}}})}});
        openSection(*walk.canvas, QStringLiteral("0900000001"), kManagerPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("materials");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(shown(QStringLiteral("ingredientAddButton")) ? "ingredientAddButton" : "ingredientAddFab"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("ingredientNameField")); }));
        typeInto("ingredientNameField", QStringLiteral("Bột cacao"));
        typeInto("ingredientSkuField", QStringLiteral("COCOA-1"));
        const QStringList units = pick(ui->findVisible(QStringLiteral("ingredientPurchaseField")), QStringLiteral("Kilogram (kg)"));
        ASSERT_TRUE(units.contains(QStringLiteral("Kilogram (kg)"))) << units.join(", ").toStdString();
        ASSERT_TRUE(tap("ingredientAddMeasure"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("measureRatio_1")); }));
        const QStringList measures = pick(ui->findVisible(QStringLiteral("measureUnit_1")), QStringLiteral("Gram (g)"));
        EXPECT_EQ(measures, (QStringList{QStringLiteral("Gram (g)"), QStringLiteral("Litre (l)")}))
            << "the purchase unit is not offered again: " << shot("measure-units").toStdString();
        QQuickItem* ratio = ui->findVisible(QStringLiteral("measureRatio_1"));
        typeInto(ratio, QStringLiteral("1000"));
        ratio = ui->findVisible(QStringLiteral("measureRatio_1"));
        ASSERT_NE(ratio, nullptr);
        EXPECT_EQ(ratio->property("text").toString(), QStringLiteral("1000")) << "the field keeps every key";
        EXPECT_TRUE(ratio->hasActiveFocus()) << "and its focus";

        ASSERT_TRUE(tap("ingredientSaveButton"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateIngredient") == 1; }, 8000)) << shot("not-saved").toStdString();
        const RoadJson request = lastVariables("CreateIngredient")["request"];
        ASSERT_EQ(request["recipeMeasures"].size(), 2u) << request.dump();
        EXPECT_EQ(request["recipeMeasures"][1].value("measureUnitCode", std::string()), "g");
        EXPECT_EQ(request["recipeMeasures"][1].value("ratio", 0.0), 1000.0) << request.dump();
    }
}

}  // namespace
}  // namespace pos::inventory
