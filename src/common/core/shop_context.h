#pragma once
// What the lower layers read of the signed-in shop at the moment of a call: its currency, its
// time zone and whether its prices include tax. The data manager installs the provider when it
// opens (it reads the stored preferences on every call); until then the neutral values hold.
#include <QString>
#include <functional>
#include <optional>

namespace pos {

enum class Currency { usd, vnd };

struct ShopContext {
    Currency currency = Currency::usd;
    std::optional<QString> timeZone{};  // IANA name ("Asia/Ho_Chi_Minh"); absent when the shop has none
    bool priceIncludedTax = false;
};

using ShopContextProvider = std::function<ShopContext()>;
void setShopContextProvider(ShopContextProvider provider);  // empty resets to the neutral values
ShopContext shopContext();

}  // namespace pos
