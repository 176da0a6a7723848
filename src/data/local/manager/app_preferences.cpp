#include "data/local/manager/app_preferences.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos {

namespace {
QString k(const char* key) { return QString::fromLatin1(key); }
}  // namespace

AppPreferencesImpl::AppPreferencesImpl(std::shared_ptr<PreferenceStore> store, std::function<QString()> defaultLanguage)
    : store_(std::move(store)), defaultLanguage_(std::move(defaultLanguage)) {}

std::optional<json::Json> AppPreferencesImpl::readObject(const char* key) {
    const auto text = store_->getString(k(key));
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    try {
        json::Json j = json::parse(text->toUtf8());
        if (j.is_object()) return j;
    } catch (const std::exception&) {}
    logger(lcStore()).w(QStringLiteral("[Preferences] the stored \"%1\" does not read; it is removed").arg(k(key)));
    store_->remove(k(key));
    return std::nullopt;
}

template <class T>
std::optional<T> AppPreferencesImpl::readRecord(const char* key) {
    auto j = readObject(key);
    if (!j) return std::nullopt;
    try {
        return T::fromJson(*j);
    } catch (const std::exception&) {
        logger(lcStore()).w(QStringLiteral("[Preferences] the stored \"%1\" does not read; it is removed").arg(k(key)));
        store_->remove(k(key));
        return std::nullopt;
    }
}

std::optional<Shop> AppPreferencesImpl::getShop() { return readRecord<Shop>(kShop); }
void AppPreferencesImpl::saveShop(const Shop& shop) { store_->setString(k(kShop), QString::fromUtf8(json::dump(shop.toJson()))); }
void AppPreferencesImpl::removeShop() { store_->remove(k(kShop)); }

Currency AppPreferencesImpl::getCurrency() const {
    return currencyFromString(store_->getString(k(kCurrency)).value_or(QString())).value_or(Currency::usd);
}
void AppPreferencesImpl::saveCurrency(Currency currency) { store_->setString(k(kCurrency), toString(currency)); }
void AppPreferencesImpl::removeCurrency() { store_->remove(k(kCurrency)); }

bool AppPreferencesImpl::getPriceIncludedTax() const { return store_->getBool(k(kPriceIncludedTax)).value_or(false); }
void AppPreferencesImpl::savePriceIncludedTax(bool value) { store_->setBool(k(kPriceIncludedTax), value); }
void AppPreferencesImpl::removePriceIncludedTax() { store_->remove(k(kPriceIncludedTax)); }

std::optional<QString> AppPreferencesImpl::getTerminal() const { return store_->getString(k(kTerminal)); }
void AppPreferencesImpl::saveTerminal(const QString& serialNumber) { store_->setString(k(kTerminal), serialNumber); }
void AppPreferencesImpl::removeTerminal() { store_->remove(k(kTerminal)); }

QString AppPreferencesImpl::getPrinterName() const {
    return store_->getString(k(kPrinterName)).value_or(QStringLiteral("Printer"));
}
void AppPreferencesImpl::setPrinterName(const QString& name) { store_->setString(k(kPrinterName), name); }

std::optional<json::Json> AppPreferencesImpl::getSelectedPrinterProfileJson() { return readObject(kSelectedPrinterProfile); }
void AppPreferencesImpl::saveSelectedPrinterProfileJson(const json::OJson& profile) {
    store_->setString(k(kSelectedPrinterProfile), QString::fromUtf8(json::dump(profile)));
}

QString AppPreferencesImpl::getLanguage() const {
    if (auto code = store_->getString(k(kLanguage))) return *code;
    const QString fallback = defaultLanguage_ ? defaultLanguage_() : QString();
    return fallback.isEmpty() ? QStringLiteral("vi") : fallback;
}
void AppPreferencesImpl::saveLanguage(const QString& code) { store_->setString(k(kLanguage), code); }

NotificationConfig AppPreferencesImpl::getNotificationConfig() {
    return readRecord<NotificationConfig>(kNotificationConfig).value_or(NotificationConfig{});
}
void AppPreferencesImpl::saveNotificationConfig(const NotificationConfig& config) {
    store_->setString(k(kNotificationConfig), QString::fromUtf8(json::dump(config.toJson())));
}

int AppPreferencesImpl::getHomeGridCount() const { return int(store_->getInt(k(kHomeGridCount)).value_or(4)); }
void AppPreferencesImpl::saveHomeGridCount(int count) { store_->setInt(k(kHomeGridCount), count); }

std::optional<UserCache> AppPreferencesImpl::getUserCache() { return readRecord<UserCache>(kUserCache); }
void AppPreferencesImpl::saveUserCache(const UserCache& cache) {
    store_->setString(k(kUserCache), QString::fromUtf8(json::dump(cache.toJson())));
}

DeviceInformation AppPreferencesImpl::getDeviceInfo() {
    return readRecord<DeviceInformation>(kDeviceInfo).value_or(DeviceInformation{});
}
void AppPreferencesImpl::saveDeviceInfo(const DeviceInformation& info) {
    store_->setString(k(kDeviceInfo), QString::fromUtf8(json::dump(info.toJson())));
}

bool AppPreferencesImpl::isFirstOpenApp() const { return store_->getBool(k(kFirstOpen)).value_or(true); }
void AppPreferencesImpl::saveFirstOpenApp() { store_->setBool(k(kFirstOpen), false); }

ShopContext AppPreferencesImpl::shopContext() {
    ShopContext c;
    c.currency = getCurrency();
    c.priceIncludedTax = getPriceIncludedTax();
    c.timeZone = shopTimeZone();
    return c;
}

std::optional<QString> AppPreferencesImpl::shopTimeZone() {
    const std::optional<QString> record = store_->getString(k(kShop));
    {
        QMutexLocker lock(&zoneMutex_);
        if (zoneOfShop_.read && zoneOfShop_.record == record) return zoneOfShop_.zone;
    }
    std::optional<QString> zone;
    if (auto shop = getShop()) zone = shop->timeZone;
    QMutexLocker lock(&zoneMutex_);
    zoneOfShop_ = ZoneOfShop{record, zone, true};
    return zone;
}

}  // namespace pos
