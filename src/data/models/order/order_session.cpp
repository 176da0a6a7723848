#include "data/models/order/order_session.h"

namespace pos {

namespace {
OrderSessionProvider& sessionSlot() {
    static OrderSessionProvider provider;
    return provider;
}
}  // namespace

void setOrderSessionProvider(OrderSessionProvider provider) { sessionSlot() = std::move(provider); }

OrderSession orderSession() {
    const auto& provider = sessionSlot();
    return provider ? provider() : OrderSession{};
}

}  // namespace pos
