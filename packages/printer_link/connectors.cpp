#include "printer_link/connectors.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "printer_link/native_channel.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>

namespace pos::printer {

using namespace std::chrono_literals;

namespace {
QCoro::Task<std::vector<TCPPrinterInfo>> nothingFound() { co_return std::vector<TCPPrinterInfo>{}; }

TCPPrinterConnector::Source& epsonSource() {
    static TCPPrinterConnector::Source source = nothingFound;
    return source;
}
TCPPrinterConnector::Source& scanSource() {
    static TCPPrinterConnector::Source source = nothingFound;
    return source;
}

// Polling slice of the socket waits: a failure (reset, refusal) is seen within this time.
constexpr auto kSlice = 20ms;

bool answeredOne(const QVariant& answer) { return answer.isValid() && answer.toInt() == 1; }
}  // namespace

// TCP ---------------------------------------------------------------------------------------------

TCPPrinterConnector::TCPPrinterConnector() = default;
TCPPrinterConnector::~TCPPrinterConnector() = default;

void TCPPrinterConnector::setDiscoverySources(Source epson, Source networkScan) {
    epsonSource() = epson ? std::move(epson) : Source(nothingFound);
    scanSource() = networkScan ? std::move(networkScan) : Source(nothingFound);
}

std::vector<DeviceInfoModel> TCPPrinterConnector::mergeDiscovered(const std::vector<TCPPrinterInfo>& epson,
                                                                  const std::vector<TCPPrinterInfo>& scanned) {
    std::vector<TCPPrinterInfo> merged = epson;
    for (const auto& s : scanned) {
        const bool known = std::any_of(merged.begin(), merged.end(), [&](const auto& m) { return m.address == s.address; });
        if (!known) merged.push_back(s);
    }
    std::vector<DeviceInfoModel> out;
    for (const auto& m : merged)
        out.push_back(DeviceInfoModel{
            .name = m.name, .ip = m.address, .port = 9100, .series = m.series, .type = DeviceConnectionType::tcp});
    return out;
}

QCoro::Task<std::vector<DeviceInfoModel>> TCPPrinterConnector::discoverPrinters() {
    try {
        // Both sources at once.
        auto epson = epsonSource()();
        auto scanned = scanSource()();
        const auto epsonFound = co_await epson;
        const auto scanFound = co_await scanned;
        co_return mergeDiscovered(epsonFound, scanFound);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] network discovery failed"), std::current_exception());
        co_return std::vector<DeviceInfoModel>{};
    }
}

QCoro::Task<bool> TCPPrinterConnector::connect(PrinterDeviceConnector params) {
    const auto* tcp = std::get_if<TCPPrinterDeviceConnector>(&params);
    if (!tcp) co_return false;
    params_ = *tcp;
    failed_ = false;
    socket_ = std::make_unique<QTcpSocket>();
    QTcpSocket* socket = socket_.get();
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError) { failed_ = true; });
    const QHostAddress address(params_.ip);
    if (address.isNull())
        socket->connectToHost(params_.ip, quint16(params_.port));
    else
        socket->connectToHost(address, quint16(params_.port));
    QElapsedTimer clock;
    clock.start();
    while (socket->state() != QAbstractSocket::ConnectedState) {
        if (socket->state() == QAbstractSocket::UnconnectedState || clock.elapsed() >= params_.timeout.count()) {
            socket_.reset();
            co_return false;
        }
        // A plain pause, then the state is looked at again. The socket's own timed wait posts its
        // signal to a waiter that a timeout firing first has already destroyed (a crash).
        co_await delay(kSlice);
        if (socket_.get() != socket) co_return false;  // closed or replaced meanwhile
    }
    failed_ = false;
    co_return true;
}

QCoro::Task<bool> TCPPrinterConnector::send(QByteArray bytes, std::optional<USBPrinterDeviceConnector>) {
    QTcpSocket* socket = socket_.get();
    if (!socket || failed_ || socket->state() != QAbstractSocket::ConnectedState) co_return false;
    if (socket->write(bytes) != bytes.size()) co_return false;
    socket->flush();
    QElapsedTimer clock;
    clock.start();
    while (socket->bytesToWrite() > 0) {
        if (failed_ || socket->state() != QAbstractSocket::ConnectedState) co_return false;
        if (clock.elapsed() >= params_.writeTimeout.count()) {
            logger(lcApp()).w(
                QStringLiteral("[PRINTER] %1 took no data for %2 ms").arg(params_.ip).arg(params_.writeTimeout.count()));
            failed_ = true;
            co_return false;
        }
        co_await delay(kSlice);                        // not the socket's timed wait: see connect()
        if (socket_.get() != socket) co_return false;  // closed meanwhile
    }
    co_return !failed_ && socket->state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<bool> TCPPrinterConnector::disconnect(std::optional<USBPrinterDeviceConnector>) {
    if (!socket_) co_return false;
    socket_->flush();
    // The whole pause: a coarse timer may fire a little early.
    QElapsedTimer paused;
    paused.start();
    while (paused.elapsed() < params_.closePause.count())
        co_await delay(std::chrono::milliseconds(params_.closePause.count() - paused.elapsed()));
    if (!socket_) co_return false;
    // A printer that reset the connection during the job did not take all of it.
    const bool ok = !failed_ && socket_->state() == QAbstractSocket::ConnectedState && socket_->bytesToWrite() == 0;
    socket_->abort();
    socket_.reset();
    co_return ok;
}

QCoro::Task<bool> TCPPrinterConnector::startEpsonDiscoveryService() {
    try {
        const QVariant answer =
            co_await invokeNativeMethod(QString::fromLatin1(kEpsonChannel), QStringLiteral("startEpsonDiscovery"));
        co_return answer.isValid() && answer.toBool();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> TCPPrinterConnector::stopEpsonDiscoveryService() {
    try {
        const QVariant answer =
            co_await invokeNativeMethod(QString::fromLatin1(kEpsonChannel), QStringLiteral("stopEpsonDiscovery"));
        co_return answer.isValid() && answer.toBool();
    } catch (...) {
        co_return false;
    }
}

// USB ---------------------------------------------------------------------------------------------

QCoro::Task<std::vector<DeviceInfoModel>> USBPrinterConnector::discoverPrinters() {
    std::vector<DeviceInfoModel> found;
    try {
        const QVariant answer = co_await invokeNativeMethod(QString::fromLatin1(kUsbChannel), QStringLiteral("getUsbDevices"));
        for (const QVariant& entry : answer.toList()) {
            const QVariantMap m = entry.toMap();
            if (!m.value(QStringLiteral("available")).toBool()) continue;
            const QString name = m.value(QStringLiteral("name")).toString();
            const auto text = [&m](const char* key) -> std::optional<QString> {
                const QString v = m.value(QString::fromLatin1(key)).toString();
                return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
            };
            found.push_back(DeviceInfoModel{.name = name,
                                            .port = 9100,
                                            .series = PrinterSeries::UNKNOWN,
                                            .type = DeviceConnectionType::usb,
                                            .portName = m.value(QStringLiteral("portName")).toString().left(16),
                                            .connectionName = name,
                                            .vendorId = text("vendorId"),
                                            .productId = text("productId")});
        }
    } catch (...) {
        co_return std::vector<DeviceInfoModel>{};
    }
    co_return found;
}

QCoro::Task<bool> USBPrinterConnector::connect(PrinterDeviceConnector params) {
    const auto* usb = std::get_if<USBPrinterDeviceConnector>(&params);
    if (!usb) co_return false;
    try {
        QVariantMap args;
        args.insert(QStringLiteral("name"), usb->connectionName);
        const QVariant answer =
            co_await invokeNativeMethod(QString::fromLatin1(kUsbChannel), QStringLiteral("connectPrinter"), args);
        co_return answeredOne(answer);
    } catch (const MissingChannelError&) {
        // A system without the USB channel cannot open a USB printer at all; such a printer only
        // arrives here in a profile made on another terminal. Say so in the log, since the screens
        // only learn that the connection failed.
        logger(lcApp()).w(QStringLiteral("[PRINTER] USB printer \"%1\" cannot be opened: this system has no USB printer bridge")
                              .arg(usb->connectionName));
        co_return false;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> USBPrinterConnector::send(QByteArray bytes, std::optional<USBPrinterDeviceConnector> usb) {
    if (!usb || usb->connectionName.isEmpty()) co_return false;
    QVariantMap args;
    args.insert(QStringLiteral("bytes"), bytes);
    args.insert(QStringLiteral("name"), usb->connectionName);
    bool closeAfterError = false;
    try {
        const QVariant answer = co_await invokeNativeMethod(QString::fromLatin1(kUsbChannel), QStringLiteral("printBytes"), args);
        co_return answeredOne(answer);
    } catch (...) {
        closeAfterError = true;
    }
    if (closeAfterError) {
        try {
            QVariantMap close;
            close.insert(QStringLiteral("name"), usb->connectionName);
            co_await invokeNativeMethod(QString::fromLatin1(kUsbChannel), QStringLiteral("closePrinter"), close);
        } catch (...) {}
    }
    co_return false;
}

QCoro::Task<bool> USBPrinterConnector::disconnect(std::optional<USBPrinterDeviceConnector> usb) {
    if (!usb) co_return false;
    try {
        QVariantMap args;
        args.insert(QStringLiteral("name"), usb->connectionName);
        const QVariant answer =
            co_await invokeNativeMethod(QString::fromLatin1(kUsbChannel), QStringLiteral("closePrinter"), args);
        co_return answeredOne(answer);
    } catch (...) {
        co_return false;
    }
}

// Built-in ------------------------------------------------------------------------------------------

QCoro::Task<std::vector<DeviceInfoModel>> SunmiPrinterConnector::discoverPrinters() { co_return std::vector<DeviceInfoModel>{}; }
QCoro::Task<bool> SunmiPrinterConnector::connect(PrinterDeviceConnector) { co_return false; }
QCoro::Task<bool> SunmiPrinterConnector::send(QByteArray, std::optional<USBPrinterDeviceConnector>) { co_return false; }
QCoro::Task<bool> SunmiPrinterConnector::disconnect(std::optional<USBPrinterDeviceConnector>) { co_return false; }

}  // namespace pos::printer
