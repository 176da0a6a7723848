#pragma once
// What the screen tests over the demo back office share: a client that sends the token the data
// manager keeps, printer-holder options that give up quickly, a counter printer at a fake
// printer's address, signing in at a shop, and the order session following the signed-in user.
#include "data/models/history/printing/printer_device.h"
#include "presentation/common/printer/printer_device_bloc.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

namespace pos {
class DataManager;
class MQTTClientManager;
class QueueManager;
class RealtimeConnection;
class SettingCubit;
class UserCubit;
namespace net {
class HttpClient;
}
}  // namespace pos

namespace pos::test {

class FakeNetworkPrinter;

// The page stack alone, as the shell shows it, for tests that push the feature's routes.
inline constexpr const char* kPageStackHost = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

// A client of the back office at `baseUrl` that signs its requests with the token `dm` keeps and
// leaves an unauthorized answer to the test; a reply later than `receiveTimeout` is a time-out.
std::shared_ptr<net::HttpClient> demoClient(const QString& baseUrl, DataManager* dm,
                                            std::chrono::milliseconds receiveTimeout = std::chrono::milliseconds(30000));

// Two quick connection attempts and short pauses, so that a test with a printer that is off
// hears of it within a second.
PrinterDeviceBloc::Options quickPrinterOptions();

// A station named `name` for these bills at the fake printer's address, on 80 mm paper.
POSPrinterDevice stationAt(const FakeNetworkPrinter& printer, const QString& name, std::vector<BillType> bills);
// The counter's receipt printer at the fake printer's address.
inline POSPrinterDevice counterPrinterAt(const FakeNetworkPrinter& printer) {
    return stationAt(printer, QStringLiteral("Counter"), {BillType::customer_receipt});
}

// Signs in with the demo brand and picks the shop, then loads its settings when `settings` is
// given. The manager by default (the cashier is 0900000002 with PIN 5678). False when any step
// fails or the shop is not the user's.
bool signInAtShop(UserCubit& user, SettingCubit* settings, const QString& shopId = QStringLiteral("shop-hcm"),
                  const QString& phone = QStringLiteral("0900000001"), const QString& pin = QStringLiteral("1234"));

// Types `pin` into the open PIN entry (waiting up to 5 s for one) and confirms it; true once the
// check is over: the entry closed, or open again for another try.
bool answerPinEntry(const QString& pin);
// Approves the step that asks for a manager: answers the PIN entry (waiting up to 4 s for one) and
// waits until it has closed; false when none opened or it stayed open (a wrong PIN).
bool approveWithPin(const QString& pin = QStringLiteral("1234"));

// Closes the terminal's broker connection and waits (up to 6 s) until the close has ended, so that
// nothing of it runs on after the test.
bool disconnectAndWait(RealtimeConnection& connection);

// The broker connections a test saw open. Screens close theirs in the background once they go, so
// a test waits at its end (up to 6 s) until each has closed and nothing of it runs on after.
class BrokerConnections {
public:
    void add(MQTTClientManager* manager);
    // A connection to the broker at `uri` that tries again quickly after a loss, recorded.
    std::unique_ptr<MQTTClientManager> open(const QString& uri);
    bool allClosed() const;

private:
    std::vector<QPointer<MQTTClientManager>> seen_;
};

// Closes what a test may have left open: dialogs, PIN checks (and their verifier) and, with a
// queue, its print jobs, waiting until they are gone.
void closeOpenWork(QueueManager* queue = nullptr);

// The orders the test makes belong to whoever `user` has signed in, at their shop; the scope ends
// it (the session is empty again), so that no later test reads a holder that has gone.
class OrderSessionScope {
public:
    explicit OrderSessionScope(const std::shared_ptr<UserCubit>& user);
    ~OrderSessionScope();
    OrderSessionScope(const OrderSessionScope&) = delete;
    OrderSessionScope& operator=(const OrderSessionScope&) = delete;
};

}  // namespace pos::test
