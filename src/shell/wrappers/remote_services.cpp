#include "shell/wrappers/remote_services.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <stdexcept>

namespace pos::update {

AppVersionConfig appVersionConfigFromJsonText(const QString& jsonText) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("minimum version is not a JSON object");
    const QJsonObject o = doc.object();
    auto text = [&o](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) return QString();
        if (!v.isString()) throw std::runtime_error(std::string("minimum version field is not a text: ") + key);
        return v.toString();
    };
    return AppVersionConfig{text("version"), text("updateUrl")};
}

bool compareToPreferred(const AppVersion& current, const AppVersion& other) {
    const QStringList a = current.version.split(QLatin1Char('.'));
    const QStringList b = other.version.split(QLatin1Char('.'));
    if (a.size() != 3 || b.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const qint64 x = a[i].toLongLong();  // not a whole number: 0
        const qint64 y = b[i].toLongLong();
        if (x < y) return true;
        if (x > y) return false;
    }
    return false;
}

}  // namespace pos::update
