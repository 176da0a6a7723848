// A print that does not come out never blocks the cashier: the app's toasts show the printer's
// offline notice with a Reprint button, and Reprint prints the job again once the printer
// listens. Pictures of the notice on both canvases in English and Vietnamese.
#include "../../common/shared_state_test_support.h"
#include "common/core/service_locator.h"
#include "common/queue/queue_manager.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/printer_transcript.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

TEST(PrintOfflineNotice, ARefusedPrintShowsTheNoticeAndReprintPrintsOnceThePrinterListens) {
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN")}) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + language.toStdString());
            S::load(language);
            FakeNetworkPrinter counter;
            counter.refuse();
            TempDataManager data;
            await(data.dm->init());  // the printers are kept in its boxes
            POSPrinterDevice station = POSPrinterDevice::create();
            station.id = QStringLiteral("counter");
            station.name = QStringLiteral("Counter");
            station.billTypes = {BillType::customer_receipt};
            station.ip = counter.address();
            station.port = counter.port();
            data.dm->savePrinters({station});

            QueueManager queue;
            PrinterDeviceBloc::Options options;
            options.connectAttempts = 1;
            options.retryBase = 10ms;
            options.closePause = 100ms;
            auto printers = std::make_shared<PrinterDeviceBloc>(data.dm, nullptr, nullptr, queue, options);
            std::optional<QString> loaded = QStringLiteral("not called");
            printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString> e) { loaded = e; }});
            ASSERT_TRUE(waitUntil([&] { return !loaded || *loaded != QStringLiteral("not called"); }));
            getIt().reset();
            getIt().registerSingleton<PrinterDeviceBloc>(printers);

            {
                LayoutSwitch layout(c.small);
                AppRootOptions o;
                o.prepareWindow = false;
                AppRoot root(o);
                QuickFixture ui;
                root.installInto(ui.engine().rootContext());
                ui.setContextObject("AppHandler", &layout);
                ASSERT_TRUE(
                    ui.loadString(QStringLiteral("import QtQuick\nimport Pos.App\n"
                                                 "Rectangle { color: '#E9EDF0'\n"
                                                 "  Loader { anchors { right: parent.right; top: parent.top; margins: 16 }\n"
                                                 "    source: 'qrc:/qt/qml/Pos/App/qml/ToastOverlay.qml' } }"),
                                  c.size))
                    << ui.errors().toStdString();

                std::optional<QString> queued = QStringLiteral("not called");
                printers->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay.example.com/o/7"), std::nullopt,
                                                           [&](std::optional<QString> e) { queued = e; }});
                ASSERT_TRUE(waitUntil([&] { return root.toasts()->count() == 1; }, 15000));
                EXPECT_EQ(queued, std::nullopt) << "the job was queued; its failure comes as the notice";
                const QVariantMap toast = root.toasts()->toasts().at(0).toMap();
                EXPECT_EQ(toast.value("message").toString(), S().printerOfflineNotPrinted(QStringLiteral("Counter")));
                EXPECT_EQ(toast.value("actionText").toString(), S().printReprint());
                const QString action = QStringLiteral("toastAction_%1").arg(toast.value("id").toInt());
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(action) != nullptr; }));
                spin(500);  // the toast has slid in
                QQuickItem* notice = ui.findVisible(QStringLiteral("toast_%1").arg(toast.value("id").toInt()));
                ASSERT_TRUE(notice);
                const QPointF left = notice->mapToScene(QPointF(0, 0));
                EXPECT_GE(left.x(), 0) << "the notice lies within the canvas";
                EXPECT_LE(left.x() + notice->width(), c.size.width());
                QQuickItem* button = ui.findVisible(action);
                EXPECT_GE(button->height(), 40) << "a finger-sized Reprint";
                ui.screenshot(QStringLiteral("print_offline_notice_%1_%2").arg(c.name, language.left(2)));
                EXPECT_TRUE(counter.connections().empty()) << "nothing reached the refusing printer";

                // Once the printer listens, Reprint prints the job once and the notice goes.
                counter.record();
                ASSERT_TRUE(ui.click(action));
                ASSERT_TRUE(counter.waitForClosed(1));
                EXPECT_TRUE(waitUntil([&] { return queue.queueIds().empty(); }, 15000));
                spin(200);
                ASSERT_EQ(counter.connections().size(), 1u);
                EXPECT_GT(decodeEscpos(counter.connections()[0].bytes).rasterStrips, 0) << "the QR ticket came out";
                EXPECT_EQ(root.toasts()->count(), 0) << "no new notice for a print that came out";
            }
            queue.disposeAll();
            getIt().reset();
        }
    }
    S::load(QStringLiteral("en_US"));
}

// The notice above the reprint prompt expires while the cashier reaches for Reprint: the prompt
// stays where it is (its tap lands on it), and the next notice takes the gap at the top instead
// of pushing it down.
TEST(PrintOfflineNotice, TheReprintPromptStaysWhereItIsWhenTheNoticeAboveItGoes) {
    S::load(QStringLiteral("en_US"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        LayoutSwitch layout(c.small);
        AppRootOptions o;
        o.prepareWindow = false;
        AppRoot root(o);
        QuickFixture ui;
        root.installInto(ui.engine().rootContext());
        ui.setContextObject("AppHandler", &layout);
        ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport Pos.App\n"
                                                 "Rectangle { color: '#E9EDF0'\n"
                                                 "  Loader { anchors { right: parent.right; top: parent.top; margins: 16 }\n"
                                                 "    source: 'qrc:/qt/qml/Pos/App/qml/ToastOverlay.qml' } }"),
                                  c.size))
            << ui.errors().toStdString();
        ToastCenter& toasts = *root.toasts();
        const int above = toasts.showInfo(QStringLiteral("Printer is connecting!"), QStringLiteral("Notification"));
        int reprinted = 0;
        const int prompt = toasts.showErrorWithAction(S().printerOfflineNotPrinted(QStringLiteral("Counter")), S().printReprint(),
                                                      [&] { ++reprinted; });
        const QString action = QStringLiteral("toastAction_%1").arg(prompt);
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(action) != nullptr; }));
        spin(600);  // both have slid in
        auto placeOf = [&] {
            QQuickItem* button = ui.findVisible(action);
            return button ? button->mapToScene(QPointF(button->width() / 2, button->height() / 2)) : QPointF(-1, -1);
        };
        const QPointF reached = placeOf();
        ASSERT_GE(reached.y(), 0);
        QQuickItem* button = ui.findVisible(action);
        EXPECT_GE(button->height(), 44) << "a finger-sized Reprint";
        EXPECT_GE(button->width(), 44);

        toasts.dismiss(above);  // its time is up
        ASSERT_TRUE(ui.waitForFrame());
        spin(100);
        EXPECT_EQ(placeOf(), reached) << "the prompt did not move";
        ui.screenshot(QStringLiteral("print_notice_gap_%1").arg(c.name));

        // A new notice fits in the gap above; the prompt still stays.
        toasts.showSuccess(QStringLiteral("Saved"));
        ASSERT_TRUE(ui.waitForFrame());
        spin(100);
        EXPECT_EQ(placeOf(), reached) << "a new notice does not push the prompt";

        ui.clickAt(reached);
        ASSERT_TRUE(waitUntil([&] { return reprinted == 1; }));
        EXPECT_EQ(toasts.toasts().size(), 1) << "the prompt closed with its action; the new notice stays";
    }
}

}  // namespace
