#include "shell/config/feature_config.h"

namespace pos {

namespace {
template <class T>
T nested(const json::Json& j, std::string_view key) {
    const json::Json* o = json::optObject(j, key);
    return o ? T::fromJson(*o) : T{};
}
}  // namespace

ConfigOrder ConfigOrder::fromJson(const json::Json& j) {
    json::requireObject(j, "order");
    return {json::optBool(j, "externalData").value_or(false), json::optBool(j, "itemInOrderList").value_or(false),
            json::optBool(j, "orderSource").value_or(false)};
}
json::OJson ConfigOrder::toJson() const {
    json::OJson o;
    o["externalData"] = externalData;
    o["itemInOrderList"] = itemInOrderList;
    o["orderSource"] = orderSource;
    return o;
}

ConfigPrinter ConfigPrinter::fromJson(const json::Json& j) {
    json::requireObject(j, "printer");
    return {json::optBool(j, "creditReceipt").value_or(false), json::optBool(j, "multipleReceiptType").value_or(false)};
}
json::OJson ConfigPrinter::toJson() const {
    json::OJson o;
    o["creditReceipt"] = creditReceipt;
    o["multipleReceiptType"] = multipleReceiptType;
    return o;
}

ConfigProduct ConfigProduct::fromJson(const json::Json& j) {
    json::requireObject(j, "product");
    return {json::optBool(j, "detailByTab").value_or(false)};
}
json::OJson ConfigProduct::toJson() const {
    json::OJson o;
    o["detailByTab"] = detailByTab;
    return o;
}

ConfigShift ConfigShift::fromJson(const json::Json& j) {
    json::requireObject(j, "shift");
    return {json::optBool(j, "cashCount").value_or(false), json::optBool(j, "newShift").value_or(false)};
}
json::OJson ConfigShift::toJson() const {
    json::OJson o;
    o["cashCount"] = cashCount;
    o["newShift"] = newShift;
    return o;
}

ConfigHome ConfigHome::fromJson(const json::Json& j) {
    json::requireObject(j, "home");
    return {json::optString(j, "version").value_or(QStringLiteral("1"))};
}
json::OJson ConfigHome::toJson() const {
    json::OJson o;
    o["version"] = version.toStdString();
    return o;
}

FeatureConfig FeatureConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "featureConfig");
    FeatureConfig f;
    f.order = nested<ConfigOrder>(j, "order");
    f.printer = nested<ConfigPrinter>(j, "printer");
    f.product = nested<ConfigProduct>(j, "product");
    f.shift = nested<ConfigShift>(j, "shift");
    f.home = nested<ConfigHome>(j, "home");
    f.aiAgent = json::optBool(j, "ai-agent").value_or(false);
    f.crm = json::optBool(j, "crm").value_or(false);
    f.kds = json::optBool(j, "kds").value_or(false);
    return f;
}
json::OJson FeatureConfig::toJson() const {
    json::OJson o;
    o["order"] = order.toJson();
    o["printer"] = printer.toJson();
    o["product"] = product.toJson();
    o["shift"] = shift.toJson();
    o["home"] = home.toJson();
    o["ai-agent"] = aiAgent;
    o["crm"] = crm;
    o["kds"] = kds;
    return o;
}

AppConfig AppConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "config");
    AppConfig c;
    c.featureConfig = nested<FeatureConfig>(j, "featureConfig");
    if (const json::Json* env = json::optObject(j, "env")) c.env = EnvModel::fromJson(*env);
    return c;
}
json::OJson AppConfig::toJson() const {
    json::OJson o;
    o["featureConfig"] = featureConfig.toJson();
    o["env"] = env ? env->toJson() : json::OJson(nullptr);
    return o;
}
AppConfig AppConfig::copyWith(const Patch& p) const {
    AppConfig c = *this;
    if (p.featureConfig) c.featureConfig = *p.featureConfig;
    if (p.env) c.env = p.env;
    return c;
}

}  // namespace pos
