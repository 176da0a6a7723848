#include "printer_link/native_channel.h"

#include <QHash>

namespace pos::printer {

namespace {
QHash<QString, std::shared_ptr<NativeMethodChannel>>& channels() {
    static QHash<QString, std::shared_ptr<NativeMethodChannel>> installed;
    return installed;
}
}  // namespace

void installNativeChannel(const QString& name, std::shared_ptr<NativeMethodChannel> channel) {
    channels().insert(name, std::move(channel));
}

void removeNativeChannel(const QString& name) { channels().remove(name); }

QCoro::Task<QVariant> invokeNativeMethod(QString channel, QString method, QVariantMap arguments) {
    auto target = channels().value(channel);
    if (!target) throw MissingChannelError("No native side for " + channel.toStdString() + " (" + method.toStdString() + ")");
    // The channel stays alive for the call even if it is removed meanwhile.
    co_return co_await target->invokeMethod(std::move(method), std::move(arguments));
}

}  // namespace pos::printer
