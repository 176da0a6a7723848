#pragma once
// The inventory section reached as a person reaches it, for the roads through its window: signed
// in at the shop, the home's drawer opens "Inventory" (the section's registry is made at that
// first opening), against the demo inventory service as the README starts it. Taps at an item's
// place, typing key by key, picks in select sheets, the manager's PIN on the PIN sheet, and reads
// of what the service was sent and holds.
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

namespace pos::inventory::road {


using RoadJson = nlohmann::json;

// The shell's page stack with the overlays the main window puts above it: the loading overlay,
// the PIN entries and the questions.
inline constexpr const char* kSectionShellHost = R"(
import QtQuick
import Pos.App
Item {
    PageStack { anchors.fill: parent }
    LoadingOverlayView {}
    Loader { anchors.fill: parent; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }
}
)";

inline const QString kStockKeeperPhone = QStringLiteral("0900000012");
inline const QString kStockKeeperPin = QStringLiteral("9753");
inline const QString kManagerPin = QStringLiteral("1234");

// The walks of the section: each canvas in Vietnamese and in English.
struct SectionWalk {
    const test::Canvas* canvas;
    const char* language;
};
inline const SectionWalk kSectionWalks[] = {
    {&test::kDesktopCanvas, "vi_VN"}, {&test::kSmallCanvas, "en_US"}, {&test::kDesktopCanvas, "en_US"}, {&test::kSmallCanvas, "vi_VN"}};
inline std::string walkName(const SectionWalk& w) { return std::string(w.canvas->name) + " " + w.language; }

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

}  // namespace pos::inventory::road
