#pragma once
// Shared set-up of the catalogue tests: a fixed clock, the shop's time zone and current shop,
// and small builders of schedules.
#include "common/core/shop_context.h"
#include "data/models/catalog/opening_hour.h"
#include "data/models/catalog/product_setting_price.h"
#include "data/models/catalog/shop.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"

#include <optional>
#include <vector>

namespace pos::test {

inline void ensureEnglish() {
    if (!S::isLoaded() || !S::localeName().startsWith(QLatin1String("en"))) S::load(QStringLiteral("en"));
}

// Installs a shop context with the given zone (absent: no zone) and a current shop for the
// scope of a test.
class ScopedShop {
public:
    explicit ScopedShop(std::optional<QString> zone, Shop shop = {}) {
        shop.timeZone = zone;
        setShopContextProvider([zone, inc = shop.isPriceIncludedTax] {
            ShopContext c;
            c.timeZone = zone;
            c.priceIncludedTax = inc;
            return c;
        });
        setCurrentShopProvider([shop] { return std::optional<Shop>(shop); });
    }
    ~ScopedShop() {
        setShopContextProvider({});
        setCurrentShopProvider({});
    }
};

inline TimeRange range(const char* from, const char* to, std::optional<double> price, SizePrices sizes = {}) {
    TimeRange r;
    r.fromHour = QString::fromLatin1(from);
    r.toHour = QString::fromLatin1(to);
    r.price = price;
    r.sizePrices = std::move(sizes);
    return r;
}

inline OpeningHour day(qint64 type, TimeRanges ranges) {
    OpeningHour h;
    h.type = type;
    h.timeRanges = std::move(ranges);
    return h;
}

inline ProductSettingPrice schedule(SaleHours hours, std::optional<DateTime> startAt = std::nullopt,
                                    std::optional<DateTime> endAt = std::nullopt) {
    ProductSettingPrice s;
    s.startAt = startAt;
    s.endAt = endAt;
    s.jsonOpeningHourPrices = std::move(hours);
    return s;
}

inline const QString kSaigon = QStringLiteral("Asia/Ho_Chi_Minh");   // UTC+7, no daylight saving
inline const QString kNewYork = QStringLiteral("America/New_York");  // UTC-5 / UTC-4

}  // namespace pos::test
