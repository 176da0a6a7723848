#include "common/core/shop_context.h"

namespace pos {

namespace {
ShopContextProvider& providerSlot() {
    static ShopContextProvider provider;
    return provider;
}
}  // namespace

void setShopContextProvider(ShopContextProvider provider) { providerSlot() = std::move(provider); }

ShopContext shopContext() {
    const auto& provider = providerSlot();
    return provider ? provider() : ShopContext{};
}

}  // namespace pos
