#include "presentation/common/printer/printer_device_bloc.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/queue/queue_manager.h"
#include "data/local/manager/data_manager.h"
#include "generated/s.h"
#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pos {

namespace {
using Stations = std::vector<POSPrinterDevice>;

template <class Pred>
Stations filtered(const Stations& all, Pred pred) {
    Stations out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), pred);
    return out;
}

QString failureText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void answer(const PrinterCallback& callback, std::optional<QString> code) {
    if (callback) callback(std::move(code));
}

escpos::PaperSize paperOf(DevicePaperSize size) {
    switch (size) {
    case DevicePaperSize::mm58: return escpos::PaperSize::mm58;
    case DevicePaperSize::mm76: return escpos::PaperSize::mm76;
    case DevicePaperSize::mm80: break;
    }
    return escpos::PaperSize::mm80;
}

void must(bool sent) {
    if (!sent) throw printer::PrinterSendError("The printer did not take the data");
}

QCoro::Task<> nothing() { co_return; }

QCoro::Task<> pulseDrawer(printer::PrinterManager& manager) { must(co_await manager.drawer()); }
}  // namespace

PrinterDeviceBloc::PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppInteractor> app,
                                     std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue)
    : PrinterDeviceBloc(std::move(data), std::move(app), std::move(receipts), queue, Options{}) {}

PrinterDeviceBloc::PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppInteractor> app,
                                     std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue, Options options)
    : Bloc<PrinterDeviceState>(PrinterDeviceState{}, QStringLiteral("PrinterDeviceBloc")),
      data_(std::move(data)), app_(std::move(app)), receipts_(std::move(receipts)), queue_(queue), options_(options) {
    on<GetAllPrinterDeviceEvent>([this](GetAllPrinterDeviceEvent e, Emitter<PrinterDeviceState> emit) -> QCoro::Task<> {
        try {
            const Stations stored = data_->getPrinters();
            const QString name = data_->getPrinterName();
            emit(emit.state().copyWith(name, stored));
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("[PRINTER] the printers could not be read"), std::current_exception());
            answer(e.callback, failureText(std::current_exception()));
            co_return;
        }
        answer(e.callback, std::nullopt);
        co_return;
    });
    on<AddNewPrinterDeviceEvent>([this](AddNewPrinterDeviceEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        data_->updatePrinter(e.device);
        add(GetAllPrinterDeviceEvent{e.callback});
        co_return;
    });
    on<DeletePrinterDeviceEvent>([this](DeletePrinterDeviceEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        data_->deletePrinter(e.deviceId);
        add(GetAllPrinterDeviceEvent{});
        co_return;
    });
    on<SyncPrinterDeviceEvent>([this](SyncPrinterDeviceEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        try {
            const Stations kept = filtered(e.devices, [](const POSPrinterDevice& d) { return d.isSupportDevice; });
            // A profile without one usable printer would leave the terminal with none: the
            // stored printers stay.
            if (kept.empty()) {
                answer(e.callback, QStringLiteral("error"));
                co_return;
            }
            data_->savePrinters(kept);
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("[PRINTER] the printer profile could not be stored"), std::current_exception());
            answer(e.callback, failureText(std::current_exception()));
            co_return;
        }
        add(GetAllPrinterDeviceEvent{e.callback});
        co_return;
    });
    on<UpdateDeviceNameEvent>([this](UpdateDeviceNameEvent e, Emitter<PrinterDeviceState> emit) -> QCoro::Task<> {
        data_->setPrinterName(e.name);
        emit(emit.state().copyWith(e.name));
        co_return;
    });
    on<RequestPermissionEvent>([this](RequestPermissionEvent, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        const Stations usb = filtered(enableDevices(), [](const POSPrinterDevice& d) {
            return d.type == ConnectionType::usb && d.vendorId && d.productId;
        });
        for (const auto& d : usb) {
            // Opening the printer is what asks the system for access where it guards USB; the
            // answer is not used.
            printer::PrinterManager manager(paperOf(d.paperSize), escpos::CapabilityProfile::load());
            const printer::PrinterDeviceConnector params =
                printer::USBPrinterDeviceConnector{d.name.value_or(QString()), d.connectionName.value_or(QString())};
            co_await manager.connect(params);
        }
    });
    on<StartOpenDrawerEvent>([this](StartOpenDrawerEvent, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        // Through each printer's queue like any other job: the pulse never opens a second
        // connection to a printer that is printing.
        queueForStations(customerDevices(), QStringLiteral("drawer"), pulseDrawer);
        co_return;
    });
    on<StartPrintQRCodePaymentEvent>([this](StartPrintQRCodePaymentEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        try {
            const Stations stations = customerDevices();
            if (buildMapDevice(stations).empty()) {
                answer(e.callback, toString(PrinterErrorType::no_equipment_setting));
                co_return;
            }
            const auto imageUrl = e.imageUrl;
            const auto link = e.paymentLink;
            StationJob job = [imageUrl, link](printer::PrinterManager& m) {
                return printer::PrinterQRCodeUtil::printQRCodeBill(m, imageUrl, link);
            };
            queueForStations(stations, QStringLiteral("payment QR"), std::move(job));
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("[PRINTER] the payment QR was not queued"), std::current_exception());
            answer(e.callback, failureText(std::current_exception()));
            co_return;
        }
        answer(e.callback, std::nullopt);
    });
}

Stations PrinterDeviceBloc::customerDevices() const { return filtered(state().devices, POSPrinterExt::hasCustomerReceipt); }
Stations PrinterDeviceBloc::serviceReceiptDevices() const { return filtered(state().devices, POSPrinterExt::hasKitchenReceiptSetting); }
Stations PrinterDeviceBloc::afterServingDevices() const { return filtered(state().devices, POSPrinterExt::hasAfterServingDishReceipt); }
Stations PrinterDeviceBloc::shiftDevices() const { return filtered(state().devices, POSPrinterExt::hasShiftReceipt); }
Stations PrinterDeviceBloc::labelDevices() const {
    return filtered(state().devices, [](const POSPrinterDevice& d) { return d.mode == DevicePrinterMode::label; });
}
Stations PrinterDeviceBloc::enableDevices() const {
    return filtered(state().devices, [](const POSPrinterDevice& d) { return !d.billTypes.empty(); });
}

PrinterDeviceBloc::PrinterGroups PrinterDeviceBloc::buildMapDevice(const Stations& stations) {
    PrinterGroups groups;
    for (const auto& s : stations) {
        const std::optional<QString> key = s.primaryId();
        // An empty key names no printer either: it cannot be reached, and it must not gather
        // unrelated stations into one queue.
        if (!key || key->isEmpty()) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == *key; });
        if (it == groups.end()) groups.emplace_back(*key, Stations{s});
        else it->second.push_back(s);
    }
    return groups;
}

bool PrinterDeviceBloc::queueForStations(const Stations& stations, const QString& jobName, StationJob job) {
    const PrinterGroups groups = buildMapDevice(stations);
    for (const auto& [key, members] : groups)
        for (const auto& station : members) queueStationJob(key, station, jobName, job);
    return !groups.empty();
}

void PrinterDeviceBloc::queueStationJob(const QString& key, POSPrinterDevice station, QString jobName, StationJob job) {
    std::weak_ptr<StateHolderBase> weak = weak_from_this();
    queue_.add(
        [weak, this, station, jobName, job]() -> QCoro::Task<> {
            // The holder stays while the job runs: the queue keeps this function until then.
            auto self = weak.lock();
            if (!self) return nothing();
            return runStationJob(std::static_pointer_cast<PrinterDeviceBloc>(self), station, jobName, job);
        },
        key);
}

QCoro::Task<std::unique_ptr<printer::PrinterManager>> PrinterDeviceBloc::connectStation(POSPrinterDevice station) {
    std::unique_ptr<printer::PrinterManager> none;
    printer::PrinterDeviceConnector params;
    switch (station.type) {
    case ConnectionType::usb:
        if (!station.connectionName || station.connectionName->isEmpty()) co_return std::move(none);
        params = printer::USBPrinterDeviceConnector{station.name.value_or(QString()), *station.connectionName};
        break;
    case ConnectionType::sunmi_internal:
        params = printer::SunmiPrinterDeviceConnector{station.name.value_or(QString())};
        break;
    case ConnectionType::tcp:
    case ConnectionType::blt: {
        if (!station.ip || station.ip->isEmpty()) co_return std::move(none);
        printer::TCPPrinterDeviceConnector tcp;
        tcp.name = station.name.value_or(QString());
        tcp.ip = *station.ip;
        tcp.port = int(station.port);
        tcp.timeout = options_.connectTimeout;
        tcp.writeTimeout = options_.writeTimeout;
        tcp.closePause = options_.closePause;
        params = tcp;
        break;
    }
    }
    auto manager = std::make_unique<printer::PrinterManager>(paperOf(station.paperSize), escpos::CapabilityProfile::load());
    for (int attempt = 1; attempt <= options_.connectAttempts; ++attempt) {
        const bool connected = co_await manager->connect(params);
        if (connected) co_return manager;
        if (attempt == options_.connectAttempts) break;  // no wait after the last attempt
        const double factor = 0.75 + 0.5 * QRandomGenerator::global()->generateDouble();
        const auto wait = std::min<qint64>(120000, qint64(double(options_.retryBase.count()) * std::pow(2.0, attempt) * factor));
        co_await delay(std::chrono::milliseconds(wait));
    }
    co_return std::move(none);
}

QCoro::Task<> PrinterDeviceBloc::runStationJob(std::shared_ptr<PrinterDeviceBloc> keepAlive, POSPrinterDevice station,
                                               QString jobName, StationJob job) {
    const QString key = station.primaryId().value_or(QString());
    auto manager = co_await connectStation(station);
    if (!manager) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] ERROR CONNECT... %1 (%2)").arg(key, jobName));
        reportFailure(station, key, jobName, job);
        co_return;
    }
    bool failed = false;
    try {
        co_await job(*manager);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] %1 on %2 failed").arg(jobName, key), std::current_exception());
        failed = true;
    }
    const bool closed = co_await manager->disconnect();
    if (failed || !closed) reportFailure(station, key, jobName, job);
}

void PrinterDeviceBloc::reportFailure(const POSPrinterDevice& station, const QString& key, const QString& jobName, StationJob job) {
    PrintFailure failure;
    failure.stationId = station.id;
    failure.printerName = station.name && !station.name->isEmpty() ? *station.name : key;
    failure.message = S::current().printerOfflineNotPrinted(failure.printerName);
    std::weak_ptr<StateHolderBase> weak = weak_from_this();
    failure.reprint = [weak, this, key, station, jobName, job] {
        if (weak.lock()) queueStationJob(key, station, jobName, job);
    };
    failures_.add(failure);
}

Subscription PrinterDeviceBloc::listenFailures(std::function<void(const PrintFailure&)> listener) {
    return failures_.listen(std::move(listener));
}

}  // namespace pos
