#pragma once
// The three transports: a TCP socket for network printers, the native USB channel, and the
// built-in printer of handheld terminals (which this desktop platform does not have).
#include "printer_link/printer_connection.h"

#include <functional>
#include <memory>

class QTcpSocket;

namespace pos::printer {

class TCPPrinterConnector final : public PrinterConnector {
public:
    using Source = std::function<QCoro::Task<std::vector<TCPPrinterInfo>>()>;

    TCPPrinterConnector();
    ~TCPPrinterConnector() override;

    QCoro::Task<std::vector<DeviceInfoModel>> discoverPrinters() override;
    QCoro::Task<bool> connect(PrinterDeviceConnector params) override;
    QCoro::Task<bool> send(QByteArray bytes, std::optional<USBPrinterDeviceConnector> usb) override;
    QCoro::Task<bool> disconnect(std::optional<USBPrinterDeviceConnector> usb) override;

    static QCoro::Task<bool> startEpsonDiscoveryService();
    static QCoro::Task<bool> stopEpsonDiscoveryService();

    // The network sources of discovery (both answer nothing on this platform); tests replace
    // them to check the merge.
    static void setDiscoverySources(Source epson, Source networkScan);
    // The Epson list, then each scanned printer whose address is not there yet.
    static std::vector<DeviceInfoModel> mergeDiscovered(const std::vector<TCPPrinterInfo>& epson,
                                                        const std::vector<TCPPrinterInfo>& scanned);

private:
    std::unique_ptr<QTcpSocket> socket_;
    TCPPrinterDeviceConnector params_;
    bool failed_ = false;  // the peer closed or reset the connection while it was in use
};

class USBPrinterConnector final : public PrinterConnector {
public:
    QCoro::Task<std::vector<DeviceInfoModel>> discoverPrinters() override;
    QCoro::Task<bool> connect(PrinterDeviceConnector params) override;
    QCoro::Task<bool> send(QByteArray bytes, std::optional<USBPrinterDeviceConnector> usb) override;
    QCoro::Task<bool> disconnect(std::optional<USBPrinterDeviceConnector> usb) override;
};

class SunmiPrinterConnector final : public PrinterConnector {
public:
    QCoro::Task<std::vector<DeviceInfoModel>> discoverPrinters() override;
    QCoro::Task<bool> connect(PrinterDeviceConnector params) override;
    QCoro::Task<bool> send(QByteArray bytes, std::optional<USBPrinterDeviceConnector> usb) override;
    QCoro::Task<bool> disconnect(std::optional<USBPrinterDeviceConnector> usb) override;

    static bool isDeviceSupportSunmiPrinter() { return false; }
    static std::optional<int> getPaperSize() { return std::nullopt; }
};

}  // namespace pos::printer
