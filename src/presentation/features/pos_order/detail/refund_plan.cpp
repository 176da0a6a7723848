#include "presentation/features/pos_order/detail/refund_plan.h"

#include <QHash>
#include <algorithm>

namespace pos::RefundPlan {

namespace {
namespace X = PosOrderDetailStateExt;

// A bundle line returning its ingredients sends only the tracked products with a quantity.
std::optional<std::vector<OrderLinkedProductGroup>> returnedGroups(const ItemToRefund& item) {
    if (item.productType != ProductType::bundle || !item.isRefundIngredient) return std::nullopt;
    std::vector<OrderLinkedProductGroup> out;
    for (const auto& g : item.linkedProductGroups) {
        std::vector<OrderLinkProduct> kept;
        for (const auto& p : g.linkedProducts)
            if (p.qtyRefundIngredient >= 1 && p.isInventoryTracking) kept.push_back(p);
        if (!kept.empty()) out.push_back(g.copyWith(std::move(kept)));
    }
    return out;
}
}  // namespace

ListRefundItem refundItems(const PosOrderDetailState& s) {
    if (s.refundType == RefundTypeEnum::amount) return ListRefundItem::byAmount(s.refundAmount);
    ListRefundItem out;
    double tip = 0;
    for (const auto& i : s.refundItems) {
        if (!i.isSelect) continue;
        RefundItemModel m{.id = i.id.value_or(QString()),
                          .amount = i.refundPrice,
                          .isRefundIngredient = i.isRefundIngredient,
                          .productType = i.productType,
                          .linkedProductGroups = returnedGroups(i)};
        switch (i.type.value_or(RefundItemEnum::order_item)) {
        case RefundItemEnum::order_item:
        case RefundItemEnum::gift_card: out.orderItems.push_back(std::move(m)); break;
        case RefundItemEnum::extra_fee: out.extraFees.push_back(std::move(m)); break;
        case RefundItemEnum::tip: tip += i.refundPrice.value_or(0); break;
        }
    }
    out.tipAmount = tip;
    out.totalAmount = X::currentRefundAmount(s);
    return out;
}

std::vector<OrderLinkedProductGroup> mergeLinkedProductGroups(const std::vector<OrderLinkedProductGroup>& kept,
                                                              const std::vector<OrderLinkedProductGroup>& more) {
    std::vector<OrderLinkedProductGroup> out;
    for (const auto& a : kept) {
        std::vector<OrderLinkProduct> all = a.linkedProducts;
        const auto b = std::find_if(more.begin(), more.end(), [&](const OrderLinkedProductGroup& g) { return g.id == a.id; });
        if (b != more.end()) all.insert(all.end(), b->linkedProducts.begin(), b->linkedProducts.end());
        std::vector<OrderLinkProduct> summed;
        QHash<QString, size_t> at;
        for (const auto& p : all) {
            const QString key = p.id.value_or(QString());
            const auto it = at.constFind(key);
            if (it == at.constEnd()) {
                at.insert(key, summed.size());
                summed.push_back(p);
            } else {
                OrderLinkProduct& first = summed[*it];
                first = first.copyWith({.qtyRefundIngredient = first.qtyRefundIngredient + p.qtyRefundIngredient});
            }
        }
        std::vector<OrderLinkProduct> left;
        for (const auto& p : summed)
            if (p.qtyRefundIngredient > 0) left.push_back(p);
        if (!left.empty()) out.push_back(a.copyWith(std::move(left)));
    }
    return out;
}

std::vector<IngredientRefundRequest> ingredientRefunds(const PosOrderDetailState& s) {
    std::vector<IngredientRefundRequest> out;
    if (s.refundType == RefundTypeEnum::amount) return out;
    QHash<QString, size_t> at;
    for (const auto& i : s.refundItems) {
        if (!i.isSelect || !i.isRefundIngredient || !i.isInventoryTracking) continue;
        const QString id = i.id.value_or(QString());
        const auto it = at.constFind(id);
        if (it == at.constEnd()) {
            at.insert(id, out.size());
            out.push_back(IngredientRefundRequest{id, 1, i.productType, i.linkedProductGroups});
        } else {
            IngredientRefundRequest& r = out[*it];
            r = r.copyWith(mergeLinkedProductGroups(r.linkedProductGroups, i.linkedProductGroups), r.qty + 1);
        }
    }
    return out;
}

std::vector<RefundItemModel> transactions(const PosOrderDetailState& s) {
    std::vector<RefundItemModel> out;
    const auto valid = X::validTransactions(s);
    if (valid.size() == 1) {
        const auto& t = valid.front();
        out.push_back({.id = t.id.value_or(QString()),
                       .amount = std::min(t.amount, X::currentRefundAmount(s)),
                       .isRefundIngredient = false});
        return out;
    }
    for (const auto& t : s.refundTransactions)
        if (t.amountToRefund > 0)
            out.push_back({.id = t.id.value_or(QString()), .amount = t.amountToRefund, .isRefundIngredient = false});
    return out;
}

}  // namespace pos::RefundPlan
