// A print that does not come out never blocks the cashier and is never lost unseen: it stays
// listed, with its document named and a Reprint of its own, until it is printed or dismissed;
// Reprint prints the job again once the printer listens. Pictures of the list on both canvases in
// three languages, and the toasts' own Reprint prompt that keeps its place.
#include "../../common/shared_state_test_support.h"
#include "common/core/service_locator.h"
#include "common/queue/queue_manager.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/support/screen_fit.h"
#include "shell/services/failed_prints.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/printer_transcript.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

TEST(PrintOfflineNotice, FailedPrintsStayListedUntilReprintedOrDismissed) {
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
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
            station.billTypes = {BillType::customer_receipt, BillType::food_service_counter_receipt};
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
                ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport Pos.App\n"
                                                         "Rectangle { color: '#E9EDF0'\n"
                                                         "  Loader { source: 'qrc:/qt/qml/Pos/App/qml/FailedPrintsPanel.qml' }\n"
                                                         "  Loader { anchors { right: parent.right; top: parent.top; margins: 16 }\n"
                                                         "    source: 'qrc:/qt/qml/Pos/App/qml/ToastOverlay.qml' } }"),
                                          c.size))
                    << ui.errors().toStdString();
                FailedPrints& list = *root.failedPrints();

                // A QR ticket that finds the printer off, and a kitchen ticket whose order the
                // back office did not give: both gather in one list, each named.
                printers->add(StartPrintQRCodePaymentEvent{QStringLiteral("https://pay.example.com/o/7"), std::nullopt, {}});
                printers->add(PrintKitchenReceiptEvent{QStringLiteral("order-7"), PrintActionTypeEnum::place_order});
                ASSERT_TRUE(waitUntil([&] { return list.count() == 2; }, 15000));
                ASSERT_TRUE(waitUntil([&] { return queue.queueIds().empty(); }, 15000));
                const QVariantList items = list.items();
                QStringList documents, messages;
                for (const QVariant& item : items) {
                    documents << item.toMap().value("document").toString();
                    messages << item.toMap().value("message").toString();
                }
                EXPECT_TRUE(documents.contains(S().paymentPrintQR())) << documents.join('|').toStdString();
                EXPECT_TRUE(documents.contains(S().printerBillKitchenTicket())) << documents.join('|').toStdString();
                EXPECT_TRUE(messages.contains(S().printerOfflineNotPrinted(QStringLiteral("Counter"))));
                EXPECT_TRUE(messages.contains(S().printDataNotLoaded()));
                EXPECT_EQ(root.toasts()->count(), 0) << "the list is the notice";

                // What is drawn: both rows, their words, Reprint and close inside the window and
                // uncovered, each a finger's size.
                ASSERT_TRUE(ui.waitFor([&] { return visibleTexts(ui.window()->contentItem(), QStringLiteral("failedPrintDocument")).size() == 2; }));
                QStringList shown;
                shown = visibleTexts(ui.window()->contentItem(), QStringLiteral("failedPrintDocument"));
                EXPECT_EQ(shown.size(), 2);
                for (const QVariant& item : items) {
                    const int id = item.toMap().value("id").toInt();
                    for (const QString& name : {QStringLiteral("failedPrintReprint_%1").arg(id), QStringLiteral("failedPrintDismiss_%1").arg(id)}) {
                        SCOPED_TRACE(name.toStdString());
                        QQuickItem* control = ui.findVisible(name);
                        ASSERT_NE(control, nullptr);
                        EXPECT_EQ(placeFault(ui.window(), control), "");
                        EXPECT_EQ(fingerFault(control), "");
                    }
                }
                ui.screenshot(QStringLiteral("print_failed_list_%1_%2").arg(c.name, language.left(2)));
                EXPECT_TRUE(counter.connections().empty()) << "nothing reached the refusing printer";

                // Past the time a toast with an action lives, nothing went away unseen and nothing
                // was sent again on its own.
                spin(ToastCenter::kActionShowMs + ToastCenter::kSlideMs + 200);
                EXPECT_EQ(list.count(), 2);
                EXPECT_TRUE(counter.connections().empty());

                // Once the printer listens, Reprint prints the QR ticket once and its row goes;
                // the kitchen ticket's row stays until the cashier closes it.
                counter.record();
                int qrId = 0, kitchenId = 0;
                for (const QVariant& item : items)
                    (item.toMap().value("document").toString() == S().paymentPrintQR() ? qrId : kitchenId) = item.toMap().value("id").toInt();
                ASSERT_TRUE(ui.click(QStringLiteral("failedPrintReprint_%1").arg(qrId)));
                ASSERT_TRUE(counter.waitForClosed(1));
                ASSERT_TRUE(waitUntil([&] { return list.count() == 1; }, 15000)) << "the printed row goes";
                EXPECT_TRUE(waitUntil([&] { return queue.queueIds().empty(); }, 15000));
                ASSERT_EQ(counter.connections().size(), 1u);
                EXPECT_GT(decodeEscpos(counter.connections()[0].bytes).rasterStrips, 0) << "the QR ticket came out";
                ASSERT_TRUE(ui.click(QStringLiteral("failedPrintDismiss_%1").arg(kitchenId)));
                EXPECT_EQ(list.count(), 0);
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(QStringLiteral("failedPrintsList")) == nullptr; }));
                EXPECT_EQ(counter.connections().size(), 1u) << "a dismissed print is not sent";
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
