#include "data/local/device/platform_device_id.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

namespace pos {

namespace {
// This application's own identifier for deriving its device id from the machine id. Not a
// secret: it only keeps the derived id apart from what other programs derive.
constexpr char kApplicationId[] = "pos-terminal.device-id.v1";

std::shared_ptr<PlatformDeviceIdPlatform>& platformSlot() {
    static std::shared_ptr<PlatformDeviceIdPlatform> slot;
    return slot;
}
std::shared_ptr<DeviceInfoReader>& readerSlot() {
    static std::shared_ptr<DeviceInfoReader> slot;
    return slot;
}
}  // namespace

std::shared_ptr<PlatformDeviceIdPlatform> PlatformDeviceIdPlatform::instance() {
    auto& slot = platformSlot();
    if (!slot) slot = std::make_shared<MachineIdPlatformDeviceId>();
    return slot;
}

void PlatformDeviceIdPlatform::setInstance(std::shared_ptr<PlatformDeviceIdPlatform> platform) {
    platformSlot() = std::move(platform);
}

MachineIdPlatformDeviceId::MachineIdPlatformDeviceId(QString machineIdFile) : machineIdFile_(std::move(machineIdFile)) {}

std::optional<QString> MachineIdPlatformDeviceId::deviceIdFor(const QByteArray& machineId) {
    const QByteArray key = machineId.trimmed();
    if (key.isEmpty()) return std::nullopt;
    QByteArray digest = QMessageAuthenticationCode::hash(QByteArray(kApplicationId), key, QCryptographicHash::Sha256).left(16);
    // Shaped as a random (version 4, RFC 4122 variant) UUID, the form the back office knows.
    digest[6] = char((quint8(digest[6]) & 0x0F) | 0x40);
    digest[8] = char((quint8(digest[8]) & 0x3F) | 0x80);
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces);
}

QCoro::Task<std::optional<QString>> MachineIdPlatformDeviceId::getDeviceId() {
    QByteArray machineId;
    QFile file(machineIdFile_);
    if (file.open(QIODevice::ReadOnly)) machineId = file.read(4096).trimmed();
    if (machineId.isEmpty()) machineId = QSysInfo::machineUniqueId().trimmed();
    co_return deviceIdFor(machineId);
}

QCoro::Task<QString> SystemDeviceInfoReader::computerName() { co_return QSysInfo::machineHostName(); }

std::shared_ptr<DeviceInfoReader> PlatformDeviceId::deviceInfoReader() {
    auto& slot = readerSlot();
    if (!slot) slot = std::make_shared<SystemDeviceInfoReader>();
    return slot;
}

void PlatformDeviceId::setDeviceInfoReader(std::shared_ptr<DeviceInfoReader> reader) { readerSlot() = std::move(reader); }

QCoro::Task<PlatformDeviceInfo> PlatformDeviceId::getDeviceInfo() {
    // Hold both sides for the whole call: a replacement meanwhile must not destroy them.
    const auto reader = deviceInfoReader();
    const auto platform = PlatformDeviceIdPlatform::instance();
    PlatformDeviceInfo info;
    try {
        info.computerName = (co_await reader->computerName()).trimmed();
        const std::optional<QString> id = co_await platform->getDeviceId();
        if (id) info.deviceId = id->trimmed();
    } catch (const PlatformError&) {
        co_return PlatformDeviceInfo{QString(), QString()};
    }
    co_return info;
}

}  // namespace pos
