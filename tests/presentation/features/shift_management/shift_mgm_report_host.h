#pragma once
// The shift-management area on a page stack over the demo back office, for the tests of its
// report panels: the area's holders, a shift printer, the area opened from the selling side
// menu, taps at an item's place, the shop's report figures set through the demo's control, and
// pictures named after the panel, the canvas and the language.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/shift_management/home/shift_management_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>
#include <functional>

namespace pos::test {

class ShiftMgmReportHost : public DemoBackofficeTest, protected ScreenHost {
protected:
    static constexpr const char* kReportPageStack = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        AppConfig config;
        config.featureConfig.shift.newShift = true;
        Config::setForTests(config);
        stack = std::make_unique<ShiftManagementStack>(*demo);
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(stack->client), nullptr);
        auto receipts = std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(stack->client),
                                                                [this] { return store->printers; });
        printers = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, quickPrinterOptions());
        getIt().registerSingleton<PrinterDeviceBloc>(printers);
    }
    void TearDown() override {
        closeScreenHost();
        DialogCenter::instance().dismissAll();
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        queue.disposeAll();
        waitUntil([&] { return queue.queueIds().empty(); }, 15000);
        printers.reset();
        stack.reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    void setPrinters(std::vector<POSPrinterDevice> devices) {
        store->printers = std::move(devices);
        bool loaded = false;
        printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
    }
    // Figures of the shop's report over the sample's, until the next reset.
    void setReport(const char* shopId, nlohmann::json report) {
        ASSERT_TRUE(stack->setReport(QString::fromLatin1(shopId), report));
    }
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kReportPageStack), c.size)) << ui->errors().toStdString();
        root->navigator()->removeAllAndPush(QStringLiteral("/home"));
        HomeViewModel home(nullptr, nullptr, nullptr, stack->user, stack->settings, nullptr);
        home.openEntry(QStringLiteral("shift"));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/shift-management"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->settle());
        canvas = c;
    }
    ShiftManagementViewModel* vm() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("shiftManagementScreen")) : nullptr;
        return s ? qvariant_cast<ShiftManagementViewModel*>(s->property("model")) : nullptr;
    }
    ShiftManagementCubit* cubit() { return vm() ? qobject_cast<ShiftManagementCubit*>(vm()->cubit()) : nullptr; }
    bool loaded() {
        return ui->waitFor([&] { return cubit() && cubit()->state().status == ShiftMgmStatus::success; }, 8000) && ui->settle();
    }
    bool shows(const char* name) { return ui->findVisible(QString::fromLatin1(name)) != nullptr; }
    bool tap(const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!ui->waitFor([&] { return ui->findVisible(n) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a manager's taps lie apart
        return ui->click(n);
    }
    QString text(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    void tapItem(QQuickItem* i) {
        ASSERT_NE(i, nullptr);
        QTest::qWait(320);
        ui->clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
    }
    // Scrolls every flickable around `item` so that it is in sight, as the manager would.
    bool scrollIntoView(QQuickItem* item) {
        if (!item || !ui->settle()) return false;  // the columns laid out first
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable")) continue;
            auto* content = qvariant_cast<QQuickItem*>(p->property("contentItem"));
            if (!content) continue;
            const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal y = p->property("contentY").toReal();
            const qreal maxY = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
            if (top < y)
                p->setProperty("contentY", std::max<qreal>(0, top - 16));
            else if (top + item->height() > y + p->height())
                p->setProperty("contentY", std::min(maxY, top + item->height() - p->height() + 16));
        }
        return ui->settle();
    }
    bool tapInSight(const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!ui->waitFor([&] { return ui->findVisible(n) != nullptr; })) return false;
        if (!scrollIntoView(ui->findVisible(n))) return false;
        return tap(name);
    }
    // The first item named `name` below `item` (itself included), shown or not.
    static QQuickItem* under(QQuickItem* item, const QString& name) {
        if (!item) return nullptr;
        if (item->objectName() == name) return item;
        for (QQuickItem* c : item->childItems())
            if (QQuickItem* found = under(c, name)) return found;
        return nullptr;
    }
    static QString textUnder(QQuickItem* item, const char* name) {
        QQuickItem* i = under(item, QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    // Every visible item named `name` below `item`.
    static void visibleUnder(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
        if (!item || !item->isVisible()) return;
        if (item->objectName() == name) out.push_back(item);
        for (QQuickItem* c : item->childItems()) visibleUnder(c, name, out);
    }
    std::vector<QQuickItem*> visibleNamed(const char* name) {
        std::vector<QQuickItem*> out;
        visibleUnder(ui->window()->contentItem(), QString::fromLatin1(name), out);
        return out;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);
        EXPECT_FALSE(
            ui->screenshot(
                  QStringLiteral("shift_mgm_%1_%2_%3").arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                .isEmpty());
    }

    std::unique_ptr<ShiftManagementStack> stack;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers;
    Canvas canvas = kDesktopCanvas;
};

}  // namespace pos::test
