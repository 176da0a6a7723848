#include "presentation/features/kds/kds_order_state.h"

#include "common/core/codec.h"
#include "generated/s.h"

#include <algorithm>

namespace pos {

namespace {
constexpr EnumEntry<KdsOrderErrorType> kErrorNames[] = {
    {KdsOrderErrorType::order_item_is_served, "order_item_is_served"},
    {KdsOrderErrorType::error, "error"},
};
}  // namespace

std::optional<KdsOrderErrorType> kdsOrderErrorTypeFromString(const QString& code) { return enumFromString(kErrorNames, code); }
QString toString(KdsOrderErrorType type) { return QString::fromLatin1(enumToString(kErrorNames, type)); }

QString msg(KdsOrderErrorType type) {
    const S s;
    switch (type) {
    case KdsOrderErrorType::order_item_is_served: return s.kdsOrderItemIsServed();
    case KdsOrderErrorType::error: break;
    }
    return s.networkFailed();
}

QString kdsOrderErrorMessage(const QString& code) {
    return msg(kdsOrderErrorTypeFromString(code).value_or(KdsOrderErrorType::error));
}

KdsOrderState KdsOrderState::copyWith(const Patch& p) const {
    KdsOrderState c = *this;
    if (p.orders) c.orders = *p.orders;
    if (p.status) c.status = *p.status;
    if (p.hiddenItems) c.hiddenItems = *p.hiddenItems;
    if (p.summaryItems) c.summaryItems = *p.summaryItems;
    if (p.summaryStatus) c.summaryStatus = *p.summaryStatus;
    if (p.selectedOrder) c.selectedOrder = *p.selectedOrder;
    if (p.holdOrders) c.holdOrders = *p.holdOrders;
    return c;
}

bool KdsOrderStateX::canForwardOrder(const KdsOrderState& state) {
    const auto& selected = state.selectedOrder;
    if (state.orders.empty() || !selected || selected->priorityTime) return false;
    size_t position = 0;
    for (const auto& o : state.orders) {
        if (o.priorityTime) continue;
        if (o == *selected) return position > 0;
        ++position;
    }
    return false;
}

bool KdsOrderStateX::canBackwardOrder(const KdsOrderState& state) {
    const auto& selected = state.selectedOrder;
    if (state.orders.empty() || !selected || selected->priorityTime) return false;
    const auto it = std::find(state.orders.begin(), state.orders.end(), *selected);
    return it != state.orders.end() && it + 1 != state.orders.end();
}

KdsOrderState KdsOrderState::clearSelectedOrder() const {
    KdsOrderState c = *this;
    c.selectedOrder.reset();
    return c;
}

}  // namespace pos
