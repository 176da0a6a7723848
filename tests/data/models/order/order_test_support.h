#pragma once
// Shared set-up of the order record tests: English messages, and scoped installs of the shop
// context, the stored shop, the session and the brand, each undone when the scope ends.
#include "common/core/project.h"
#include "common/core/shop_context.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/order_session.h"
#include "generated/s.h"

#include <gtest/gtest.h>

namespace pos::test {

inline json::Json parseJson(const char* text) { return json::parse(std::string_view(text)); }

// Keys of a written record, in order.
inline std::vector<std::string> keysOf(const json::OJson& o) {
    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
    return keys;
}

class OrderEnvironment {
public:
    OrderEnvironment() {
        if (!S::isLoaded()) S::load(QStringLiteral("en"));
    }
    ~OrderEnvironment() {
        setShopContextProvider({});
        setCurrentShopProvider({});
        setOrderSessionProvider({});
        Project::resetOverride();
    }
    void pricesIncludeTax(bool on, std::optional<QString> timeZone = std::nullopt) {
        ShopContext ctx;
        ctx.priceIncludedTax = on;
        ctx.timeZone = timeZone;
        setShopContextProvider([ctx] { return ctx; });
    }
    void storedShop(std::optional<Shop> shop) {
        setCurrentShopProvider([shop] { return shop; });
    }
    void session(std::optional<UserInfo> user, std::optional<Shop> shop) {
        setOrderSessionProvider([user, shop] { return OrderSession{user, shop}; });
    }
    void brand(const QString& projectName) { Project::overrideForTests(projectName); }
};

inline Shop shopWith(double tax, bool included, bool getOrderByEmployee = false) {
    Shop s;
    s.tax = tax;
    s.isPriceIncludedTax = included;
    s.setting.getOrderByEmployee = getOrderByEmployee;
    return s;
}

}  // namespace pos::test
