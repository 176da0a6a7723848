#include "data/models/order/catalog_to_order.h"

namespace pos {

namespace ProductOptionExt {
OrderOptionType orderOptionType(const ProductOptionType& g) {
    OrderOptionType r;
    r.id = g.id;
    r.name = g.name;
    if (g.productOptions)
        for (const auto& o : *g.productOptions)
            if (o.isSelected) r.options.push_back(OrderOption{o.id, o.name});
    return r;
}
}  // namespace ProductOptionExt

namespace LinkedGroupExt {
OrderLinkedProductGroup orderLinkedProductGroup(const LinkedProductGroup& g) {
    OrderLinkedProductGroup r;
    r.id = g.id;
    r.name = g.name;
    for (const auto& p : g.linkedProducts) {
        if (p.qty <= 0) continue;
        OrderLinkProduct e;
        e.id = p.id;
        e.price = p.price;
        e.productId = p.productId;
        e.productName = p.name;
        e.qty = p.qty;
        e.name = p.name;
        e.linkedProductId = p.linkedProductId;
        e.isInventoryTracking = false;
        e.qtyRefundIngredient = 0;
        r.linkedProducts.push_back(std::move(e));
    }
    return r;
}
}  // namespace LinkedGroupExt

namespace ProductExt {
std::vector<OrderOptionType> orderOptionTypes(const Product& p) {
    std::vector<OrderOptionType> out;
    out.reserve(p.productOptionTypes.size());
    for (const auto& g : p.productOptionTypes) out.push_back(ProductOptionExt::orderOptionType(g));
    return out;
}

std::vector<OrderLinkedProductGroup> orderLinkedProductGroups(const Product& p) {
    std::vector<OrderLinkedProductGroup> out;
    out.reserve(p.linkedProductGroups.size());
    for (const auto& g : p.linkedProductGroups) out.push_back(LinkedGroupExt::orderLinkedProductGroup(g));
    return out;
}
}  // namespace ProductExt

}  // namespace pos
