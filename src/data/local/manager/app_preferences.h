#pragma once
// The typed preferences of the terminal over the preference store. Reads never wait for the
// disk. A stored record that no longer reads (damaged file, older format) reads as absent, is
// logged and removed, so that one bad entry cannot stop the start-up.
#include "common/core/shop_context.h"
#include "data/local/prefs/preference_store.h"
#include "data/models/catalog/app_version.h"
#include "data/models/catalog/general_setting.h"
#include "data/models/catalog/shop.h"
#include "data/models/catalog/user_info.h"

#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class AppPreferencesImpl {
public:
    // Preference keys.
    static constexpr const char* kShop = "shop";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kPriceIncludedTax = "isPriceIncludedTax";
    static constexpr const char* kTerminal = "payment_terminal";
    static constexpr const char* kPrinterName = "printerName";
    static constexpr const char* kSelectedPrinterProfile = "selectedPrinterProfile";
    static constexpr const char* kLanguage = "language";
    static constexpr const char* kNotificationConfig = "notificationConfig";
    static constexpr const char* kHomeGridCount = "homeGridCount";
    static constexpr const char* kUserCache = "userCache";
    static constexpr const char* kDeviceInfo = "deviceInfo";
    static constexpr const char* kFirstOpen = "firstOpen";

    // defaultLanguage: the environment's default language (asked on each read).
    AppPreferencesImpl(std::shared_ptr<PreferenceStore> store, std::function<QString()> defaultLanguage = {});

    PreferenceStore& store() { return *store_; }
    const std::shared_ptr<PreferenceStore>& sharedStore() const { return store_; }

    std::optional<Shop> getShop();
    void saveShop(const Shop& shop);
    void removeShop();

    Currency getCurrency() const;
    void saveCurrency(Currency currency);
    void removeCurrency();

    bool getPriceIncludedTax() const;
    void savePriceIncludedTax(bool value);
    void removePriceIncludedTax();

    std::optional<QString> getTerminal() const;
    void saveTerminal(const QString& serialNumber);
    void removeTerminal();

    QString getPrinterName() const;
    void setPrinterName(const QString& name);

    // The chosen printer profile, kept as its JSON text (the record belongs to the printing
    // records; callers read and write it with its own reader and writer).
    std::optional<json::Json> getSelectedPrinterProfileJson();
    void saveSelectedPrinterProfileJson(const json::OJson& profile);

    QString getLanguage() const;
    void saveLanguage(const QString& code);

    NotificationConfig getNotificationConfig();
    void saveNotificationConfig(const NotificationConfig& config);

    int getHomeGridCount() const;
    void saveHomeGridCount(int count);

    std::optional<UserCache> getUserCache();
    void saveUserCache(const UserCache& cache);

    DeviceInformation getDeviceInfo();
    void saveDeviceInfo(const DeviceInformation& info);

    bool isFirstOpenApp() const;
    void saveFirstOpenApp();

    // What the lower layers read of the signed-in shop (currency, zone, tax mode).
    ShopContext shopContext();

private:
    // The JSON object stored under key; absent when missing or blank; a value that does not
    // read as an object is logged, removed and reads as absent.
    std::optional<json::Json> readObject(const char* key);
    template <class T>
    std::optional<T> readRecord(const char* key);

    // The stored shop's time zone, read from its record once for each record stored: prices and
    // dates ask for it for every line they show, and the record is the whole shop's JSON.
    std::optional<QString> shopTimeZone();

    std::shared_ptr<PreferenceStore> store_;
    std::function<QString()> defaultLanguage_;
    struct ZoneOfShop {
        std::optional<QString> record;  // the stored text it was read from
        std::optional<QString> zone;
        bool read = false;
    };
    QMutex zoneMutex_;
    ZoneOfShop zoneOfShop_;
};

}  // namespace pos
