#include "printer_link/usb_printer_channel.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QVariantList>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace pos::printer {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QString udevText(udev_device* device, const char* attribute) {
    const char* value = device ? udev_device_get_sysattr_value(device, attribute) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QString usbPrinterLabel(const UsbPrinterNode& node) {
    QString label = node.product;
    if (!node.manufacturer.isEmpty() && !label.startsWith(node.manufacturer, Qt::CaseInsensitive))
        label = (node.manufacturer + QLatin1Char(' ') + label).trimmed();
    if (label.isEmpty()) label = QStringLiteral("USB printer %1:%2").arg(node.vendorId, node.productId);
    return label;
}

// The printer takes bytes again (or has taken all it was given).
enum class Writable { yes, notYet, gone };
Writable usbWritable(int fd) {
    pollfd p{fd, POLLOUT, 0};
    const int n = ::poll(&p, 1, 0);
    if (n < 0) return errno == EINTR ? Writable::notYet : Writable::gone;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return Writable::gone;
    return (p.revents & POLLOUT) ? Writable::yes : Writable::notYet;
}

struct UsbWriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// udev ------------------------------------------------------------------------------------------------

std::vector<UsbPrinterNode> UdevPrinterSource::printers() const {
    std::vector<UsbPrinterNode> found;
    udev* context = udev_new();
    if (!context) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] udev is not available: no USB printers are listed"));
        return found;
    }
    udev_enumerate* scan = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(scan, "usbmisc");
    udev_enumerate_add_match_sysname(scan, "lp*");
    udev_enumerate_scan_devices(scan);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan)) {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device) continue;
        const char* node = udev_device_get_devnode(device);
        // The parent belongs to the child: it is not unreferenced on its own.
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
        if (node && usb) {
            UsbPrinterNode p;
            p.devNode = QString::fromLocal8Bit(node);
            p.port = QString::fromLatin1(udev_device_get_sysname(usb));
            p.vendorId = udevText(usb, "idVendor");
            p.productId = udevText(usb, "idProduct");
            p.manufacturer = udevText(usb, "manufacturer");
            p.product = udevText(usb, "product");
            p.serial = udevText(usb, "serial");
            found.push_back(std::move(p));
        }
        udev_device_unref(device);
    }
    udev_enumerate_unref(scan);
    udev_unref(context);
    return found;
}

// The channel -------------------------------------------------------------------------------------------

UsbPrinterChannel::UsbPrinterChannel(std::shared_ptr<const UsbPrinterSource> source)
    : UsbPrinterChannel(std::move(source), Options{}) {}

UsbPrinterChannel::UsbPrinterChannel(std::shared_ptr<const UsbPrinterSource> source, Options options)
    : source_(std::move(source)), options_(options) {}

UsbPrinterChannel::~UsbPrinterChannel() {
    for (const OpenPrinter& p : std::as_const(open_)) ::close(p.fd);
}

std::vector<std::pair<QString, UsbPrinterNode>> UsbPrinterChannel::named(const std::vector<UsbPrinterNode>& nodes) {
    std::vector<std::pair<QString, UsbPrinterNode>> out;
    QHash<QString, int> uses;
    for (const auto& n : nodes) ++uses[usbPrinterLabel(n)];
    for (const auto& n : nodes) {
        QString name = usbPrinterLabel(n);
        if (uses.value(name) > 1) name += QLatin1Char(' ') + (n.serial.isEmpty() ? n.port : n.serial);
        out.emplace_back(name, n);
    }
    return out;
}

QCoro::Task<QVariant> UsbPrinterChannel::invokeMethod(QString method, QVariantMap arguments) {
    const QString name = arguments.value(QStringLiteral("name")).toString();
    if (method == QLatin1String("getUsbDevices")) co_return devices();
    if (method == QLatin1String("connectPrinter")) co_return QVariant(open(name) ? 1 : 0);
    if (method == QLatin1String("closePrinter")) co_return QVariant(close(name) ? 1 : 0);
    if (method == QLatin1String("printBytes")) {
        const QByteArray bytes = arguments.value(QStringLiteral("bytes")).toByteArray();
        co_return co_await write(name, bytes);
    }
    throw std::invalid_argument("the USB printer channel has no method " + method.toStdString());
}

QVariant UsbPrinterChannel::devices() const {
    QVariantList list;
    for (const auto& [name, node] : named(source_->printers())) {
        // A printer this user may not write to cannot print: it is not offered, and the log
        // says why (the device files usually belong to the group "lp").
        const bool writable = ::access(node.devNode.toLocal8Bit().constData(), W_OK) == 0;
        if (!writable)
            logger(lcApp()).w(QStringLiteral("[PRINTER] USB printer \"%1\" (%2) cannot be written to by this user: %3")
                                  .arg(name, node.devNode, systemError(errno)));
        QVariantMap m;
        m.insert(QStringLiteral("name"), name);
        m.insert(QStringLiteral("portName"), node.port);
        m.insert(QStringLiteral("available"), writable);
        m.insert(QStringLiteral("vendorId"), node.vendorId);
        m.insert(QStringLiteral("productId"), node.productId);
        list.push_back(m);
    }
    return list;
}

bool UsbPrinterChannel::open(const QString& name) {
    close(name);
    for (const auto& [candidate, node] : named(source_->printers())) {
        if (candidate != name) continue;
        // Without blocking: a write the printer cannot take now answers at once and is tried
        // again, so a stalled printer never holds the UI thread.
        const int fd = ::open(node.devNode.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            logger(lcApp()).w(QStringLiteral("[PRINTER] USB printer \"%1\" (%2) cannot be opened: %3")
                                  .arg(name, node.devNode, systemError(errno)));
            return false;
        }
        open_.insert(name, OpenPrinter{fd, ++openings_});
        return true;
    }
    logger(lcApp()).w(QStringLiteral("[PRINTER] USB printer \"%1\" is not connected").arg(name));
    return false;
}

bool UsbPrinterChannel::close(const QString& name) {
    const auto it = open_.find(name);
    if (it == open_.end()) return false;
    const int fd = it->fd;
    open_.erase(it);
    return ::close(fd) == 0;
}

QCoro::Task<QVariant> UsbPrinterChannel::write(QString name, QByteArray bytes) {
    const OpenPrinter printer = open_.value(name);
    const int fd = printer.fd;
    if (fd < 0) throw UsbWriteFailure("the USB printer \"" + name.toStdString() + "\" is not open");
    const auto fail = [&](qsizetype written, const QString& reason) {
        const QString text = QStringLiteral("USB printer \"%1\" failed after %2 of %3 bytes: %4")
                                 .arg(name)
                                 .arg(written)
                                 .arg(bytes.size())
                                 .arg(reason);
        logger(lcApp()).w(QStringLiteral("[PRINTER] ") + text);
        return UsbWriteFailure(text.toStdString());
    };
    qsizetype written = 0;
    QElapsedTimer idle;  // since the printer last took a byte
    idle.start();
    // Every byte handed over, then until the printer has taken the last of them (the kernel
    // drops a transfer still under way when the file is closed).
    bool drained = false;
    while (!drained) {
        if (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n > 0) {
                written += n;
                idle.restart();
                continue;
            }
            const int code = n < 0 ? errno : EAGAIN;
            if (code == EINTR) continue;
            if (code != EAGAIN && code != EWOULDBLOCK) throw fail(written, systemError(code));
        } else {
            const Writable state = usbWritable(fd);
            if (state == Writable::gone) throw fail(written, QStringLiteral("the printer is gone"));
            if (state == Writable::yes) {
                drained = true;
                continue;
            }
        }
        if (idle.elapsed() >= options_.writeTimeout.count())
            throw fail(written, QStringLiteral("the printer took no data for %1 ms").arg(options_.writeTimeout.count()));
        co_await delay(options_.pollSlice);
        // Closed (and perhaps opened again) meanwhile: this ticket is not going to that file.
        if (open_.value(name).opening != printer.opening) throw fail(written, QStringLiteral("the printer was closed"));
    }
    co_return QVariant(1);
}

void installUsbPrinterChannel() {
    installNativeChannel(QString::fromLatin1(kUsbChannel),
                         std::make_shared<UsbPrinterChannel>(std::make_shared<UdevPrinterSource>()));
}

}  // namespace pos::printer
