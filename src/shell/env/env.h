#pragma once
// Build-time constants: the environment name and brand (`Env`), whether this is a production
// or development build, the version name and the terminal's identity.
#include "data/models/catalog/app_version.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <utility>

namespace pos {

struct Env {
    static QString environment();  // "prod" in production; "dev" marks a development build
    static QString projectName();
};

bool isProd();
bool isDev();

// The application's semantic version ("1.4.2") and the version name with the build number
// ("1.4.2.57"); getVersionName answers versionName.
QString semanticVersion();
QString versionName();
QCoro::Task<QString> getVersionName();

// Reader of the device identity: (device id, computer name), each possibly empty.
using DeviceIdentityReader = std::function<QCoro::Task<std::pair<QString, QString>>()>;
void setDeviceIdentityReader(DeviceIdentityReader reader);
// Never fails: any error of the reader is logged and both fields are empty.
QCoro::Task<DeviceInformation> getDeviceInfo();

}  // namespace pos
