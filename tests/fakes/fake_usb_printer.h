#pragma once
// A USB receipt printer for tests: a pseudo-terminal stands for its device file (the channel
// writes to the terminal's side, the printer reads what arrives on the other), and a small udev
// database lists it. The printer can stall (it takes nothing more) or be unplugged, at once or
// once it has taken a number of bytes.
#include "printer_link/usb_printer_channel.h"

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

class QSocketNotifier;

namespace pos::test {

class FakeUsbPrinter final : public QObject {
public:
    // `described`: what udev says of the printer; its device file is the terminal's.
    explicit FakeUsbPrinter(printer::UsbPrinterNode described = {});
    ~FakeUsbPrinter() override;

    const printer::UsbPrinterNode& node() const { return node_; }
    const QByteArray& received() const { return received_; }
    bool plugged() const { return master_ >= 0; }

    void stall();
    void unplug();
    // Unplugged as soon as it has taken this many bytes in all.
    void unplugAfter(qsizetype bytes);

private:
    void take();

    QTemporaryDir deviceDir_;
    printer::UsbPrinterNode node_;
    int master_ = -1;
    int own_ = -1;  // the printer's own hold on the device side, so reading never sees it closed
    std::unique_ptr<QSocketNotifier> reader_;
    QByteArray received_;
    qsizetype unplugAt_ = -1;
};

// udev's database as a list the test fills.
class FakeUdevDatabase final : public printer::UsbPrinterSource {
public:
    std::vector<printer::UsbPrinterNode> nodes;
    std::vector<printer::UsbPrinterNode> printers() const override { return nodes; }
};

// The USB channel over a fake database, installed for a test scope.
class ScopedUsbChannel {
public:
    explicit ScopedUsbChannel(printer::UsbPrinterChannel::Options options = {});
    ~ScopedUsbChannel();
    FakeUdevDatabase& database() { return *database_; }
    printer::UsbPrinterChannel& channel() { return *channel_; }

private:
    std::shared_ptr<FakeUdevDatabase> database_;
    std::shared_ptr<printer::UsbPrinterChannel> channel_;
};

}  // namespace pos::test
