#pragma once
// Version records of the update check, this terminal's identity, and the print country code.
#include "common/core/json.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pos {

struct AppVersion {
    QString version;  // "major.minor.patch"
    qint64 buildNumber = 0;

    QStringList splitVersion() const;
    // Whether this version is older than `preferred`; versions of other than three parts never are.
    bool compareToPreferred(const AppVersion& preferred) const;

    json::OJson toJson() const;
    bool operator==(const AppVersion&) const = default;
};

// The minimum version that the remote configuration demands.
struct AppVersionConfig {
    QString version;
    QString updateUrl;

    static AppVersionConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const AppVersionConfig&) const = default;
};

struct AppUpdateStatus {
    bool isRequiredUpdate = false;
    QString updateUrl;

    json::OJson toJson() const;
    bool operator==(const AppUpdateStatus&) const = default;
};

// This terminal as the back office knows it (preference "deviceInfo").
struct DeviceInformation {
    QString name;
    QString uuid;

    static DeviceInformation fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const DeviceInformation&) const = default;
};

enum class CountryEnum { VN, US };
POS_ENUM_TABLE(CountryEnum, kCountryNames,
               {
                   {CountryEnum::VN, "VN"},
                   {CountryEnum::US, "US"},
               });
std::optional<CountryEnum> countryFromString(const QString& text);
QString toString(CountryEnum value);

}  // namespace pos
