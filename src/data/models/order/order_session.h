#pragma once
// What the order permissions read of the signed-in session: the employee and the shop chosen
// at sign-in, as the user state holder holds them at the moment of the call. The user state
// holder installs the provider; until then nobody is signed in.
#include "data/models/catalog/shop.h"
#include "data/models/catalog/user_info.h"

#include <functional>
#include <optional>

namespace pos {

struct OrderSession {
    std::optional<UserInfo> user;
    std::optional<Shop> currentShop;
};

using OrderSessionProvider = std::function<OrderSession()>;
void setOrderSessionProvider(OrderSessionProvider provider);  // empty: nobody signed in
OrderSession orderSession();

}  // namespace pos
