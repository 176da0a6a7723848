#include "data/models/catalog/app_version.h"

namespace pos {

QStringList AppVersion::splitVersion() const { return version.split(QLatin1Char('.')); }

bool AppVersion::compareToPreferred(const AppVersion& preferred) const {
    const QStringList a = splitVersion();
    const QStringList b = preferred.splitVersion();
    if (a.size() != b.size() || a.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        qint64 x = a[i].toLongLong(&ok);
        if (!ok) x = 0;
        qint64 y = b[i].toLongLong(&ok);
        if (!ok) y = 0;
        if (x < y) return true;
        if (x > y) return false;
    }
    return false;
}

json::OJson AppVersion::toJson() const {
    json::OJson o = json::OJson::object();
    o["version"] = json::str(version);
    o["buildNumber"] = buildNumber;
    return o;
}

AppVersionConfig AppVersionConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "AppVersionConfig");
    AppVersionConfig r;
    r.version = json::optString(j, "version").value_or(QString());
    r.updateUrl = json::optString(j, "updateUrl").value_or(QString());
    return r;
}

json::OJson AppVersionConfig::toJson() const {
    json::OJson o = json::OJson::object();
    o["version"] = json::str(version);
    o["updateUrl"] = json::str(updateUrl);
    return o;
}

json::OJson AppUpdateStatus::toJson() const {
    json::OJson o = json::OJson::object();
    o["isRequiredUpdate"] = isRequiredUpdate;
    o["updateUrl"] = json::str(updateUrl);
    return o;
}

DeviceInformation DeviceInformation::fromJson(const json::Json& j) {
    json::requireObject(j, "DeviceInformation");
    DeviceInformation r;
    r.name = json::optString(j, "name").value_or(QString());
    r.uuid = json::optString(j, "uuid").value_or(QString());
    return r;
}

json::OJson DeviceInformation::toJson() const {
    json::OJson o = json::OJson::object();
    o["name"] = json::str(name);
    o["uuid"] = json::str(uuid);
    return o;
}

std::optional<CountryEnum> countryFromString(const QString& text) { return enumFromString(kCountryNames, text); }
QString toString(CountryEnum value) { return QString::fromLatin1(enumToString(kCountryNames, value)); }

}  // namespace pos
