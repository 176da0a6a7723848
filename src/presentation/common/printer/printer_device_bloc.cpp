#include "presentation/common/printer/printer_device_bloc.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/queue/queue_manager.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "generated/s.h"
#include "presentation/common/printer/ingredient_label.h"
#include "presentation/common/printer/item_label.h"
#include "presentation/common/printer/kitchen_ticket.h"
#include "presentation/common/printer/print_rules.h"
#include "presentation/common/printer/printer_setup.h"
#include "printer_link/code128.h"
#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace pos {

namespace {
// The order a print belongs to, as its tickets name it: "Order #: 1024 · Table: T3".
QString printedOrderLabel(std::optional<qint64> incrementId, const std::optional<QString>& tableName) {
    QStringList parts;
    if (incrementId) parts << S::current().printerOrderNo(QVariant::fromValue(*incrementId));
    if (tableName && !tableName->isEmpty()) parts << S::current().printerTable(*tableName);
    return parts.join(QStringLiteral(" · "));
}
}  // namespace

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

void mustHaveSent(bool sent) {
    if (!sent) throw printer::PrinterSendError("The printer did not take the data");
}

QCoro::Task<> nothing() { co_return; }

QCoro::Task<> pulseDrawer(printer::PrinterManager& manager) { mustHaveSent(co_await manager.drawer()); }

using Receipt = CustomerReceiptImageRes;
using ReceiptCall = QCoro::Task<BaseResponse<Receipt>>;

// The reply's document, or nothing on any failure of the call (logged).
QCoro::Task<std::optional<Receipt>> receiptOf(ReceiptCall call, QString what) {
    try {
        const BaseResponse<Receipt> reply = co_await std::move(call);
        if (reply.isSuccess && reply.data) {
            Receipt document = *reply.data;
            co_return document;
        }
        logger(lcApp()).w(QStringLiteral("[PRINTER] the back office gave no %1").arg(what));
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the %1 could not be fetched").arg(what), std::current_exception());
    }
    co_return std::nullopt;
}

// The receipt bytes for the paper of this printer: 58 mm, else 80 mm (which 76 mm printers
// take too). A value that is not a byte means a broken document: nothing of it is sent.
QByteArray receiptBytes(const printer::PrinterManager& m, const Receipt& r) {
    const std::vector<qint64>& values = m.paperSize().isMm58() ? r.size58 : r.size80;
    QByteArray bytes;
    bytes.reserve(qsizetype(values.size()));
    for (qint64 v : values) {
        if (v < 0 || v > 255) throw std::invalid_argument("The receipt holds a value that is not a byte");
        bytes.append(char(v));
    }
    return bytes;
}

QCoro::Task<> printByImg(printer::PrinterManager& m, const Receipt& r, bool cut = true) {
    m.setGlobalThermalPrinterSetting();
    const QByteArray bytes = receiptBytes(m, r);
    mustHaveSent(co_await m.setStyles());
    mustHaveSent(co_await m.rawBytes(bytes));
    if (cut) mustHaveSent(co_await m.cut());
}

QCoro::Task<> printTransactionByImg(printer::PrinterManager& m, const Receipt& r, bool merchant) {
    co_await printByImg(m, r, false);
    mustHaveSent(co_await m.reset());
    mustHaveSent(co_await m.setStyles());
    const S& s = S::current();
    mustHaveSent(co_await m.line(merchant ? s.printerMerchantCopy() : s.printerCustomerCopy(), escpos::presets::centered()));
    mustHaveSent(co_await m.cut());
}

QCoro::Task<> orderReceiptJob(printer::PrinterManager& m, std::optional<Receipt> receipt, qint64 copies,
                              std::optional<Receipt> bill, bool drawer, std::shared_ptr<bool> connected) {
    *connected = true;
    if (receipt)
        for (qint64 i = 0, n = PrintRules::copies(copies); i < n; ++i) co_await printByImg(m, *receipt);
    if (bill) {
        co_await printTransactionByImg(m, *bill, true);
        co_await printTransactionByImg(m, *bill, false);
    }
    if (drawer) mustHaveSent(co_await m.drawer());
}

QCoro::Task<> kitchenJob(printer::PrinterManager& m, KitchenTicket ticket, qint64 copies) {
    for (qint64 i = 0, n = PrintRules::copies(copies); i < n; ++i) co_await PrinterKitchenUtil::printKitchenReceipt(m, ticket);
}

QCoro::Task<> servedJob(printer::PrinterManager& m, ServedTicket ticket, qint64 copies) {
    for (qint64 i = 0, n = PrintRules::copies(copies); i < n; ++i) co_await PrinterServedOrderUtil::printServedItem(m, ticket);
}

QCoro::Task<> labelJob(printer::PrinterManager& m, std::vector<OrderItemToPrint> labels, LabelPrintOptions options,
                       qint64 copies) {
    for (qint64 c = 0, n = PrintRules::copies(copies); c < n; ++c)
        for (size_t i = 0; i < labels.size(); ++i)
            co_await PrinterLabelUtil::printLabel(m, labels[i], options, i + 1 == labels.size());
}

QCoro::Task<> creditJob(printer::PrinterManager& m, Receipt bill, bool declined) {
    co_await printTransactionByImg(m, bill, true);
    if (!declined) co_await printTransactionByImg(m, bill, false);
}

QCoro::Task<> shiftJob(printer::PrinterManager& m, std::vector<Receipt> receipts, qint64 copies) {
    for (qint64 c = 0, n = PrintRules::copies(copies); c < n; ++c)
        for (const auto& r : receipts) co_await printByImg(m, r);
}

int dpiOf(DPI dpi) { return dpi == DPI::dpi600 ? 600 : dpi == DPI::dpi300 ? 300 : 200; }
}  // namespace

PrinterDeviceBloc::PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                                     std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue)
    : PrinterDeviceBloc(std::move(data), std::move(app), std::move(receipts), queue, Options{}) {}

PrinterDeviceBloc::PrinterDeviceBloc(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                                     std::shared_ptr<ReceiptRepository> receipts, QueueManager& queue, Options options)
    : Bloc<PrinterDeviceState>(PrinterDeviceState{}, QStringLiteral("PrinterDeviceBloc")),
      data_(std::move(data)),
      app_(std::move(app)),
      receipts_(std::move(receipts)),
      queue_(queue),
      options_(options) {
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
        // A count below 0 would make every print of its bill type fail: such a printer is not
        // stored, and the form hears why.
        if (PrinterSetupRules::hasNegativeCopies(e.device.setting.numberConsecutive)) {
            logger(lcApp()).w(QStringLiteral("[PRINTER] a printer with a copy count below 0 was not stored"));
            answer(e.callback, QString::fromLatin1(PrinterSetupRules::kNegativeCopiesFailure));
            co_return;
        }
        try {
            data_->updatePrinter(e.device);
        } catch (...) {
            // The station form waits for this answer: a printer that was not stored must say so,
            // not leave the form waiting.
            logger(lcApp()).e(QStringLiteral("[PRINTER] the printer could not be stored"), std::current_exception());
            answer(e.callback, failureText(std::current_exception()));
            co_return;
        }
        add(GetAllPrinterDeviceEvent{e.callback});
        co_return;
    });
    on<DeletePrinterDeviceEvent>([this](DeletePrinterDeviceEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        try {
            data_->deletePrinter(e.deviceId);
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("[PRINTER] the printer could not be removed"), std::current_exception());
        }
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
        // The answers are not used: asking is what matters where the system guards USB.
        for (const auto& d : usb) co_await requestPermission(d);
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
    on<StartPrintCustomerReceiptEvent>(
        [this](StartPrintCustomerReceiptEvent e, Emitter<PrinterDeviceState>) { return printCustomerReceipt(std::move(e)); });
    on<StartPrintListOrderEvent>([this](StartPrintListOrderEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        for (const QString& id : e.orderIds) {
            StartPrintCustomerReceiptEvent one;
            one.orderId = id;
            one.reprint = true;
            co_await printCustomerReceipt(std::move(one));
        }
    });
    on<SendPrintCustomerTypeEvent>(
        [this](SendPrintCustomerTypeEvent e, Emitter<PrinterDeviceState>) { return sendCustomerByType(std::move(e)); });
    on<PrintKitchenReceiptEvent>(
        [this](PrintKitchenReceiptEvent e, Emitter<PrinterDeviceState>) { return printKitchen(std::move(e)); });
    on<StartPrintLabelEvent>([this](StartPrintLabelEvent e, Emitter<PrinterDeviceState>) { return printLabels(std::move(e)); });
    on<StartPrintVoidOrderEvent>(
        [this](StartPrintVoidOrderEvent e, Emitter<PrinterDeviceState>) { return printVoidOrder(std::move(e)); });
    on<StartPrintServedItemEvent>([this](StartPrintServedItemEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        co_await printServedItem(std::move(e.order));
    });
    on<StartPrintServedItemListEvent>([this](StartPrintServedItemListEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        // Each order's job starts at once; none waits for another.
        std::vector<QCoro::Task<bool>> jobs;
        for (auto& order : e.orders) jobs.push_back(printServedItem(std::move(order)));
        for (auto& job : jobs) co_await job;
    });
    on<StartPrintCreditBillEvent>([this](StartPrintCreditBillEvent e, Emitter<PrinterDeviceState>) {
        return printCreditBill(std::move(e.transactionId), std::move(e.callback), false);
    });
    on<StartPrintCreditBillDeclineEvent>([this](StartPrintCreditBillDeclineEvent e, Emitter<PrinterDeviceState>) {
        return printCreditBill(std::move(e.transactionId), std::move(e.callback), true);
    });
    on<StartPrintListTransactionEvent>([this](StartPrintListTransactionEvent e, Emitter<PrinterDeviceState>) -> QCoro::Task<> {
        const PrinterCallback none;
        for (const QString& id : e.transactionIds) co_await printCreditBill(id, none, false);
    });
    on<StartPrintShiftEvent>([this](StartPrintShiftEvent e, Emitter<PrinterDeviceState>) { return printShift(std::move(e)); });
}

Stations PrinterDeviceBloc::customerDevices() const { return filtered(state().devices, POSPrinterExt::hasCustomerReceipt); }
Stations PrinterDeviceBloc::serviceReceiptDevices() const {
    return filtered(state().devices, POSPrinterExt::hasKitchenReceiptSetting);
}
Stations PrinterDeviceBloc::afterServingDevices() const {
    return filtered(state().devices, POSPrinterExt::hasAfterServingDishReceipt);
}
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
        if (it == groups.end())
            groups.emplace_back(*key, Stations{s});
        else
            it->second.push_back(s);
    }
    return groups;
}

bool PrinterDeviceBloc::queueForStations(const Stations& stations, const QString& jobName, StationJob job, const QString& order) {
    const Planner every = [&job](const POSPrinterDevice&) { return std::optional<StationJob>(job); };
    return queuePlanned(stations, jobName, every, order);
}

bool PrinterDeviceBloc::queuePlanned(const Stations& stations, const QString& jobName, const Planner& plan, const QString& order) {
    const PrinterGroups groups = buildMapDevice(stations);
    for (const auto& [key, members] : groups)
        for (const auto& station : members)
            if (std::optional<StationJob> job = plan(station)) queueStationJob(key, station, QueuedJob{jobName, order, std::move(*job), {}});
    return !groups.empty();
}

void PrinterDeviceBloc::queueStationJob(const QString& key, POSPrinterDevice station, QueuedJob job) {
    std::weak_ptr<StateHolderBase> weak = weak_from_this();
    queue_.add(
        [weak, this, station, job]() -> QCoro::Task<> {
            // The holder stays while the job runs: the queue keeps this function until then.
            auto self = weak.lock();
            if (!self) return nothing();
            return runStationJob(std::static_pointer_cast<PrinterDeviceBloc>(self), station, job);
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
    case ConnectionType::sunmi_internal: params = printer::SunmiPrinterDeviceConnector{station.name.value_or(QString())}; break;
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

QCoro::Task<> PrinterDeviceBloc::runStationJob([[maybe_unused]] std::shared_ptr<PrinterDeviceBloc> keepAlive,
                                               POSPrinterDevice station, QueuedJob job) {
    const QString key = station.primaryId().value_or(QString());
    auto manager = co_await connectStation(station);
    bool failed = !manager;
    if (failed) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] ERROR CONNECT... %1 (%2)").arg(key, job.name));
    } else {
        try {
            co_await job.job(*manager);
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("[PRINTER] %1 on %2 failed").arg(job.name, key), std::current_exception());
            failed = true;
        }
        const bool closed = co_await manager->disconnect();
        failed = failed || !closed;
    }
    if (job.printed)
        job.printed(!failed);
    else if (failed)
        reportFailure(station, key, job);
}

namespace {
// What the cashier calls the document of a job, by the job's name.
QString printedDocumentOf(const QString& jobName) {
    const S& s = S::current();
    if (jobName == QLatin1String("kitchen ticket") || jobName == QLatin1String("void ticket")) return s.printerBillKitchenTicket();
    if (jobName == QLatin1String("served items")) return s.printerBillFoodRunner();
    if (jobName == QLatin1String("shift report")) return s.printerBillShiftReport();
    if (jobName == QLatin1String("item labels")) return s.printerModeLabel();
    if (jobName == QLatin1String("payment QR")) return s.paymentPrintQR();
    if (jobName == QLatin1String("drawer")) return {};
    return s.printerBillCustomerReceipt();  // the customer receipt and the card bills
}
}  // namespace

void PrinterDeviceBloc::reportFailure(const POSPrinterDevice& station, const QString& key, const QueuedJob& job) {
    PrintFailure failure;
    failure.stationId = station.id;
    failure.printerName = station.name && !station.name->isEmpty() ? *station.name : key;
    failure.document = printedDocumentOf(job.name);
    failure.order = job.order;
    failure.message = S::current().printerOfflineNotPrinted(failure.printerName);
    std::weak_ptr<StateHolderBase> weak = weak_from_this();
    failure.reprint = [weak, this, key, station, job](std::function<void(bool)> printed) {
        if (!weak.lock()) {
            if (printed) printed(false);
            return;
        }
        QueuedJob again = job;
        again.printed = std::move(printed);
        queueStationJob(key, station, std::move(again));
    };
    failures_.add(failure);
}

Subscription PrinterDeviceBloc::listenFailures(std::function<void(const PrintFailure&)> listener) {
    return failures_.listen(std::move(listener));
}

void PrinterDeviceBloc::reportMissing(const QString& what, const QString& document, std::function<void()> retry) {
    logger(lcApp()).w(QStringLiteral("[PRINTER] %1 not printed: the back office gave nothing").arg(what));
    PrintFailure failure;
    failure.document = document;
    failure.message = S::current().printDataNotLoaded();
    std::weak_ptr<StateHolderBase> weak = weak_from_this();
    // The document is asked for again from the start; whatever fails then is reported anew.
    failure.reprint = [weak, retry](std::function<void(bool)> printed) {
        const bool alive = weak.lock() != nullptr;
        if (alive) retry();
        if (printed) printed(alive);
    };
    failures_.add(failure);
}

QString PrinterDeviceBloc::userName() const { return options_.userName ? options_.userName() : QString(); }

QCoro::Task<std::optional<OrderPrint>> PrinterDeviceBloc::orderPrint(QString orderId) {
    if (!app_) co_return std::nullopt;
    try {
        const BaseResponse<OrderPrint> reply = co_await app_->getOrderPrint(orderId);
        if (reply.isSuccess && reply.data) {
            OrderPrint order = *reply.data;
            co_return order;
        }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the print data of order %1 could not be fetched").arg(orderId),
                          std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> PrinterDeviceBloc::printCustomerReceipt(StartPrintCustomerReceiptEvent e) {
    try {
        // Paying or confirming an order also sends its kitchen tickets.
        if (!e.reprint) add(PrintKitchenReceiptEvent{e.orderId, e.actionType});
        const Stations stations = customerDevices();
        if (buildMapDevice(stations).empty()) {
            answer(e.callback, toString(PrinterErrorType::no_equipment_setting));
            co_return;
        }
        std::optional<Receipt> bill;
        if (receipts_ && Project::isVantorel() && e.creditTransactionId && !e.creditTransactionId->isEmpty()) {
            ReceiptCall call = receipts_->getTransactionReceipt(*e.creditTransactionId);
            bill = co_await receiptOf(std::move(call), QStringLiteral("card bill"));
        }
        std::optional<Receipt> receipt;
        if (receipts_ && !e.withoutReceipt) {
            CustomerReceiptQuery query;
            query.employee = userName();
            query.device = state().deviceName;
            query.orderTransactionId = e.transactionId;
            query.showLogo = false;
            ReceiptCall call = receipts_->getCustomerReceipt(e.orderId, query);
            receipt = co_await receiptOf(std::move(call), QStringLiteral("customer receipt"));
        }
        if (!receipt && !e.withoutReceipt) {
            answer(e.callback, std::nullopt);
            StartPrintCustomerReceiptEvent again = e;
            again.reprint = true;  // its kitchen tickets went out already
            again.callback = {};
            again.connecting = {};
            reportMissing(QStringLiteral("customer receipt of %1").arg(e.orderId), S::current().printerBillCustomerReceipt(),
                          [this, again] { add(again); });
            co_return;
        }
        // The drawer opens for a payment only when cash was taken in it; the order's number
        // names the receipt where it does not print.
        const std::optional<OrderPrint> paid = co_await orderPrint(e.orderId);
        const bool drawer = e.actionType == PrintActionTypeEnum::pay && paid && PrintRules::cashTaken(*paid, e.transactionId);
        const QString orderLabel = paid ? printedOrderLabel(paid->incrementId, paid->tableName) : QString();
        const bool receiptDue = !e.withoutReceipt && PrintRules::customerReceiptDue(e.actionType, e.orderStatus);
        auto connected = std::make_shared<bool>(false);
        const Planner plan = [&](const POSPrinterDevice& st) -> std::optional<StationJob> {
            const bool limited = e.autoPrint && !st.setting.autoPrintCustomer;
            const std::optional<Receipt> due = receiptDue && !limited ? receipt : std::nullopt;
            const std::optional<Receipt> dueBill = limited ? std::nullopt : bill;
            if (!due && !dueBill && !drawer) return std::nullopt;
            const qint64 copies = st.setting.numberConsecutive.customerReceipt;
            return StationJob([due, copies, dueBill, drawer, connected](printer::PrinterManager& m) {
                return orderReceiptJob(m, due, copies, dueBill, drawer, connected);
            });
        };
        queuePlanned(stations, QStringLiteral("customer receipt"), plan, orderLabel);
        answer(e.callback, std::nullopt);
        if (*connected && e.connecting) e.connecting();
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the customer receipt was not queued"), std::current_exception());
        answer(e.callback, failureText(std::current_exception()));
    }
}

QCoro::Task<> PrinterDeviceBloc::sendCustomerByType(SendPrintCustomerTypeEvent e) {
    try {
        if (!receipts_) throw std::runtime_error("No receipt service");
        CustomerReceiptQuery query;
        query.employee = userName();
        query.device = state().deviceName;
        query.showLogo = true;
        query.displayType = e.displayType;
        query.email = e.email;
        query.phoneNumber = e.phoneNumber;
        ReceiptCall call = receipts_->getCustomerReceipt(e.orderId, query);
        const BaseResponse<Receipt> reply = co_await std::move(call);
        // The cashier must know when the customer gets no receipt.
        answer(e.callback, reply.isSuccess ? std::nullopt : std::optional<QString>(QStringLiteral("error")));
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the receipt was not sent by %1").arg(e.displayType),
                          std::current_exception());
        answer(e.callback, failureText(std::current_exception()));
    }
}

QCoro::Task<> PrinterDeviceBloc::printKitchen(PrintKitchenReceiptEvent e) {
    try {
        const Stations kitchen = serviceReceiptDevices();
        if (kitchen.empty() && labelDevices().empty()) co_return;
        const std::optional<OrderPrint> fetched = co_await orderPrint(e.orderId);
        if (!fetched) {
            reportMissing(QStringLiteral("kitchen ticket of %1").arg(e.orderId), S::current().printerBillKitchenTicket(),
                          [this, e] { add(e); });
            co_return;
        }
        if (fetched->orderItemType == OrderItemTypeEnum::gift_card) co_return;
        const OrderPrint order = OrderPrintExt::kitchenData(*fetched);
        if (order.orderItems.empty()) co_return;
        if (!labelDevices().empty()) add(StartPrintLabelEvent{order, e.actionType, false});
        const QString station = state().deviceName;
        const QString server = userName();
        const bool includesTax = data_->getPriceIncludedTax();
        const Planner plan = [&](const POSPrinterDevice& st) -> std::optional<StationJob> {
            if (!PrintRules::kitchenTicketDue(st, e.actionType, order.status) || !PrintRules::stationTakesOrder(st, order))
                return std::nullopt;
            KitchenTicket ticket = KitchenTicket::forStation(st, order);
            ticket.stationName = station;
            ticket.serverName = server;
            ticket.priceIncludesTax = includesTax;
            ticket.brandTimePattern = Project::isOmbrix();
            const qint64 copies = st.setting.numberConsecutive.foodServiceCounterReceipt;
            return StationJob([ticket, copies](printer::PrinterManager& m) { return kitchenJob(m, ticket, copies); });
        };
        queuePlanned(kitchen, QStringLiteral("kitchen ticket"), plan, printedOrderLabel(order.incrementId, order.tableName));
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the kitchen tickets were not queued"), std::current_exception());
    }
}

QCoro::Task<> PrinterDeviceBloc::printLabels(StartPrintLabelEvent e) {
    try {
        if (e.order.orderItemType == OrderItemTypeEnum::gift_card) co_return;
        const OrderPrint order = OrderPrintExt::kitchenData(e.order);
        if (order.orderItems.empty()) co_return;
        const DateTime now = appClock().now();
        const bool includesTax = data_->getPriceIncludedTax();
        const Currency currency = data_->getCurrency();
        const Planner plan = [&](const POSPrinterDevice& st) -> std::optional<StationJob> {
            if (!PrintRules::labelsDue(st, e.actionType, order.status, e.force) || !PrintRules::stationTakesOrder(st, order))
                return std::nullopt;
            std::vector<OrderItemToPrint> labels = labelsForStation(st.setting, order, now);
            if (labels.empty()) return std::nullopt;
            const LabelPrintOptions options{dpiOf(st.setting.dpi), double(st.setting.paperHeight), double(st.setting.paperWidth),
                                            includesTax, currency};
            const qint64 copies = st.setting.numberConsecutive.foodServiceCounterReceipt;
            return StationJob(
                [labels, options, copies](printer::PrinterManager& m) { return labelJob(m, labels, options, copies); });
        };
        queuePlanned(labelDevices(), QStringLiteral("item labels"), plan, printedOrderLabel(order.incrementId, order.tableName));
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the item labels were not queued"), std::current_exception());
    }
}

QCoro::Task<> PrinterDeviceBloc::printVoidOrder(StartPrintVoidOrderEvent e) {
    try {
        if (!app_) throw std::runtime_error("No print data service");
        const BaseResponse<OrderPrint> reply = co_await app_->getOrderPrint(e.orderId);
        if (!reply.isSuccess || !reply.data || !OrderPrintExt::canPrint(*reply.data)) {
            answer(e.callback, QStringLiteral("error"));
            co_return;
        }
        const OrderPrint& printed = *reply.data;
        std::vector<OrderItemPrint> removed;
        for (const auto& line : printed.orderItems) {
            const auto now = std::find_if(e.orderItems.begin(), e.orderItems.end(),
                                          [&](const OrderItem& item) { return line.id && item.id == line.id; });
            OrderItemPrint out = line;
            if (now != e.orderItems.end()) {
                // What was taken off the line, at its whole-cent unit price.
                const qint64 qty = line.qty - now->qty.value_or(0);
                out = line.copyWith(qty, std::nullopt, double(unitCents(line.total, line.qty) * qty));
            }
            if (out.qty > 0) removed.push_back(std::move(out));
        }
        const OrderPrint voided = OrderPrintExt::kitchenData(printed.copyWith(std::move(removed)));
        if (voided.orderItems.empty()) co_return;
        // Label stations print the voided items whatever their print-at-pay choice.
        add(StartPrintLabelEvent{voided, PrintActionTypeEnum::other, true});
        const Stations kitchen = serviceReceiptDevices();
        if (buildMapDevice(kitchen).empty()) {
            answer(e.callback, toString(PrinterErrorType::no_equipment_setting));
            co_return;
        }
        const QString station = state().deviceName;
        const QString server = userName();
        const bool includesTax = data_->getPriceIncludedTax();
        const Planner plan = [&](const POSPrinterDevice& st) -> std::optional<StationJob> {
            if (!POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(st) || !PrintRules::stationTakesOrder(st, voided))
                return std::nullopt;
            KitchenTicket ticket = KitchenTicket::forStation(st, voided);
            ticket.stationName = station;
            ticket.serverName = server;
            ticket.priceIncludesTax = includesTax;
            ticket.brandTimePattern = Project::isOmbrix();
            ticket.isVoid = true;
            const qint64 copies = st.setting.numberConsecutive.foodServiceCounterReceipt;
            return StationJob([ticket, copies](printer::PrinterManager& m) { return kitchenJob(m, ticket, copies); });
        };
        queuePlanned(kitchen, QStringLiteral("void ticket"), plan, printedOrderLabel(voided.incrementId, voided.tableName));
        answer(e.callback, std::nullopt);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the void ticket was not queued"), std::current_exception());
        answer(e.callback, failureText(std::current_exception()));
    }
}

QCoro::Task<bool> PrinterDeviceBloc::printServedItem(ServedOrderPrint served) {
    try {
        const Stations stations = afterServingDevices();
        if (buildMapDevice(stations).empty()) co_return false;
        const ServedOrderPrint order = ServedOrderPrintExt::kitchenData(served);
        if (order.orderItems.empty()) co_return false;
        const QString station = state().deviceName;
        const QString server = userName();
        const Planner plan = [&](const POSPrinterDevice& st) -> std::optional<StationJob> {
            ServedTicket ticket{
                order, st.name.value_or(QString()), st.setting.fontWeight == DeviceFontWeight::medium, station, st.deviceType,
                server};
            const qint64 copies = st.setting.numberConsecutive.afterServingTheDishReceipt;
            return StationJob([ticket, copies](printer::PrinterManager& m) { return servedJob(m, ticket, copies); });
        };
        queuePlanned(stations, QStringLiteral("served items"), plan, printedOrderLabel(order.incrementId, order.tableName));
        co_return true;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the served-item ticket was not queued"), std::current_exception());
    }
    co_return false;
}

QCoro::Task<> PrinterDeviceBloc::printCreditBill(QString transactionId, PrinterCallback callback, bool declined) {
    try {
        const Stations stations = customerDevices();
        if (buildMapDevice(stations).empty()) {
            answer(callback, toString(PrinterErrorType::no_equipment_setting));
            co_return;
        }
        std::optional<Receipt> bill;
        if (receipts_) {
            ReceiptCall call = declined ? receipts_->getTransactionDeclineReceipt(transactionId)
                                        : receipts_->getTransactionReceipt(transactionId);
            const QString what = declined ? QStringLiteral("declined-card bill") : QStringLiteral("card bill");
            bill = co_await receiptOf(std::move(call), what);
        }
        if (!bill) {
            answer(callback, std::nullopt);
            reportMissing(QStringLiteral("card bill of %1").arg(transactionId), S::current().printerBillCustomerReceipt(),
                          [this, transactionId, declined] {
                if (declined)
                    add(StartPrintCreditBillDeclineEvent{transactionId, {}});
                else
                    add(StartPrintCreditBillEvent{transactionId, {}});
            });
            co_return;
        }
        const Receipt document = *bill;
        queueForStations(stations, declined ? QStringLiteral("declined-card bill") : QStringLiteral("card bill"),
                         [document, declined](printer::PrinterManager& m) { return creditJob(m, document, declined); });
        answer(callback, std::nullopt);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the card bill was not queued"), std::current_exception());
        answer(callback, failureText(std::current_exception()));
    }
}

QCoro::Task<> PrinterDeviceBloc::printShift(StartPrintShiftEvent e) {
    try {
        const Stations stations = shiftDevices();
        if (buildMapDevice(stations).empty()) {
            answer(e.callback, toString(PrinterErrorType::no_equipment_setting));
            co_return;
        }
        if (e.modes.empty() || !receipts_) {
            answer(e.callback, std::nullopt);
            co_return;
        }
        const QString shiftId = e.shiftId.value_or(QString());
        // All printouts are fetched at once, then kept in the order asked.
        std::vector<QCoro::Task<std::optional<Receipt>>> fetches;
        for (ShiftReceiptModeType mode : e.modes) {
            ReceiptCall call = [&] {
                switch (mode) {
                case ShiftReceiptModeType::total: return receipts_->getShiftTotalReceipt(shiftId);
                case ShiftReceiptModeType::product: return receipts_->getShiftProductReceipt(shiftId);
                case ShiftReceiptModeType::ingredient: return receipts_->getShiftIngredientReceipt(shiftId);
                case ShiftReceiptModeType::managerWithdrawal: return receipts_->getShiftManagerWithdrawalReceipt();
                case ShiftReceiptModeType::staffBank: break;
                }
                return receipts_->getShiftStaffBankReceipt(shiftId);
            }();
            fetches.push_back(receiptOf(std::move(call), QStringLiteral("shift report")));
        }
        std::vector<Receipt> kept;
        std::vector<ShiftReceiptModeType> missing;
        for (size_t i = 0; i < fetches.size(); ++i) {
            std::optional<Receipt> r = co_await fetches[i];
            if (r)
                kept.push_back(std::move(*r));
            else
                missing.push_back(e.modes[i]);
        }
        if (!missing.empty()) {
            StartPrintShiftEvent again{{}, missing, e.shiftId};
            reportMissing(QStringLiteral("shift report"), S::current().printerBillShiftReport(), [this, again] { add(again); });
        }
        if (kept.empty()) {
            answer(e.callback, std::nullopt);
            co_return;
        }
        const Planner plan = [&kept](const POSPrinterDevice& st) -> std::optional<StationJob> {
            const qint64 copies = st.setting.numberConsecutive.shiftReceipt;
            return StationJob([kept, copies](printer::PrinterManager& m) { return shiftJob(m, kept, copies); });
        };
        queuePlanned(stations, QStringLiteral("shift report"), plan);
        answer(e.callback, std::nullopt);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the shift reports were not queued"), std::current_exception());
        answer(e.callback, failureText(std::current_exception()));
    }
}

QCoro::Task<bool> PrinterDeviceBloc::printIngredientLabel(POSPrinterDevice station, std::vector<IngredientLabelData> labels,
                                                          IngredientLabelPrintMode mode) {
    if (labels.empty()) co_return false;
    // Code 128 B has bars for printable ASCII only: a tag whose SKU holds anything else would
    // come out without bars, so such a run is refused before anything prints.
    if (mode == IngredientLabelPrintMode::barcode) {
        for (const IngredientLabelData& l : labels) {
            if (printer::Code128::encodeB(l.sku).empty()) {
                logger(lcApp()).w(QStringLiteral("[PRINTER] a barcode tag needs a SKU of printable ASCII"));
                co_return false;
            }
        }
    }
    std::unique_ptr<printer::PrinterManager> manager;
    bool failed = false;
    try {
        manager = co_await connectStation(station);
        if (!manager) {
            logger(lcApp()).e(
                QStringLiteral("[PRINTER] ERROR CONNECT... %1 (ingredient labels)").arg(station.primaryId().value_or(QString())));
            co_return false;
        }
        // A label printer's picture is its label at its density; a receipt printer's is its roll.
        const bool labelStation = station.mode == DevicePrinterMode::label;
        const int dpi = dpiOf(station.setting.dpi);
        const int width = labelStation ? PrinterIngredientUtil::labelDots(double(station.setting.paperWidth), dpi)
                                       : PrinterIngredientUtil::pictureWidth(manager->paperSize().isMm58());
        const int maxHeight = labelStation ? PrinterIngredientUtil::labelDots(double(station.setting.paperHeight), dpi) : 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            const IngredientLabelData& l = labels[i];
            const bool last = i + 1 == labels.size();
            if (mode == IngredientLabelPrintMode::qr)
                co_await PrinterIngredientUtil::printQRLabel(*manager, last, width, maxHeight, l.measure, l.name, l.sku, l.sku);
            else
                co_await PrinterIngredientUtil::printBarcodeLabel(*manager, last, width, maxHeight, l.name, l.sku);
        }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the ingredient labels failed"), std::current_exception());
        failed = true;
    }
    if (!manager) co_return false;
    // A label the printer did not take leaves the connection spoiled: the run is then not
    // reported as printed.
    const bool closed = co_await manager->disconnect();
    co_return closed && !failed && !manager->sendFailed();
}

QCoro::Task<bool> PrinterDeviceBloc::printTest(POSPrinterDevice station) {
    std::unique_ptr<printer::PrinterManager> manager;
    bool failed = false;
    try {
        manager = co_await connectStation(station);
        if (!manager) {
            logger(lcApp()).e(
                QStringLiteral("[PRINTER] ERROR CONNECT... %1 (test print)").arg(station.primaryId().value_or(QString())));
            co_return false;
        }
        const printer::TestPrintTarget target{station.modelName, station.name, station.type == ConnectionType::tcp, station.ip};
        if (station.mode == DevicePrinterMode::label)
            co_await printer::PrinterTestLabelUtil::printTest(*manager, target, dpiOf(station.setting.dpi),
                                                              double(station.setting.paperHeight),
                                                              double(station.setting.paperWidth));
        else
            co_await printer::PrinterTestUtil::printTest(*manager, target);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the test print failed"), std::current_exception());
        failed = true;
    }
    if (!manager) co_return false;
    // A page the printer did not take is a failed test, not a success.
    const bool closed = co_await manager->disconnect();
    co_return closed && !failed && !manager->sendFailed();
}

// Opening a USB printer is what asks the system for access where it guards USB. Where nothing
// guards it (or no USB bridge is installed) the bridge answers false, and so does this.
QCoro::Task<bool> PrinterDeviceBloc::requestPermission(POSPrinterDevice station) {
    constexpr bool windows =
#ifdef Q_OS_WIN
        true;
#else
        false;
#endif
    if (station.type != ConnectionType::usb || !station.vendorId || !station.productId) co_return false;
    if (windows && station.connectionName.value_or(QString()).isEmpty()) co_return false;
    try {
        printer::PrinterManager manager(paperOf(station.paperSize), escpos::CapabilityProfile::load());
        const printer::PrinterDeviceConnector params =
            printer::USBPrinterDeviceConnector{station.name.value_or(QString()), station.connectionName.value_or(QString())};
        co_return co_await manager.connect(params);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] asking for USB access failed"), std::current_exception());
    }
    co_return false;
}

}  // namespace pos
