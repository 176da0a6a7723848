#pragma once
// Tenant-wide settings sent after sign-in (identity, logos, currency, business type), one
// refund reason, and this terminal's sound options.
#include "common/core/json.h"
#include "common/core/shop_context.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

// Currency is declared with the shop context; these are its wire strings and getters.
POS_ENUM_TABLE(Currency, kCurrencyNames,
               {
                   {Currency::usd, "usd"},
                   {Currency::vnd, "vnd"},
               });
std::optional<Currency> currencyFromString(const QString& text);
QString toString(Currency value);

namespace CurrencyExt {
QString name(Currency c);                       // "Dollar" / "Dong" in the current language
QString formatDateTimeShort(Currency c);        // date-time pattern of printed item labels
std::vector<double> suggestMoneys(Currency c);  // quick cash amounts in whole currency units
}  // namespace CurrencyExt

enum class BusinessType { NET, OTHER, COMBO, RETAIL, FNB, UNKNOWN };
POS_ENUM_TABLE(BusinessType, kBusinessTypeNames,
               {
                   {BusinessType::NET, "NET"},
                   {BusinessType::OTHER, "OTHER"},
                   {BusinessType::COMBO, "COMBO"},
                   {BusinessType::RETAIL, "RETAIL"},
                   {BusinessType::FNB, "FNB"},
                   {BusinessType::UNKNOWN, "UNKNOWN"},
               });
std::optional<BusinessType> businessTypeFromString(const QString& text);
QString toString(BusinessType value);

struct CurrencySetting {
    std::optional<QString> symbol;
    std::optional<QString> currencyFormat;
    std::optional<QString> dateFormat;
    std::optional<QString> localeString;
    std::optional<QString> dateTimeFormat;
    std::optional<QString> timeFormat;

    static CurrencySetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CurrencySetting&) const = default;
};

struct CurrencyConfig {
    std::optional<QString> name;
    Currency code = Currency::usd;  // an unknown text reads as usd
    CurrencySetting config;

    static CurrencyConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CurrencyConfig&) const = default;
};

struct GeneralSetting {
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<QString> branchName;
    std::optional<DateTime> registrationDate;
    std::optional<QString> logo;
    std::optional<QString> banner;
    std::optional<QString> horizontalLogo;
    std::optional<QString> tenantId;
    std::optional<QString> appUrl;
    std::optional<Currency> currency;  // an unknown text reads as absent
    CurrencyConfig currencyConfig;
    std::optional<QString> logoForPrint;
    BusinessType businessType = BusinessType::UNKNOWN;

    static GeneralSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const GeneralSetting&) const = default;
};

// One configured refund reason.
struct RefundSetting {
    std::optional<QString> id;
    std::optional<QString> reason;

    static RefundSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const RefundSetting&) const = default;
};

// Sound options of this terminal (preference "notificationConfig").
struct NotificationConfig {
    bool enableSound = true;
    bool enableVoice = false;

    struct Patch {
        std::optional<bool> enableSound{};
        std::optional<bool> enableVoice{};
    };
    NotificationConfig copyWith(const Patch& p) const;

    static NotificationConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const NotificationConfig&) const = default;
};

}  // namespace pos
