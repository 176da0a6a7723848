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

// How a found printer is reached; the names match the stored printer's connection kinds,
// pax_internal aside (no stored counterpart).
enum class DeviceConnectionType { tcp, usb, blt, pax_internal, sunmi_internal };
// Known receipt-printer model series; TM_U220 and TM_U330 are the impact ones.
enum class PrinterSeries {
    UNKNOWN,
    TM_M10,
    TM_M30,
    TM_P20,
    TM_P60,
    TM_P60II,
    TM_P80,
    TM_T20,
    TM_T60,
    TM_T70,
    TM_T81,
    TM_T82,
    TM_T83,
    TM_T88,
    TM_T90,
    TM_T90KP,
    TM_U220,
    TM_U330,
    TM_L90,
    TM_H6000,
    TM_T83III,
    TM_T100,
    TM_M30II,
    TS_100,
    TM_M50,
    TM_T88VII,
    TM_L90LFC,
    EU_M30,
    TM_L100,
    TM_P20II,
    TM_P80II,
    TM_M30III,
    TM_M50II,
    TM_M55,
    SUNMI
};
// The member's name ("TM_T88").
QString printerSeriesName(PrinterSeries s);
// The member whose name equals the text exactly; UNKNOWN for none.
PrinterSeries printerSeriesFromName(const QString& name);
bool isImpactSeries(PrinterSeries s);
QString deviceConnectionTypeName(DeviceConnectionType t);

// A printer found by a discovery.
struct DeviceInfoModel {
    QString name;  // empty when the printer reports none
    std::optional<QString> ip{};
    int port = 9100;
    PrinterSeries series = PrinterSeries::UNKNOWN;
    DeviceConnectionType type = DeviceConnectionType::tcp;
    std::optional<QString> portName{};
    std::optional<QString> connectionName{};
    std::optional<QString> vendorId{};
    std::optional<QString> productId{};
    // The generator's paper constant (1 = 58 mm, 2 = 80 mm, 3 = 76 mm), none when unknown.
    std::optional<int> paperSize{};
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
