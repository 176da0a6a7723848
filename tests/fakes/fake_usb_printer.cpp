#include "fakes/fake_usb_printer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace pos::test {

FakeUsbPrinter::FakeUsbPrinter(printer::UsbPrinterNode described) : node_(std::move(described)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    // The device file is a link of its own to the pseudo-terminal, gone when the printer is
    // unplugged as a printer's device file is: the terminal's number may soon serve another test.
    const QByteArray terminal = ::ptsname(master_);
    node_.devNode = deviceDir_.filePath(QStringLiteral("lp0"));
    if (!deviceDir_.isValid() || ::symlink(terminal.constData(), QFile::encodeName(node_.devNode).constData()) != 0)
        throw std::runtime_error("no device file for the pseudo-terminal");
    own_ = ::open(terminal.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (own_ < 0) throw std::runtime_error("the pseudo-terminal cannot be opened");
    // Raw: the bytes arrive as written (no newline translation).
    termios mode{};
    ::tcgetattr(own_, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(own_, TCSANOW, &mode);
    if (node_.vendorId.isEmpty()) node_.vendorId = QStringLiteral("04b8");
    if (node_.productId.isEmpty()) node_.productId = QStringLiteral("0e15");
    if (node_.port.isEmpty()) node_.port = QStringLiteral("1-1.2");
    reader_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(reader_.get(), &QSocketNotifier::activated, this, [this] { take(); });
}

FakeUsbPrinter::~FakeUsbPrinter() { unplug(); }

void FakeUsbPrinter::take() {
    char chunk[4096];
    while (master_ >= 0) {
        qsizetype wanted = qsizetype(sizeof chunk);
        if (unplugAt_ >= 0) wanted = std::min(wanted, unplugAt_ - received_.size());
        if (wanted <= 0) {
            unplug();
            return;
        }
        const ssize_t n = ::read(master_, chunk, size_t(wanted));
        if (n <= 0) return;
        received_.append(chunk, n);
    }
}

void FakeUsbPrinter::stall() {
    if (reader_) reader_->setEnabled(false);
}

void FakeUsbPrinter::unplug() {
    ::unlink(QFile::encodeName(node_.devNode).constData());
    reader_.reset();
    if (master_ >= 0) ::close(master_);
    if (own_ >= 0) ::close(own_);
    master_ = own_ = -1;
}

void FakeUsbPrinter::unplugAfter(qsizetype bytes) {
    unplugAt_ = bytes;
    if (received_.size() >= bytes) unplug();
}

ScopedUsbChannel::ScopedUsbChannel(printer::UsbPrinterChannel::Options options)
    : database_(std::make_shared<FakeUdevDatabase>()),
      channel_(std::make_shared<printer::UsbPrinterChannel>(database_, options)) {
    printer::installNativeChannel(QString::fromLatin1(printer::kUsbChannel), channel_);
}

ScopedUsbChannel::~ScopedUsbChannel() { printer::removeNativeChannel(QString::fromLatin1(printer::kUsbChannel)); }

}  // namespace pos::test
