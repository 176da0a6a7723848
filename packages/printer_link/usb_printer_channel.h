#pragma once
// The USB printer channel of Linux ("com.ombrix.printer_link/usb"): the kernel's printer class
// driver (usblp) gives each USB receipt printer a device file (/dev/usb/lp0 …) that takes the
// raw ESC/POS bytes. udev lists them with their vendor and product ids; the channel opens the
// device file, writes to it and closes it. Writes never block the UI thread: a printer that takes
// no data within the write time-out, or that is unplugged, fails the print with its reason.
#include "printer_link/native_channel.h"

#include <QHash>
#include <chrono>
#include <memory>
#include <vector>

namespace pos::printer {

// One printer of the usblp class, as udev describes it.
struct UsbPrinterNode {
    QString devNode;    // the device file, "/dev/usb/lp0"
    QString port;       // the USB device's bus path, "1-1.2" (stays with the socket it is plugged into)
    QString vendorId;   // four hex digits, "04b8"
    QString productId;  // "0e15"
    QString manufacturer;
    QString product;
    QString serial;
    bool operator==(const UsbPrinterNode&) const = default;
};

// Where the printers come from: udev on a real system, a fixed list in tests.
class UsbPrinterSource {
public:
    virtual ~UsbPrinterSource() = default;
    virtual std::vector<UsbPrinterNode> printers() const = 0;
};

// The usblp printers in udev's database (subsystem "usbmisc", device files lp*).
class UdevPrinterSource final : public UsbPrinterSource {
public:
    std::vector<UsbPrinterNode> printers() const override;
};

class UsbPrinterChannel final : public NativeMethodChannel {
public:
    struct Options {
        // A printer that takes no byte for this long (paper out, cover open, a stalled
        // firmware) fails the print instead of holding its queue.
        std::chrono::milliseconds writeTimeout = std::chrono::seconds(10);
        // How often a printer that is busy is asked again.
        std::chrono::milliseconds pollSlice = std::chrono::milliseconds(10);
    };

    explicit UsbPrinterChannel(std::shared_ptr<const UsbPrinterSource> source);
    UsbPrinterChannel(std::shared_ptr<const UsbPrinterSource> source, Options options);
    ~UsbPrinterChannel() override;
    UsbPrinterChannel(const UsbPrinterChannel&) = delete;
    UsbPrinterChannel& operator=(const UsbPrinterChannel&) = delete;

    // "getUsbDevices", "connectPrinter", "printBytes", "closePrinter"; any other method throws.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments) override;

    // The printers under the names the channel opens them by: the manufacturer and product
    // ("EPSON TM-T20III"), "USB printer 04b8:0e15" when the printer names neither; when two
    // printers share a name, each gets its serial number (else its port) after it.
    static std::vector<std::pair<QString, UsbPrinterNode>> named(const std::vector<UsbPrinterNode>& nodes);

private:
    QVariant devices() const;
    bool open(const QString& name);
    QCoro::Task<QVariant> write(QString name, QByteArray bytes);
    bool close(const QString& name);

    std::shared_ptr<const UsbPrinterSource> source_;
    Options options_;
    struct OpenPrinter {
        int fd = -1;
        quint64 opening = 0;  // tells a file opened again under the same descriptor apart
    };
    QHash<QString, OpenPrinter> open_;  // by connection name
    quint64 openings_ = 0;
};

// Installs the channel over udev for this process (Linux); the connectors reach USB printers
// through it.
void installUsbPrinterChannel();

}  // namespace pos::printer
