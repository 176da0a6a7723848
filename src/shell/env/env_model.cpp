#include "shell/env/env_model.h"

#include "shell/env/env_values.h"

namespace pos {

namespace {
// Field table shared by the reader, the writer and copyWith, in JSON order.
struct Field {
    const char* key;
    QString EnvModel::*member;
    std::optional<QString> EnvModel::Patch::*patch;
};
constexpr Field kFields[] = {
    {"baseUrl", &EnvModel::baseUrl, &EnvModel::Patch::baseUrl},
    {"inventoryBaseUrl", &EnvModel::inventoryBaseUrl, &EnvModel::Patch::inventoryBaseUrl},
    {"defaultLang", &EnvModel::defaultLang, &EnvModel::Patch::defaultLang},
    {"resourceUrl", &EnvModel::resourceUrl, &EnvModel::Patch::resourceUrl},
    {"mqttHost", &EnvModel::mqttHost, &EnvModel::Patch::mqttHost},
    {"sentryDSN", &EnvModel::sentryDSN, &EnvModel::Patch::sentryDSN},
    {"environment", &EnvModel::environment, &EnvModel::Patch::environment},
    {"projectName", &EnvModel::projectName, &EnvModel::Patch::projectName},
    {"portalWebUrl", &EnvModel::portalWebUrl, &EnvModel::Patch::portalWebUrl},
    {"portalUrl", &EnvModel::portalUrl, &EnvModel::Patch::portalUrl},
    {"crmUrl", &EnvModel::crmUrl, &EnvModel::Patch::crmUrl},
    {"configUrl", &EnvModel::configUrl, &EnvModel::Patch::configUrl},
    {"invoiceUrl", &EnvModel::invoiceUrl, &EnvModel::Patch::invoiceUrl},
};
}  // namespace

EnvModel EnvModel::fromJson(const json::Json& j) {
    json::requireObject(j, "env");
    EnvModel m;
    for (const auto& f : kFields) m.*(f.member) = json::optString(j, f.key).value_or(QString());
    return m;
}

json::OJson EnvModel::toJson() const {
    json::OJson o = json::OJson::object();
    for (const auto& f : kFields) o[f.key] = (this->*(f.member)).toStdString();
    return o;
}

EnvModel EnvModel::copyWith(const Patch& p) const {
    EnvModel m = *this;
    for (const auto& f : kFields)
        if (const auto& v = p.*(f.patch)) m.*(f.member) = *v;
    return m;
}

const EnvModel& EnvModel::compiled() {
    static const EnvModel env{
        QStringLiteral(POS_ENV_BASE_URL),       QStringLiteral(POS_ENV_INVENTORY_BASE_URL),
        QStringLiteral(POS_ENV_DEFAULT_LANG),   QStringLiteral(POS_ENV_RESOURCE_URL),
        QStringLiteral(POS_ENV_MQTT_HOST),      QStringLiteral(POS_ENV_SENTRY_DSN),
        QStringLiteral(POS_ENV_ENVIRONMENT),    QStringLiteral(POS_ENV_PROJECT_NAME),
        QStringLiteral(POS_ENV_PORTAL_WEB_URL), QStringLiteral(POS_ENV_PORTAL_URL),
        QStringLiteral(POS_ENV_CRM_URL),        QStringLiteral(POS_ENV_CONFIG_URL),
        QStringLiteral(POS_ENV_INVOICE_URL),
    };
    return env;
}

}  // namespace pos
