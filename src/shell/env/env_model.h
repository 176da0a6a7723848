#pragma once
// The compiled deployment record: back-end addresses, default language, environment name and
// brand. Thirteen text fields, all non-null; the compiled values are build settings.
#include "common/core/json.h"

#include <QString>
#include <optional>

namespace pos {

struct EnvModel {
    QString baseUrl;
    QString inventoryBaseUrl;
    QString defaultLang;
    QString resourceUrl;
    QString mqttHost;
    QString sentryDSN;
    QString environment;
    QString projectName;
    QString portalWebUrl;
    QString portalUrl;
    QString crmUrl;
    QString configUrl;
    QString invoiceUrl;

    struct Patch {
        std::optional<QString> baseUrl{}, inventoryBaseUrl{}, defaultLang{}, resourceUrl{}, mqttHost{}, sentryDSN{},
            environment{}, projectName{}, portalWebUrl{}, portalUrl{}, crmUrl{}, configUrl{}, invoiceUrl{};
    };

    // Missing or null keys read as empty text; a value of another kind throws json::ReadError.
    static EnvModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    EnvModel copyWith(const Patch& p) const;
    // The compiled environment of this build.
    static const EnvModel& compiled();

    bool operator==(const EnvModel&) const = default;
};

}  // namespace pos
