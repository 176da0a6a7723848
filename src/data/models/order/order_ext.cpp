#include "data/models/order/order_ext.h"

#include "common/core/project.h"
#include "data/models/order/order_session.h"

#include <algorithm>
#include <cmath>

namespace pos {

namespace OrderExt {

namespace {
bool succeeded(const OrderTransaction& t) { return t.status == OrderTransactionStatus::succeeded; }
bool voided(const OrderItem& i) { return i.deletedAt.has_value(); }
bool openForService(const Order& o) { return o.status == OrderStatusEnum::confirm || o.status == OrderStatusEnum::processing; }
double methodSum(const Order& o, PaymentMethodTypeEnum method) {
    for (const auto& [m, sum] : succeededTransactions(o))
        if (m == method) return sum;
    return 0;
}
}  // namespace

double unpaidAmount(const Order& o) {
    double paid = 0;
    for (const auto& t : o.orderTransactions)
        if (succeeded(t)) paid += t.amount.value_or(0) - t.tip.value_or(0);
    const double d = o.grandTotal - paid;
    return d > 0 ? d : 0;  // NaN compares false and gives 0 too
}

bool isPaid(const Order& o) { return unpaidAmount(o) < o.grandTotal; }

double tipAmount(const Order& o) {
    double tips = 0;
    for (const auto& t : o.orderTransactions)
        if (succeeded(t)) tips += t.tip.value_or(0);
    return tips;
}

std::vector<std::pair<PaymentMethodTypeEnum, double>> succeededTransactions(const Order& o) {
    std::vector<std::pair<PaymentMethodTypeEnum, double>> sums;
    for (const auto& t : o.orderTransactions) {
        if (!succeeded(t) || !t.paymentMethod) continue;
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& e) { return e.first == *t.paymentMethod; });
        if (it == sums.end())
            sums.emplace_back(*t.paymentMethod, t.amount.value_or(0));
        else
            it->second += t.amount.value_or(0);
    }
    std::erase_if(sums, [](const auto& e) { return !(e.second > 0); });
    return sums;
}

double cashReceived(const Order& o) { return methodSum(o, PaymentMethodTypeEnum::cash); }

double creditReceived(const Order& o) {
    return methodSum(o, PaymentMethodTypeEnum::traditional_terminal) + methodSum(o, PaymentMethodTypeEnum::credit);
}

std::vector<OrderItem> remainItems(const Order& o) {
    std::vector<OrderItem> out;
    for (const auto& i : o.orderItems)
        if (!voided(i) && i.unitsLeft() > 0) out.push_back(i);
    return out;
}

std::vector<OrderItem> kitchenItems(const Order& o) {
    std::vector<OrderItem> out;
    for (const auto& i : o.orderItems)
        if (!voided(i) && i.productType != ProductType::billable) out.push_back(i);
    return out;
}

qint64 kitchenItemCount(const Order& o) {
    qint64 count = 0;
    for (const auto& i : kitchenItems(o)) count += i.qty.value_or(0);
    return count;
}

bool isServing(const Order& o) {
    for (const auto& i : kitchenItems(o))
        if (i.deliveryQty.value_or(0) < i.qty.value_or(0)) return true;
    return false;
}

bool hasBillableOrGiftCard(const Order& o) {
    return std::any_of(o.orderItems.begin(), o.orderItems.end(), [](const OrderItem& i) {
        return i.productType == ProductType::billable || i.productType == ProductType::gift_card;
    });
}

bool canAction(const Order& o) {
    const OrderSession session = orderSession();
    if (session.user && UserExt::isKioskManager(*session.user)) return true;
    if (!session.currentShop || !session.currentShop->setting.getOrderByEmployee) return true;
    // With no one signed in only an order without a creator passes.
    const std::optional<QString> userId = session.user ? session.user->id : std::nullopt;
    return o.createdBy == userId;
}

bool canEdit(const Order& o) {
    return canAction(o) && openForService(o) && !isPaid(o) && o.orderItemType != OrderItemTypeEnum::gift_card;
}

bool canPay(const Order& o) { return canAction(o) && openForService(o); }

bool canCancel(const Order& o) {
    if (!canAction(o) || isPaid(o)) return false;
    if (o.status == OrderStatusEnum::draft || o.status == OrderStatusEnum::confirm) return true;
    return std::all_of(o.orderItems.begin(), o.orderItems.end(), [](const OrderItem& i) {
        return i.productType == ProductType::billable || i.productType == ProductType::gift_card;
    });
}

bool canPrint(const Order& o) {
    return !(o.orderItemType == OrderItemTypeEnum::gift_card && o.status != OrderStatusEnum::completed);
}

bool canRecall(const Order& o) {
    if (!Project::isVantorel()) return false;
    if (!canAction(o) || o.status != OrderStatusEnum::completed || o.orderItemType == OrderItemTypeEnum::gift_card) return false;
    const OrderTransaction* only = nullptr;
    int count = 0;
    for (const auto& t : o.orderTransactions) {
        if (t.transactionType != TransactionTypeEnum::payment) continue;
        if (t.status == OrderTransactionStatus::succeeded || t.status == OrderTransactionStatus::refunded ||
            t.status == OrderTransactionStatus::recalled) {
            only = &t;
            ++count;
        }
    }
    return count == 1 && OrderTransactionExt::isRecallValid(*only);
}

}  // namespace OrderExt

}  // namespace pos
