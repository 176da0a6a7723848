#pragma once
// The one holder through which every feature prints and the setup screens change the list of
// printers. It keeps the stations of this terminal and its station name, answers which
// stations take which document, and turns a print event into one job per station, queued under
// the station's physical printer so that one printer never gets two connections at a time.
//
// A job that cannot reach its printer, or whose printer stops taking data, ends there: nothing
// is retried on its own (a half printed ticket printed again would be worse than a missing
// one). The failure goes out as a notice that names the document and its order and carries the
// reprint of that job, which the cashier runs.
#include "common/core/state_holder.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/common/printer/printer_device_state.h"

#include <QCoroTask>
#include <chrono>
#include <memory>
#include <utility>

namespace pos {

class AppRepository;
class DataManager;
struct IngredientLabelData;
enum class IngredientLabelPrintMode;
class QueueManager;
class ReceiptRepository;
namespace printer {
class PrinterManager;
}

// A job that did not print: a printer that was offline or stopped taking data, or a document
// the back office did not give (then the station fields are empty).
struct PrintFailure {
    QString stationId;
    QString printerName;  // the station's name, else its printer key
    QString document;     // what did not print, as the cashier calls it ("Kitchen ticket")
    QString order;        // of which order ("Order #: 1024 · Table: T3"); empty for no order
    QString message;      // "Printer … offline — not printed"
    // Runs the same job again (for the same station); `printed`, when given, hears whether it
    // came out then, and a job that fails again reports to it instead of as a new failure.
    std::function<void(std::function<void(bool printed)> printed)> reprint;
};

class PrinterDeviceBloc : public Bloc<PrinterDeviceState> {
    Q_OBJECT
public:
    using StationJob = std::function<QCoro::Task<>(printer::PrinterManager&)>;
    using PrinterGroups = std::vector<std::pair<QString, std::vector<POSPrinterDevice>>>;

    struct Options {
        int connectAttempts = 3;
        // Waits after failed attempt n: base × 2^n × a random factor in [0.75, 1.25).
        std::chrono::milliseconds retryBase{400};
        // Between a network printer's last flush and its close.
        std::chrono::milliseconds closePause{1000};
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds writeTimeout{10000};
        // The signed-in user's name for the tickets' "Server: " line; none prints it empty.
        std::function<QString()> userName{};
    };

    // `app` gives the orders' print data, `receipts` the documents the back office renders.
    PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                      std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue, Options options);
    PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                      std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue);

    // Station lists, from the current state in list order.
    std::vector<POSPrinterDevice> customerDevices() const;
    std::vector<POSPrinterDevice> serviceReceiptDevices() const;
    std::vector<POSPrinterDevice> afterServingDevices() const;
    std::vector<POSPrinterDevice> shiftDevices() const;
    std::vector<POSPrinterDevice> labelDevices() const;
    std::vector<POSPrinterDevice> enableDevices() const;
    bool hasAnyDeviceShiftAuto() const { return !shiftDevices().empty(); }

    // Stations grouped by their physical printer, keys in order of first use; stations
    // without a printer key are left out.
    static PrinterGroups buildMapDevice(const std::vector<POSPrinterDevice>& stations);
    // Queues the job once per station under its printer's key; answers false when no station
    // has a printer.
    bool queueForStations(const std::vector<POSPrinterDevice>& stations, const QString& jobName, StationJob job,
                          const QString& order = {});

    // Jobs that did not print, as they fail.
    Subscription listenFailures(std::function<void(const PrintFailure&)> listener);

    // Stock labels of ingredients on one station, right away (the calling screen waits and
    // shows its own answer): false for an empty list, a printer that cannot be reached or
    // does not take a label, and a barcode run over a SKU Code 128 B cannot draw.
    QCoro::Task<bool> printIngredientLabel(POSPrinterDevice station, std::vector<IngredientLabelData> labels,
                                           IngredientLabelPrintMode mode);
    // A test page on a station as it is being set up (saved or not), right away: true only
    // when the printer took the whole page.
    QCoro::Task<bool> printTest(POSPrinterDevice station);
    // Asks the system for access to a USB printer (by opening it): false for any other station,
    // one without vendor and product ids, or where the USB bridge refuses or is missing.
    static QCoro::Task<bool> requestPermission(POSPrinterDevice station);

private:
    // A job as it goes to a station's queue: its name (for the log and the failure's document),
    // its order's label, and who hears the outcome of a reprint.
    struct QueuedJob {
        QString name;
        QString order;
        StationJob job;
        std::function<void(bool printed)> printed;
    };
    void queueStationJob(const QString& key, POSPrinterDevice station, QueuedJob job);
    QCoro::Task<> runStationJob(std::shared_ptr<PrinterDeviceBloc> keepAlive, POSPrinterDevice station, QueuedJob job);
    QCoro::Task<std::unique_ptr<printer::PrinterManager>> connectStation(POSPrinterDevice station);
    void reportFailure(const POSPrinterDevice& station, const QString& key, const QueuedJob& job);
    void reportMissing(const QString& what, const QString& document, std::function<void()> retry);
    using Planner = std::function<std::optional<StationJob>(const POSPrinterDevice&)>;
    // Queues the planned job of each station that has one; false when no station has a printer.
    bool queuePlanned(const std::vector<POSPrinterDevice>& stations, const QString& jobName, const Planner& plan,
                      const QString& order = {});

    QCoro::Task<> printCustomerReceipt(StartPrintCustomerReceiptEvent e);
    QCoro::Task<> printKitchen(PrintKitchenReceiptEvent e);
    QCoro::Task<> printLabels(StartPrintLabelEvent e);
    QCoro::Task<> printVoidOrder(StartPrintVoidOrderEvent e);
    QCoro::Task<bool> printServedItem(ServedOrderPrint order);
    QCoro::Task<> printCreditBill(QString transactionId, PrinterCallback callback, bool declined);
    QCoro::Task<> printShift(StartPrintShiftEvent e);
    QCoro::Task<> sendCustomerByType(SendPrintCustomerTypeEvent e);
    QCoro::Task<std::optional<OrderPrint>> orderPrint(QString orderId);
    QString userName() const;

    std::shared_ptr<DataManager> data_;
    std::shared_ptr<AppRepository> app_;
    std::shared_ptr<ReceiptRepository> receipts_;
    QueueManager& queue_;
    Options options_;
    StateStream<PrintFailure> failures_;
};

}  // namespace pos
