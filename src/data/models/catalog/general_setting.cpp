#include "data/models/catalog/general_setting.h"

#include "data/models/catalog/json_enum.h"
#include "generated/s.h"

namespace pos {

std::optional<Currency> currencyFromString(const QString& text) { return enumFromString(kCurrencyNames, text); }
QString toString(Currency value) { return QString::fromLatin1(enumToString(kCurrencyNames, value)); }
std::optional<BusinessType> businessTypeFromString(const QString& text) { return enumFromString(kBusinessTypeNames, text); }
QString toString(BusinessType value) { return QString::fromLatin1(enumToString(kBusinessTypeNames, value)); }

namespace CurrencyExt {
QString name(Currency c) { return c == Currency::vnd ? S::current().vnd() : S::current().usd(); }
QString formatDateTimeShort(Currency c) {
    return c == Currency::vnd ? QStringLiteral("HH:mm dd/MM/yy") : QStringLiteral("MM/dd/yy HH:mm");
}
std::vector<double> suggestMoneys(Currency c) {
    if (c == Currency::vnd) return {10000, 20000, 50000, 100000, 200000, 500000};
    return {1, 5, 10, 20, 50, 100};
}
}  // namespace CurrencyExt

CurrencySetting CurrencySetting::fromJson(const json::Json& j) {
    json::requireObject(j, "CurrencySetting");
    CurrencySetting r;
    r.symbol = json::optString(j, "symbol");
    r.currencyFormat = json::optString(j, "currencyFormat");
    r.dateFormat = json::optString(j, "dateFormat");
    r.localeString = json::optString(j, "localeString");
    r.dateTimeFormat = json::optString(j, "dateTimeFormat");
    r.timeFormat = json::optString(j, "timeFormat");
    return r;
}

json::OJson CurrencySetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["symbol"] = json::str(symbol);
    o["currencyFormat"] = json::str(currencyFormat);
    o["dateFormat"] = json::str(dateFormat);
    o["localeString"] = json::str(localeString);
    o["dateTimeFormat"] = json::str(dateTimeFormat);
    o["timeFormat"] = json::str(timeFormat);
    return o;
}

CurrencyConfig CurrencyConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "CurrencyConfig");
    CurrencyConfig r;
    r.name = json::optString(j, "name");
    r.code = json::enumOr(j, "code", kCurrencyNames, Currency::usd);
    if (auto c = json::optRecord<CurrencySetting>(j, "config")) r.config = *c;
    return r;
}

json::OJson CurrencyConfig::toJson() const {
    json::OJson o = json::OJson::object();
    o["name"] = json::str(name);
    o["code"] = json::enumValue(kCurrencyNames, code);
    o["config"] = config.toJson();
    return o;
}

GeneralSetting GeneralSetting::fromJson(const json::Json& j) {
    json::requireObject(j, "GeneralSetting");
    GeneralSetting r;
    r.id = json::optString(j, "id");
    r.code = json::optString(j, "code");
    r.branchName = json::optString(j, "branchName");
    r.registrationDate = json::optDateTime(j, "registrationDate");
    r.logo = json::optString(j, "logo");
    r.banner = json::optString(j, "banner");
    r.horizontalLogo = json::optString(j, "horizontalLogo");
    r.tenantId = json::optString(j, "tenantId");
    r.appUrl = json::optString(j, "appUrl");
    r.currency = json::optEnum(j, "currency", kCurrencyNames);
    if (auto c = json::optRecord<CurrencyConfig>(j, "currencyConfig")) r.currencyConfig = *c;
    r.logoForPrint = json::optString(j, "logoForPrint");
    r.businessType = json::enumOr(j, "businessType", kBusinessTypeNames, BusinessType::UNKNOWN);
    return r;
}

json::OJson GeneralSetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["code"] = json::str(code);
    o["branchName"] = json::str(branchName);
    o["registrationDate"] = json::dateTime(registrationDate);
    o["logo"] = json::str(logo);
    o["banner"] = json::str(banner);
    o["horizontalLogo"] = json::str(horizontalLogo);
    o["tenantId"] = json::str(tenantId);
    o["appUrl"] = json::str(appUrl);
    o["currency"] = json::enumValue(kCurrencyNames, currency);
    o["currencyConfig"] = currencyConfig.toJson();
    o["logoForPrint"] = json::str(logoForPrint);
    o["businessType"] = json::enumValue(kBusinessTypeNames, businessType);
    return o;
}

RefundSetting RefundSetting::fromJson(const json::Json& j) {
    json::requireObject(j, "RefundSetting");
    RefundSetting r;
    r.id = json::optString(j, "id");
    r.reason = json::optString(j, "reason");
    return r;
}

json::OJson RefundSetting::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["reason"] = json::str(reason);
    return o;
}

NotificationConfig NotificationConfig::copyWith(const Patch& p) const {
    NotificationConfig r = *this;
    if (p.enableSound) r.enableSound = *p.enableSound;
    if (p.enableVoice) r.enableVoice = *p.enableVoice;
    return r;
}

NotificationConfig NotificationConfig::fromJson(const json::Json& j) {
    json::requireObject(j, "NotificationConfig");
    NotificationConfig r;
    r.enableSound = json::optBool(j, "enableSound").value_or(true);
    r.enableVoice = json::optBool(j, "enableVoice").value_or(false);
    return r;
}

json::OJson NotificationConfig::toJson() const {
    json::OJson o = json::OJson::object();
    o["enableSound"] = enableSound;
    o["enableVoice"] = enableVoice;
    return o;
}

}  // namespace pos
