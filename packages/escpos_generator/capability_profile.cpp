#include "escpos_generator/capability_profile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <stdexcept>

namespace pos::escpos {

namespace {
// The capability table shipped with the generator: the code pages of the default profile.
constexpr const char* kCapabilities = R"json({
  "profiles": {
    "default": {
      "name": "Default",
      "codePages": {
        "0": "CP437", "1": "CP932", "2": "CP850", "3": "CP860", "4": "CP863", "5": "CP865",
        "11": "CP851", "12": "CP853", "13": "CP857", "14": "CP737", "15": "ISO_8859-7",
        "16": "CP1252", "17": "CP866", "18": "CP852", "19": "CP858", "21": "CP874",
        "30": "TCVN-3-1", "31": "TCVN-3-2", "32": "CP720", "33": "CP775", "34": "CP855",
        "35": "CP861", "36": "CP862", "37": "CP864", "38": "CP869", "39": "ISO_8859-2",
        "40": "ISO_8859-15", "41": "CP1098", "45": "CP1250", "46": "CP1251", "47": "CP1253",
        "48": "CP1254", "49": "CP1255", "50": "CP1256", "51": "CP1257", "52": "CP1258",
        "53": "RK1048", "255": "Unknown"
      }
    }
  }
})json";
}  // namespace

CapabilityProfile CapabilityProfile::load() { return fromJson(QByteArray(kCapabilities)); }

CapabilityProfile CapabilityProfile::fromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("The capability table does not parse: " + error.errorString().toStdString());
    const QJsonValue entry = doc.object().value(QStringLiteral("profiles")).toObject().value(QStringLiteral("default"));
    if (!entry.isObject()) throw std::runtime_error("The CapabilityProfile 'default' does not exist");
    CapabilityProfile profile;
    profile.name = QStringLiteral("default");
    const QJsonObject pages = entry.toObject().value(QStringLiteral("codePages")).toObject();
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        if (!ok) throw std::runtime_error("A code page id is not a number: " + it.key().toStdString());
        profile.codePages.push_back({id, it.value().toString()});
    }
    std::sort(profile.codePages.begin(), profile.codePages.end(),
              [](const CodePage& a, const CodePage& b) { return a.id < b.id; });
    return profile;
}

}  // namespace pos::escpos
