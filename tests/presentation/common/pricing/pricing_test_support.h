#pragma once
// Builders of catalogue lines and a scoped shop (time zone, tax flag, rate) for pricing tests.
#include "common/core/shop_context.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/shop.h"
#include "fakes/fake_clock.h"

#include <QString>
#include <optional>

namespace pos::test {

class ScopedShop {
public:
    explicit ScopedShop(std::optional<QString> zone = std::nullopt, bool included = false, double tax = 0) {
        Shop shop;
        shop.shopId = QStringLiteral("shop-1");
        shop.timeZone = zone;
        shop.isPriceIncludedTax = included;
        shop.tax = tax;
        ShopContext ctx;
        ctx.timeZone = zone;
        ctx.priceIncludedTax = included;
        setShopContextProvider([ctx] { return ctx; });
        setCurrentShopProvider([shop] { return std::optional<Shop>(shop); });
    }
    ~ScopedShop() {
        setShopContextProvider({});
        setCurrentShopProvider({});
    }
};

inline Product product(const QString& id, double price, std::optional<double> tax = std::nullopt) {
    Product p;
    p.id = id;
    p.name = QStringLiteral("Product ") + id;
    p.price = price;
    p.tax = tax;
    return p;
}

inline DiscountModel discountAt(const QString& id, double price) {
    DiscountModel d;
    d.id = id;
    d.price = price;
    return d;
}

inline ProductSize size(const QString& id, double price, bool selected = false) {
    ProductSize s;
    s.id = id;
    s.size = QStringLiteral("Size ") + id;
    s.price = price;
    s.isSelected = selected;
    return s;
}

inline LinkedProduct linked(const QString& id, double price, qint64 qty, std::optional<double> tax = std::nullopt) {
    LinkedProduct lp;
    lp.id = id;
    lp.productId = QStringLiteral("p");
    lp.linkedProductId = QStringLiteral("lp-") + id;
    lp.name = QStringLiteral("Linked ") + id;
    lp.price = price;
    lp.qty = qty;
    lp.tax = tax;
    return lp;
}

inline LinkedProductGroup group(const QString& id, std::vector<LinkedProduct> products) {
    LinkedProductGroup g;
    g.id = id;
    g.name = QStringLiteral("Group ") + id;
    g.linkedProducts = std::move(products);
    return g;
}

inline TimeRange range(const char* from, const char* to, std::optional<double> price) {
    TimeRange r;
    r.fromHour = QString::fromLatin1(from);
    r.toHour = QString::fromLatin1(to);
    r.price = price;
    return r;
}

inline OpeningHour everyDay(TimeRanges ranges) {
    OpeningHour h;
    h.type = 99;
    h.timeRanges = std::move(ranges);
    return h;
}

inline ProductSettingPrice schedule(SaleHours hours) {
    ProductSettingPrice s;
    s.jsonOpeningHourPrices = std::move(hours);
    return s;
}

}  // namespace pos::test
