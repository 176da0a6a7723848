#pragma once
// The named channels to native printer code ("com.ombrix.printer_link/usb" for USB printers,
// "com.ombrix.printer_link/epson" for the Epson network-discovery service). A channel that has
// no native side installed is missing: its calls fail, and the connectors answer false or an
// empty list.
#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace pos::printer {

inline constexpr const char* kUsbChannel = "com.ombrix.printer_link/usb";
inline constexpr const char* kEpsonChannel = "com.ombrix.printer_link/epson";

struct MissingChannelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NativeMethodChannel {
public:
    virtual ~NativeMethodChannel() = default;
    // The answer of the native method; throws when the call fails.
    virtual QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments) = 0;
};

// The channels installed for this process (on Linux the USB channel of usb_printer_channel.h,
// installed at start-up; tests install fakes).
void installNativeChannel(const QString& name, std::shared_ptr<NativeMethodChannel> channel);
void removeNativeChannel(const QString& name);
// Calls a method of an installed channel; throws MissingChannelError when none is installed.
QCoro::Task<QVariant> invokeNativeMethod(QString channel, QString method, QVariantMap arguments = {});

}  // namespace pos::printer
