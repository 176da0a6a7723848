#pragma once
// How this terminal names itself to the back office: a device id that stays the same on every
// start of the same machine, and the computer name. Both sides are replaceable (tests, other
// platforms); by default the id is derived from the machine id of the operating system and the
// name is the machine's host name.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace pos {

// The failure a platform side reports (the machine id cannot be read, no name service ...).
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The replaceable side that answers the device id; one process-wide instance.
class PlatformDeviceIdPlatform {
public:
    virtual ~PlatformDeviceIdPlatform() = default;
    // The machine's identifier, or absent when the platform has none. May raise PlatformError.
    virtual QCoro::Task<std::optional<QString>> getDeviceId() = 0;

    // The instance in use (made on first use: MachineIdPlatformDeviceId).
    static std::shared_ptr<PlatformDeviceIdPlatform> instance();
    // Replaces it; nullptr goes back to the default.
    static void setInstance(std::shared_ptr<PlatformDeviceIdPlatform> platform);
};

// The device id from the operating system's machine id (/etc/machine-id, then Qt's
// machineUniqueId). The raw machine id is confidential to the machine, so it is never sent as
// it is: the id is an application-specific UUID keyed by it (HMAC-SHA256 of this application's
// fixed identifier), stable for the machine and useless for matching it elsewhere.
class MachineIdPlatformDeviceId final : public PlatformDeviceIdPlatform {
public:
    // machineIdFile: where the machine id is read first (tests point it elsewhere).
    explicit MachineIdPlatformDeviceId(QString machineIdFile = QStringLiteral("/etc/machine-id"));
    QCoro::Task<std::optional<QString>> getDeviceId() override;

    // The application-specific id for a raw machine id (blank: absent).
    static std::optional<QString> deviceIdFor(const QByteArray& machineId);

private:
    QString machineIdFile_;
};

// The replaceable reader of the platform's device information.
class DeviceInfoReader {
public:
    virtual ~DeviceInfoReader() = default;
    // The computer name. May raise PlatformError.
    virtual QCoro::Task<QString> computerName() = 0;
};

// The host name of the machine (QSysInfo::machineHostName).
class SystemDeviceInfoReader final : public DeviceInfoReader {
public:
    QCoro::Task<QString> computerName() override;
};

struct PlatformDeviceInfo {
    std::optional<QString> deviceId;  // absent when the platform answered none
    QString computerName;
    bool operator==(const PlatformDeviceInfo&) const = default;
};

class PlatformDeviceId {
public:
    // The device id and the computer name, each with surrounding white space removed. A
    // PlatformError from either side gives two empty texts; any other failure reaches the caller.
    static QCoro::Task<PlatformDeviceInfo> getDeviceInfo();

    // The process-wide reader of the device information (made on first use).
    static std::shared_ptr<DeviceInfoReader> deviceInfoReader();
    static void setDeviceInfoReader(std::shared_ptr<DeviceInfoReader> reader);  // nullptr: the default
};

}  // namespace pos
