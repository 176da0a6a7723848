#pragma once
// How a printer is reached: the connection parameters the device operations make from a stored
// printer, the printers a discovery finds, and the transports' common face.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>
#include <variant>
#include <vector>

namespace pos::printer {

struct TCPPrinterDeviceConnector {
    QString name;  // the printer's display name; no transport reads it
    QString ip;
    int port = 9100;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);  // connect
    // A printer that takes no more bytes (paper out, cover open, a hung firmware) must not hold
    // its queue for ever: a write that cannot be flushed in this time fails the send.
    std::chrono::milliseconds writeTimeout = std::chrono::seconds(10);
    // Between the last flush and the close, so the printer takes the data before the
    // connection goes away.
    std::chrono::milliseconds closePause = std::chrono::seconds(1);
};

struct USBPrinterDeviceConnector {
    QString name;
    QString connectionName;  // the system name by which the bridge opens the printer
};

struct SunmiPrinterDeviceConnector {
    QString name;
};

using PrinterDeviceConnector = std::variant<TCPPrinterDeviceConnector, USBPrinterDeviceConnector, SunmiPrinterDeviceConnector>;

enum class DeviceConnectionType { tcp, usb, sunmi_internal };
enum class PrinterSeries { UNKNOWN };

// A printer found by a discovery.
struct DeviceInfoModel {
    QString name;
    std::optional<QString> ip{};
    int port = 9100;
    PrinterSeries series = PrinterSeries::UNKNOWN;
    DeviceConnectionType type = DeviceConnectionType::tcp;
    std::optional<QString> portName{};
    std::optional<QString> connectionName{};
    bool operator==(const DeviceInfoModel&) const = default;
};

// A network printer as a discovery source reports it; the address is the key of the merge.
struct TCPPrinterInfo {
    QString address;
    int port = 9100;
    QString name;
    PrinterSeries series = PrinterSeries::UNKNOWN;
};

// One transport. Nothing here throws: every failure answers false or an empty list.
class PrinterConnector {
public:
    virtual ~PrinterConnector() = default;
    virtual QCoro::Task<std::vector<DeviceInfoModel>> discoverPrinters() = 0;
    virtual QCoro::Task<bool> connect(PrinterDeviceConnector params) = 0;
    virtual QCoro::Task<bool> send(QByteArray bytes, std::optional<USBPrinterDeviceConnector> usb) = 0;
    virtual QCoro::Task<bool> disconnect(std::optional<USBPrinterDeviceConnector> usb) = 0;
};

}  // namespace pos::printer
